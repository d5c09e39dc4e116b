"""What the level tools share: the level file layout, the emoji index and the display form."""

import json
import os

TOTAL_PUZZLES = 1300
# File name and number of entries, in position order.
LEVEL_FILES = [("data%d.json" % n, 200) for n in range(1, 7)] + [("data7.json", 100)]

# The keypad's decoys: numbers in this range, more than DECOY_DISTANCE away from
# every answer picture's number; the puzzle scene also refuses the skip list.
DECOY_RANGE = range(1, 1247)
DECOY_DISTANCE = 10
SKIP_LIST = frozenset({1034, 1465, 1466, 1467, 1468, 1469, 1527, 1529})

VARIATION_SELECTOR = "\ufe0f"
SKIN_TONES = {chr(cp) for cp in range(0x1F3FB, 0x1F400)}


def picture_name(number):
    return "%04d.webp" % number


def picture_number(name):
    """The number of a picture named "NNNN.webp"."""
    return int(name.split(".", 1)[0])


def decoy_candidates(numbers):
    """Every number a keypad with these answer numbers may draw, skip list included
    (the help scene does not refuse it)."""
    return [d for d in DECOY_RANGE if all(abs(d - n) > DECOY_DISTANCE for n in numbers)]


def load_emoji_index(path):
    """Maps each emoji, without variation selectors, to its picture number."""
    with open(path, encoding="utf-8") as f:
        index = json.load(f)
    return {normalise_emoji(entry["chars"]): int(number) for number, entry in index.items()}


def normalise_emoji(chars):
    # Authors type emoji with or without U+FE0F; the picture is the same.
    return chars.replace(VARIATION_SELECTOR, "")


def display_form(phrase):
    """The question as the game shows it: each word capitalised, one line per
    space-separated word group, "^" joining words on one line. Works on ASCII
    letters only, like the game."""
    chars = list(phrase)
    if chars:
        chars[0] = upper_ascii(chars[0])
    for i, c in enumerate(chars):
        if c in " ^" and i + 1 < len(chars):
            chars[i + 1] = upper_ascii(chars[i + 1])
        if c == " ":
            chars[i] = "\n"
        elif c == "^":
            chars[i] = " "
    return "".join(chars)


def upper_ascii(c):
    return c.upper() if "a" <= c <= "z" else c


def level_path(root, file_name):
    return os.path.join(root, "levels", file_name)
