# SPDX-License-Identifier: MIT
"""What a screen reader really speaks: the real program with Orca itself.

Run under a session bus of its own (tests/support/contained.py
--session-bus). The test starts, each of its own: an X display with the
openbox window manager, the AT-SPI bus launcher, speech-dispatcher with the
espeak-ng module and libao's null audio driver, and Orca with its debug
file, its own settings directory and a scratch home. Keys go to the program
through the X test extension, as a user's keyboard would send
them, and what Orca speaks is read from the SPEECH OUTPUT lines of its
debug file, step by step: a step's speech is all Orca spoke from its key on,
up to the next step's key. The next key waits, as a user who listens would,
until Orca has said what the step needs and has dealt with every event it
took in (Orca 48 handles a focus before other events, and would otherwise
speak what is left of one step's events during the next ones).

Orca's versions word the same presentation differently: Orca 43 speaks a
list's name and its role as two utterances ("ISO." "List with 38 items."),
Orca 48 as one without the full stops ("ISO List with 21 items", counting
only the rows in view). So a step names the phrases it needs, in the order
they must be heard, and they are looked for among the step's words with the
punctuation at their edges left out; each is heard once."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from orca_logged import ORCA_COMMAND
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from session import OnAccessibilityBus, XSession, main, need, wait_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# SPEECH OUTPUT: 'text' then, maybe, a voice's name, and the voice's settings
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+)?\s*\{")
# How far Orca is with the events it takes in, the same in Orca 43 and 48:
# each is queued, then dequeued (or, in Orca 43's flood, pruned a number at
# a time), and its handling is framed by a line of v's and one of ^'s.
EVENT_LINES = {
    'queued': re.compile(r' - EVENT MANAGER: Queueing '),
    'dequeued': re.compile(r' - EVENT MANAGER: Dequeued '),
    'pruned': re.compile(r' - EVENT MANAGER: (\d+) events pruned'),
    'begun': re.compile(r'^vvvvv '),
    'ended': re.compile(r'^\^\^\^\^\^ '),
}
# The end of Orca's handling of a key going down, with the key's code
# (Orca 51 writes no space after the colon).
KEY_TAKEN = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT: ?.* \((\d+)\) \^\^\^\^\^")
VERSION = re.compile(r' - ORCA: Launching version (\d+)')
# What one Orca adds at the end of an utterance or a name and another leaves
# out; inside a word ("F5.6", "1/8000", an address) it stays.
EDGE_PUNCTUATION = '.,;:!?'
pyatspi = None  # imported once the accessibility bus is up (OnAccessibilityBus)


def words(text):
    """The words of what was spoken, without the punctuation at their edges."""
    return [w for w in (w.strip(EDGE_PUNCTUATION) for w in text.split()) if w]


def occurrences(heard, phrase):
    """Where the phrase's words stand, in a row, among the words of the
    utterances heard (which may group a phrase with others, or split it)."""
    spoken, wanted = words(' '.join(heard)), words(phrase)
    return [i for i in range(len(spoken) - len(wanted) + 1) if spoken[i:i + len(wanted)] == wanted]


def in_order(heard, phrases):
    """Whether each phrase is heard after the one before it ends."""
    at = 0
    for phrase in phrases:
        found = [i for i in occurrences(heard, phrase) if i >= at]
        if not found:
            return False
        at = found[0] + len(words(phrase))
    return True


def orca_python():
    """The Python that Orca's own command runs with."""
    with open(ORCA_COMMAND) as f:
        first = f.readline()
    return first[2:].strip() if first.startswith('#!') else sys.executable


