# SPDX-License-Identifier: MIT
"""Runs a command on an X display of its own (Xvfb, no window manager) and
ends with the command's status: for an in-process test that needs what
only a real window system offers, such as the desktop's opener.

usage: on_x_display.py COMMAND [ARG...]"""
import subprocess
import sys

from session import XSession


def main(command):
    if not command:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    # On X, the toolkit asks the desktop portal at start-up, by D-Bus,
    # whether it can pick colours from the screen. A test program ends
    # before the answer comes, and the toolkit then leaves the pending call
    # behind, which LeakSanitizer reports; these tests use no portal.
    with XSession(window_manager=False) as session:
        return subprocess.call(command, env=dict(session.env, QT_QPA_PLATFORM='xcb', QT_NO_XDG_DESKTOP_PORTAL='1'))


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
