#!/usr/bin/env python3
"""The desktop entry and the metainfo speak every language the program is
translated into: the desktop entry's GenericName, Comment and Keywords, the
metainfo's summary and each paragraph of its description, once for each
language, none left as the English, none for a language the program does
not know (a misspelt pt-BR, say). The name, Tintora, is the same in every
language and stays untranslated.

Usage: check_desktop_translations.py DESKTOP_FILE METAINFO_FILE LANGUAGE...
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
TRANSLATED_KEYS = ("GenericName", "Comment", "Keywords")


def desktop_faults(path, languages):
    faults = []
    entries = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            match = re.fullmatch(r"([A-Za-z0-9-]+)(?:\[([^\]]+)\])?=(.*)", line.rstrip("\n"))
            if match:
                entries[(match.group(1), match.group(2))] = match.group(3)
    for key, language in entries:
        if language and language not in languages:
            faults.append(f"{path}: {key}[{language}]: no translation of the program is {language!r}")
        if language and key == "Name":
            faults.append(f"{path}: Name[{language}]: the name is not translated")
    for key in TRANSLATED_KEYS:
        english = entries.get((key, None))
        for language in languages:
            text = entries.get((key, language))
            if not text:
                faults.append(f"{path}: {key}[{language}] is missing")
            elif text == english:
                faults.append(f"{path}: {key}[{language}] is the English text")
            elif key == "Keywords" and not text.endswith(";"):
                faults.append(f"{path}: Keywords[{language}] does not end with ';'")
    return faults


def flat(element):
    return " ".join("".join(element.itertext()).split())


def metainfo_faults(path, languages):
    faults = []
    root = ElementTree.parse(path).getroot()
    parts = {"summary": root.findall("summary")}
    description = root.find("description")
    parts["description paragraph"] = list(description) if description is not None else []
    for part, elements in parts.items():
        english = [flat(e) for e in elements if e.get(LANG) is None]
        by_language = {}
        for element in elements:
            language = element.get(LANG)
            if language is None:
                continue
            if language not in languages:
                faults.append(f"{path}: {part} in {language!r}: no translation of the program "
                              f"is {language!r}")
            by_language.setdefault(language, []).append(flat(element))
        for language in languages:
            texts = by_language.get(language, [])
            if len(texts) != len(english):
                faults.append(f"{path}: {len(texts)} {part}(s) in {language}, "
                              f"{len(english)} in English")
            for text in texts:
                if text in english:
                    faults.append(f"{path}: a {part} in {language} is the English text")
    return faults


def main(argv):
    desktop, metainfo, *languages = argv
    faults = desktop_faults(desktop, languages) + metainfo_faults(metainfo, languages)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"desktop entry and metainfo translated into {len(languages)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
