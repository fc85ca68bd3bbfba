# SPDX-License-Identifier: MIT
"""The long exposure's timer on a desktop: the sleep it keeps off while it
counts, and its end heard.

The real program runs under openbox on a display of its own, with a
session bus and a system bus of the test's own (tests/support/buses.py),
whose configurations name no folder of services: only the stand-ins the
test starts answer there (python3-dbusmock's). Keys go through the X test
extension: Ctrl+L opens the long exposure, whose first filter has the
keyboard; a marking typed over it and Enter give the time; Alt+S starts the
timer and Alt+T stops it (the mnemonics of Start and Stop).

What is asked for the machine to stay awake is read from the stand-ins: the
desktop portal's Inhibit and the Close of the request object it returns, or
logind's list of inhibitors, from which an inhibitor goes as soon as the
descriptor the program holds is closed. What the program plays is recorded
from a PulseAudio server of the test's own (tests/support/sound.py)."""
import os
import shutil
import sys
import tempfile
import unittest

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from buses import PrivateBus, StandIn  # noqa: E402
from session import XSession, main, wait_for  # noqa: E402
from sound import SoundServer  # noqa: E402

LONG_EXPOSURE = 'Long exposure'
PORTAL = 'org.freedesktop.portal.Desktop'
PORTAL_PATH = '/org/freedesktop/portal/desktop'
INHIBIT = 'org.freedesktop.portal.Inhibit'
# The portal's Inhibit, as xdg-desktop-portal answers it: a request object
# of its own for each call, which holds the inhibition until it is closed.
INHIBIT_CODE = '''\
self.requests = getattr(self, 'requests', 0) + 1
ret = '/org/freedesktop/portal/desktop/request/lumeno/%d' % self.requests
self.AddObject(ret, 'org.freedesktop.portal.Request', {}, [('Close', '', '', '')])
'''
LOGIND = 'org.freedesktop.login1'
LOGIND_PATH = '/org/freedesktop/login1'
NOTIFICATIONS = 'org.freedesktop.Notifications'
NOTIFICATIONS_PATH = '/org/freedesktop/Notifications'
CANBERRA = 'libcanberra.so'


class OnADesktop(unittest.TestCase):
    """One display for all; buses, stand-ins and program for each test."""

    @classmethod
    def setUpClass(cls):
        cls.session = XSession('1024x768')
        # The program answers pings on the root.
        cls.session.root.change_attributes(event_mask=X.StructureNotifyMask)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix='lumeno-timer-')
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.session_bus = self.own(PrivateBus(self.scratch, 'session'))
        self.system_bus = self.own(PrivateBus(self.scratch, 'system'))

    def tearDown(self):
        self.session.stop_programs()
        wait_for(lambda: self.session.find_client() is None, what='the window to close')

    def own(self, thing):
        """Closes what the test started once the test is over (after
        tearDown has closed the program)."""
        self.addCleanup(thing.close)
        return thing

    def portal(self, with_inhibit=True):
        """A desktop portal on the session bus, with or without Inhibit."""
        portal = self.own(StandIn(self.session_bus, PORTAL, PORTAL, PORTAL_PATH,
                                  INHIBIT if with_inhibit else 'org.freedesktop.portal.Settings'))
        if with_inhibit:
            portal.mock(PORTAL_PATH).AddMethod(INHIBIT, 'Inhibit', 'sua{sv}', 'o', INHIBIT_CODE)
        return portal

    def logind(self):
        return self.own(StandIn(self.system_bus, LOGIND, '--template', 'logind', system=True))

    @staticmethod
    def inhibitors(logind):
        """logind's inhibitors: what, who, why and mode of each."""
        return [tuple(str(v) for v in i[:4])
                for i in logind.object(LOGIND_PATH, LOGIND + '.Manager').ListInhibitors()]

    def notifications(self, capabilities):
        return self.own(StandIn(self.session_bus, NOTIFICATIONS, '--template', 'notification_daemon',
                                '--parameters', '{"capabilities": "%s"}' % capabilities))

    def start(self, system_bus=None, **env):
        self.program = self.session.start(env=dict({
            'LANG': 'C.UTF-8', 'LC_ALL': 'C.UTF-8', 'DBUS_SESSION_BUS_ADDRESS': self.session_bus.address,
            'DBUS_SYSTEM_BUS_ADDRESS': system_bus or self.system_bus.address}, **env))
        self.client = self.session.wait_for_client()
        wait_for(lambda: self.session.painted(self.client), what='the window content')

    def count(self, marking):
        """Opens the long exposure, gives it the marking and starts the
        timer."""
        self.session.key('ctrl+l')
        window = self.session.wait_for_client(LONG_EXPOSURE)
        wait_for(lambda: self.session.painted(window, 20, 20), what='the long exposure painted')
        wait_for(lambda: self.session.display.get_input_focus().focus == window,
                 what='the long exposure to have the keyboard')
        self.session.type(marking)
        self.session.key('Return')
        self.session.key('alt+s')

    def loaded(self, library):
        with open('/proc/%d/maps' % self.program.pid) as f:
            return library in f.read()


