"""Which decoys would make a keypad unfair for a puzzle.

A decoy is unfair when a player who uses it reads the puzzle right and is
judged wrong: when its CLDR annotation (short name or keywords) says a word of
the phrase, or when it shows the same thing (picture_relation.py) as one of
the answer pictures or as a picture that says a word of the phrase. Each
puzzle records these pictures in its level entry ("excluded_decoys") and the
keypad never draws them.

Words match as whole words after light stemming (wordforms.py). A compound
word of the phrase also stands for its two halves when both are words of the
keyword data, as the puzzles spell it ("catfish": cat, fish).
"""

import json

from picture_relation import TELLING_KEYWORD_LIMIT, PictureRelation
from wordforms import STOP_WORDS, forms, word_forms, words

EXCLUSIONS_FIELD = "excluded_decoys"
# The shortest half of a compound word that counts ("car" + "pet").
COMPOUND_PART = 3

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

    def sayers(self, phrase):
        """The pictures whose annotation says a word of the phrase."""
        return self.saying(self.phrase_forms(phrase))

    def near_synonyms(self, number):
        """The pictures that share a telling keyword with this one."""
        return self.saying(self.telling.get(number, set())) - {number}

    def saying(self, targets):
        return {number for number, found in self.said.items() if found & targets}


class FairnessRule:
    """The decoys a puzzle's keypad must not draw: the pictures that say a word
    of the phrase, those that show the same thing as one of them or as an
    answer picture, and those that share a telling keyword with an answer
    picture."""

    def __init__(self, keywords, relation):
        self.keywords = keywords
        self.relation = relation

    @classmethod
    def load(cls, keywords_path, index_path):
        return cls(KeywordIndex.load(keywords_path),
                   PictureRelation.load(index_path, keywords_path))

    def __contains__(self, number):
        return number in self.keywords

    def misreadings(self, phrase, answers):
        """The pictures, answers aside, that say a word of the phrase or show
        the same thing as an answer picture or as a picture that says one."""
        shown = self.keywords.sayers(phrase) | set(answers)
        found = set(shown)
        for number in shown:
            found |= self.relation.same_as(number)
        return found - set(answers)

    def exclusions(self, phrase, answers, candidates):
        """The candidate numbers, answers aside, that would read as a word of
        the phrase or as an answer picture, sorted."""
        unfair = self.misreadings(phrase, answers)
        for number in answers:
            unfair |= self.keywords.near_synonyms(number)
        return sorted(number for number in candidates
                      if number not in answers and number in unfair)
