#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program on a virtual X display of its own (Xvfb on a
display number it picks itself, 1024 x 768, 96 dpi, no window manager, so no
frame) and saves a screenshot of its window once it has painted.

usage: screenshot.py PROGRAM OUTPUT.png [NAME=VALUE...]
The settings (such as QT_SCALE_FACTOR=2) go to the program."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'app', 'desktop'))
from session import XSession, wait_for  # noqa: E402


def main(argv):
    if len(argv) < 2 or not all('=' in a for a in argv[2:]):
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    program, output = argv[0], os.path.abspath(argv[1])
    settings = dict(a.split('=', 1) for a in argv[2:])
    with XSession('1024x768', dpi=96, window_manager=False) as session:
        session.start(program, env=settings)
        client = session.wait_for_client()
        wait_for(lambda: session.painted(client), 20, what='the window content')
        session.display.sync()
        subprocess.run(['import', '-display', session.name, '-window', str(client.id), output], check=True)
    print('screenshot saved to ' + output)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
