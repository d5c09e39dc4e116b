#!/usr/bin/python3
"""Checks the shipped assets against what the game opens and where it draws.

Usage: check_assets.py RESOURCES_DIR

Every picture, sheet frame, sound, font, string key and the confetti emitter
the game names must exist (pictures in both density folders), each sheet
plist must describe its texture, both folders must show the same design
sizes, and pictures and texts must fit the layouts that draw them.
"""

import plistlib
import re
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageFont

RESOURCES = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "resources")
FOLDERS = {"w800": 1.25, "w1600": 2.5}

SHEETS = {
    "splash": ["tallowick.png", "brain.png", "big-gear.png", "small-gear.png"],
    "game": [
        "back.png", "progress.png", "progress-bar.png", "progress-circle.png", "crown.png",
        "coins-plus.png", "menu.png", "question-box.png", "button-with-shadow.png",
        "button-yellow.png", "base-button.png", "ask-friend-icon.png", "use-hint-icon.png",
        "emoji-spot.png", "emoji-shadow.png", "solve-message-box.png", "avatar-frame-shadow.png",
        "video-ad-large-ico.png", "coin-large-ico.png", "ad-button.png", "rate-star.png",
        "check.png", "uncheck.png", "green-tick.png", "rect.png", "decline.png",
        "rounded_accept.png", "achievments.png", "mail.png", "sound-on.png", "sound-off.png",
        "ico-home.png", "ico-store.png", "ico-achievements.png", "ico-twitter.png", "ico-fb.png",
        "ico-more_apps.png", "ico-rate.png", "ico-share.png", "ico-daily-rewards.png",
        "ico-settings.png", "ico-mydata.png",
    ],
    "social": [
        "tab1.png", "tab2.png", "tab-shadow.png", "badge.png", "fbconnect.png",
        "invite-friends.png", "sendtoall.png", "requestall.png", "send-coins.png",
        "invite-to-play.png", "avatar-frame.png", "msg-btn.png",
    ],
}
PICTURES = ["dialog.png", "round-border.png", "dailyrewards.png", "fb-permission.png", "logo.png",
            "home-footer.png", "img/mask.png", "img/twk.jpg", "tile/menu-shadow-tile.png"]
# How far the home footer's top lies above the small buttons' row (HomeScene's kFooterRise).
HOME_FOOTER_RISE = 20
SOUNDS = ["ButtonClick", "BuyItem", "CoinFly", "Correct", "Incorrect", "Letter_Add",
          "Letter_Remove", "LevelUp", "Power_ExposeLetter", "Power_RemoveLetters",
          "Power_SolveQuestion", "TabSwitch", "Window_Appear", "Window_Disappear"]
STRING_KEYS = """achievements_lower askfb beat_the_game buycoins close_menu congratulations continue
daily_rewards_lower data_settings_lower enjoying_game expose_emoji fb_share get_coins hints home level
more_level_add_msg moreapps moreapps_lower ok play push_notifications rate_app rate_app_lower
rating_text remove_emoji send settings settings_lower share share_lowercase share_on_fb_capital
share_on_twitter_capital sku1_title sku2_title sku3_title sku4_title sku5_title solve_question sound
sound-off sound-on store trophy tweet twitter_share useahint you_are_correct""".split()
FORMAT_KEYS = {"more_level_add_msg", "enjoying_game", "rating_text"}
GAME_FONT = "fonts/Gotham-Rounded-Bold.ttf"
PARTICLE_KEYS = """maxParticles duration particleLifespan particleLifespanVariance angle angleVariance
speed speedVariance gravityx gravityy sourcePositionx sourcePositiony sourcePositionVariancex
sourcePositionVariancey startParticleSize startParticleSizeVariance finishParticleSize
finishParticleSizeVariance startColorRed startColorGreen startColorBlue startColorAlpha
startColorVarianceRed startColorVarianceGreen startColorVarianceBlue startColorVarianceAlpha
finishColorRed finishColorGreen finishColorBlue finishColorAlpha finishColorVarianceRed
finishColorVarianceGreen finishColorVarianceBlue finishColorVarianceAlpha rotationStart
rotationStartVariance rotationEnd rotationEndVariance emitterType blendFuncSource
blendFuncDestination textureFileName""".split()


def numbers(text):
    return [int(v) for v in re.findall(r"-?\d+", text)]


