# SPDX-License-Identifier: MIT
"""The long-exposure window of the real program under a window manager
(openbox), read through the accessibility bus: Ctrl+L opens it, a marking
typed key by key with Enter gives the time, exactly as typed, or is refused
with the reason in place of the time, a shutter speed chosen in the main
window changes it, a film chosen from its list gives the time it needs, and a
count ends with a notification on the session bus. Run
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
        """The texts of the window's labels that show, as a screen reader
        reads them."""
        window = self.window(title)
        out, stack = [], list(window or [])
        while stack:
            node = stack.pop()
            if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if node.getRole() == pyatspi.ROLE_LABEL:
                out.append(node.name)
            stack.extend(node)
        return out

    def size(self, title):
        window = self.window(title)
        return tuple(window.queryComponent().getSize()) if window is not None else None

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
        own name is its text), or its own name. What is not showing is
        passed over: Qt 6.8 calls the current row of a combo box's hidden
        list focused."""
        window = self.window(LONG_EXPOSURE)
        if window is None:
            return None
        stack = list(window)
        while stack:
            node = stack.pop()
            if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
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
        self.shows('set 4 s on the camera')
        self.assertIsNotNone(self.session.find_client(LONG_EXPOSURE), companion)

    def enter(self, marking):
        """Types a marking over what the focused field holds, and Enter."""
        self.keys('ctrl+a')
        self.session.type(marking)
        self.keys('Return')

    def test_what_is_typed_is_what_is_used(self):
        self.open_long_exposure()
        self.shows('2.0 s')
        size = self.size(LONG_EXPOSURE)
        # At 1/500: ND100 is not completed to ND1000.
        self.enter('ND100')
        self.shows('1/5')
        self.shows('set 1/5 on the camera')
        self.enter('1000x')
        self.shows('2.0 s')
        # A bare 10 is refused, with both readings; no time is shown.
        self.enter('10')
        refusal = wait_for(lambda: next((t for t in self.labels(LONG_EXPOSURE) if t.startswith('10:')), None),
                           what=lambda: 'the refusal in %r' % self.labels(LONG_EXPOSURE))
        self.assertIn('ND10', refusal)
        self.assertIn('10 stops', refusal)
        self.assertNotIn('2.0 s', self.labels(LONG_EXPOSURE))
        self.assertEqual(self.size(LONG_EXPOSURE), size)
        # ND1000, 20 stops, then 1 stop, too much; the second then changed
        # to 10 stops: all three are read again.
        self.enter('ND1000')
        self.keys('Tab')
        self.enter('20 stops')
        self.shows('29.97 stops')
        self.keys('Tab')
        self.enter('1 stop')
        self.shows('More than 30 stops in all')
        self.assertEqual(self.size(LONG_EXPOSURE), size)
        self.keys('shift+Tab')
        wait_for(lambda: self.focused_name() == 'Filter 2:', what='the second filter focused')
        self.enter('10 stops')
        self.shows('1 h 8 min 16 s')
        self.shows('use Bulb')
        self.assertNotIn('More than 30 stops in all', self.labels(LONG_EXPOSURE))
        self.assertEqual(self.size(LONG_EXPOSURE), size)

    def notifications(self):
        """What the program asks of the notification service from now on,
        line by line, as dbus-monitor on the session bus sees it."""
        need('dbus-monitor')
        monitor = subprocess.Popen(['dbus-monitor', '--session',
                                    "type='method_call',interface='org.freedesktop.Notifications'"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.session.end, monitor)
        output = Lines(monitor.stdout)
        # It has become a monitor once it says so by its first message.
        output.until(lambda line: 'NameAcquired' in line or 'NameLost' in line, what='dbus-monitor ready')
        return output

    def notified(self, output):
        """The arguments of the next notification asked for, one a line
        (the hints' entries over several), up to the last, how long it
        shows."""
        output.until(lambda line: 'member=Notify' in line, what='the notification asked for')
        args = []
        output.until(lambda line: args.append(' '.join(line.split())) or line.startswith('   int32'),
                     what="the notification's arguments")
        return args

    def start_timer(self, tabs):
        """Tabs to the timer, and Space on it."""
        self.keys(*['Tab'] * tabs)
        wait_for(lambda: self.focused_name() == 'Start', what=lambda: 'the timer focused, in\n' + self.tree())
        self.keys('space')

    def test_a_count_ends_with_a_notification_on_the_session_bus(self):
        output = self.notifications()
        self.open_long_exposure()
        self.session.type('ND1000')
        self.keys('Return')
        self.shows('2.0 s')
        # Past the two other filters and the film list (another film's
        # exponent shows only for it).
        self.start_timer(4)
        args = self.notified(output)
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

    def test_on_film_the_notification_names_the_film_and_both_times(self):
        output = self.notifications()
        self.open_long_exposure()
        self.session.type('ND1000')
        self.keys('Return')
        self.shows('2.0 s')
        # Tab to the film list, and Down to HP5 Plus, the third film.
        self.keys('Tab', 'Tab', 'Tab')
        wait_for(lambda: self.focused_name() == 'Film:', what=lambda: 'the film list focused, in\n' + self.tree())
        self.keys('Down', 'Down', 'Down')
        self.shows('2.5 s')
        self.shows('Ilford, reciprocity failure compensation: p\u00a0=\u00a01.31')
        self.shows('Metered 2.0\u00a0s, for the film 2.5\u00a0s')
        self.start_timer(1)
        args = self.notified(output)
        self.assertEqual(args[4], 'string "Ilford HP5 Plus: 2.5 s (metered 2.0 s) at 1/500 with ND1000"', 'the body')
        # The window names the film with what was counted.
        self.shows('Exposure finished')
        self.shows('2.5 s at 1/500 with ND1000 on Ilford HP5 Plus')


if __name__ == '__main__':
    main(warnings='ignore')  # the bindings' own deprecation notices
