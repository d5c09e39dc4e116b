"""Frames of the social sheet (social.plist / social.png).

The social panel is 366 units wide; the tabs stick out of its edge, the row
buttons sit between the avatar (x 70) and the panel's right edge.  Buttons
that are tinted by their cool-down state are drawn white.
"""

from svg import (
    Art, GREEN_DARK, GREEN_LIGHT, SHADE, WHITE, YELLOW,
    YELLOW_DARK, circle, envelope, lipped_button, path, person, rect,
)

TAB_W, TAB_H = 80, 96
# Square on the left (it runs under the screen edge), rounded on the right.
TAB_SHAPE = (f"M0,0 H{TAB_W - 22} A22,22 0 0 1 {TAB_W},22 V{TAB_H - 22} "
             f"A22,22 0 0 1 {TAB_W - 22},{TAB_H} H0 Z")


def tab(face, lip, icon):
    return Art(TAB_W, TAB_H,
               path(TAB_SHAPE, fill=lip)
               + path(TAB_SHAPE, fill=face, transform="translate(0,-4) scale(1,0.98)")
               + icon)


def tabs():
    return {
        "tab1.png": tab(YELLOW, YELLOW_DARK, envelope(16, 32, 46, 32, WHITE, YELLOW_DARK)),
        "tab2.png": tab(GREEN_LIGHT, GREEN_DARK,
                        person(50, 44, 30, WHITE) + person(32, 48, 38, WHITE)),
        "tab-shadow.png": Art(TAB_W, TAB_H, path(TAB_SHAPE, fill="#000000", fill_opacity=0.38)),
        "badge.png": Art(40, 40, circle(20, 20, 19, fill=WHITE)),
    }


def white_button(w, h, radius):
    """A tinted button: white face, a darker lip."""
    return Art(w, h, lipped_button(w, h, WHITE, SHADE, radius, 5))


def buttons():
    social_blue = "#2b4dad"  # (43, 77, 173), the share colour of the coin store
    return {
        "fbconnect.png": Art(300, 64,
            lipped_button(300, 64, social_blue, "#1c3378", 22, 6)
            + circle(44, 29, 21, fill=WHITE, fill_opacity=0.2)
            + person(50, 30, 22, WHITE) + person(38, 32, 28, WHITE)),
        "invite-friends.png": Art(320, 70,
            lipped_button(320, 70, YELLOW, YELLOW_DARK, 24, 7)
            + rect(18, 6, 284, 13, 6.5, fill=WHITE, fill_opacity=0.25)),
        "sendtoall.png": white_button(136, 50, 18),
        "requestall.png": white_button(184, 50, 18),
        "send-coins.png": white_button(104, 40, 14),
        "msg-btn.png": white_button(104, 44, 16),
        "invite-to-play.png": Art(170, 44, lipped_button(170, 44, GREEN_LIGHT, GREEN_DARK, 16, 5)),
        # Tinted light grey; the hole is a little smaller than the avatar so
        # the ring hides the avatar's edge.
        "avatar-frame.png": Art(80, 80,
            path("M20,0 H60 A20,20 0 0 1 80,20 V60 A20,20 0 0 1 60,80 H20 A20,20 0 0 1 0,60 V20 A20,20 0 0 1 20,0 Z "
                 "M21,6 A15,15 0 0 0 6,21 V59 A15,15 0 0 0 21,74 H59 A15,15 0 0 0 74,59 V21 A15,15 0 0 0 59,6 Z",
                 fill=WHITE, fill_rule="evenodd")),
    }


def frames():
    out = {}
    out.update(tabs())
    out.update(buttons())
    return out

