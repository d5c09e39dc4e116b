"""Puzzles a player would meet twice.

- A phrase of two words or more standing inside a longer phrase whose emoji
  row holds its whole row: the longer puzzle is the shorter one again with a
  word added ("happy birthday" / "happy birthday to you").
- Two phrases without a word in common on the very same tiles: one of them
  cannot be read from its pictures. Phrases that share their words may share
  tiles ("boathouse" / "houseboat") when the order tells them apart; on one
  row in one order ("fish bowl" / "fishbowl") they are one puzzle twice.

KEPT lists the few longer puzzles whose added emoji changes what the picture
shows, so meeting the shorter one first gives nothing away.
"""

from collections import Counter

# (shorter phrase, longer phrase), as the level files spell them.
KEPT = frozenset({
    # The cow turns the feeling into the nursery rhyme's picture.
    ("over the moon", "the^cow jumped^over the^moon"),
    # The monster is what the picture shows; the door is only where it lives.
    ("next door", "the monster^next door"),
})


def phrase_words(phrase):
    return phrase.replace("^", " ").split(" ")


def holds(longer, shorter):
    """Whether the word list shorter stands, in one run, inside longer."""
    return any(longer[k:k + len(shorter)] == shorter
               for k in range(len(longer) - len(shorter) + 1))


class Repeats:
    """Collects the puzzles in order and finds the repeats among them."""

    def __init__(self, word_forms):
        """word_forms: phrase -> the set of its word forms (compound halves
        included), to tell whether two phrases share a word."""
        self.word_forms = word_forms
        self.puzzles = []  # (where, phrase, numbers, words, ordered)

    def add(self, where, phrase, numbers, ordered=True):
        self.puzzles.append((where, phrase, list(numbers), phrase_words(phrase), ordered))

    def contained(self):
        """(shorter, longer) puzzle pairs: the longer says the shorter again
        with its whole emoji row, KEPT pairs included."""
        found = []
        for short in self.puzzles:
            short_words = short[3]
            if len(short_words) < 2:
                continue
            for long in self.puzzles:
                long_words = long[3]
                if (len(long_words) > len(short_words) and holds(long_words, short_words)
                        and not Counter(short[2]) - Counter(long[2])):
                    found.append((short, long))
        return found

    def same_tiles(self):
        """(first, second, reason) for puzzles on the same tiles whose phrases
        share no word, or whose rows no order tells apart."""
        by_tiles = {}
        for puzzle in self.puzzles:
            by_tiles.setdefault(tuple(sorted(puzzle[2])), []).append(puzzle)
        found = []
        for group in by_tiles.values():
            for i, first in enumerate(group):
                for second in group[i + 1:]:
                    if not self.word_forms(first[1]) & self.word_forms(second[1]):
                        found.append((first, second, "but no word in common; give it other pictures"))
                    elif first[2] == second[2] or not (first[4] and second[4]):
                        found.append((first, second, "in an order that does not tell them apart; "
                                                     "write a fresh phrase"))
        return found

    def problems(self, complete=True):
        """One line per repeat; with the complete catalogue also one per KEPT
        pair that no longer occurs."""
        lines = []
        contained = self.contained()
        for short, long in contained:
            if (short[1], long[1]) not in KEPT:
                lines.append("%s: says %s again with the same pictures and more; "
                             "write a fresh phrase" % (long[0], short[0]))
        for first, second, reason in self.same_tiles():
            lines.append("%s: same tiles as %s %s" % (second[0], first[0], reason))
        if complete:
            found = {(short[1], long[1]) for short, long in contained}
            for pair in sorted(KEPT - found):
                lines.append("repeats.KEPT: %r / %r no longer repeat; drop the pair" % pair)
        return lines
