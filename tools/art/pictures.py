"""Stand-alone pictures (files of their own, not sheet frames).

`PICTURES` are drawn in design units and rendered at each folder's density.
`FIXED_PIXEL_PICTURES` have the same pixel size in both folders because the
code reads them in pixels: the avatar mask and the house avatar match the
100-pixel avatars fetched from the network, and the menu shadow tile is
sampled by texel rectangle (1, 0, 255, S).
"""

from svg import (
    Art, BLUE, BLUE_DARK, FONT, GREEN_LIGHT, GREY, INK, NAVY, ORANGE,
    PINK, SKY, SKY_DARK, SKY_PALE, WHITE, YELLOW, YELLOW_DARK,
    circle, close_button, coin, group, lipped_button, linear_gradient, path,
    person, rect, stroke_path, text, tick,
)


def panel(w, h, radius=40, border=8):
    """The friendly dialog panel: white, sky border, a darker lower lip."""
    return (rect(0, 6, w, h - 6, radius, fill=SKY_DARK)
            + rect(0, 0, w, h - 6, radius, fill=SKY)
            + rect(border, border, w - 2 * border, h - 6 - 2 * border, radius - border, fill=WHITE))


def dialog():
    # 9-slice with cap insets (0, 100, 588, 643): the top 100 units stay as
    # drawn, so the close mark under the 90 x 90 hotspot never distorts.
    return Art(588, 743, panel(588, 743) + close_button(548, 40, 22))


def round_border():
    return Art(250, 390,
               rect(2, 2, 246, 386, 28, fill=SKY_PALE, stroke=SKY, stroke_width=4))


DAY_X = (70, 165, 265, 370, 470)   # left edges of the five ticks
DAY_COINS = (10, 15, 20, 25, 30)


def daily_rewards():
    w, h = 588, 640
    flip = lambda y: h - y  # card positions are given from the bottom
    days = []
    for day, (x, amount) in enumerate(zip(DAY_X, DAY_COINS), start=1):
        cx = x + 26
        days.append(text(cx, flip(325) - 48, f"DAY {day}", 17, fill=INK)
                    + circle(cx, flip(325), 34, fill=WHITE, stroke=SKY, stroke_width=4)
                    + coin(cx - 15, flip(325) + 56, 9)
                    + text(cx + 10, flip(325) + 62, str(amount), 18, fill=INK))
    body = (panel(w, h)
            + path(f"M8,40 A32,32 0 0 1 40,8 H{w - 40} A32,32 0 0 1 {w - 8},40 V64 H8 Z", fill=SKY)
            + text(w / 2, 46, "DAILY REWARDS", 30, fill=WHITE)
            + close_button(543, 37, 22)
            + rect(28, flip(430), w - 56, 190, 26, fill=SKY_PALE)
            + "".join(days)
            + group(lipped_button(280, 70, YELLOW, YELLOW_DARK, 24, 7),
                    transform=f"translate({w / 2 - 140},{flip(95) - 35})"))
    return Art(w, h, body)


def fb_permission():
    w, h = 560, 560
    rows = []
    for i, line in enumerate(("Your public profile", "Your friend list")):
        y = 200 + i * 64
        rows.append(circle(96, y, 22, fill=GREEN_LIGHT) + tick(96, y, 24, WHITE, 5)
                    + text(134, y + 10, line, 28, fill=INK, anchor="start"))
    button_y = h - 0.285 * h
    body = (panel(w, h)
            + close_button(520, 40, 20)
            + "".join(rows)
            + group(lipped_button(320, 92, "#2b4dad", "#1c3378", 30, 8)
                    + person(62, 44, 40, WHITE)
                    + text(176, 58, "LOG IN", 36, fill=WHITE),
                    transform=f"translate({w / 2 - 160},{button_y - 46})")
            + text(w / 2, h - 44, "We never post without asking.", 20, fill=GREY))
    return Art(w, h, body)


def smiley(cx, cy, r, face):
    return (circle(cx, cy + r * 0.08, r, fill=NAVY, fill_opacity=0.25)
            + circle(cx, cy, r, fill=face, stroke=WHITE, stroke_width=r * 0.12)
            + circle(cx - r * 0.32, cy - r * 0.18, r * 0.11, fill=NAVY)
            + circle(cx + r * 0.32, cy - r * 0.18, r * 0.11, fill=NAVY)
            + stroke_path(f"M{cx - r * 0.42},{cy + r * 0.18} Q{cx},{cy + r * 0.62} {cx + r * 0.42},{cy + r * 0.18}",
                          NAVY, r * 0.12))


