#!/usr/bin/python3
"""What a screen reader such as Orca learns from the running program over AT-SPI.

Default: checks that every control it can reach has a name, that the window and the From /
To lists are heard by the names they were given (not "zpw", not their current choice), that
the page buttons are push buttons that can be pressed, and that moving through the month grid
with the arrow keys tells it the focused day in words. With --dump [LETTER]: shows page Alt+LETTER first, then
prints the tree of the program's accessible objects, as accerciser shows it.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    'push button', 'toggle button', 'check box', 'radio button', 'combo box', 'text', 'list',
    'list item', 'tree', 'tree item', 'table', 'table cell', 'link', 'tree table',
}


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == 'Zorvik Pad':
                return app
        time.sleep(0.1)
    sys.exit('FAIL: the program does not show on the accessibility bus')


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        a = acc.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def walk(acc, depth=0):
    """Yields (depth, object) for every showing object (at most 60 cells of a table)."""
    yield depth, acc
    count = acc.childCount
    if acc.getRoleName() == 'table':
        count = min(count, 60)
    for i in range(count):
        child = acc.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def key(*keys):
    subprocess.run(['xdotool', 'key', '--clearmodifiers', *keys], check=True)
    time.sleep(0.5)


def dump(app):
    for depth, acc in walk(app):
        desc = acc.description
        acts = actions(acc)
        states = acc.getState()
        flags = [n for n, s in (('focused', pyatspi.STATE_FOCUSED), ('checked', pyatspi.STATE_CHECKED))
                 if states.contains(s)]
        if not states.contains(pyatspi.STATE_SENSITIVE):
            flags.append('disabled')
        print('%s%s "%s"%s%s%s' % ('  ' * depth, acc.getRoleName(), acc.name,
                                   ' (%s)' % desc if desc else '',
                                   ' [%s]' % ', '.join(acts) if acts else '',
                                   ' {%s}' % ', '.join(flags) if flags else ''))


def check(app):
    problems = []
    for _, acc in walk(app):
        role = acc.getRoleName()
        focusable = acc.getState().contains(pyatspi.STATE_FOCUSABLE)
        if (role in INTERACTIVE or focusable) and not acc.name.strip():
            problems.append('%s under "%s" has no name' % (role, acc.parent.name if acc.parent else ''))
    windows = [(acc.getRoleName(), acc.name) for acc in app if acc is not None]
    if ('frame', 'Zorvik Pad') not in windows:
        problems.append('the window is heard as %s, not as the frame "Zorvik Pad"' % windows)
    buttons = {acc.name: acc for _, acc in walk(app) if acc.getRoleName() == 'push button'}
    for page in ('Appointments & Reminders', 'LookUp', 'Notes', 'ESC = DONE', 'F1 = HELP'):
        if page not in buttons:
            problems.append('no push button "%s"' % page)
        elif 'Press' not in actions(buttons[page]):
            problems.append('"%s" cannot be pressed' % page)

    heard = []

    def on_event(event):
        focused = event.source.getState().contains(pyatspi.STATE_FOCUSED)
        if (event.type.startswith('object:state-changed') and event.detail1) or focused:
            heard.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_event, 'object:state-changed:focused',
                                           'object:property-change:accessible-name')
    steps = [('alt+f',), ('Tab',), ('alt+a',), ('Right',), ('Next',)]

    def step():
        if steps:
            key(*steps.pop(0))
            return True
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(700, step)
    pyatspi.Registry.start()
    cells = [name for role, name in heard if role == 'table cell']
    print('heard:', heard)
    if ('combo box', 'From currency') not in heard:
        problems.append('Tab to the first currency list was not heard as "From currency"')
    key('alt+f')
    combos = [acc.name for _, acc in walk(app) if acc.getRoleName() == 'combo box']
    for want in ('From currency', 'To currency', 'Languages', 'Distance from', 'Distance to',
                 'Weight from', 'Weight to', 'Volume from', 'Volume to', 'Temperature from',
                 'Temperature to'):
        if want not in combos:
            problems.append('no combo box "%s" on From / To (heard: %s)' % (want, combos))
    for want in ('Wednesday, February 11, 2009, has reminders', 'Wednesday, March 11, 2009'):
        if want not in cells:
            problems.append('moving in the month grid did not announce "%s"' % want)
    if problems:
        print('FAIL:\n  ' + '\n  '.join(problems))
        sys.exit(1)
    print('PASS')


def main():
    app = find_app()
    if len(sys.argv) > 1 and sys.argv[1] == '--dump':
        if len(sys.argv) > 2:
            key('alt+' + sys.argv[2].lower())
        dump(app)
    else:
        check(app)


main()
