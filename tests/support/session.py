# SPDX-License-Identifier: MIT
"""A private X display, optionally with a window manager, and the real
program on it: what the desktop and packaging tests, the screenshot script
and the placement tool share.

Every test starts its own servers, each on a display number that no other
can take (x_server, WestonSession), and waits for windows and events instead
of sleeping. A wait is bounded only to turn a fault into a failure: the
bounds are generous enough for a machine busy with other work.
"""
import contextlib
import ctypes
import fcntl
import os
import re
import select
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import weakref

from Xlib import X, XK, Xatom, display, error
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

from contained import PR_SET_CHILD_SUBREAPER, children
import runner

PROGRAM = os.environ.get('LUMENO_PROGRAM', '')
# The Debian package that PROGRAM was unpacked from, where it was.
PACKAGE = os.environ.get('LUMENO_PACKAGE', '')
TITLE = 'Lumeno  Ver1.00'
BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
X_SOCKETS = '/tmp/.X11-unix'
BOUND = 60.0  # seconds; reached only when what is waited for does not come


# The Debian package of each program the tests start.
PACKAGES = {'Xvfb': 'xvfb', 'weston': 'weston', 'Xwayland': 'xwayland', BUS_LAUNCHER: 'at-spi2-core',
            'dbus-send': 'dbus', '/usr/bin/orca': 'orca', 'speech-dispatcher': 'speech-dispatcher',
            'xdotool': 'xdotool', 'xclip': 'xclip', 'openbox': 'openbox', 'fluxbox': 'fluxbox', 'fvwm': 'fvwm',
            'awesome': 'awesome', 'i3': 'i3-wm', 'icewm': 'icewm', 'xfwm4': 'xfwm4', 'marco': 'marco',
            'metacity': 'metacity', 'mutter': 'mutter', 'kwin_x11': 'kwin-x11',
            'readelf': 'binutils', 'dpkg-deb': 'dpkg'}


def need(*programs):
    """Fails the test with one line that names what is missing, where a
    program it needs is not installed: never a skip, never a wait for
    something that cannot start."""
    missing = [p for p in programs if not (os.access(p, os.X_OK) if os.path.isabs(p) else shutil.which(p))]
    if missing:
        raise AssertionError('not installed: ' + ', '.join('%s (Debian package %s)' % (p, PACKAGES.get(p, '?'))
                                                         for p in missing))


def wait_for(condition, timeout=BOUND, interval=0.02, what='a condition'):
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


def make_x_socket_directory():
    """Makes the folder of the X servers' sockets as an X server makes it
    (everyone may add a socket, only its owner may take it away), where none
    has been made since the machine started. Xvfb makes it itself; weston's
    Xwayland cannot listen without it."""
    try:
        os.mkdir(X_SOCKETS)
    except FileExistsError:
        return
    os.chmod(X_SOCKETS, 0o1777)


@contextlib.contextmanager
def choosing_display():
    """Holds the choice of a display number for this test alone until its
    server has taken the number. Between the check of a number's lock file
    and the server's taking it, another test's server could otherwise take
    the same number, remove this one's socket and end, resetting its
    clients' connections."""
    make_x_socket_directory()
    fd = os.open(X_SOCKETS, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX)
        yield
    finally:
        os.close(fd)


def x_lock(number):
    return '/tmp/.X%d-lock' % number


