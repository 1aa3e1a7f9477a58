#!/usr/bin/env python3
"""The .ts check finds each fault it is there for, and passes a sound
file. Usage: tst_check_translations.py CHECK_SCRIPT LUPDATE"""

import os
import runpy
import sys
import tempfile
import types
import unittest

CHECK_SCRIPT, LUPDATE = sys.argv[1], sys.argv[2]
# The checker's functions, loaded from its file without running its main.
check = types.SimpleNamespace(**runpy.run_path(CHECK_SCRIPT))


def message(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ""
    return (f"<message><source>{source}</source>"
            f"<translation{attribute}>{translation}</translation></message>")


def ts_file(language, *contexts):
    body = "".join(f"<context><name>{name}</name>{''.join(messages)}</context>"
                   for name, messages in contexts)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="en">{body}</TS>\n')


SOUND = ts_file("de",
                ("MainWindow", [message("&amp;Resistance", "&amp;Widerstand"),
                                message("&amp;Clear", "&amp;Löschen"),
                                message("Kilo Ohms", "Kiloohm"),
                                message("Rock &amp;&amp; roll", "Rock &amp;&amp; Roll"),
                                message("%1 to %2 %3", "%1 bis %2 %3"),
                                message("&lt;b&gt;Help&lt;/b&gt;", "&lt;b&gt;Hilfe&lt;/b&gt;")]),
                # Another window may use the same key again.
                ("HelpWindow", [message("&amp;Close", "&amp;Widerstand schließen")]),
                ("ValueDialog", [message("%n value(s)", "", None)]))
SOUND = SOUND.replace("<translation></translation>",
                      "<translation><numerusform>%n Wert</numerusform>"
                      "<numerusform>%n Werte</numerusform></translation>")
SOUND = SOUND.replace("<message><source>%n", '<message numerus="yes"><source>%n')

# Each row: a German file (tintora_de.ts) with one fault, and a word the
# fault's line must contain.
BROKEN = {
    "unfinished entry": (ts_file("de", ("MainWindow", [message("Clear", "", "unfinished")])),
                         "unfinished"),
    "entry drafted but not finished": (
        ts_file("de", ("MainWindow", [message("Clear", "Löschen", "unfinished")])), "unfinished"),
    "vanished entry": (ts_file("de", ("MainWindow", [message("Old", "Alt", "vanished")])),
                       "vanished"),
    "obsolete entry": (ts_file("de", ("MainWindow", [message("Old", "Alt", "obsolete")])),
                       "obsolete"),
    "empty translation": (ts_file("de", ("MainWindow", [message("Clear", "")])), "empty"),
    "placeholder lost": (ts_file("de", ("Note", [message("nearest %1 and %2", "nächster %1")])),
                         "placeholders"),
    "placeholder renumbered": (ts_file("de", ("Note", [message("%1 Ohms", "%2 Ohm")])),
                               "placeholders"),
    "access key lost": (ts_file("de", ("MainWindow", [message("&amp;Help", "Hilfe")])),
                        "access keys"),
    "access key added": (ts_file("de", ("MainWindow", [message("Help", "&amp;Hilfe")])),
                         "access keys"),
    "literal ampersand taken for a key": (
        ts_file("de", ("MainWindow", [message("R &amp;&amp; D", "F &amp;E")])), "access keys"),
    "access key used twice in one window": (
        ts_file("de", ("MainWindow", [message("&amp;Help", "&amp;Hilfe"),
                                      message("&amp;Exit", "&amp;Hinaus")])), "used twice"),
    "access key used twice in another case": (
        ts_file("de", ("MainWindow", [message("&amp;Help", "&amp;Hilfe"),
                                      message("&amp;Exit", "Be&amp;enden"),
                                      message("&amp;Clear", "&amp;Leeren"),
                                      message("&amp;Value", "&amp;hoch")])), "used twice"),
    "rich-text tag lost": (ts_file("de", ("HelpWindow", [message("&lt;b&gt;Help&lt;/b&gt;",
                                                                   "Hilfe")])), "tags"),
    "language not the file's": (ts_file("fr", ("MainWindow", [message("Clear", "Effacer")])),
                                "language"),
    "not XML": ("<TS><context>", "cannot be read"),
}


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def write(self, name, text):
        path = os.path.join(self.directory.name, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def test_a_sound_file_passes(self):
        self.assertEqual(check.check_file(self.write("tintora_de.ts", SOUND)), [])

    def test_each_fault_is_found_once(self):
        for tag, (text, word) in BROKEN.items():
            with self.subTest(tag):
                faults = check.check_file(self.write("tintora_de.ts", text))
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(word, faults[0])

    def test_lupdate_turns_new_and_removed_texts_into_faults(self):
        source = self.write("window.cpp",
                            '#include <QCoreApplication>\n'
                            'QString clear() { return QCoreApplication::translate('
                            '"MainWindow", "&Clear"); }\n')
        sources = self.write("sources.lst", source + "\n")
        ts = self.write("tintora_de.ts",
                        ts_file("de", ("MainWindow", [message("&amp;Help", "&amp;Hilfe")])))
        with open(ts, encoding="utf-8") as file:
            before = file.read()
        with tempfile.TemporaryDirectory() as scratch:
            copies = check.updated_copies([ts], LUPDATE, sources, ["-locations", "none"], scratch)
            faults = check.check_file(copies[0])
        self.assertEqual(len(faults), 2, faults)
        self.assertIn("'&Clear': unfinished", " ".join(faults))
        self.assertIn("'&Help': vanished", " ".join(faults))
        with open(ts, encoding="utf-8") as file:
            self.assertEqual(file.read(), before, "the checked file itself was changed")

    def test_the_command_fails_on_a_fault_and_passes_a_sound_file(self):
        sound = self.write("tintora_de.ts", SOUND)
        broken = self.write("tintora_fr.ts", SOUND)
        self.assertEqual(check.main([sound]), 0)
        self.assertEqual(check.main([sound, broken]), 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
