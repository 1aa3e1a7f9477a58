<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Wybierz 1. pasek</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Wybierz 2. pasek</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Wybierz 3. pasek</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Wybierz 4. pasek</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Wybierz 5. pasek</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Wybierz pasek</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Brak koloru</translation>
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
        <translation>nazwa[:opcje]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Wtyczka platformy: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Gdzie szukać wtyczek platformy.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Motyw platformy.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Wczytaj także tę wtyczkę ogólną.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Rozmiar i położenie okna głównego, jak -geometry w X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Ikona okien.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Tytuł okna głównego.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identyfikator</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Przywróć sesję o tym identyfikatorze.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>Ekran X11 (tylko xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Rozmiar i położenie okna głównego (tylko xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Tytuł okna głównego (tylko xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Nazwa zasobów programu (tylko xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>styl</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Styl kontrolek: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Arkusz stylów kontrolek.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opcje</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Debugowanie QML (Tintora go nie używa).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>Ikona okien (tylko xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Układaj kontrolki od prawej do lewej.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Na końcu wypisz liczbę pozostałych kontrolek.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Nigdy nie przechwytuj myszy ani klawiatury (tylko xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Przechwytuj nawet pod debugerem (tylko xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Komunikuj się z serwerem X synchronicznie (tylko xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; zobacz %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>cyfrę</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>mnożnik</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>tolerancję</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>współczynnik temperaturowy</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugi</translation>
    </message>
    <message>
        <source>third</source>
        <translation>trzeci</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>czwarty</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>piąty</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>szósty</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 przyjmuje od trzech do sześciu kolorów rozdzielonych przecinkami, od pierwszego paska, a nie %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: %2 pasek oznacza %3 i nie może być %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 przyjmuje kolor, jakim bywa pomalowany pasek: %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 przyjmuje %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Opcje Qt, przekazywane bibliotece:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 nie jest opcją</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Odczytuje wartość rezystora stałego z jego pasków barwnych: wybierz kolor
każdego paska, a Tintora pokaże wartość nominalną, tolerancję i zakres.
Z opcją %1, %2 lub %3 odpowiada w wierszu poleceń,
bez okna.
Przyjmuje też własne opcje Qt, takie jak %4 i %5 (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Wypisuje wartość rezystora o tych paskach, od pierwszego paska, rozdzielonych przecinkami, wielkość liter bez znaczenia: trzy (dwie cyfry i mnożnik, %1%), cztery (i tolerancja), pięć (trzy cyfry, mnożnik, tolerancja) lub sześć (i współczynnik temperaturowy), np. „%2”; kolory po polsku, także bez polskich znaków („zolty”), lub po angielsku: „szary”, „grey” lub „gray”, „brak koloru”, „no color” lub „no colour”. Podaje też, czy jest to wartość znormalizowana i jak odczytuje się ją od drugiego końca.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>kolory</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Wypisuje kolory pasków dla wartości takiej jak %1, %2, %3 lub %4, dla rezystora o czterech i o pięciu paskach.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>wartość</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>Tolerancja w procentach dla %1: %2; domyślnie %3.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>procent</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Wypisuje kolory, z którymi można pomylić pasek tego koloru, z każdym sposobem widzenia, przy którym wyglądają podobnie (protanopia, deuteranopia, tritanopia, ciepłe światło), i tym, jak bardzo się wtedy różnią.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>kolor</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 i %3 podaje się pojedynczo</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 podaje się tylko razem z %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 może oznaczać %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pięć</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sześć</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siedem</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>osiem</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewięć</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesięć</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>jedenaście</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dwanaście</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>trzynaście</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>czternaście</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>piętnaście</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>szesnaście</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>siedemnaście</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>światło dzienne</translation>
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
        <translation>ciepłe światło</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1: brak podobnych kolorów – pasek żadnego innego koloru nie różni się od niego o mniej niż CIEDE2000 %2 przy żadnym sposobie widzenia.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Kolory podobne (%1) według CIEDE2000 między najbliższymi paskami, poniżej %2:</translation>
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
        <translation>%1 (pierwszy pasek: %2)</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 (drugi pasek: %2)</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 (trzeci pasek: %2)</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 (czwarty pasek: %2)</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 (piąty pasek: %2)</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 (szósty pasek: %2)</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Pomyłka koloru? Żaden podobny kolor nie daje wartości znormalizowanej.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Pomyłka koloru? Znormalizowana jest też wartość %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Pomyłka koloru? Znormalizowane są też %1 i&#xa0;%2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Pomyłka koloru? Znormalizowane są też %1, %2 i&#xa0;%3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i&#xa0;%2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Zero omów: zwora, a&#xa0;nie wartość z&#xa0;szeregu E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Wartość znormalizowana (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Wartość spoza szeregów E: najbliższe %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Wartość spoza szeregu %1: najbliższe %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Od drugiego końca: %1, wartość nieznormalizowana: odczyt powyżej jest bardziej prawdopodobny.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Od drugiego końca: %1, z&#xa0;szeregu %2, ale nie %3: odczyt powyżej jest bardziej prawdopodobny.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Od drugiego końca: %1, wartość znormalizowana (%2): bardziej prawdopodobne niż odczyt powyżej.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Od drugiego końca: %1, z&#xa0;szeregu %2, ale nie %3: bardziej prawdopodobne niż odczyt powyżej.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Od drugiego końca: %1, też znormalizowana (%2): sprawdź, który pasek jest bliżej końca, lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Od drugiego końca: %1, też znormalizowana (%2): sprawdź, który pasek jest odsunięty (szerszy to współczynnik temperaturowy), lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Od drugiego końca: %1, też znormalizowana (%2): sprawdź, który pasek jest odsunięty, lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Od drugiego końca: %1, też z&#xa0;szeregu %2, ale nie %3: sprawdź, który pasek jest bliżej końca, lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Od drugiego końca: %1, też z&#xa0;szeregu %2, ale nie %3: sprawdź, który pasek jest odsunięty (szerszy to współczynnik temperaturowy), lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Od drugiego końca: %1, też z&#xa0;szeregu %2, ale nie %3: sprawdź, który pasek jest odsunięty, lub zmierz.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Od drugiego końca: %1, też nieznormalizowana: rozstrzygnie pomiar.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Od drugiego końca nie da się odczytać.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Od drugiego końca odczyt jest taki sam.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Wartość średnia: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolerancja: %1%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Zakres: od %1 do %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Współczynnik temperaturowy: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n pasek: %1</numerusform>
            <numerusform>%n paski: %1</numerusform>
            <numerusform>%n pasków: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Wartość średnia rezystancji %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Wartość średnia rezystancji, jeszcze bez wyniku</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolerancja plus minus %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolerancja, jeszcze bez wyniku</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Wartość minimalna rezystancji %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Wartość minimalna rezystancji, jeszcze bez wyniku</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Wartość maksymalna rezystancji %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Wartość maksymalna rezystancji, jeszcze bez wyniku</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, plus minus %2%, od %3 do %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm na kelwin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Przycisk Rezystancja wymaga koloru wybranego z listy dla każdego paska.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Przycisk Rezystancja będzie znów dostępny, gdy fokus opuści tę listę pasków.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Przycisk Rezystancja będzie znów dostępny, gdy fokus przejdzie na listę pasków.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>om</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>om</numerusform>
            <numerusform>omy</numerusform>
            <numerusform>omów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>kiloom</numerusform>
            <numerusform>kiloomy</numerusform>
            <numerusform>kiloomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>megaom</numerusform>
            <numerusform>megaomy</numerusform>
            <numerusform>megaomów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>oma</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>oma</numerusform>
            <numerusform>oma</numerusform>
            <numerusform>oma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>kilooma</numerusform>
            <numerusform>kilooma</numerusform>
            <numerusform>kilooma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>megaoma</numerusform>
            <numerusform>megaoma</numerusform>
            <numerusform>megaoma</numerusform>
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
        <translation>%1 to mniej niż najmniejsza wartość rezystora węglowego, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 to więcej niż największa wartość rezystora węglowego, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 to mniej niż najmniejsza wartość rezystora metalizowanego, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 to więcej niż największa wartość rezystora metalizowanego, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 to mniej niż najmniejsza wartość kodu czteropaskowego, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 to więcej niż największa wartość kodu czteropaskowego, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 to mniej niż najmniejsza wartość kodu pięciopaskowego, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 to więcej niż największa wartość kodu pięciopaskowego, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 ma %2 cyfrę</numerusform>
            <numerusform>%1 ma %2 cyfry</numerusform>
            <numerusform>%1 ma %2 cyfr</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: przełącz na rezystor metalizowany</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: przełącz na rezystor węglowy</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: rezystor węglowy pokazuje dwie</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: rezystor metalizowany pokazuje trzy</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Rezystancja to liczba omów, zero lub więcej</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Wybierz tolerancję</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Wpisz wartość, np. 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Rezystancja nigdy nie jest ujemna</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>To nie liczba: wpisz ją jako 4k7, %1 lub 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Megaomy zapisuj jako M: m oznacza mili</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Dwie litery: wpisz jedną, jak w&#xa0;4k7 lub 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Dwa separatory: wpisz jeden, jak w&#xa0;4k7 lub %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Jako separator dziesiętny użyj „%1”, jak w&#xa0;%2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Za dużo cyfr</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>węglowy</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>metalizowany</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Rezystor metalizowany</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Rezystor węglowy</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Piąty pasek</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation>Wybór pasków</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Wyłączenie odpowiedzialności</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>ZASTRZEŻENIA</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Bezpłatnie do pobrania dla elektryków:
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Informacje i&#xa0;wzory zawarte w&#xa0;tym programie pochodzą ze źródeł uznanych za wiarygodne, jednak nie gwarantujemy ich dokładności ani kompletności, ani poprawności obliczonych na ich podstawie wyników. Program jest udostępniany w&#xa0;takiej postaci, w&#xa0;jakiej jest, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Każdą ważną wartość sprawdź w&#xa0;karcie katalogowej rezystora lub pomiarem, zanim się na niej oprzesz. Autorzy w&#xa0;żadnym wypadku nie odpowiadają za szkody wynikłe z&#xa0;używania programu lub jego wyników. Aby korzystać z&#xa0;programu, musisz zaakceptować te warunki.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Dziękujemy za korzystanie z programu Tintora.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Zaakceptuj warunki i zakończ program</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Jak używać</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Autorzy: twórcy programu Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Rezystor:</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Rezystor to element, który stawia opór płynącemu przez niego prądowi.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Kod barwny rezystorów:</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Na małym rezystorze węglowym brak miejsca na nadruk wartości, dlatego
    podaje się ją barwnymi paskami namalowanymi na korpusie: to kod barwny.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Jak używać:</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Wybierz z list kolory pasków od 1 do 4, zaznacz jednostkę i naciśnij
    Rezystancja, aby zobaczyć wartość. Wyczyść zaczyna od nowa.
    Prawy przycisk myszy w oknie przełącza na pięciopaskowy rezystor
    metalizowany i z powrotem.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Listy pasków -----&gt;wybór koloru danego paska.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Rezystancja ------&gt;oblicza rezystancję.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Wyczyść ----------&gt;zeruje kalkulator.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Omy --------------&gt;wyświetla wynik w omach.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloomy ----------&gt;wyświetla wynik w kiloomach.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaomy ----------&gt;wyświetla wynik w megaomach.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Zakres to obliczony rozrzut rezystancji wokół wartości nominalnej,
    wynikający z paska tolerancji.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Klawiatura:</translation>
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
        <translation>    Klawisz menu lub Shift+F10: menu podręczne z pomocą i kolorami
    dla wartości. Alt+R Rezystancja, Alt+W Wyczyść, Alt+P Pomoc,
    Alt+Z Zakończ; Ctrl+L kolory wpisanej wartości. Escape zamyka tę
    pomoc, menu lub okno dialogowe. Tab przechodzi kolejno przez listy
    pasków, jednostki, paski na rysunku i przyciski, a potem przez wyniki;
    w wersji pięciopaskowej tak samo. Strzałki wybierają kolor lub
    jednostkę. Uwaga pod rysunkiem, po naciśnięciu Rezystancja, mówi,
    czy wartość jest znormalizowana i jak odczytuje się ją od drugiego końca.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora, wersja %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Skopiowano %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Korpus rezystora</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Pasek %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Pasek %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Wartość średnia rezystancji:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Wartość średnia rezystancji</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Odchyłka wartości</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Procentowa odchyłka rezystancji</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Zakres rezystancji od:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Zakres rezystancji</translation>
    </message>
    <message>
        <source>To</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Wartość średnia rezystancji</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Procentowa odchyłka rezystancji</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Wartość minimalna rezystancji</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Wartość maksymalna rezystancji</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Wybierz kolory pasków z list poniżej</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Wybór pasków</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>Pierwszy pasek</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Drugi pasek</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Trzeci pasek</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Czwarty pasek</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Kolor pierwszego paska.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Rezystor węglowy. Kolor pierwszego paska.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Kolor drugiego paska.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Kolor trzeciego paska.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Kolor czwartego paska.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Czwarty pasek</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Rezystor metalizowany. Kolor pierwszego paska.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Kolor czwartego paska.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Kolor piątego paska.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Piąty pasek</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Wybierz jednostkę wyniku</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Omy</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Kliknij, aby wyświetlić wynik w omach</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloomy</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Kliknij, aby wyświetlić wynik w kiloomach</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaomy</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Kliknij, aby wyświetlić wynik w megaomach</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Rezystancja</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Kliknij, aby obliczyć rezystancję</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Rezystancja</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Kliknij, aby wybrać nowe paski</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Kliknij, aby zakończyć program</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>nie wybrano koloru</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Pasek %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menu rezystora</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Rezystor węglowy</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Rezystor metalizowany</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Rezystancja</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Wszystkie kolory &amp;tolerancji</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Kolory dla wartości…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora wymaga środowiska graficznego, a nie znaleziono żadnego ekranu.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Kolory dla wartości</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wartość:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerancja:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Kolory pasków dla wartości: rezystor %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Wpisz wartość. Przycisk OK niedostępny.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Wartość poprawna, przycisk OK dostępny.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 Przycisk OK niedostępny.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>Rezystor %1: %2.</translation>
    </message>
</context>
</TS>
