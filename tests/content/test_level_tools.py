"""Tests of the level build tool and validator on tiny resource folders."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels")
sys.path.insert(0, TOOLS)

import build_levels  # noqa: E402
import fairness  # noqa: E402
import keypad_bot  # noqa: E402
import levelcontent  # noqa: E402
import picture_relation  # noqa: E402
import repeats  # noqa: E402
import validate_levels  # noqa: E402
import wordforms  # noqa: E402

# Keywords of the few pictures the tests talk about; every other picture has none.
KEYWORDS = {
    "0100": {"name": "hot face", "keywords": ["face", "heat", "hot"]},
    "0200": {"name": "dog face", "keywords": ["dog", "face", "puppy"]},
    "0300": {"name": "shortcake", "keywords": ["cake", "dessert"]},
    "0600": {"name": "hot pepper", "keywords": ["hot", "pepper"]},
    "0700": {"name": "guide dog", "keywords": ["blind", "dog"]},
    "0800": {"name": "party popper", "keywords": ["party"]},
}
# "hot dog" must keep 0600 and 0700 off its keypad.
GOOD_ENTRIES = [
    {"answer": "hot dog", "images": ["0100.webp", "0200.webp"], "is_ordered": 1,
     "excluded_decoys": [600, 700]},
    {"answer": "a piece^of cake", "images": ["0300.webp"]},
]


def keyword_table():
    table = {"%04d" % n: {"name": "", "keywords": []} for n in validate_levels.DECOY_RANGE}
    table.update(KEYWORDS)
    return table


with open(os.path.join(TOOLS, "..", "..", "resources", "emojis", "index.json"), encoding="utf-8") as f:
    SHIPPED_INDEX = json.load(f)


def emoji_index(table):
    """An emoji index for a keyword table: the shipped pictures (the look-alike
    table names them) with the table's names, each in a subgroup of its own."""
    return {number: {"chars": entry["chars"], "name": table.get(number, {"name": ""})["name"],
                     "subgroup": "s" + number} for number, entry in SHIPPED_INDEX.items()}


def rule_for(table, index=None, lookalikes=()):
    index = emoji_index(table) if index is None else index
    return fairness.FairnessRule(
        fairness.KeywordIndex(table),
        picture_relation.PictureRelation({int(n): e for n, e in index.items()},
                                         {int(n): e for n, e in table.items()}, lookalikes))


