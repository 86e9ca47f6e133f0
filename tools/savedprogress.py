"""Reads a Crease saved-progress file the way the game does, to check it from outside."""
import base64
import binascii
import os
import sqlite3

INT_KEYS = ["targetRuns", "targetRemainingWickets", "targetRemainingOvers", "targetCurrentRuns"]
STRING_KEYS = ["targetCategory", "challengesStatus"]
LIST_KEYS = INT_KEYS + STRING_KEYS + ["NoOfChallenges"]
RANGES = {"targetRuns": (0, 999), "targetRemainingWickets": (1, 10),
          "targetRemainingOvers": (0, 20), "targetCurrentRuns": (0, 999)}
WORDS = {"targetCategory": {"EASY", "MEDIUM", "HARD"},
         "challengesStatus": {"", "Played", "Won", "Lost"}}


def decode_ints(text):
    raw = base64.b64decode(text, validate=True)
    if len(raw) < 1 or (len(raw) - 1) % 4 or raw[0] != 1:
        raise ValueError("not an int array")
    return [int.from_bytes(raw[i:i + 4], "little", signed=True) for i in range(1, len(raw), 4)]


def decode_strings(text):
    cut = text.index("|")
    header = base64.b64decode(text[:cut], validate=True)
    if len(header) < 1 or header[0] != 3:
        raise ValueError("not a string array")
    # The game's words are ASCII, so a UTF-16 unit is one character here.
    items, at = [], cut + 1
    for length in header[1:]:
        if at + length > len(text):
            raise ValueError("cut short")
        items.append(text[at:at + length])
        at += length
    return items


def check_store(path):
    """None when the store is sound, else what is wrong with it. Also says whether a list
    is stored."""
    if not os.path.exists(path):
        return None, "no file"
    try:
        db = sqlite3.connect(path, timeout=5)
        try:
            verdict = db.execute("PRAGMA integrity_check").fetchall()
            if verdict != [("ok",)]:
                return "damaged: integrity check says %r" % (verdict,), None
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
            if not tables:
                return None, "empty file"
            values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
        finally:
            db.close()
    except sqlite3.Error as error:
        return "damaged: %s" % error, None
    present = [k for k in LIST_KEYS if k in values]
    if not present:
        return None, "no list"
    if len(present) != len(LIST_KEYS):
        return "inconsistent: only %s of the list are stored" % ", ".join(present), None
    count = values["NoOfChallenges"]
    if not isinstance(count, int) or count < 1:
        return "inconsistent: NoOfChallenges is %r" % (count,), None
    try:
        arrays = {k: decode_ints(values[k]) for k in INT_KEYS}
        arrays.update({k: decode_strings(values[k]) for k in STRING_KEYS})
    except (ValueError, TypeError, binascii.Error) as error:
        return "inconsistent: an array cannot be read (%s)" % error, None
    for key, items in arrays.items():
        if len(items) != count:
            return "inconsistent: %s holds %d, NoOfChallenges is %d" % (key, len(items), count), None
        low_high = RANGES.get(key)
        if low_high and any(not low_high[0] <= v <= low_high[1] for v in items):
            return "inconsistent: %s holds %r" % (key, items), None
        if key in WORDS and any(w not in WORDS[key] for w in items):
            return "inconsistent: %s holds %r" % (key, items), None
    return None, "whole list"
