# SPDX-License-Identifier: MIT
"""Which window system the real program takes on a Wayland session that
also offers X11 (DISPLAY and WAYLAND_DISPLAY both set): X11 where the X
window manager offers to keep a window above others, Wayland itself where
it does not; QT_QPA_PLATFORM set by the user still decides. The Wayland
side is a headless weston; the toolkit's Wayland traffic (WAYLAND_DEBUG)
shows where the window was made. weston's own X server is read with the
X11 tools, in processes of their own."""
import subprocess
import unittest

from session import PROGRAM, TITLE, WestonSession, XSession, clean_environment, read_until, wait_for

WINDOW_ON_WAYLAND = 'xdg_toplevel@'  # followed by .set_title("...")


def made_on_wayland(line):
    return WINDOW_ON_WAYLAND in line and 'set_title("%s")' % TITLE in line


def x_tool(display_name, *args):
    return subprocess.run(list(args) + ['-display', display_name], env=clean_environment(), text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30).stdout


def start(env):
    return subprocess.Popen([PROGRAM], env=clean_environment(**env), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)


class PlatformChoice(unittest.TestCase):
    def run_program(self, env):
        program = start(env)
        self.addCleanup(XSession.end, program)
        return program

    def test_x11_where_its_window_manager_keeps_windows_above(self):
        with WestonSession() as weston, XSession() as x:
            self.assertIn('_NET_WM_STATE_ABOVE', x.supported())
            program = self.run_program(dict(weston.env, DISPLAY=x.name, HOME=x.home, WAYLAND_DEBUG='1'))
            client = x.wait_for_client()
            wait_for(lambda: x.painted(client), 20, what='the window content')
            XSession.end_keeping_output(program)
            self.assertNotIn(WINDOW_ON_WAYLAND, program.output)

    def test_wayland_where_the_x_window_manager_cannot(self):
        with WestonSession(xwayland=True) as weston:
            self.assertNotIn('_NET_WM_STATE_ABOVE', x_tool(weston.x_display, 'xprop', '-root', '_NET_SUPPORTED'))
            program = self.run_program(dict(weston.env, DISPLAY=weston.x_display, HOME=weston.runtime,
                                            WAYLAND_DEBUG='1'))
            read_until(program.stderr, made_on_wayland, what='window made on Wayland')
            # weston leaves title bars to the window: the window draws its
            # own inside its 240 pixels, not the toolkit's, which adds a
            # border of 3 on each side.
            line = read_until(program.stderr, lambda l: '.set_window_geometry(' in l, what='window geometry')
            self.assertIn('.set_window_geometry(0, 0, 240, ', line)

    def test_the_users_choice_decides(self):
        with WestonSession(xwayland=True) as weston:
            program = self.run_program(dict(weston.env, DISPLAY=weston.x_display, HOME=weston.runtime,
                                            QT_QPA_PLATFORM='xcb', WAYLAND_DEBUG='1'))
            wait_for(lambda: '"%s"' % TITLE in x_tool(weston.x_display, 'xwininfo', '-root', '-tree'), 20,
                     what='the window on the X display')
            XSession.end_keeping_output(program)
            self.assertNotIn(WINDOW_ON_WAYLAND, program.output)


if __name__ == '__main__':
    if not PROGRAM:
        raise SystemExit('set LUMENO_PROGRAM to the program to test')
    unittest.main()
