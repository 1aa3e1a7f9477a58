"""What Orca handed to speech-dispatcher, read from Orca's debug log as it grows.

Orca logs each utterance as
    HH:MM:SS.ffffff - SPEECH DISPATCHER: Speaking '<speak>...</speak>' ...
where the text may run over several lines, each continuation indented by
the width of the time stamp, and '<', '>' and '&' are written as entities.
"""
import html
import re
import time

UTTERANCE = re.compile(r"SPEECH DISPATCHER: Speaking '<speak>(.*?)</speak>'", re.S)
MARK = re.compile(r"<mark name=\"[^\"]*\"/>")
CONTINUATION = re.compile(r"\n {18}")
KEY_EVENT = re.compile(r"^vvvvv PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT:", re.M)


class SpeechLog:
    def __init__(self, path):
        self.file = open(path, "r", encoding="utf-8", errors="replace")
        self.text = ""
        self.parsed = 0
        self.utterances = []
        self.key_events = 0
        self.counted = 0
        self.last_growth = time.monotonic()

    def poll(self):
        chunk = self.file.read()
        if not chunk:
            return
        self.last_growth = time.monotonic()
        self.text += chunk
        # Key events are counted on whole lines only.
        whole = self.text.rfind("\n") + 1
        if whole > self.counted:
            self.key_events += len(KEY_EVENT.findall(self.text, self.counted, whole))
            self.counted = whole
        while True:
            found = UTTERANCE.search(self.text, self.parsed)
            if not found:
                break
            spoken = CONTINUATION.sub("\n", MARK.sub("", found.group(1)))
            self.utterances.append(html.unescape(spoken))
            self.parsed = found.end()
