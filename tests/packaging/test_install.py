# SPDX-License-Identifier: MIT
"""The Debian package as `make deb` makes it (dpkg-buildpackage with
debian/, which installs with `cmake --install`), checked as a desktop and a
package manager would check it: its files, unpacked with `dpkg-deb -x`, and
the package itself with what its build left beside it (the debug symbols'
package, the .buildinfo, the .changes and the build's log). Nothing is
installed on the machine itself.

Arguments: the package, its program unpacked (ROOT/usr/bin/lumeno), the
desktop entry's id, the source tree, and the manual page that the source
makes (a configured tree's app/lumeno.1)."""
import gzip
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from session import XSession, wait_for  # noqa: E402
import runner  # noqa: E402

PACKAGE, PROGRAM, APP_ID, SOURCE, MANUAL = sys.argv[1:6]
PREFIX = os.path.dirname(os.path.dirname(PROGRAM))  # ROOT/usr
SIZES = (16, 24, 32, 48, 64, 96, 128)
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
# The compiler in the package's build log: c++, or from debhelper 14 on the
# architecture's own, such as x86_64-linux-gnu-g++.
COMPILER = r'/(c|[\w-]+-g)\+\+'


def changelog_releases():
    """The releases of CHANGELOG.md, newest first: (version, date, items)."""
    releases = []
    with open(os.path.join(SOURCE, 'CHANGELOG.md'), encoding='utf-8') as f:
        for line in f:
            heading = re.match(r'## (\S+) \((\d{4}-\d\d-\d\d)\)$', line.rstrip('\n'))
            if heading:
                releases.append((heading.group(1), heading.group(2), []))
            elif releases and line.startswith('- '):
                releases[-1][2].append(line[2:].strip())
            elif releases and releases[-1][2] and line.startswith('  '):
                releases[-1][2][-1] += ' ' + line.strip()
    return releases


def source_date_epoch():
    """The time the package's files carry unless SOURCE_DATE_EPOCH is set:
    the last commit's."""
    commit = run('git', '-C', SOURCE, 'log', '-1', '--format=%ct')
    assert commit.returncode == 0, commit.stdout
    return int(commit.stdout.strip())


def architecture():
    return run('dpkg', '--print-architecture').stdout.strip()


def run(*command, cwd=None):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, cwd=cwd)


def png_size(path):
    with open(path, 'rb') as f:
        header = f.read(26)
    assert header[:8] == b'\x89PNG\r\n\x1a\n' and header[12:16] == b'IHDR', path
    width, height, depth, colour = struct.unpack('>IIBB', header[16:26])
    return width, height, depth, colour


