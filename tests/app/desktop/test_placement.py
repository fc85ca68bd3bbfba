# SPDX-License-Identifier: MIT
"""Where the real program's window appears under real window managers.

The visible frame (the client's place less _NET_FRAME_EXTENTS) must end at
((screen width - outer width) div 2, (screen height - outer height) div 4).
A window manager that tells the frame before mapping gets the frame mapped
there, never to move; one that tells it only once it has framed the window,
or tells it wrong before, gets at most one correction, none when a window it
already frames tells the frame beforehand. The window stays above others
everywhere. The root window's substructure events show every place the frame
ever had.
"""
import os
import sys
import unittest

from Xlib import X, Xatom

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import XSession, main, wait_for  # noqa: E402

STARTS = int(os.environ.get('LUMENO_PLACEMENT_STARTS', '10'))  # of each window manager on each size
SIZES = ('1024x768', '1280x1024')

# window manager -> (moves of the frame allowed after mapping, whether it keeps
# the window above others)
#   openbox answers _NET_REQUEST_FRAME_EXTENTS before mapping;
#   fluxbox lists the request; 1.3.5 answers it only once it has framed the
#   window, 1.3.7 at once, but with the resize handle that it leaves off a
#   window of fixed size (bottom 4, not 1): a frame to correct either way;
#   fvwm does not answer it, and drops _NET_WM_STATE_ABOVE when it manages the
#   window; with its stock styles (no EWMHUseStackingOrderHints) it ignores the
#   request to keep the window above too, so that only the request is checked;
#   i3 answers it before mapping, and right, but floats the fixed-size window
#   with its frame where the window itself asked to be.
MANAGERS = {'openbox': (0, True), 'fluxbox': (1, True), 'fvwm': (1, False), 'i3': (1, True)}


class FrameHistory:
    """Positions and sizes of every window below the root, in order."""

    def __init__(self):
        self.geometry = {}   # window id -> (x, y, w, h) as last configured
        self.mapped_at = {}  # window id -> geometry when it was mapped
        self.moves = {}      # window id -> positions after mapping
        self.parent = {}     # client id -> frame id
        self.asked_above = set()  # framed clients for which _NET_WM_STATE_ABOVE was asked

    def see(self, e, session=None):
        if e.type == X.CreateNotify:
            self.geometry[e.window.id] = (e.x, e.y, e.width, e.height)
        elif e.type == X.ConfigureNotify and e.event.id != e.window.id:
            # A move keeps the size: a window manager that maps its frame
            # before giving it its size (kwin), or grows it afterwards
            # (mutter), does so of its own accord.
            before = self.geometry.get(e.window.id)
            self.geometry[e.window.id] = (e.x, e.y, e.width, e.height)
            if e.window.id in self.mapped_at and (e.x, e.y) != self.moves[e.window.id][-1]:
                if before and before[2:] == (e.width, e.height):
                    self.moves[e.window.id].append((e.x, e.y))
                else:
                    self.moves[e.window.id][-1] = (e.x, e.y)
        elif e.type == X.MapNotify and e.event.id != e.window.id and e.window.id in self.geometry:
            self.mapped_at[e.window.id] = self.geometry[e.window.id]
            self.moves[e.window.id] = [self.geometry[e.window.id][:2]]
        elif e.type == X.ReparentNotify:
            self.parent[e.window.id] = e.parent.id
        elif e.type == X.ClientMessage and session and e.client_type == session.atom('_NET_WM_STATE'):
            # The toolkit asks on its own right after mapping, before the
            # window manager has framed the window; only a request once it
            # has (and has dropped the state) counts.
            action, first, second = e.data[1][:3]
            if action == 1 and session.atom('_NET_WM_STATE_ABOVE') in (first, second) and e.window.id in self.parent:
                self.asked_above.add(e.window.id)


