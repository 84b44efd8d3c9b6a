#!/usr/bin/env python3
"""Writes N valid 415 frames (14 bytes each) to a file: a few different readings in turn."""
import sys

# Frame texts of readings taken from the CLI fixtures: 123, 1.234, 0.L, 4.5, 9999, .120, 7.77.
FRAMES = ["00E5C76000EFE5", "006CE5C770ADC7", "00000BFB00EFE5", "00AD7C0000ADC7",
          "00EDEDEDEDEFE5", "00EBC76014ADC7", "00E0E0F000EFE5"]


def frame_bytes(text):
    return bytes(((i + 1) << 4) | int(ch, 16) for i, ch in enumerate(text))


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    frames = [frame_bytes(t) for t in FRAMES]
    block = b"".join(frames[i % len(frames)] for i in range(7 * 1000))
    with open(path, "wb") as out:
        whole, rest = divmod(count, 7000)
        for _ in range(whole):
            out.write(block)
        out.write(block[: rest * 14])


if __name__ == "__main__":
    main()
