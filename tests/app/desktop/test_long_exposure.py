# SPDX-License-Identifier: MIT
"""The long-exposure window of the real program under a window manager
(openbox), read through the accessibility bus: Ctrl+L opens it, a marking
typed with Enter gives the time, a shutter speed chosen in the main window
changes it, and a count ends with a notification on the session bus. Run
under a session bus of its own (tests/support/contained.py --session-bus);
dbus-monitor on that bus sees what the program asks of the notification
service, whether a service answers or not."""
import os
import queue
import subprocess
import sys
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import BOUND, TITLE, accessible_application, accessible_session, main, need, wait_for  # noqa: E402

LONG_EXPOSURE = 'Long exposure'


class Lines:
    """A program's output, line by line, as it comes: read by a thread of
    its own, so that lines that come together are not held in a buffer
    while a wait looks for more."""

    def __init__(self, stream):
        self.lines = queue.Queue()
        threading.Thread(target=self.read, args=(stream,), daemon=True).start()

    def read(self, stream):
        for line in stream:
            self.lines.put(line)
        self.lines.put(None)

    def until(self, condition, what):
        while True:
            try:
                line = self.lines.get(timeout=BOUND)
            except queue.Empty:
                line = None
            if line is None:
                raise AssertionError('no %s in the output' % what)
            if condition(line):
                return line


class LongExposure(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = accessible_session()
        global pyatspi
        import pyatspi  # connects to the bus now that it is there

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        # A count asks nothing of the machine's own logind (no system bus),
        # and its end is not played (libcanberra is given no driver):
        # test_timer.py has buses and a sound server of its own.
        self.program = self.session.start(env={'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1', 'LANG': 'C.UTF-8',
                                               'LC_ALL': 'C.UTF-8', 'DBUS_SYSTEM_BUS_ADDRESS': 'disabled:',
                                               'CANBERRA_DRIVER': 'none'})
        self.client = self.session.wait_for_client()
        wait_for(lambda: self.session.painted(self.client), what='the window content')
        self.app = wait_for(lambda: accessible_application(self.program.pid),
                            what='the program on the accessibility bus')

    def tearDown(self):
        self.session.stop_programs()
        wait_for(lambda: self.session.find_client() is None, what='the window to close')

    def keys(self, *keys):
        for key in keys:
            self.session.key(key)

    def window(self, title):
        return next((w for w in self.app if w.name == title), None)

    def labels(self, title):
        """The texts of the window's labels, as a screen reader reads them."""
        window = self.window(title)
        if window is None:
            return []
        return [c.name for c in window if c.getRole() == pyatspi.ROLE_LABEL]

    def shows(self, text):
        return wait_for(lambda: text in self.labels(LONG_EXPOSURE), what='%r in the window' % text)

    def open_long_exposure(self):
        self.keys('ctrl+l')
        companion = self.session.wait_for_client(LONG_EXPOSURE)
        wait_for(lambda: self.session.painted(companion, 20, 20), what='the long exposure painted')
        # The first filter has the keyboard, its text selected to be typed over.
        wait_for(lambda: self.focused_name() == 'Filter 1:',
                 what=lambda: 'the first filter focused, in\n' + self.tree())
        return companion

    def focused_name(self):
        """What names the control with the keyboard's focus, as a screen
        reader tells it: the label that labels it (a filter field's, whose
        own name is its text), or its own name."""
        window = self.window(LONG_EXPOSURE)
        if window is None:
            return None
        stack = list(window)
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                for relation in node.getRelationSet():
                    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                        return relation.getTarget(0).name
                return node.name
            stack.extend(node)
        return None

    def tree(self):
        window = self.window(LONG_EXPOSURE)
        out, stack = [], [(c, 1) for c in (window or [])]
        while stack:
            node, depth = stack.pop()
            if node is not None:
                out.append('%s%s %r%s' % ('  ' * depth, node.getRoleName(), node.name,
                                         ' focused' if node.getState().contains(pyatspi.STATE_FOCUSED) else ''))
                stack.extend((c, depth + 1) for c in node)
        return '\n'.join(out)

    def test_a_marking_gives_the_time_and_the_main_window_changes_it(self):
        companion = self.open_long_exposure()
        self.session.type('ND1000')
        self.keys('Return')
        self.shows('2.0 s')
        self.shows('9.97 stops')
        # A click on 1/250 in the main window's shutter speeds.
        main_window = next(w for w in self.app if w.name == TITLE)
        speeds = next(c for c in main_window if c.getRole() == pyatspi.ROLE_LIST and c.name == 'TV, Shutter speed')
        item = next(i for i in speeds if i.name == '1/250')
        x, y, w, h = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.click(x + w // 2, y + h // 2)
        self.shows('4.0 s')
        self.shows('set on the camera')
        self.assertIsNotNone(self.session.find_client(LONG_EXPOSURE), companion)

    def test_a_count_ends_with_a_notification_on_the_session_bus(self):
        need('dbus-monitor')
        monitor = subprocess.Popen(['dbus-monitor', '--session',
                                    "type='method_call',interface='org.freedesktop.Notifications'"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.session.end, monitor)
        output = Lines(monitor.stdout)
        # It has become a monitor once it says so by its first message.
        output.until(lambda line: 'NameAcquired' in line or 'NameLost' in line, what='dbus-monitor ready')
        self.open_long_exposure()
        self.session.type('ND1000')
        self.keys('Return')
        self.shows('2.0 s')
        # Tab to the timer (past the two other filters and the exponent),
        # and Space on it.
        self.keys('Tab', 'Tab', 'Tab', 'Tab')
        wait_for(lambda: self.focused_name() == 'Start', what='the timer focused')
        self.keys('space')
        output.until(lambda line: 'member=Notify' in line, what='the notification asked for')
        # Its arguments, one a line (the hints' entries over several), up
        # to the last, how long it shows.
        args = []
        output.until(lambda line: args.append(' '.join(line.split())) or line.startswith('   int32'),
                     what="the notification's arguments")
        self.assertEqual(args[0], 'string "Lumeno"')
        self.assertEqual(args[1], 'uint32 0')
        self.assertEqual(args[3], 'string "Exposure finished"', 'the summary')
        self.assertEqual(args[4], 'string "2.0 s at 1/500 with ND1000"', 'the body')
        self.assertIn('string "sound-name"', args)
        self.assertEqual(args[args.index('string "sound-name"') + 1], 'variant string "complete"')
        # No service answered: the window alone tells, in large letters
        # over what was counted, and the program runs on.
        self.shows('Exposure finished')
        self.shows('2.0 s at 1/500 with ND1000')
        self.assertIsNone(self.program.poll())


if __name__ == '__main__':
    main(warnings='ignore')  # the bindings' own deprecation notices
