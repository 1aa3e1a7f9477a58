<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Přijmout podmínky a ukončit program</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>Informace a vzorce v tomto programu pocházejí ze zdrojů považovaných za spolehlivé, jejich přesnost a úplnost ani výsledky z nich vypočtené však nejsou zaručeny. Program se poskytuje tak, jak je, bez jakékoli záruky, výslovné či předpokládané. Každou hodnotu, na které záleží, si před použitím ověřte v katalogovém listu rezistoru nebo měřením. Autoři v žádném případě neodpovídají za škody vzniklé používáním programu nebo jeho výsledků. Chcete-li program používat, musíte tyto podmínky přijmout.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Děkujeme, že používáte program Tintora.</translation>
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
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