class Installed(unittest.TestCase):
    """The package's files, where `dpkg-deb -x` put them."""

    def path(self, *parts):
        return os.path.join(PREFIX, *parts)

    def test_desktop_entry_validates_silently(self):
        entry = self.path('share', 'applications', APP_ID + '.desktop')
        result = run('desktop-file-validate', entry)
        self.assertEqual((result.returncode, result.stdout), (0, ''))
        with open(entry, encoding='utf-8') as f:
            lines = f.read().splitlines()
        self.assertIn('Categories=Graphics;Photography;', lines)
        self.assertIn('Icon=' + APP_ID, lines)
        self.assertIn('Exec=lumeno', lines)
        fields = dict(line.split('=', 1) for line in lines if '=' in line)
        # for Japanese users: the name, and a comment and keywords in Japanese
        self.assertIn('Name[ja]', fields)
        for key in ('Comment[ja]', 'Keywords[ja]'):
            self.assertRegex(fields.get(key, ''), '[\u3040-\u30ff\u4e00-\u9fff]', key)
        # the words a Japanese photographer searches for
        for word in ('シャッタースピード', 'F値', '露出計算'):
            self.assertIn(word, fields['Keywords[ja]'].split(';'))

    def test_metainfo_validates(self):
        metainfo = self.path('share', 'metainfo', APP_ID + '.metainfo.xml')
        result = run('appstreamcli', 'validate', '--pedantic', '--no-net', metainfo)
        self.assertEqual(result.returncode, 0, result.stdout)
        # Not even a pedantic hint, where the id is our own default. AppStream
        # before 1.0 (Debian 12's 0.16) does not know <developer> yet, which
        # later ones ask for in place of <developer_name>: it says so, as
        # information.
        if APP_ID == 'com.example.lumeno':
            version = run('appstreamcli', '--version').stdout.split()[-1]
            known = [] if int(version.split('.')[0]) >= 1 else [r'I: [\w.]+:\d+: unknown-tag developer']
            said = [line for line in result.stdout.splitlines() if re.match(r'[EWIP]: ', line)]
            self.assertEqual([line for line in said if not any(re.fullmatch(k, line) for k in known)], [],
                             result.stdout)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.findtext('id'), APP_ID)
        self.assertEqual(root.findtext('name'), 'Lumeno')
        self.assertEqual(root.find('content_rating').get('type'), 'oars-1.1')
        self.assertEqual(root.findtext('launchable'), APP_ID + '.desktop')
        self.assertEqual(root.findtext('project_license'), 'MIT')
        self.assertIsNone(root.find('developer_name'))
        self.assertEqual(root.find('developer').get('id'), APP_ID.rsplit('.', 1)[0])
        self.assertEqual(root.findtext('developer/name'), 'The Lumeno developers')
        self.assertEqual(sorted(c.text for c in root.findall('supports/control')), ['keyboard', 'pointing'])
        self.assertEqual(sorted(c.get('scheme_preference') for c in root.findall('branding/color')),
                         ['dark', 'light'])
        self.assertEqual({u.get('type') for u in root.findall('url')}, {'homepage', 'bugtracker'})

    def test_metainfo_in_english_and_japanese(self):
        root = ElementTree.parse(self.path('share', 'metainfo', APP_ID + '.metainfo.xml')).getroot()
        for lang in (None, 'ja'):
            summaries = [e.text for e in root.findall('summary') if e.get(XML_LANG) == lang]
            self.assertEqual(len(summaries), 1, lang)
            self.assertLessEqual(len(summaries[0]), 35, summaries[0])  # short, as software centres show it
            paragraphs = [e.text.strip() for e in root.findall('description/p') if e.get(XML_LANG) == lang]
            self.assertEqual(len(paragraphs), 2, lang)
        # A software centre turns a line break into a space, which Japanese
        # text has none of: each Japanese paragraph and caption is one line.
        for e in root.findall('description/p') + root.findall('screenshots/screenshot/caption'):
            if e.get(XML_LANG) == 'ja':
                self.assertNotIn('\n', e.text, e.text)
        self.assertIn('露出値', [e.text for e in root.findall('summary') if e.get(XML_LANG) == 'ja'][0])

    def test_metainfo_screenshots_light_and_dark(self):
        root = ElementTree.parse(self.path('share', 'metainfo', APP_ID + '.metainfo.xml')).getroot()
        shots = root.findall('screenshots/screenshot')
        self.assertEqual([s.get('type') for s in shots], ['default', None])
        self.assertIsNone(shots[0].get('environment'))
        self.assertRegex(shots[1].get('environment') or '', r'^[a-z]+:dark$')
        images = [s.findtext('image') for s in shots]
        self.assertEqual([os.path.basename(i) for i in images], ['screenshot.png', 'screenshot-dark.png'])
        for shot in shots:
            self.assertEqual(len([c for c in shot.findall('caption') if c.get(XML_LANG) is None]), 1)

    def test_metainfo_releases_are_the_changelogs(self):
        root = ElementTree.parse(self.path('share', 'metainfo', APP_ID + '.metainfo.xml')).getroot()
        listed = [(r.get('version'), r.get('date'),
                   [' '.join(''.join(li.itertext()).split()) for li in r.findall('description/ul/li')])
                  for r in root.findall('releases/release')]
        expected = [(v, d, [' '.join(i.replace('`', '').split()) for i in items])
                    for v, d, items in changelog_releases()]
        self.assertEqual(listed, expected)
        self.assertEqual(listed[0][0], '1.00')  # the version as the program spells it

    def test_icons_in_every_size_and_scalable(self):
        for size in SIZES:
            icon = self.path('share', 'icons', 'hicolor', '%dx%d' % (size, size), 'apps', APP_ID + '.png')
            width, height, depth, colour = png_size(icon)
            self.assertEqual((width, height), (size, size), icon)
            self.assertEqual((depth, colour), (8, 6), 'eight-bit RGBA: ' + icon)
        svg = ElementTree.parse(self.path('share', 'icons', 'hicolor', 'scalable', 'apps', APP_ID + '.svg'))
        self.assertEqual(svg.getroot().tag, '{http://www.w3.org/2000/svg}svg')
        self.assertEqual(svg.getroot().get('viewBox'), '0 0 512 512')

    def test_manual_page_renders_without_warnings(self):
        page = self.path('share', 'man', 'man1', 'lumeno.1.gz')
        # as lintian checks a manual page
        result = subprocess.run(['man', '--warnings', '-E', 'UTF-8', '-l', '-Tutf8', '-Z', page],
                                env=dict(os.environ, MANROFFSEQ='', MANWIDTH='80'), capture_output=True)
        self.assertEqual((result.returncode, result.stderr.decode()), (0, ''))
        text = subprocess.run(['man', '-l', page], env=dict(os.environ, MANWIDTH='80', MAN_KEEP_FORMATTING=''),
                              capture_output=True, text=True).stdout
        for section in ('NAME', 'SYNOPSIS', 'DESCRIPTION', 'OPTIONS', 'KEYS', 'ENVIRONMENT', 'EXIT STATUS', 'FILES',
                        'REPORTING BUGS', 'COPYRIGHT'):
            self.assertIn('\n' + section + '\n', text)
        # in the order of man-pages(7), KEYS with the options
        headings = re.findall(r'^([A-Z][A-Z ]+)$', text, re.MULTILINE)
        self.assertEqual(headings, ['NAME', 'SYNOPSIS', 'DESCRIPTION', 'OPTIONS', 'KEYS', 'EXIT STATUS', 'ENVIRONMENT',
                                    'FILES', 'EXAMPLES', 'REPORTING BUGS', 'COPYRIGHT', 'SEE ALSO'])
        environment = text[text.index('\nENVIRONMENT\n'):text.index('\nFILES\n')]
        # LANGUAGE an entry of its own, as the locale's variables are (Qt
        # reads it for the messages' language), however far the formatter
        # indents them (7 columns, 5 with Debian testing's groff 1.24).
        self.assertRegex(environment, r'\n( +)LANG, LC_MESSAGES, LC_NUMERIC, LC_ALL\n(.*\n)*\1LANGUAGE\n')
        for word in ('--help', '--version', 'QT_QPA_PLATFORM', 'WAYLAND_DISPLAY', 'DISPLAY', 'LANG', 'LC_MESSAGES',
                     'Ctrl+C', 'Page Up', 'Home', 'NO WARRANTY', 'Lumeno 1.00'):
            self.assertIn(word, ' '.join(text.split()))

    def test_cmake_installs_nothing_else(self):
        # What `cmake --install` put into the package in its build, as the
        # build's log tells: the manual page plain (packagers compress it),
        # and Debian's copyright and changelog files are the .deb's alone.
        with open(os.path.join(os.path.dirname(PACKAGE), 'lumeno_1.00_%s.build' % architecture()),
                  encoding='utf-8', errors='replace') as f:
            installed = sorted(re.findall(r'^-- Installing: \S+/debian/lumeno/usr/(\S+)$', f.read(), re.MULTILINE))
        expected = sorted(['bin/lumeno', 'share/applications/%s.desktop' % APP_ID,
                           'share/man/man1/lumeno.1',
                           'share/metainfo/%s.metainfo.xml' % APP_ID,
                           'share/icons/hicolor/scalable/apps/%s.svg' % APP_ID] +
                          ['share/icons/hicolor/%dx%d/apps/%s.png' % (s, s, APP_ID) for s in SIZES])
        self.assertEqual(installed, expected)

    def test_the_installed_program_runs_from_anywhere(self):
        # Started from an empty directory with the build tree out of sight:
        # the layout and the icons are part of the program.
        elsewhere = tempfile.mkdtemp(prefix='lumeno-cwd-')
        try:
            with XSession(window_manager=False) as session:
                process = subprocess.Popen([PROGRAM], cwd=elsewhere, env=session.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                session.programs.append(process)
                client = session.wait_for_client()
                wait_for(lambda: session.painted(client), what='the window content')
                self.assertIsNone(process.poll())
        finally:
            shutil.rmtree(elsewhere, ignore_errors=True)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = os.path.dirname(PACKAGE)
        made = sorted(os.listdir(cls.out))
        arch = architecture()
        expected = ['lumeno-dbgsym_1.00_%s.deb' % arch, 'lumeno_1.00_%s.build' % arch,
                    'lumeno_1.00_%s.buildinfo' % arch, 'lumeno_1.00_%s.changes' % arch, 'lumeno_1.00_%s.deb' % arch]
        if made != sorted(expected) or PACKAGE != os.path.join(cls.out, 'lumeno_1.00_%s.deb' % arch):
            raise AssertionError((PACKAGE, made))
        cls.deb = PACKAGE
        cls.dbgsym = os.path.join(cls.out, 'lumeno-dbgsym_1.00_%s.deb' % arch)
        cls.changes = os.path.join(cls.out, 'lumeno_1.00_%s.changes' % arch)
        with open(os.path.join(cls.out, 'lumeno_1.00_%s.build' % arch), encoding='utf-8', errors='replace') as f:
            cls.log = f.read()

    def field(self, name):
        return run('dpkg-deb', '-f', self.deb, name).stdout.strip()

    def test_control_data(self):
        self.assertEqual(self.field('Package'), 'lumeno')
        self.assertEqual(self.field('Version'), '1.00')
        self.assertEqual(self.field('Section'), 'graphics')
        depends = [d.strip().split(' ')[0] for d in self.field('Depends').split(',')]
        self.assertIn('libqt6widgets6', depends)  # found by dpkg-shlibdeps in the program
        self.assertIn('fonts-ipafont-gothic', depends)
        recommends = [r.strip() for r in self.field('Recommends').split(',')]
        self.assertIn('qt6-translations-l10n', recommends)
        # Loaded when the first count ends, not linked: dpkg-shlibdeps does
        # not see it.
        self.assertIn('libcanberra0', recommends)
        self.assertNotIn('libcanberra0', depends)
        self.assertTrue(self.field('Description'))

    def test_lintian_finds_no_error_and_no_warning(self):
        # The .changes: the package, its debug symbols and the .buildinfo.
        result = subprocess.run(['lintian', '--tag-display-limit', '0', self.changes], capture_output=True, text=True)
        tags = [line for line in result.stdout.splitlines() if line[:2] in ('E:', 'W:', 'I:')]
        self.assertEqual(tags, [], result.stdout + result.stderr)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_debug_symbols_are_the_programs(self):
        with tempfile.TemporaryDirectory() as unpacked:
            run('dpkg-deb', '-x', self.deb, unpacked)
            notes = run('readelf', '--notes', os.path.join(unpacked, 'usr', 'bin', 'lumeno')).stdout
        build_id = re.search(r'Build ID: ([0-9a-f]+)', notes).group(1)
        listing = run('dpkg-deb', '-c', self.dbgsym).stdout
        self.assertIn('./usr/lib/debug/.build-id/%s/%s.debug' % (build_id[:2], build_id[2:]), listing)
        self.assertEqual(run('dpkg-deb', '-f', self.dbgsym, 'Depends').stdout.strip(), 'lumeno (= 1.00)')

    def test_only_debians_hardening_flags(self):
        # Every compiler command of the build has dpkg-buildflags' flags,
        # and the project adds none of its own beside them (a second
        # _FORTIFY_SOURCE would be a redefinition).
        commands = [line for line in self.log.splitlines() if re.search(COMPILER + r' .* -c \S+\.(cpp|cxx)$', line)]
        self.assertGreater(len(commands), 5)
        for command in commands:
            words = command.split()
            self.assertEqual(words.count('-fstack-protector-strong'), 1, command)
            self.assertLessEqual(len([w for w in words if w.startswith('-D_FORTIFY_SOURCE')]), 1, command)
            self.assertIn('-Werror=format-security', words)
        links = [line for line in self.log.splitlines() if re.search(COMPILER + r' .* -o app/lumeno ', line)]
        self.assertEqual(len(links), 1, links)
        self.assertEqual(links[0].split().count('-Wl,-z,now'), 1, links[0])

    def test_hardened(self):
        with tempfile.TemporaryDirectory() as unpacked:
            run('dpkg-deb', '-x', self.deb, unpacked)
            program = os.path.join(unpacked, 'usr', 'bin', 'lumeno')
            dynamic = run('readelf', '--dynamic', '--wide', program).stdout
            self.assertIn('BIND_NOW', dynamic)
            self.assertRegex(dynamic, r'\(FLAGS_1\) .*\bPIE\b')
            self.assertIn('DYN (Position-Independent Executable file)', run('readelf', '--file-header', program).stdout)
            self.assertIn('GNU_RELRO', run('readelf', '--program-headers', '--wide', program).stdout)
            symbols = run('readelf', '--dyn-syms', '--wide', program).stdout
            self.assertIn('__stack_chk_fail', symbols)
            self.assertRegex(symbols, r'__\w+_chk@')  # a fortified C library function
            sections = run('readelf', '--section-headers', '--wide', program).stdout
            self.assertNotIn('.comment', sections)

    def test_file_list(self):
        listing = run('dpkg-deb', '-c', self.deb).stdout
        files = {line.split()[-1] for line in listing.splitlines() if not line.startswith('d')}
        expected = ['./usr/bin/lumeno', './usr/share/applications/%s.desktop' % APP_ID,
                    './usr/share/metainfo/%s.metainfo.xml' % APP_ID,
                    './usr/share/icons/hicolor/scalable/apps/%s.svg' % APP_ID,
                    './usr/share/man/man1/lumeno.1.gz', './usr/share/doc/lumeno/copyright',
                    './usr/share/doc/lumeno/changelog.gz'] + \
            ['./usr/share/icons/hicolor/%dx%d/apps/%s.png' % (s, s, APP_ID) for s in SIZES]
        self.assertEqual(sorted(files), sorted(expected))

    def member(self, path):
        """A file of the package, as bytes."""
        with tempfile.TemporaryDirectory() as unpacked:
            run('dpkg-deb', '-x', self.deb, unpacked)
            with open(os.path.join(unpacked, path), 'rb') as f:
                return f.read()

    def test_licence_changelog_and_manual(self):
        copyright = self.member('usr/share/doc/lumeno/copyright').decode()
        self.assertTrue(copyright.startswith('Format: https://www.debian.org/doc/packaging-manuals/'
                                             'copyright-format/1.0/\n'))
        self.assertIn('\nCopyright: 2026 The Lumeno developers\n', copyright)
        self.assertIn('\nLicense: Expat\n Permission is hereby granted', copyright)
        # the AppStream metainfo's own licence
        self.assertIn('\nFiles: app/desktop/lumeno.metainfo.xml.in\nCopyright: 2026 The Lumeno developers\n'
                      'License: CC0-1.0\n', copyright)
        self.assertIn('\nLicense: CC0-1.0\n To the extent possible under law', copyright)
        changelog = gzip.decompress(self.member('usr/share/doc/lumeno/changelog.gz')).decode()
        self.assertTrue(changelog.startswith('lumeno (1.00) unstable; urgency=medium\n'), changelog)
        self.assertIn('\n -- The Lumeno developers <', changelog)
        # compressed as Debian ships it: no name, no time
        manual = self.member('usr/share/man/man1/lumeno.1.gz')
        self.assertEqual(struct.unpack('<BBBBI', manual[:8]), (0x1f, 0x8b, 8, 0, 0))
        with open(MANUAL, 'rb') as f:
            self.assertEqual(gzip.decompress(manual), f.read())

    def test_every_time_in_the_package_is_the_sources(self):
        with open(self.changes.replace('.changes', '.buildinfo'), encoding='utf-8') as f:
            self.assertIn('\n SOURCE_DATE_EPOCH="%d"\n' % source_date_epoch(), f.read())
        # The package's archive members and the files inside them carry the
        # last commit's time, not the time the package was made.
        epoch = source_date_epoch()
        with open(self.deb, 'rb') as f:
            data = f.read()
        self.assertEqual(data[:8], b'!<arch>\n')
        at, members = 8, {}
        while at < len(data):
            header = data[at:at + 60]
            name, mtime, size = header[:16].decode().strip(), int(header[16:28]), int(header[48:58])
            members[name] = (mtime, data[at + 60:at + 60 + size])
            at += 60 + size + (size % 2)
        self.assertEqual(list(members)[0], 'debian-binary')
        for name, (mtime, content) in members.items():
            self.assertEqual(mtime, epoch, name)
            if name.endswith(('.tar.gz', '.tar.xz', '.tar')):
                with tarfile.open(fileobj=io.BytesIO(content)) as tar:
                    self.assertEqual({(m.name, m.mtime) for m in tar if m.mtime != epoch}, set(), name)


if __name__ == '__main__':
    runner.main(argv=sys.argv[:1])
