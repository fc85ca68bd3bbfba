# SPDX-License-Identifier: MIT
"""unittest.main for the project's Python tests, where a skip is never a
pass: a run in which a test was skipped and none failed ends with status
77, which CTest counts as skipped (SKIP_RETURN_CODE), and each skipped test
is named with its reason.

A long module can be split into shards that run side by side, with
GoogleTest's variables: GTEST_TOTAL_SHARDS=N and GTEST_SHARD_INDEX=I run
every Nth test from the Ith, so that the N shards run each test once."""
import os
import sys
import unittest

SKIPPED = 77


def tests_of(suite):
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            yield from tests_of(test)
        else:
            yield test


class ShardLoader(unittest.TestLoader):
    """Loads the tests of one shard."""

    def __init__(self, index, total):
        super().__init__()
        self.index, self.total = index, total

    def shard(self, suite):
        tests = list(tests_of(suite))[self.index::self.total]
        if not tests:
            sys.exit('shard %d of %d has no tests' % (self.index, self.total))
        return self.suiteClass(tests)

    def loadTestsFromModule(self, module, *args, **kwargs):
        return self.shard(super().loadTestsFromModule(module, *args, **kwargs))

    def loadTestsFromNames(self, names, module=None):
        return self.shard(super().loadTestsFromNames(names, module))


def loader():
    total = os.environ.get('GTEST_TOTAL_SHARDS')
    if total is None:
        return unittest.defaultTestLoader
    index = os.environ.get('GTEST_SHARD_INDEX', '')
    if not (total.isdigit() and index.isdigit() and int(index) < int(total)):
        sys.exit('GTEST_SHARD_INDEX=%r is not a shard of GTEST_TOTAL_SHARDS=%r' % (index, total))
    return ShardLoader(int(index), int(total))


def main(**kwargs):
    result = unittest.main(exit=False, testLoader=loader(), **kwargs).result
    if not result.wasSuccessful():
        sys.exit(1)
    for test, reason in result.skipped:
        print('SKIPPED: %s: %s' % (test.id(), reason), file=sys.stderr)
    sys.exit(SKIPPED if result.skipped else 0)
