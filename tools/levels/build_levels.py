#!/usr/bin/python3
"""Build resources/levels/data1.json ... data7.json from tools/levels/puzzles.txt.

Each puzzle line is "phrase | emoji emoji ... | o" (o: order matters, u: any
order). Emoji are mapped to their picture numbers through
resources/emojis/index.json. Each entry also lists the decoys that would make
its keypad unfair (see fairness.py), from tools/keywords/emoji-keywords.json,
the emoji index and the look-alike table.
Any error names the line and nothing is written.
"""

import argparse
import json
import os
import sys

import fairness
import levelcontent

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAX_IMAGES = 6
ORDER_FLAGS = {"o": 1, "u": 0}
KEYWORDS = os.path.join(ROOT, "tools", "keywords", "emoji-keywords.json")


class PuzzleError(Exception):
    pass


def parse_phrase(text):
    if not text:
        raise PuzzleError("empty phrase")
    if text != text.lower():
        raise PuzzleError("phrase %r is not lower-case" % text)
    words = text.replace("^", " ").split(" ")
    if any(not word for word in words):
        raise PuzzleError("phrase %r: words must be separated by a single space or \"^\"" % text)
    return text


def parse_emoji(text, index):
    tokens = text.split(" ")
    if any(not token for token in tokens):
        raise PuzzleError("emoji must be separated by single spaces")
    if not 1 <= len(tokens) <= MAX_IMAGES:
        raise PuzzleError("%d emoji (1 to %d allowed)" % (len(tokens), MAX_IMAGES))
    images = []
    for token in tokens:
        if levelcontent.SKIN_TONES & set(token):
            raise PuzzleError("emoji %s has a skin tone; use the plain one" % token)
        number = index.get(levelcontent.normalise_emoji(token))
        if number is None:
            codes = " ".join("U+%04X" % ord(c) for c in token)
            raise PuzzleError("emoji %s (%s) is not in the emoji index" % (token, codes))
        images.append(levelcontent.picture_name(number))
    return images


def parse_line(line, index):
    fields = [field.strip() for field in line.split("|")]
    if len(fields) != 3:
        raise PuzzleError("expected \"phrase | emoji ... | o or u\", got %d field(s)" % len(fields))
    phrase, emoji, flag = fields
    if flag not in ORDER_FLAGS:
        raise PuzzleError("last field must be \"o\" or \"u\", got %r" % flag)
    return {"answer": parse_phrase(phrase),
            "images": parse_emoji(emoji, index),
            "is_ordered": ORDER_FLAGS[flag]}


def read_puzzles(path, index):
    """The puzzles in play order; raises PuzzleError naming the line."""
    puzzles = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            try:
                puzzles.append(parse_line(line, index))
            except PuzzleError as error:
                raise PuzzleError("%s:%d: %s" % (path, number, error)) from None
    return puzzles


def add_exclusions(puzzles, rule):
    """Records, on every puzzle whose keypad could draw an unfair decoy, the
    numbers the keypad must not draw."""
    for puzzle in puzzles:
        answers = [levelcontent.picture_number(image) for image in puzzle["images"]]
        excluded = rule.exclusions(puzzle["answer"], answers,
                                       levelcontent.decoy_candidates(answers))
        if excluded:
            puzzle[fairness.EXCLUSIONS_FIELD] = excluded


def format_level_file(entries):
    """One entry per line: readable in a diff, still small."""
    lines = ["  " + json.dumps(entry, ensure_ascii=False) for entry in entries]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write_levels(puzzles, root):
    os.makedirs(os.path.join(root, "levels"), exist_ok=True)
    start = 0
    for file_name, size in levelcontent.LEVEL_FILES:
        path = levelcontent.level_path(root, file_name)
        entries = puzzles[start:start + size]
        start += size
        if entries:
            with open(path, "w", encoding="utf-8") as f:
                f.write(format_level_file(entries))
        elif os.path.exists(path):
            # A shorter development build must not leave an old file behind.
            os.remove(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--puzzles", default=os.path.join(HERE, "puzzles.txt"))
    parser.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    parser.add_argument("--keywords", default=KEYWORDS, help="emoji keyword data")
    parser.add_argument("--allow-partial", action="store_true",
                        help="accept fewer than %d puzzles (development)" % levelcontent.TOTAL_PUZZLES)
    args = parser.parse_args()

    try:
        index_path = os.path.join(args.resources, "emojis", "index.json")
        index = levelcontent.load_emoji_index(index_path)
        puzzles = read_puzzles(args.puzzles, index)
        rule = fairness.FairnessRule.load(args.keywords, index_path)
    except (OSError, ValueError, KeyError, PuzzleError) as error:
        sys.exit("build_levels: %s" % error)
    total = levelcontent.TOTAL_PUZZLES
    if len(puzzles) > total or (len(puzzles) < total and not args.allow_partial):
        sys.exit("build_levels: %s has %d puzzles, expected %d%s"
                 % (args.puzzles, len(puzzles), total,
                    "" if len(puzzles) > total else " (--allow-partial accepts fewer)"))
    add_exclusions(puzzles, rule)
    write_levels(puzzles, args.resources)
    print("%d puzzles written to %s" % (len(puzzles), os.path.join(args.resources, "levels")))


if __name__ == "__main__":
    main()
