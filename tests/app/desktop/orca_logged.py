# SPDX-License-Identifier: MIT
"""Runs Orca as its own command does, with two differences that a test
needs: the debug file is written line by line, so that what Orca has
spoken can be read while it runs, and Orca looks for no other Orca.

Orca's command refuses to start while any process of the same user is
named "orca" (and names itself so). A test runs Orca on a display and an
accessibility bus of its own, where no other Orca can be heard or can hear
it, so this Orca neither looks for other Orcas nor takes their name: it
leaves the user's own screen reader alone, and that one leaves it alone.

Arguments are Orca's own (--debug-file, --user-prefs, ...)."""
import builtins
import importlib.machinery
import sys
import types

ORCA_COMMAND = '/usr/bin/orca'


def line_buffered_open(file, mode='r', *args, **kwargs):
    kwargs['buffering'] = 1
    kwargs.setdefault('encoding', 'utf-8')
    return builtins.open(file, mode, *args, **kwargs)


def main():
    # Orca's command is a script without the .py ending: loaded by path.
    command = types.ModuleType('orca_command')
    command.__file__ = ORCA_COMMAND
    importlib.machinery.SourceFileLoader('orca_command', ORCA_COMMAND).exec_module(command)
    command.open = line_buffered_open      # the debug file, opened by main()
    # Orca 43 and 48 name these in camel case, Orca 51 in snake case.
    command.otherOrcas = command.other_orcas = lambda: []
    command.setProcessName = command.set_process_name = lambda name: False
    sys.argv[0] = ORCA_COMMAND
    return command.main()


if __name__ == '__main__':
    sys.exit(main())
