<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Accepter les conditions et quitter le programme</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no colour chosen</source>
        <translation>aucune couleur choisie</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Anneau %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Téléchargement gratuit pour les électriciens&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Les informations et formules de ce programme proviennent de sources réputées fiables, mais leur exactitude et leur exhaustivité, ainsi que les résultats calculés à partir d’elles, ne sont pas garanties. Le programme est fourni tel quel, sans garantie d’aucune sorte, expresse ou implicite. Vérifiez toute valeur importante sur la fiche technique de la résistance ou par une mesure avant de vous y fier. Les auteurs ne sauraient en aucun cas être tenus responsables d’un dommage résultant de l’utilisation du programme ou de ses résultats. Vous devez accepter ces conditions si vous souhaitez utiliser le logiciel.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Merci d’utiliser Tintora.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Écrit par les développeurs de Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Résistance&#xa0;:-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Une résistance est un composant qui s’oppose au passage du courant.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Code des couleurs&#xa0;:-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Une petite résistance au carbone n’a pas la place d’y imprimer sa valeur&#x202f;;
    des anneaux colorés autour du corps la donnent&#xa0;: le code des couleurs.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Utilisation&#xa0;:-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Choisissez la couleur des anneaux 1 à 4 et une unité, puis appuyez sur
    Résistance pour afficher la valeur&#x202f;; Effacer permet de recommencer.
    Un clic droit alterne avec le type à cinq anneaux, à couche métallique.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Listes d’anneaux----&gt;choisissent la couleur de chaque anneau.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Résistance---------&gt;calcule la résistance.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Effacer-------------&gt;remet le calculateur à zéro.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohms---------------&gt;convertit le résultat en ohms.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kilohms------------&gt;convertit le résultat en kilohms.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Mégohms-----------&gt;convertit le résultat en mégohms.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Plage&#xa0;:-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    La plage est l’écart calculé de la résistance autour de sa valeur
    nominale, donné par l’anneau de tolérance.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Clavier&#xa0;:-</translation>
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
        <translation>    Touche Menu ou Maj+F10&#xa0;: menu contextuel, avec Aide et Couleurs pour
    une valeur. Alt+R Résistance, Alt+E Effacer, Alt+A Aide, Alt+Q Quitter&#x202f;;
    Ctrl+L les couleurs d’une valeur saisie. Échap ferme cette aide, le menu
    ou la boîte de dialogue. Tab parcourt dans l’ordre les listes d’anneaux,
    les unités, les anneaux du dessin et les boutons, puis les résultats&#x202f;;
    de même avec cinq anneaux. Les flèches choisissent une couleur ou une
    unité. La note sous le dessin, après Résistance, indique si la valeur
    est normalisée et comment elle se lit depuis l’autre extrémité.</translation>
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
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Corps de la résistance</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Anneau %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Anneau %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Valeur moyenne de résistance&#xa0;:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Valeur moyenne de résistance</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Écart par rapport à la valeur</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Tolérance en pour cent</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Plage de résistance, de&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Plage de résistance</translation>
    </message>
    <message>
        <source>To</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Valeur moyenne de résistance</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Tolérance en pour cent</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Valeur minimale de résistance</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Valeur maximale de résistance</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Choisir la couleur de chaque anneau dans sa liste</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>1er anneau</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>2e anneau</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>3e anneau</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>4e anneau</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Couleur du 1er anneau.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Résistance à couche de carbone. Couleur du 1er anneau.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Couleur du 2e anneau.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Couleur du 3e anneau.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Couleur du 4e anneau.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>4e anneau</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Résistance à couche métallique. Couleur du 1er anneau.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Couleur du 4e anneau.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Couleur du 5e anneau.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>5e anneau</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Choisir l’unité des résultats</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohms</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Afficher les résultats en ohms</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kilohms</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Afficher les résultats en kilohms</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Mégohms</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Afficher les résultats en mégohms</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Résistance</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Calculer et afficher la valeur de résistance</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Effacer pour choisir de nouveaux anneaux</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menu de la résistance</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Résistance à couche de carbone</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Résistance à couche métallique</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Toutes les couleurs de &amp;tolérance</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Couleurs pour une valeur…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Couleurs pour une valeur</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Les couleurs d’une résistance à %1 pour une valeur.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Saisissez une valeur. OK indisponible.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Valide, OK disponible.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK indisponible.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
</TS>