class Orca:
    """Orca and the speech it needs, in a scratch directory of their own."""

    def __init__(self, session):
        self.scratch = tempfile.mkdtemp(prefix='lumeno-orca-')
        self.processes = []
        try:
            self.begin(session)
        except BaseException:
            self.close()
            raise

    def begin(self, session):
        need(ORCA_COMMAND, 'speech-dispatcher', 'xclip')
        home = os.path.join(self.scratch, 'home')
        os.makedirs(home)
        with open(os.path.join(home, '.libao'), 'w') as f:
            f.write('default_driver=null\n')  # speech is made, and heard by nobody
        config = os.path.join(self.scratch, 'speech-dispatcher')
        os.makedirs(os.path.join(config, 'modules'))
        shutil.copy('/etc/speech-dispatcher/modules/espeak-ng.conf', os.path.join(config, 'modules'))
        with open(os.path.join(config, 'speechd.conf'), 'w') as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'DefaultLanguage "en"\n')
        socket = os.path.join(self.scratch, 'speechd.sock')
        env = dict(session.env, HOME=home, XDG_RUNTIME_DIR=self.scratch, XDG_CONFIG_HOME=home + '/.config',
                   XDG_DATA_HOME=home + '/.local/share', XDG_CACHE_HOME=home + '/.cache',
                   SPEECHD_ADDRESS='unix_socket:' + socket, LANG='C.UTF-8')
        env.pop('LANGUAGE', None)
        self.start(['speech-dispatcher', '--run-single', '--timeout', '0', '--communication-method', 'unix_socket',
                    '--socket-path', socket, '--config-dir', config, '--log-dir', self.scratch], env)
        wait_for(lambda: os.path.exists(socket), what='speech-dispatcher')
        self.log = os.path.join(self.scratch, 'orca-debug.out')
        self.read = 0
        self.utterances = []
        self.events = dict.fromkeys(EVENT_LINES, 0)
        self.keys_taken = []
        self.version = None
        self.orca = self.start([orca_python(), os.path.join(HERE, 'orca_logged.py'), '--debug-file', self.log,
                                '--user-prefs', os.path.join(self.scratch, 'orca-settings')], env)
        self.wait_for_speech(['Screen reader on'], 0)

    def start(self, command, env):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def read_log(self):
        """Takes in the lines Orca has added to its debug file since the
        last look: what it spoke, and how far it is with its events."""
        try:
            with open(self.log, 'rb') as f:
                f.seek(self.read)
                new = f.read()
        except FileNotFoundError:
            return
        new = new[:new.rfind(b'\n') + 1]  # a line still being written waits
        self.read += len(new)
        for line in new.decode('utf-8', errors='replace').splitlines():
            said = SPOKEN.search(line)
            if said:
                self.utterances.append(said.group(1).strip())
            taken = KEY_TAKEN.search(line)
            if taken:
                self.keys_taken.append(int(taken.group(1)))
            launched = VERSION.search(line)
            if launched:
                self.version = int(launched.group(1))
            for kind, pattern in EVENT_LINES.items():
                found = pattern.search(line)
                if found:
                    self.events[kind] += int(found.group(1)) if pattern.groups else 1

    def spoken(self):
        """Everything Orca has spoken so far, one utterance a line."""
        self.read_log()
        return list(self.utterances)

    def idle(self):
        """Whether Orca has dealt with every event it has taken in: each
        one it queued is out of the queue, and it is inside none."""
        self.read_log()
        e = self.events
        return e['queued'] == e['dequeued'] + e['pruned'] and e['begun'] == e['ended']

    def wait_for_speech(self, phrases, since):
        """What Orca has spoken since the given count of utterances, once it
        has said the phrases in their order and has dealt with every event
        that came with them (a result told twice is spoken by then too)."""
        def said():
            heard = self.spoken()[since:]
            return heard if in_order(heard, phrases) else None
        wait_for(said, what=lambda: '%r; Orca said %r' % (phrases, self.spoken()[since:]))
        wait_for(self.idle, what=lambda: 'Orca to deal with its events: %r' % self.events)
        return self.spoken()[since:]

    def wait_for_key(self, code, since):
        """Waits until Orca has handled a key with that code going down,
        after the first since keys it took in. Orca 43 is not told of a key
        that goes down while Control is held: nothing is waited for there."""
        self.read_log()
        if self.version is not None and self.version < 48:
            return
        wait_for(lambda: self.read_log() or code in self.keys_taken[since:],
                 what=lambda: 'Orca to take in key %d: it took %r' % (code, self.keys_taken[since:]))

    def close(self):
        """Ends Orca, which says farewell, then the speech server."""
        for process in reversed(self.processes):
            XSession.end(process)
        shutil.rmtree(self.scratch, ignore_errors=True)


