#!/usr/bin/env python3
"""The real program takes its language from the locale at start-up: Qt's
own lines of --help follow the language chosen, English and C locales get
exactly the English output, and the decimal separator follows the numeric
locale whatever the language. Usage: tst_program_language.py TINTORA"""

import os
import subprocess
import sys
import unittest

TINTORA = sys.argv[1]


def run(environment, *arguments):
    # Nothing of the caller's locale leaks in; the sanitizers' settings do.
    sanitizers = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
    result = subprocess.run([TINTORA, *arguments], env={**sanitizers, **environment},
                            capture_output=True, text=True, timeout=30, check=False)
    return result.stdout


class ProgramLanguageTest(unittest.TestCase):
    def test_qts_lines_of_help_follow_the_language(self):
        # environment -> the start of --help's first line
        rows = [
            ({"LC_ALL": "C"}, "Usage: "),
            ({"LANG": "de_DE.UTF-8"}, "Aufruf: "),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "de"}, "Aufruf: "),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "ja"}, "使い方: "),
            ({"LC_MESSAGES": "ru_RU.UTF-8", "LANG": "en_GB.UTF-8"}, "Использование: "),
            ({"LANG": "zh_CN.UTF-8"}, "用法："),
            ({"LANG": "en_US.UTF-8"}, "Usage: "),
        ]
        for environment, start in rows:
            with self.subTest(environment=environment):
                first = run(environment, "--help").splitlines()[0]
                self.assertTrue(first.startswith(start), first)

    def test_english_and_c_locales_give_the_english_output_byte_for_byte(self):
        english = run({"LC_ALL": "C"}, "--help")
        self.assertTrue(english.startswith("Usage: "), english)
        for environment in ({"LC_ALL": "C", "LANGUAGE": "de"},
                            {"LC_ALL": "C.UTF-8", "LANGUAGE": "de:fr", "LANG": "de_DE.UTF-8"},
                            {"LANG": "POSIX", "LANGUAGE": "ja"},
                            {"LANG": "en_US.UTF-8"},
                            {"LANG": "de_DE.UTF-8", "LANGUAGE": "en_GB:de"},
                            {}):
            with self.subTest(environment=environment):
                self.assertEqual(run(environment, "--help"), english)

    def test_the_decimal_separator_follows_the_numeric_locale_not_the_language(self):
        bands = ("--bands", "yellow,violet,red,gold")
        rows = [
            ({"LC_ALL": "C"}, "4.700"),
            ({"LANG": "de_DE.UTF-8"}, "4,700"),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "de"}, "4.700"),
            ({"LANG": "fr_FR.UTF-8", "LANGUAGE": "ja"}, "4,700"),
        ]
        for environment, number in rows:
            with self.subTest(environment=environment):
                self.assertIn(number, run(environment, *bands).splitlines()[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
