# SPDX-License-Identifier: MIT
"""How the real program starts, or refuses to, on the displays a user may
have: one line and status 1 when it cannot open one, never an abort."""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from opener import StandInOpener  # noqa: E402
from session import BOUND, PROGRAM, XSession, clean_environment, main, wait_for  # noqa: E402


def run(arguments=(), env=None):
    """Runs the program to its end, which must come: it makes no window."""
    return subprocess.run([PROGRAM] + list(arguments), env=env, capture_output=True, text=True, timeout=BOUND)


class DisplayWithNoServer:
    """An X display name that no server can take while the test runs: the
    test holds the display's socket name itself, without listening, so that
    a server started meanwhile picks another number and the program's
    connection is refused."""

    def __enter__(self):
        for number in range(1000, 30000):
            if os.path.exists('/tmp/.X11-unix/X%d' % number) or os.path.exists('/tmp/.X%d-lock' % number):
                continue
            holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                holder.bind('\0/tmp/.X11-unix/X%d' % number)
            except OSError:
                holder.close()
                continue
            self.holder = holder
            return ':%d' % number
        raise AssertionError('no free display number')

    def __exit__(self, *exc):
        self.holder.close()


class DisplayCannotBeOpened(unittest.TestCase):
    def setUp(self):
        self.runtime = tempfile.mkdtemp(prefix='lumeno-run-')
        os.chmod(self.runtime, 0o700)

    def tearDown(self):
        shutil.rmtree(self.runtime, ignore_errors=True)

    def check(self, env, *words):
        result = run(env=clean_environment(XDG_RUNTIME_DIR=self.runtime, **env))
        lines = result.stderr.splitlines()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith('lumeno: '), lines[0])
        for word in words:
            self.assertIn(word, lines[0])

    def test_x_display_with_no_server(self):
        with DisplayWithNoServer() as display:
            self.check({'DISPLAY': display}, "cannot open the X display '%s'" % display, 'DISPLAY')

    def test_wayland_display_alone(self):
        self.check({'WAYLAND_DISPLAY': 'lumeno-test-0'}, "cannot open the Wayland display 'lumeno-test-0'")

    def test_wayland_chosen_with_no_compositor(self):
        self.check({'QT_QPA_PLATFORM': 'wayland'}, "cannot open the Wayland display 'wayland-0'")

    def test_x11_chosen_without_a_display(self):
        self.check({'QT_QPA_PLATFORM': 'xcb'}, 'DISPLAY is not set')

    def test_no_display_at_all(self):
        self.check({}, 'no display to open the window on')

    def test_unknown_window_system(self):
        self.check({'QT_QPA_PLATFORM': 'lumeno-nonesuch'}, "'lumeno-nonesuch'", 'QT_QPA_PLATFORM')


def in_locale(**variables):
    """The environment with no display and only the locale variables given."""
    env = clean_environment(**variables)
    for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG'):
        if name not in variables:
            env.pop(name, None)
    return env


