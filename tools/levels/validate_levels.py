#!/usr/bin/python3
"""Check the level files and emoji pictures under a resource folder.

Usage: validate_levels.py RESOURCE_ROOT [--allow-partial] [--keywords FILE]

Prints one line per problem, naming the file, the entry and the reason, and
exits 1 if there is any. The rules are the game's assumptions about its
content: strict JSON, full files, well-typed entries, pictures that exist,
questions that fit their box, enough decoys for every keypad, a fair
keypad: each entry's "excluded_decoys" must list exactly the decoys that
fairness.py finds against the emoji keyword data and the pictures' relation,
so an edited puzzle or new keyword data cannot bring an unfair decoy back
unnoticed; and no puzzle met twice (repeats.py).
"""

import argparse
import json
import os
import re
import sys

import fairness
import levelcontent
import repeats
from levelcontent import DECOY_RANGE, SKIP_LIST

MAX_IMAGES = 6            # the slot row holds 6 at a pitch of 104 in 640 units
MAX_LINES = 3
QUESTION_FONT = os.path.join("fonts", "Gotham-Rounded-Bold.ttf")
QUESTION_FONT_SIZE = 52
# question-box.png is 540 units wide; keep 20 units clear on each side.
QUESTION_WIDTH = 500
# Without the font file: about 32 units per character at size 52.
QUESTION_CHARACTERS = 15

KEYPAD_TILES = 16
KEYWORDS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "tools", "keywords", "emoji-keywords.json")
PICTURE_NAME = re.compile(r"^(\d{4})\.webp$")


class TextBudget:
    """Whether a question line fits the box: measured with the question font
    when the resources have it, otherwise by a character count."""

    def __init__(self, root):
        font_path = os.path.join(root, QUESTION_FONT)
        self.font = None
        if os.path.exists(font_path):
            from PIL import ImageFont
            self.font = ImageFont.truetype(font_path, QUESTION_FONT_SIZE,
                                           layout_engine=ImageFont.Layout.BASIC)

    def overflow(self, line):
        """None if the line fits, else a description of how far it goes."""
        if self.font is not None:
            width = self.font.getlength(line)
            if width > QUESTION_WIDTH:
                return "%.0f units wide at size %d (box holds %d)" % (
                    width, QUESTION_FONT_SIZE, QUESTION_WIDTH)
        elif len(line) > QUESTION_CHARACTERS:
            return "%d characters (at most %d without the font file)" % (
                len(line), QUESTION_CHARACTERS)
        return None


def strict_json(text):
    """JSON as a strict parser reads it: no NaN/Infinity, no repeated keys."""
    def no_constants(name):
        raise ValueError("%s is not JSON" % name)

    def unique_keys(pairs):
        keys = [key for key, _ in pairs]
        repeated = sorted({key for key in keys if keys.count(key) > 1})
        if repeated:
            raise ValueError("repeated key %s" % ", ".join(map(repr, repeated)))
        return dict(pairs)

    return json.loads(text, parse_constant=no_constants, object_pairs_hook=unique_keys)


def decoy_count(numbers, excluded=()):
    """How many numbers the keypad may draw as decoys for these answer numbers."""
    excluded = set(excluded)
    return sum(1 for d in levelcontent.decoy_candidates(numbers)
               if d not in SKIP_LIST and d not in excluded)