class HowPhrasesAreHeard(unittest.TestCase):
    """The comparison itself, on what the two Orcas said and on near misses."""

    def test_phrases_in_order(self):
        cases = [
            # heard, phrases, whether they are heard in order
            (['ISO.', 'List with 38 items.', '100.'], ['ISO', '100'], True),             # Orca 43
            (['ISO List with 21 items', '100.'], ['ISO', '100'], True),                   # Orca 48
            (['100.', 'ISO List with 21 items'], ['ISO', '100'], False),                  # out of order
            (['80.', 'EV 14.3, sunny.'], ['80', 'EV 14.3, sunny'], True),
            (['80.', 'EV 14.3, 晴れ.'], ['80', 'EV 14.3, sunny'], False),                 # no gloss
            (['80.'], ['80', 'EV 14.3, sunny'], False),                                   # no result
            (['EV 14.3, sunny.', '80.'], ['80', 'EV 14.3, sunny'], False),                # result first
            (['AVX List'], ['AV'], False),                                                # words, not letters
            (['F5.66.'], ['F5.6'], False),
            (["Lumeno's home page link."], ["Lumeno's home page link"], True),
            (['notification', '125, EV 13.7, bright overcast'], ['125', 'EV 13.7, bright overcast'], True),
        ]
        for heard, phrases, expected in cases:
            self.assertEqual(in_order(heard, phrases), expected, (heard, phrases))

    def test_each_time_a_phrase_is_heard_counts(self):
        self.assertEqual(len(occurrences(['80.', 'EV 14.3, sunny.', 'EV 14.3, sunny'], 'EV 14.3, sunny')), 2)
        self.assertEqual(len(occurrences(['125.', 'notification 125, EV 13.7'], '125')), 2)
        self.assertEqual(occurrences(['tab'], 'EV'), [])


# At start: the window, the list that has the focus, named with what its
# heading stands for, and its selected value. Orca 43 and 48 say the
# window's role after its title ("frame"), Orca 51 does not.
START = ['Lumeno  Ver1.00', 'ISO speed', '100']