def load_plist(path):
    with open(path, "rb") as f:
        return plistlib.load(f)


class Folder:
    """One density folder: frame and picture sizes in design units."""

    def __init__(self, name):
        self.name = name
        self.scale = FOLDERS[name]
        self.root = RESOURCES / name
        self.frames = {}        # frame name -> (sheet, (w, h) in pixels)
        for sheet in SHEETS:
            document = load_plist(self.root / f"{sheet}.plist")
            for frame, entry in document["frames"].items():
                self.frames[frame] = (sheet, tuple(numbers(entry["sourceSize"])))

    def size(self, name):
        """Design size of a frame or a picture file."""
        if name in self.frames:
            w, h = self.frames[name][1]
        else:
            with Image.open(self.root / name) as image:
                w, h = image.size
        return w / self.scale, h / self.scale


class NamedFilesExist(unittest.TestCase):
    def test_every_frame_is_in_its_sheet_in_both_folders(self):
        for name in FOLDERS:
            folder = Folder(name)
            for sheet, frames in SHEETS.items():
                for frame in frames:
                    with self.subTest(folder=name, frame=frame):
                        self.assertIn(frame, folder.frames)
                        self.assertEqual(folder.frames[frame][0], sheet)

    def test_every_picture_is_in_both_folders(self):
        for name in FOLDERS:
            for picture in PICTURES:
                with self.subTest(folder=name, picture=picture):
                    with Image.open(RESOURCES / name / picture) as image:
                        image.verify()

    def test_sounds_are_mp3(self):
        for sound in SOUNDS:
            with self.subTest(sound=sound):
                data = (RESOURCES / "sounds" / f"Kivo_{sound}.mp3").read_bytes()
                # An ID3 tag or an MPEG audio frame sync at the start.
                self.assertTrue(data[:3] == b"ID3" or (data[0] == 0xFF and data[1] & 0xE0 == 0xE0))
                self.assertGreater(len(data), 500)

    def test_fonts_are_bold_truetype(self):
        for font in (GAME_FONT, "fonts/Roboto-Bold.ttf"):
            with self.subTest(font=font):
                path = RESOURCES / font
                self.assertEqual(path.read_bytes()[:4], b"\x00\x01\x00\x00")
                self.assertIn("Bold", ImageFont.truetype(str(path), 20).getname()[1])

    def test_strings_hold_every_key(self):
        strings = load_plist(RESOURCES / "strings-en.xml")
        for key in STRING_KEYS:
            with self.subTest(key=key):
                self.assertIsInstance(strings.get(key), str)
                self.assertTrue(strings[key].strip())
                directives = re.findall(r"%.", strings[key])
                self.assertEqual(directives, ["%s"] if key in FORMAT_KEYS else [])


