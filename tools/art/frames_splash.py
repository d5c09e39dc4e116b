"""Frames of the splash sheet (splash.plist / splash.png), drawn for a red
(224, 12, 12) background: the maker's wordmark, a brain and two gears that
the splash scene turns."""

from svg import (
    Art, FONT, WHITE, YELLOW, YELLOW_DARK, circle, gear_path, path, stroke_path,
    text,
)

BRAIN_PINK = "#ffb3cf"
BRAIN_LINE = "#e0709b"


def brain():
    w, h = 220, 176
    lobes = ("M110,18 C92,4 62,6 54,26 C32,22 14,40 20,62 C4,74 4,104 22,116 "
             "C18,140 40,160 64,154 C76,170 100,170 110,158 C120,170 144,170 156,154 "
             "C180,160 202,140 198,116 C216,104 216,74 200,62 C206,40 188,22 166,26 "
             "C158,6 128,4 110,18 Z")
    folds = ("M110,22 L110,156 M56,30 C64,46 80,50 92,44 M24,66 C40,70 50,84 46,100 "
             "M26,116 C44,112 60,120 64,136 M164,30 C156,46 140,50 128,44 "
             "M196,66 C180,70 170,84 174,100 M194,116 C176,112 160,120 156,136 "
             "M70,76 C80,86 96,84 100,74 M120,96 C128,108 146,108 150,98")
    return Art(w, h,
               path(lobes, fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round")
               + path(lobes, fill=BRAIN_PINK)
               + stroke_path(folds, BRAIN_LINE, 5))


def gear(size, teeth, face, rim):
    c = size / 2
    return Art(size, size,
               path(gear_path(c, c, c - 3, c * 0.72, teeth, c * 0.32), fill=face,
                    fill_rule="evenodd", stroke=rim, stroke_width=3, stroke_linejoin="round"))


def wordmark():
    # The text runs about 426 units at this size; the dot follows it.
    return Art(460, 84,
               text(4, 58, "pictoria games", 54, fill=WHITE, family=FONT, anchor="start")
               + circle(446, 53, 7, fill=YELLOW))


def frames():
    return {
        "tallowick.png": wordmark(),
        "brain.png": brain(),
        "big-gear.png": gear(84, 10, YELLOW, YELLOW_DARK),
        "small-gear.png": gear(56, 8, WHITE, "#d6d6d6"),
    }
