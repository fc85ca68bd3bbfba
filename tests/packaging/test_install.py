# SPDX-License-Identifier: MIT
"""What `cmake --install` and `cpack -G DEB` make of a build, checked as a
desktop and a package manager would check them. Nothing is installed on
the machine itself: everything goes into temporary directories.

Arguments: the build directory and the desktop entry's id."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'app', 'desktop'))
from session import XSession, wait_for  # noqa: E402
import runner  # noqa: E402

BUILD, APP_ID = sys.argv[1], sys.argv[2]
SIZES = (16, 24, 32, 48, 64, 128)


def run(*command, cwd=None):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, cwd=cwd)


def png_size(path):
    with open(path, 'rb') as f:
        header = f.read(26)
    assert header[:8] == b'\x89PNG\r\n\x1a\n' and header[12:16] == b'IHDR', path
    width, height, depth, colour = struct.unpack('>IIBB', header[16:26])
    return width, height, depth, colour


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix='lumeno-prefix-')
        result = run('cmake', '--install', BUILD, '--prefix', cls.prefix)
        if result.returncode != 0:
            raise AssertionError(result.stdout)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_desktop_entry_validates_silently(self):
        entry = self.path('share', 'applications', APP_ID + '.desktop')
        result = run('desktop-file-validate', entry)
        self.assertEqual((result.returncode, result.stdout), (0, ''))
        with open(entry) as f:
            lines = f.read().splitlines()
        self.assertIn('Categories=Graphics;Photography;', lines)
        self.assertIn('Icon=' + APP_ID, lines)
        self.assertIn('Exec=lumeno', lines)

    def test_metainfo_validates(self):
        metainfo = self.path('share', 'metainfo', APP_ID + '.metainfo.xml')
        result = run('appstreamcli', 'validate', '--pedantic', '--no-net', metainfo)
        self.assertEqual(result.returncode, 0, result.stdout)
        # not even a pedantic hint, where the id is our own default
        if APP_ID == 'com.example.lumeno':
            self.assertNotIn('P: ', result.stdout)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.findtext('id'), APP_ID)
        self.assertEqual(root.findtext('name'), 'Lumeno')
        self.assertTrue(root.findtext('summary'))
        self.assertTrue(root.find('description/p').text.strip())
        self.assertIsNotNone(root.find('screenshots/screenshot/image'))
        self.assertEqual(root.find('content_rating').get('type'), 'oars-1.1')
        self.assertEqual(root.find('releases/release').get('version'), '1.0')
        self.assertEqual(root.findtext('launchable'), APP_ID + '.desktop')
        self.assertEqual(root.findtext('project_license'), 'MIT')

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
        for section in ('NAME', 'SYNOPSIS', 'DESCRIPTION', 'OPTIONS', 'ENVIRONMENT', 'EXIT STATUS'):
            self.assertIn('\n' + section + '\n', text)
        for word in ('--help', '--version', 'QT_QPA_PLATFORM', 'WAYLAND_DISPLAY', 'DISPLAY'):
            self.assertIn(word, text)

    def test_licence_and_changelog(self):
        with open(self.path('share', 'doc', 'lumeno', 'copyright')) as f:
            copyright = f.read()
        self.assertTrue(copyright.startswith('Format: https://www.debian.org/doc/packaging-manuals/'
                                             'copyright-format/1.0/\n'))
        self.assertIn('\nLicense: Expat\n Permission is hereby granted', copyright)
        changelog = subprocess.run(['zcat', self.path('share', 'doc', 'lumeno', 'changelog.gz')],
                                   capture_output=True, text=True).stdout
        self.assertTrue(changelog.startswith('lumeno (1.0) unstable; urgency=medium\n'), changelog)
        self.assertIn('\n -- The Lumeno developers <', changelog)

    def test_nothing_else_is_installed(self):
        installed = sorted(os.path.relpath(os.path.join(d, f), self.prefix)
                           for d, _, files in os.walk(self.prefix) for f in files)
        expected = sorted(['bin/lumeno', 'share/applications/%s.desktop' % APP_ID,
                           'share/man/man1/lumeno.1.gz', 'share/doc/lumeno/copyright',
                           'share/doc/lumeno/changelog.gz',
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
                process = subprocess.Popen([self.path('bin', 'lumeno')], cwd=elsewhere, env=session.env,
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
        cls.out = tempfile.mkdtemp(prefix='lumeno-deb-')
        result = run('cpack', '-G', 'DEB', '--config', os.path.join(BUILD, 'CPackConfig.cmake'), '-B', cls.out)
        if result.returncode != 0:
            raise AssertionError(result.stdout)
        debs = [f for f in os.listdir(cls.out) if f.endswith('.deb')]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.out, debs[0])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out, ignore_errors=True)

    def field(self, name):
        return run('dpkg-deb', '-f', self.deb, name).stdout.strip()

    def test_control_data(self):
        self.assertEqual(self.field('Package'), 'lumeno')
        self.assertEqual(self.field('Version'), '1.0')
        self.assertEqual(self.field('Section'), 'graphics')
        depends = [d.strip().split(' ')[0] for d in self.field('Depends').split(',')]
        self.assertIn('libqt6widgets6', depends)  # found by dpkg-shlibdeps in the program
        self.assertIn('fonts-ipafont-gothic', depends)
        self.assertTrue(self.field('Description'))

    def test_lintian_finds_no_error_and_no_warning(self):
        result = subprocess.run(['lintian', '--tag-display-limit', '0', self.deb], capture_output=True, text=True)
        tags = [line for line in result.stdout.splitlines() if line[:2] in ('E:', 'W:')]
        self.assertEqual(tags, [], result.stdout + result.stderr)

    @unittest.skipUnless(os.environ.get('LUMENO_HARDENED') == 'ON', 'a build without the hardening flags')
    def test_hardened(self):
        with tempfile.TemporaryDirectory() as unpacked:
            run('dpkg-deb', '-x', self.deb, unpacked)
            program = os.path.join(unpacked, 'usr', 'bin', 'lumeno')
            dynamic = run('readelf', '--dynamic', '--wide', program).stdout
            self.assertIn('BIND_NOW', dynamic)
            self.assertIn('GNU_RELRO', run('readelf', '--program-headers', '--wide', program).stdout)
            symbols = run('readelf', '--dyn-syms', '--wide', program).stdout
            self.assertIn('__stack_chk_fail', symbols)
            self.assertRegex(symbols, r'__\w+_chk@')  # a fortified C library function
            sections = run('readelf', '--section-headers', '--wide', program).stdout
            self.assertNotIn('.comment', sections)

    def test_file_list(self):
        listing = run('dpkg-deb', '-c', self.deb).stdout
        files = {line.split()[-1] for line in listing.splitlines() if not line.startswith('d')}
        for path in ['./usr/bin/lumeno', './usr/share/applications/%s.desktop' % APP_ID,
                     './usr/share/metainfo/%s.metainfo.xml' % APP_ID,
                     './usr/share/icons/hicolor/scalable/apps/%s.svg' % APP_ID,
                     './usr/share/man/man1/lumeno.1.gz', './usr/share/doc/lumeno/copyright',
                     './usr/share/doc/lumeno/changelog.gz'] + \
                ['./usr/share/icons/hicolor/%dx%d/apps/%s.png' % (s, s, APP_ID) for s in SIZES]:
            self.assertIn(path, files)


if __name__ == '__main__':
    runner.main(argv=sys.argv[:1])
