"""Keyboard journeys through the program, and what Orca must say on the way.

The wording each check expects lives in the first block, one name per thing
heard; tune it there. Patterns are regular expressions matched without
regard to case, blanks collapsed (see checks.py). Preambles: the keys that
bring the window to a state, checked elsewhere.
"""
import os
import re
import sys

from checks import Burst, Ended, Heard, HeardOnce, Journey, NotHeard, Press, Seek
from session import CLICK_OUTSIDE

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from catalogue import Catalogue  # noqa: E402

# --- The wording ------------------------------------------------------------

TYPE_CARBON = r"Carbon Film Resistor"
TYPE_METAL = r"Metal Film Resistor"
FIRST_LIST = r"First Band"
SECOND_LIST = r"Second Band"
THIRD_LIST = r"Third Band"
FOURTH_LIST = r"Fou?rth Band"  # the caption reads "Forth Band"
FIFTH_LIST = r"Fifth Band"
PLACEHOLDER = r"Select Band(?! panel)"  # the value, not the frame around the lists
# The group named as a group, not the word in a tooltip ("precision Unit").
UNIT_GROUP = r"\bUnits?\W*(panel|grouping|group)\b"
RADIO = r"radio button"
RESISTANCE_BUTTON = r"\bResistance push button"
CHATTER = r"Text unselected"
# Anything said of the window rather than of a menu entry.
LEFT_MENU = r"Band|Value|\btext\b|button|Tintora"
DELETED = r"\bdeleted\b"

# 4.7 kOhm, 5 %, in KOhm. A field is heard by its heading, then (after at
# most a few words such as its role) its whole value and its unit.
AVERAGE_4K7 = r"Average value of resistance\D{0,40}4\.700 ?KOhm"
MINIMUM_4K7 = r"Minimum value of resistance\D{0,40}4\.465 ?KOhm"
MAXIMUM_4K7 = r"Maximum value of resistance\D{0,40}4\.935 ?KOhm"
TOLERANCE_5 = r"(plus or minus|±|\+ ?/ ?-)\W*5 ?(%|per ?cent)"
TOLERANCE_FIELD_5 = r"(tolerance|plus or minus|±|\+ ?/ ?-)\D{0,40}\b5 ?(%|per ?cent)"
RANGE_4K7 = r"from\W*4\.465\W+(KOhm\W+)?to\W+4\.935 ?KOhm"
# A value heard again without its last digit ("4.465 ... 4.46").
TRUNCATED_4K7 = (r"(?<![\d.])4\.70(?!\d)", r"(?<![\d.])4\.46(?!\d)", r"(?<![\d.])4\.93(?!\d)")

# 1 kOhm, 2 %, in KOhm.
AVERAGE_1K = r"Average value of resistance\D{0,40}1\.000 ?KOhm"
TOLERANCE_2 = r"(plus or minus|±|\+ ?/ ?-)\W*2 ?(%|per ?cent)"
RANGE_1K = r"from\W*0?\.980\W+(KOhm\W+)?to\W+1\.020 ?KOhm"

# 1 kOhm, 1 %, in KOhm: the metal film resistor most sold, read with the
# menu's longer tolerance lists.
ALL_TOLERANCES = r"All Tolerance Colou?rs"
TOLERANCE_1 = r"(plus or minus|±|\+ ?/ ?-)\W*1 ?(%|per ?cent)"
RANGE_1K_1 = r"from\W*0?\.990\W+(KOhm\W+)?to\W+1\.010 ?KOhm"
# As the window writes it ("Standard value (E96).") or as speech says it.
NOTE_E96 = r"Standard (value\W*\(?E ?96\)?|E ?96 value)"
# 1 kOhm, 5 %, in KOhm: Brown, Black, Red, Gold, whose note names the
# standard values a misread colour would give, heard after the result,
# and nothing of it read out as punctuation.
AVERAGE_1K_5 = r"Average value of resistance\D{0,40}1\.000 ?KOhm"
MISREAD_1K_5 = (r"Misread colou?r\W+Also standard are 2 ?KOhm with first band Red\W+"
                r"3 ?KOhm with first band Orange and 100 Ohms with third band Brown")