class WhatOrcaSpeaks(OnAccessibilityBus):
    """One display and accessibility bus for all; a fresh Orca and program
    for each test.

    Orca 48 notes the objects of a program that has ended as dead, by the
    address its own copy of each had, and forgets them only a minute later.
    A new program's object that it happens to keep at such an address is
    taken for dead as well, and Orca neither speaks it nor follows the focus
    to it. An Orca that has seen no program end has nothing to confuse."""

    def setUp(self):
        self.orca = Orca(self.session)
        self.addCleanup(self.orca.close)  # after tearDown has ended the program

    def tearDown(self):
        self.session.stop_programs()
        wait_for(lambda: self.session.find_client() is None, what='the window to close')

    def start(self, language):
        mark = len(self.orca.spoken())
        # A count asks nothing of the machine's own logind (no system bus),
        # and its end is not played (libcanberra is given no driver).
        self.program = self.session.start(env={'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1', 'LANG': language,
                                               'LC_ALL': language, 'DBUS_SYSTEM_BUS_ADDRESS': 'disabled:',
                                               'CANBERRA_DRIVER': 'none'})
        self.session.wait_for_client()
        return mark

    def key(self, keys):
        mark = len(self.orca.spoken())
        self.session.key(keys)
        return mark

    def open_with(self, letter, phrases):
        """Ctrl and the letter, as a hand types them: Control down, then the
        letter down and up, each once Orca has taken in the key before; the
        window comes as the letter comes up, and Orca says the phrases."""
        mark = len(self.orca.spoken())
        self.session.press('ctrl')
        try:
            self.orca.wait_for_speech(['left control'], mark)
            mark, taken = len(self.orca.spoken()), len(self.orca.keys_taken)
            self.session.press(letter)
            self.orca.wait_for_key(self.session.keycode(letter), taken)
            self.session.release(letter)
            self.step('Ctrl+' + letter.upper(), mark, phrases)
        finally:
            self.session.release('ctrl')

    def step(self, name, mark, phrases, repeated=()):
        """Waits for Orca to say the phrases, from the mark on, in order, and
        to deal with the events that came with them."""
        self.assertHeard(name, self.orca.wait_for_speech(phrases, mark), phrases, repeated)

    def assertHeard(self, name, heard, phrases, repeated=()):
        """The phrases are heard in order, each once (those repeated may come
        more often)."""
        self.assertTrue(in_order(heard, phrases), '%s: %r not heard in order in %r' % (name, phrases, heard))
        for phrase in phrases:
            if phrase not in repeated:
                self.assertEqual(len(occurrences(heard, phrase)), 1,
                                 '%s: %r not heard once in %r' % (name, phrase, heard))

    def clipboard(self):
        return subprocess.run(['xclip', '-o', '-selection', 'clipboard'], env=self.session.env,
                              capture_output=True, text=True, check=True).stdout

    def test_every_choice_is_spoken_with_its_result(self):
        # The last step only closes the one before: the Tab key goes round.
        steps = [
            ('start', lambda: self.start('C.UTF-8'), START),
            ('Down in ISO', lambda: self.key('Down'), ['80', 'EV 14.3, sunny']),
            ('Tab to AV', lambda: self.key('Tab'), ['AV, Aperture', 'F5.6']),
            ('Down in AV', lambda: self.key('Down'), ['F6.3', 'EV 14.6, sunny']),
            ('Tab to TV', lambda: self.key('Tab'), ['TV, Shutter speed', '1/500']),
            ('End in TV', lambda: self.key('End'), ['1/8000', 'EV 18.6, extremely bright scene']),
            ('Tab to the link', lambda: self.key('Tab'), ["Lumeno's home page link"]),
            ('Ctrl+C', lambda: self.key('ctrl+c'), ['Result copied to the clipboard']),
            ('Tab round to ISO', lambda: self.key('Tab'), ['ISO speed', '80']),
        ]
        marks = []
        for name, act, phrases in steps:
            marks.append(act())
            self.step(name, marks[-1], phrases)
            if name == 'Ctrl+C':
                self.assertEqual(self.clipboard(), 'ISO 80  F6.3  1/8000  EV 18.6  超明るいシーン')
        # Nothing came late, after a step's phrases and before the next key:
        # no result twice, and none in a step that made no choice.
        spoken = self.orca.spoken()
        for (name, _, phrases), start, end in zip(steps, marks, marks[1:]):
            heard = spoken[start:end]
            self.assertHeard(name, heard, phrases)
            self.assertEqual(len(occurrences(heard, 'EV')), len([p for p in phrases if p.startswith('EV ')]),
                             '%s: results in %r' % (name, heard))

    def test_a_click_is_followed_by_its_result(self):
        self.step('start', self.start('C.UTF-8'), START)
        # Orca makes a clicked item its focus without a word, so the value
        # clicked comes with the result. Whether Orca asks what was clicked
        # before or after the program has moved its focus there is a race
        # of the two: when it asks before, it speaks the value itself too.
        # The result is spoken once either way.
        mark = len(self.orca.spoken())
        self.click_row('ISO speed', '125')
        phrases = ['125', 'EV 13.7, bright overcast']
        self.assertHeard('click on ISO 125', self.orca.wait_for_speech(phrases, mark), phrases, repeated=['125'])

    def test_in_a_japanese_locale_the_scene_and_the_lists_are_spoken_in_japanese(self):
        self.step('start', self.start('ja_JP.UTF-8'), ['Lumeno  Ver1.00', 'ISO感度', '100'])
        self.step('Down in ISO', self.key('Down'), ['80', 'EV 14.3, 晴れ'])
        self.step('Tab to AV', self.key('Tab'), ['AV、絞り', 'F5.6'])

    def test_the_menu_and_a_row_of_the_equivalents_are_spoken(self):
        self.step('start', self.start('C.UTF-8'), START)
        # The menu opens on its first item, which Orca says at once.
        self.step('Shift+F10', self.key('shift+F10'), ['Equivalent exposures…'])
        # The table opens at the current pair, which is marked. Orca speaks
        # the mark after the whole row or after the cell with the focus,
        # depending on its version, so the mark's place is not asserted.
        # With the dialog it reads the line at its top: the setting's EV and
        # the light it stands for. Orca 51 reads the table's heading too,
        # which names the EV again.
        mark = self.key('Return')
        self.step('Enter', mark, ['Equivalent exposures dialog', 'EV 14.0 (ISO 100 reference): about 41000 lux',
                                  'F5.6', '1/500', 'EV 14.0'], repeated=['EV 14.0'])
        self.step('Enter, the mark', mark, ['Equivalent exposures dialog', 'current setting'])
        self.step('Down in the table', self.key('Down'), ['F6.3', '1/400', 'EV 14.0'])
        # Chosen, as a choice in a list is: the new setting and its result.
        self.step('Enter on the row', self.key('Return'), ['F6.3, 1/400: EV 14.0, sunny'])

    def test_the_target_of_the_equivalents_is_spoken(self):
        self.step('start', self.start('C.UTF-8'), START)
        self.open_with('e', ['Equivalent exposures dialog', 'about 41000 lux', 'F5.6', '1/500'])
        # The target, then a scene: said with the pairs it has. Where the
        # locale is not Japanese, the scene by its gloss. (Orca 43 finds no
        # choice in a Qt 6.4 list to choose from, and says none.)
        self.step('Alt+T', self.key('alt+t'), ['Target'])
        self.step('Down to a scene', self.key('Down'), ['sunny: EV 14.5, 29 pairs'])
        self.step('Tab to the scene', self.key('Tab'), ['Scene'])
        self.step('Down in the scenes', self.key('Down'), ['clear sky: EV 15.5, 24 pairs'])
        # A measured light: what to type, then what it is.
        self.step('Alt+T', self.key('alt+t'), ['Target'])
        self.step('Down to a light', self.key('Down'), ['Type what a meter reads: 2000 lux, 250 cd/m² or EV 11'])
        self.step('Tab to the reading', self.key('Tab'), ['Reading'])
        self.session.type('40960 lux')
        self.step('Enter', self.key('Return'), ['40960 lux: EV 14.0, 30 pairs'])

    def test_in_a_japanese_locale_the_target_is_spoken_in_japanese(self):
        self.step('start', self.start('ja_JP.UTF-8'), ['Lumeno  Ver1.00', 'ISO感度', '100'])
        self.open_with('e', ['同じ露出になる組み合わせ dialog', 'F5.6'])
        self.step('Alt+T', self.key('alt+t'), ['基準：'])
        self.step('Down to a scene', self.key('Down'), ['晴れ：EV 14.5、29 通り'])

    def test_the_long_exposure_time_is_spoken(self):
        self.step('start', self.start('C.UTF-8'), START)
        self.open_with('l', ['Long exposure dialog', 'Filter 1'])
        # The marking typed over the one there; Enter gives the time, which
        # is spoken with what to do with it.
        self.session.type('ND2000')
        self.step('ND2000 and Enter', self.key('Return'), ['4.0 s, set 4 s on the camera'])
        self.step('ND2, the first in the list', self.key('Down'), ['1/250, set 1/250 on the camera'])
        # A bare number is refused with its readings, said in place of a
        # time. Orca gives a notice in a dialog the dialog's context first,
        # its name and the texts it shows, among them the refusal itself: the
        # notice comes once.
        self.key('ctrl+a')
        self.session.type('10')
        refusal = '10: type ND10 for a factor of 10, or 10 stops'
        heard = self.orca.wait_for_speech(['notification ' + refusal], self.key('Return'))
        self.assertHeard('10 and Enter', heard, ['notification ' + refusal])
        # Far from any speed a camera marks: how far, and Bulb.
        self.key('ctrl+a')
        self.session.type('ND8500')
        self.step('ND8500 and Enter', self.key('Return'),
                  ['17 s, 15 s on the camera is 0.2 stop short; or use Bulb'])

    def test_a_films_time_is_spoken_with_what_it_needs(self):
        self.step('start', self.start('C.UTF-8'), START)
        self.open_with('l', ['Long exposure dialog', 'Filter 1'])
        # 1000 s at 1/500, on digital.
        self.session.type('ND500000')
        self.step('ND500000 and Enter', self.key('Return'), ['16 min 40 s, use Bulb'])
        # The list names the film chosen, and where its figures come from,
        # in its description: Orca 43 reads no value of a closed Qt list.
        mark = self.key('Tab')
        self.key('Tab')
        self.key('Tab')
        # Orca 48 says the list's value as well as its description.
        self.step('Tab to the film list', mark, ['Film', 'Digital (no correction)'],
                  repeated=('Digital (no correction)',))
        # Each film chosen is said with its name. The list's last choice is
        # another film, whose exponent is not typed yet.
        self.step('End: another film', self.key('End'),
                  ["notification Other (exponent), Type the film's exponent p, such as 1.31"])
        # The films of a table, read past their maker's data.
        self.step('Up: T-MAX 400', self.key('Up'),
                  ["notification Kodak T-MAX 400, 1 h 40 min 0 s, use Bulb, beyond the maker's data (100 s)"])
        self.step('Up: T-MAX 100', self.key('Up'),
                  ["notification Kodak T-MAX 100, 44 min 27 s, use Bulb, beyond the maker's data (100 s)"])
        self.step('Up: Tri-X 400', self.key('Up'),
                  ['notification Kodak Tri-X 400, 8 h 0 min 0 s, use Bulb, develop 30 % less; '
                   "beyond the maker's data (100 s)"])
        # Back to digital: the time without a film's.
        self.step('Home: digital', self.key('Home'),
                  ['notification Digital (no correction), 16 min 40 s, use Bulb'])

    def test_the_timer_is_spoken(self):
        self.step('start', self.start('C.UTF-8'), START)
        self.open_with('l', ['Long exposure dialog', 'Filter 1'])
        self.session.type('ND2000')
        self.step('ND2000 and Enter', self.key('Return'), ['4.0 s, set 4 s on the camera'])
        # Start (Alt+S): its start, and four seconds later its end.
        self.step('Alt+S', self.key('alt+s'),
                  ['Timer started: 4.0 s', 'Exposure finished: 4.0 s, 1/500 with ND2000'])
        # A longer count, and a filter changed while it counts: the new time
        # is said with what is counted, and so is the time left on request.
        self.retype('ND100000')
        self.step('ND100000 and Enter', self.key('Return'), ['3 min 20 s, use Bulb'])
        self.step('Alt+S again', self.key('alt+s'), ['Timer started: 3 min 20 s'])
        # The seconds left depend on when the key comes: the utterance is
        # matched whole.
        self.told('Ctrl+R', self.key('ctrl+r'), r'3 min \d+ s left')
        self.retype('ND1000')
        self.step('ND1000 while counting', self.key('Return'),
                  ['2.0 s, set 2 s on the camera, counting 3 min 20 s at 1/500 with ND100000'])
        self.told('Ctrl+R again', self.key('ctrl+r'), r'3 min \d+ s left, counting 3 min 20 s at 1/500 with ND100000')
        # Stopped (Alt+T, which clicks Stop a moment later, as a mnemonic
        # does), Ctrl+R says the time to give alone; the window then closes
        # without a question.
        self.key('alt+t')
        wait_for(lambda: self.named('Long exposure', pyatspi_role='ROLE_PUSH_BUTTON', name='Start'),
                 what='the timer stopped')
        self.told('Alt+T, Ctrl+R', self.key('ctrl+r'), r'2\.0 s, set 2 s on the camera')

    def told(self, name, mark, pattern):
        """Waits for Orca to speak the program's notice, whole, that matches
        the pattern, from the mark on."""
        notice = re.compile(r'(notification )?%s[.]?' % pattern)
        wait_for(lambda: any(notice.fullmatch(u) for u in self.orca.spoken()[mark:]),
                 what=lambda: '%s: %r; Orca said %r' % (name, pattern, self.orca.spoken()[mark:]))
        wait_for(self.orca.idle, what=lambda: 'Orca to deal with its events: %r' % self.orca.events)

    def retype(self, marking):
        """The first filter's marking typed anew: Alt+1 takes the keyboard
        there (where it may be already), Ctrl+A selects what it holds, and
        each key waits for Orca to echo the one before, as a user who
        listens types. Typed at once, the field's text events come as a
        flood that Orca prunes, and what Enter makes the program say after
        them goes with it."""
        self.key('alt+1')
        self.key('ctrl+a')
        for c in marking:
            self.orca.wait_for_speech([c], self.key('shift+' + c.lower() if c.isupper() else c))

    def named(self, window_name, pyatspi_role, name):
        """Whether the program's window has a control of that role and name,
        as AT-SPI tells them."""
        role = getattr(pyatspi, pyatspi_role)
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != self.program.pid:
                continue
            stack = [w for w in app if w is not None and w.name == window_name]
            while stack:
                node = stack.pop()
                if node is None:
                    continue
                if node.getRole() == role and node.name == name:
                    return True
                stack.extend(node)
        return False

    def click_row(self, list_name, row):
        """A click in the middle of the row, where AT-SPI says it is."""
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.get_process_id() == self.program.pid), None),
                       what='the program on the accessibility bus')
        window = app[0]
        items = [item for lst in window if lst.getRole() == pyatspi.ROLE_LIST and lst.name == list_name
                 for item in lst if item.name == row]
        self.assertEqual(len(items), 1)
        x, y, w, h = items[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.click(x + w // 2, y + h // 2)


if __name__ == '__main__':
    main(warnings='ignore')  # the bindings' own deprecation notices
