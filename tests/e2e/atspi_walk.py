#!/usr/bin/python3
"""Drives the real program through the desktop accessibility interface, as a
screen-reader user would: every menu button is found by its name, pressed, and
the page's Back button returns to the menu. Run inside a session bus with a
display (see run_atspi.sh)."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

MENU = ["Credit Calculator", "Debt Calculator", "Loan Calculator", "Credit Monitor",
        "Creditor Log", "Credit Bureaus", "Credit Info", "Credit Disputes", "Tallivant Help"]


def find_app(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower() == name.lower():
                return app
        time.sleep(0.2)
    raise SystemExit("the program did not appear on the accessibility bus")


def showing_buttons(root):
    found = {}

    def walk(node, depth=0):
        if node is None or depth > 12:
            return
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name:
            found[node.name] = node
        for child in node:
            walk(child, depth + 1)

    for window in root:
        walk(window)
    return found


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def wait_for(app, predicate, what, timeout=15.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        buttons = showing_buttons(app)
        if predicate(buttons):
            return buttons
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what + "; showing: " + ", ".join(sorted(showing_buttons(app))))


def main():
    binary = sys.argv[1]
    # The accessibility bridge lives in the X11 platform, never the offscreen one.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    with tempfile.TemporaryDirectory() as folder:
        program = subprocess.Popen([binary], cwd=folder, env=env)
        try:
            app = find_app("tallivant")
            for caption in MENU:
                buttons = wait_for(app, lambda b: caption in b, "menu button " + caption)
                press(buttons[caption])
                buttons = wait_for(app, lambda b: "Back" in b and caption not in b,
                                   "the page of " + caption)
                press(buttons["Back"])
                print("ok:", caption)
            wait_for(app, lambda b: all(c in b for c in MENU), "the menu again")
        finally:
            program.terminate()
            program.wait(timeout=10)
    print("accessibility walk passed")


if __name__ == "__main__":
    main()