MISREAD_READ_OUT = r"Misread colou?r[^.]*[()\[\]{}:;\"-]"

# Why a Resistance command did not compute: one short sentence.
# Every band picked, but the focus still in the last list.
REFUSAL_LAST_LIST = (r"\bResistance\b", r"\bfocus leaves\b")
# Every band picked, the focus elsewhere (a result field).
REFUSAL_ELSEWHERE = (r"\bResistance\b", r"\bfocus comes to a band list\b")
REFUSAL = (r"\b(every|each|all)( of the| the)? bands?\b",
           r"\b(choose|chosen|pick|picked|select|selected|colou?rs?)\b")

# The help.
HELP = r"How To Use"
DECORATION = NotHeard(r"\*|-{2,}|>|:-", what="no stars, dashes or arrows spoken")

# The colours dialog.
DIALOG = r"Colou?rs for a value"
VALID = r"\bValid\W+OK available\b"
UNAVAILABLE = r"\bOK unavailable\b"
# 470 Ohms, 5 %: each type's colours, then the results.
COLOURS_470R = (r"Carbon film\W+Yellow\W+Violet\W+Brown\W+Gold\W+Metal film\W+Yellow\W+Violet"
                r"\W+Black\W+Black\W+Gold\W+Average value of resistance 470\.000 Ohms")
COPIED_4K7 = r"\bCopied\W+4\.700 KOhm\b"
# A field before any calculation.
NO_RESULT_AVERAGE = r"Average value of resistance\W*no result yet"
NO_RESULT_TOLERANCE = r"Tolerance plus or minus\W*no result yet"
# Signs that speech spells out ("left paren", "colon").
SPELLED_OUT = NotHeard(r"[():;\u00b1]", what="no bracket, colon, semicolon or \u00b1 spoken")
# 1 ohm, 5 %, in Ohms: singular with 1, plural otherwise.
ONE_OHM = r"Average value of resistance\D{0,40}1\.000 Ohm\b(?!s)"
RANGE_1_OHM = r"from\W*\.950\W+to\W+1\.050 Ohms\b"

DISCLAIMER = (r"DISCLAIMER",
              r"The information and formulas in this program have been obtained from",
              r"You must accept these terms if you wish to use the software")

RESULT_4K7 = Heard(AVERAGE_4K7, TOLERANCE_5, RANGE_4K7, together=True,
                   what="the whole result in one utterance: %r, %r, %r"
                   % (AVERAGE_4K7, TOLERANCE_5, RANGE_4K7))
RESULT_1K = Heard(AVERAGE_1K, TOLERANCE_2, RANGE_1K, together=True,
                  what="the whole result in one utterance: %r, %r, %r"
                  % (AVERAGE_1K, TOLERANCE_2, RANGE_1K))
WHOLE_4K7 = NotHeard(*TRUNCATED_4K7, what="no value heard again truncated")
RESULT_1K_1 = Heard(AVERAGE_1K, TOLERANCE_1, RANGE_1K_1, together=True,
                    what="the whole result in one utterance: %r, %r, %r"
                    % (AVERAGE_1K, TOLERANCE_1, RANGE_1K_1))

# --- The wording in German, as its translation has it ------------------------

GERMAN = Catalogue(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "translations", "tintora_de.ts"), ",")
# The program's locale; Orca itself keeps speaking its English.
GERMAN_LOCALE = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": None}
# The Resistance button's access key, as its German caption underlines it.
GERMAN_RESISTANCE = "alt+" + re.search(
    r"&(\w)", GERMAN.lookup("&Resistance", "tintora::ui::MainWindow")).group(1).lower()


def german_speech(english):
    """A pattern for what the German program has spoken where the English
    one says `english`, blanks free."""
    return r"\s*".join(re.escape(word) for word in GERMAN.say(english, "Spoken").split())


RESULT_4K7_GERMAN = german_speech("Average value of resistance 4.700 KOhm, plus or minus 5 %, "
                                  "from 4.465 to 4.935 KOhm.")
