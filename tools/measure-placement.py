#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures, by hand, where the real program's window appears under real X11
window managers, the way the placement test checks it, with the time from
the request for the frame to the mapping as the program sends them (read
from xtrace's log of its X traffic). Not part of `make test`.

Run under a session bus of its own, with the built program:
  dbus-run-session -- /usr/bin/python3 tools/measure-placement.py build/app/lumeno [manager ...]
Needs xtrace and the window managers named (all of session.py's by default).
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'support'))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'app', 'desktop'))

from Xlib import X, Xatom  # noqa: E402

import session as desktop  # noqa: E402
from test_placement import FrameHistory  # noqa: E402

SIZES = ('1024x768', '1280x1024')
STARTS = 10
STAMP = re.compile(r'^(\d+\.\d+) ')
LOG = os.path.join(tempfile.gettempdir(), 'lumeno-xtrace-%s.log')


def request_to_mapping(log):
    """Milliseconds from the first _NET_REQUEST_FRAME_EXTENTS to the MapWindow
    of the same window, in an xtrace log; None when either is missing."""
    asked = window = None
    with open(log, errors='replace') as f:
        for line in f:
            if asked is None and '_NET_REQUEST_FRAME_EXTENTS' in line and 'SendEvent' in line:
                asked = float(STAMP.match(line).group(1))
                window = re.search(r' window=(0x[0-9a-f]+) type=', line).group(1)
            elif asked is not None and 'MapWindow window=%s' % window in line:
                return (float(STAMP.match(line).group(1)) - asked) * 1000
    return None


def free_display():
    """A display number no server and no earlier xtrace holds."""
    for n in range(600, 700):
        if not os.path.exists('/tmp/.X11-unix/X%d' % n) and not os.path.exists('/tmp/.X%d-lock' % n):
            return ':%d' % n
    raise SystemExit('no free display number for xtrace')


def one_start(session, program, fake):
    root = session.root
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
    session.display.sync()
    history = FrameHistory()
    log = LOG % fake[1:]
    # xtrace cannot pass on the file descriptor of a shared memory segment
    # that the X server makes for the toolkit: without MIT-SHM, the toolkit
    # does not ask for one, and the connection does not break now and then.
    process = subprocess.Popen(['xtrace', '-n', '--timestamps', '-d', session.name, '-D', fake, '-o', log, '--',
                                program], env=dict(session.env, QT_XCB_NO_MITSHM='1'),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.programs.append(process)
    extents_atom = session.atom('_NET_FRAME_EXTENTS')

    def shown():
        while session.display.pending_events():
            history.see(session.display.next_event(), session)
        client = session.find_client()
        if not client or session.frame_of(client).id not in history.mapped_at or not session.painted(client):
            return None
        return client

    try:
        client = desktop.wait_for(shown, 30, what='the window')
    except AssertionError:
        found = session.find_client()
        raise AssertionError('no window: program %s, client %s, framed %s, painted %s' % (
            'running' if process.poll() is None else 'ended %s' % process.returncode, bool(found),
            bool(found) and session.frame_of(found).id in history.mapped_at,
            bool(found) and session.painted(found)))
    client.change_attributes(event_mask=X.PropertyChangeMask)
    desktop.wait_for(lambda: client.get_full_property(extents_atom, Xatom.CARDINAL), 10, what='the frame extents')
    session.settle(client, lambda e: history.see(e, session))
    frame = session.frame_of(client).id
    left, right, top, bottom = client.get_full_property(extents_atom, Xatom.CARDINAL).value
    g = client.get_geometry()
    at = client.translate_coords(root, 0, 0)
    outer_w, outer_h = g.width + left + right, g.height + top + bottom
    place = ((session.width - outer_w) // 2, (session.height - outer_h) // 4)
    state = client.get_full_property(session.atom('_NET_WM_STATE'), Xatom.ATOM)
    above = '_NET_WM_STATE_ABOVE' in [session.display.get_atom_name(a) for a in (state.value if state else [])]
    result = {'at_place': (-at.x - left, -at.y - top) == place, 'moves': len(history.moves[frame]) - 1,
              'above': above, 'frame': (left, right, top, bottom)}
    root.change_attributes(event_mask=0)
    session.stop_programs()
    session.display.sync()
    desktop.wait_for(lambda: session.find_client() is None, 10, what='the window to close')
    result['wait'] = request_to_mapping(log)
    return result


def main():
    program = os.path.abspath(sys.argv[1])
    managers = sys.argv[2:] or list(desktop.WINDOW_MANAGERS)
    print('| window manager | visible frame at the place (of %d) | moved after mapping | stays on top '
          '| longest wait from request to mapping |' % (STARTS * len(SIZES)))
    print('|---|---|---|---|---|')
    for manager in managers:
        results = []
        for index, size in enumerate(SIZES):
            with desktop.XSession(size, window_manager=manager) as session:
                for number in range(STARTS):
                    fake = free_display()
                    try:
                        results.append(one_start(session, program, fake))
                    except AssertionError as e:
                        results.append({'error': str(e)})
                        session.stop_programs()
                    finally:
                        # xtrace leaves its socket and its log behind
                        for left in ('/tmp/.X11-unix/X' + fake[1:], LOG % fake[1:]):
                            if os.path.exists(left):
                                os.unlink(left)
        good = [r for r in results if 'error' not in r]
        moves = sorted({r['moves'] for r in good})
        waits = [r['wait'] for r in good if r['wait'] is not None]
        print('| %s | %d | %s | %s | %s |%s' % (
            manager, sum(r['at_place'] for r in good),
            '%d of %d starts (%s)' % (sum(1 for r in good if r['moves']), len(good),
                                      ', '.join('%d' % m for m in moves)),
            'yes' if good and all(r['above'] for r in good) else '%d of %d' % (sum(r['above'] for r in good),
                                                                            len(good)),
            '%.0f ms (%s)' % (max(waits), ' '.join('%.0f' % w for w in waits)) if waits else '-',
            ' errors: %s' % '; '.join(r['error'] for r in results if 'error' in r) if len(good) < len(results)
            else ''), flush=True)


if __name__ == '__main__':
    main()
