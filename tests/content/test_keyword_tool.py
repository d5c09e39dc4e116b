"""Tests of the emoji keyword generator on a tiny annotation set."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "keywords"))

import generate  # noqa: E402

ANNOTATIONS = [
    {"emoji": "❤️", "label": "Red heart", "tags": ["love", "Heart"]},
    {"emoji": "👍", "label": "thumbs up", "tags": ["up", "+1"],
     "skins": [{"emoji": "👍🏽", "label": "thumbs up: medium skin tone", "tags": ["up"]}]},
]


class KeywordToolTest(unittest.TestCase):
    def test_pictures_get_their_annotation_with_or_without_the_variation_selector(self):
        annotations = generate.annotations_by_emoji(ANNOTATIONS)
        index = {"0002": {"chars": "👍", "name": "thumbs up"}, "0001": {"chars": "❤", "name": "red heart"}}
        table = generate.keyword_table(index, annotations)
        self.assertEqual(table, {"0001": {"name": "red heart", "keywords": ["heart", "love"]},
                                 "0002": {"name": "thumbs up", "keywords": ["+1", "up"]}})
        self.assertEqual(generate.format_table(table).splitlines()[1],
                         '  "0001": {"name": "red heart", "keywords": ["heart", "love"]},')

    def test_a_picture_without_annotation_is_named(self):
        annotations = generate.annotations_by_emoji(ANNOTATIONS)
        with self.assertRaises(KeyError) as caught:
            generate.keyword_table({"0007": {"chars": "🐙", "name": "octopus"}}, annotations)
        self.assertIn("0007 octopus", caught.exception.args[0])


if __name__ == "__main__":
    unittest.main()
