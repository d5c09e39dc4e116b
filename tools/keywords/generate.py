#!/usr/bin/python3
"""Write the CLDR annotation keywords of every numbered emoji picture.

Reads resources/emojis/index.json (number -> characters) and the English
annotations of the emojibase-data package installed under
tools/keywords/node_modules (see generate.sh), and writes one line per picture:
  "NNNN": {"name": CLDR short name, "keywords": [CLDR keywords, sorted]}
The keypad fairness check of tools/levels reads it. Output is byte-identical
on re-run for the same inputs.
"""

import argparse
import json
import sys

VARIATION_SELECTOR = "\ufe0f"


def normalise(chars):
    # The index and the annotations differ on U+FE0F; the emoji is the same.
    return chars.replace(VARIATION_SELECTOR, "")


def annotations_by_emoji(data):
    """Characters -> (name, keywords) for every annotated emoji, skin tones included."""
    found = {}

    def add(entry):
        keywords = sorted({tag.lower() for tag in entry.get("tags", [])})
        found[normalise(entry["emoji"])] = (entry["label"].lower(), keywords)

    for entry in data:
        add(entry)
        for skin in entry.get("skins", []):
            add(skin)
    return found


def keyword_table(index, annotations):
    """Number -> name and keywords; raises KeyError naming the pictures without annotations."""
    table = {}
    missing = []
    for number in sorted(index):
        chars = normalise(index[number]["chars"])
        if chars not in annotations:
            missing.append("%s %s" % (number, index[number]["name"]))
            continue
        name, keywords = annotations[chars]
        table[number] = {"name": name, "keywords": keywords}
    if missing:
        raise KeyError("no annotations for: " + ", ".join(missing))
    return table


def format_table(table):
    """One picture per line: readable in a diff."""
    lines = ["  %s: %s" % (json.dumps(number), json.dumps(entry, ensure_ascii=False))
             for number, entry in sorted(table.items())]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True, help="emojibase-data en/data.json")
    parser.add_argument("--index", required=True, help="resources/emojis/index.json")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(args.data, encoding="utf-8") as f:
        annotations = annotations_by_emoji(json.load(f))
    with open(args.index, encoding="utf-8") as f:
        index = json.load(f)
    try:
        table = keyword_table(index, annotations)
    except KeyError as error:
        sys.exit("generate: %s" % error.args[0])
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(format_table(table))
    print("%d pictures written to %s" % (len(table), args.out))


if __name__ == "__main__":
    main()