class SheetsMatchTextures(unittest.TestCase):
    def test_frames_lie_inside_their_texture_without_overlap(self):
        for name in FOLDERS:
            for sheet in SHEETS:
                with self.subTest(folder=name, sheet=sheet):
                    document = load_plist(RESOURCES / name / f"{sheet}.plist")
                    meta = document["metadata"]
                    self.assertEqual(meta["format"], 2)
                    self.assertEqual(meta["textureFileName"], f"{sheet}.png")
                    with Image.open(RESOURCES / name / meta["textureFileName"]) as texture:
                        self.assertEqual(list(texture.size), numbers(meta["size"]))
                        tw, th = texture.size
                    rects = []
                    for frame, entry in document["frames"].items():
                        x, y, w, h = numbers(entry["frame"])
                        sw, sh = numbers(entry["sourceSize"])
                        cx, cy, cw, ch = numbers(entry["sourceColorRect"])
                        if entry["rotated"]:
                            w, h = h, w
                        self.assertTrue(0 <= x and 0 <= y and x + w <= tw and y + h <= th, frame)
                        self.assertTrue(0 <= cx and 0 <= cy and cx + cw <= sw and cy + ch <= sh, frame)
                        self.assertEqual(len(numbers(entry["offset"])), 2, frame)
                        rects.append((x, y, x + w, y + h, frame))
                    rects.sort()
                    for i, a in enumerate(rects):
                        for b in rects[i + 1:]:
                            if b[0] >= a[2]:
                                break
                            overlap = a[1] < b[3] and b[1] < a[3]
                            self.assertFalse(overlap, f"{a[4]} overlaps {b[4]}")

    def test_both_folders_show_the_same_design_sizes(self):
        low, high = Folder("w800"), Folder("w1600")
        for name in [f for frames in SHEETS.values() for f in frames] + PICTURES[:5]:
            with self.subTest(name=name):
                for a, b in zip(low.size(name), high.size(name)):
                    self.assertAlmostEqual(a, b, delta=1.0)

    def test_tinted_frames_are_drawn_white(self):
        # The code multiplies these by a colour; anything but white would
        # muddy the tint.
        tinted = ["back.png", "progress.png", "menu.png", "base-button.png", "rect.png",
                  "button-with-shadow.png", "badge.png", "sendtoall.png", "requestall.png",
                  "send-coins.png", "msg-btn.png", "avatar-frame.png"]
        tinted += [f for f in SHEETS["game"] if f.startswith("ico-")]
        for name in FOLDERS:
            for sheet in ("game", "social"):
                document = load_plist(RESOURCES / name / f"{sheet}.plist")
                with Image.open(RESOURCES / name / f"{sheet}.png") as texture:
                    texture = texture.convert("RGBA")
                    for frame in tinted:
                        if frame not in document["frames"]:
                            continue
                        with self.subTest(folder=name, frame=frame):
                            x, y, w, h = numbers(document["frames"][frame]["frame"])
                            pixels = [p for p in texture.crop((x, y, x + w, y + h)).getdata() if p[3] > 40]
                            self.assertTrue(pixels)
                            mean = sum(min(p[:3]) for p in pixels) / len(pixels)
                            self.assertGreater(mean, 190)

    def test_pixel_pictures_match_the_avatar_and_tile_sizes(self):
        # Avatars arrive as 100-pixel pictures and are cut by the mask pixel
        # for pixel; the shadow tile is sampled by texel rectangle (1,0,255,S).
        for name in FOLDERS:
            with self.subTest(folder=name):
                root = RESOURCES / name
                for picture in ("img/mask.png", "img/twk.jpg"):
                    with Image.open(root / picture) as image:
                        self.assertEqual(image.size, (100, 100))
                with Image.open(root / "img/mask.png") as image:
                    self.assertEqual(image.convert("RGBA").getpixel((0, 0))[3], 0)
                    self.assertEqual(image.convert("RGBA").getpixel((50, 50))[3], 255)
                with Image.open(root / "tile/menu-shadow-tile.png") as image:
                    w, h = image.size
                    self.assertEqual(w, 256)
                    self.assertEqual(h & (h - 1), 0)


