#!/usr/bin/env python3
"""Writes the game's sounds into assets/Sounds/: the effects and the music loop.

Every sound is synthesised here from oscillators, noise and envelopes, so the repository
carries the sources of what the player hears. The WAV files are committed beside the rest
of the content (the game and its installer read assets/ as it is, and building the game
needs no Python); a test runs this script again and compares the bytes. Same script, same
files: noise comes from a seeded generator of our own.

    python3 tools/soundgen/soundgen.py            # writes the files
    python3 tools/soundgen/soundgen.py --out DIR  # somewhere else, to compare

Python 3 standard library only. Mono, 16-bit, 22 050 Hz: the mixer resamples to the
device's rate."""

import argparse
import math
import os
import struct
import sys

RATE = 22050
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Sounds")
TAU = 2.0 * math.pi


class Noise:
    """xorshift32: white noise in -1..1 that is the same on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def __call__(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + (int(rest) - 4) * 12) / 12.0)


def wave(kind, phase):
    """One cycle per unit of phase."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "triangle":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if p < 0.25 else -1.0
    raise ValueError(kind)


def envelope(t, length, attack, release):
    """Linear attack, exponential-ish decay to zero at `length`."""
    if t < attack:
        return t / attack
    left = length - t
    if left <= 0.0:
        return 0.0
    if left < release:
        return left / release
    return 1.0


