"""Frames of the game sheet (game.plist / game.png).

Sizes follow where the scenes draw them: header glyphs fit the 80-unit header
of the shortest screen, the two "button-with-shadow.png" buttons sit side by
side either side of x 320, 9-slice frames keep their corners inside the cap
insets the dialogs use.  Frames the code tints are drawn white.
"""

from svg import (
    Art, BLUE, BLUE_DARK, GREEN, GREEN_DARK, GREEN_LIGHT, GREY, GREY_LIGHT, INK,
    NAVY, ORANGE, PURPLE, RED, SHADE, SKY, SKY_DARK, WHITE, YELLOW,
    YELLOW_DARK, YELLOW_PALE, blur_filter, chevron_left, circle, coin, cross,
    ellipse, envelope, gear_path, group, lipped_button, linear_gradient, path,
    person, polygon, rect, speaker, star_points, stroke_path, text, tick,
    trophy,
)

ROBOTO = "Roboto"
MESSAGE_BUBBLE = ("M30,2 H450 A28,28 0 0 1 478,30 V54 A28,28 0 0 1 450,82 H446 L464,99 L414,82 "
                  "H30 A28,28 0 0 1 2,54 V30 A28,28 0 0 1 30,2 Z")
AVATAR_RING = ("M21,5 H55 A16,16 0 0 1 71,21 V55 A16,16 0 0 1 55,71 H21 A16,16 0 0 1 5,55 V21 A16,16 0 0 1 21,5 Z "
            "M23,11 A12,12 0 0 0 11,23 V53 A12,12 0 0 0 23,65 H53 A12,12 0 0 0 65,53 V23 A12,12 0 0 0 53,11 Z")


LEVEL_CIRCLE = 64
# How far the level circle reaches past the bar's start (46 units right of the circle's left edge).
BAR_TUCK = LEVEL_CIRCLE - 46
# Wide enough for the bar of a full level beside the circle, with a margin like the bar's height.
PILL_W = 192


def header_glyphs():
    return {
        # Tinted black by the puzzle header and the social panel.
        "back.png": Art(56, 56, chevron_left(28, 28, 44, WHITE, 9)),
        "menu.png": Art(52, 44, "".join(rect(4, y, 44, 8, 4) for y in (4, 18, 32))),
        # Tinted black: a see-through dark pill under the white counter text and the level bar.
        "progress.png": Art(PILL_W, 44, rect(0, 0, PILL_W, 44, 22, fill_opacity=0.32)),
        # The header starts the bar 46 units right of the level circle's left edge and moves
        # it 1.22 units per percent; the BAR_TUCK units beyond the usual 122 stay under the
        # circle, so the fill seems to come out of the circle's edge and shows a tenth of its
        # length on a level's first puzzle.
        "progress-bar.png": Art(122 + BAR_TUCK, 20,
            linear_gradient("bar", [(0, GREEN_LIGHT), (1, GREEN)])
            + rect(0, 0, 122 + BAR_TUCK, 20, 10, fill="url(#bar)")
            + rect(6, 3, 110 + BAR_TUCK, 5, 2.5, fill_opacity=0.35)),
        "progress-circle.png": Art(LEVEL_CIRCLE, LEVEL_CIRCLE,
            circle(32, 33, 30, fill=BLUE_DARK)
            + circle(32, 31, 30, fill=WHITE)
            + circle(32, 31, 26, fill=BLUE)),
        "crown.png": Art(56, 56, coin(28, 27, 26)),
        "coins-plus.png": Art(40, 40,
            circle(20, 21, 18, fill=GREEN_DARK) + circle(20, 19, 18, fill=GREEN_LIGHT)
            + stroke_path("M20,11 L20,27 M12,19 L28,19", WHITE, 5)),
    }


def board_frames():
    shadow_blur = blur_filter("soft", 3)
    return {
        # Centred at x 350 on both boards, it ends left of the help scene's avatar (x 582)
        # and clear of the social tabs; the help scene stretches it lower between its
        # corners (48 units, the nine-slice insets).
        "question-box.png": Art(376, 190,
            rect(4, 10, 368, 176, 40, fill=SKY_DARK, fill_opacity=0.35)
            + rect(4, 4, 368, 176, 40, fill=WHITE, stroke=SKY, stroke_width=5)),
        "emoji-spot.png": Art(92, 92,
            rect(4, 4, 84, 84, 22, fill=WHITE, fill_opacity=0.55,
                 stroke=SKY_DARK, stroke_width=3, stroke_opacity=0.55)),
        "emoji-shadow.png": Art(84, 20,
            shadow_blur + ellipse(42, 10, 34, 5, fill="#000000", fill_opacity=0.28, filter="url(#soft)")),
        # The friend's speech bubble; its tail points down to the avatar at x 582.
        "solve-message-box.png": Art(480, 104,
            path(MESSAGE_BUBBLE, fill=SKY_DARK, fill_opacity=0.35, transform="translate(0,4)")
            + path(MESSAGE_BUBBLE, fill=WHITE, stroke=SKY, stroke_width=4, stroke_linejoin="round")),
        # The avatar (56 units) shows through the hole; only the ring casts a shadow.
        "avatar-frame-shadow.png": Art(76, 76,
            blur_filter("drop", 2)
            + path(AVATAR_RING, fill="#000000", fill_opacity=0.35, fill_rule="evenodd",
                   filter="url(#drop)", transform="translate(0,3)")
            + path(AVATAR_RING, fill=WHITE, fill_rule="evenodd")),
    }


