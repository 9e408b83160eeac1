#!/usr/bin/env python3
"""Writes app/assets/beeps.wav, the leaving-Austria alarm: three short 880 Hz beeps in a second
and a half, 16-bit mono at 22,050 Hz, faded in and out so that they do not click."""

import math
import pathlib
import struct
import wave

RATE = 22050
PITCH = 880.0
BEEP = 0.25  # seconds
GAP = 0.25
COUNT = 3
FADE = 0.01
VOLUME = 0.6


def samples():
    for beep in range(COUNT):
        for i in range(int(BEEP * RATE)):
            t = i / RATE
            envelope = min(1.0, t / FADE, (BEEP - t) / FADE)
            yield VOLUME * envelope * math.sin(2 * math.pi * PITCH * t)
        if beep < COUNT - 1:
            yield from (0.0 for _ in range(int(GAP * RATE)))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "app" / "assets" / "beeps.wav"
    with wave.open(str(out), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", round(value * 32767)) for value in samples()))
    print(f"{out}: {out.stat().st_size} bytes")


if __name__ == "__main__":
    main()