def display_taken(number):
    """Whether a live process holds the display number's lock file, as X
    servers and weston make it."""
    try:
        with open(x_lock(number)) as f:
            pid = int(f.read(11).strip())
        os.kill(pid, 0)
    except (FileNotFoundError, ValueError):
        return False
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def hold_display(number):
    """Takes the display number's lock file for this process, where none
    holds it, as an X server would; False where another has it first."""
    try:
        fd = os.open(x_lock(number), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        return False
    with os.fdopen(fd, 'w') as f:
        f.write('%10d\n' % os.getpid())
    return True


def start_ready(command, **options):
    """Starts a server that writes a line to a descriptor once it is ready
    (an X server's display number, a bus's address): command(fd) is its
    command line, naming the descriptor. Returns the process and the line,
    or None for the line where the server ended or said nothing within
    BOUND seconds."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(command(write_end), pass_fds=[write_end], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, **options)
    os.close(write_end)
    said = b''
    try:
        while not said.endswith(b'\n'):
            ready, _, _ = select.select([read_end], [], [], BOUND)
            chunk = os.read(read_end, 256) if ready else b''
            if not chunk:
                return process, None
            said += chunk
    finally:
        os.close(read_end)
    return process, said.decode().strip()


def x_server(*arguments):
    """Starts Xvfb with the arguments on the lowest display number free
    here; returns the process and the display's name.

    Given its number, Xvfb takes the number's lock file before it listens,
    as weston's X server does, and fails where a live process holds it.
    With -displayfd alone it would pick a number by its sockets and take no
    lock, and weston 10 could then take the same number for itself, on the
    socket's path. -nopn: a number whose abstract socket another server
    holds (from another file system root) is refused, not shared."""
    with choosing_display():
        return _x_server(arguments)


def _x_server(arguments):
    number = 0
    while True:
        if display_taken(number):
            number += 1
            continue
        server, said = start_ready(lambda fd: ['Xvfb', ':%d' % number, '-displayfd', str(fd), '-nopn',
                                               '-nolisten', 'tcp'] + list(arguments))
        if said is not None:
            return server, ':' + said
        XSession.end(server)
        if number > 1000:
            raise AssertionError('Xvfb did not start')
        number += 1


def accessibility_bus_owned():
    """Whether a launcher owns the AT-SPI bus's name on the session bus,
    asked without starting one (D-Bus activation)."""
    result = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                             '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus'],
                            capture_output=True, text=True)
    return result.returncode == 0 and 'boolean true' in result.stdout


def accessibility_bus_address():
    """The launcher's reply to GetAddress, or None while it gives none."""
    result = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                             'org.a11y.Bus.GetAddress'], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def accessibility_bus_up():
    return accessibility_bus_address() is not None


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
    'i3': ['i3', '-c', '{i3 config}'],
    'icewm': ['icewm'],
    'xfwm4': ['xfwm4', '--compositor=off'],
    'marco': ['marco', '--no-composite', '--no-force-fullscreen'],
    'metacity': ['metacity', '--no-composite'],
    'mutter': ['mutter', '--x11', '--replace'],
    'kwin_x11': ['kwin_x11', '--replace'],
}


def i3_config(directory):
    """i3's stock configuration without the programs it starts with itself:
    the desktop's autostart entries (dex), a screen locker, a network applet
    and its configuration wizard have no place on a test's display."""
    with open('/etc/i3/config') as f:
        lines = [line for line in f if not line.startswith('exec ')]
    path = os.path.join(directory, 'i3-config')
    with open(path, 'w') as f:
        f.writelines(lines)
    return path