def other_window(session):
    """An ordinary window of another program, framed by the window manager,
    in a corner where it does not stand in the way."""
    other = session.root.create_window(session.width - 160, session.height - 120, 150, 100, 0,
                                       session.display.screen().root_depth,
                                       background_pixel=session.display.screen().white_pixel,
                                       event_mask=X.PropertyChangeMask)
    other.set_wm_name('Other')
    other.map()
    session.display.flush()
    extents = session.atom('_NET_FRAME_EXTENTS')
    wait_for(lambda: other.get_full_property(extents, Xatom.CARDINAL), what='the other window to be framed')
    return other


class Placement(unittest.TestCase):
    def check_starts(self, manager, size, allowed_moves, keeps_above=True, before=None):
        with XSession(size, window_manager=manager) as session:
            if before:
                before(session)
            extents_atom, state_atom = session.atom('_NET_FRAME_EXTENTS'), session.atom('_NET_WM_STATE')
            for start in range(STARTS):
                with self.subTest(manager=manager, size=size, start=start):
                    session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
                    session.display.sync()
                    history = FrameHistory()
                    see = lambda e: history.see(e, session)
                    session.start()

                    # The client's frame is top-level and mapped, the client
                    # painted and framed.
                    def shown():
                        while session.display.pending_events():
                            see(session.display.next_event())
                        client = session.find_client()
                        if not client:
                            return None
                        frame = session.frame_of(client).id
                        if frame not in history.mapped_at or not session.painted(client):
                            return None
                        return client if client.get_full_property(extents_atom, Xatom.CARDINAL) else None

                    client = wait_for(shown, what='the framed and painted window')
                    client.change_attributes(event_mask=X.PropertyChangeMask)
                    session.settle(client, see)

                    frame = session.frame_of(client).id
                    left, right, top, bottom = client.get_full_property(extents_atom, Xatom.CARDINAL).value
                    g = client.get_geometry()
                    at = client.translate_coords(session.root, 0, 0)
                    outer_w, outer_h = g.width + left + right, g.height + top + bottom
                    self.assertEqual((g.width, g.height), (240, 355))
                    self.assertGreater(top, 0, 'the window manager gives the window a title bar')
                    self.assertEqual((-at.x - left, -at.y - top),
                                     ((session.width - outer_w) // 2, (session.height - outer_h) // 4),
                                     'the visible frame')
                    moves = history.moves[frame][1:]
                    self.assertLessEqual(len(moves), allowed_moves, 'moves of the frame after mapping: %s' % moves)
                    state = client.get_full_property(state_atom, Xatom.ATOM)
                    states = [session.display.get_atom_name(a) for a in (state.value if state else [])]
                    if keeps_above:
                        self.assertIn('_NET_WM_STATE_ABOVE', states)
                    else:
                        self.assertNotIn('_NET_WM_STATE_ABOVE', states)
                        self.assertIn(client.id, history.asked_above, 'the window manager is asked to keep it above')

                    session.root.change_attributes(event_mask=0)
                    session.stop_programs()
                    session.display.sync()
                    wait_for(lambda: session.find_client() is None, what='the window to close')

    def check_manager(self, manager):
        allowed_moves, keeps_above = MANAGERS[manager]
        for size in SIZES:
            self.check_starts(manager, size, allowed_moves, keeps_above)

    def test_openbox(self):
        self.check_manager('openbox')

    def test_fluxbox(self):
        self.check_manager('fluxbox')

    def test_fvwm(self):
        self.check_manager('fvwm')

    def test_i3(self):
        self.check_manager('i3')

    def test_frame_of_a_window_already_framed_is_the_guess(self):
        """Where the window manager tells nothing before mapping (awesome
        does not answer the request), the frame of a window it already
        frames is taken: no move is needed."""
        for size in SIZES:
            self.check_starts('awesome', size, 0, before=other_window)


class PlacementWithoutWindowManager(unittest.TestCase):
    def test_client_is_the_outer_window(self):
        with XSession('1024x768', window_manager=False) as session:
            session.start()
            client = session.wait_for_client()
            wait_for(lambda: session.painted(client), what='the window content')
            g = client.get_geometry()
            self.assertEqual((g.x, g.y, g.width, g.height), ((1024 - 240) // 2, (768 - 355) // 4, 240, 355))


if __name__ == '__main__':
    main()
