#!/usr/bin/env python3
"""The real program's command line in German and Japanese, and under C.

It answers in the language of the locale, takes the colour names of that
language as well as the English ones, and writes numbers with the
separator of the numeric locale; under C and English locales it answers
exactly as before. The expected texts are read from the program's own
translations/tintora_<language>.ts; an entry a file has not finished fails
the check that needs it, naming the entry.

Usage: tst_commandline_language.py TINTORA TRANSLATIONS_DIRECTORY"""

import os
import re
import subprocess
import sys
import unicodedata
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import catalogue  # noqa: E402

TINTORA = sys.argv[1]
TRANSLATIONS = sys.argv[2]

C = {"LC_ALL": "C"}
GERMAN = {"LANG": "de_DE.UTF-8"}
JAPANESE = {"LANG": "ja_JP.UTF-8"}
GERMAN_WORDS_ENGLISH_NUMBERS = {"LANG": "en_US.UTF-8", "LANGUAGE": "de"}
LANGUAGES = [("de", GERMAN), ("ja", JAPANESE), ("de", GERMAN_WORDS_ENGLISH_NUMBERS)]

# The colours of a 4.7 kOhm resistor at 5 %, as the colour table names them.
CODE = ["Yellow", "Violet", "Red", "Gold"]


def run(environment, *arguments):
    # Nothing of the caller's locale leaks in; the sanitizers' settings do.
    sanitizers = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
    result = subprocess.run([TINTORA, *arguments], env={**sanitizers, **environment},
                            capture_output=True, text=True, timeout=30, check=False)
    return result.returncode, result.stdout, result.stderr


def finished_translations(language):
    """(context, source) -> translation, for the finished entries of a file."""
    return catalogue.finished_translations(os.path.join(TRANSLATIONS, f"tintora_{language}.ts"))


def filled(template, *arguments):
    """The template with %1, %2 ... replaced in one pass, as QString::arg does."""
    return re.sub(r"%(\d)", lambda m: arguments[int(m.group(1)) - 1], template)


def words(text):
    """A text with its line breaks and runs of blanks as single blanks: Qt
    wraps the help to the terminal's width."""
    return " ".join(text.split())


class CommandLineLanguageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.translations = {language: finished_translations(language) for language in ("de", "ja")}

    def translated(self, language, context, source):
        """The finished translation; a failure that names a missing entry."""
        text = self.translations[language].get((context, source))
        if text is None:
            self.fail(f"tintora_{language}.ts has no finished translation of "
                      f"[{context}] {source!r}")
        return text

    def colour(self, language, name):
        return self.translated(language, "Colour", name)

    def refusal(self, language, why):
        line = self.translated(language, "CommandLine", "%1: %2; see %3")
        return filled(line, "tintora", why, "tintora --help") + "\n"

    def test_english_and_c_locales_answer_exactly_as_under_c(self):
        questions = [
            ("--bands", "yellow,violet,red,gold"),
            ("--bands", "gray,red,black,brown,violet,brown"),
            ("--value", "4.7k", "--tolerance", "0.1"),
            ("--look-alikes", "red"),
            ("--bands", "yellow,violet,purple,gold"),
            ("--bands", "weiß,violet,red,gold"),
            ("--tolerance", "5"),
            ("--bands",),
            ("--help-all",),
        ]
        for arguments in questions:
            expected = run(C, *arguments)
            for environment in ({"LC_ALL": "C.UTF-8", "LANGUAGE": "de"},
                                {"LC_ALL": "POSIX", "LANGUAGE": "ja"}, {"LANG": "en_US.UTF-8"},
                                {"LANG": "en_GB.UTF-8", "LANGUAGE": "en_GB:ja"}):
                with self.subTest(arguments=arguments, environment=environment):
                    self.assertEqual(run(environment, *arguments), expected)

    def test_english_names_are_read_in_every_language(self):
        english = ",".join(CODE).lower()
        for _, environment in LANGUAGES:
            with self.subTest(environment=environment):
                status, out, err = run(environment, "--bands", english)
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out)
                status, out, err = run(environment, "--look-alikes", "GRAY")
                self.assertEqual((status, err), (0, ""))

    def test_numbers_take_the_separator_of_the_numeric_locale(self):
        # environment -> the separator --value reads and the results show
        rows = [(C, "."), (GERMAN, ","), (JAPANESE, "."), (GERMAN_WORDS_ENGLISH_NUMBERS, ".")]
        for environment, separator in rows:
            with self.subTest(environment=environment):
                status, out, _ = run(environment, "--bands", "yellow,violet,red,gold")
                self.assertEqual(status, 0)
                self.assertIn(f"4{separator}700", out.splitlines()[0])
                status, _, err = run(environment, "--value", f"4{separator}7k")
                self.assertEqual((status, err), (0, ""))
                other = "," if separator == "." else "."
                status, _, _ = run(environment, "--value", f"4{other}7k")
                self.assertEqual(status, 2)

    def test_colour_names_of_the_language_are_read(self):
        for language, environment in LANGUAGES:
            with self.subTest(environment=environment):
                names = [self.colour(language, name) for name in CODE]
                expected = run(environment, "--bands", ",".join(CODE))
                self.assertEqual(expected[0], 0)
                for typed in (",".join(names), ",".join(names).lower(),
                              " , ".join(names).upper()):
                    self.assertEqual(run(environment, "--bands", typed), expected, typed)
                no_band = self.colour(language, "No Color")
                self.assertEqual(run(environment, "--bands", f"yellow,violet,red,{no_band}"),
                                 run(environment, "--bands", "yellow,violet,red,no colour"))

    def test_german_names_are_read_without_their_diacritics(self):
        white = self.colour("de", "White")
        green = self.colour("de", "Green")
        plain = {"ß": "ss", "ü": "u", "ä": "a", "ö": "o"}
        spelt = {"ß": "ss", "ü": "ue", "ä": "ae", "ö": "oe"}
        for table in (plain, spelt):
            typed = [
                "".join(table.get(letter, letter) for letter in name.lower())
                for name in (white, green)
            ]
            with self.subTest(typed=typed):
                self.assertEqual(run(GERMAN, "--look-alikes", typed[0]),
                                 run(GERMAN, "--look-alikes", "white"))
                self.assertEqual(run(GERMAN, "--bands", f"{typed[1]},black,red,gold"),
                                 run(GERMAN, "--bands", "green,black,red,gold"))

    def test_refusals_are_in_the_language(self):
        for language, environment in LANGUAGES:
            with self.subTest(environment=environment):
                tr = lambda source, lang=language: self.translated(lang, "CommandLine", source)
                rows = [
                    (("--tolerance", "5"), filled(tr("%1 goes with %2"), "--tolerance", "--value")),
                    (("--bands", "gold,violet,red,gold"),
                     filled(tr("%1: the %2 band is %3 and cannot be %4"), "--bands",
                            tr("first"), tr("a digit"), "'gold'")),
                    (("--bands", "red,red,red,white"),
                     filled(tr("%1: the %2 band is %3 and cannot be %4"), "--bands",
                            tr("fourth"), tr("the tolerance"), "'white'")),
                    (("--bands", "yellow,violet"),
                     filled(tr("%1 takes three to six colours separated by commas, first band "
                               "first, not %2"), "--bands", "2")),
                    (("--frobnicate",), filled(tr("%1 is no option"), "'--frobnicate'")),
                    (("--bands",), filled(tr("%1 needs a value"), "--bands")),
                    (("--value", "1k", "--value", "2k"),
                     filled(tr("%1 is given more than once"), "--value")),
                ]
                for arguments, why in rows:
                    self.assertEqual(run(environment, *arguments),
                                     (2, "", self.refusal(language, why)), arguments)

    def test_qts_own_sentence_is_put_in_the_refusal_without_its_full_stop(self):
        for language, environment in [("en", C)] + LANGUAGES:
            with self.subTest(environment=environment):
                if language == "en":
                    line = "%1: %2; see %3"
                else:
                    line = self.translated(language, "CommandLine", "%1: %2; see %3")
                before, after = filled(line, "tintora", "\0", "tintora --help").split("\0")
                status, out, err = run(environment, "--help=x")
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith(before) and err.endswith(after + "\n"), err)
                said = err[len(before):-len(after + "\n")]
                self.assertIn("--help", said)
                self.assertFalse(said.endswith((".", "\u3002")), said)

    def test_help_is_in_the_language_with_its_numbers_and_colours(self):
        for language, environment in LANGUAGES:
            with self.subTest(environment=environment):
                tr = lambda source, lang=language: self.translated(lang, "CommandLine", source)
                separator = "," if environment is GERMAN else "."
                value = filled(tr("Print the colours of a value such as %1, %2, %3 or %4 for a "
                                  "resistor of four bands and of five."),
                               "4k7", f"4{separator}7k", "470R", "2M2")
                status, out, _ = run(environment, "--help")
                self.assertEqual(status, 0)
                self.assertIn(words(value), words(out))
                for option, name in (("--bands", "colours"), ("--value", "value"),
                                     ("--tolerance", "percent"), ("--look-alikes", "colour")):
                    self.assertIn(f"{option} <{tr(name)}>", out)
                example = ",".join(self.colour(language, name) for name in CODE).lower()
                self.assertIn(example, out)

    def test_qts_options_stay_in_columns_in_every_language(self):
        for language, environment in LANGUAGES:
            with self.subTest(environment=environment):
                heading = self.translated(language, "CommandLine",
                                          "Qt's options, passed on to the toolkit:")
                status, out, _ = run(environment, "--help-all")
                self.assertEqual(status, 0)
                listed = out.split(heading + "\n", 1)[1].splitlines()
                self.assertEqual(len(listed), len(run(C, "--help-all")[1].split(
                    "Qt's options, passed on to the toolkit:\n", 1)[1].splitlines()))
                for line in listed:
                    name, description = re.fullmatch(r"  (-\S+(?: <[^>]*>)?)( +)\S.*",
                                                      line).group(1, 2)
                    # A wide character of Chinese or Japanese takes two columns.
                    width = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1
                                for c in name + description)
                    self.assertEqual(width, 34, line)

    def test_a_start_without_a_display_says_so_in_the_language(self):
        # Said before any translator can be installed: with no display
        # named, and while Qt fails to reach the one named.
        english = "Tintora needs a graphical desktop, and no display was found."
        displays = [{}, {"DISPLAY": ":65000"}]
        for display in displays:
            with self.subTest(display=display):
                self.assertEqual(run({**C, **display}), (1, "", english + "\n"))
        for language, environment in LANGUAGES:
            said = self.translated(language, "tintora::ui::Startup", english)
            for display in displays:
                with self.subTest(environment=environment, display=display):
                    self.assertEqual(run({**environment, **display}), (1, "", said + "\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