def logo():
    w, h = 600, 340
    letters = "Pictoria"
    colours = (YELLOW, GREEN_LIGHT, ORANGE, PINK, SKY, YELLOW, GREEN_LIGHT, ORANGE)
    spans = "".join(f'<tspan fill="{c}">{ch}</tspan>' for ch, c in zip(letters, colours))
    title = lambda extra: (f'<text x="{w / 2}" y="212" font-family="{FONT}" font-weight="bold" '
                           f'font-size="112" text-anchor="middle" {extra}>')
    body = (smiley(120, 62, 38, YELLOW) + smiley(300, 50, 44, GREEN_LIGHT) + smiley(480, 62, 38, PINK)
            + title(f'fill="{NAVY}" stroke="{NAVY}" stroke-width="26" stroke-linejoin="round" '
                    f'transform="translate(0,8)" fill-opacity="0.35" stroke-opacity="0.35"') + letters + "</text>"
            + title(f'fill="{BLUE_DARK}" stroke="{BLUE_DARK}" stroke-width="26" stroke-linejoin="round"') + letters + "</text>"
            + title(f'fill="{WHITE}" stroke="{WHITE}" stroke-width="12" stroke-linejoin="round"') + letters + "</text>"
            + title("") + spans + "</text>"
            + rect(130, 262, 340, 56, 28, fill=BLUE_DARK)
            + rect(130, 256, 340, 56, 28, fill=BLUE)
            + text(w / 2, 294, "say it in emoji", 28, fill=WHITE))
    return Art(w, h, body)


FOOTER_W, FOOTER_H = 640, 300
# The hill's top edge lies this far below the picture's top at its highest.
FOOTER_CREST = 8


def home_footer():
    """The hill the home scene's small buttons stand on.

    Its top edge runs along the buttons' row; the white captions under the buttons
    (63 units below the row on every screen class) fall on its darker blue, where they
    read.  Taller than the highest row of a tall screen, it runs off the bottom edge.
    """
    w, h = FOOTER_W, FOOTER_H
    hill = (f"M0,{FOOTER_CREST + 14} C120,{FOOTER_CREST - 4} 220,{FOOTER_CREST - 4} 330,{FOOTER_CREST + 10} "
            f"C440,{FOOTER_CREST + 24} 540,{FOOTER_CREST + 22} {w},{FOOTER_CREST} V{h} H0 Z")
    return Art(w, h,
               linear_gradient("hill", [(0, SKY_DARK), (0.12, "#1e8fe6"), (0.4, BLUE_DARK), (1, BLUE_DARK)])
               + path(hill, fill=WHITE, fill_opacity=0.6, transform="translate(0,-5)")
               + path(hill, fill="url(#hill)"))


def mask():
    return Art(100, 100, rect(0, 0, 100, 100, 22))


def house_avatar():
    """The house friend's picture: the title's P on a sunny tile."""
    return Art(100, 100,
               linear_gradient("sun", [(0, "#ffe066"), (1, YELLOW)])
               + rect(0, 0, 100, 100, 0, fill="url(#sun)")
               + circle(50, 52, 36, fill=WHITE)
               + text(52, 76, "P", 64, fill=BLUE))


def menu_shadow_tile():
    """256 x 4 texels: the slide menu's shadow, darkening towards the panel."""
    return Art(256, 4,
               linear_gradient("fall", [(0, "#000000", 0), (0.6, "#000000", 0.08), (1, "#000000", 0.45)],
                               x2=1, y2=0)
               + rect(0, 0, 256, 4, 0, fill="url(#fall)"))


PICTURES = {
    "dialog.png": dialog(),
    "round-border.png": round_border(),
    "dailyrewards.png": daily_rewards(),
    "fb-permission.png": fb_permission(),
    "logo.png": logo(),
    "home-footer.png": home_footer(),
}

FIXED_PIXEL_PICTURES = {
    "img/mask.png": mask(),
    "img/twk.jpg": house_avatar(),
    "tile/menu-shadow-tile.png": menu_shadow_tile(),
}