class SleepIsKeptOff(OnADesktop):
    def test_through_the_portal_until_the_count_ends(self):
        portal, logind = self.portal(), self.logind()
        self.start()
        self.count('ND1000')
        calls = wait_for(lambda: portal.calls(PORTAL_PATH, 'Inhibit'), what='the portal asked')
        # No window, suspending and idling (4 | 8), and why.
        self.assertEqual(calls, [['', 12, {'reason': 'Counting a 2.0 s exposure'}]])
        request = '/org/freedesktop/portal/desktop/request/lumeno/1'
        wait_for(lambda: portal.calls(request, 'Close'), what='the request closed at the end')
        self.assertEqual(self.inhibitors(logind), [])
        self.assertEqual(len(portal.calls(PORTAL_PATH, 'Inhibit')), 1)

    def test_through_logind_without_a_portal_until_stopped(self):
        self.check_logind_holds_it_until_stopped()

    def test_through_logind_where_the_portal_has_no_inhibit(self):
        self.portal(with_inhibit=False)
        self.check_logind_holds_it_until_stopped()

    def check_logind_holds_it_until_stopped(self):
        logind = self.logind()
        self.start()
        self.count('ND500000')
        held = wait_for(lambda: self.inhibitors(logind), what='logind asked')
        self.assertEqual(held, [('idle:sleep', 'Lumeno', 'Counting a 16 min 40 s exposure', 'block')])
        self.session.key('alt+t')
        wait_for(lambda: not self.inhibitors(logind), what='the inhibitor to go once stopped')

    def test_without_either_the_count_runs_and_nothing_is_said(self):
        for system_bus in (None, 'unix:path=' + os.path.join(self.scratch, 'none')):
            with self.subTest(system_bus='none' if system_bus else 'without logind'):
                notifications = self.notifications('body')
                self.start(system_bus)
                self.count('ND1000')
                wait_for(lambda: notifications.calls(NOTIFICATIONS_PATH, 'Notify'), what='the end')
                self.session.stop_programs()
                self.assertEqual(self.program.output, '')
                notifications.close()


class TheEndIsHeard(OnADesktop):
    def setUp(self):
        super().setUp()
        self.sound = self.own(SoundServer(self.scratch))
        self.recording = self.sound.record(os.path.join(self.scratch, 'heard.raw'))

    def start(self, **env):
        super().start(**dict(self.sound.env, **env))

    def test_where_no_notification_service_runs(self):
        self.start()
        self.assertFalse(self.loaded(CANBERRA), 'libcanberra loaded at start')
        self.count('ND1000')
        wait_for(self.recording.heard, what='the end heard')
        self.assertTrue(self.loaded(CANBERRA))

    def test_where_the_notification_service_plays_no_sound(self):
        notifications = self.notifications('body actions')
        self.start()
        self.count('ND1000')
        wait_for(self.recording.heard, what='the end heard')
        self.assertEqual(len(notifications.calls(NOTIFICATIONS_PATH, 'Notify')), 1)

    def test_silent_where_the_notification_service_plays_sounds(self):
        notifications = self.notifications('body sound')
        self.start()
        self.count('ND1000')
        wait_for(lambda: notifications.calls(NOTIFICATIONS_PATH, 'GetCapabilities'), what='the capabilities asked')
        # The stand-in answers its calls in turn: once it has answered this
        # one, it has answered the program. Two pings of the program after
        # that come after what it does with the answer, and after what that
        # puts off until the window has been drawn.
        notifications.calls(NOTIFICATIONS_PATH)
        self.session.ping(self.client)
        self.session.ping(self.client)
        self.assertEqual(len(notifications.calls(NOTIFICATIONS_PATH, 'Notify')), 1)
        self.assertFalse(self.loaded(CANBERRA), 'libcanberra loaded: the program played the sound itself')
        self.assertNotIn(self.program.pid, self.sound.client_processes())
        self.assertFalse(self.recording.heard())


if __name__ == '__main__':
    main(warnings='ignore')  # the bindings' own deprecation notices
