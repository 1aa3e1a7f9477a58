<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Принять условия и завершить программу</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no colour chosen</source>
        <translation>цвет не выбран</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Полоса %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>ОТКАЗ ОТ ОТВЕТСТВЕННОСТИ</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Бесплатно для инженеров-электриков: %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Сведения и формулы в этой программе взяты из источников, которые считаются надёжными, однако их точность и полнота, как и рассчитанные по ним результаты, не гарантируются. Программа предоставляется «как есть», без каких-либо явных или подразумеваемых гарантий. Прежде чем полагаться на важное значение, сверьте его с техническим описанием резистора или измерением. Авторы ни при каких обстоятельствах не несут ответственности за ущерб, возникший в результате использования программы или её результатов. Пользуясь программой, вы принимаете эти условия.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Спасибо, что пользуетесь Tintora.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Как пользоваться</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Авторы: разработчики Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Резистор:</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Резистор — это элемент, препятствующий протеканию через него
    электрического тока.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Цветовая маркировка резисторов:</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    На маленьком углеродистом резисторе нет места, чтобы
    напечатать номинал, поэтому его обозначают цветными полосами
    вокруг корпуса: это цветовая маркировка.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Как пользоваться:</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Выберите в списках цвета полос с 1-й по 4-ю, выберите
    единицу измерения и нажмите «Сопротивление», чтобы увидеть
    значение. «Очистить» начинает заново. Щелчок правой кнопкой
    по окну переключает на металлоплёночный резистор с пятью
    полосами и обратно.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Списки полос------&gt;выбор цвета каждой полосы.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Сопротивление ---&gt;рассчитывает сопротивление.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Очистить---------&gt;сбрасывает калькулятор.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Омы--------------&gt;показывает сопротивление в омах</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Килоомы----------&gt;показывает сопротивление в килоомах</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Мегаомы----------&gt;показывает сопротивление в мегаомах</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Диапазон — это рассчитанное отклонение сопротивления от
    номинального значения, заданное полосой допуска.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Клавиатура:</translation>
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
        <translation>    Клавиша меню или Shift+F10: контекстное меню со справкой и
    цветами для значения. Alt+С «Сопротивление», Alt+О
    «Очистить», Alt+А «Справка», Alt+В «Выход»; Ctrl+L: цвета
    введённого значения. Esc закрывает справку, меню или диалог.
    Tab обходит списки полос по порядку, единицы измерения,
    нарисованные полосы и кнопки, затем результаты; у
    пятиполосного типа так же. Стрелки выбирают цвет или
    единицу. Примечание под рисунком после расчёта говорит,
    стандартное ли это значение и как оно читается с другого
    конца.</translation>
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
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Корпус резистора</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Полоса %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Полоса %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Среднее сопротивление:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Среднее значение сопротивления</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Отклонение значения</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Отклонение сопротивления в процентах</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Диапазон сопротивления:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Диапазон сопротивления</translation>
    </message>
    <message>
        <source>To</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Среднее значение сопротивления</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Отклонение сопротивления в процентах</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Минимальное значение сопротивления</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Максимальное значение сопротивления</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Выберите полосы в списках ниже</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Выбор полос</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>1-я полоса</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>2-я полоса</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>3-я полоса</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>4-я полоса</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Цвет 1-й полосы.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Углеродистый плёночный резистор. Цвет 1-й полосы.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Цвет 2-й полосы.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Цвет 3-й полосы.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Цвет 4-й полосы.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>4-я полоса</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Металлоплёночный резистор. Цвет 1-й полосы.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Цвет 4-й полосы</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Цвет 5-й полосы</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>5-я полоса</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Выберите единицу измерения результата</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Омы</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Нажмите, чтобы показать результат в омах</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Килоомы</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Нажмите, чтобы показать результат в килоомах</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Мегаомы</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Нажмите, чтобы показать результат в мегаомах</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Сопротивление</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Нажмите, чтобы увидеть значение сопротивления</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Нажмите, чтобы выбрать новые полосы</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Нажмите, чтобы выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Меню резистора</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Углеродистый плёночный резистор</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Металлоплёночный резистор</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Все цвета &amp;допуска</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Цвета для значения…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Цвета для значения</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Значение:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Допуск:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Цвета полос резистора (%1) для значения.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Введите значение. OK недоступна.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Значение верно, OK доступна.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK недоступна.</translation>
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
