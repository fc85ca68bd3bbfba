#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the JUnit file a CTest run wrote (--output-junit) and fails when
any test was skipped or did not run, naming each with the lines its output
gave for it (the test programs write "SKIPPED: test: reason"): a test that
cannot run is never a pass. LUMENO_ALLOW_SKIPS=1 lets a developer accept
skips on purpose; make test never sets it.

usage: check-skips.py JUNIT_FILE"""
import os
import sys
import xml.etree.ElementTree as ElementTree


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    skipped = []
    for case in ElementTree.parse(argv[0]).getroot().iter('testcase'):
        if case.get('status') in ('run', 'fail') or case.find('failure') is not None:
            continue
        output = case.findtext('system-out') or ''
        reasons = [line for line in output.splitlines() if line.startswith('SKIPPED: ')]
        skipped.append((case.get('name'), reasons or ['(%s)' % case.get('status')]))
    if not skipped:
        return 0
    allowed = os.environ.get('LUMENO_ALLOW_SKIPS') == '1'
    print('%s: %d test(s) did not run%s:' % ('note' if allowed else 'error', len(skipped),
                                            ', allowed by LUMENO_ALLOW_SKIPS=1' if allowed else ''), file=sys.stderr)
    for name, reasons in skipped:
        for reason in reasons:
            print('  %s: %s' % (name, reason), file=sys.stderr)
    return 0 if allowed else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
