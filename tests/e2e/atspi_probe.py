#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a running program through the desktop's accessibility tree (AT-SPI), as a screen
reader does; used by the end-to-end tests.

    atspi_probe.py APP names         one line per showing object: role, name, description
                                     (tab-separated), depth first
    atspi_probe.py APP press NAME    runs the press action of the showing push button NAME

Exit status 0 done, 2 the application is not in the tree, 3 no such button.
"""
import sys

import pyatspi


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def showing(obj):
    # Hidden panels stay in the tree; a screen reader passes them over, and so does this.
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj, depth=0):
    yield obj
    if depth > 30:
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def one_line(text):
    return " ".join((text or "").split())


def main():
    app = application(sys.argv[1])
    if app is None:
        names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        print("not in the tree; applications: %s" % ", ".join(names), file=sys.stderr)
        return 2
    if sys.argv[2] == "names":
        for obj in walk(app):
            print("%s\t%s\t%s" % (obj.getRoleName(), one_line(obj.name),
                                  one_line(obj.description)))
        return 0
    if sys.argv[2] == "press":
        for obj in walk(app):
            if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name == sys.argv[3]:
                action = obj.queryAction()
                for i in range(action.nActions):
                    if action.getName(i).lower() == "press":
                        action.doAction(i)
                        print("pressed")
                        return 0
        return 3
    return 1


if __name__ == "__main__":
    sys.exit(main())