ENGLISH_HEADINGS = r"Average value|Minimum value|Maximum value|Tolerance plus or minus"

# --- Preambles --------------------------------------------------------------

# Brown, Black, Red, Gold; the focus stays in the fourth list.
CARBON_1K_BANDS = ["Down*2 Tab Down Tab Down*3 Tab Down*2"]
# Yellow, Violet, Red, Gold; the focus stays in the fourth list.
CARBON_4K7_BANDS = ["Down*5 Tab Down*8 Tab Down*3 Tab Down*2"]
# From the last band list into the unit group, Kilo Ohms chosen.
KILO_OHMS = [Seek("Tab", RADIO, 6), "Down space"]
CARBON_4K7 = CARBON_4K7_BANDS + KILO_OHMS
# The menu's first entry switches the type; one Return should run it, a
# second one is pressed only if the first did not.
SWITCH = ["shift+F10", Seek("Return", FIRST_LIST, 2)]
# Brown, Black, Black, Brown, Red, wherever Tab takes the next list.
METAL_1K = SWITCH + [
    "Down*2", Seek("Tab", SECOND_LIST, 14), "Down", Seek("Tab", THIRD_LIST, 14), "Down",
    Seek("Tab", FOURTH_LIST, 14), "Down*2", Seek("Tab", FIFTH_LIST, 14), "Down",
    Seek("Tab", RADIO, 14), "Down space"]
COMPUTED_4K7 = CARBON_4K7 + ["alt+r"]
# The carbon film calculation as a fast typist sends it, without waiting
# for Orca: the four bands, Kilo Ohms, then Resistance by its access key or
# by Space on the button four Tabs on.
FAST_BANDS = "Down*5 Tab Down*8 Tab Down*3 Tab Down*2 Tab Down space"
FAST_ENDINGS = ("alt+r", "Tab*4 space")
FAST_TRIES = 4
# However the keyboard menu closes, Orca is on the list that has the focus
# then, and the next key is heard there: (how the menu closes, that list,
# what Down picks in it).
MENU_CLOSERS = [
    (["Escape"], FOURTH_LIST, "Red"),
    ([CLICK_OUTSIDE], FOURTH_LIST, "Red"),
    # An entry that moves the focus itself.
    ([Seek("Down", r"^\W*Clear\b", 4), "Return"], FIRST_LIST, "Black"),
    # An entry that opens a dialog, closed by Escape.
    ([Seek("Down", r"Colou?rs for a value", 6), "Return", "Escape"], FOURTH_LIST, "Red"),
]

# --- The journeys -----------------------------------------------------------