class Validator:
    def __init__(self, root, fairness_rule, allow_partial=False):
        """fairness_rule: the fairness.FairnessRule that the entries' exclusions must match."""
        self.root = root
        self.rule = fairness_rule
        self.allow_partial = allow_partial
        self.budget = TextBudget(root)
        self.errors = []
        self.phrases = {}  # phrase as read -> where it was first seen
        self.repeats = repeats.Repeats(fairness_rule.keywords.phrase_forms)

    def error(self, where, reason):
        self.errors.append("%s: %s" % (where, reason))

    def run(self):
        self.check_decoy_pictures()
        short_file = None  # with allow_partial: the level files stop here
        for file_name, size in levelcontent.LEVEL_FILES:
            path = levelcontent.level_path(self.root, file_name)
            where = os.path.join("levels", file_name)
            if self.allow_partial:
                if short_file is not None:
                    if os.path.exists(path):
                        self.error(where, "present after the incomplete %s" % short_file)
                    continue
                if not os.path.exists(path):
                    short_file = where
                    continue
            count = self.check_file(path, where, size)
            if count is not None and count < size:
                short_file = where
        for problem in self.repeats.problems(complete=short_file is None):
            self.errors.append(problem)
        return self.errors

    def check_decoy_pictures(self):
        for number in DECOY_RANGE:
            name = os.path.join("emojis", levelcontent.picture_name(number))
            if not os.path.isfile(os.path.join(self.root, name)):
                self.error(name, "missing (every decoy number needs a picture)")
            if number not in self.rule:
                self.error(name, "has no keywords (regenerate tools/keywords)")

    def check_file(self, path, where, size):
        """Checks one level file; returns its entry count, or None if unreadable."""
        try:
            with open(path, "rb") as f:
                document = strict_json(f.read().decode("utf-8"))
        except OSError as error:
            self.error(where, "cannot be read: %s" % error.strerror)
            return None
        except UnicodeDecodeError as error:
            self.error(where, "not UTF-8: %s" % error)
            return None
        except ValueError as error:
            self.error(where, "invalid JSON: %s" % error)
            return None
        if not isinstance(document, list):
            self.error(where, "root is not an array")
            return None
        if len(document) > size or (len(document) < size and not self.allow_partial):
            self.error(where, "%d entries, expected %d" % (len(document), size))
        for k, entry in enumerate(document):
            self.check_entry(entry, "%s: entry %d" % (where, k))
        return len(document)

    def check_entry(self, entry, where):
        if not isinstance(entry, dict):
            self.error(where, "not an object")
            return
        answer = entry.get("answer")
        if isinstance(answer, str):
            where = "%s (%s)" % (where, json.dumps(answer, ensure_ascii=False))
            self.check_answer(answer, where)
        else:
            self.error(where, "\"answer\" missing or not a string")
        ordered = entry.get("is_ordered", 0)
        if isinstance(ordered, bool) or not isinstance(ordered, int):
            self.error(where, "\"is_ordered\" is not an integer")
        excluded = entry.get(fairness.EXCLUSIONS_FIELD, [])
        if not isinstance(excluded, list) or any(
                isinstance(number, bool) or not isinstance(number, int) for number in excluded):
            self.error(where, "\"%s\" is not an array of integers" % fairness.EXCLUSIONS_FIELD)
            excluded = []
        images = entry.get("images")
        if isinstance(images, list) and all(isinstance(image, str) for image in images):
            numbers = self.check_images(images, excluded, where)
            if isinstance(answer, str) and len(numbers) == len(images):
                self.check_fairness(answer, numbers, excluded, where)
                self.repeats.add(where, answer, numbers, ordered != 0)
        else:
            self.error(where, "\"images\" missing or not an array of strings")

    def check_answer(self, answer, where):
        if not answer.strip():
            self.error(where, "empty \"answer\"")
            return
        phrase = answer.replace("^", " ").lower()
        if phrase in self.phrases:
            self.error(where, "same phrase as %s" % self.phrases[phrase])
        else:
            self.phrases[phrase] = where
        lines = levelcontent.display_form(answer).split("\n")
        if len(lines) > MAX_LINES:
            self.error(where, "%d display lines (at most %d); join words with \"^\""
                       % (len(lines), MAX_LINES))
        for line in lines:
            overflow = self.budget.overflow(line)
            if overflow:
                self.error(where, "display line %r is %s" % (line, overflow))

    def check_images(self, images, excluded, where):
        """Checks the pictures and the decoys left; returns the pictures' numbers."""
        if not 1 <= len(images) <= MAX_IMAGES:
            self.error(where, "%d images (1 to %d allowed)" % (len(images), MAX_IMAGES))
        numbers = []
        for image in images:
            match = PICTURE_NAME.match(image)
            if not match:
                self.error(where, "image %r is not named NNNN.webp" % image)
            elif not os.path.isfile(os.path.join(self.root, "emojis", image)):
                self.error(where, "image %s does not exist under emojis/" % image)
            else:
                numbers.append(int(match.group(1)))
                if numbers[-1] not in self.rule:
                    self.error(where, "image %s has no keywords (regenerate tools/keywords)" % image)
        needed = KEYPAD_TILES - len(images)
        available = decoy_count(numbers, excluded)
        if available < needed:
            self.error(where, "only %d decoys possible, %d needed" % (available, needed))
        return numbers

    def check_fairness(self, answer, numbers, excluded, where):
        expected = self.rule.exclusions(answer, numbers, levelcontent.decoy_candidates(numbers))
        if excluded == expected:
            return
        missing = sorted(set(expected) - set(excluded))
        stale = sorted(set(excluded) - set(expected))
        reasons = []
        if missing:
            reasons.append("misses %s" % ", ".join(map(str, missing)))
        if stale:
            reasons.append("should not list %s" % ", ".join(map(str, stale)))
        if not reasons:
            reasons.append("is not sorted or repeats a number")
        self.error(where, "\"%s\" %s (rebuild with tools/levels/build_levels.py)"
                   % (fairness.EXCLUSIONS_FIELD, "; ".join(reasons)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="resource folder holding levels/ and emojis/")
    parser.add_argument("--allow-partial", action="store_true",
                        help="accept level files that stop early (development)")
    parser.add_argument("--keywords", default=KEYWORDS, help="emoji keyword data")
    args = parser.parse_args()

    index = os.path.join(args.root, "emojis", "index.json")
    try:
        rule = fairness.FairnessRule.load(args.keywords, index)
    except (OSError, ValueError, KeyError) as error:
        print("%s or %s: cannot be read: %s" % (args.keywords, index, error))
        return 1
    validator = Validator(args.root, rule, args.allow_partial)
    errors = validator.run()
    for line in errors:
        print(line)
    if errors:
        print("%d problem(s) in %s" % (len(errors), args.root))
        return 1
    measured = "measured with %s" % QUESTION_FONT if validator.budget.font else "by character count"
    print("levels OK: %d puzzles, question lines %s" % (len(validator.phrases), measured))
    return 0


if __name__ == "__main__":
    sys.exit(main())