class XClients:
    """What the tests read of an X display's windows, and how they close the
    program's: on the connection self.display, to the screen whose root is
    self.root, for the programs in self.programs."""

    @classmethod
    def connect(cls, name):
        """A connection of its own to a display that another process serves."""
        view = cls.__new__(cls)
        view.name = name
        view.display = display.Display(name)
        view.root = view.display.screen().root
        view.programs = []
        return view

    def disconnect(self):
        self.display.close()

    # The modifiers as xdotool names them in a combination.
    MODIFIERS = {'shift': 'Shift_L', 'ctrl': 'Control_L', 'alt': 'Alt_L', 'super': 'Super_L'}

    def keycode(self, name):
        keysym = XK.string_to_keysym(self.MODIFIERS.get(name, name))
        code = self.display.keysym_to_keycode(keysym)
        if not keysym or not code:
            raise AssertionError('no key %r on the display' % name)
        return code

    def key(self, combination):
        """Presses and releases a key, or keys held together ('shift+F10',
        'ctrl+c', 'Down'), through the X test extension, as a user's
        keyboard would."""
        codes = [self.keycode(name) for name in combination.split('+')]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def press(self, name):
        """Holds a key down ('ctrl') until release(name)."""
        xtest.fake_input(self.display, X.KeyPress, self.keycode(name))
        self.display.sync()

    def release(self, name):
        xtest.fake_input(self.display, X.KeyRelease, self.keycode(name))
        self.display.sync()

    # Characters whose keys are not named by themselves.
    CHARACTERS = {' ': 'space', '.': 'period', '/': 'slash', '-': 'minus'}

    def type(self, text):
        """Types the text key by key, capitals with Shift, as a user would."""
        for c in text:
            name = self.CHARACTERS.get(c, c)
            self.key('shift+' + name.lower() if c.isupper() else name)

    def click(self, x, y, button=1):
        """Moves the pointer to (x, y) on the screen and clicks there, through
        the X test extension, as a user's mouse would."""
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)
        self.display.sync()

    def atom(self, name):
        return self.display.intern_atom(name)

    def atom_names(self, window, name):
        """The names in a window's list of atoms, such as _NET_WM_STATE;
        empty where it has none."""
        prop = window.get_full_property(self.atom(name), Xatom.ATOM)
        return {self.display.get_atom_name(a) for a in (prop.value if prop else [])}

    def name_of(self, window):
        try:
            prop = window.get_full_property(self.atom('_NET_WM_NAME'), self.atom('UTF8_STRING'))
            if prop:
                return prop.value.decode()
            prop = window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
            return prop.value.decode('latin-1') if prop else None
        except error.BadWindow:
            return None

    def find_window(self, matches):
        """The first window below the root that matches, or None."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            try:
                children = window.query_tree().children
            except error.BadWindow:
                continue
            for child in children:
                if matches(child):
                    return child
                pending.append(child)
        return None

    def find_client(self, title=TITLE):
        """The client window with the title, anywhere below the root, or None."""
        return self.find_window(lambda window: self.name_of(window) == title)

    def wait_for_client(self, title=TITLE, timeout=BOUND):
        return wait_for(lambda: self.find_client(title), timeout, what='the window "%s"' % title)

    def client_of(self, pid):
        """The main window of the program with the process id, by its title
        and the process id it gives the window manager; None when it has
        none (any more)."""
        pid_atom = self.atom('_NET_WM_PID')

        def matches(window):
            try:
                owner = window.get_full_property(pid_atom, Xatom.CARDINAL)
            except error.BadWindow:
                return False
            return bool(owner) and owner.value[0] == pid and self.name_of(window) == TITLE
        return self.find_window(matches)

    def ask_to_close(self, client):
        """What a window manager sends when the window's close button is
        pressed."""
        message = xevent.ClientMessage(window=client, client_type=self.atom('WM_PROTOCOLS'),
                                       data=(32, [self.atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
        client.send_event(message, event_mask=0)
        self.display.sync()

    def close_program(self, process):
        """Closes the program as a user does, with its window's close
        button, and waits for it to end (await_end)."""
        client = self.client_of(process.pid) if process.poll() is None else None
        if client is not None:
            self.ask_to_close(client)
        try:
            await_end(process, client is not None)
        finally:
            if process in self.programs:
                self.programs.remove(process)

    def stop_programs(self):
        """Closes every program still started here (close_program); the
        first that did not end well fails the test, once all have ended."""
        failures = []
        for process in list(self.programs):
            try:
                self.close_program(process)
            except AssertionError as e:
                failures.append(e)
        if failures:
            raise failures[0]


class XSession(XClients):
    """Xvfb of the given size, with a window manager (openbox unless named,
    none when window_manager is false). Keys do not repeat: a key the test
    holds down while it waits goes down once, however long the wait."""

    def __init__(self, size='1024x768', dpi=96, window_manager=True):
        need('Xvfb', *([WINDOW_MANAGERS[window_manager if isinstance(window_manager, str) else 'openbox'][0]]
                       if window_manager else []))
        self.home = tempfile.mkdtemp(prefix='lumeno-x-')
        self.width, self.height = (int(v) for v in size.split('x'))
        self.processes = []
        self.programs = []
        try:
            xvfb, self.name = x_server('-screen', '0', size + 'x24', '-dpi', str(dpi), '-noreset', '-r')
        except BaseException:
            shutil.rmtree(self.home, ignore_errors=True)
            raise
        self.processes.append(xvfb)
        self.env = clean_environment(DISPLAY=self.name, HOME=self.home, XDG_CONFIG_HOME=self.home + '/config',
                                     XDG_CACHE_HOME=self.home + '/cache', XDG_RUNTIME_DIR=self.home)
        os.chmod(self.home, 0o700)
        try:
            self.display = display.Display(self.name)
            self.root = self.display.screen().root
            self.window_manager = (window_manager if isinstance(window_manager, str) else 'openbox') \
                if window_manager else None
            if self.window_manager:
                self.env.setdefault('GSETTINGS_BACKEND', 'memory')
                command = [i3_config(self.home) if word == '{i3 config}' else word
                           for word in WINDOW_MANAGERS[self.window_manager]]
                self.processes.append(subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                                       stderr=subprocess.DEVNULL))
                wait_for(self.window_manager_ready, what='the window manager')
        except BaseException:
            self.close()
            raise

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
        return self.atom_names(self.root, '_NET_SUPPORTED')

    def next_event(self, timeout):
        """The next event of this connection, waiting for it at most timeout
        seconds; None when none came."""
        if not self.display.pending_events():
            ready, _, _ = select.select([self.display.fileno()], [], [], timeout)
            if not ready:
                return None
        return self.display.next_event()

    def events_until(self, condition, timeout=BOUND, what='an event', seen=None):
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
        """Ends a process that still runs, asking first: for the servers a
        test starts, not for the program, which is closed as a user closes
        it (close_program)."""
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(BOUND)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process.stderr:
            process.stderr.close()

    def start_accessibility_bus(self):
        """Starts the AT-SPI bus launcher for this display, on the session
        bus the test runs under, and waits until the accessibility bus
        answers; the launcher ends when the session closes.

        The bus's socket goes into this session's own runtime folder. The
        launcher is asked for the bus only once it owns its name: asked
        sooner, the session bus would start another launcher, without this
        display or folder, whose socket (~/.cache/at-spi/bus) the bus of a
        test running beside would take over."""
        need(BUS_LAUNCHER, 'dbus-send')
        launcher = subprocess.Popen([BUS_LAUNCHER, '--launch-immediately'],
                                    env=dict(os.environ, DISPLAY=self.name, XDG_RUNTIME_DIR=self.home),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(launcher)
        wait_for(lambda: launcher.poll() is not None or accessibility_bus_owned(), what='the AT-SPI bus launcher')
        if launcher.poll() is not None:
            raise AssertionError('the AT-SPI bus launcher ended with status %d' % launcher.returncode)
        wait_for(accessibility_bus_up, what='the accessibility bus')

    def close(self):
        try:
            self.stop_programs()
        finally:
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


def await_end(process, asked):
    """Waits for the program to end once its window was asked to close,
    which it must do with status 0: in the sanitizer build that is also
    where leaks are looked for. What it wrote to its error output is kept
    in process.output."""
    if not asked and process.poll() is None:
        process.kill()
        _, process.output = process.communicate()
        raise AssertionError('the program runs without a window to close: %s' % process.output)
    try:
        _, process.output = process.communicate(timeout=BOUND)
    except subprocess.TimeoutExpired:
        process.kill()
        _, process.output = process.communicate()
        raise AssertionError('the program did not end once its window was closed')
    if not asked:
        raise AssertionError('the program ended before its window was closed, with status %s: %s'
                             % (process.returncode, process.output))
    if process.returncode != 0:
        raise AssertionError('the program ended with status %s once its window was closed: %s'
                             % (process.returncode, process.output))


def close_from_own_process(display_name, process):
    """close_program on a display that this process must not connect to
    itself: python-xlib keeps state across the displays of one process that
    Xwayland's extensions and Xvfb's do not share."""
    asked = subprocess.run([sys.executable, os.path.abspath(__file__), 'ask-to-close', display_name,
                            str(process.pid)], env=clean_environment(), timeout=BOUND).returncode == 0
    await_end(process, asked)


def accessible_application(pid):
    """The program of that process on the accessibility bus, or None while
    it is not there yet (pyatspi is imported once the bus is up)."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Lumeno' and app.get_process_id() == pid:
            return app
    return None


