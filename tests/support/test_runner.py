# SPDX-License-Identifier: MIT
"""The Python tests' runner: shards that together run each test once, and
shard settings that make no sense refused."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import runner  # noqa: E402

# Seven tests in two classes, each of which prints its name as it runs.
MODULE = textwrap.dedent('''\
    import sys
    sys.path.insert(0, %r)
    import unittest
    import runner


    class Said(unittest.TestCase):
        def run(self, result=None):
            print(self.id().split('.', 1)[1], flush=True)
            return super().run(result)


    class First(Said):
        def test_a(self): pass
        def test_b(self): pass
        def test_c(self): pass


    class Second(Said):
        def test_d(self): pass
        def test_e(self): pass
        def test_f(self): pass
        def test_g(self): pass


    if __name__ == '__main__':
        runner.main()
    ''' % HERE)
ALL = ['First.test_a', 'First.test_b', 'First.test_c',
       'Second.test_d', 'Second.test_e', 'Second.test_f', 'Second.test_g']


class Shards(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix='lumeno-runner-')
        self.addCleanup(scratch.cleanup)
        self.module = os.path.join(scratch.name, 'module.py')
        with open(self.module, 'w') as f:
            f.write(MODULE)

    def run_module(self, *names, **env):
        environment = {k: v for k, v in os.environ.items() if not k.startswith('GTEST_')}
        environment.update(env)
        return subprocess.run([sys.executable, self.module, *names], env=environment,
                              capture_output=True, text=True)

    def ran(self, *names, **env):
        done = self.run_module(*names, **env)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout.split()

    def test_without_shards_every_test_runs(self):
        self.assertEqual(self.ran(), ALL)

    def test_the_shards_run_each_test_once(self):
        for names in [(), ('First', 'Second.test_e', 'Second.test_g')]:
            wanted = ALL if not names else ['First.test_a', 'First.test_b', 'First.test_c',
                                            'Second.test_e', 'Second.test_g']
            for total in range(1, len(wanted) + 1):
                with self.subTest(names=names, total=total):
                    shards = [self.ran(*names, GTEST_TOTAL_SHARDS=str(total), GTEST_SHARD_INDEX=str(i))
                              for i in range(total)]
                    self.assertTrue(all(shards), shards)
                    self.assertEqual(sorted(sum(shards, [])), wanted)

    def test_a_shard_without_tests_fails(self):
        done = self.run_module('First', GTEST_TOTAL_SHARDS='4', GTEST_SHARD_INDEX='3')
        self.assertNotEqual(done.returncode, 0)
        self.assertIn('shard 3 of 4 has no tests', done.stderr)
        self.assertEqual(done.stdout, '')

    def test_settings_that_name_no_shard_are_refused(self):
        for total, index in [('3', '3'), ('3', ''), ('3', '-1'), ('0', '0'), ('two', '0'), ('', '0')]:
            with self.subTest(total=total, index=index):
                done = self.run_module(GTEST_TOTAL_SHARDS=total, GTEST_SHARD_INDEX=index)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn('is not a shard of', done.stderr)
                self.assertEqual(done.stdout, '')


if __name__ == '__main__':
    runner.main()
