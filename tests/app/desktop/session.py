# SPDX-License-Identifier: MIT
"""A private X display, optionally with a window manager, and the real
program on it: what the desktop tests share.

Every test starts its own servers on a display number the X server picks
itself (-displayfd), and waits for windows and events instead of sleeping.
"""
import ctypes
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event as xevent

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from contained import PR_SET_CHILD_SUBREAPER, children  # noqa: E402

PROGRAM = os.environ.get('LUMENO_PROGRAM', '')
TITLE = 'Lumeno  Ver1.00'
BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'


def wait_for(condition, timeout=10.0, interval=0.02, what='a condition'):
    """Polls condition() until it gives a true value, which is returned.
    The bound is reached only on failure; what may be a function that
    describes the state at that moment."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError('timed out waiting for ' + (what() if callable(what) else what))
        time.sleep(interval)


def accessibility_bus_up():
    return subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                           'org.a11y.Bus.GetAddress'], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def adopt_orphans():
    """Makes this process the one that inherits every process its children
    leave running when they end, so that children() shows them."""
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), 'cannot become a subreaper')


def clean_environment(**extra):
    """The test's environment without any display or toolkit choice, plus extra."""
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'QT_SCALE_FACTOR', 'QT_FONT_DPI')}
    env.update(extra)
    return env


# How each window manager is started on a display of its own, with a fresh
# home and no session of its own.
WINDOW_MANAGERS = {
    'openbox': ['openbox', '--sm-disable'],
    'fluxbox': ['fluxbox', '-no-slit', '-no-toolbar'],
    'fvwm': ['fvwm'],
    'awesome': ['awesome'],
    'i3': ['i3', '-c', '/etc/i3/config'],
    'icewm': ['icewm'],
    'xfwm4': ['xfwm4', '--compositor=off'],
    'marco': ['marco', '--no-composite', '--no-force-fullscreen'],
    'metacity': ['metacity', '--no-composite'],
    'mutter': ['mutter', '--x11', '--replace'],
    'kwin_x11': ['kwin_x11', '--replace'],
}


