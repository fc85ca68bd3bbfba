# SPDX-License-Identifier: MIT
"""The files of debian/ that repeat what the build is configured with
agree with it: the maintainer and the home page in debian/control and
debian/copyright, and debian/changelog, which is CHANGELOG.md written as
Debian's changelog (packaging/changelog.cmake). While any of the
identifiers a distribution replaces is still the example.com placeholder,
configuring says so in one line.

Arguments: the source tree, then the configured LUMENO_APP_ID,
LUMENO_MAKERS_URL, LUMENO_BUGS_URL and LUMENO_MAINTAINER, and the cmake
program."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import runner  # noqa: E402

SOURCE, APP_ID, MAKERS_URL, BUGS_URL, MAINTAINER, CMAKE = sys.argv[1:7]
DEBIAN = os.path.join(SOURCE, 'debian')


def paragraphs(path):
    """The paragraphs of a deb822 file, each a dict of its fields, the
    continuation lines joined to their field with newlines."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    result = []
    for block in re.split(r'\n\s*\n', text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith('#'):
                continue
            if line[:1] in (' ', '\t'):
                fields[name] += '\n' + line.strip()
            else:
                name, value = line.split(':', 1)
                fields[name] = value.strip()
        result.append(fields)
    return result


def package_names(relations):
    """The package names of a relation field, without versions, profiles
    or alternatives' punctuation."""
    names = []
    for relation in relations.replace('\n', ' ').split(','):
        for alternative in relation.split('|'):
            name = re.sub(r'[(<\[].*', '', alternative).strip()
            if name:
                names.append(name)
    return names


class DebianFiles(unittest.TestCase):
    def test_control_names_the_configured_maintainer_and_home_page(self):
        source = paragraphs(os.path.join(DEBIAN, 'control'))[0]
        self.assertEqual(source['Source'], 'lumeno')
        self.assertEqual(source['Maintainer'], MAINTAINER)
        self.assertEqual(source['Homepage'], MAKERS_URL)

    def test_copyright_names_the_configured_maintainer_and_home_page(self):
        header, *stanzas = paragraphs(os.path.join(DEBIAN, 'copyright'))
        self.assertEqual(header['Upstream-Contact'], MAINTAINER)
        self.assertEqual(header['Source'], MAKERS_URL)
        licences = {s['Files']: s['License'] for s in stanzas if 'Files' in s}
        self.assertEqual(licences, {'*': 'Expat', 'app/desktop/lumeno.metainfo.xml.in': 'CC0-1.0'})
        with open(os.path.join(SOURCE, 'app', 'desktop', 'lumeno.metainfo.xml.in'), encoding='utf-8') as f:
            self.assertIn('<metadata_license>CC0-1.0</metadata_license>', f.read())
        texts = {s['License'].split('\n')[0] for s in stanzas if 'Files' not in s}
        self.assertEqual(texts, {'Expat', 'CC0-1.0'})

    def test_no_debian_file_spells_the_id_or_the_bug_address(self):
        # What a distribution sets as cache variables only, so that it is
        # replaced in one place.
        for directory, _, files in os.walk(DEBIAN):
            for name in files:
                with open(os.path.join(directory, name), encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for value in (APP_ID, BUGS_URL):
                    self.assertNotIn(value, text, os.path.join(directory, name))

    def test_changelog_is_the_projects(self):
        with tempfile.TemporaryDirectory() as scratch:
            written = os.path.join(scratch, 'changelog')
            result = subprocess.run([CMAKE, '-DIN=' + os.path.join(SOURCE, 'CHANGELOG.md'), '-DOUT=' + written,
                                     '-DMAINTAINER=' + MAINTAINER, '-P',
                                     os.path.join(SOURCE, 'packaging', 'changelog.cmake')],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            self.assertEqual(result.returncode, 0, result.stdout)
            with open(written, encoding='utf-8') as f:
                expected = f.read()
        with open(os.path.join(DEBIAN, 'changelog'), encoding='utf-8') as f:
            actual = f.read()
        self.assertEqual(actual, expected,
                         'debian/changelog is not CHANGELOG.md: in the source tree, run cmake '
                         '"-DMAINTAINER=%s" -P packaging/changelog.cmake' % MAINTAINER)
        self.assertRegex(actual, r'^lumeno \(\d[\d.]*\) unstable; urgency=medium\n')

    def test_every_build_dependency_is_one_make_test_installs(self):
        with open(os.path.join(SOURCE, 'scripts', 'ensure-deps.sh'), encoding='utf-8') as f:
            installed = set(re.findall(r'[a-z0-9][a-z0-9.+-]+', f.read()))
        source = paragraphs(os.path.join(DEBIAN, 'control'))[0]
        wanted = [n for n in package_names(source['Build-Depends']) if n != 'debhelper-compat']
        self.assertIn('libgtest-dev', wanted)
        self.assertEqual([n for n in wanted if n not in installed], [])

    def test_tests_build_dependencies_are_marked_nocheck(self):
        source = paragraphs(os.path.join(DEBIAN, 'control'))[0]
        marked = {package_names(r)[0] for r in source['Build-Depends'].replace('\n', ' ').split(',')
                  if '<!nocheck>' in r}
        self.assertEqual(marked, {'fonts-dejavu-core', 'fonts-ipafont-gothic', 'libfontconfig-dev', 'libgtest-dev',
                                  'python3', 'qt6-base-private-dev', 'qt6-translations-l10n'})


class Placeholders(unittest.TestCase):
    def configure(self, *settings):
        with tempfile.TemporaryDirectory() as build:
            result = subprocess.run([CMAKE, '-S', SOURCE, '-B', build, '-DLUMENO_BUILD_TESTS=OFF',
                                     '-DLUMENO_BUILD_BENCHMARKS=OFF'] + list(settings),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return [line for line in (result.stdout + result.stderr).splitlines() if 'placeholder' in line]

    def test_one_line_names_every_placeholder_left(self):
        said = self.configure('-DLUMENO_APP_ID=com.example.lumeno', '-DLUMENO_MAKERS_URL=https://example.com/lumeno/',
                              '-DLUMENO_BUGS_URL=https://example.com/lumeno/issues/',
                              '-DLUMENO_MAINTAINER=The Lumeno developers <lumeno@example.com>')
        self.assertEqual(said, ['lumeno: warning: still the example.com placeholder, to be replaced by a '
                                'distribution: LUMENO_APP_ID, LUMENO_MAKERS_URL, LUMENO_BUGS_URL, LUMENO_MAINTAINER'])
        said = self.configure('-DLUMENO_APP_ID=org.example.lumeno', '-DLUMENO_MAKERS_URL=https://lumeno.example.org/',
                              '-DLUMENO_BUGS_URL=https://example.com/lumeno/issues/',
                              '-DLUMENO_MAINTAINER=A Packager <a@example.org>')
        self.assertEqual(len(said), 1, said)
        self.assertTrue(said[0].endswith(': LUMENO_BUGS_URL'), said)

    def test_silent_once_all_are_replaced(self):
        self.assertEqual(self.configure('-DLUMENO_APP_ID=org.example.lumeno',
                                        '-DLUMENO_MAKERS_URL=https://lumeno.example.org/',
                                        '-DLUMENO_BUGS_URL=https://lumeno.example.org/bugs/',
                                        '-DLUMENO_MAINTAINER=A Packager <a@example.org>'), [])


if __name__ == '__main__':
    runner.main(argv=sys.argv[:1])
