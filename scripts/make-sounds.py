#!/usr/bin/env python3
"""Synthesises the alarm sounds shipped in data/Sounds.

Only the standard library is used, so the files can be regenerated anywhere:
    python3 scripts/make-sounds.py
Mono, 16-bit, 22050 Hz; every note fades in and out so it never clicks.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Sounds")


def note(freq, seconds, volume=0.5, harmonics=((1, 1.0),), decay=0.0, fade=0.01):
    count = int(RATE * seconds)
    fade_n = max(1, int(RATE * fade))
    samples = []
    for i in range(count):
        t = i / RATE
        value = sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics)
        value /= sum(a for _, a in harmonics)
        envelope = math.exp(-decay * t) if decay else 1.0
        envelope *= min(1.0, i / fade_n, (count - 1 - i) / fade_n)
        samples.append(volume * envelope * value)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(
            struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


BELL = ((1, 1.0), (2.0, 0.5), (3.0, 0.25), (4.2, 0.15))


def chime():
    # Two soft strikes, like a clock striking the hour.
    return (note(659.25, 0.9, 0.6, BELL, decay=4.0, fade=0.005)
            + note(523.25, 1.1, 0.6, BELL, decay=3.5, fade=0.005))


def beep():
    out = []
    for _ in range(3):
        out += note(880, 0.12, 0.45) + silence(0.08)
    return out + silence(0.3)


def bell():
    return note(440, 1.6, 0.6, BELL, decay=2.5, fade=0.004)


def digital():
    out = []
    for _ in range(2):
        for _ in range(4):
            out += note(2093, 0.06, 0.35, fade=0.004) + silence(0.05)
        out += silence(0.25)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Chime.wav", chime())
    write("Beep.wav", beep())
    write("Bell.wav", bell())
    write("Digital.wav", digital())


if __name__ == "__main__":
    main()
