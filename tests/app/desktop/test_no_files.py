# SPDX-License-Identifier: MIT
"""The program reads and writes no files: started and closed as a user
would, with a fresh home and working directory and no XDG directories set,
it leaves nothing behind there but the font library's cache, and no process
it started outlives it. So too where it counts a long exposure to its end
and plays the end's sound itself (no notification service runs) on a sound
server of the test's own: the sound library would keep a cache in the home
folder, and the sound server's client a cookie."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import PROGRAM, XSession, adopt_orphans, children, clean_environment, main, wait_for  # noqa: E402
from sound import SoundServer  # noqa: E402

ALLOWED = ('.cache/fontconfig/',)  # fontconfig's own cache of the installed fonts


def files_under(top):
    return sorted(os.path.relpath(os.path.join(d, f), top) + ('/' if f in dirs else '')
                  for d, dirs, files in os.walk(top) for f in files + dirs)


class WritesNoFile(unittest.TestCase):
    def test_start_and_close(self):
        self.check(lambda session: None)

    def test_a_count_ended_and_heard(self):
        scratch = tempfile.mkdtemp(prefix='lumeno-sound-')
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        sound = SoundServer(scratch)
        self.addCleanup(sound.close)
        recording = sound.record(os.path.join(scratch, 'heard.raw'))

        def count(session):
            session.key('ctrl+l')
            window = session.wait_for_client('Long exposure')
            wait_for(lambda: session.painted(window, 20, 20), what='the long exposure painted')
            wait_for(lambda: session.display.get_input_focus().focus == window,
                     what='the long exposure to have the keyboard')
            session.type('ND1000')
            session.key('Return')
            session.key('alt+s')  # Start: 2.0 s
            wait_for(recording.heard, what='the end heard')
        self.check(count, sound.env)

    def check(self, act, env=None):
        """Starts the program in a fresh home, does what act does with it,
        and closes it; then looks for what is left."""
        home = tempfile.mkdtemp(prefix='lumeno-home-')
        cwd = tempfile.mkdtemp(prefix='lumeno-cwd-')
        try:
            adopt_orphans()
            with XSession() as session:
                servers = set(children())
                # No system bus: nothing is asked of the machine's own
                # services.
                env = {k: v for k, v in clean_environment(DISPLAY=session.name, HOME=home,
                                                          DBUS_SYSTEM_BUS_ADDRESS='disabled:', **(env or {})).items()
                       if not k.startswith('XDG_')}
                process = subprocess.Popen([PROGRAM], cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.PIPE, text=True)
                session.programs.append(process)
                client = session.wait_for_client()
                wait_for(lambda: session.painted(client), what='the window content')
                act(session)
                session.close_program(process)  # from its title bar; it must end with status 0
                # Whatever the program started and left running is now ours.
                wait_for(lambda: set(children()) <= servers,
                         what=lambda: 'the processes the program started to end: %s' %
                         {pid: line for pid, line in children().items() if pid not in servers})

            left = [f for f in files_under(home) if not any(f.startswith(a) or a.startswith(f) for a in ALLOWED)]
            self.assertEqual(left, [], 'in the home directory')
            self.assertEqual(files_under(cwd), [], 'in the working directory')
        finally:
            shutil.rmtree(home, ignore_errors=True)
            shutil.rmtree(cwd, ignore_errors=True)


if __name__ == '__main__':
    main()
