"""Which emoji pictures show the same thing.

Two pictures show the same thing when
- they stand in one group of the look-alike table (lookalikes.txt): shapes a
  player takes for one another although their names differ (a red and a green
  heart, a teacup and a mug, the phases of the moon), or
- they share a Unicode emoji subgroup, and either the words of one's name are
  all in the other's ("cat" and "black cat", "grinning face" and "grinning
  face with big eyes"; "man", "woman" and "person" count as one word, so a
  cook is a cook whoever cooks, but a man alone is no woman), or a telling word (one that few pictures'
  CLDR annotations have) of one's name is among the other's keywords or name
  words ("fist" for the raised and the oncoming fist, "calendar" for the
  tear-off and the spiral calendar).
The subgroup and the name keep out pictures that a keyword merely links
(folded hands and a halo both say "blessed"; the hot and the cold face say
"red-faced" and "blue-faced") but that show different things.

The relation is symmetric and is not closed under chains: a heart and a
sparkling heart are related, and the sparkling heart and a star, but not the
heart and the star.
"""

import json
import os

from wordforms import STOP_WORDS, word_forms, words

HERE = os.path.dirname(os.path.abspath(__file__))
LOOKALIKES = os.path.join(HERE, "lookalikes.txt")
# A keyword form shared by more pictures than this is too general to say that
# two pictures show one thing ("face", "red", "pet").
TELLING_KEYWORD_LIMIT = 4
# Words that say who does something, not what is shown.
PEOPLE = {"man": "person", "woman": "person", "men": "person", "women": "person",
          "people": "person"}


def read_lookalikes(path, emoji_numbers):
    """The look-alike groups as sets of picture numbers. A line is a label, a
    colon and the emoji, separated by spaces; "#" starts a comment. Raises
    ValueError naming the line for an emoji that has no picture."""
    groups = []
    with open(path, encoding="utf-8") as f:
        for line_number, raw in enumerate(f, start=1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            label, _, emoji = line.partition(":")
            group = set()
            for token in emoji.split():
                token = token.replace("\ufe0f", "")
                if token not in emoji_numbers:
                    raise ValueError("%s:%d: %s (%s) has no picture"
                                     % (path, line_number, token, label.strip()))
                group.add(emoji_numbers[token])
            groups.append(group)
    return groups


def name_words(name):
    """The content words of a picture's name, "man"/"woman" read as "person"."""
    return frozenset(PEOPLE.get(word, word) for word in words(name.replace(":", " "))
                     if word not in STOP_WORDS)


class PictureRelation:
    def __init__(self, pictures, keywords, lookalike_groups=()):
        """pictures: number -> {"name", "subgroup"} (the emoji index);
        keywords: number -> {"name", "keywords"} (the CLDR data);
        lookalike_groups: sets of numbers."""
        self.related = {number: set() for number in pictures}
        for group in lookalike_groups:
            for number in group:
                self.related[number] |= group - {number}
        self.subgroup = {number: entry["subgroup"] for number, entry in pictures.items()}
        self.add_name_matches(pictures)
        self.add_keyword_matches(keywords)

    @classmethod
    def load(cls, index_path, keywords_path, lookalikes_path=LOOKALIKES):
        with open(index_path, encoding="utf-8") as f:
            index = json.load(f)
        with open(keywords_path, encoding="utf-8") as f:
            keywords = json.load(f)
        pictures = {int(number): entry for number, entry in index.items()}
        numbers = {entry["chars"].replace("\ufe0f", ""): number
                   for number, entry in pictures.items()}
        return cls(pictures, {int(number): entry for number, entry in keywords.items()},
                   read_lookalikes(lookalikes_path, numbers))

    def add_name_matches(self, pictures):
        by_subgroup = {}
        for number, entry in pictures.items():
            by_subgroup.setdefault(entry["subgroup"], []).append(
                (number, name_words(entry["name"])))
        for members in by_subgroup.values():
            for number, found in members:
                for other, other_found in members:
                    if other != number and found - {"person"} and found <= other_found:
                        self.link(number, other)

    def add_keyword_matches(self, keywords):
        said = {number: word_forms([entry["name"]] + entry["keywords"])
                for number, entry in keywords.items() if number in self.related}
        sharing = {}
        for number, found in said.items():
            for form in found:
                sharing.setdefault(form, []).append(number)
        named = {number: word_forms([entry["name"]]) for number, entry in keywords.items()}
        for form, numbers in sharing.items():
            if len(numbers) <= TELLING_KEYWORD_LIMIT:
                for number in numbers:
                    for other in numbers:
                        if (other != number and self.subgroup[other] == self.subgroup[number]
                                and form in named[number]):
                            self.link(number, other)

    def link(self, a, b):
        self.related[a].add(b)
        self.related[b].add(a)

    def same_as(self, number):
        """The other pictures that show what this one shows."""
        return self.related.get(number, set())