class XSession:
    """Xvfb of the given size, with a window manager (openbox unless named,
    none when window_manager is false)."""

    def __init__(self, size='1024x768', dpi=96, window_manager=True):
        self.home = tempfile.mkdtemp(prefix='lumeno-x-')
        self.width, self.height = (int(v) for v in size.split('x'))
        self.processes = []
        self.programs = []
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', size + 'x24', '-dpi', str(dpi),
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        number = b''
        while not number.endswith(b'\n'):
            ready, _, _ = select.select([read_end], [], [], 20)
            chunk = os.read(read_end, 16) if ready else b''
            if not chunk:
                os.close(read_end)
                self.close()
                raise AssertionError('Xvfb did not start')
            number += chunk
        os.close(read_end)
        self.name = ':' + number.decode().strip()
        self.env = clean_environment(DISPLAY=self.name, HOME=self.home, XDG_CONFIG_HOME=self.home + '/config',
                                     XDG_CACHE_HOME=self.home + '/cache', XDG_RUNTIME_DIR=self.home)
        os.chmod(self.home, 0o700)
        self.display = display.Display(self.name)
        self.root = self.display.screen().root
        self.window_manager = (window_manager if isinstance(window_manager, str) else 'openbox') \
            if window_manager else None
        if self.window_manager:
            self.env.setdefault('GSETTINGS_BACKEND', 'memory')
            self.processes.append(subprocess.Popen(WINDOW_MANAGERS[self.window_manager], env=self.env,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(self.window_manager_ready, 30, what='the window manager')

    def atom(self, name):
        return self.display.intern_atom(name)

    def window_manager_ready(self):
        check = self.atom('_NET_SUPPORTING_WM_CHECK')
        prop = self.root.get_full_property(check, Xatom.WINDOW)
        if not prop:
            return False
        wm = self.display.create_resource_object('window', prop.value[0])
        try:
            own = wm.get_full_property(check, Xatom.WINDOW)
        except error.BadWindow:
            return False
        return bool(own) and own.value[0] == prop.value[0]

    def supported(self):
        """The names the window manager lists in _NET_SUPPORTED."""
        prop = self.root.get_full_property(self.atom('_NET_SUPPORTED'), Xatom.ATOM)
        return {self.display.get_atom_name(a) for a in (prop.value if prop else [])}

    def next_event(self, timeout):
        """The next event of this connection, waiting for it at most timeout
        seconds; None when none came."""
        if not self.display.pending_events():
            ready, _, _ = select.select([self.display.fileno()], [], [], timeout)
            if not ready:
                return None
        return self.display.next_event()

    def events_until(self, condition, timeout=20.0, what='an event', seen=None):
        """Reads events, handing each to seen, until condition(event) holds."""
        end = time.monotonic() + timeout
        while True:
            e = self.next_event(max(0.0, end - time.monotonic()))
            if e is None:
                raise AssertionError('timed out waiting for ' + what)
            if seen:
                seen(e)
            if condition(e):
                return e

    def barrier(self, seen=None):
        """Returns once the window manager has handled everything sent to it
        before: it must pass on the move of an unmapped window of ours.
        Returns that window's id."""
        window = self.root.create_window(-100, -100, 1, 1, 0, self.display.screen().root_depth,
                                         event_mask=X.StructureNotifyMask)
        window.configure(x=-101)
        self.display.flush()
        self.events_until(lambda e: e.type == X.ConfigureNotify and e.window.id == window.id and not e.send_event,
                          what='the window manager to pass the barrier on', seen=seen)
        window.destroy()
        self.display.flush()
        return window.id

    def ping(self, client, seen=None):
        """Returns once the program has handled every event sent to it
        before: it answers the window manager's ping on the root window,
        where this connection must watch StructureNotifyMask."""
        ping = self.atom('_NET_WM_PING')
        message = xevent.ClientMessage(window=client, client_type=self.atom('WM_PROTOCOLS'),
                                       data=(32, [ping, X.CurrentTime, client.id, 0, 0]))
        client.send_event(message, event_mask=0)
        self.display.flush()
        self.events_until(lambda e: e.type == X.ClientMessage and e.window.id == self.root.id and
                          e.data[1][0] == ping and e.data[1][2] == client.id,
                          what='the program to answer a ping', seen=seen)

    def settle(self, client, seen):
        """Returns once the program and the window manager have nothing left
        to do with each other: rounds of a ping of the program and a barrier
        through the window manager, until two rounds in a row bring no event
        but their own. seen gets every event on the way; this connection
        must watch the root (StructureNotifyMask for the ping, and
        SubstructureNotifyMask) and the client's properties."""
        quiet = 0
        while quiet < 2:
            others = []

            def note(e):
                seen(e)
                others.append(e)
            self.ping(client, note)
            own = self.barrier(note)
            busy = [e for e in others
                    if not (e.type == X.ClientMessage and e.data[1][0] == self.atom('_NET_WM_PING'))
                    and getattr(getattr(e, 'window', None), 'id', None) != own]
            quiet = quiet + 1 if not busy else 0

    def start(self, *args, env=None, stderr=subprocess.PIPE):
        """Starts the program (or args) on this display."""
        command = list(args) if args else [PROGRAM]
        process = subprocess.Popen(command, env=dict(self.env, **(env or {})), stdout=subprocess.DEVNULL,
                                   stderr=stderr, text=True)
        self.programs.append(process)
        return process

    def name_of(self, window):
        try:
            prop = window.get_full_property(self.atom('_NET_WM_NAME'), self.atom('UTF8_STRING'))
            if prop:
                return prop.value.decode()
            prop = window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
            return prop.value.decode('latin-1') if prop else None
        except error.BadWindow:
            return None

    def find_client(self, title=TITLE):
        """The client window with the title, anywhere below the root, or None."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            try:
                children = window.query_tree().children
            except error.BadWindow:
                continue
            for child in children:
                if self.name_of(child) == title:
                    return child
                pending.append(child)
        return None

    def wait_for_client(self, title=TITLE, timeout=20.0):
        return wait_for(lambda: self.find_client(title), timeout, what='the window "%s"' % title)

    def frame_of(self, client):
        """The top-level window that holds the client: its frame, or itself."""
        window = client
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id:
                return window
            window = parent

    def painted(self, client, x=5, y=5):
        """Whether the client shows something other than black at (x, y)."""
        try:
            image = client.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        except error.XError:
            return False
        return image.data[:3] != b'\x00\x00\x00'

    @staticmethod
    def end(process):
        """Ends a process that still runs, asking first."""
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process.stderr:
            process.stderr.close()

    @staticmethod
    def end_keeping_output(process):
        """Ends a process and keeps what it wrote to its error output in
        process.output."""
        if process.poll() is None:
            process.terminate()
        _, process.output = process.communicate(timeout=20)

    def start_accessibility_bus(self):
        """Starts the AT-SPI bus launcher for this display, on the session
        bus the test runs under, and waits until the accessibility bus
        answers; the launcher ends when the session closes."""
        self.processes.append(subprocess.Popen([BUS_LAUNCHER, '--launch-immediately'],
                                               env=dict(os.environ, DISPLAY=self.name),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(accessibility_bus_up, 20, what='the accessibility bus')

    def stop_programs(self):
        for process in self.programs:
            self.end(process)
        self.programs = []

    def close(self):
        self.stop_programs()
        try:
            self.display.close()
        except Exception:
            pass
        for process in reversed(self.processes):
            self.end(process)
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class WestonSession:
    """A headless weston compositor of its own, with its X server
    (Xwayland, whose window manager is weston's) when xwayland is set."""

    def __init__(self, xwayland=False):
        self.runtime = tempfile.mkdtemp(prefix='lumeno-wl-')
        os.chmod(self.runtime, 0o700)
        self.socket = 'lumeno-wl'
        log = os.path.join(self.runtime, 'weston.log')
        command = ['weston', '--backend=headless-backend.so', '--socket=' + self.socket, '--idle-time=0',
                   '--log=' + log] + (['--xwayland'] if xwayland else [])
        self.process = subprocess.Popen(command, env=clean_environment(XDG_RUNTIME_DIR=self.runtime),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.socket)), 20,
                     what='weston to listen')
            self.x_display = None
            if xwayland:
                def listening():
                    with open(log) as f:
                        for line in f:
                            if 'xserver listening on display ' in line:
                                return line.split('xserver listening on display ')[1].strip()
                    return None
                self.x_display = wait_for(listening, 20, what="weston's X server")
        except Exception:
            self.close()
            raise
        self.env = {'WAYLAND_DISPLAY': self.socket, 'XDG_RUNTIME_DIR': self.runtime}

    def close(self):
        XSession.end(self.process)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def read_until(stream, condition, timeout=20.0, what='a line'):
    """Reads lines of a program's output until one satisfies condition."""
    end = time.monotonic() + timeout
    while True:
        ready, _, _ = select.select([stream], [], [], max(0.0, end - time.monotonic()))
        line = stream.readline() if ready else ''
        if not line:
            raise AssertionError('no %s in the output' % what)
        if condition(line):
            return line
