<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Bedingungen annehmen und das Programm beenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no colour chosen</source>
        <translation>keine Farbe gewählt</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Farbring %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Kostenloser Download für Elektrotechniker unter
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Die Informationen und Formeln in diesem Programm stammen aus Quellen, die als zuverlässig gelten; für ihre Richtigkeit und Vollständigkeit und für die daraus berechneten Ergebnisse wird jedoch keine Gewähr übernommen. Das Programm wird so, wie es ist, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art bereitgestellt. Prüfen Sie jeden Wert, auf den es ankommt, am Datenblatt des Widerstands oder durch eine Messung, bevor Sie sich darauf verlassen. Die Autoren haften in keinem Fall für Schäden, die aus der Nutzung des Programms oder seiner Ergebnisse entstehen. Wenn Sie die Software nutzen möchten, müssen Sie diese Bedingungen annehmen.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Danke, dass Sie Tintora verwenden.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Geschrieben von den Entwicklern von Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Widerstand :-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Ein Widerstand ist ein Bauteil, das dem Stromfluss entgegenwirkt.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Farbcode der Widerstände :-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Auf einen kleinen Kohleschichtwiderstand passt kein gedruckter Wert,
    deshalb zeigen Farbringe um seinen Körper den Wert an: der Farbcode.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Bedienung :-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Wählen Sie die Farben der Farbringe 1 bis 4 und eine Einheit, dann zeigt
    „Widerstandswert“ den Wert an; „Löschen“ beginnt neu. Ein Rechtsklick
    wechselt zum Metallschichtwiderstand mit fünf Farbringen und zurück.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Farbring-Listen------&gt;wählen die Farbe des jeweiligen Farbrings.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Widerstandswert-----&gt;berechnet den Widerstandswert.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Löschen-------------&gt;setzt den Rechner zurück.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohm-----------------&gt;zeigt das Ergebnis in Ohm.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloohm-------------&gt;zeigt das Ergebnis in Kiloohm.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohm------------&gt;zeigt das Ergebnis in Megaohm.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Bereich :-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Der Bereich ist die berechnete Streuung des Widerstandswerts um seinen
    Nennwert, wie sie der Toleranzring angibt.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Tastatur :-</translation>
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
        <translation>    Menütaste oder Umschalt+F10: Kontextmenü mit „Hilfe“ und „Farben zu
    einem Wert…“. Alt+W Widerstandswert, Alt+L Löschen, Alt+H Hilfe,
    Alt+B Beenden; Strg+L Farben eines eingegebenen Werts. Esc schließt
    Hilfe, Menü oder Dialog. Tab führt der Reihe nach durch die Listen,
    die Einheiten, die Farbringe und Schaltflächen, dann die Ergebnisse;
    ebenso beim Typ mit fünf Farbringen. Pfeiltasten wählen Farbe oder
    Einheit. Der Hinweis unter der Zeichnung sagt nach „Widerstandswert“,
    ob der Wert ein Normwert ist und wie er sich vom anderen Ende liest.</translation>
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
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Widerstandskörper</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Farbring %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Farbring %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Mittlerer Widerstandswert:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Mittlerer Widerstandswert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Abweichung vom Wert</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Toleranz in Prozent</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Widerstandsbereich von:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Widerstandsbereich</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Mittlerer Widerstandswert</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Toleranz in Prozent</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Minimaler Widerstandswert</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Maximaler Widerstandswert</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Farbe jedes Farbrings in seiner Liste wählen</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>1. Farbring</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>2. Farbring</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>3. Farbring</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>4. Farbring</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Farbe des 1. Farbrings.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Kohleschichtwiderstand. Farbe des 1. Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Farbe des 2. Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Farbe des 3. Farbrings.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Farbe des 4. Farbrings.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>4. Farbring</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Metallschichtwiderstand. Farbe des 1. Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Farbe des 4. Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Farbe des 5. Farbrings.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>5. Farbring</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Einheit der Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Ergebnisse in Ohm anzeigen</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Ergebnisse in Kiloohm anzeigen</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Ergebnisse in Megaohm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Widerstandswert</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Widerstandswert berechnen und anzeigen</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstandswert</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Zurücksetzen, um neue Farbringe zu wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Widerstandsmenü</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Kohleschichtwiderstand</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Metallschichtwiderstand</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstandswert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Alle &amp;Toleranzfarben</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Farben zu einem Wert…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Farben zu einem Wert</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Die Farbringe eines %1widerstands zu einem Wert.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Geben Sie einen Wert ein. OK nicht verfügbar.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Gültig, OK verfügbar.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1widerstand: %2.</translation>
    </message>
</context>
</TS>
