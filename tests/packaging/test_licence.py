# SPDX-License-Identifier: MIT
"""Every source, script and build file of the project names its licence
(an SPDX-License-Identifier line at its head), and the licence is there.

Argument: the source tree."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import runner  # noqa: E402

ROOT = sys.argv[1]
NAMES = ('CMakeLists.txt', 'Makefile', 'run')
ENDINGS = ('.cpp', '.h', '.py', '.sh', '.cmake', '.lfm', '.in', '.dict', '.supp', '.ts', '.1')
EXEMPT = ('packaging/copyright.in',)  # Debian's copyright format has no comments
REWRITTEN = ('app/i18n/',)  # Qt's lupdate writes the glossaries anew, dropping comments


def project_files():
    listed = subprocess.run(['git', '-C', ROOT, 'ls-files'], capture_output=True, text=True)
    if listed.returncode == 0:
        return listed.stdout.split()
    return [os.path.relpath(os.path.join(d, f), ROOT) for d, dirs, files in os.walk(ROOT)
            for f in files if not os.path.relpath(d, ROOT).startswith(('build', '.git'))]


class Licence(unittest.TestCase):
    def test_the_licence_is_there(self):
        with open(os.path.join(ROOT, 'LICENSE')) as f:
            text = f.read()
        self.assertTrue(text.startswith('MIT License\n'))
        self.assertIn('Copyright (c) 2026 The Lumeno developers', text)

    def test_every_file_names_its_licence(self):
        unnamed = []
        for path in project_files():
            if path in EXEMPT or path.startswith(REWRITTEN) or not (os.path.basename(path) in NAMES or
                                                                     path.endswith(ENDINGS)):
                continue
            with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
                head = [f.readline() for _ in range(3)]
            if not any('SPDX-License-Identifier: ' in line for line in head):
                unnamed.append(path)
        self.assertEqual(unnamed, [])


if __name__ == '__main__':
    runner.main(argv=sys.argv[:1])
