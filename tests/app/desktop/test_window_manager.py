# SPDX-License-Identifier: MIT
"""What the real program tells the window manager, read as a task bar or a
pager would read it: title, icon name, size hints, stacking."""
import os
import sys
import unittest

from Xlib import X, Xatom

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import TITLE, XSession, main, wait_for  # noqa: E402


class WindowManagerHints(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = XSession('1024x768')
        cls.session.start()
        cls.client = cls.session.wait_for_client()
        wait_for(lambda: cls.session.painted(cls.client), what='the window content')
        # What the window manager makes of the window is read once it and
        # the program have nothing left to do with each other.
        cls.session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        cls.client.change_attributes(event_mask=X.PropertyChangeMask)
        cls.session.settle(cls.client, lambda e: None)
        cls.session.root.change_attributes(event_mask=0)
        cls.client.change_attributes(event_mask=0)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def text(self, name, type_name):
        prop = self.client.get_full_property(self.session.atom(name), self.session.atom(type_name))
        self.assertIsNotNone(prop, name)
        return prop.value.decode('utf-8')

    def test_title_and_icon_name(self):
        self.assertEqual(self.text('WM_NAME', 'STRING'), TITLE)
        self.assertEqual(self.text('_NET_WM_NAME', 'UTF8_STRING'), TITLE)
        self.assertEqual(self.text('WM_ICON_NAME', 'STRING'), 'Lumeno')
        self.assertEqual(self.text('_NET_WM_ICON_NAME', 'UTF8_STRING'), 'Lumeno')

    def test_fixed_size_without_maximise(self):
        hints = self.client.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), (240, 355))
        self.assertEqual((hints.max_width, hints.max_height), (240, 355))
        allowed = self.session.atom_names(self.client, '_NET_WM_ALLOWED_ACTIONS')
        self.assertIn('_NET_WM_ACTION_CLOSE', allowed)
        self.assertIn('_NET_WM_ACTION_MINIMIZE', allowed)
        self.assertNotIn('_NET_WM_ACTION_RESIZE', allowed)
        self.assertNotIn('_NET_WM_ACTION_MAXIMIZE_HORZ', allowed)
        g = self.client.get_geometry()
        self.assertEqual((g.width, g.height), (240, 355))

    def test_stays_above_an_ordinary_window_that_is_raised_and_active(self):
        s = self.session
        self.assertIn('_NET_WM_STATE_ABOVE', self.session.atom_names(self.client, '_NET_WM_STATE'))
        other = s.root.create_window(0, 0, 600, 500, 0, s.display.screen().root_depth,
                                     background_pixel=s.display.screen().white_pixel)
        other.set_wm_name('Other')
        other.map()
        s.display.sync()
        other_frame = wait_for(lambda: s.find_client('Other') and s.frame_of(s.find_client('Other')),
                               what='the other window')
        other_frame.configure(stack_mode=X.Above)
        other.set_input_focus(X.RevertToParent, X.CurrentTime)
        s.barrier()  # the window manager has handled the raise, and restacked

        prop = s.root.get_full_property(s.atom('_NET_CLIENT_LIST_STACKING'), Xatom.WINDOW)
        order = list(prop.value) if prop else []
        self.assertIn(other.id, order)
        self.assertIn(self.client.id, order)
        self.assertGreater(order.index(self.client.id), order.index(other.id), 'bottom to top: %s' % order)
        # and the server's own order of the frames agrees
        frames = [c.id for c in s.root.query_tree().children]
        self.assertGreater(frames.index(s.frame_of(self.client).id), frames.index(other_frame.id))
        other.destroy()
        s.display.sync()


if __name__ == '__main__':
    main()
