# SPDX-License-Identifier: MIT
"""The context menu of the real program under a window manager (openbox):
it opens by right-click, Shift+F10 and the Menu key, and what it holds
works from the keyboard: the equivalent exposures beside the window and
above others as long as the window is, and Quit. Keys and clicks go
through the X test extension, as a user's would."""
import os
import subprocess
import sys
import unittest

from Xlib import X, Xatom, error

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import BOUND, XSession, main, wait_for  # noqa: E402

EQUIVALENTS = 'Equivalent exposures'


class ContextMenu(unittest.TestCase):
    def setUp(self):
        self.session = XSession('1024x768')
        self.addCleanup(self.session.close)
        self.program = self.session.start()
        self.client = self.session.wait_for_client()
        wait_for(lambda: self.session.painted(self.client), what='the window content')
        wait_for(lambda: self.focused(self.client), what='the window to take the focus')

    def xdotool(self, *args):
        subprocess.run(['xdotool'] + list(args), env=self.session.env, check=True)

    def focused(self, client):
        focus = self.session.display.get_input_focus().focus
        return focus not in (X.NONE, X.PointerRoot) and focus.id in (client.id, self.session.frame_of(client).id)

    def popup_menus(self):
        """The program's popup windows shown on the screen: its menus, which
        the window manager does not frame."""
        s = self.session
        menus = []
        for window in s.root.query_tree().children:
            try:
                attributes = window.get_attributes()
                pid = window.get_full_property(s.atom('_NET_WM_PID'), Xatom.CARDINAL)
            except error.BadWindow:
                continue
            if attributes.map_state == X.IsViewable and attributes.override_redirect and pid and \
                    pid.value[0] == self.program.pid:
                menus.append(window)
        return menus

    def outer(self, client):
        """The visible frame's rectangle: left, top, right, bottom."""
        left, right, top, bottom = client.get_full_property(self.session.atom('_NET_FRAME_EXTENTS'),
                                                            Xatom.CARDINAL).value
        at = client.translate_coords(self.session.root, 0, 0)
        g = client.get_geometry()
        return -at.x - left, -at.y - top, -at.x + g.width + right, -at.y + g.height + bottom

    def opens_and_closes(self, how, act):
        act()
        menu = wait_for(self.popup_menus, what='the menu to open by ' + how)[0]
        g = menu.get_geometry()
        self.assertGreater((g.width, g.height), (100, 100))
        self.session.key('Escape')
        wait_for(lambda: not self.popup_menus(), what='the menu to close')
        return g

    def test_right_click_shift_f10_and_the_menu_key_open_it(self):
        at = self.client.translate_coords(self.session.root, 0, 0)
        # On the result label, 120 pixels right and 288 down in the window.
        x, y = -at.x + 120, -at.y + 288
        g = self.opens_and_closes('right-click', lambda: self.session.click(x, y, button=3))
        self.assertEqual((g.x, g.y), (x, y), 'the menu opens at the pointer')
        self.opens_and_closes('Shift+F10', lambda: self.session.key('shift+F10'))
        self.opens_and_closes('the Menu key', lambda: self.session.key('Menu'))

    def test_equivalents_beside_the_window_and_above_others_while_it_is(self):
        self.session.key('shift+F10')
        wait_for(self.popup_menus, what='the menu')
        self.session.key('e')
        companion = self.session.wait_for_client(EQUIVALENTS)
        wait_for(lambda: self.session.painted(companion, 20, 60), what='the equivalents painted')
        wait_for(lambda: companion.get_full_property(self.session.atom('_NET_FRAME_EXTENTS'), Xatom.CARDINAL),
                 10, what='the equivalents framed')
        # Once the program and the window manager are done with it.
        self.session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        companion.change_attributes(event_mask=X.PropertyChangeMask)
        self.session.settle(companion, lambda e: None)
        main, beside = self.outer(self.client), self.outer(companion)
        self.assertLessEqual(main[2], beside[0], 'right of the window, not over it: %s %s' % (main, beside))
        self.assertEqual(main[1], beside[1], 'level with the window')
        transient = companion.get_wm_transient_for()
        self.assertEqual(transient.id if transient else None, self.client.id)
        self.assertIn('_NET_WM_STATE_ABOVE', self.session.atom_names(companion, '_NET_WM_STATE'))
        # Keep on top off, from the keyboard in the main window: neither
        # window is kept above any longer.
        self.xdotool('windowactivate', '--sync', str(self.client.id))
        self.session.key('shift+F10')
        wait_for(self.popup_menus, what='the menu')
        self.session.key('k')
        for window in (self.client, companion):
            wait_for(lambda: '_NET_WM_STATE_ABOVE' not in self.session.atom_names(window, '_NET_WM_STATE'),
                     what='above no more')

    def test_ctrl_q_quits(self):
        self.session.key('ctrl+q')
        self.session.programs.remove(self.program)  # it ends by itself, not closed by the session
        self.assertEqual(self.program.wait(BOUND), 0)


if __name__ == '__main__':
    main()