class LayoutsFit(unittest.TestCase):
    """Design-unit checks of where the scenes and dialogs draw each picture."""

    def setUp(self):
        self.folders = [Folder(name) for name in FOLDERS]

    def each(self):
        for folder in self.folders:
            with self.subTest(folder=folder.name):
                yield folder.size

    def test_puzzle_header_fits_the_shortest_header(self):
        for size in self.each():
            for frame in ("back.png", "progress.png", "crown.png", "coins-plus.png", "menu.png",
                          "progress-circle.png"):
                self.assertLessEqual(size(frame)[1], 80, frame)
            progress_w = size("progress.png")[0]
            left = 430 - progress_w / 2
            bar_w = size("progress-bar.png")[0]
            # The bar starts 46 units right of the circle's left edge; the part of it that the
            # circle covers comes on top of the 122 units the fill grows by, so that a tenth
            # of it shows on a level's first puzzle and its left end never leaves the circle.
            tuck = size("progress-circle.png")[0] - 46
            self.assertAlmostEqual(bar_w, 122 + tuck, delta=1)
            self.assertLessEqual(left + 42 + bar_w, 430 + progress_w / 2)
            self.assertLess(226 + progress_w / 2, left)          # the two pills stay apart
            self.assertLess(430 + progress_w / 2, 590 - size("menu.png")[0] / 2)
            self.assertLess(50 + size("back.png")[0] / 2, 226 - progress_w / 2)

    def test_puzzle_buttons_fit_side_by_side(self):
        for size in self.each():
            w, h = size("button-with-shadow.png")
            self.assertGreaterEqual(315 - w, 0)
            self.assertLessEqual(325 + w, 640)
            self.assertLess(size("ask-friend-icon.png")[0] / 2, 55)
            self.assertLess(size("use-hint-icon.png")[0] / 2, 70)
            # Button row to answer and keypad areas on the shortest screen.
            self.assertLessEqual(h, 110)

    def test_answer_slots_hold_tiles_at_their_pitch(self):
        for size in self.each():
            spot_w, spot_h = size("emoji-spot.png")
            self.assertTrue(85 <= spot_w <= 104 and spot_h <= 140)
            self.assertLessEqual(size("emoji-shadow.png")[0], 104)
            self.assertLessEqual(size("question-box.png")[0] / 2, 640 - 350)
            # The help scene's avatar sits beside the box, not on its corner.
            self.assertLess(350 + size("question-box.png")[0] / 2, 582 - size("avatar-frame-shadow.png")[0] / 2)

    def test_question_box_holds_three_lines_of_the_question(self):
        ascent, descent = ImageFont.truetype(str(RESOURCES / GAME_FONT), 52).getmetrics()
        for size in self.each():
            self.assertGreaterEqual(size("question-box.png")[1], 3 * (ascent + descent))

    def test_dialog_pictures_fit_their_boxes(self):
        for size in self.each():
            self.assertEqual(tuple(round(v) for v in size("dialog.png")), (588, 743))
            base_w, base_h = size("base-button.png")
            self.assertEqual((round(base_w), round(base_h)), (200, 50))   # cap insets (10, 10, 180, 30)
            frame_w, frame_h = size("round-border.png")
            self.assertLessEqual(2 * frame_w + 2 * 30, 588)
            self.assertLessEqual(52 + frame_h, 643 * 0.76 - 20)            # under the subtitle
            self.assertLessEqual(size("ad-button.png")[0], frame_w)
            self.assertLessEqual(size("rate-star.png")[0], 90)             # 90-unit star pitch
            self.assertLessEqual(120 + size("check.png")[0] / 2, 160)      # box left of its label
            card_w, card_h = size("dailyrewards.png")
            self.assertGreaterEqual(card_w, 470 + size("green-tick.png")[0])
            self.assertGreater(card_h, 550 + 20)
            self.assertLessEqual(card_w, 640)
            fb_w, fb_h = size("fb-permission.png")
            self.assertTrue(fb_w >= 320 and fb_h * 0.285 >= 50 and fb_w <= 640)

    def test_home_rows_fit_the_shortest_screen(self):
        for size in self.each():
            self.assertLessEqual(size("button-yellow.png")[1], 0.09 * 854)
            self.assertLessEqual(size("button-yellow.png")[0], 640)
            small_h = max(size(f)[1] for f in ("achievments.png", "mail.png", "sound-on.png",
                                                  "sound-off.png"))
            self.assertGreater(0.1 * 854 - small_h / 2 - 15 - 14, 0)     # label stays on screen
            self.assertLessEqual(size("logo.png")[1], 854 - (0.45 * 854 + size("button-yellow.png")[1] / 2))
            self.assertLessEqual(size("logo.png")[0], 640)

    def test_home_captions_read_on_the_footer(self):
        def luminance(rgb):
            def channel(c):
                c /= 255
                return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
            r, g, b = (channel(c) for c in rgb[:3])
            return 0.2126 * r + 0.7152 * g + 0.0722 * b

        for folder in self.folders:
            with self.subTest(folder=folder.name), Image.open(folder.root / "home-footer.png") as image:
                pixels = image.convert("RGB")
                # The 14-unit captions hang 15 units under the buttons' lower edge.
                caption = HOME_FOOTER_RISE + folder.size("achievments.png")[1] / 2 + 15
                for depth in range(int(caption - 10), int(caption + 11), 2):
                    for x in range(80, 561, 40):
                        rgb = pixels.getpixel((int(x * folder.scale), int(depth * folder.scale)))
                        # White text on it: a contrast of at least 3 to 1.
                        self.assertGreaterEqual(1.05 / (luminance(rgb) + 0.05), 3, (x, depth, rgb))

    def test_slide_menu_icons_fit_the_shortest_row(self):
        for size in self.each():
            for frame in SHEETS["game"]:
                if frame.startswith("ico-"):
                    self.assertLessEqual(size(frame)[1], 60, frame)
                    self.assertLess(size(frame)[0] / 2, 40, frame)

    def test_social_panel_buttons_fit_the_panel(self):
        panel = 366
        for size in self.each():
            send_all, request_all = size("sendtoall.png")[0], size("requestall.png")[0]
            self.assertGreaterEqual(0.225 * panel - send_all / 2, 0)
            self.assertLessEqual(0.225 * panel + send_all / 2, 0.675 * panel - request_all / 2)
            self.assertLessEqual(0.675 * panel + request_all / 2, panel)
            self.assertLessEqual(size("send-coins.png")[0], 290 - 180)
            self.assertLessEqual(290 + size("send-coins.png")[0] / 2, panel)
            self.assertLessEqual(size("invite-friends.png")[0], panel)
            self.assertLessEqual(panel - 60 + size("msg-btn.png")[0] / 2, panel)
            self.assertLessEqual(size("avatar-frame.png")[1] * 1.06, 112)  # friend row pitch


