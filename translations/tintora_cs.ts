<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Vyberte 1. proužek</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Vyberte 2. proužek</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Vyberte 3. proužek</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Vyberte 4. proužek</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Vyberte 5. proužek</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Vyberte proužek</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Růžová</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Zlatá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Hnědá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Bez barvy</translation>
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
        <translation>název[:volby]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Zásuvný modul platformy: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>cesta</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Kde hledat zásuvné moduly platformy.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>název</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Motiv platformy.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Načíst i tento obecný zásuvný modul.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometrie</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Velikost a umístění hlavního okna, jako -geometry v X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Ikona oken.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titulek</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Titulek hlavního okna.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identifikátor</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Obnovit relaci s tímto identifikátorem.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>Displej X11 (jen xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Velikost a umístění hlavního okna (jen xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Titulek hlavního okna (jen xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Název prostředků programu (jen xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>styl</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Styl ovládacích prvků: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Šablona stylů ovládacích prvků.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>volby</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Ladění QML (Tintora je nepoužívá).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>Ikona oken (jen xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Rozvrhnout ovládací prvky zprava doleva.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Na konci vypsat počet zbylých ovládacích prvků.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Nikdy nezachytávat myš ani klávesnici (jen xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Zachytávat i při běhu v ladicím programu (jen xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Komunikovat se serverem X synchronně (jen xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; viz %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>číslici</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>násobitel</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>toleranci</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>teplotní součinitel</translation>
    </message>
    <message>
        <source>first</source>
        <translation>první</translation>
    </message>
    <message>
        <source>second</source>
        <translation>druhý</translation>
    </message>
    <message>
        <source>third</source>
        <translation>třetí</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>čtvrtý</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>pátý</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>šestý</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 přijímá tři až šest barev oddělených čárkami, od prvního proužku, ne %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: %2 proužek udává %3 a nemůže být %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 přijímá barvu, jakou může mít proužek: %2, ne %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 přijímá %2, ne %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Volby Qt, předávané knihovně:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 není volba</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Čte hodnotu pevného rezistoru z jeho barevných proužků: vyberte barvu
každého proužku a Tintora ukáže jmenovitou hodnotu, toleranci a rozsah.
S volbou %1, %2 nebo %3 odpoví na příkazovém řádku,
bez okna.
Přijímá i vlastní volby Qt, například %4 a %5 (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Vypíše hodnotu rezistoru s těmito proužky, od prvního proužku, oddělenými čárkami, na velikosti písmen nezáleží: tři (dvě číslice a násobitel, %1&#xa0;%), čtyři (a tolerance), pět (tři číslice, násobitel, tolerance) nebo šest (a teplotní součinitel), například „%2“; barvy česky, i bez diakritiky („zluta“), nebo anglicky: „šedá“, „grey“ nebo „gray“, „bez barvy“, „no color“ nebo „no colour“. Řekne také, zda jde o normalizovanou hodnotu a jak se čte od druhého konce.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>barvy</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Vypíše barvy proužků pro hodnotu jako %1, %2, %3 nebo %4, pro rezistor se čtyřmi a s pěti proužky.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>Tolerance v procentech pro %1: %2; výchozí je %3.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>procenta</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Vypíše barvy, za které lze proužek této barvy zaměnit, s každým způsobem vidění, při kterém si jsou podobné (protanopie, deuteranopie, tritanopie, teplé světlo), a s tím, jak daleko od sebe pak vypadají.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>barva</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>neočekávaný argument %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 je zadána vícekrát</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 a %3 se zadávají jednotlivě</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 se zadává jen spolu s %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 může znamenat %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>tři</translation>
    </message>
    <message>
        <source>four</source>
        <translation>čtyři</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pět</translation>
    </message>
    <message>
        <source>six</source>
        <translation>šest</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sedm</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>osm</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>devět</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>deset</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>jedenáct</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dvanáct</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>třináct</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>čtrnáct</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>patnáct</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>šestnáct</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>sedmnáct</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>denní světlo</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>teplé světlo</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1: žádné podobné barvy – proužek žádné jiné barvy se od něj neliší o méně než CIEDE2000 %2 při žádném způsobu vidění.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Podobné barvy (%1) podle CIEDE2000 mezi nejbližšími proužky, pod %2:</translation>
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
        <translation>%1 (první proužek: %2)</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 (druhý proužek: %2)</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 (třetí proužek: %2)</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 (čtvrtý proužek: %2)</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 (pátý proužek: %2)</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 (šestý proužek: %2)</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Záměna barvy? Žádná podobná barva nedává normalizovanou hodnotu.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Záměna barvy? Normalizovaná je i&#xa0;hodnota %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Záměna barvy? Normalizované jsou i&#xa0;%1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Záměna barvy? Normalizované jsou i&#xa0;%1, %2 a&#xa0;%3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a&#xa0;%2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Nula ohmů: propojka, ne hodnota z&#xa0;řady E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Normalizovaná hodnota (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Hodnota mimo řady E: nejbližší %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Hodnota mimo řadu %1: nejbližší %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Od druhého konce: %1, nenormalizovaná hodnota: údaj výše je pravděpodobnější.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Od druhého konce: %1, v&#xa0;řadě %2, ale ne %3: údaj výše je pravděpodobnější.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Od druhého konce: %1, normalizovaná hodnota (%2): pravděpodobnější než údaj výše.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Od druhého konce: %1, v&#xa0;řadě %2, ale ne %3: pravděpodobnější než údaj výše.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Od druhého konce: %1, také normalizovaná (%2): zjistěte, který proužek je blíž ke konci, nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Od druhého konce: %1, také normalizovaná (%2): zjistěte, který proužek je odsazený (širší je teplotní součinitel), nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Od druhého konce: %1, také normalizovaná (%2): zjistěte, který proužek je odsazený, nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Od druhého konce: %1, také v&#xa0;řadě %2, ale ne %3: zjistěte, který proužek je blíž ke konci, nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Od druhého konce: %1, také v&#xa0;řadě %2, ale ne %3: zjistěte, který proužek je odsazený (širší je teplotní součinitel), nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Od druhého konce: %1, také v&#xa0;řadě %2, ale ne %3: zjistěte, který proužek je odsazený, nebo změřte.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Od druhého konce: %1, také nenormalizovaná: rozhodne měření.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Od druhého konce nelze přečíst.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Od druhého konce se čte stejně.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Střední hodnota: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolerance: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Rozsah: %1 až %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Teplotní součinitel: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n proužek: %1</numerusform>
            <numerusform>%n proužky: %1</numerusform>
            <numerusform>%n proužků: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Střední hodnota odporu %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Střední hodnota odporu, zatím bez výsledku</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolerance plus minus %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolerance, zatím bez výsledku</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Minimální hodnota odporu %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Minimální hodnota odporu, zatím bez výsledku</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Maximální hodnota odporu %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Maximální hodnota odporu, zatím bez výsledku</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, plus minus %2&#xa0;%, od %3 do %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm na kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Tlačítko Odpor vyžaduje u každého proužku barvu vybranou ze seznamu.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Tlačítko Odpor bude znovu dostupné, jakmile fokus opustí tento seznam proužků.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Tlačítko Odpor bude znovu dostupné, jakmile se fokus přesune na seznam proužků.</translation>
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
            <numerusform>ohmy</numerusform>
            <numerusform>ohmů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>kiloohm</numerusform>
            <numerusform>kiloohmy</numerusform>
            <numerusform>kiloohmů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>megaohm</numerusform>
            <numerusform>megaohmy</numerusform>
            <numerusform>megaohmů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>ohmu</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>ohmu</numerusform>
            <numerusform>ohmu</numerusform>
            <numerusform>ohmu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>kiloohmu</numerusform>
            <numerusform>kiloohmu</numerusform>
            <numerusform>kiloohmu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>megaohmu</numerusform>
            <numerusform>megaohmu</numerusform>
            <numerusform>megaohmu</numerusform>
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
        <translation>%1 je méně než nejmenší hodnota uhlíkového rezistoru, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 je více než největší hodnota uhlíkového rezistoru, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 je méně než nejmenší hodnota metalizovaného rezistoru, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 je více než největší hodnota metalizovaného rezistoru, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 je méně než nejmenší hodnota čtyřproužkového kódu, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 je více než největší hodnota čtyřproužkového kódu, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 je méně než nejmenší hodnota pětiproužkového kódu, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 je více než největší hodnota pětiproužkového kódu, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 má %2 číslici</numerusform>
            <numerusform>%1 má %2 číslice</numerusform>
            <numerusform>%1 má %2 číslic</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: přepněte na metalizovaný rezistor</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: přepněte na uhlíkový rezistor</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: uhlíkový rezistor ukáže dvě</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: metalizovaný rezistor ukáže tři</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Odpor je počet ohmů, nula nebo více</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Vyberte toleranci</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Zadejte hodnotu, např. 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Odpor nikdy není záporný</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Není to číslo: zapište ho jako 4k7, %1 nebo 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Megaohmy pište jako M: m znamená mili</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Dvě písmena: pište jen jedno, jako v&#xa0;4k7 nebo 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Dva oddělovače: pište jen jeden, jako v&#xa0;4k7 nebo %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Jako desetinný oddělovač použijte „%1“, jako v&#xa0;%2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Příliš mnoho číslic</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>uhlíkový</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>metalizovaný</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Metalizovaný rezistor</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Uhlíkový rezistor</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Pátý proužek</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation>Výběr proužků</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Vyloučení odpovědnosti</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>UPOZORNĚNÍ</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Zdarma ke stažení pro elektrotechniky:
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Informace a&#xa0;vzorce v&#xa0;tomto programu pocházejí ze zdrojů považovaných za spolehlivé, jejich přesnost a&#xa0;úplnost ani výsledky z&#xa0;nich vypočtené však nejsou zaručeny. Program se poskytuje tak, jak je, bez jakékoli záruky, výslovné či předpokládané. Každou hodnotu, na které záleží, si před použitím ověřte v&#xa0;katalogovém listu rezistoru nebo měřením. Autoři v&#xa0;žádném případě neodpovídají za škody vzniklé používáním programu nebo jeho výsledků. Chcete-li program používat, musíte tyto podmínky přijmout.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Děkujeme, že používáte program Tintora.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Přijmout podmínky a ukončit program</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Jak používat</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Napsali vývojáři programu Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Rezistor:</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Rezistor je součástka, která klade odpor proudu, jenž jí protéká.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Barevný kód rezistorů:</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Na malý uhlíkový rezistor se hodnota nevejde, proto se udává barevnými
    proužky namalovanými kolem jeho těla: to je barevný kód.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Jak používat:</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Vyberte ze seznamů barvy proužků 1 až 4, zvolte jednotku a stiskněte
    Odpor, zobrazí se hodnota. Vymazat začne znovu. Klepnutí pravým
    tlačítkem do okna přepne na pětiproužkový metalizovaný rezistor a zpět.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Seznamy proužků ---&gt;volba barvy daného proužku.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Odpor -------------&gt;vypočítá odpor.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Vymazat -----------&gt;vynuluje kalkulačku.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohmy --------------&gt;zobrazí výsledek v ohmech.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloohmy ----------&gt;zobrazí výsledek v kiloohmech.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohmy ----------&gt;zobrazí výsledek v megaohmech.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Rozsah je vypočtený rozptyl odporu kolem jmenovité hodnoty, daný
    proužkem tolerance.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Klávesnice:</translation>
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
        <translation>    Klávesa nabídky nebo Shift+F10: místní nabídka s nápovědou a barvami
    pro hodnotu. Alt+O Odpor, Alt+V Vymazat, Alt+N Nápověda, Alt+U Ukončit;
    Ctrl+L barvy zadané hodnoty. Escape zavře nápovědu, nabídku či dialog.
    Tab prochází seznamy proužků v jejich pořadí, jednotky, proužky na
    obrázku a tlačítka, pak výsledky; u pětiproužkového typu stejně.
    Šipky volí barvu nebo jednotku. Poznámka pod obrázkem po stisku Odpor
    říká, zda je hodnota normalizovaná a jak se čte od druhého konce.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora, verze %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Zkopírováno %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Tělo rezistoru</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Proužek %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Proužek %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Střední hodnota odporu:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Střední hodnota odporu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Odchylka hodnoty</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Procentní odchylka odporu</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Rozsah odporu od:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Rozsah odporu</translation>
    </message>
    <message>
        <source>To</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Střední hodnota odporu</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Procentní odchylka odporu</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Minimální hodnota odporu</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Maximální hodnota odporu</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Vyberte barvy proužků ze seznamů níže</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Výběr proužků</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>První proužek</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Druhý proužek</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Třetí proužek</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Čtvrtý proužek</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Barva prvního proužku.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Uhlíkový rezistor. Barva prvního proužku.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Barva druhého proužku.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Barva třetího proužku.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Barva čtvrtého proužku.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Čtvrtý proužek</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Metalizovaný rezistor. Barva prvního proužku.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Barva čtvrtého proužku.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Barva pátého proužku.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Pátý proužek</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Vyberte jednotku výsledku</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohmy</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Klepnutím zobrazíte výsledek v ohmech</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloohmy</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Klepnutím zobrazíte výsledek v kiloohmech</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohmy</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Klepnutím zobrazíte výsledek v megaohmech</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Odpor</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Klepnutím zobrazíte hodnotu odporu</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Odpor</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Klepnutím zadáte nové proužky</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Klepnutím ukončíte program</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>barva nevybrána</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Proužek %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Nabídka rezistoru</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Uhlíkový rezistor</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Metalizovaný rezistor</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Odpor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Všechny barvy &amp;tolerance</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Barvy pro hodnotu…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora potřebuje grafické prostředí, ale nebyl nalezen žádný displej.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Barvy pro hodnotu</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Hodnota:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerance:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Barvy proužků pro hodnotu: %1 rezistor.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Zadejte hodnotu. Tlačítko OK není dostupné.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Hodnota platná, tlačítko OK je dostupné.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 Tlačítko OK není dostupné.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1 rezistor: %2.</translation>
    </message>
</context>
</TS>
