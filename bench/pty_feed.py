#!/usr/bin/env python3
"""Writes a capture into a pseudo-terminal as fast as it is read, while a reader command
(with PTY in its arguments standing for the terminal's path) reads the other side; writes the
reader's user and system CPU seconds to the file named second."""
import os
import pty
import resource
import subprocess
import sys
import time
import tty


def main():
    capture, out, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    master, slave = pty.openpty()
    tty.setraw(slave)
    path = os.ttyname(slave)
    args = [path if a == "PTY" else a for a in command]
    reader = subprocess.Popen(args, stdin=open(path, "rb") if args == ["cat"] else None,
                              stdout=subprocess.DEVNULL)
    time.sleep(0.3)  # the reader opens the port and sets it up
    data = open(capture, "rb").read()
    view = memoryview(data)
    while view:
        n = os.write(master, view[:4096])
        view = view[n:]
    time.sleep(0.5)  # the last bytes are read
    reader.terminate()
    _, status, usage = os.wait4(reader.pid, 0)
    with open(out, "w") as f:
        f.write(f"{usage.ru_utime} {usage.ru_stime}\n")


if __name__ == "__main__":
    main()
