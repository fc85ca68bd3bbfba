# SPDX-License-Identifier: MIT
"""Keep on top, unchecked and checked again from the context menu, under a
real window manager: _NET_WM_STATE_ABOVE goes and comes back, and the
window neither moves nor is made anew. The root window's and the client's
structure events show everything that happens to the window and its frame
meanwhile; none may unmap, destroy, reparent or move either.

openbox runs in the suite; LUMENO_WINDOW_MANAGERS (names separated by
blanks, as session.py knows them: xfwm4 kwin_x11 mutter ...) runs the same
under others, for a measurement by hand."""
import os
import sys
import unittest

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import XSession, main, wait_for  # noqa: E402

MANAGERS = os.environ.get('LUMENO_WINDOW_MANAGERS', 'openbox').split()


class KeepOnTop(unittest.TestCase):
    def where(self, session, client):
        """The client's place on the screen and its frame's geometry."""
        at = client.translate_coords(session.root, 0, 0)
        g = session.frame_of(client).get_geometry()
        return (-at.x, -at.y), (g.x, g.y, g.width, g.height)

    def toggle(self, session):
        """Keep on top from the menu, by the keyboard: Shift+F10, then the
        item's mnemonic."""
        session.key('shift+F10')
        session.key('k')

    def check(self, manager):
        with XSession('1024x768', window_manager=manager) as session:
            session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
            session.start()
            client = session.wait_for_client()
            wait_for(lambda: session.painted(client), what='the window content')
            frame = session.frame_of(client)

            def states():
                return session.atom_names(client, '_NET_WM_STATE')

            client.change_attributes(event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
            events = []
            session.settle(client, events.append)
            wait_for(lambda: '_NET_WM_STATE_ABOVE' in states(), 10,
                     what='the window to be kept above at first')
            place = self.where(session, client)
            # The frame and the client as they are: what happens to them from
            # here on is recorded.
            del events[:]
            for above in (False, True, False, True):
                with self.subTest(manager=manager, above=above):
                    self.toggle(session)

                    def told():
                        while session.display.pending_events():
                            events.append(session.display.next_event())
                        return ('_NET_WM_STATE_ABOVE' in states()) == above
                    wait_for(told, what=lambda: 'above=%s; states %s' % (above, states()))
                    session.settle(client, events.append)
                    self.assertEqual(session.find_client().id, client.id, 'the same native window')
                    self.assertEqual(session.frame_of(client).id, frame.id, 'the same frame')
                    self.assertEqual(self.where(session, client), place)
            touched = [(e.__class__.__name__, e.window.id) for e in events
                       if e.type in (X.UnmapNotify, X.DestroyNotify, X.ReparentNotify, X.MapNotify)
                       and getattr(e, 'window', None) is not None and e.window.id in (client.id, frame.id)]
            self.assertEqual(touched, [], 'the window and its frame are neither unmapped nor made anew')
            moved = [(e.x, e.y) for e in events if e.type == X.ConfigureNotify and e.window.id == frame.id
                     and (e.x, e.y) != place[1][:2]]
            self.assertEqual(moved, [], 'the frame does not move')

    def test_above_and_back(self):
        for manager in MANAGERS:
            self.check(manager)


if __name__ == '__main__':
    main()
