# SPDX-License-Identifier: MIT
"""The real program read through the accessibility bus, as a screen reader
reads it: run this under dbus-run-session. It starts its own X display with
a window manager and the AT-SPI bus launcher, and clicks with the X test
extension as a user's mouse would."""
import contextlib
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from opener import StandInOpener  # noqa: E402
from session import (TITLE, OnAccessibilityBus, accessibility_bus_address, accessible_application,  # noqa: E402
                     main, wait_for)

MAKERS_URL = os.environ.get('LUMENO_MAKERS_URL', 'https://example.com/lumeno/')
HOME_PAGE = "Lumeno's home page"  # the link's name: what it opens
EQUIVALENTS = 'Equivalent exposures'
# Each heading, what it stands for, and the name of its list (the tests name
# a list by its heading).
HEADINGS = {'ISO': ('ISO speed', 'ISO speed'), 'AV': ('Aperture', 'AV, Aperture'),
            'TV': ('Shutter speed', 'TV, Shutter speed')}
pyatspi = None  # imported once the accessibility bus is up (OnAccessibilityBus)


class ScreenReaderView(OnAccessibilityBus):
    """One display and bus for all; a fresh program and opener for each
    test, so that each can run alone and in any order."""

    def setUp(self):
        # Stands in for the desktop's opener: records what it is asked to open.
        self.opener = StandInOpener()
        self.addCleanup(self.opener.close)
        self.program = self.session.start(env=dict(self.opener.env(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                                                   LANG='C.UTF-8', LC_ALL='C.UTF-8'))
        client = self.session.wait_for_client()
        wait_for(lambda: self.session.painted(client), what='the window content')
        self.app = self.until(lambda: accessible_application(self.program.pid),
                              what='the program on the accessibility bus')

    def tearDown(self):
        self.session.stop_programs()
        wait_for(lambda: self.session.find_client() is None, what='the window to close')

    def window(self):
        windows = [w for w in self.app if w.name == TITLE]
        self.assertEqual(len(windows), 1)
        return windows[0]

    def child(self, role, name):
        if role == pyatspi.ROLE_LIST:
            name = HEADINGS[name][1]
        found = [c for c in self.window() if c.getRole() == role and c.name == name]
        self.assertEqual(len(found), 1, '%s %r among %s' % (role, name, [(c.getRoleName(), c.name)
                                                                       for c in self.window()]))
        return found[0]

    def named_label(self, text):
        return self.child(pyatspi.ROLE_LABEL, text)

    def selected(self, list_name):
        """The items of the list that report themselves selected."""
        lst = self.child(pyatspi.ROLE_LIST, list_name)
        return [item.name for item in lst if item.getState().contains(pyatspi.STATE_SELECTED)]

    def click(self, accessible):
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.click(x + w // 2, y + h // 2)

    def key(self, combination):
        self.session.key(combination)

    def item(self, list_name, name):
        return [c for c in self.child(pyatspi.ROLE_LIST, list_name) if c.name == name][0]

    @contextlib.contextmanager
    def listening(self, *kinds):
        """The events of the kinds, as (type, role, name, detail1), from the
        moment the program knows that somebody listens for them: a program
        tells only what is listened for, and learns of a new listener from
        the registry, by a message of its own."""
        heard = []

        def listen(event):
            if event.source is not None:
                heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))

        pyatspi.Registry.registerEventListener(listen, *kinds)
        try:
            self.settle()
            yield heard
        finally:
            pyatspi.Registry.deregisterEventListener(listen, *kinds)

    def settle(self):
        """Returns once the program has handled every message sent to it
        before, and this process every event the program sent before: the
        program answers a question of its own (the bus keeps the order of
        the messages between two parties, and the registry announced the
        listener before it let the registration return), and what came
        meanwhile is handled. Twice: what the first answer's turn of the
        program's event loop left for the next is told by the second."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        for _ in range(2):
            self.window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            while context.iteration(False):
                pass

    @staticmethod
    def until(condition, what):
        """Waits for condition, handling the events that come meanwhile."""
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def handled():
            while context.iteration(False):
                pass
            return condition()
        return wait_for(handled, what=what)

    def test_what_is_heard_at_start(self):
        window = self.window()
        self.assertEqual(window.getRole(), pyatspi.ROLE_FRAME)
        for heading, (meaning, _) in HEADINGS.items():
            self.assertEqual(self.named_label(heading).description, meaning)
            self.assertEqual(self.child(pyatspi.ROLE_LIST, heading).description, meaning)
        self.named_label('EV 14.0')
        self.named_label('晴れ')
        text = self.named_label('EV 14.0').queryText()
        self.assertEqual(text.getText(0, -1), 'EV 14.0')
        self.assertEqual(self.selected('ISO'), ['100'])
        self.assertEqual(self.selected('AV'), ['F5.6'])
        self.assertEqual(self.selected('TV'), ['1/500'])
        iso = self.child(pyatspi.ROLE_LIST, 'ISO')
        wait_for(lambda: iso.getState().contains(pyatspi.STATE_FOCUSED), what='the ISO list to hold the focus')

    def test_a_new_choice_is_announced(self):
        with self.listening('object:property-change:accessible-name', 'object:text-changed:insert') as heard:
            self.click(self.item('ISO', '125'))
            named = ('object:property-change:accessible-name', pyatspi.ROLE_LABEL, 'EV 13.7')
            self.until(lambda: named in [h[:3] for h in heard],
                       lambda: 'the new exposure value to be announced; heard %s' % heard)
            self.settle()
        self.assertIn(('object:property-change:accessible-name', pyatspi.ROLE_LABEL, '明るい曇り'),
                      [h[:3] for h in heard])
        self.assertEqual(self.selected('ISO'), ['125'])

    def test_a_click_is_announced_with_its_result(self):
        with self.listening('object:state-changed:showing') as heard:
            self.click(self.item('ISO', '125'))
            shown = ('object:state-changed:showing', pyatspi.ROLE_NOTIFICATION, '125, EV 13.7, bright overcast', 1)
            self.until(lambda: shown in heard, lambda: 'the notice; heard %s' % heard)
            self.settle()  # a second notice, or any other, would be heard by now
        self.assertEqual(heard, [shown])  # once, and nothing else shows
        notices = [c for c in self.window() if c.getRole() == pyatspi.ROLE_NOTIFICATION]
        self.assertEqual(len(notices), 1)
        self.assertFalse(notices[0].getState().contains(pyatspi.STATE_SHOWING))  # on screen, nothing
        self.assertEqual(self.item('ISO', '125').description, '')

    def test_a_key_gives_the_item_it_moves_to_the_result(self):
        iso = self.child(pyatspi.ROLE_LIST, 'ISO')
        wait_for(lambda: iso.getState().contains(pyatspi.STATE_FOCUSED), what='the ISO list to hold the focus')
        with self.listening('object:state-changed:focused', 'object:state-changed:showing') as heard:
            self.key('Down')
            focused = ('object:state-changed:focused', pyatspi.ROLE_LIST_ITEM, '80', 1)
            self.until(lambda: focused in heard, lambda: 'the focus on 80; heard %s' % heard)
            self.settle()  # a notice as well would be heard by now
        self.assertEqual(self.item('ISO', '80').description, 'EV 14.3, sunny')
        self.assertEqual(self.item('ISO', '100').description, '')
        self.assertNotIn('object:state-changed:showing', [h[0] for h in heard])  # no notice as well

    def test_tab_reaches_each_list_at_its_selected_item_then_the_link(self):
        iso = self.child(pyatspi.ROLE_LIST, 'ISO')
        wait_for(lambda: iso.getState().contains(pyatspi.STATE_FOCUSED), what='the ISO list to hold the focus')
        with self.listening('object:state-changed:focused') as heard:
            for name, role in (('F5.6', pyatspi.ROLE_LIST_ITEM), ('1/500', pyatspi.ROLE_LIST_ITEM),
                               (HOME_PAGE, pyatspi.ROLE_LINK), ('100', pyatspi.ROLE_LIST_ITEM)):
                self.key('Tab')
                focused = ('object:state-changed:focused', role, name, 1)
                self.until(lambda: focused in heard, lambda: 'the focus on %s; heard %s' % (name, heard))
                del heard[:]
        link = self.child(pyatspi.ROLE_LINK, HOME_PAGE)
        self.assertTrue(link.getState().contains(pyatspi.STATE_FOCUSABLE))
        self.assertEqual(link.description, MAKERS_URL)  # the address, as its description
        self.assertEqual(link.queryText().getText(0, -1), MAKERS_URL)

    def test_the_scene_carries_its_english_gloss(self):
        self.assertEqual(self.named_label('晴れ').description, 'sunny')

    def test_the_scene_says_its_text_is_japanese(self):
        """On a desktop that is not in Japanese, the scene's text attributes
        name its language, as a screen reader asks for them (one run, the
        whole text); the exposure value's name none."""
        for label, language, length in (('晴れ', ['language:ja'], 2), ('EV 14.0', [], 7)):
            text = self.named_label(label).queryText()
            for offset in (0, length - 1):
                attributes, start, end = text.getAttributeRun(offset, False)
                self.assertEqual((sorted(attributes), start, end), (language, 0, length), (label, offset))

    def test_the_menu_opens_from_the_keyboard_on_its_first_item(self):
        iso = self.child(pyatspi.ROLE_LIST, 'ISO')
        wait_for(lambda: iso.getState().contains(pyatspi.STATE_FOCUSED), what='the ISO list to hold the focus')
        with self.listening('object:state-changed:focused') as heard:
            self.key('shift+F10')
            focused = ('object:state-changed:focused', pyatspi.ROLE_MENU_ITEM, 'Equivalent exposures…', 1)
            self.until(lambda: focused in heard, lambda: 'the focus on the first item; heard %s' % heard)
            self.key('Escape')
            back = ('object:state-changed:focused', pyatspi.ROLE_LIST_ITEM, '100', 1)
            self.until(lambda: back in heard, lambda: 'the focus back in the list; heard %s' % heard)

    def test_the_selection_cannot_be_taken_away(self):
        iso = self.child(pyatspi.ROLE_LIST, 'ISO')
        chosen = self.selected('ISO')
        selected_item = [c for c in iso if c.name == chosen[0]][0]
        action = selected_item.queryAction()
        toggle = [i for i in range(action.nActions) if action.getName(i) == 'Toggle']
        self.assertTrue(toggle)
        action.doAction(toggle[0])
        iso.queryTable().removeRowSelection(selected_item.getIndexInParent())
        # The program puts a selection taken away back at the next turn of
        # its event loop.
        wait_for(lambda: self.selected('ISO') == chosen, what='the selection to come back')
        self.assertNotIn('', [c.name for c in self.window() if c.getRole() == pyatspi.ROLE_LABEL])

    def descendants(self, node):
        stack = [node]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            yield node
            stack.extend(node)

    def in_equivalents(self, role, name=None):
        """The control of the role (and name) in the equivalents window, or
        None while there is none."""
        window = next((w for w in self.app if w.name == EQUIVALENTS), None)
        found = [n for n in self.descendants(window) if n.getRole() == role and name in (None, n.name)]
        return found[0] if len(found) == 1 else None

    def tree(self):
        window = next((w for w in self.app if w.name == EQUIVALENTS), None)
        return '\n'.join('%s %r%s' % (n.getRoleName(), n.name, ' focused' if n.getState().contains(pyatspi.STATE_FOCUSED) else '')
                         for n in self.descendants(window) if n.getRole() != pyatspi.ROLE_TABLE_CELL)

    def focused(self, role, name):
        """Whether the control of the role that has the keyboard is the one
        of that name, as a screen reader names it: by the label that labels
        it (a list to choose from, whose own name is its choice), or by its
        own name."""
        window = next((w for w in self.app if w.name == EQUIVALENTS), None)
        for node in self.descendants(window):
            if node.getRole() == role and node.getState().contains(pyatspi.STATE_FOCUSED):
                labels = [r.getTarget(0).name for r in node.getRelationSet()
                          if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
                return name in labels + [node.name]
        return False

    def rows(self):
        """The equivalents' rows as they read: aperture, shutter speed, EV."""
        table = self.in_equivalents(pyatspi.ROLE_TABLE, EQUIVALENTS).queryTable()
        return [tuple(table.getAccessibleAt(r, c).name for c in range(table.nColumns)) for r in range(table.nRows)]

    def main_labels(self):
        return [c.name for c in self.window() if c.getRole() == pyatspi.ROLE_LABEL]

    def test_the_equivalents_of_a_scene_and_of_a_measured_light(self):
        """Ctrl+E, a scene picked, a row chosen from the keyboard, which the
        main window then shows; then a reading typed."""
        self.key('ctrl+e')
        self.session.wait_for_client(EQUIVALENTS)
        self.until(lambda: self.focused(pyatspi.ROLE_TABLE, EQUIVALENTS), what='the table to hold the focus')
        # The target, by its key, and a scene; its list, from the brightest
        # up to 晴れ.
        self.key('alt+t')
        self.until(lambda: self.focused(pyatspi.ROLE_COMBO_BOX, 'Target:'), what=lambda: 'the target focused in\n' + self.tree())
        self.key('Down')
        self.key('Tab')
        self.until(lambda: self.focused(pyatspi.ROLE_COMBO_BOX, 'Scene:'), what=lambda: 'the scene focused in\n' + self.tree())
        for key in ('End', 'Up', 'Up', 'Up'):
            self.key(key)
        self.until(lambda: self.in_equivalents(pyatspi.ROLE_LABEL, '晴れ: EV 14.5 (ISO 100 reference)'),
                   what='the target line of 晴れ')
        rows = self.rows()
        self.assertIn(('F6.7', '1/500', 'EV 14.5'), rows)
        self.assertEqual(len(rows), 29)
        # Into the table at its first row, down to 1/500 F6.7, and Enter.
        self.key('Tab')
        self.until(lambda: self.focused(pyatspi.ROLE_TABLE, EQUIVALENTS), what='the table focused')
        for _ in range(rows.index(('F6.7', '1/500', 'EV 14.5'))):
            self.key('Down')
        self.key('Return')
        self.until(lambda: 'EV 14.5' in self.main_labels(), what=lambda: 'EV 14.5 in %s' % self.main_labels())
        self.assertIn('晴れ', self.main_labels())
        self.assertEqual(self.selected('AV'), ['F6.7'])
        self.assertEqual(self.selected('TV'), ['1/500'])
        # The target stays; then a measured light, typed.
        self.assertTrue(self.in_equivalents(pyatspi.ROLE_LABEL, '晴れ: EV 14.5 (ISO 100 reference)'))
        self.key('alt+t')
        self.until(lambda: self.focused(pyatspi.ROLE_COMBO_BOX, 'Target:'), what=lambda: 'the target focused in\n' + self.tree())
        self.key('Down')
        self.key('Tab')
        self.until(lambda: self.focused(pyatspi.ROLE_TEXT, 'Meter reading'), what='the reading focused')
        self.session.type('40960 lux')
        self.key('Return')
        self.until(lambda: self.in_equivalents(pyatspi.ROLE_LABEL, '40960 lux: EV 14.0 (ISO 100 reference)'),
                   what='the target line of 40960 lux')
        self.until(lambda: self.in_equivalents(pyatspi.ROLE_LABEL, 'At ISO 100, within a sixth of a stop of EV 14.0:'),
                   what='the pairs at ISO 100')
        self.assertIn(('F5.6', '1/500', 'EV 14.0'), self.rows())

    def test_the_link_opens_its_address_from_its_action(self):
        link = self.child(pyatspi.ROLE_LINK, HOME_PAGE)
        action = link.queryAction()
        self.assertEqual([action.getName(i) for i in range(action.nActions)], ['Press'])
        action.doAction(0)
        runs = wait_for(self.opener.runs, what='the opener to be called')
        self.assertEqual([arguments for _, arguments in runs], [[MAKERS_URL]])


class TheAccessibilityBus(OnAccessibilityBus):
    """The bus is this session's own, so that a test beside it, with a bus
    of its own, cannot take its socket over."""

    def test_its_socket_is_in_the_sessions_own_folder(self):
        reply = accessibility_bus_address()
        path = re.search(r'unix:path=([^,"]+)', reply or '')
        self.assertIsNotNone(path, reply)
        self.assertTrue(path.group(1).startswith(self.session.home + os.sep), reply)


if __name__ == '__main__':
    main(warnings='ignore')  # the bindings' own deprecation notices
