#!/usr/bin/env python3
"""Builds two pseudo translations of every text marked in the code, for the
test that shows the layout check finds what a translator could do wrong:

- long.ts / long.qm: every text twice as long, each letter doubled
  ("&Clear" becomes "&CClleeaarr"), placeholders, access keys, tags and
  entities kept, every entry finished;
- gap.ts / gap.qm: the same, with the entries whose source is the --drop
  text left unfinished, so that lrelease leaves them out and the program
  shows their English.

The texts come from the same lupdate run as `make translations`, on a new
file, so whatever is marked today is in them.

Usage: pseudo_translations.py --lupdate LUPDATE --lrelease LRELEASE
           --sources LIST --lupdate-options=OPTIONS --drop TEXT --out DIR
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# What a translation keeps as it is: tags, placeholders (%1, %L1, %n),
# entities of rich text.
KEPT = re.compile(r"<[^>]*>|%L?\d+|%n|&[A-Za-z#0-9]+;")


def doubled(text):
    """Each letter of the text twice, everything kept as it was."""
    out = []
    position = 0
    for kept in KEPT.finditer(text):
        out.append("".join(c * 2 if c.isalpha() else c for c in text[position:kept.start()]))
        out.append(kept.group())
        position = kept.end()
    out.append("".join(c * 2 if c.isalpha() else c for c in text[position:]))
    return "".join(out)


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed: {result.stderr.strip()}")


def translated(tree, drop):
    """The tree with every entry translated, the dropped ones unfinished;
    how many were dropped."""
    dropped = 0
    for message in tree.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        forms = translation.findall("numerusform")
        translation.attrib.pop("type", None)
        if source == drop:
            translation.set("type", "unfinished")
            translation.text = ""
            for form in forms:
                form.text = ""
            dropped += 1
        elif forms:
            for form in forms:
                form.text = doubled(source)
        else:
            translation.text = doubled(source)
    return dropped


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--lupdate-options", default="")
    parser.add_argument("--drop", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    marked = os.path.join(args.out, "marked.ts")
    with open(marked, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                '<TS version="2.1" language="de" sourcelanguage="en">\n</TS>\n')
    run([args.lupdate, "-silent", *args.lupdate_options.split(), f"@{args.sources}",
         "-ts", marked])
    for name, drop in (("long", None), ("gap", args.drop)):
        tree = ET.parse(marked)
        dropped = translated(tree, drop)
        if drop is not None and dropped == 0:
            # Still built: the test then says that the text is not marked.
            print(f"pseudo_translations.py: no marked text is {drop!r}", file=sys.stderr)
        ts = os.path.join(args.out, name + ".ts")
        tree.write(ts, encoding="utf-8", xml_declaration=True)
        run([args.lrelease, "-silent", ts, "-qm", os.path.join(args.out, name + ".qm")])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
