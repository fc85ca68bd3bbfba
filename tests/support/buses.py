# SPDX-License-Identifier: MIT
"""D-Bus buses of a test's own, and stand-ins for the services on them.

A bus here is a dbus-daemon with a configuration of its own that names no
folder of services: nothing is started on it that the test does not start
itself, whatever the machine has installed (a desktop portal, a
notification daemon). The program reaches it through its address, given as
DBUS_SESSION_BUS_ADDRESS or DBUS_SYSTEM_BUS_ADDRESS. The stand-ins are
python3-dbusmock's mock objects, a template of its own (logind, a
notification daemon) or an object whose methods the test adds; each mock
keeps the calls it has had."""
import importlib.util
import os
import subprocess
import sys

from session import XSession, clean_environment, need, start_ready, wait_for

CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
'''
MOCK = 'org.freedesktop.DBus.Mock'


class PrivateBus:
    """A bus in the directory, named name there; its address is
    self.address."""

    def __init__(self, directory, name):
        need('dbus-daemon')
        config = os.path.join(directory, name + '-bus.conf')
        with open(config, 'w') as f:
            f.write(CONFIG.format(socket=os.path.join(directory, name + '-bus')))
        self.bus = None
        self.process, self.address = start_ready(
            lambda fd: ['dbus-daemon', '--config-file=' + config, '--nofork', '--print-address=%d' % fd],
            env=clean_environment())
        if self.address is None:
            self.close()
            raise AssertionError('dbus-daemon did not start')

    def connection(self):
        """This test's own connection to the bus (python3-dbus)."""
        if self.bus is None:
            import dbus
            self.bus = dbus.bus.BusConnection(self.address)
        return self.bus

    def owned(self, name):
        return bool(self.connection().name_has_owner(name))

    def close(self):
        if self.bus is not None:
            self.bus.close()
        XSession.end(self.process)


class StandIn:
    """A python3-dbusmock service owning name on the bus: a template
    (arguments ['--template', 'logind']) or a bare object (arguments NAME
    PATH INTERFACE), on the bus given as the system bus where system is
    set."""

    def __init__(self, bus, name, *arguments, system=False):
        if importlib.util.find_spec('dbusmock') is None:
            raise AssertionError('not installed: dbusmock (Debian package python3-dbusmock)')
        self.bus, self.name = bus, name
        env = clean_environment(DBUS_SESSION_BUS_ADDRESS=bus.address, DBUS_SYSTEM_BUS_ADDRESS=bus.address)
        self.process = subprocess.Popen([sys.executable, '-m', 'dbusmock', '--system' if system else '--session']
                                        + list(arguments), env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: bus.owned(name), what='the stand-in for ' + name)
        except BaseException:
            self.close()
            raise

    def object(self, path, interface):
        import dbus
        return dbus.Interface(self.bus.connection().get_object(self.name, path), interface)

    def mock(self, path):
        """The mock interface of an object: AddMethod, GetCalls."""
        return self.object(path, MOCK)

    def calls(self, path, method=None):
        """The calls the object has had (of the method), each as its list of
        arguments, in order."""
        return [list(args) for _, name, args in self.mock(path).GetCalls() if method in (None, name)]

    def close(self):
        XSession.end(self.process)
