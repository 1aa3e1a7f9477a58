<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Escolha a faixa 1</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Escolha a faixa 2</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Escolha a faixa 3</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Escolha a faixa 4</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Escolha a faixa 5</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Escolha a faixa</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prateado</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nome[:opções]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>O plugin de plataforma: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Onde procurar os plugins de plataforma.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>O tema da plataforma.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Carregar também este plugin genérico.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Tamanho e posição da janela principal, como -geometry no X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>O ícone das janelas.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>O título da janela principal.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Restaurar a sessão com este id.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>O display X11 (só xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Tamanho e posição da janela principal (só xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>O título da janela principal (só xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>O nome de recurso do programa (só xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>O estilo dos widgets: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Uma folha de estilo para os widgets.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opções</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Depuração de QML (o Tintora não usa).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>O ícone das janelas (só xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Dispor os widgets da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Mostrar no fim quantos widgets restaram.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Nunca capturar o mouse nem o teclado (só xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Capturar mesmo quando rodando num depurador (só xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Falar com o servidor X de forma síncrona (só xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; veja %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>um algarismo</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>o multiplicador</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>a tolerância</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>o coeficiente de temperatura</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceira</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 aceita de três a seis cores separadas por vírgulas, a partir da primeira faixa, e não %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: a %2 faixa é %3 e não pode ser %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 aceita uma cor em que se pinta uma faixa, %2, e não %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 aceita %2, e não %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Opções do Qt, repassadas ao toolkit:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 não é uma opção</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Lê o valor de um resistor fixo pelas faixas coloridas: escolha a cor de cada
faixa, e o Tintora mostra o valor nominal, a tolerância e o intervalo.
Com %1, %2 ou %3 ele responde na linha de comando, sem abrir
janela.
As opções do próprio Qt, como %4 e %5, também são aceitas (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Mostra o valor do resistor com estas faixas, a partir da primeira, separadas por vírgulas, em maiúsculas ou minúsculas: três (dois algarismos e o multiplicador, %1%), quatro (e a tolerância), cinco (três algarismos, multiplicador, tolerância) ou seis (e o coeficiente de temperatura), como em “%2”; “grey” ou “gray”, “no color” ou “no colour”. Diz também se é um valor padronizado e como ele é lido pela outra ponta.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>cores</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Mostra as cores de um valor como %1, %2, %3 ou %4 para um resistor de quatro e de cinco faixas.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>A tolerância em por cento para %1: %2; %3 por padrão.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>por-cento</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Mostra as cores com que uma faixa desta cor pode ser confundida, com cada modo de ver que as torna parecidas (protanopia, deuteranopia, tritanopia, luz quente) e quão distantes elas então parecem.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>cor</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 e %3 vão um de cada vez</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 só vale com %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 pode ser %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doze</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>treze</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>catorze</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quinze</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>dezesseis</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>dezessete</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>luz do dia</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>luz quente</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1 não tem cor parecida: nenhuma faixa de outra cor chega a menos de CIEDE2000 %2 da sua em nenhum modo de ver.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Cores parecidas com %1, pela CIEDE2000 entre as faixas mais próximas, abaixo de %2:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 with first band %2</source>
        <translation>%1 com a primeira faixa %2</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 com a segunda faixa %2</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 com a terceira faixa %2</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 com a quarta faixa %2</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 com a quinta faixa %2</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 com a sexta faixa %2</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Cor mal lida? Nenhuma cor parecida dá um valor padronizado.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Cor mal lida? Também é padronizado: %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Cor mal lida? Também são padronizados: %1 e %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Cor mal lida? Também são padronizados: %1, %2 e %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Zero ohm: um jumper, não um valor da série E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Valor padronizado (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Não é um valor da série E: os mais próximos são %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Não é um valor %1: os mais próximos são %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Pela outra ponta: %1, não padronizado: a leitura acima é mais provável.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Pela outra ponta: %1, %2 mas não %3: a leitura acima é mais provável.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Pela outra ponta: %1, valor padronizado (%2): mais provável que a leitura acima.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Pela outra ponta: %1, %2 mas não %3: mais provável que a leitura acima.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Pela outra ponta: %1, também padronizado (%2): veja qual faixa está mais perto da ponta, ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Pela outra ponta: %1, também padronizado (%2): veja qual faixa está afastada (a mais larga é o coeficiente de temperatura), ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Pela outra ponta: %1, também padronizado (%2): veja qual faixa está afastada, ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Pela outra ponta: %1, também %2 mas não %3: veja qual faixa está mais perto da ponta, ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Pela outra ponta: %1, também %2 mas não %3: veja qual faixa está afastada (a mais larga é o coeficiente de temperatura), ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Pela outra ponta: %1, também %2 mas não %3: veja qual faixa está afastada, ou meça.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Pela outra ponta: %1, também não padronizado: meça para saber.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Não pode ser lido pela outra ponta.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Pela outra ponta lê-se o mesmo.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Valor médio: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolerância: %1%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Intervalo: %1 a %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Coeficiente de temperatura: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n faixa: %1</numerusform>
            <numerusform>%n faixas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Valor médio da resistência %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Valor médio da resistência, ainda sem resultado</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolerância, mais ou menos %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolerância, ainda sem resultado</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Valor mínimo da resistência %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Valor mínimo da resistência, ainda sem resultado</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Valor máximo da resistência %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Valor máximo da resistência, ainda sem resultado</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, mais ou menos %2%, de %3 a %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>mais ou menos</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm por kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Para calcular a resistência, escolha na lista uma cor para cada faixa.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Resistência volta a ficar disponível quando o foco sair desta lista.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Resistência volta a ficar disponível quando o foco chegar a uma lista de faixa.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>ohm</numerusform>
            <numerusform>ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>quilo-ohm</numerusform>
            <numerusform>quilo-ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>megaohm</numerusform>
            <numerusform>megaohms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>ohms</numerusform>
            <numerusform>ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>quilo-ohms</numerusform>
            <numerusform>quilo-ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>megaohms</numerusform>
            <numerusform>megaohms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2%, %3&#xa0;ppm/K</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>KOhm</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>MΩ</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1&#xa0;Ω</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 ± %2 %</source>
        <translation>%1 ± %2%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ValueColours</name>
    <message>
        <source>%1 is below the smallest carbon film value, %2</source>
        <translation>%1 está abaixo do menor valor do filme de carbono, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 está acima do maior valor do filme de carbono, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 está abaixo do menor valor do filme metálico, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 está acima do maior valor do filme metálico, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 está abaixo do menor valor de 4 faixas, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 está acima do maior valor de 4 faixas, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 está abaixo do menor valor de 5 faixas, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 está acima do maior valor de 5 faixas, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 precisa de %2 algarismo</numerusform>
            <numerusform>%1 precisa de %2 algarismos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: mude para o resistor de filme metálico</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: mude para o resistor de filme de carbono</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: o resistor de filme de carbono mostra dois</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: o resistor de filme metálico mostra três</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Uma resistência é um número de ohms, zero ou mais</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Escolha uma tolerância</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Digite um valor, como 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Uma resistência nunca é negativa</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Não é um número: escreva como 4k7, %1 ou 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Escreva M para megaohms: m seria mili</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Duas letras: escreva uma só, como em 4k7 ou 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Dois separadores: escreva um só, como em 4k7 ou %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Use “%1” como separador decimal, como em %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Dígitos demais</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>filme de carbono</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>filme metálico</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Resistor de filme metálico</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Resistor de carbono</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinta faixa</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> Escolha as faixas </translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>AVISO LEGAL</translation>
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
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Aceitar os termos e encerrar o programa</translation>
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
        <translation>Primeira faixa</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Segunda faixa</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Terceira faixa</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Quarta faixa</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Cor da primeira faixa.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Resistor de filme de carbono. Cor da primeira faixa.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Cor da segunda faixa.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Cor da terceira faixa.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Cor da quarta faixa.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Quarta faixa</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Resistor de filme metálico. Cor da primeira faixa.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Cor da quarta faixa</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Cor da quinta faixa</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinta faixa</translation>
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
        <translation>Ω</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Clique para ver o resultado em ohms</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Clique para ver o resultado em quilo-ohms</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>MΩ</translation>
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
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>O Tintora precisa de um ambiente gráfico, e nenhum display foi encontrado.</translation>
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