def tone(out, start, length, hz, kind="sine", gain=0.5, attack=0.005, decay=None, release=0.02,
         glide_to=None, vibrato=0.0, wrap=False):
    """Adds one note. `decay` (seconds) makes it fade exponentially; `glide_to` slides the
    pitch; `wrap` folds what runs past the end back to the start (for loops)."""
    n = int(length * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz if glide_to is None else hz * (glide_to / hz) ** (t / length)
        if vibrato:
            f *= 1.0 + 0.012 * math.sin(TAU * vibrato * t)
        phase += f / RATE
        g = gain * envelope(t, length, attack, release)
        if decay:
            g *= math.exp(-t / decay)
        k = s0 + i
        if wrap:
            k %= len(out)
        elif k >= len(out):
            break
        out[k] += g * wave(kind, phase)


def noise_burst(out, start, length, gain, noise, decay=0.03, lowpass=1.0, highpass=0.0, wrap=False):
    """Filtered noise: one-pole low-pass (`lowpass` 0..1, 1 = open), then a high-pass."""
    n = int(length * RATE)
    s0 = int(start * RATE)
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    for i in range(n):
        t = i / RATE
        x = noise()
        lp += lowpass * (x - lp)
        y = lp
        if highpass:
            hp = highpass * (hp + y - hp_prev_in)
            hp_prev_in = y
            y = hp
        g = gain * math.exp(-t / decay) * envelope(t, length, 0.001, 0.005)
        k = s0 + i
        if wrap:
            k %= len(out)
        elif k >= len(out):
            break
        out[k] += g * y


def normalise(out, peak):
    top = max(1e-9, max(abs(v) for v in out))
    return [v * peak / top for v in out]


def fade_edges(out, seconds=0.004):
    n = min(len(out) // 2, int(seconds * RATE))
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


# --- the effects -------------------------------------------------------------------------

def blow():
    # A padded bat on a body: a low thump falling in pitch under a short slap of noise.
    out = buffer(0.22)
    tone(out, 0.0, 0.2, 170.0, "sine", 0.9, attack=0.002, decay=0.06, glide_to=55.0)
    tone(out, 0.0, 0.08, 320.0, "triangle", 0.25, attack=0.001, decay=0.02, glide_to=120.0)
    noise_burst(out, 0.0, 0.09, 0.7, Noise(11), decay=0.018, lowpass=0.35)
    return fade_edges(normalise(out, 0.85))


def stun():
    # Stars circling a dizzy head: a wobbling chirp that falls, twice.
    out = buffer(0.75)
    for k, start in enumerate((0.0, 0.3)):
        tone(out, start, 0.4, 1568.0 - 200 * k, "sine", 0.5, attack=0.01, decay=0.2,
             glide_to=880.0 - 100 * k, vibrato=18.0)
        tone(out, start, 0.4, 2350.0 - 300 * k, "sine", 0.15, attack=0.01, decay=0.12,
             glide_to=1320.0 - 150 * k, vibrato=18.0)
    return fade_edges(normalise(out, 0.6))


def handcuffs():
    # Two metal clicks and the ratchet closing: short bright partials over noise ticks.
    out = buffer(0.45)
    noise = Noise(23)
    clicks = [(0.0, 1.0), (0.07, 0.8), (0.2, 0.45), (0.24, 0.4), (0.28, 0.35), (0.32, 0.3)]
    for start, level in clicks:
        noise_burst(out, start, 0.03, 0.6 * level, noise, decay=0.004, highpass=0.7)
        for hz, g in ((2630.0, 0.35), (3870.0, 0.25), (5210.0, 0.15)):
            tone(out, start, 0.09, hz, "sine", g * level, attack=0.0005, decay=0.018)
    return fade_edges(normalise(out, 0.7))


def coin():
    # The two-note chime of a coin landing in the purse.
    out = buffer(0.3)
    tone(out, 0.0, 0.07, note_hz("B5"), "square", 0.22, attack=0.001, release=0.01)
    tone(out, 0.06, 0.24, note_hz("E6"), "square", 0.22, attack=0.001, decay=0.09, release=0.03)
    tone(out, 0.06, 0.24, note_hz("E7"), "sine", 0.08, attack=0.001, decay=0.05)
    return fade_edges(normalise(out, 0.55))


def prison_doors():
    # Heavy barred doors sliding on their rails, then the clank as they stop.
    out = buffer(0.8)
    noise_burst(out, 0.0, 0.55, 0.6, Noise(37), decay=0.6, lowpass=0.08)
    tone(out, 0.0, 0.55, 62.0, "triangle", 0.35, attack=0.05, release=0.1, vibrato=7.0)
    tone(out, 0.0, 0.55, 124.0, "square", 0.05, attack=0.05, release=0.1)
    noise_burst(out, 0.5, 0.25, 0.7, Noise(41), decay=0.03, lowpass=0.5)
    for hz, g in ((410.0, 0.4), (1130.0, 0.25), (1790.0, 0.15)):
        tone(out, 0.5, 0.28, hz, "sine", g, attack=0.001, decay=0.06)
    return fade_edges(normalise(out, 0.8))


def upgrade():
    # A quick climbing arpeggio: something got better.
    out = buffer(0.55)
    for k, n in enumerate(("C5", "E5", "G5", "C6")):
        tone(out, 0.06 * k, 0.25, note_hz(n), "triangle", 0.45, attack=0.003, decay=0.12)
        tone(out, 0.06 * k, 0.2, note_hz(n) * 2.0, "sine", 0.1, attack=0.003, decay=0.06)
    tone(out, 0.24, 0.3, note_hz("C6"), "pulse", 0.08, attack=0.01, decay=0.12)
    return fade_edges(normalise(out, 0.6))


def level_up():
    # A small fanfare: the rising chord, held, with a sparkle on top.
    out = buffer(1.1)
    for k, n in enumerate(("G4", "C5", "E5", "G5")):
        tone(out, 0.09 * k, 0.16, note_hz(n), "square", 0.16, attack=0.003, release=0.03)
    for n in ("C5", "E5", "G5", "C6"):
        tone(out, 0.36, 0.7, note_hz(n), "triangle", 0.28, attack=0.01, decay=0.35, release=0.1)
    for k, n in enumerate(("C7", "G6", "E7", "C7")):
        tone(out, 0.4 + 0.08 * k, 0.12, note_hz(n), "sine", 0.08, attack=0.002, decay=0.04)
    return fade_edges(normalise(out, 0.65))


def end_of_day():
    # The shift is over: a cheerful little tune that settles on home.
    out = buffer(1.6)
    melody = [("E5", 0.0, 0.14), ("G5", 0.15, 0.14), ("C6", 0.3, 0.14), ("B5", 0.45, 0.14),
              ("G5", 0.6, 0.14), ("A5", 0.75, 0.14), ("C6", 0.9, 0.6)]
    for n, start, length in melody:
        tone(out, start, length, note_hz(n), "triangle", 0.4, attack=0.004, decay=0.3, release=0.05)
    for n in ("C4", "E4", "G4"):
        tone(out, 0.9, 0.65, note_hz(n), "pulse", 0.07, attack=0.01, decay=0.3, release=0.1)
    tone(out, 0.0, 0.3, note_hz("C3"), "triangle", 0.35, attack=0.005, decay=0.15)
    tone(out, 0.6, 0.3, note_hz("G2"), "triangle", 0.35, attack=0.005, decay=0.15)
    tone(out, 0.9, 0.7, note_hz("C3"), "triangle", 0.35, attack=0.005, decay=0.3, release=0.1)
    return fade_edges(normalise(out, 0.65))


# --- the music loop ----------------------------------------------------------------------

BPM = 150.0
BEAT = 60.0 / BPM
BARS = 8
# Two passes of a bright, simple progression; each bar one chord.
CHORDS = [("C3", ("C4", "E4", "G4")), ("A2", ("A3", "C4", "E4")), ("F2", ("F3", "A3", "C4")),
          ("G2", ("G3", "B3", "D4")), ("C3", ("C4", "E4", "G4")), ("A2", ("A3", "C4", "E4")),
          ("F2", ("F3", "A3", "C4")), ("G2", ("G3", "B3", "D4"))]
# (note or None, beats), four beats a bar; the second half answers the first.
MELODY = [
    ("E5", 1), ("G5", 1), ("A5", 0.5), ("G5", 0.5), ("E5", 1),
    ("C5", 1), ("E5", 1), ("D5", 1), (None, 1),
    ("F5", 1), ("A5", 1), ("C6", 0.5), ("A5", 0.5), ("F5", 1),
    ("G5", 1.5), ("F5", 0.5), ("D5", 1), (None, 1),
    ("E5", 1), ("G5", 1), ("A5", 0.5), ("G5", 0.5), ("E5", 1),
    ("C6", 1), ("B5", 1), ("A5", 1), (None, 1),
    ("A5", 1), ("F5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1),
    ("D5", 1), ("B4", 1), ("C5", 1), (None, 1),
]


def music():
    out = buffer(BARS * 4 * BEAT)
    kick, snare, hat = Noise(51), Noise(53), Noise(59)
    for bar, (root, chord) in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        # Bass: root on the beat, the octave on the off-beat, a walk on the fourth.
        for beat in range(4):
            hz = note_hz(root) * (2.0 if beat % 2 else 1.0)
            tone(out, t0 + beat * BEAT, BEAT * 0.8, hz, "triangle", 0.34, attack=0.004, decay=0.25,
                 release=0.05, wrap=True)
        # Chords: soft plucks on the off-beats.
        for beat in range(4):
            for n in chord:
                tone(out, t0 + (beat + 0.5) * BEAT, BEAT * 0.4, note_hz(n), "pulse", 0.045,
                     attack=0.003, decay=0.08, release=0.03, wrap=True)
        # Drums: kick on 1 and 3, snare on 2 and 4, a closed hat on every half beat.
        for beat in (0, 2):
            tone(out, t0 + beat * BEAT, 0.14, 120.0, "sine", 0.5, attack=0.001, decay=0.05, glide_to=45.0,
                 wrap=True)
            noise_burst(out, t0 + beat * BEAT, 0.02, 0.1, kick, decay=0.004, lowpass=0.3, wrap=True)
        for beat in (1, 3):
            noise_burst(out, t0 + beat * BEAT, 0.16, 0.22, snare, decay=0.045, lowpass=0.6, highpass=0.6,
                        wrap=True)
            tone(out, t0 + beat * BEAT, 0.08, 190.0, "triangle", 0.12, attack=0.001, decay=0.03, wrap=True)
        for half in range(8):
            noise_burst(out, t0 + half * BEAT * 0.5, 0.04, 0.07 if half % 2 else 0.1, hat, decay=0.008,
                        highpass=0.85, wrap=True)
    t = 0.0
    for n, beats in MELODY:
        if n:
            tone(out, t, beats * BEAT * 0.9, note_hz(n), "triangle", 0.26, attack=0.006, decay=0.5,
                 release=0.05, vibrato=5.0, wrap=True)
            tone(out, t, beats * BEAT * 0.9, note_hz(n) * 2.0, "sine", 0.04, attack=0.006, decay=0.2,
                 release=0.05, wrap=True)
        t += beats * BEAT
    # No edge fades: the end runs into the start.
    return normalise(out, 0.7)


SOUNDS = {
    "blow": blow,
    "stun": stun,
    "handcuffs": handcuffs,
    "coin": coin,
    "prison_doors": prison_doors,
    "upgrade": upgrade,
    "level_up": level_up,
    "end_of_day": end_of_day,
    "music": music,
}


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0))))) for v in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    with open(path, "wb") as f:
        f.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder to write the WAV files into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(args.out, name + ".wav"), make())
    print("wrote %d files to %s" % (len(SOUNDS), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
