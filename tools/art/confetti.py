"""The level-up confetti: one gravity emitter and its texture.

Paper strips start just above the 1136-unit screen across the whole 640-unit
width, tumble and fall past the bottom; emission lasts 1 s and the strips
live about 2.6 s, so the shower is over in about three and a half seconds.
"""

import plistlib

from render import render_pixels
from svg import Art, rect

TEXTURE = "cenfetti.png"
TEXTURE_PIXELS = 48

EMITTER = {
    "maxParticles": 400.0,
    "duration": 1.0,
    "particleLifespan": 2.6,
    "particleLifespanVariance": 0.3,
    "angle": 270.0,
    "angleVariance": 25.0,
    "speed": 200.0,
    "speedVariance": 60.0,
    "gravityx": 0.0,
    "gravityy": -350.0,
    "sourcePositionx": 320.0,
    "sourcePositiony": 1150.0,
    "sourcePositionVariancex": 320.0,
    "sourcePositionVariancey": 20.0,
    "startParticleSize": 20.0,
    "startParticleSizeVariance": 6.0,
    "finishParticleSize": -1.0,
    "finishParticleSizeVariance": 0.0,
    # Any bright colour: mid values with full variance, never transparent.
    "startColorRed": 0.6, "startColorGreen": 0.6, "startColorBlue": 0.6, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.4, "startColorVarianceGreen": 0.4,
    "startColorVarianceBlue": 0.4, "startColorVarianceAlpha": 0.0,
    "finishColorRed": 0.6, "finishColorGreen": 0.6, "finishColorBlue": 0.6, "finishColorAlpha": 0.9,
    "finishColorVarianceRed": 0.4, "finishColorVarianceGreen": 0.4,
    "finishColorVarianceBlue": 0.4, "finishColorVarianceAlpha": 0.0,
    "rotationStart": 0.0,
    "rotationStartVariance": 180.0,
    "rotationEnd": 360.0,
    "rotationEndVariance": 360.0,
    "emitterType": 0,
    "blendFuncSource": 770,
    "blendFuncDestination": 771,
    "textureFileName": TEXTURE,
}


def strip():
    """A white paper strip; the emitter colours it."""
    s = TEXTURE_PIXELS
    return Art(s, s, rect(2, s * 0.30, s - 4, s * 0.40, s * 0.06))


def build(folder):
    folder.mkdir(parents=True, exist_ok=True)
    render_pixels(strip(), TEXTURE_PIXELS, TEXTURE_PIXELS).save(folder / TEXTURE, optimize=True)
    with open(folder / "cenfetti-falling.plist", "wb") as out:
        plistlib.dump(EMITTER, out, sort_keys=True)
