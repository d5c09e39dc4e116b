#!/usr/bin/python3
"""Synthesises the fourteen sound effects into resources/sounds/<name>.mp3.

Usage: tools/sound/make_sounds.py [RESOURCES_DIR]

Each effect is a few tones or noise sweeps made with sox, mixed, levelled to
the same loudness (RMS -16 dBFS, peaks held under -1 dBFS) and encoded to mono
MP3 with lame.  sox runs in repeatable mode, so a rerun writes the same files.
"""

import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
TARGET_RMS_DB = -16.0
PEAK_CEILING_DB = -1.0
SOX = ["sox", "-R", "-D", "-q"]

C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77
C6, E6, G6, B6, C7 = 1046.5, 1318.5, 1568.0, 1975.5, 2093.0


@dataclass(frozen=True)
class Tone:
    """One voice: a sox synth wave from `start` Hz to `end` Hz (a sweep when
    they differ), starting `at` seconds into the effect."""
    wave: str
    start: float
    duration: float
    at: float = 0.0
    end: float = 0.0
    volume: float = 1.0
    attack: float = 0.005
    release: float = 0.0

    def synth_args(self):
        freq = f"{self.start:g}" if not self.end else f"{self.start:g}:{self.end:g}"
        release = self.release or self.duration * 0.8
        args = ["synth", f"{self.duration:g}", self.wave]
        if self.wave not in ("whitenoise", "pinknoise", "brownnoise"):
            args.append(freq)
        args += ["fade", "q", f"{self.attack:g}", f"{self.duration:g}", f"{release:g}",
                 "vol", f"{self.volume:g}", "pad", f"{self.at:g}"]
        return args


def notes(wave, freqs, step, duration, start=0.0, volume=1.0):
    return [Tone(wave, f, duration, at=start + i * step, volume=volume) for i, f in enumerate(freqs)]


EFFECTS = {
    "Kivo_ButtonClick": [Tone("sine", 1500, 0.035, release=0.03), Tone("triangle", 750, 0.05, volume=0.6)],
    "Kivo_BuyItem": notes("triangle", [E6, B6], 0.08, 0.28) + [Tone("sine", C7, 0.3, at=0.16, volume=0.5)],
    "Kivo_CoinFly": [Tone("sine", G6, 0.09), Tone("sine", C7, 0.3, at=0.07)],
    "Kivo_Correct": notes("triangle", [C5, E5, G5, C6], 0.09, 0.32),
    "Kivo_Incorrect": [Tone("square", 233, 0.18, volume=0.45), Tone("square", 185, 0.3, at=0.17, volume=0.45)],
    "Kivo_Letter_Add": [Tone("sine", 420, 0.07, end=950, release=0.05)],
    "Kivo_Letter_Remove": [Tone("sine", 950, 0.08, end=380, release=0.06)],
    "Kivo_LevelUp": notes("triangle", [G5, C6, E6], 0.11, 0.22)
                    + [Tone("triangle", f, 0.75, at=0.33, volume=0.7) for f in (C6, E6, G6)],
    "Kivo_Power_ExposeLetter": [Tone("sine", 600, 0.45, end=1800, release=0.25),
                                Tone("sine", 1200, 0.45, end=3600, volume=0.35, release=0.3)],
    "Kivo_Power_RemoveLetters": [Tone("pinknoise", 0, 0.45, attack=0.05, release=0.35),
                                 Tone("sine", 900, 0.4, end=200, volume=0.5, release=0.3)],
    "Kivo_Power_SolveQuestion": notes("sine", [C6, D5 * 2, E6, G6, A5 * 2, C7], 0.06, 0.2)
                                + [Tone("triangle", f, 0.5, at=0.36, volume=0.6) for f in (C6, G6)],
    "Kivo_TabSwitch": [Tone("sine", 1100, 0.04, release=0.035), Tone("sine", 1500, 0.05, at=0.06, release=0.045)],
    "Kivo_Window_Appear": [Tone("sine", 320, 0.18, end=760, release=0.1),
                           Tone("pinknoise", 0, 0.16, volume=0.12, attack=0.04, release=0.1)],
    "Kivo_Window_Disappear": [Tone("sine", 760, 0.18, end=320, release=0.1),
                              Tone("pinknoise", 0, 0.16, volume=0.12, attack=0.04, release=0.1)],
}


# Softening applied to the mix: buzzers and noise sweeps lose their harsh top.
FILTERS = {
    "Kivo_Incorrect": ["lowpass", "1800"],
    "Kivo_Power_RemoveLetters": ["lowpass", "3500"],
    "Kivo_Window_Appear": ["lowpass", "4000"],
    "Kivo_Window_Disappear": ["lowpass", "4000"],
}


def run(args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def stats(path):
    """(RMS dB, peak dB) of a file, from sox's stats effect."""
    out = run(SOX + [str(path), "-n", "stats"]).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def make_effect(name, tones, out_dir, work):
    voices = []
    for i, tone in enumerate(tones):
        voice = work / f"{name}-{i}.wav"
        run(SOX + ["-n", "-r", str(RATE), "-c", "1", "-b", "16", str(voice)] + tone.synth_args())
        voices.append(str(voice))
    mixed = work / f"{name}-mix.wav"
    inputs = voices if len(voices) == 1 else ["-m"] + voices
    run(SOX + inputs + [str(mixed)] + FILTERS.get(name, []))
    rms, peak = stats(mixed)
    gain = min(TARGET_RMS_DB - rms, PEAK_CEILING_DB - peak)
    levelled = work / f"{name}.wav"
    run(SOX + [str(mixed), str(levelled), "gain", f"{gain:.2f}"])
    run(["lame", "--quiet", "-m", "m", "-b", "96", "--noreplaygain", str(levelled),
         str(out_dir / f"{name}.mp3")])


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources"
    out_dir = root / "sounds"
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, tones in EFFECTS.items():
            make_effect(name, tones, out_dir, Path(tmp))


if __name__ == "__main__":
    main()