class TextsFit(unittest.TestCase):
    """Localized texts drawn in fixed-width places, at their font sizes."""

    # key, font size, room in design units
    PLACES = [
        ("askfb", 24, 2 * (300 * 0.43) - 16),
        ("useahint", 24, 2 * (300 * 0.45) - 16),
        ("expose_emoji", 28, 482 * 0.80 - 30),
        ("remove_emoji", 28, 482 * 0.80 - 30),
        ("solve_question", 28, 482 * 0.80 - 30),
        ("get_coins", 36, 345 - 20),
        ("sku1_title", 30, 371 - 20), ("sku2_title", 30, 371 - 20), ("sku3_title", 30, 371 - 20),
        ("sku4_title", 30, 371 - 20), ("sku5_title", 30, 371 - 20),
        ("tweet", 27, 477 - 56 - 40 - 18), ("share_on_fb_capital", 27, 477 - 56 - 40 - 18),
        ("rate_app", 36, 508 - 20), ("share_on_twitter_capital", 36, 508 - 20),
        ("continue", 30, 340 - 20), ("play", 28, 340 - 20), ("moreapps", 28, 340 - 20),
        ("buycoins", 28, 340 - 20), ("hints", 64, 588 - 40), ("settings", 64, 588 - 40),
        ("sound", 39, 588 - 160 - 20), ("push_notifications", 39, 588 - 160 - 20),
        ("enjoying_game", 52, 588 - 40), ("rating_text", 28, 588 - 40),
        ("more_level_add_msg", 34, 620), ("beat_the_game", 36, 620), ("congratulations", 64, 620),
        ("you_are_correct", 55, 620), ("close_menu", 30, 350 - 100 - 10),
    ] + [(key, 24, 350 - 70 - 10) for key in ("home", "store", "achievements_lower", "twitter_share",
                                              "fb_share", "moreapps_lower", "rate_app_lower",
                                              "share_lowercase", "daily_rewards_lower",
                                              "settings_lower", "data_settings_lower")]

    def test_texts_fit_where_they_are_drawn(self):
        strings = load_plist(RESOURCES / "strings-en.xml")
        fonts = {}
        for key, points, room in self.PLACES:
            with self.subTest(key=key):
                font = fonts.setdefault(points, ImageFont.truetype(str(RESOURCES / GAME_FONT), points))
                for line in strings[key].split("%s"):
                    self.assertLessEqual(font.getlength(line), room, line)


class ConfettiFalls(unittest.TestCase):
    def test_emitter_has_the_shared_keys_and_covers_the_width(self):
        folder = RESOURCES / "animations" / "cenfetti"
        emitter = load_plist(folder / "cenfetti-falling.plist")
        self.assertEqual(sorted(emitter), sorted(PARTICLE_KEYS))
        for key in ("emitterType", "blendFuncSource", "blendFuncDestination"):
            self.assertIsInstance(emitter[key], int, key)
        with Image.open(folder / emitter["textureFileName"]) as texture:
            texture.verify()
        self.assertLessEqual(emitter["sourcePositionx"] - emitter["sourcePositionVariancex"], 0)
        self.assertGreaterEqual(emitter["sourcePositionx"] + emitter["sourcePositionVariancex"], 640)
        self.assertLess(emitter["gravityy"], 0)
        shower = emitter["duration"] + emitter["particleLifespan"]
        self.assertTrue(2.5 <= shower <= 4.5, shower)


if __name__ == "__main__":
    unittest.main(verbosity=1)
