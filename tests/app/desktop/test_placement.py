# SPDX-License-Identifier: MIT
"""Where the real program's window appears under a real window manager.

The frame must be mapped at ((screen width - outer width) div 2,
(screen height - outer height) div 4) and never move afterwards. The root
window's substructure events show every place the frame ever had.
"""
import time
import unittest

from Xlib import X

from session import PROGRAM, TITLE, XSession, wait_for

STARTS = 10
QUIET_AFTER_PAINT = 0.5  # seconds watched for late moves once the window shows its content


class FrameHistory:
    """Positions and sizes of every window below the root, in order."""

    def __init__(self, session):
        self.session = session
        self.geometry = {}   # window id -> (x, y, w, h) as last configured
        self.mapped_at = {}  # window id -> geometry when it was mapped
        self.moves = {}      # window id -> positions after mapping
        self.parent = {}     # client id -> frame id

    def pump(self):
        d = self.session.display
        while d.pending_events():
            e = d.next_event()
            if e.type == X.CreateNotify:
                self.geometry[e.window.id] = (e.x, e.y, e.width, e.height)
            elif e.type == X.ConfigureNotify:
                self.geometry[e.window.id] = (e.x, e.y, e.width, e.height)
                if e.window.id in self.mapped_at:
                    self.moves[e.window.id].append((e.x, e.y))
            elif e.type == X.MapNotify and e.window.id in self.geometry:
                self.mapped_at[e.window.id] = self.geometry[e.window.id]
                self.moves[e.window.id] = []
            elif e.type == X.ReparentNotify:
                self.parent[e.window.id] = e.parent.id


class Placement(unittest.TestCase):
    def check_starts(self, size):
        with XSession(size) as session:
            for start in range(STARTS):
                with self.subTest(size=size, start=start):
                    session.root.change_attributes(event_mask=X.SubstructureNotifyMask)
                    session.display.sync()
                    history = FrameHistory(session)
                    program = session.start()

                    def shown():
                        history.pump()
                        client = session.find_client()
                        if not client or client.id not in history.parent:
                            return None
                        frame = history.parent[client.id]
                        return (client, frame) if frame in history.mapped_at else None

                    client, frame = wait_for(shown, 20, what='the framed window')
                    wait_for(lambda: session.painted(client), 20, what='the window content')
                    end = time.monotonic() + QUIET_AFTER_PAINT
                    while time.monotonic() < end:
                        history.pump()
                        time.sleep(0.01)

                    x, y, w, h = history.mapped_at[frame]
                    expected = ((session.width - w) // 2, (session.height - h) // 4)
                    self.assertGreater((w, h), (240, 355), 'the frame adds to the client size')
                    self.assertEqual((x, y), expected, 'first mapped place')
                    self.assertEqual([p for p in history.moves[frame] if p != (x, y)], [], 'moves after mapping')
                    self.assertEqual(session.frame_of(client).id, frame)
                    session.stop_programs()
                    session.root.change_attributes(event_mask=0)
                    session.display.sync()
                    wait_for(lambda: session.find_client() is None, 10, what='the window to close')
                    self.assertEqual(program.returncode, -15)

    def test_1024x768(self):
        self.check_starts('1024x768')

    def test_800x600(self):
        self.check_starts('800x600')


class PlacementWithoutWindowManager(unittest.TestCase):
    def test_client_is_the_outer_window(self):
        with XSession('1024x768', window_manager=False) as session:
            session.start()
            client = session.wait_for_client()
            wait_for(lambda: session.painted(client), 20, what='the window content')
            g = client.get_geometry()
            self.assertEqual((g.x, g.y, g.width, g.height), ((1024 - 240) // 2, (768 - 355) // 4, 240, 355))


if __name__ == '__main__':
    if not PROGRAM:
        raise SystemExit('set LUMENO_PROGRAM to the program to test')
    unittest.main()
