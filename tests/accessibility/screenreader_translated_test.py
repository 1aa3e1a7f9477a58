"""What a screen reader hears of Tintora in another language, read over the
AT-SPI bus.

Run as screenreader_test.py is, on a display and buses of its own, with the
locale of the language under test in the environment. It takes the same
steps and expects, for every English text a reader hears there, what the
language's Qt Linguist file makes of it: the translation of a marked text,
a template filled with translated parts, numbers with the language's
decimal separator. So it fails where the program hands the reader a text
that missed its translation: set before the translator was installed,
glued together from English pieces, or never marked.

    screenreader_translated_test.py TS_FILE DECIMAL_SEPARATOR DRIVER...
"""
import os
import sys

import pyatspi

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screenreader_test as reader  # noqa: E402
from catalogue import Catalogue, without_access_key  # noqa: E402
import project  # noqa: E402

check, names, showing, walk, window = (reader.check, reader.names, reader.showing, reader.walk,
                                       reader.window)

# The English of each step, as screenreader_test.py hears it.
CARBON_LISTS = ["First Band", "Second Band", "Third Band", "Forth Band"]
METAL_LISTS = CARBON_LISTS + ["Fifth Band"]
PLACEHOLDER = "Select Band"
BUTTONS = ["Resistance", "Clear", "Help", "Exit"]
UNITS = ["Ohms", "Kilo Ohms", "Mega Ohms"]
WINDOW = "tintora::ui::MainWindow"
MENU = "tintora::ui::ResistorMenu"
# What speech says, units in words, and the unit labels as they are shown.
SPOKEN = "Spoken"
UNIT = "Unit"
# The pop-up menu of the carbon film resistor, as it opens.
MENU_ENTRIES = ["Metal Film Resistor", "Resistance", "Clear", "Colours for a value…", "&Help"]
CARBON_1K = {"bands": ["Brown", "Black", "Red", "Gold"],
             "summary": "Average value of resistance 1.000 KOhm, plus or minus 5 %, "
                        "from .950 to 1.050 KOhm.",
             "fields": ["Average value of resistance 1.000 KOhm",
                        "Minimum value of resistance .950 KOhm",
                        "Maximum value of resistance 1.050 KOhm",
                        "Tolerance plus or minus 5 %"]}
MEGA_FIELDS = ["Average value of resistance .001 MOhm", "Minimum value of resistance .001 MOhm",
               "Maximum value of resistance .001 MOhm"]
REFUSAL = "Resistance needs a colour chosen from the list for every band."


class Expect:
    """What the reader should get in the language under test. A text the
    translation lacks is told as such, rather than passing as English
    expected and English heard."""

    def __init__(self, catalogue):
        self.catalogue = catalogue

    def __call__(self, english, context=None):
        said, untranslated = self.catalogue.say_all(english, context)
        check(not untranslated, "the translation has %r: %s are not translated"
              % (english, untranslated))
        return said


def heard_texts(nodes):
    return [t for n in nodes for t in (n.name, n.description) if t]


def check_no_english(catalogue, texts, where):
    for text in texts:
        left = catalogue.english_left(text)
        check(not left, "%s: %r is still English in %s" % (where, text, left))


def check_lists(nodes, expected):
    lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    got = [(reader.labels_of(n)[:1], n.name) for n in lists]
    want = [([caption], value) for caption, value in expected]
    check(got == want, "band lists labelled and valued %s, heard %s" % (want, got))


def check_fields(nodes, phrases):
    for phrase in phrases:
        named = [n for n in nodes
                 if n.name == phrase and n.getRole() != pyatspi.ROLE_NOTIFICATION]
        check(len(named) == 1 and named[0].getRole() == pyatspi.ROLE_LABEL,
              "one result field heard as %r, labels are %s"
              % (phrase, names(nodes, pyatspi.ROLE_LABEL)))


