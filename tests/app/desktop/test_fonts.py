# SPDX-License-Identifier: MIT
"""The real program with the fonts a machine may lack: each run sees only
the fonts of a fontconfig set-up made for it."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import XSession, main, wait_for  # noqa: E402

LAYOUT_FACE = '\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af'  # the layout's Japanese Gothic face name
MISSING_FONT_LINE = 'lumeno: no font with Japanese characters is installed; install fonts-ipafont-gothic'
RESULT_LABEL = (16, 276, 209, 25)  # client rectangles of the result and the scene description
SCENE_LABEL = (16, 304, 209, 25)


def font_files(pattern):
    out = subprocess.run(['fc-list', '-f', '%{file}\n', pattern], stdout=subprocess.PIPE, text=True,
                         check=True).stdout
    return {line for line in out.splitlines() if line}


def latin_font():
    """The file and family of the machine's usual sans-serif face, which has
    no Japanese characters."""
    found = subprocess.run(['fc-match', '-f', '%{file}\n%{family[0]}', 'sans-serif:lang=en'],
                           stdout=subprocess.PIPE, text=True, check=True).stdout.split('\n')
    if len(found) != 2 or found[0] in font_files(':lang=ja'):
        raise AssertionError('no sans-serif face without Japanese characters is installed '
                             '(Debian package fonts-dejavu-core)')
    return found[0], found[1]


def font_setup(directory, files, rename=None, default=None):
    """A fontconfig configuration that knows only the given font files; a
    rename (old family, new family) gives one of them another name, and
    default is the family that fontconfig answers for the generic names and
    for the layout's face name, as on a desktop whose default is Latin."""
    directory = tempfile.mkdtemp(dir=directory)
    fonts = os.path.join(directory, 'fonts')
    os.makedirs(fonts)
    for f in files:
        shutil.copy(f, fonts)
    scan = ''
    if rename:
        scan = ('<match target="scan"><test name="family"><string>%s</string></test>'
                '<edit name="family" mode="assign" binding="same"><string>%s</string></edit></match>' % rename)
    if default:
        scan += ''.join('<alias><family>%s</family><prefer><family>%s</family></prefer></alias>' % (name, default)
                        for name in ('sans-serif', 'Sans Serif', 'serif', 'monospace', LAYOUT_FACE))
    config = os.path.join(directory, 'fonts.conf')
    with open(config, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                '<dir>%s</dir><cachedir>%s</cachedir>%s</fontconfig>' % (fonts, os.path.join(directory, 'cache'),
                                                                         scan))
    return {'FONTCONFIG_FILE': config}


class Fonts(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix='lumeno-fonts-')

    def tearDown(self):
        shutil.rmtree(self.directory, ignore_errors=True)

    def run_program(self, env=None):
        """Starts the program, waits for its painted window, and gives its
        stderr and the pixels of the result and the scene description."""
        with XSession(window_manager=False) as session:
            process = session.start(env=env)
            client = session.wait_for_client()
            wait_for(lambda: session.painted(client), what='the window content')
            pixels = [client.get_image(*r, X.ZPixmap, 0xFFFFFFFF).data for r in (RESULT_LABEL, SCENE_LABEL)]
            session.close_program(process)
        return process.output, pixels

    def test_without_any_japanese_font_one_line_names_the_package(self):
        latin, family = latin_font()
        stderr, _ = self.run_program(font_setup(self.directory, [latin], default=family))
        self.assertEqual(stderr.splitlines(), [MISSING_FONT_LINE])

    def test_any_japanese_font_takes_the_place_of_the_gothic_ones(self):
        ipa = subprocess.run(['fc-match', '-f', '%{file}', 'IPAPGothic'], stdout=subprocess.PIPE, text=True,
                             check=True).stdout
        self.assertIn('ipagp', os.path.basename(ipa),
                      'the font IPAPGothic is not installed (Debian package fonts-ipafont-gothic)')
        latin, family = latin_font()
        renamed = ('IPAPGothic', 'Lumeno Test Japanese')  # a face the program knows nothing of
        alone_stderr, (alone_result, alone_scene) = self.run_program(
            font_setup(self.directory, [ipa], rename=renamed))
        mixed_stderr, (mixed_result, mixed_scene) = self.run_program(
            font_setup(self.directory, [ipa, latin], rename=renamed, default=family))
        self.assertNotIn(MISSING_FONT_LINE, alone_stderr)
        self.assertNotIn(MISSING_FONT_LINE, mixed_stderr)
        # With a Latin face beside it, every caption still takes the
        # Japanese face, the Latin letters of the result included.
        self.assertEqual(mixed_result, alone_result)
        self.assertEqual(mixed_scene, alone_scene)
        # Without any Japanese face, the description is not drawn the same.
        _, (_, latin_scene) = self.run_program(font_setup(self.directory, [latin], default=family))
        self.assertNotEqual(latin_scene, alone_scene)


if __name__ == '__main__':
    main()