def buttons():
    return {
        # White so that the tint (white, green, yellow, grey, blues) shows; the
        # lip stays a shade darker under any tint.  Corners stay inside the
        # 10-unit cap insets.
        "base-button.png": Art(200, 50, lipped_button(200, 50, WHITE, SHADE, 10, 5)),
        "button-with-shadow.png": Art(300, 88,
            rect(0, 4, 300, 84, 26, fill="#000000", fill_opacity=0.12)
            + lipped_button(300, 84, WHITE, SHADE, 24, 7)),
        # A warmer lower half keeps the white captions readable.
        "button-yellow.png": Art(340, 72,
            linear_gradient("sunny", [(0, YELLOW), (1, "#f2ad00")])
            + lipped_button(340, 72, "url(#sunny)", YELLOW_DARK, 26, 7)
            + rect(18, 6, 304, 14, 7, fill=WHITE, fill_opacity=0.25)),
        "ad-button.png": Art(220, 64,
            lipped_button(220, 64, YELLOW, YELLOW_DARK, 22, 6)
            + rect(14, 5, 192, 11, 5.5, fill=WHITE, fill_opacity=0.25)),
        "rect.png": Art(16, 16, rect(0, 0, 16, 16)),
        "decline.png": Art(240, 68,
            lipped_button(240, 68, GREY_LIGHT, GREY, 24, 6)
            + text(120, 42, "DECLINE", 26, fill="#4d4d4d", family=ROBOTO)),
        "rounded_accept.png": Art(240, 68,
            lipped_button(240, 68, GREEN_LIGHT, GREEN_DARK, 24, 6)
            + text(120, 42, "ACCEPT", 26, fill=WHITE, family=ROBOTO)),
    }


def button_icons():
    bulb = (circle(24, 21, 15, fill=YELLOW, stroke=YELLOW_DARK, stroke_width=3)
            + rect(17, 34, 14, 9, 3, fill=GREY, stroke="#6b747c", stroke_width=2)
            + rect(19, 44, 10, 5, 2.5, fill="#6b747c")
            + stroke_path("M24,1 L24,3 M7,8 L9,10 M41,8 L39,10 M2,22 L5,22 M46,22 L43,22", YELLOW_DARK, 3)
            + path("M17,20 A7,7 0 0 1 24,13", fill="none", stroke=WHITE, stroke_width=3,
                   stroke_linecap="round"))
    return {
        "ask-friend-icon.png": Art(56, 48,
            person(38, 24, 34, SKY) + person(22, 26, 40, BLUE)),
        "use-hint-icon.png": Art(48, 52, group(bulb, transform="translate(0,1)")),
    }


def hint_choice_icons():
    return {
        "video-ad-large-ico.png": Art(120, 96,
            rect(2, 6, 116, 78, 16, fill=BLUE_DARK)
            + rect(2, 2, 116, 78, 16, fill=BLUE)
            + rect(12, 12, 96, 58, 9, fill=SKY)
            + polygon([(50, 26), (50, 56), (76, 41)], fill=WHITE, stroke=WHITE, stroke_width=4,
                      stroke_linejoin="round")
            + rect(44, 84, 32, 10, 5, fill=BLUE_DARK)),
        # A stack of coins behind one standing coin.
        "coin-large-ico.png": Art(104, 104,
            "".join(ellipse(72, 88 - 11 * i + 5, 28, 10, fill=YELLOW_DARK)
                    + ellipse(72, 88 - 11 * i, 28, 10, fill=YELLOW)
                    + ellipse(72, 88 - 11 * i, 20, 6, fill="none", stroke=YELLOW_DARK,
                              stroke_width=2, stroke_opacity=0.5)
                    for i in range(4))
            + coin(38, 50, 34)),
    }


