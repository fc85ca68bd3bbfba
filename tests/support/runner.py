# SPDX-License-Identifier: MIT
"""unittest.main for the project's Python tests, where a skip is never a
pass: a run in which a test was skipped and none failed ends with status
77, which CTest counts as skipped (SKIP_RETURN_CODE), and each skipped test
is named with its reason."""
import sys
import unittest

SKIPPED = 77


def main(**kwargs):
    result = unittest.main(exit=False, **kwargs).result
    if not result.wasSuccessful():
        sys.exit(1)
    for test, reason in result.skipped:
        print('SKIPPED: %s: %s' % (test.id(), reason), file=sys.stderr)
    sys.exit(SKIPPED if result.skipped else 0)
