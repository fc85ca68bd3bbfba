# SPDX-License-Identifier: MIT
"""Runs one test command so that none of its processes outlives it.

usage: contained.py [--session-bus] COMMAND [ARG...]

With --session-bus the command runs under a session bus of its own
(dbus-run-session), as a desktop session gives one; without it the bus is
switched off, so that no library starts one by itself.

This process becomes the subreaper of everything the command starts: a
process whose parent ends is handed to it, not to init, whatever it does to
leave its session. Once the command has ended, whatever of its own is still
running is a process left behind. Such a process is given a generous while
to end by itself (a bus client notices that its bus is gone), then it is
named, killed, and the test fails, whatever the command's own status.
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 20  # reached only when a process really is left behind


def children():
    """Our own child processes that still run, with their command lines."""
    me = os.getpid()
    found = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % entry, 'rb') as f:
                stat = f.read()
            # the command name, in parentheses, may hold blanks and parentheses
            state, parent = stat[stat.rindex(b')') + 2:].split()[:2]
            if int(parent) != me or state == b'Z':
                continue
            with open('/proc/%s/cmdline' % entry, 'rb') as f:
                found[int(entry)] = f.read().replace(b'\0', b' ').decode(errors='replace').strip()
        except (OSError, ValueError):
            continue  # ended meanwhile
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def main(argv):
    bus = argv[:1] == ['--session-bus']
    command = argv[1:] if bus else argv
    if not command:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print('contained: cannot become a subreaper: %s' % os.strerror(ctypes.get_errno()), file=sys.stderr)
        return 2
    env = dict(os.environ)
    if bus:
        command = ['dbus-run-session', '--'] + command
    else:
        env['DBUS_SESSION_BUS_ADDRESS'] = 'disabled:'
    status = subprocess.call(command, env=env)

    end = time.monotonic() + GRACE_SECONDS
    left = children()
    while left and time.monotonic() < end:
        reap()
        time.sleep(0.05)
        left = children()
    reap()
    if not left:
        return status
    print('contained: processes left behind by the test:', file=sys.stderr)
    for pid, line in sorted(left.items()):
        print('  %d %s' % (pid, line), file=sys.stderr)
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    while children():
        reap()
        time.sleep(0.05)
    reap()
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