class ResourceFolder:
    """A temporary resource root: decoy pictures 1..1246 and one level file."""

    def __init__(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = self.temp.name
        os.makedirs(os.path.join(self.root, "emojis"))
        os.makedirs(os.path.join(self.root, "levels"))
        for number in validate_levels.DECOY_RANGE:
            open(os.path.join(self.root, "emojis", "%04d.webp" % number), "wb").close()
        self.write_levels(json.dumps(GOOD_ENTRIES))
        self.keywords = os.path.join(self.root, "emoji-keywords.json")
        self.write_keywords(keyword_table())

    def write_keywords(self, table):
        with open(self.keywords, "w", encoding="utf-8") as f:
            json.dump(table, f)
        with open(os.path.join(self.root, "emojis", "index.json"), "w", encoding="utf-8") as f:
            json.dump(emoji_index(table), f)

    def write_levels(self, text, name="data1.json"):
        with open(os.path.join(self.root, "levels", name), "w", encoding="utf-8") as f:
            f.write(text)

    def errors(self, allow_partial=True):
        rule = fairness.FairnessRule.load(self.keywords, os.path.join(self.root, "emojis", "index.json"))
        return validate_levels.Validator(self.root, rule, allow_partial).run()


def with_entry(**fields):
    entry = dict(GOOD_ENTRIES[0], **fields)
    return json.dumps([entry, GOOD_ENTRIES[1]])


class ValidatorTest(unittest.TestCase):
    def setUp(self):
        self.folder = ResourceFolder()
        self.addCleanup(self.folder.temp.cleanup)

    def test_good_partial_content_passes(self):
        self.assertEqual(self.folder.errors(), [])

    def test_bad_level_files_are_named_with_entry_and_reason(self):
        cases = [
            ("trailing comma", '[{"answer": "x", "images": ["0001.webp"]},]',
             "levels/data1.json: invalid JSON"),
            ("NaN", '[{"answer": "x", "images": ["0001.webp"], "is_ordered": NaN}]',
             "levels/data1.json: invalid JSON: NaN"),
            ("repeated key", '[{"answer": "x", "answer": "y", "images": ["0001.webp"]}]',
             "repeated key 'answer'"),
            ("not an array", '{"answer": "x"}', "levels/data1.json: root is not an array"),
            ("seven images", with_entry(images=["%04d.webp" % (100 * i) for i in range(1, 8)]),
             'levels/data1.json: entry 0 ("hot dog"): 7 images (1 to 6 allowed)'),
            ("no images", with_entry(images=[]), "0 images"),
            ("missing picture", with_entry(images=["1300.webp"]),
             "image 1300.webp does not exist under emojis/"),
            ("badly named picture", with_entry(images=["cat.png"]), "'cat.png' is not named NNNN.webp"),
            ("duplicate phrase", with_entry(answer="a piece of^cake"),
             'entry 1 ("a piece^of cake"): same phrase as levels/data1.json: entry 0'),
            ("four display lines", with_entry(answer="one two three four"),
             "4 display lines (at most 3)"),
            ("line too long", with_entry(answer="extraordinarily^long"),
             "display line 'Extraordinarily Long' is 20 characters"),
            ("answer missing", with_entry(answer=None), 'entry 0: "answer" missing or not a string'),
            ("images not strings", with_entry(images=[100]), '"images" missing or not an array of strings'),
            ("is_ordered boolean", with_entry(is_ordered=True), '"is_ordered" is not an integer'),
            ("exclusions missing", with_entry(excluded_decoys=[600]),
             'entry 0 ("hot dog"): "excluded_decoys" misses 700 (rebuild with'),
            ("exclusions absent", json.dumps([{k: v for k, v in GOOD_ENTRIES[0].items()
                                              if k != "excluded_decoys"}]),
             '"excluded_decoys" misses 600, 700'),
            ("exclusions stale", with_entry(excluded_decoys=[600, 700, 800]),
             '"excluded_decoys" should not list 800'),
            ("exclusions unsorted", with_entry(excluded_decoys=[700, 600]), "is not sorted"),
            ("exclusions not integers", with_entry(excluded_decoys=["600"]),
             '"excluded_decoys" is not an array of integers'),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.folder.write_levels(text)
                errors = self.folder.errors()
                self.assertTrue(any(expected in e for e in errors), errors)

    def test_counts_are_exact_unless_partial(self):
        errors = self.folder.errors(allow_partial=False)
        self.assertIn("levels/data1.json: 2 entries, expected 200", errors)
        self.assertIn("levels/data7.json: cannot be read: No such file or directory", errors)

    def test_partial_content_stops_at_the_first_short_file(self):
        self.folder.write_levels(json.dumps([GOOD_ENTRIES[0]]), name="data2.json")
        self.assertEqual(self.folder.errors(),
                         ["levels/data2.json: present after the incomplete levels/data1.json"])

    def test_missing_decoy_picture_is_reported(self):
        os.remove(os.path.join(self.folder.root, "emojis", "1034.webp"))
        self.assertEqual(self.folder.errors(),
                         ["emojis/1034.webp: missing (every decoy number needs a picture)"])

    def test_pictures_without_keywords_are_reported(self):
        table = keyword_table()
        del table["1034"], table["0200"]
        self.folder.write_keywords(table)
        errors = self.folder.errors()
        self.assertIn("emojis/1034.webp: has no keywords (regenerate tools/keywords)", errors)
        self.assertTrue(any("image 0200.webp has no keywords" in e for e in errors), errors)

    def test_exclusions_count_against_the_decoys_left(self):
        # Every decoy but 14 excluded: a two-picture puzzle is one decoy short.
        numbers = levelcontent.decoy_candidates([100, 200])
        kept = [n for n in numbers if n not in levelcontent.SKIP_LIST][:13]
        excluded = [n for n in numbers if n not in kept]
        self.assertEqual(validate_levels.decoy_count([100, 200], excluded), 13)
        self.folder.write_levels(with_entry(excluded_decoys=excluded))
        self.assertTrue(any("only 13 decoys possible, 14 needed" in e for e in self.folder.errors()))

    def test_decoys_keep_away_from_answers_and_the_skip_list(self):
        self.assertEqual(validate_levels.decoy_count([1]), 1246 - 11 - 1)
        self.assertEqual(validate_levels.decoy_count([1030]), 1246 - 21)
        self.assertEqual(validate_levels.decoy_count([]), 1246 - 1)

    def test_command_exits_1_and_prints_the_problems(self):
        self.folder.write_levels(with_entry(answer="one two three four"))
        result = subprocess.run(
            [sys.executable, os.path.join(TOOLS, "validate_levels.py"), self.folder.root,
             "--allow-partial"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("4 display lines", result.stdout)


class FairnessTest(unittest.TestCase):
    def test_words_drop_stop_words_possessives_and_punctuation(self):
        cases = [
            ("cat's eye", ["cat", "eye"]),
            ("the^three bears", ["three", "bears"]),
            ("a bird^in the^hand", ["bird", "hand"]),
            ("don't look back", ["dont", "look", "back"]),
            ("heart-eyes", ["heart", "eyes"]),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(wordforms.words(text), expected)

    def test_light_stems_meet_whole_words_only(self):
        same = [("bears", "bear"), ("berries", "berry"), ("boxes", "box"), ("running", "run"),
                ("smiling", "smile"), ("cooked", "cook"), ("hearts", "heart")]
        different = [("glass", "glas"), ("cat", "catfish"), ("bus", "bu"), ("king", "k"),
                     ("red", "r"), ("hot", "shot")]
        for a, b in same:
            with self.subTest(same=a):
                self.assertTrue(wordforms.forms(a) & wordforms.forms(b))
        for a, b in different:
            with self.subTest(different=a):
                self.assertFalse(wordforms.forms(a) & wordforms.forms(b))

    def test_decoys_that_say_a_phrase_word_or_a_telling_answer_keyword_are_excluded(self):
        table = dict(KEYWORDS)
        # "puppy" is said by 0200 and few others: telling. "face" by many: not.
        table.update({"%04d" % n: {"name": "some face", "keywords": ["face"]}
                      for n in range(900, 920)})
        table["0950"] = {"name": "puppy eyes", "keywords": ["eyes", "pleading"]}
        keywords = rule_for(table)
        candidates = [300, 600, 700, 800, 905, 950]
        self.assertEqual(keywords.exclusions("hot dog", [100, 200], candidates), [600, 700, 950])
        self.assertEqual(keywords.exclusions("the party", [300], candidates), [800])
        self.assertEqual(keywords.exclusions("a face", [], candidates), [905])
        self.assertEqual(keywords.exclusions("of the", [], candidates), [])
        # A compound stands for its halves when both are keyword words.
        self.assertEqual(keywords.exclusions("hotdog", [], candidates), [600, 700])
        self.assertEqual(keywords.exclusions("hotel", [], candidates), [])


class PictureRelationTest(unittest.TestCase):
    PICTURES = {
        1: ("cat", "animal-mammal", ["pet"]),
        2: ("black cat", "animal-mammal", ["unlucky"]),
        3: ("cat face", "cat-face", ["pet"]),
        4: ("dog", "animal-mammal", ["pet"]),
        5: ("person getting haircut", "person-activity", ["barber"]),
        6: ("woman getting haircut", "person-activity", []),
        7: ("barber pole", "place-other", ["barber", "pole"]),
        8: ("man", "person", []),
        9: ("woman", "person", []),
        10: ("raised fist", "hand-fingers-closed", ["fist", "punch"]),
        11: ("oncoming fist", "hand-fingers-closed", ["punch"]),
        12: ("folded hands", "hands", ["blessed"]),
        13: ("smiling face with halo", "face-smiling", ["blessed"]),
        20: ("red heart", "heart", []),
        21: ("sparkling heart", "heart", ["sparkle"]),
        22: ("sparkles", "event", ["sparkle"]),
        23: ("star", "sky & weather", []),
    }

    def relation(self):
        pictures = {n: {"name": name, "subgroup": subgroup}
                    for n, (name, subgroup, _) in self.PICTURES.items()}
        keywords = {n: {"name": name, "keywords": words}
                    for n, (name, _, words) in self.PICTURES.items()}
        return picture_relation.PictureRelation(pictures, keywords, [{20, 21}, {21, 22, 23}])

    def test_pictures_show_the_same_thing_by_subgroup_and_name_or_look(self):
        same = picture_relation.PictureRelation.same_as
        relation = self.relation()
        related = [(1, 2), (5, 6), (10, 11), (20, 21), (21, 23), (22, 23)]
        unrelated = [
            (1, 3),    # a cat, but another subgroup
            (1, 4),    # one subgroup, different names
            (8, 9),    # "man" and "woman" alone are no one thing
            (12, 13),  # a shared keyword without a shared name
            (5, 7),    # the barber, in another subgroup
            (20, 22),  # look-alike groups do not chain
        ]
        for a, b in related:
            with self.subTest(related=(a, b)):
                self.assertIn(b, same(relation, a))
                self.assertIn(a, same(relation, b))
        for a, b in unrelated:
            with self.subTest(unrelated=(a, b)):
                self.assertNotIn(b, same(relation, a))

    def test_lookalike_table_is_read_by_emoji_with_or_without_variation_selector(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write("# hearts\nhearts: ❤️ 💖  # red and sparkling\n\nstars: ⭐ ✨\n")
        self.addCleanup(os.remove, f.name)
        numbers = {"❤": 141, "💖": 131, "⭐": 821, "✨": 856}
        self.assertEqual(picture_relation.read_lookalikes(f.name, numbers), [{141, 131}, {821, 856}])
        with self.assertRaises(ValueError) as caught:
            picture_relation.read_lookalikes(f.name, {"❤": 141})
        self.assertIn(":2: 💖 (hearts) has no picture", str(caught.exception))

    def test_shipped_lookalikes_cover_what_players_confuse(self):
        relation = picture_relation.PictureRelation.load(
            os.path.join(TOOLS, "..", "..", "resources", "emojis", "index.json"),
            validate_levels.KEYWORDS)
        pairs = [(608, 610, "hot beverage, teacup"), (821, 856, "star, sparkles"),
                 (625, 844, "ice, snowflake"), (697, 302, "barber pole, haircut"),
                 (1065, 1068, "money bag, dollar"), (812, 808, "crescent, full moon"),
                 (141, 146, "red, blue heart")]
        for a, b, names in pairs:
            with self.subTest(names):
                self.assertIn(b, relation.same_as(a))

    def test_exclusions_reach_what_shows_a_phrase_word_or_an_answer(self):
        table = {"%04d" % n: {"name": name, "keywords": words}
                 for n, (name, _, words) in self.PICTURES.items()}
        index = {"%04d" % n: {"chars": chr(0x4E00 + n), "name": name, "subgroup": subgroup}
                 for n, (name, subgroup, _) in self.PICTURES.items()}
        rule = rule_for(table, index, [{20, 21}, {21, 22, 23}])
        everything = sorted(self.PICTURES)
        # "barber" is said by 5 and 7; 6 shows what 5 shows.
        self.assertEqual(rule.exclusions("the barber", [], everything), [5, 6, 7])
        # The answer picture's look-alikes; the star only through the sparkling heart.
        self.assertEqual(rule.exclusions("love", [20], everything), [21])
        self.assertEqual(rule.exclusions("love", [21], everything), [20, 22, 23])


class RepeatsTest(unittest.TestCase):
    def repeats(self, puzzles):
        # Compounds split into the halves the keyword data knows.
        keywords = fairness.KeywordIndex({"0001": {"name": "boat house fish bowl", "keywords": []}})
        found = repeats.Repeats(keywords.phrase_forms)
        for where, (phrase, numbers) in enumerate(puzzles):
            found.add("p%d" % where, phrase, numbers)
        return found

    def test_a_longer_phrase_on_the_shorter_ones_pictures_is_reported(self):
        cases = [
            ([("happy birthday", [1, 2]), ("happy birthday^to you", [1, 2, 3, 4])],
             ["p1: says p0 again with the same pictures and more; write a fresh phrase"]),
            ([("knock knock", [5, 6, 6]), ("knock knock^who's there", [5, 6, 7])], []),
            ([("happy birthday", [1, 2]), ("a happy^new birthday", [1, 8, 2])], []),
            ([("birthday", [2]), ("birthday cake", [2, 9])], []),
            ([("over the moon", [1, 2]), ("the^cow jumped^over the^moon", [3, 1, 2])], []),
        ]
        for puzzles, expected in cases:
            with self.subTest(puzzles[1][0]):
                self.assertEqual(self.repeats(puzzles).problems(complete=False), expected)

    def test_same_tiles_need_a_word_in_common_and_an_order_that_tells_them_apart(self):
        found = self.repeats([("monday", [1, 2]), ("date night", [2, 1]),
                              ("boathouse", [3, 4]), ("houseboat", [4, 3]),
                              ("fishbowl", [5, 6]), ("fish bowl", [5, 6])])
        found.add("p6", "mom and dad", [7, 8], ordered=False)
        found.add("p7", "dad and mom", [8, 7])
        self.assertEqual(found.problems(complete=False), [
            "p1: same tiles as p0 but no word in common; give it other pictures",
            "p5: same tiles as p4 in an order that does not tell them apart; write a fresh phrase",
            "p7: same tiles as p6 in an order that does not tell them apart; write a fresh phrase"])

    def test_a_kept_pair_that_no_longer_repeats_is_reported_on_the_whole_catalogue(self):
        found = self.repeats([("over the moon", [1, 2]), ("the^cow jumped^over the^moon", [3, 1, 2])])
        stale = [line for line in found.problems() if line.startswith("repeats.KEPT")]
        self.assertEqual(stale, ["repeats.KEPT: 'next door' / 'the monster^next door' no longer "
                                 "repeat; drop the pair"])


class KeypadBotTest(unittest.TestCase):
    def test_bot_reports_a_keypad_that_offers_a_misreadable_decoy(self):
        table = keyword_table()
        rule = rule_for(table)
        unfair = {"answer": "hot dog", "images": ["0100.webp", "0200.webp"]}
        fair = dict(unfair, excluded_decoys=[600, 700])
        drawn, problems = keypad_bot.run(rule, [fair], 200, 1)
        self.assertEqual((drawn, problems), (200 * 14, []))
        _, problems = keypad_bot.run(rule, [fair, unfair], 200, 1)
        self.assertEqual(len(problems), 1)
        self.assertRegex(problems[0], r"^position 1 \(hot dog\): keypad \d+ offers (600|700)")


class DisplayFormTest(unittest.TestCase):
    def test_words_are_capitalised_and_broken_at_spaces(self):
        cases = [
            ("a piece^of cake", "A\nPiece Of\nCake"),
            ("rainbow", "Rainbow"),
            ("the bee's knees", "The\nBee's\nKnees"),
            ("twenty^four seven", "Twenty Four\nSeven"),
        ]
        for phrase, shown in cases:
            with self.subTest(phrase):
                self.assertEqual(levelcontent.display_form(phrase), shown)


class BuildLevelsTest(unittest.TestCase):
    INDEX = {"😀": 1, "❤": 2, "🏳‍🌈": 3}

    def test_line_becomes_an_entry(self):
        entry = build_levels.parse_line("big^smile love | 😀 ❤️ | u", self.INDEX)
        self.assertEqual(entry, {"answer": "big^smile love", "images": ["0001.webp", "0002.webp"],
                                 "is_ordered": 0})

    def test_variation_selector_is_optional(self):
        for chars in ("🏳️‍🌈", "🏳‍🌈"):
            index = {levelcontent.normalise_emoji("🏳️‍🌈"): 3}
            self.assertEqual(build_levels.parse_emoji(chars, index), ["0003.webp"])

    def test_bad_lines_are_rejected_with_the_reason(self):
        cases = [
            ("smile | 🐙 | o", "is not in the emoji index"),
            ("smile | 😀🏽 | o", "has a skin tone"),
            ("smile | 😀 😀 😀 😀 😀 😀 😀 | o", "7 emoji"),
            ("smile | 😀  ❤ | o", "single spaces"),
            ("smile | 😀 | x", "must be \"o\" or \"u\""),
            ("Smile | 😀 | o", "not lower-case"),
            ("big  smile | 😀 | o", "single space"),
            ("smile | 😀", "got 2 field(s)"),
        ]
        for line, expected in cases:
            with self.subTest(line):
                with self.assertRaises(build_levels.PuzzleError) as caught:
                    build_levels.parse_line(line, self.INDEX)
                self.assertIn(expected, str(caught.exception))

    def test_error_names_the_line_and_built_files_pass_the_validator(self):
        folder = ResourceFolder()
        self.addCleanup(folder.temp.cleanup)
        puzzles = os.path.join(folder.root, "puzzles.txt")
        with open(puzzles, "w", encoding="utf-8") as f:
            f.write("# comment\n\nbig smile | 😀 | o\nlove | 🍇 | o\nbad | Ω | o\n")
        command = [sys.executable, os.path.join(TOOLS, "build_levels.py"), "--allow-partial",
                   "--puzzles", puzzles, "--resources", folder.root, "--keywords", folder.keywords]
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("puzzles.txt:5: emoji Ω", result.stderr)

        with open(puzzles, "w", encoding="utf-8") as f:
            f.write("big smile | 😀 | o\nhot stuff | 🍇 | o\n")
        subprocess.run(command, check=True, capture_output=True)
        with open(os.path.join(folder.root, "levels", "data1.json"), encoding="utf-8") as f:
            entries = json.load(f)
        self.assertEqual(entries[0], {"answer": "big smile", "images": ["0001.webp"], "is_ordered": 1})
        self.assertEqual(entries[1], {"answer": "hot stuff", "images": ["0500.webp"], "is_ordered": 1,
                                      "excluded_decoys": [100, 600]})
        self.assertEqual(folder.errors(), [])


if __name__ == "__main__":
    unittest.main()
