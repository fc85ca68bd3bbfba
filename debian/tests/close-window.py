#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""close-window.py PROGRAM [ARGUMENTS...]: starts the program on the X
display of DISPLAY, waits until its top-level window is mapped, sends it
WM_DELETE_WINDOW as a window manager's close button does, and fails unless
the program then ends with status 0. Every wait is for an X event or the
process's end, bounded only so that a fault fails instead of hanging."""
import select
import subprocess
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

BOUND = 60  # seconds: a loaded machine starts the program in well under one


def fail(message):
    print('close-window: ' + message, file=sys.stderr)
    sys.exit(1)


def wm_class(window):
    try:
        return window.get_wm_class()
    except error.BadWindow:
        return None


def wait_for_window(dpy, root, process, deadline):
    """The program's top-level window, once it is viewable."""
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()
    while True:
        # A window mapped before the mask took effect is found here too.
        for window in root.query_tree().children:
            try:
                viewable = window.get_attributes().map_state == X.IsViewable
            except error.BadWindow:
                continue
            if viewable and wm_class(window) and wm_class(window)[0] == 'lumeno':
                return window
        while not dpy.pending_events():
            if process.poll() is not None:
                fail('the program ended with status %d before its window showed' % process.returncode)
            left = deadline - time.monotonic()
            if left <= 0:
                fail('no window within %d seconds' % BOUND)
            select.select([dpy.fileno()], [], [], min(left, 0.5))
        while dpy.pending_events():
            dpy.next_event()


def main(argv):
    if not argv:
        fail('usage: close-window.py PROGRAM [ARGUMENTS...]')
    dpy = display.Display()
    root = dpy.screen().root
    process = subprocess.Popen(argv)
    try:
        deadline = time.monotonic() + BOUND
        window = wait_for_window(dpy, root, process, deadline)
        title = window.get_full_property(dpy.intern_atom('_NET_WM_NAME'), dpy.intern_atom('UTF8_STRING'))
        print('close-window: window 0x%x "%s" shown' % (window.id, title.value.decode() if title else ''))
        protocols = dpy.intern_atom('WM_PROTOCOLS')
        delete = dpy.intern_atom('WM_DELETE_WINDOW')
        offered = window.get_full_property(protocols, Xatom.ATOM)
        if offered is None or delete not in offered.value:
            fail('the window does not take WM_DELETE_WINDOW')
        window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        dpy.flush()
        try:
            status = process.wait(timeout=max(1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            fail('the program did not end after WM_DELETE_WINDOW')
        if status != 0:
            fail('the program ended with status %d' % status)
        print('close-window: the program ended with status 0')
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


if __name__ == '__main__':
    main(sys.argv[1:])
