"""Words as the fairness check compares them.

Words match as whole words after light stemming (plurals, -ing and -ed forms,
a possessive "'s"); stop words never match.
"""

import re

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
