# SPDX-License-Identifier: MIT
"""The stand-in for the desktop's opener (opener/xdg-open), as the Python
tests use it: the environment that makes a program start it, and what each
of its runs was given."""
import os
import shutil
import tempfile

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'opener')


class StandInOpener:
    def __init__(self):
        self.records = tempfile.mkdtemp(prefix='lumeno-opened-')

    def env(self):
        """The variables under which a program starts the stand-in as xdg-open."""
        return {'PATH': FOLDER + ':' + os.environ['PATH'], 'LUMENO_OPENED': self.records}

    def runs(self):
        """Each run so far, in no order: (window system, arguments)."""
        found = []
        for name in os.listdir(self.records):
            if name.endswith('.part'):
                continue  # still being written
            with open(os.path.join(self.records, name), encoding='utf-8') as f:
                platform, count, *arguments = f.read().split('\n')[:-1]
            if int(count) != len(arguments):
                raise AssertionError('an argument with a line break: %r' % arguments)
            found.append((platform, arguments))
        return found

    def close(self):
        shutil.rmtree(self.records, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
