"""Which decoys would make a keypad unfair for a puzzle.

A decoy is unfair when its CLDR annotation (short name or keywords) says a word
of the phrase, or shares a telling keyword with one of the answer pictures: a
player who uses it reads the puzzle right and is judged wrong. Each puzzle
records these pictures in its level entry ("excluded_decoys") and the keypad
never draws them.

Words match as whole words after light stemming (plurals, -ing and -ed forms,
a possessive "'s"); stop words never match. A compound word of the phrase also
stands for its two halves when both are words of the keyword data, as the
puzzles spell it ("catfish": cat, fish). An answer picture's keyword
matches only when few pictures share it: "face", "red" or "pet" would say
nothing but make the list long.
"""

import json
import re

EXCLUSIONS_FIELD = "excluded_decoys"
# A keyword of an answer picture shared by more pictures than this is too
# general to make a decoy read as that picture.
TELLING_KEYWORD_LIMIT = 4
# The shortest half of a compound word that counts ("car" + "pet").
COMPOUND_PART = 3

STOP_WORDS = frozenset("""
    a an the of and or in on at to for with by from into onto as is are was
    were be been am it its it's that this these those my your his her our their
    me you him them us we they he she i so do does did than then there here
    what when where who whom how which if but not nor
    """.split())
WORD = re.compile(r"[a-z0-9]+")


def words(text):
    """The lower-case words of a text, possessives dropped, apostrophes joined."""
    text = text.lower().replace("^", " ").replace("\u2019", "'")
    text = re.sub(r"'s\b", "", text).replace("'", "")
    return [word for word in WORD.findall(text) if word not in STOP_WORDS]


def singular(word):
    if len(word) > 4 and word.endswith("ies"):
        return word[:-3] + "y"
    if len(word) > 3 and word.endswith("es") and word[:-2].endswith(("s", "x", "z", "ch", "sh")):
        return word[:-2]
    if len(word) > 3 and word.endswith("s") and not word.endswith(("ss", "us", "is")):
        return word[:-1]
    return word


def forms(word):
    """The word and its light stems; two words match when their forms meet."""
    base = singular(word)
    found = {word, base}
    for suffix in ("ing", "ed"):
        stem = base[:-len(suffix)]
        if base.endswith(suffix) and len(stem) >= 3:
            if len(stem) > 3 and stem[-1] == stem[-2] and stem[-1] not in "lsz":
                found.add(stem[:-1])          # running -> run
            else:
                found.update((stem, stem + "e"))  # smiling -> smile, cooked -> cook
    return found


def word_forms(texts):
    found = set()
    for text in texts:
        for word in words(text):
            found |= forms(word)
    return found


class KeywordIndex:
    """The keyword data of tools/keywords/emoji-keywords.json, as word forms."""

    def __init__(self, table):
        # number -> every form of the name's and the keywords' words
        self.said = {int(number): word_forms([entry["name"]] + entry["keywords"])
                     for number, entry in table.items()}
        self.vocabulary = set().union(*self.said.values())
        sharing = {}
        for found in self.said.values():
            for form in found:
                sharing[form] = sharing.get(form, 0) + 1
        # number -> the forms that few pictures share: near-synonyms of this picture
        self.telling = {number: {form for form in found if sharing[form] <= TELLING_KEYWORD_LIMIT}
                        for number, found in self.said.items()}

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as f:
            return cls(json.load(f))

    def __contains__(self, number):
        return number in self.said

    def phrase_forms(self, phrase):
        """The forms of the phrase's words and of the halves of its compound words."""
        found = set()
        for word in words(phrase):
            found |= forms(word)
            for cut in range(COMPOUND_PART, len(word) - COMPOUND_PART + 1):
                halves = [forms(word[:cut]), forms(word[cut:])]
                if all(half & self.vocabulary and not half & STOP_WORDS for half in halves):
                    found |= halves[0] | halves[1]
        return found

    def exclusions(self, phrase, answers, candidates):
        """The candidate numbers that say a word of the phrase or share a telling
        keyword with an answer picture, sorted."""
        targets = self.phrase_forms(phrase)
        for number in answers:
            targets |= self.telling.get(number, set())
        return sorted(number for number in candidates
                      if number not in answers and self.said.get(number, set()) & targets)
