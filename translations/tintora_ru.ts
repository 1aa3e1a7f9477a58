<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Выберите полосу 1</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Выберите полосу 2</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Выберите полосу 3</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Выберите полосу 4</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Выберите полосу 5</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Выберите полосу</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебряный</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Без цвета</translation>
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
        <translation>имя[:параметры]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Модуль платформы: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>путь</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Где искать модули платформы.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Тема платформы.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Загрузить также этот общий модуль.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>геометрия</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Размер и положение главного окна, как -geometry в X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Значок окон.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Заголовок главного окна.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Восстановить сеанс с этим id.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>Дисплей X11 (только xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Размер и положение главного окна (только xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Заголовок главного окна (только xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Имя ресурса программы (только xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Стиль элементов: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Таблица стилей для элементов.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметры</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Отладка QML (Tintora её не использует).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>Значок окон (только xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Располагать элементы справа налево.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Вывести в конце число оставшихся элементов.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Никогда не захватывать мышь и клавиатуру (только xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Захватывать даже под отладчиком (только xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Обмениваться с X-сервером синхронно (только xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; см. %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>цифрой</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>множителем</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>допуском</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>температурным коэффициентом</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первая</translation>
    </message>
    <message>
        <source>second</source>
        <translation>вторая</translation>
    </message>
    <message>
        <source>third</source>
        <translation>третья</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>четвёртая</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>пятая</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>шестая</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 принимает от трёх до шести цветов через запятую, начиная с первой полосы, а не %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: %2 полоса — %3, она не может быть %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 принимает цвет, которым окрашивают полосу, %2, а не %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 принимает %2, а не %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Параметры Qt, передаваемые библиотеке:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 — не параметр</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Определяет номинал постоянного резистора по цветным полосам: выберите цвет
каждой полосы, и Tintora покажет номинальное значение, допуск и диапазон.
С %1, %2 или %3 программа отвечает в командной строке, без
окна.
Параметры самой Qt, например %4 и %5, тоже принимаются (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Выводит номинал резистора с этими полосами, начиная с первой, через запятую, в любом регистре: три (две цифры и множитель, %1&#xa0;%), четыре (и допуск), пять (три цифры, множитель, допуск) или шесть (и температурный коэффициент), например «%2»; «grey» или «gray», «no color» или «no colour». Сообщает также, стандартное ли это значение и как оно читается с другого конца.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>цвета</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Выводит цвета полос для значения, например %1, %2, %3 или %4, у резистора с четырьмя и с пятью полосами.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>значение</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>Допуск в процентах для %1: %2; по умолчанию %3.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>процент</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Выводит цвета, за которые можно принять полосу этого цвета, для каждого вида зрения, при котором они похожи (протанопия, дейтеранопия, тританопия, тёплый свет), и насколько они тогда различаются.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>цвет</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>неожиданный аргумент %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 указан более одного раза</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 и %3 указываются по одному</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 используется только с %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 может означать %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>три</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четыре</translation>
    </message>
    <message>
        <source>five</source>
        <translation>пять</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шесть</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>семь</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>восемь</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>девять</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>десять</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>одиннадцать</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>двенадцать</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>тринадцать</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>четырнадцать</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>пятнадцать</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>шестнадцать</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>семнадцать</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>дневной свет</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>протанопия</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>дейтеранопия</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>тританопия</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>тёплый свет</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>У цвета %1 нет похожих: ни одна полоса другого цвета ни при каком зрении не ближе к нему, чем CIEDE2000 %2.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Цвета, похожие на %1, по CIEDE2000 между ближайшими полосами, меньше %2:</translation>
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
        <translation>%1, если первая полоса — %2</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1, если вторая полоса — %2</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1, если третья полоса — %2</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1, если четвёртая полоса — %2</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1, если пятая полоса — %2</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1, если шестая полоса — %2</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Ошибка в цвете? Ни один похожий цвет не даёт стандартного значения.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Ошибка в цвете? Также стандартно: %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Ошибка в цвете? Также стандартны: %1 и %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Ошибка в цвете? Также стандартны: %1, %2 и %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Ноль ом: перемычка, а не значение ряда E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Стандартное значение (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Не значение ряда E: ближайшие %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Не значение ряда %1: ближайшие %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>С другого конца: %1, не стандартное значение: верхнее прочтение вероятнее.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>С другого конца: %1, есть в %2, но не в %3: верхнее прочтение вероятнее.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>С другого конца: %1, стандартное значение (%2): вероятнее верхнего прочтения.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>С другого конца: %1, есть в %2, но не в %3: вероятнее верхнего прочтения.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>С другого конца: %1, тоже стандартное (%2): посмотрите, какая полоса ближе к краю, или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>С другого конца: %1, тоже стандартное (%2): посмотрите, какая полоса стоит отдельно (более широкая — температурный коэффициент), или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>С другого конца: %1, тоже стандартное (%2): посмотрите, какая полоса стоит отдельно, или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>С другого конца: %1, тоже есть в %2, но не в %3: посмотрите, какая полоса ближе к краю, или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>С другого конца: %1, тоже есть в %2, но не в %3: посмотрите, какая полоса стоит отдельно (более широкая — температурный коэффициент), или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>С другого конца: %1, тоже есть в %2, но не в %3: посмотрите, какая полоса стоит отдельно, или измерьте.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>С другого конца: %1, тоже не стандартное: решит измерение.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>С другого конца не читается.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>С другого конца читается так же.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Среднее значение: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Допуск: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Диапазон: от %1 до %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Температурный коэффициент: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n полоса: %1</numerusform>
            <numerusform>%n полосы: %1</numerusform>
            <numerusform>%n полос: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Среднее значение сопротивления %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Среднее значение сопротивления, результата пока нет</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Допуск плюс-минус %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Допуск, результата пока нет</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Минимальное значение сопротивления %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Минимальное значение сопротивления, результата пока нет</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Максимальное значение сопротивления %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Максимальное значение сопротивления, результата пока нет</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, плюс-минус %2&#xa0;%, от %3 до %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>плюс-минус</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm на кельвин</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Для расчёта сопротивления выберите в списке цвет каждой полосы.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Кнопка «Сопротивление» снова станет доступна, когда фокус покинет этот список.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Кнопка «Сопротивление» снова станет доступна, когда фокус перейдёт в список полосы.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>ом</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>ом</numerusform>
            <numerusform>ома</numerusform>
            <numerusform>ом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>килоом</numerusform>
            <numerusform>килоома</numerusform>
            <numerusform>килоом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>мегаом</numerusform>
            <numerusform>мегаома</numerusform>
            <numerusform>мегаом</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>ома</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>ома</numerusform>
            <numerusform>ома</numerusform>
            <numerusform>ома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>килоома</numerusform>
            <numerusform>килоома</numerusform>
            <numerusform>килоома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>мегаома</numerusform>
            <numerusform>мегаома</numerusform>
            <numerusform>мегаома</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2&#xa0;%, %3&#xa0;ppm/K</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>KOhm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1&#xa0;Ом</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 ± %2 %</source>
        <translation>%1 ± %2&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ValueColours</name>
    <message>
        <source>%1 is below the smallest carbon film value, %2</source>
        <translation>%1 меньше наименьшего значения углеродистого плёночного резистора, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 больше наибольшего значения углеродистого плёночного резистора, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 меньше наименьшего значения металлоплёночного резистора, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 больше наибольшего значения металлоплёночного резистора, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 меньше наименьшего значения для 4 полос, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 больше наибольшего значения для 4 полос, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 меньше наименьшего значения для 5 полос, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 больше наибольшего значения для 5 полос, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 требует %2 цифру</numerusform>
            <numerusform>%1 требует %2 цифры</numerusform>
            <numerusform>%1 требует %2 цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: переключитесь на металлоплёночный резистор</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: переключитесь на углеродистый плёночный резистор</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: углеродистый плёночный резистор показывает две</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: металлоплёночный резистор показывает три</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Сопротивление — это число ом, ноль или больше</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Выберите допуск</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Введите значение, например 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Сопротивление не бывает отрицательным</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Не число: пишите, например, 4k7, %1 или 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Пишите M для мегаом: m означало бы милли</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Две буквы: пишите одну, как в 4k7 или 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Два разделителя: пишите один, как в 4k7 или %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Используйте «%1» как десятичный разделитель, например %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Слишком много цифр</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>углеродистый плёночный</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>металлоплёночный</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Металлоплёночный</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Углеродистый</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Пятая полоса</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> Выбор полос </translation>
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
        <translation>ВНИМАНИЕ</translation>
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
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Принять условия и завершить программу</translation>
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
        <translation>    Выберите в списках цвета полос с первой по четвёртую,
    выберите единицу измерения и нажмите «Сопротивление», чтобы
    увидеть значение. «Очистить» начинает заново. Щелчок правой
    кнопкой по окну переключает на металлоплёночный резистор с
    пятью полосами и обратно.</translation>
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
        <translation>Первая полоса</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Вторая полоса</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Третья полоса</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Четвёртая полоса</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Цвет первой полосы.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Углеродистый плёночный резистор. Цвет первой полосы.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Цвет второй полосы.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Цвет третьей полосы.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Цвет четвёртой полосы.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Четвёртая полоса</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Металлоплёночный резистор. Цвет первой полосы.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Цвет четвёртой полосы</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Цвет пятой полосы</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Пятая полоса</translation>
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
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora нужен графический рабочий стол, но дисплей не найден.</translation>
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
