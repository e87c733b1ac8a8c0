#!/usr/bin/python3
"""Drives the real program through the desktop accessibility interface, as a
screen-reader user would: every menu button is found by its name and pressed,
every input on the page must be announced with a label, and the page's Back
button returns to the menu. The credit grade page is then worked by keyboard
alone. Run inside a session bus with a display (see run_atspi.sh)."""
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


# What a screen reader calls an input: the labels it is labelled by, else its
# name. A drop-down list's name is its current item, so it needs the labels.
INPUT_ROLES = {
    pyatspi.ROLE_COMBO_BOX: "list",
    pyatspi.ROLE_TEXT: "edit box",
    pyatspi.ROLE_ENTRY: "edit box",
    pyatspi.ROLE_SPIN_BUTTON: "date picker",
    pyatspi.ROLE_DATE_EDITOR: "date picker",
    pyatspi.ROLE_TABLE: "table",
    pyatspi.ROLE_TREE_TABLE: "table",
    pyatspi.ROLE_TREE: "table",
}


def announced_label(node):
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    labels.append(target.name)
    if labels or node.getRole() == pyatspi.ROLE_COMBO_BOX:
        return " ".join(labels)
    return node.name or ""


def showing_inputs(root):
    found = []

    def walk(node, depth=0):
        if node is None or depth > 12:
            return
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        if node.getRole() in INPUT_ROLES:
            found.append(node)
            # A list's items and a box's parts are not inputs of their own.
            return
        for child in node:
            walk(child, depth + 1)

    for window in root:
        walk(window)
    return found


def check_labels(app, page):
    inputs = showing_inputs(app)
    unlabelled = [INPUT_ROLES[n.getRole()] for n in inputs if not announced_label(n).strip()]
    if unlabelled:
        raise SystemExit(page + ": announced without a label: " + ", ".join(unlabelled))
    return len(inputs)


def focused(app):
    result = []

    def walk(node, depth=0):
        if node is None or depth > 12 or result:
            return
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        if states.contains(pyatspi.STATE_FOCUSED):
            result.append(node)
            return
        for child in node:
            walk(child, depth + 1)

    for window in app:
        walk(window)
    return result[0] if result else None


def key(name):
    keysym = {"Tab": 0xFF09, "Down": 0xFF54, "Up": 0xFF52, "space": 0x20}[name]
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def wait_until(predicate, what, timeout=15.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def grade_box(app):
    for node in showing_inputs(app):
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and \
                announced_label(node) == "Credit Grade":
            return node
    raise SystemExit("the credit grade box is not announced as Credit Grade")


def tab_to(app, wanted, what, presses=12):
    """Presses Tab until the focused object is the one wanted."""
    for _ in range(presses):
        node = focused(app)
        if node is not None and wanted(node):
            return node
        key("Tab")
        time.sleep(0.3)
    return wait_until(lambda: (lambda n: n if n is not None and wanted(n) else None)(focused(app)),
                      "the focus on " + what)


def grade_by_keyboard(app):
    """From the menu to the credit grade page, to its first list, through its
    choices, and the grade read back: by keyboard alone."""
    wait_for(app, lambda b: "Credit Calculator" in b, "the menu")
    tab_to(app, lambda n: n.name == "Credit Calculator", "the Credit Calculator button")
    key("space")
    wait_for(app, lambda b: "Back" in b and "Credit Calculator" not in b, "the credit grade page")
    grade = grade_box(app)
    start = text_of(grade)
    node = tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX, "a list", presses=4)
    label = announced_label(node)
    if label != "30 Days Late" or node.name != "None":
        raise SystemExit("first list heard as %r, %r" % (label, node.name))
    heard = []
    for expected in ("1", "2-3", "4+"):
        key("Down")
        wait_until(lambda: node.name == expected, "the list to show " + expected)
        heard.append(wait_until(lambda: text_of(grade), "a grade"))
    print("ok: keyboard: grade", start, "->", " -> ".join(heard))
    # Real estate loans 30 days late: none, once, two or three times, four or more.
    if [start] + heard != ["A+", "A", "B", "C-"]:
        raise SystemExit("the grade did not follow the list: %r" % ([start] + heard))
    key("Up")
    wait_until(lambda: node.name == "2-3", "the list to go back to 2-3")
    wait_until(lambda: text_of(grade) == heard[1], "the grade of 2-3 again")
    buttons = showing_buttons(app)
    press(buttons["Back"])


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