class OnAccessibilityBus(unittest.TestCase):
    """Tests that share one display with openbox and the AT-SPI bus
    (accessible_session, in self.session). pyatspi connects to the bus when
    it is first imported: it is imported once the bus is up, and becomes the
    test module's global pyatspi."""

    @classmethod
    def setUpClass(cls):
        cls.session = accessible_session()
        import pyatspi
        sys.modules[cls.__module__].pyatspi = pyatspi

    @classmethod
    def tearDownClass(cls):
        cls.session.close()


def accessible_session():
    """An X display with the openbox window manager and the AT-SPI bus
    launcher, for a test that runs under a session bus of its own; the
    display becomes this process's, so that pyatspi, imported after, talks
    to that bus."""
    if 'DBUS_SESSION_BUS_ADDRESS' not in os.environ:
        raise RuntimeError('no session bus: run under tests/support/contained.py --session-bus')
    session = XSession('1024x768')
    os.environ['DISPLAY'] = session.name
    try:
        session.start_accessibility_bus()
    except BaseException:
        session.close()
        raise
    return session


class WestonSession:
    """A headless weston compositor of its own, with its X server
    (Xwayland, whose window manager is weston's) when xwayland is set.

    weston takes the lowest display number whose lock file no live process
    holds. weston 10 takes it even where another server holds its abstract
    socket (one in another file system root, whose lock file it cannot
    see), and listens on the socket's path alone: clients would reach
    either server. That number is then held here, and weston started
    again."""

    def __init__(self, xwayland=False):
        need('weston', *(['Xwayland'] if xwayland else []))
        self.runtime = tempfile.mkdtemp(prefix='lumeno-wl-')
        os.chmod(self.runtime, 0o700)
        self.held = []
        self.starts = 0
        self.process = None
        if xwayland:
            make_x_socket_directory()
        try:
            with choosing_display():
                while not self.begin(xwayland):
                    if self.starts > 20:
                        raise AssertionError('weston found no display number of its own')
        except Exception:
            self.close()
            raise
        self.env = {'WAYLAND_DISPLAY': self.socket, 'XDG_RUNTIME_DIR': self.runtime}

    def begin(self, xwayland):
        """Starts weston; False where its X display is another's too."""
        # Each start has its own socket and log: weston adds to a log that
        # is there.
        self.starts += 1
        self.socket = 'lumeno-wl-%d' % self.starts
        log = os.path.join(self.runtime, 'weston-%d.log' % self.starts)
        command = ['weston', '--backend=headless-backend.so', '--socket=' + self.socket, '--idle-time=0',
                   '--log=' + log] + (['--xwayland'] if xwayland else [])
        self.process = subprocess.Popen(command, env=clean_environment(XDG_RUNTIME_DIR=self.runtime),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def said():
            try:
                with open(log) as f:
                    return f.read()
            except FileNotFoundError:
                return ''

        def up(condition):
            if self.process.poll() is not None:
                raise AssertionError('weston ended (%s); its log ends:\n%s' % (self.process.returncode, said()[-1500:]))
            return condition()
        wait_for(lambda: up(lambda: os.path.exists(os.path.join(self.runtime, self.socket))),
                 what=lambda: 'weston to listen; its log ends:\n' + said()[-1500:])
        self.x_display = None
        if not xwayland:
            return True

        def listening():
            text, mark = said(), 'xserver listening on display '
            return text[text.index(mark) + len(mark):].split()[0] if mark in text else None
        self.x_display = wait_for(lambda: up(listening),
                                  what=lambda: "weston's X server; its log ends:\n" + said()[-1500:])
        shared = 'failed to bind to @/tmp/.X11-unix/X%s:' % self.x_display.lstrip(':') in said()
        if not shared:
            return True
        XSession.end(self.process)
        number = int(self.x_display.lstrip(':'))
        if hold_display(number):
            self.held.append(number)
        return False

    def close(self):
        if self.process:
            XSession.end(self.process)
        for number in self.held:
            os.unlink(x_lock(number))
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# What read_until has read of each stream beyond the lines it gave.
_unread = weakref.WeakKeyDictionary()


def read_until(stream, condition, timeout=BOUND, what='a line'):
    """Reads lines of a program's output (a pipe) as they come until one
    satisfies condition, which it returns. The pipe is read directly, not
    through the stream's buffer, so that lines that came together are not
    held there while a wait looks for more; what came after the line is
    kept for the next call."""
    end = time.monotonic() + timeout
    fd = stream.fileno()
    while True:
        data = _unread.get(stream, b'')
        while b'\n' not in data:
            ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
            chunk = os.read(fd, 65536) if ready else b''
            if not chunk:
                _unread[stream] = data
                raise AssertionError('no %s in the output' % what)
            data += chunk
        line, _, _unread[stream] = data.partition(b'\n')
        line = line.decode(errors='replace') + '\n'
        if condition(line):
            return line


def build_id(program):
    """The GNU build id of an ELF file, as readelf shows it."""
    need('readelf')
    notes = subprocess.run(['readelf', '--notes', program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True).stdout
    found = re.search(r'Build ID: ([0-9a-f]+)', notes)
    if not found:
        raise AssertionError('no build id in %s: %s' % (program, notes))
    return found.group(1)


def packaged_build_id(package, path='./usr/bin/lumeno'):
    """The build id of a program in a Debian package, read from the
    package itself."""
    need('dpkg-deb')
    with tempfile.TemporaryDirectory(prefix='lumeno-package-') as scratch:
        archive = os.path.join(scratch, 'data.tar')
        with open(archive, 'wb') as f:
            subprocess.run(['dpkg-deb', '--fsys-tarfile', package], stdout=f, check=True)
        with tarfile.open(archive) as tar:
            try:
                member = tar.extractfile(path)
            except KeyError:
                member = None
            if member is None:
                raise AssertionError('no program %s in %s' % (path, package))
            program = os.path.join(scratch, 'program')
            with open(program, 'wb') as f:
                shutil.copyfileobj(member, f)
        return build_id(program)


def check_program():
    """Where the program comes from a package (LUMENO_PACKAGE), fails
    unless it is that package's: the same GNU build id."""
    if not PACKAGE:
        return
    started, packaged = build_id(PROGRAM), packaged_build_id(PACKAGE)
    if started != packaged:
        raise SystemExit('%s (build id %s) is not the program of %s (build id %s)'
                         % (PROGRAM, started, PACKAGE, packaged))


def main(**kwargs):
    """Runs the test module's tests on the program that LUMENO_PROGRAM
    names; a skipped test does not pass (runner.main)."""
    if not PROGRAM:
        raise SystemExit('set LUMENO_PROGRAM to the program to test')
    check_program()
    runner.main(**kwargs)


if __name__ == '__main__' and sys.argv[1:2] == ['ask-to-close']:
    # ask-to-close DISPLAY PID: asks the program's window to close; status 1
    # when the program has no window there.
    view = XClients.connect(sys.argv[2])
    client = view.client_of(int(sys.argv[3]))
    if client is not None:
        view.ask_to_close(client)
    view.disconnect()
    sys.exit(0 if client is not None else 1)