JOURNEYS = [
    Journey("result by Enter on the Resistance button", (), CARBON_4K7 + [
        Seek("Tab", RESISTANCE_BUTTON, 8),
        Press("Return", RESULT_4K7)]),
    Journey("result by Space on the Resistance button", (), CARBON_4K7 + [
        Seek("Tab", RESISTANCE_BUTTON, 8),
        Press("space", RESULT_4K7)]),
    Journey("result by Alt+R from the unit group", (), CARBON_4K7 + [
        Press("alt+r", RESULT_4K7)]),
    Journey("result by Alt+R from a band list", (), CARBON_4K7 + [
        Seek("shift+Tab", FIRST_LIST, 8),
        Press("alt+r", RESULT_4K7)]),
    Journey("result by the menu's Resistance", (), CARBON_4K7 + [
        "shift+F10", Seek("Down", r"^\W*Resistance\b", 4),
        Press("Return", RESULT_4K7)]),
    Journey("metal film result by Alt+R from the unit group", (), METAL_1K + [
        Press("alt+r", RESULT_1K)]),
    Journey("a 1 % metal film resistor, after All Tolerance Colours", (), SWITCH + [
        # The entry is heard with its state, off at start and on after.
        "shift+F10", Seek("Down", ALL_TOLERANCES, 6, Heard(r"\bnot checked")),
        Press("Return", Heard(FIRST_LIST)),
        "shift+F10", Seek("Down", ALL_TOLERANCES, 6, Heard(r"\bchecked"),
                          NotHeard(r"not checked")),
        Press("Escape", Heard(FIRST_LIST)),
        # Brown, Black, Black, Brown, Brown: 1 kOhm at 1 %.
        "Down*2", Seek("Tab", SECOND_LIST, 14), "Down", Seek("Tab", THIRD_LIST, 14), "Down",
        Seek("Tab", FOURTH_LIST, 14), "Down*2", Seek("Tab", FIFTH_LIST, 14), "Down*4",
        Press("Down", Heard(r"\bBrown\b")),
        Seek("Tab", RADIO, 14), "Down space",
        Press("alt+r", RESULT_1K_1, Heard(NOTE_E96))]),
    Journey("a misread colour's standard values are heard with the result", (),
            CARBON_1K_BANDS + KILO_OHMS + [
                Press("alt+r", Heard(AVERAGE_1K_5, MISREAD_1K_5, together=True,
                                     what="the result and the misread line in one utterance: "
                                     "%r, %r" % (AVERAGE_1K_5, MISREAD_1K_5)),
                      NotHeard(MISREAD_READ_OUT))]),
    Journey("each result field whole by Tab, Shift+Tab and where am I", (), COMPUTED_4K7 + [
        Press("KP_Enter", Heard(AVERAGE_4K7), WHOLE_4K7),
        Press("Tab", Heard(TOLERANCE_FIELD_5)),
        Press("KP_Enter", Heard(TOLERANCE_FIELD_5)),
        Press("shift+Tab", Heard(AVERAGE_4K7), WHOLE_4K7),
        Press("shift+Tab", Heard(MAXIMUM_4K7), WHOLE_4K7),
        Press("KP_Enter", Heard(MAXIMUM_4K7), WHOLE_4K7),
        Press("shift+Tab", Heard(MINIMUM_4K7), WHOLE_4K7),
        Press("KP_Enter", Heard(MINIMUM_4K7), WHOLE_4K7)]),
    Journey("no key changes a result field", (), COMPUTED_4K7 + [
        Press("space", NotHeard(DELETED)),
        Press("BackSpace", NotHeard(DELETED)),
        "x",
        Press("KP_Enter", Heard(AVERAGE_4K7))]),
    Journey("the type at start and after each switch, by the keyboard menu",
            (Heard(TYPE_CARBON), Heard(FIRST_LIST, PLACEHOLDER)), [
                # Orca 43 speaks a pop-up menu by its active entry alone; the
                # entry must be active at once, with nothing of the window
                # spoken over it.
                Press("shift+F10", Heard(TYPE_METAL), NotHeard(LEFT_MENU)),
                Press("Return", Heard(TYPE_METAL), Heard(FIRST_LIST, PLACEHOLDER)),
                Press("Menu", Heard(TYPE_CARBON), NotHeard(LEFT_MENU)),
                Press("Return", Heard(TYPE_CARBON), Heard(FIRST_LIST, PLACEHOLDER))]),
    Journey("a switch after a calculation lands on the first band list", (), COMPUTED_4K7 + [
        # Past the menu, whether one Return or two close it.
        "shift+F10", Seek("Return", LEFT_MENU, 2),
        Press("KP_Enter", Heard(FIRST_LIST, PLACEHOLDER))]),
    Journey("metal film Tab order follows the bands", (), SWITCH + [
        Press("Tab", Heard(SECOND_LIST)),
        Press("Tab", Heard(THIRD_LIST)),
        Press("Tab", Heard(FOURTH_LIST)),
        Press("Tab", Heard(FIFTH_LIST))]),
    Journey("band lists and unit groups heard by name, without chatter", (), [
        Press("Down", Heard("Black"), NotHeard(CHATTER)),
        Press("Tab", Heard(SECOND_LIST, PLACEHOLDER), NotHeard(CHATTER)),
        Press("Down", Heard("Black"), NotHeard(CHATTER)),
        Seek("Tab", RADIO, 4, Heard(UNIT_GROUP)),
        # Switched from the first list, which the switch hides.
        Seek("shift+Tab", FIRST_LIST, 5)] + SWITCH + [
        Seek("Tab", RADIO, 20, Heard(UNIT_GROUP))]),
    Journey("a refusal says why, with no colour and in the last list", (), [
        Press("alt+r", Heard(*REFUSAL, together=True), NotHeard(r"Average value"))]
        + CARBON_4K7_BANDS + [
        Press("alt+r", Heard(*REFUSAL_LAST_LIST, together=True)),
        Press("KP_Enter", Heard(FOURTH_LIST, "Gold"))]),
    Journey("Clear lands on the first band list, heard with its caption", (), COMPUTED_4K7 + [
        Press("alt+c", Heard(FIRST_LIST, PLACEHOLDER)),
        Press("Down", Heard("Black"), NotHeard(r"push button", CHATTER))]),
    Journey("a colour's name typed over the placeholder replaces it", (), [
        Press("shift+r e d", NotHeard(CHATTER)),
        Press("KP_Enter", Heard(FIRST_LIST, r"\bRed\b"), NotHeard(PLACEHOLDER)),
        Press("Tab", Heard(SECOND_LIST, PLACEHOLDER)),
        Press("shift+o r a n g e", NotHeard(CHATTER)),
        Press("KP_Enter", Heard(SECOND_LIST, r"\bOrange\b"), NotHeard(PLACEHOLDER))]),
    Journey("the whole result once as it appears, Tab says heading, value and unit, "
            "where am I the whole", (), CARBON_4K7 + [
                Press("alt+r", HeardOnce(RANGE_4K7), RESULT_4K7, SPELLED_OUT),
                Press("Tab", Heard(TOLERANCE_FIELD_5), NotHeard(RANGE_4K7)),
                Press("shift+Tab", Heard(AVERAGE_4K7), NotHeard(RANGE_4K7, TOLERANCE_5)),
                Press("KP_Enter", RESULT_4K7, SPELLED_OUT),
                Press("Tab", Heard(TOLERANCE_FIELD_5), NotHeard(RANGE_4K7)),
                Press("KP_Enter", RESULT_4K7)]),
    Journey("before any calculation a result field says there is no result yet", (), [
        Seek("shift+Tab", r"Tolerance plus or minus", 8, Heard(NO_RESULT_TOLERANCE)),
        Press("shift+Tab", Heard(NO_RESULT_AVERAGE), NotHeard(r"\b0 Ohms")),
        Press("KP_Enter", Heard(NO_RESULT_AVERAGE))]),
    Journey("one Ohm is said singular, other values plural", (), [
        "Down Tab Down*2 Tab Down Tab Down*2", Seek("Tab", RADIO, 6), "space",
        Press("alt+r", Heard(ONE_OHM, RANGE_1_OHM, together=True))]),
    Journey("the colours dialog says valid as typed, then each type's colours before the result",
            (), [
                Press("ctrl+l", Heard(DIALOG), SPELLED_OUT),
                Press("4 7 0 shift+r", Heard(VALID)),
                Press("Return", Heard(COLOURS_470R), SPELLED_OUT)]),
    Journey("the colours dialog says why again on Return, names its tolerance list and takes "
            "first letters", (), [
                "ctrl+l",
                Press("x", Heard(r"Not a number", UNAVAILABLE, together=True), SPELLED_OUT),
                Press("Return", Heard(r"Not a number", UNAVAILABLE, together=True)),
                "BackSpace",
                Press("Tab", Heard(r"\bTolerance\b"), Heard(r"\bGold, 5 %")),
                Press("Down", Heard(r"\bSilver\b")),
                Press("KP_Enter", Heard(r"\bTolerance\b", r"\bSilver\b")),
                Press("r", Heard(r"\bRed, 2 %")),
                Press("s", Heard(r"\bSilver, 10 %"))]),
    Journey("the help is heard as words with its keyboard section, and Escape returns the focus",
            (), [
                "Tab*2",
                Press("alt+h", Heard(HELP), Heard(r"^\W*Tintora\W*$", together=True), DECORATION),
                Seek("Down", r"Band lists, select the colour of the respective bands", 20,
                     DECORATION),
                Press("Down", Heard(r"^\W*Resistance, calculates resistance"), DECORATION),
                Seek("Down", r"Kilo ohm, converts calculated resistance to kilo ohms", 4,
                     NotHeard(r"Killo"), DECORATION),
                Seek("Down", r"^\W*Keyboard\W*$", 12),
                Press("Down", Heard(r"Menu key or Shift F10"), SPELLED_OUT, NotHeard(r"\+")),
                Press("Escape", Heard(THIRD_LIST)),
                Press("KP_Enter", Heard(THIRD_LIST))]),
    Journey("the help from the keyboard menu, and back on the list", (), [
        "Menu", Seek("Down", r"^\W*Help\b", 8),
        Press("Return", Heard(HELP)),
        Press("Escape", Heard(FIRST_LIST))]),
    Journey("an arrow key selects the unit in the carbon film group", (), CARBON_4K7_BANDS + [
        Seek("Tab", RADIO, 6), Press("Down", Heard(r"\bKilo Ohms\b")),
        Press("alt+r", RESULT_4K7)]),
    Journey("an arrow key selects the unit in the metal film group", (), METAL_1K[:-1] + [
        Press("Down", Heard(r"\bKilo Ohms\b")),
        Press("alt+r", RESULT_1K)]),
    Journey("Shift+F10 opens the edit menu of the help's text and of the dialog's field", (), [
        "alt+h", "shift+F10",
        Press("Down", Heard(r"\bSelect All\b")),
        Press("Escape", Heard(HELP)),
        "Escape", "ctrl+l", "4", "shift+F10",
        Press("Down", Heard(r"\b(Undo|Copy|Select All)\b")),
        Press("Escape", Heard(DIALOG))]),
    Journey("Ctrl+C on a result copies the whole value with its unit and says so", (),
            COMPUTED_4K7 + [
                Press("ctrl+c", Heard(COPIED_4K7)),
                "Tab", "shift+Tab",
                Press("ctrl+c", Heard(COPIED_4K7))]),
    Journey("Alt+R again on a result says what offers Resistance again", (), COMPUTED_4K7 + [
        Press("alt+r", Heard(*REFUSAL_ELSEWHERE, together=True), NotHeard(r"\bleaves\b"))]),
] + [
    Journey("back from the keyboard menu by %s, Orca is on the list with the focus"
            % " ".join(k if isinstance(k, str) else k.key for k in closer), (), [
        "Tab*3", "Menu"] + closer[:-1] + [
        Press(closer[-1], Heard(focused)),
        Press("KP_Enter", Heard(focused), NotHeard(*{FIRST_LIST, FOURTH_LIST} - {focused})),
        Press("Down", Heard(picked))])
    for closer, focused, picked in MENU_CLOSERS
] + [
    Journey("back from the keyboard menu in the fifth metal film list, Down is heard", (),
            SWITCH + ["Tab*4", "shift+F10", Press("Escape", Heard(FIFTH_LIST)),
                      Press("Down", Heard("Red")), Press("Down", Heard("Gold")),
                      Press("KP_Enter", Heard(FIFTH_LIST, "Gold"))]),
] + [
    Journey("a fast calculation, keys 50 ms apart, ending %s, try %d" % (ending, attempt), (), [
        Burst(FAST_BANDS + " " + ending, 50, RANGE_4K7, RESULT_4K7),
        Press("KP_Enter", Heard(AVERAGE_4K7))])
    for ending in FAST_ENDINGS for attempt in range(1, FAST_TRIES + 1)
] + [
    Journey("the disclaimer is spoken whole and Return ends the program", (), [
        Press("alt+e", Heard(*DISCLAIMER)),
        Press("Return", Ended())]),
    Journey("in German the result is heard in German, with the decimal comma", (), CARBON_4K7 + [
        Press(GERMAN_RESISTANCE,
              Heard(RESULT_4K7_GERMAN, r"4,700",
                    what="the result as the German translation has it: %r" % RESULT_4K7_GERMAN),
              NotHeard(ENGLISH_HEADINGS, what="no English heading"))],
        environment=GERMAN_LOCALE),
]
