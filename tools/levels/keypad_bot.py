#!/usr/bin/python3
"""Draw keypads for every shipped puzzle and look for a decoy a player would read as the answer.

Usage: keypad_bot.py RESOURCE_ROOT [--keypads N] [--seed S] [--keywords FILE]

Each keypad is drawn as the game draws it (decoys from 1 to 1246, none within
10 of an answer picture, none the entry excludes; half the keypads as the
puzzle scene draws them, without repeats or the skip list, half as the help
scene does). A decoy is reported when it says a word of the phrase, or shows
the same thing (picture_relation.py) as an answer picture or as a picture that
says a word of the phrase. Exits 1 if any keypad holds one.
"""

import argparse
import json
import os
import random
import sys

import fairness
import levelcontent
import validate_levels
from levelcontent import DECOY_DISTANCE, DECOY_RANGE, SKIP_LIST


def read_entries(root):
    entries = []
    for file_name, _ in levelcontent.LEVEL_FILES:
        with open(levelcontent.level_path(root, file_name), encoding="utf-8") as f:
            entries.extend(json.load(f))
    return entries


def draw_keypad(rng, answers, excluded, puzzle_scene):
    """The decoys of one keypad, drawn one by one with rejection like the game."""
    keypad = list(answers)
    while len(keypad) < validate_levels.KEYPAD_TILES:
        number = rng.randint(DECOY_RANGE.start, DECOY_RANGE.stop - 1)
        if (any(abs(number - answer) <= DECOY_DISTANCE for answer in answers)
                or number in excluded
                or (puzzle_scene and (number in keypad or number in SKIP_LIST))):
            continue
        keypad.append(number)
    return keypad[len(answers):]


def run(rule, entries, keypads, seed):
    """(decoys drawn, problems) for all entries."""
    rng = random.Random(seed)
    drawn = 0
    problems = []
    for position, entry in enumerate(entries):
        answers = [levelcontent.picture_number(image) for image in entry["images"]]
        excluded = set(entry.get(fairness.EXCLUSIONS_FIELD, []))
        unfair = rule.misreadings(entry["answer"], answers)
        for round_number in range(keypads):
            decoys = draw_keypad(rng, answers, excluded, puzzle_scene=round_number % 2 == 0)
            drawn += len(decoys)
            bad = sorted(unfair.intersection(decoys))
            if bad:
                problems.append("position %d (%s): keypad %d offers %s"
                                % (position, entry["answer"], round_number,
                                   ", ".join(map(str, bad))))
                break
    return drawn, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="resource folder holding levels/ and emojis/")
    parser.add_argument("--keypads", type=int, default=1000, help="keypads per puzzle")
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--keywords", default=validate_levels.KEYWORDS, help="emoji keyword data")
    args = parser.parse_args()
    try:
        rule = fairness.FairnessRule.load(args.keywords,
                                          os.path.join(args.root, "emojis", "index.json"))
        entries = read_entries(args.root)
    except (OSError, ValueError, KeyError) as error:
        sys.exit("keypad_bot: %s" % error)
    drawn, problems = run(rule, entries, args.keypads, args.seed)
    for line in problems:
        print(line)
    print("%d puzzles, %d keypads each, %d decoys drawn: %d puzzle(s) offered a misreadable decoy"
          % (len(entries), args.keypads, drawn, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