def rating_and_checks():
    star = star_points(40, 41, 38, 17)
    return {
        "rate-star.png": Art(80, 78,
            polygon([(x, y + 3) for x, y in star], fill=YELLOW_DARK, stroke=YELLOW_DARK,
                    stroke_width=5, stroke_linejoin="round")
            + polygon(star, fill=YELLOW, stroke=YELLOW, stroke_width=5, stroke_linejoin="round")
            + polygon(star_points(40, 41, 20, 9), fill=WHITE, fill_opacity=0.25)),
        "check.png": Art(60, 60,
            rect(3, 6, 54, 52, 14, fill=GREEN_DARK) + rect(3, 2, 54, 52, 14, fill=GREEN_LIGHT)
            + tick(30, 28, 34, WHITE, 7)),
        "uncheck.png": Art(60, 60,
            rect(3, 6, 54, 52, 14, fill=GREY) + rect(3, 2, 54, 52, 14, fill=WHITE, stroke=GREY,
                                                    stroke_width=3)),
        "green-tick.png": Art(52, 48,
            tick(26, 24, 40, WHITE, 16) + tick(26, 24, 40, GREEN, 9)),
    }


def home_buttons():
    def round_button(face, lip, content):
        return Art(96, 96,
                   circle(48, 51, 44, fill=lip) + circle(48, 47, 44, fill=WHITE)
                   + circle(48, 47, 38, fill=face) + content)
    return {
        # The spelling is the one the home scene asks for.
        "achievments.png": round_button(ORANGE, "#c96f00", trophy(48, 48, 46, WHITE, ORANGE)),
        "mail.png": round_button(BLUE, BLUE_DARK, envelope(27, 33, 42, 30, WHITE, BLUE)),
        "sound-on.png": round_button(GREEN_LIGHT, GREEN_DARK,
            speaker(44, 47, 34, WHITE)
            + stroke_path("M55,39 A11,11 0 0 1 55,55 M61,33 A19,19 0 0 1 61,61", WHITE, 4.5)),
        "sound-off.png": round_button(GREY, "#6b747c",
            speaker(42, 47, 34, WHITE) + cross(62, 47, 13, WHITE, 4.5)),
    }


def menu_icons():
    """The slide menu's glyphs: white, 44 units, tinted black by the menu."""
    s = 5  # stroke width

    def icon(body):
        return Art(44, 44, body)

    # A round cartoon bird with an eye cut out, flying right.
    bird = path("M7,29 C7,19 13,12 22,12 C27,12 31,14 33,18 L41,19 L34,24 C33,32 27,37 19,37 "
                "C14,37 10,35 8,33 L2,35 L5,29 Z M28,19 A2.4,2.4 0 1 0 28,19.01 Z", fill_rule="evenodd")
    gift = (rect(6, 20, 14, 19, 3) + rect(24, 20, 14, 19, 3) + rect(3, 12, 17, 7, 3) + rect(24, 12, 17, 7, 3)
            + stroke_path("M22,11 C17,3 9,5 12,10 Z M22,11 C27,3 35,5 32,10 Z", WHITE, 3))
    return {
        "ico-home.png": icon(path("M22,5 L40,21 L35,21 L35,39 L26,39 L26,29 L18,29 L18,39 L9,39 L9,21 L4,21 Z",
                                  stroke=WHITE, stroke_width=2, stroke_linejoin="round")),
        "ico-store.png": icon(stroke_path("M4,8 L10,8 L15,29 L35,29 L39,14 L12,14", WHITE, 5)
                              + circle(17, 36, 4) + circle(33, 36, 4)),
        "ico-achievements.png": icon(trophy(22, 23, 40, WHITE, WHITE)),
        "ico-twitter.png": icon(bird),
        "ico-fb.png": icon(person(29, 20, 26, WHITE) + person(15, 23, 32, WHITE)),
        "ico-more_apps.png": icon("".join(rect(x, y, 16, 16, 5) for x in (4, 24) for y in (4, 24))),
        "ico-rate.png": icon(polygon(star_points(22, 23, 20, 9), stroke=WHITE, stroke_width=3,
                                     stroke_linejoin="round")),
        "ico-share.png": icon(stroke_path("M12,22 L32,11 M12,22 L32,33", WHITE, 4)
                              + circle(11, 22, 7) + circle(33, 10, 7) + circle(33, 34, 7)),
        "ico-daily-rewards.png": icon(gift),
        "ico-settings.png": icon(path(gear_path(22, 22, 20, 14, 8, 6), fill_rule="evenodd")),
        "ico-mydata.png": icon(stroke_path("M22,4 L37,10 C37,25 31,34 22,40 C13,34 7,25 7,10 Z", WHITE, s)
                               + tick(22, 22, 18, WHITE, 5)),
    }


def frames():
    out = {}
    for part in (header_glyphs, board_frames, buttons, button_icons, hint_choice_icons,
                 rating_and_checks, home_buttons, menu_icons):
        out.update(part())
    return out