class CommandLine(unittest.TestCase):
    """--help and --version answer with no display at all; anything unknown
    is refused before a window is made; the toolkit's own options still
    choose the display."""

    def test_help_and_version_need_no_display(self):
        for option in ('--help', '-h'):
            result = run([option], in_locale(LANG='C.UTF-8'))
            self.assertEqual((result.returncode, result.stderr), (0, ''), option)
            self.assertTrue(result.stdout.startswith('Usage: lumeno [OPTION]...\n'), result.stdout)
            self.assertIn('--version', result.stdout)
            self.assertRegex(result.stdout, r'\nReport bugs to: <\S+>\nLumeno home page: <\S+>\n$')
        for option in ('--version', '-v'):
            result = run([option], in_locale(LANG='C.UTF-8'))
            self.assertEqual((result.returncode, result.stderr), (0, ''), option)
            lines = result.stdout.splitlines()
            self.assertEqual(lines[0], 'Lumeno 1.00')
            self.assertTrue(lines[1].startswith('Copyright (C) '), lines)
            self.assertIn('There is NO WARRANTY, to the extent permitted by law.', lines)

    def test_help_and_errors_in_the_locales_language(self):
        """Written before the application object exists, they read in the
        language the window's messages take, as Qt reads the environment:
        the list in LANGUAGE first, then LC_ALL over LC_MESSAGES over LANG."""
        japanese = ('使い方: lumeno [オプション]...\n', 'このヘルプを表示して終了する', 'バグの報告先: <',
                    "lumeno: 認識できないオプション '--bogus' です。詳しくは 'lumeno --help' を実行してください")
        english = ('Usage: lumeno [OPTION]...\n', 'show this help and exit', 'Report bugs to: <',
                   "lumeno: unknown option '--bogus'; see 'lumeno --help'")
        for variables, said in (({'LANG': 'ja_JP.UTF-8'}, japanese),
                                ({'LANG': 'C'}, english),
                                ({'LANG': 'ja_JP.UTF-8', 'LC_ALL': 'C.UTF-8'}, english),
                                ({'LANG': 'en_US.UTF-8', 'LC_MESSAGES': 'ja_JP.UTF-8'}, japanese),
                                ({'LANG': 'en_GB.UTF-8', 'LANGUAGE': 'ja:en'}, japanese),
                                ({'LANG': 'de_DE.UTF-8'}, english)):
            with self.subTest(**variables):
                usage, option, bugs, refusal = said
                result = run(['--help'], in_locale(**variables))
                self.assertEqual((result.returncode, result.stderr), (0, ''))
                self.assertTrue(result.stdout.startswith(usage), result.stdout)
                self.assertIn('  -h, --help        ' + option + '\n', result.stdout)
                self.assertIn('\n' + bugs, result.stdout)
                result = run(['--bogus'], in_locale(**variables))
                self.assertEqual((result.returncode, result.stdout, result.stderr), (2, '', refusal + '\n'))

    def test_unknown_option_opens_no_window(self):
        with XSession(window_manager=False) as session:
            session.root.change_attributes(event_mask=X.SubstructureNotifyMask)
            session.display.sync()
            for arguments, named in ((['--bogus'], "'--bogus'"), (['-x', '--help'], "'-x'"), (['photo.jpg'], "'photo.jpg'")):
                result = run(arguments, session.env)
                self.assertEqual(result.returncode, 2, arguments)
                self.assertEqual(result.stdout, '')
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith('lumeno: '), lines[0])
                self.assertIn(named, lines[0])
                self.assertIn("'lumeno --help'", lines[0])
            session.display.sync()  # every window the program made is known by now
            created = []
            while session.display.pending_events():
                e = session.display.next_event()
                if e.type == X.CreateNotify:
                    created.append(e.window.id)
            self.assertEqual(created, [])

    def test_the_toolkit_options_choose_the_display(self):
        with XSession(window_manager=False) as session:
            # no DISPLAY: only the option names the display
            env = {k: v for k, v in session.env.items() if k != 'DISPLAY'}
            session.programs.append(subprocess.Popen([PROGRAM, '-platform', 'xcb', '-display', session.name],
                                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE))
            client = session.wait_for_client()
            wait_for(lambda: session.painted(client), what='the window content')


class WaylandSessionWithX11(unittest.TestCase):
    """With both displays offered, the window opens on X11, where it can
    place itself; programs it starts choose their window system themselves."""

    def test_runs_on_x11_and_leaves_the_choice_to_what_it_starts(self):
        # Stands in for the desktop's opener: records the window system
        # choice it is started with.
        with StandInOpener() as opener:
            with XSession(window_manager=False) as session:
                process = session.start(env=dict(opener.env(), WAYLAND_DISPLAY='lumeno-test-0'))
                client = session.wait_for_client()
                wait_for(lambda: session.painted(client), what='the window content')
                self.assertIsNone(process.poll())
                # A click on the link at the window's foot (client 16, 332, 209 x 17).
                g = client.get_geometry()
                origin = client.translate_coords(session.root, 0, 0)
                x, y = -origin.x + 16 + 100, -origin.y + 332 + 8
                session.click(x, y)
                self.assertEqual((g.width, g.height), (240, 355))
                runs = wait_for(opener.runs, what='the opener to start')
                self.assertEqual([platform for platform, _ in runs], ['unset'])


if __name__ == '__main__':
    main()
