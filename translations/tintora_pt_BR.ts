<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Aceitar os termos e encerrar o programa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no colour chosen</source>
        <translation>nenhuma cor escolhida</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Faixa %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Isenção de responsabilidade</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>ISENÇÃO DE RESPONSABILIDADE</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Download gratuito para engenheiros eletricistas em %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>As informações e fórmulas deste programa foram obtidas de fontes consideradas confiáveis, mas sua exatidão e completude, assim como os resultados calculados a partir delas, não são garantidas. O programa é fornecido como está, sem garantia de qualquer tipo, expressa ou implícita. Confira todo valor importante na folha de dados do resistor ou com uma medição antes de confiar nele. Em nenhum caso os autores serão responsáveis por qualquer dano decorrente do uso do programa ou de seus resultados. Você precisa aceitar estes termos se quiser usar o programa.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Obrigado por usar o Tintora.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Como usar</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Escrito pelos desenvolvedores do Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Resistor:</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Resistor é um componente que se opõe à passagem da corrente elétrica.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Código de cores de resistores:</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Num resistor de carbono pequeno não há espaço para imprimir o valor;
    por isso ele é indicado por faixas coloridas pintadas em volta do
    corpo: o código de cores.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Como usar:</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Escolha nas listas a cor das faixas 1 a 4, escolha uma unidade e
    clique em Resistência para ver o valor. Clique em Limpar para
    recomeçar. Um clique com o botão direito na janela alterna para o
    resistor de filme metálico de cinco faixas e de volta.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Listas de faixas---&gt;escolhem a cor de cada faixa.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Resistência -----&gt;calcula a resistência.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Limpar-----------&gt;reinicia a calculadora.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohms-------------&gt;mostra a resistência calculada em ohms</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Quilo-ohms-------&gt;mostra a resistência calculada em quilo-ohms</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohms---------&gt;mostra a resistência calculada em megaohms</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    O intervalo é a variação calculada da resistência em torno do valor
    nominal, dada pela faixa de tolerância.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Teclado:</translation>
    </message>
    <message>
        <source>    Menu key or Shift+F10: the pop-up menu, with Help and Colours for a value.
    Alt+R Resistance, Alt+C Clear, Alt+H Help, Alt+E Exit; Ctrl+L the colours
    of a value you type. Escape closes this help, the menu or the dialog.
    Tab goes through the band lists in band order, the units, the stripes
    and the buttons, then the results; the five band type the same way.
    Arrow keys pick a colour or a unit. The note under the drawing, after
    Resistance, tells whether the value is a standard one and how it reads
    from the other end.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph. The keys are those of the English captions; write the access keys of this translation&apos;s buttons instead.</extracomment>
        <translation>    Tecla Menu ou Shift+F10: o menu de contexto, com Ajuda e Cores para um
    valor. Alt+R Resistência, Alt+L Limpar, Alt+A Ajuda, Alt+S Sair;
    Ctrl+L as cores de um valor digitado. Esc fecha esta ajuda, o menu ou
    a caixa de diálogo. Tab percorre as listas na ordem das faixas, as
    unidades, as faixas desenhadas e os botões, depois os resultados; no
    tipo de cinco faixas, do mesmo modo. As setas escolhem uma cor ou uma
    unidade. A nota sob o desenho, depois de Resistência, diz se o valor é
    padronizado e como ele é lido pela outra ponta.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora V %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Corpo do resistor</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Valor médio da resistência:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Valor médio da resistência</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Variação do valor</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Variação percentual do valor da resistência</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Intervalo de resistência:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Intervalo de resistência</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Valor médio da resistência</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Variação percentual da resistência</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Valor mínimo da resistência</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Valor máximo da resistência</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Escolha as faixas nas listas abaixo</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Escolha a faixa</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>1ª faixa</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>2ª faixa</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>3ª faixa</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>4ª faixa</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Cor da 1ª faixa.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Resistor de filme de carbono. Cor da 1ª faixa.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Cor da 2ª faixa.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Cor da 3ª faixa.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Cor da 4ª faixa.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>4ª faixa</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Resistor de filme metálico. Cor da 1ª faixa.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Cor da 4ª faixa</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Cor da 5ª faixa</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>5ª faixa</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Escolha a unidade do resultado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohms</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Clique para ver o resultado em ohms</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Quilo-ohms</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Clique para ver o resultado em quilo-ohms</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohms</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Clique para ver o resultado em megaohms</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Resistência</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Clique para ver o valor da resistência</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Clique para escolher novas faixas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Clique para sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menu do resistor</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Resistor de filme de carbono</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Resistor de filme metálico</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Todas as cores de &amp;tolerância</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Cores para um valor…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Cores para um valor</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerância:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>As cores de um resistor de %1 para um valor.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Digite um valor. OK indisponível.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Válido, OK disponível.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK indisponível.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1 %2.</translation>
    </message>
</context>
</TS>
