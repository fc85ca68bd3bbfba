# SPDX-License-Identifier: MIT
"""Which window system the real program takes on a Wayland session that
also offers X11 (DISPLAY and WAYLAND_DISPLAY both set): X11 where the X
window manager offers to keep a window above others, Wayland itself where
it does not; QT_QPA_PLATFORM set by the user still decides. The Wayland
side is a headless weston; the toolkit's Wayland traffic (WAYLAND_DEBUG)
shows where the window was made. weston's own X server is read with the
X11 tools, in processes of their own."""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import (PROGRAM, TITLE, WestonSession, XSession, clean_environment, close_from_own_process, main,  # noqa: E402
                     read_until, wait_for)

# A request the toolkit sends, as libwayland writes it with WAYLAND_DEBUG:
#   [ 1234.567]  -> xdg_toplevel@15.set_title("...")                 up to 1.22
#   [ 1234.567] {Default Queue}  -> xdg_toplevel#16.set_title("...")  from 1.23
REQUEST = re.compile(r' -> (?P<interface>\w+)[@#]\d+\.(?P<request>\w+)\((?P<arguments>.*)\)$')


def request(line):
    """The interface, request and arguments of a request line, or None."""
    match = REQUEST.search(line.rstrip('\n'))
    return (match['interface'], match['request'], match['arguments']) if match else None


def requests(output):
    return [r for r in map(request, output.splitlines()) if r]


def made_on_wayland(line):
    return request(line) == ('xdg_toplevel', 'set_title', '"%s"' % TITLE)


def window_geometry(line):
    r = request(line)
    return r[2] if r and r[:2] == ('xdg_surface', 'set_window_geometry') else None


def x_tool(display_name, *args):
    return subprocess.run(list(args) + ['-display', display_name], env=clean_environment(), text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30).stdout


def start(env):
    return subprocess.Popen([PROGRAM], env=clean_environment(**env), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)


class PlatformChoice(unittest.TestCase):
    def run_program(self, env):
        program = start(env)
        self.addCleanup(XSession.end, program)  # only where the test has failed before closing it
        return program

    def test_x11_where_its_window_manager_keeps_windows_above(self):
        with WestonSession() as weston, XSession() as x:
            self.assertIn('_NET_WM_STATE_ABOVE', x.supported())
            program = self.run_program(dict(weston.env, DISPLAY=x.name, HOME=x.home, WAYLAND_DEBUG='1'))
            client = x.wait_for_client()
            wait_for(lambda: x.painted(client), what='the window content')
            x.close_program(program)
            sent = requests(program.output)
            # The compositor was asked what it offers, so its traffic is
            # there to read; no window was made on it.
            self.assertIn(('wl_display', 'get_registry'), [r[:2] for r in sent])
            self.assertEqual([r for r in sent if r[0].startswith('xdg_')], [])

    def test_wayland_where_the_x_window_manager_cannot(self):
        with WestonSession(xwayland=True) as weston:
            self.assertNotIn('_NET_WM_STATE_ABOVE', x_tool(weston.x_display, 'xprop', '-root', '_NET_SUPPORTED'))
            program = self.run_program(dict(weston.env, DISPLAY=weston.x_display, HOME=weston.runtime,
                                            WAYLAND_DEBUG='1'))
            read_until(program.stderr, made_on_wayland, what='window made on Wayland')
            # weston leaves title bars to the window: the window draws its
            # own inside its 240 pixels, not the toolkit's, which adds a
            # border of 3 on each side.
            line = read_until(program.stderr, window_geometry, what='window geometry')
            self.assertRegex(window_geometry(line), r'^0, 0, 240, \d+$')

    def test_the_users_choice_decides(self):
        with WestonSession(xwayland=True) as weston:
            program = self.run_program(dict(weston.env, DISPLAY=weston.x_display, HOME=weston.runtime,
                                            QT_QPA_PLATFORM='xcb', WAYLAND_DEBUG='1'))
            wait_for(lambda: '"%s"' % TITLE in x_tool(weston.x_display, 'xwininfo', '-root', '-tree'),
                     what='the window on the X display')
            close_from_own_process(weston.x_display, program)
            self.assertEqual([r for r in requests(program.output) if r[0].startswith('xdg_')], [])


if __name__ == '__main__':
    main()
