#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Takes a screenshot of the real program, window frame included, at twice
the size (QT_SCALE_FACTOR=2): on a virtual X display of its own (Xvfb on a
display number it picks itself, 1280 x 1024) under the openbox window
manager with its title font at twice its size, once the window has painted
and the program and the window manager have nothing left to do.

Light: openbox's own theme and Qt's own palette. Dark (--dark): openbox's
dark Onyx theme, and the program under a real dark desktop theme, qt6ct's
platform theme with its "darker" colour scheme.

usage: screenshot.py [--dark] PROGRAM OUTPUT.png [NAME=VALUE...]
The settings (such as LANG=ja_JP.UTF-8) go to the program."""
import os
import subprocess
import sys

from Xlib import X

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'support'))
from session import XSession, wait_for  # noqa: E402

QT6CT_SCHEMES = '/usr/share/qt6ct/colors'
OPENBOX_RC = '''<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>{theme}</name>
    <titleLayout>NLIC</titleLayout>
    <font place="ActiveWindow"><name>sans</name><size>16</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>sans</name><size>16</size><weight>bold</weight></font>
  </theme>
  <desktops><number>1</number></desktops>
</openbox_config>
'''


def dark_theme(config_home):
    """qt6ct's settings for its darker colour scheme in config_home, and
    the environment that makes the program use them."""
    scheme = os.path.join(QT6CT_SCHEMES, 'darker.conf')
    if not os.path.exists(scheme):
        raise SystemExit('no %s: install qt6ct' % scheme)
    os.makedirs(os.path.join(config_home, 'qt6ct'), exist_ok=True)
    with open(os.path.join(config_home, 'qt6ct', 'qt6ct.conf'), 'w') as f:
        f.write('[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' % scheme)
    return {'QT_QPA_PLATFORMTHEME': 'qt6ct'}


def main(argv):
    dark = argv[:1] == ['--dark']
    argv = argv[1:] if dark else argv
    if len(argv) < 2 or not all('=' in a for a in argv[2:]):
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    program, output = argv[0], os.path.abspath(argv[1])
    settings = {'QT_SCALE_FACTOR': '2'}
    settings.update(a.split('=', 1) for a in argv[2:])
    with XSession('1280x1024', dpi=96, window_manager=False) as session:
        config_home = session.env['XDG_CONFIG_HOME']
        os.makedirs(config_home, exist_ok=True)
        rc = os.path.join(config_home, 'openbox-rc.xml')
        with open(rc, 'w') as f:
            f.write(OPENBOX_RC.format(theme='Onyx' if dark else 'Clearlooks'))
        session.processes.append(subprocess.Popen(['openbox', '--sm-disable', '--config-file', rc], env=session.env,
                                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(session.window_manager_ready, 30, what='the window manager')
        if dark:
            settings.update(dark_theme(config_home))
        session.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        session.start(program, env=settings)
        client = session.wait_for_client()
        wait_for(lambda: session.painted(client), 20, what='the window content')
        client.change_attributes(event_mask=X.PropertyChangeMask)
        session.settle(client, lambda e: None)
        frame = session.frame_of(client)
        if frame.id == client.id:
            raise SystemExit('the window has no frame')
        subprocess.run(['import', '-display', session.name, '-window', str(frame.id), output], check=True)
    print('screenshot saved to ' + output)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