def check_units(nodes, expect):
    got = names(nodes, pyatspi.ROLE_RADIO_BUTTON)
    want = [expect(u, WINDOW) for u in UNITS]
    check(got == want, "the unit options are %s, heard %s" % (want, got))
    groups = {n.parent.name for n in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    group = expect("Unit", WINDOW)
    check(groups == {group}, "the units are a group named %r, found %s" % (group, groups))


def menu_items(app):
    return [n.name for n in walk(app)
            if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
            and showing(n)]


def run(ts_file, decimal, command):
    catalogue = Catalogue(ts_file, decimal)
    expect = Expect(catalogue)
    # The version in the title is no number to write the language's way.
    title = catalogue.lookup("Tintora V %1", WINDOW).replace(
        "%1", project.version())
    reader.listen()
    driver = reader.Driver(command)
    app = reader.find_app()
    heard = []

    def main_tree():
        frame = window(app, pyatspi.ROLE_FRAME, title)
        check(frame is not None, "the main window is heard as %r" % title)
        nodes = [n for n in walk(frame) if showing(n)] if frame else []
        heard.extend(heard_texts(nodes))
        return nodes

    nodes = main_tree()
    check(expect("Carbon Film Resistor") in names(nodes, pyatspi.ROLE_LABEL),
          "the type title is heard translated: %s" % names(nodes, pyatspi.ROLE_LABEL))
    check_lists(nodes, [(expect(c), expect(PLACEHOLDER)) for c in CARBON_LISTS])
    first = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX][:1]
    want = expect("Carbon Film Resistor. Color Code of First Band.")
    check([n.description for n in first] == [want],
          "the first band list tells %r, tells %s" % (want, [n.description for n in first]))
    check(expect("Band 1: no colour chosen", WINDOW) in names(nodes, pyatspi.ROLE_IMAGE),
          "stripe 1 is named: %s" % names(nodes, pyatspi.ROLE_IMAGE))
    buttons = names(nodes, pyatspi.ROLE_PUSH_BUTTON)
    check(sorted(buttons) == sorted(expect(b, WINDOW) for b in BUTTONS),
          "the buttons are %s" % buttons)
    check_units(nodes, expect)

    reader.announced.clear()
    reader.notified.clear()
    bands = CARBON_1K
    summary = expect(bands["summary"], SPOKEN)
    driver.step("carbon", lambda: any(n.startswith(summary) for n in reader.notified))
    told = [n for n in reader.notified if n.startswith(summary)]
    check(len(told) == 1, "the calculation is told once as %r, told %s"
          % (summary, reader.notified))
    heard.extend(reader.notified)
    nodes = main_tree()
    check_lists(nodes, [(expect(c), expect(b)) for c, b in zip(CARBON_LISTS, bands["bands"])])
    check_fields(nodes, [expect(f, SPOKEN) for f in bands["fields"]])
    kilo = expect("KOhm", UNIT)
    check(names(nodes, pyatspi.ROLE_LABEL).count(kilo) == 2, "both unit labels read %r" % kilo)
    check(kilo in reader.announced, "the unit's change is announced as %r, heard %s"
          % (kilo, reader.announced))
    heard.extend(reader.announced)
    stripes = names(nodes, pyatspi.ROLE_IMAGE)
    for number, colour in enumerate(bands["bands"], 1):
        stripe = expect("Band %d: %s" % (number, colour), WINDOW)
        check(stripe in stripes, "%s is heard, stripes are %s" % (stripe, stripes))

    driver.step("mega")
    nodes = main_tree()
    check_fields(nodes, [expect(f, SPOKEN) for f in MEGA_FIELDS])

    driver.step("menu", lambda: bool(menu_items(app)))
    entries = menu_items(app)
    want = [without_access_key(expect(e, MENU)) for e in MENU_ENTRIES]
    check(entries == want, "the pop-up menu offers %s, offers %s" % (want, entries))
    heard.extend(entries)

    driver.step("metal")
    nodes = main_tree()
    check(expect("Metal Film Resistor") in names(nodes, pyatspi.ROLE_LABEL),
          "the new type is heard translated: %s" % names(nodes, pyatspi.ROLE_LABEL))
    check_lists(nodes, [(expect(c), expect(PLACEHOLDER)) for c in METAL_LISTS])
    check_units(nodes, expect)
    first = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX][:1]
    want = expect("Metal Film Resistor. Color Code of First Band.")
    check([n.description for n in first] == [want],
          "the first band list tells %r, tells %s" % (want, [n.description for n in first]))

    reader.notified.clear()
    refusal = expect(REFUSAL, SPOKEN)
    driver.step("refused", lambda: refusal in reader.notified)
    check(refusal in reader.notified, "a refused Resistance says %r, said %s"
          % (refusal, reader.notified))
    heard.extend(reader.notified)

    help_title = expect("How To Use")
    driver.step("help")
    help_window = window(app, pyatspi.ROLE_FRAME, help_title)
    check(help_window is not None, "the help window is heard as %r" % help_title)
    if help_window is not None:
        texts = [n for n in walk(help_window) if n.getRole() == pyatspi.ROLE_TEXT]
        check([n.name for n in texts] == [help_title], "the help's text is named %r" % help_title)
        spoken = reader.text_of(texts[0]) if len(texts) == 1 else ""
        line = expect("    A resistor is a device that opposes the flow of electric current "
                      "through it.")
        check(line in spoken, "the help is read translated: %r" % spoken[:200])
    driver.step("help-closed")

    driver.step("exit")
    dialog = window(app, pyatspi.ROLE_DIALOG)
    disclaimer = expect("Disclaimer")
    check(dialog is not None and dialog.name == disclaimer,
          "the disclaimer is a dialog named %r" % disclaimer)
    if dialog is not None:
        heard.extend(heard_texts([dialog]))
        thanks = expect("Thank you for using Tintora.")
        check(thanks in dialog.description,
              "the disclaimer's translated text is heard with it: %r" % dialog.description)
        reader.press_disclaimer(dialog)
    reader.expect_end(driver.process)

    # Nothing the reader got on the way is English where the language has
    # its own words for it.
    check_no_english(catalogue, sorted(set(heard)), "heard")

    if reader.failures:
        print("%d checks failed" % len(reader.failures))
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3:]))
