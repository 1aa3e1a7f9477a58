#!/usr/bin/env python3
"""Checks that each Qt Linguist .ts file is complete and keeps what the
program relies on:

- every message is translated: none unfinished, none empty, and none
  vanished or obsolete (a text the code no longer has);
- every placeholder of the source (%1, %L2, %n) is in the translation, and
  no other;
- the access key is kept: a source with "&Clear" has one "&" before a
  letter in its translation, a source without has none ("&&" is a literal
  ampersand);
- within one context (one window or menu), two texts whose English access
  keys differ get different keys in the translation too;
- rich text keeps its tags;
- the file's language is the one its name gives (tintora_pt_BR.ts: pt_BR).

With --lupdate, each file is first brought up to date on a copy by the
same lupdate run as `make translations`, so that a text marked in the code
but not yet in the files counts as unfinished, and one gone from the code
as vanished.

Usage: check-translations.py [--lupdate LUPDATE --sources LIST
                              --lupdate-options=OPTIONS] FILE.ts...
Exit status 0 when every file is sound, 1 with one line per fault.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")
TAG = re.compile(r"</?([a-zA-Z][a-zA-Z0-9]*)[^>]*>")


def access_keys(text):
    """The access keys of a text, lower case: 'Save &As' -> ['a']."""
    keys = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 < len(text) and not text[i + 1].isspace():
                keys.append(text[i + 1].lower())
            i += 2
            continue
        i += 1
    return keys


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def tags(text):
    return sorted(name.lower() for name in TAG.findall(text))


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def check_file(path, shown_as=None):
    """The faults of one .ts file, each a line naming the file (or shown_as)."""
    name = shown_as or path
    faults = []
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        return [f"{name}: cannot be read: {error}"]

    match = re.fullmatch(r".*_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts", os.path.basename(name))
    language = root.get("language")
    if match and language != match.group(1):
        faults.append(f"{name}: the file says language {language!r}, its name {match.group(1)!r}")

    for context in root.iter("context"):
        context_name = text_of(context.find("name"))
        keys_taken = {}
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = f"{name}: [{context_name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where}: {kind}, the code no longer has this text")
                continue
            if kind == "unfinished":
                faults.append(f"{where}: unfinished")
                continue
            forms = translation.findall("numerusform")
            texts = [text_of(form) for form in forms] if forms else [text_of(translation)]
            if any(not text for text in texts):
                faults.append(f"{where}: empty translation")
                continue
            for text in texts:
                if placeholders(text) != placeholders(source):
                    faults.append(f"{where}: placeholders {placeholders(source)} became "
                                  f"{placeholders(text)} in {text!r}")
                if TAG.search(source) and tags(text) != tags(source):
                    faults.append(f"{where}: rich-text tags changed in {text!r}")
                if len(access_keys(text)) != len(access_keys(source)):
                    faults.append(f"{where}: access keys {access_keys(source)} became "
                                  f"{access_keys(text)} in {text!r}")
            english = access_keys(source)
            translated = access_keys(texts[0])
            if english and translated:
                keys_taken.setdefault(translated[0], []).append((english[0], source, texts[0]))
        for key, users in sorted(keys_taken.items()):
            if len({english for english, _, _ in users}) > 1:
                clash = ", ".join(repr(text) for _, _, text in users)
                faults.append(f"{name}: [{context_name}] access key '{key}' used twice: {clash}")
    return faults


def updated_copies(paths, lupdate, sources, options, directory):
    """Copies of the files brought up to date by lupdate in directory."""
    copies = []
    for path in paths:
        copy = os.path.join(directory, os.path.basename(path))
        shutil.copyfile(path, copy)
        copies.append(copy)
    command = [lupdate, "-silent", *options, f"@{sources}", "-ts", *copies]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"lupdate failed: {result.stderr.strip()}")
    return copies


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("--lupdate-options", default="")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)

    with tempfile.TemporaryDirectory() as scratch:
        checked = args.files
        if args.lupdate:
            checked = updated_copies(args.files, args.lupdate, args.sources,
                                     args.lupdate_options.split(), scratch)
        faults = []
        messages = 0
        for original, path in zip(args.files, checked):
            faults += check_file(path, shown_as=original)
            try:
                messages = max(messages, sum(1 for _ in ElementTree.parse(path).iter("message")))
            except (ElementTree.ParseError, OSError):
                pass
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s); `make translations` updates the files, Qt Linguist "
              "translates them (see translations/glossary.md)")
        return 1
    print(f"{len(args.files)} translation file(s) complete, {messages} text(s) each")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
