"""What a translation makes of the program's English texts, read from its
Qt Linguist file (translations/tintora_<language>.ts), for the tests that
check what a translated program shows or says.

A text is found by its context and English source. A sentence that the
program fills from a template ("Band %1: %2") is matched against the
templates of the file and filled with the translations of its parts;
numbers take the language's decimal separator. So a test can start from
the English it knows and expect what the translated program must say,
without writing a word of the translation itself.
"""
import re
import xml.etree.ElementTree as ET

# Contexts whose templates are not the windows' own: the command line's
# pieces ("%1 %2: %3") would match almost any sentence.
_NOT_WINDOWS = ("CommandLine", "tintora::ui::Startup")
_NUMBER = re.compile(r"^(\d*)\.(\d+)$|^\d+$")
_PLACEHOLDER = re.compile(r"%(\d)")


def _has_words(template):
    return re.search(r"[^\W\d_]", _PLACEHOLDER.sub("", template)) is not None


def finished_translations(path):
    """(context, source) -> translation, for the finished entries of a
    Qt Linguist file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                   "obsolete"):
                continue
            forms = translation.findall("numerusform")
            # A word with plural forms is heard in the last, which follows
            # most numbers ("470 omów").
            text = forms[-1].text or "" if forms else "".join(translation.itertext())
            if text:
                found[(name, message.findtext("source"))] = text
    return found


def without_access_key(text):
    """A caption as a reader names it: "&Help" is "Help", "&&" is "&"."""
    return re.sub(r"&(.)", r"\1", text)


class Catalogue:
    def __init__(self, path, decimal_separator):
        self.decimal = decimal_separator
        self.entries = finished_translations(path)
        # Templates with words of their own first, then those of signs
        # alone in both languages ("%1 %2", a number and its unit); the
        # most text first.
        self.templates = sorted(
            ((context, source, translation)
             for (context, source), translation in self.entries.items()
             if context not in _NOT_WINDOWS and _PLACEHOLDER.search(source)
             and (_has_words(source) or not _has_words(translation))),
            key=lambda t: (not _has_words(t[1]), -len(_PLACEHOLDER.sub("", t[1]))))

    def lookup(self, source, context=None, windows_only=False):
        """The translation of one marked text, or None. Without a context,
        any context that has it. The English source's stray blanks
        ("Carbon Film Resistor ", "    A resistor is...") are not heard, and
        neither are a translation's."""
        for same in (lambda text: text == source, lambda text: text.strip() == source.strip()):
            for (name, text), translation in self.entries.items():
                if windows_only and name in _NOT_WINDOWS:
                    continue
                if same(text) and (context is None or name == context):
                    return translation.strip()
        return None

    def number(self, text):
        match = _NUMBER.match(text)
        if not match:
            return None
        return text if match.group(2) is None else match.group(1) + self.decimal + match.group(2)

    def say(self, english, context=None):
        """What the translated program says where the English one says
        `english`: a marked text's translation, a template's filled with
        the translated parts, a number with the language's separator, or
        else word runs translated one known text at a time. What the file
        has no translation for stays English. A text, or a part, that
        `context` has is taken from there first: "KOhm" is "kΩ" on a
        label and "Kiloohm" in what speech says."""
        return self.say_all(english, context)[0]

    def say_all(self, english, context=None):
        """say(), and the English words that it left as they were."""
        untranslated = []
        return self._say(english, context, untranslated), untranslated

    def _say(self, english, context, untranslated):
        english = english.strip()
        found = self.lookup(english, context) if context else None
        if found is None:
            found = self.lookup(english)
        if found is not None:
            return found
        number = self.number(english)
        if number is not None:
            return number
        for _, source, translation in self.templates:
            pattern, order = "", []
            for piece in re.split(r"(%\d)", source.strip()):
                if _PLACEHOLDER.fullmatch(piece):
                    if piece in order:
                        pattern += "(?P=a%s)" % piece[1]
                    else:
                        order.append(piece)
                        pattern += "(?P<a%s>.+?)" % piece[1]
                else:
                    pattern += re.escape(piece)
            match = re.fullmatch(pattern, english, re.S)
            if match:
                filled = translation.strip()
                for piece in order:
                    filled = filled.replace(
                        piece, self._say(match.group("a" + piece[1]), context, untranslated))
                return filled
        return self._word_runs(english, context, untranslated)

    def _word_runs(self, english, context, untranslated):
        words = english.split(" ")
        out, start = [], 0
        while start < len(words):
            for end in range(len(words), start, -1):
                run = " ".join(words[start:end])
                found = None
                if run and context:
                    found = self.lookup(run, context)
                if run and found is None:
                    found = self.lookup(run, windows_only=True)
                if found is None:
                    found = self.number(run)
                if found is not None:
                    out.append(found)
                    start = end
                    break
            else:
                if re.search(r"[A-Za-z]", words[start]):
                    untranslated.append(words[start])
                out.append(words[start])
                start += 1
        return " ".join(out)

    def english_left(self, heard, minimum_letters=4):
        """The English texts of the file, translated there into something
        else, that `heard` still holds as whole words: what a translated
        program should not say."""
        left = []
        for (_, source), translation in self.entries.items():
            text = without_access_key(source).strip()
            if (_PLACEHOLDER.search(text) or len(re.findall(r"[A-Za-z]", text)) < minimum_letters
                    or text == without_access_key(translation).strip()):
                continue
            if re.search(r"(?<!\w)%s(?!\w)" % re.escape(text), heard) and text not in left:
                left.append(text)
        return left