def find_showing(root, predicate, depth=0):
    """The first showing node under root that predicate accepts, or None."""
    if root is None or depth > 14:
        return None
    try:
        if not root.getState().contains(pyatspi.STATE_SHOWING):
            return None
        if predicate(root):
            return root
        for child in root:
            found = find_showing(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for_node(app, predicate, what, timeout=15.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in app:
            found = find_showing(window, predicate)
            if found is not None:
                return found
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def keys(*syms):
    for sym in syms:
        pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
        time.sleep(0.15)


def typed(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.3)


TAB, RETURN = 0xFF09, 0xFF0D
TABLES = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)


def row_texts(table, row):
    cells = table.queryTable()
    return [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]


def add_score_by_keyboard(app):
    """On the Credit Monitor page: Add opens the entry dialog with the focus on
    OK; the keyboard alone fills in a name and a score and presses OK; the new
    row is read back from the table."""
    buttons = wait_for(app, lambda b: "Add" in b, "the Add button")
    press(buttons["Add"])
    wait_for_node(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"
                  and n.getState().contains(pyatspi.STATE_FOCUSED), "the entry dialog")
    # OK, Cancel, Bureau, Date, then Name; Tab selects a box's text, so the
    # score typed replaces the 0 it opens with. Enter in the score box is OK.
    keys(TAB, TAB, TAB, TAB)
    typed("Bank")
    keys(TAB)
    typed("650")
    keys(RETURN)
    table = wait_for_node(app, lambda n: n.getRole() in TABLES and n.queryTable().nRows == 1,
                          "the new row in the table")
    today = time.strftime("%d/%m/%Y")
    row = row_texts(table, 0)
    expected = [today, "Bank", "Equifax", "650", "0", ""]
    if row != expected:
        raise SystemExit("the table reads %r, expected %r" % (row, expected))
    headings = [table.queryTable().getColumnHeader(c).name for c in range(6)]
    if headings != ["Date", "Name", "Bureau", "Score", "Progress", "Notes/Goals"]:
        raise SystemExit("the table's headings read %r" % headings)
    print("ok: a score added by keyboard reads back as", row)


def chart_and_export(app, folder):
    """On the Credit Monitor page: Chart... opens the score history with the
    chart told in words, Close shuts it; Export... writes the log the list
    shows to the file the save dialog offers."""
    buttons = wait_for(app, lambda b: "Chart..." in b, "the Chart button")
    press(buttons["Chart..."])
    chart = wait_for_node(app, lambda n: n.name == "Score history chart", "the chart")
    described = chart.description
    if "Equifax: 1 reading" not in described:
        raise SystemExit("the chart is described as %r" % described)
    buttons = wait_for(app, lambda b: all(x in b for x in ("Save Image...", "Print...", "Close")),
                       "the chart's buttons")
    press(buttons["Close"])
    buttons = wait_for(app, lambda b: "Export..." in b and "Close" not in b, "the page again")
    print("ok: the chart opens and reads", repr(described))

    press(buttons["Export..."])
    # The toolkit's own save dialog, offering the suggested name in the home
    # folder (the program's home is the walk's folder).
    buttons = wait_for(app, lambda b: "Save" in b, "the save dialog")
    press(buttons["Save"])
    exported = os.path.join(folder, "Credit Scores.csv")
    wait_until(lambda: os.path.exists(exported), "the exported file")
    with open(exported, "rb") as f:
        text = f.read().decode("utf-8-sig")
    if not text.startswith("Date,Name,Bureau,Score,Progress,Notes/Goals\r\n") or ",Bank,Equifax,650,0," not in text:
        raise SystemExit("the export reads %r" % text)
    wait_for(app, lambda b: "Export..." in b and "Save" not in b, "the page after the export")
    print("ok: the log exported to", os.path.basename(exported))


def main():
    binary = sys.argv[1]
    # The accessibility bridge lives in the X11 platform, never the offscreen one.
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", HOME=folder)
        program = subprocess.Popen([binary], cwd=folder, env=env)
        try:
            app = find_app("tallivant")
            # The keyboard walk comes first: without a window manager, the
            # keyboard focus does not come back to the window after a pop-up.
            grade_by_keyboard(app)
            for caption in MENU:
                buttons = wait_for(app, lambda b: caption in b, "menu button " + caption)
                press(buttons[caption])
                buttons = wait_for(app, lambda b: "Back" in b and caption not in b,
                                   "the page of " + caption)
                inputs = check_labels(app, caption)
                if caption == "Credit Monitor":
                    add_score_by_keyboard(app)
                    chart_and_export(app, folder)
                press(buttons["Back"])
                print("ok:", caption, "-", inputs, "inputs, each with a label")
            wait_for(app, lambda b: all(c in b for c in MENU), "the menu again")
        finally:
            program.terminate()
            program.wait(timeout=10)
    print("accessibility walk passed")


if __name__ == "__main__":
    main()
