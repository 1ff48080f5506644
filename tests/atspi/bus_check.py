"""Halvex as a screen reader meets it: the real program on the AT-SPI bus.

Run by run_on_bus.sh inside an X server and a private D-Bus session. Starts the
program, walks its accessible tree and acts through the bus as Orca would:
roles, names in both languages, states, values, actions that work, events that
say what changed. Exits 1 with one line per failed check.
"""

import math
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def eventually(condition, what, seconds=10, quiet=False):
    """Checks the condition as the bus catches up: true within the time, or a
    failure (unless quiet: then only false)."""
    end = time.time() + seconds
    while not condition():
        if time.time() > end:
            return False if quiet else check(False, what() if callable(what) else what)
        pump(0.1)
    return True


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def states(node):
    if node is None:
        return set()
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(node, name):
    if node is None:  # already told as missing
        return
    names = actions(node)
    if not check(name in names, f"{node.getRoleName()} {node.name!r} offers no {name} (only {names})"):
        return
    node.queryAction().doAction(names.index(name))
    pump(0.6)


def key(keysym, over):
    """A key pressed while the pointer rests on the node: without a window
    manager, the X server gives the keyboard to the window under the pointer."""
    box = over.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "abs")
    pump(0.2)
    over.queryComponent().grabFocus()
    pump(0.3)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.6)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


class Session:
    """The program started on settings of its own, and what the bus says of it."""

    # The events listened to.
    KINDS = ("object:state-changed", "object:property-change:accessible-name", "focus:")

    def __init__(self, stored=""):
        self.folder = tempfile.TemporaryDirectory()
        settings = os.path.join(self.folder.name, "config", "Ostrevane Software")
        os.makedirs(settings)
        with open(os.path.join(settings, "Halvex.conf"), "w") as file:
            file.write(stored)
        # Addresses go to a stand-in for the desktop's opener, which notes them.
        tools = os.path.join(self.folder.name, "bin")
        os.makedirs(tools)
        self.opened = os.path.join(self.folder.name, "opened")
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as file:
            file.write(f'#!/bin/sh\necho "$@" >> "{self.opened}"\n')
        os.chmod(opener, 0o755)
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.folder.name, "config"),
                           PATH=tools + ":" + os.environ["PATH"], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           ASAN_OPTIONS="detect_leaks=0", LC_ALL="C.UTF-8")
        self.process = subprocess.Popen([PROGRAM], env=environment)
        self.events = []
        self.listener = lambda event: self.events.append(event)
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.listener, kind)
        self.app = self.find_application()

    def find_application(self):
        end = time.time() + 30
        while time.time() < end:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Halvex" and self.main_window(app):
                    pump(1)
                    return app
            pump(0.3)
        sys.exit("Halvex did not reach the accessibility bus")

    @staticmethod
    def main_window(app):
        return any(app.getChildAtIndex(i) and app.getChildAtIndex(i).name == "Halvex" for i in range(app.childCount))

    def find(self, role, name, showing=True, seconds=5):
        end = time.time() + seconds
        while True:
            for node in walk(self.app):
                if node.getRoleName() == role and node.name == name and (not showing or "showing" in states(node)):
                    return node
            if time.time() > end:
                check(False, f"no {role} named {name!r}")
                return None
            pump(0.2)

    def events_of(self, kind, role=None):
        found = []
        for event in self.events:
            try:
                source_role = event.source.getRoleName()
            except Exception:  # a destroyed object
                source_role = None
            if event.type.startswith(kind) and (role is None or source_role == role):
                found.append(event)
        return found

    def close(self):
        for kind in self.KINDS:
            pyatspi.Registry.deregisterEventListener(self.listener, kind)
        self.process.terminate()
        self.process.wait(timeout=10)
        self.folder.cleanup()


def roles_names_and_states(session):
    """What a screen reader reads of the window as it opens."""
    table = [
        # role, name, states it must have, states it must not have, actions it must offer
        ("link", "www.halvex-abg.org", {"focusable"}, set(), ["Press"]),
        ("link", "License Agreement", {"focusable"}, set(), ["Press"]),
        ("link", "Halvex Website", set(), set(), ["Press"]),
        ("push button", "ABG", {"expandable", "expanded"}, {"collapsed"}, ["Press"]),
        ("push button", "Units", {"expandable", "expanded"}, {"collapsed"}, ["Press"]),
        ("radio button", "mmHg", {"checked"}, set(), ["Press"]),
        ("radio button", "KPA", set(), {"checked"}, ["Press"]),
        ("radio button", "English", {"checked"}, set(), ["Press"]),
        ("radio button", "Français", set(), {"checked"}, ["Press"]),
        # The arrow starts at ABG Teacher over the About page, as designed: read as it is seen.
        ("radio button", "ABG Teacher", {"checked"}, set(), ["Press"]),
        ("radio button", "Statistics", set(), {"checked"}, ["Press"]),
        ("spin button", "O2 %", {"editable", "focusable"}, {"read only"}, ["Increase", "Decrease"]),
        ("text", "Assessment of Acid/Base status", {"focusable", "read only"}, set(), []),
        ("push button", "Analyze", {"focusable"}, set(), ["Press"]),
    ]
    for role, name, present, absent, offered in table:
        node = session.find(role, name)
        if node is None:
            continue
        have = states(node)
        check(present <= have, f"{role} {name!r}: lacks {present - have}")
        check(not (absent & have), f"{role} {name!r}: should not be {absent & have}")
        check(set(offered) <= set(actions(node)), f"{role} {name!r}: offers {actions(node)}, not {offered}")
    # A screen reader moves the focus through SetFocus (grabFocus): every control that takes the focus offers it.
    for node in walk(session.app):
        if {"focusable", "showing"} <= states(node) and node.getRoleName() != "frame":
            check("SetFocus" in actions(node), f"{node.getRoleName()} {node.name!r} cannot be given the focus")
    analyze = session.find("push button", "Analyze")
    if analyze is not None:
        check(analyze.description == "Analyze current ABG", f"Analyze described as {analyze.description!r}")


def headers_say_their_state(session):
    header = session.find("push button", "Units")
    if header is None:
        return
    for expected in ("collapsed", "expanded"):
        session.events.clear()
        act(header, "Press")
        eventually(lambda: expected in states(header), f"the Units header is not {expected} after Press")
        eventually(lambda: any(e.source == header for e in session.events_of("object:state-changed:checked")),
                   f"no state change sent when the Units header became {expected}")


def links_open_their_address(session):
    act(session.find("link", "www.halvex-abg.org"), "Press")

    def opened():
        return open(session.opened).read() if os.path.exists(session.opened) else ""

    eventually(lambda: "halvex-abg.org" in opened(), lambda: f"Press on the web address opened {opened()!r}")


def unit_choice_is_checked(session):
    session.events.clear()
    act(session.find("radio button", "KPA"), "Press")
    kpa, mmhg = session.find("radio button", "KPA"), session.find("radio button", "mmHg")
    eventually(lambda: "checked" in states(kpa), "KPA not checked once chosen")
    eventually(lambda: "checked" not in states(mmhg), "mmHg still checked")

    def checked():
        return session.events_of("object:state-changed:checked", "radio button")

    eventually(lambda: len(checked()) == 2, lambda: f"{len(checked())} checked events for a change of unit, not 2")
    check(session.find("spin button", "PaCO2, kpa") is not None, "the PaCO2 field does not name kPa")
    act(session.find("radio button", "mmHg"), "Press")


def a_teacher_round(session):
    act(session.find("radio button", "Statistics"), "Press")
    statistics, teacher = session.find("radio button", "Statistics"), session.find("radio button", "ABG Teacher")
    eventually(lambda: "checked" in states(statistics), "the page shown is not checked")
    eventually(lambda: "checked" not in states(teacher), "two pages checked")
    act(session.find("radio button", "ABG Teacher"), "Press")
    act(session.find("push button", "Generate"), "Press")
    ph = session.find("spin button", "pH, -log[H]")
    if ph is not None:
        eventually(lambda: "read only" in states(ph) and "editable" not in states(ph),
                   lambda: f"a locked field is {states(ph)}")
    box = session.find("check box", "Normal Acid/Base balance")
    session.events.clear()
    act(box, "Toggle")
    def ticks():
        return [e.detail1 for e in session.events_of("object:state-changed:checked") if e.source == box]

    eventually(lambda: ticks() == [1], lambda: f"ticking a box sent checked events {ticks()}")
    # Space on another box: that one ticked, once; the first one unticked, once.
    other = session.find("check box", "Uncompensated Respiratory Acidosis")
    if other is not None:
        session.events.clear()
        key(0x20, other)  # Space
        def changes():
            return sorted((e.source.name, e.detail1)
                          for e in session.events_of("object:state-changed:checked", "check box"))

        eventually(lambda: changes() == [("Normal Acid/Base balance", 0), ("Uncompensated Respiratory Acidosis", 1)],
                   lambda: f"Space on a box sent {changes()}")
        act(box, "Toggle")
    session.events.clear()
    act(session.find("push button", "Analyze"), "Press")
    def shown():
        return [e for e in session.events_of("object:state-changed:showing", "notification") if e.detail1 == 1]

    eventually(lambda: shown() and shown()[-1].source.name in ("Correct !", "Incorrect"),
               lambda: f"the verdict was not announced: {[e.source.name for e in shown()]}")
    gauge = next((n for n in walk(session.app) if n.getRoleName() == "progress bar"), None)
    if check(gauge is not None, "no progress bar"):
        eventually(lambda: gauge.name.startswith("Success rate ") and gauge.name.endswith("%"),
                   lambda: f"the gauge reads {gauge.name!r}")
        check("Increase" not in actions(gauge), "the gauge offers to raise the score")


def the_review_follows_a_chosen_row(session):
    for _ in range(2):
        act(session.find("push button", "Generate"), "Press")
        act(session.find("check box", "Normal Acid/Base balance"), "Toggle")
        act(session.find("push button", "Analyze"), "Press")
    session.events.clear()
    act(session.find("radio button", "Review"), "Press")
    answers = session.find("list", "Review")
    if answers is None:
        return
    focused_rows = [e for e in session.events_of("focus:") if e.source.getRoleName() == "list item"]
    check(not focused_rows, f"{len(focused_rows)} list rows said to have the focus while the list has not")
    def texts():
        return [n for n in walk(session.app) if n.getRoleName() == "text" and "multi line" in states(n)
                and "showing" in states(n)]

    if not eventually(lambda: len(texts()) == 1 and answers.childCount >= 3, "no answer text beside three rows"):
        return
    answer = texts()[0]
    row = answers.getChildAtIndex(2)
    act(row, "Toggle")
    verdict = row.name.split("\n")[0].split(". ", 1)[1].split(";")[0]

    def shown():
        return answer.queryText().getText(0, -1)

    eventually(lambda: verdict in shown(), lambda: f"choosing {row.name!r} explains {shown()[:80]!r}")
    check("\ufdd0" not in shown() and "\ufdd1" not in shown(), "the answer text carries invisible characters")


def the_electrolytes_page(session):
    """The electrolytes page from its side-bar item: named fields that expose their value, a named unit
    choice and Clear, and the gap read as text after Analyze."""
    act(session.find("radio button", "Electrolytes"), "Press")
    # Empty as the page opens, and named so.
    sodium = session.find("spin button", "Na (mEq/L), empty")
    chloride = session.find("spin button", "Cl (mEq/L), empty")
    check(session.find("spin button", "Albumin, empty") is not None, "the albumin field is not named")
    # A combo box is named by its choice on this bus; its caption is its label.
    unit = session.find("combo box", "g/L")
    if unit is not None:
        labels = [r.getTarget(0).name for r in unit.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labels == ["Albumin unit"], f"the albumin unit is labelled {labels}")
    check(session.find("push button", "Clear electrolytes") is not None, "the electrolytes' Clear is not named")
    if sodium is None or chloride is None:
        return
    # Typed as a user types, digit keys into each field; a key a loaded machine
    # lost is typed again.
    for field, value in ((sodium, 140), (chloride, 100)):
        for _ in range(3):
            for _ in range(4):
                key(0xFF08, field)  # BackSpace
            for digit in str(value):
                key(ord(digit), field)
            if eventually(lambda f=field, v=value: f.queryValue().currentValue == v, "", seconds=3, quiet=True):
                break
        check(field.queryValue().currentValue == value, f"{field.name} exposes {field.queryValue().currentValue}")
    act(session.find("push button", "Analyze"), "Press")
    reading = session.find("text", "Anion gap")
    if reading is None:
        return
    eventually(lambda: "= 140 − (100 + " in reading.queryText().getText(0, -1),
               lambda: f"the gap reads {reading.queryText().getText(0, -1)[:80]!r}")


def the_help_window(session):
    """English help opens in a window of its own, its parts named; Escape closes it."""
    act(session.find("radio button", "ABG Help"), "Press")

    def help_window():
        return next((n for n in walk(session.app) if n.name == "Halvex Help"), None)

    if not eventually(lambda: help_window() is not None, "no help window"):
        return
    window = help_window()
    check(window.getRoleName() == "frame", f"the help window is a {window.getRoleName()}")
    parts = {(n.getRoleName(), n.name) for n in walk(window)}
    check(("list", "Contents") in parts, "the help's contents are not named")
    check(any(name == "Help text" for role, name in parts), f"the help's text is not named: {sorted(parts)}")
    key(0xFF1B, next(n for n in walk(window) if n.name == "Contents"))  # Escape
    eventually(lambda: "showing" not in states(window), "Escape left the help window open")


def french_names(session):
    act(session.find("radio button", "Français"), "Press")
    clear = session.find("push button", "Effacer")
    if clear is not None:
        check(clear.description == "Efface les gaz du sang en cours", f"Effacer described as {clear.description!r}")
    check(session.find("spin button", "Age, Ans") is not None, "the age field is not named in French")
    check(session.find("radio button", "Révision") is not None, "the review item is not named in French")
    check(session.find("radio button", "Électrolytes") is not None, "the electrolytes item is not named in French")
    act(session.find("radio button", "English"), "Press")


def preferences_take_keys():
    """The decimals fields, on the page as restored from the stored settings."""
    session = Session("[frmMain]\npcABGDetails\\ActivePage=tsUserPrefs\n")
    try:
        field = session.find("spin button", "Decimals of pH")
        if field is None:
            return
        value = field.queryValue()
        check(value.minimumIncrement == 1, f"the decimals step is {value.minimumIncrement}")
        check(value.currentValue == 2, f"pH decimals start at {value.currentValue}")
        key(0xFF52, field)  # Up
        eventually(lambda: field.queryValue().currentValue == 3,
                   lambda: f"Up left pH decimals at {field.queryValue().currentValue}")
    finally:
        session.close()


# The fields as a screen reader reads them, in a program of their own: their
# text, an empty field, a locked field.

def text_of(node):
    """The node's text; None when it offers none."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def type_into(field, keys):
    """Keys as a user presses them into the field, its text first emptied."""
    key(0xFF57, field)  # End
    for _ in range(6):  # as many characters as a field holds
        key(0xFF08, field)  # BackSpace
    for typed in keys:
        key(ord(typed), field)


def fields_read_as_text(session):
    """The fields and the decimal places (the page shown as the program opens)
    offer their text as Qt's own spin boxes do: typed "7" reads "7", and the
    caret's moves are told."""
    for name in ("pH, -log[H]", "O2 %", "Decimals of pH"):
        field = session.find("spin button", name)
        if field is not None:
            offered = set(pyatspi.listInterfaces(field))
            check({"Text", "EditableText", "Value"} <= offered, f"{name!r} offers only {sorted(offered)}")
    decimals = session.find("spin button", "Decimals of pH")
    if decimals is not None:
        check(text_of(decimals) == "2", f"the pH decimals read {text_of(decimals)!r}")
    ph = session.find("spin button", "pH, -log[H]")
    if ph is None or not check("Text" in pyatspi.listInterfaces(ph), "the pH offers no text"):
        return
    moves = []
    listener = lambda event: moves.append(event)
    pyatspi.Registry.registerEventListener(listener, "object:text-caret-moved")
    try:
        type_into(ph, "7")
        eventually(lambda: text_of(ph) == "7", lambda: f"typed 7, the pH reads {text_of(ph)!r}")
        check(ph.queryValue().currentValue == 7, f"typed 7, the pH's value is {ph.queryValue().currentValue}")
        for keysym, offset, what in ((0xFF51, 0, "Left"), (0xFF53, 1, "Right"), (0xFF50, 0, "Home")):
            moves.clear()
            key(keysym, ph)
            eventually(lambda: ph.queryText().caretOffset == offset,
                       lambda: f"{what}: the caret stands at {ph.queryText().caretOffset}, not {offset}")
            eventually(lambda: any(e.source == ph and e.detail1 == offset for e in moves),
                       lambda: f"{what}: no caret move told from the pH ({[(e.source.name, e.detail1) for e in moves]})")
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:text-caret-moved")
    # Set as a screen reader's editing command sets it, back to the value it had.
    ph.queryEditableText().setTextContents("7.40")
    eventually(lambda: text_of(ph) == "7.40", lambda: f"set to 7.40, the pH reads {text_of(ph)!r}")


def empty_fields_say_so(session):
    """After Clear: no text, a name that says so, no value; O2 % keeps its 21."""
    session.events.clear()
    act(session.find("push button", "Clear"), "Press")
    emptied = {"pH, -log[H]": "7.40", "PaCO2, mmHg": "40", "PaO2, mmHg": "90", "HCO3, mEq/L": "24", "Age, Years": "40"}
    for name in emptied:
        field = session.find("spin button", f"{name}, empty")
        if field is None:
            continue
        check(text_of(field) == "", f"the empty {name!r} reads {text_of(field)!r}")
        check(math.isnan(field.queryValue().currentValue),
              f"the empty {name!r} has the value {field.queryValue().currentValue}")
    oxygen = session.find("spin button", "O2 %")
    if oxygen is not None:
        check(oxygen.queryValue().currentValue == 21, f"O2 % is {oxygen.queryValue().currentValue} after Clear")
    renamed = {e.source.name for e in session.events_of("object:property-change:accessible-name", "spin button")}
    check("pH, -log[H], empty" in renamed, f"no change of name told as the pH emptied ({sorted(renamed)})")
    act(session.find("radio button", "Français"), "Press")
    check(session.find("spin button", "Age, Ans, vide") is not None, "the empty age is not named so in French")
    act(session.find("radio button", "English"), "Press")
    # Filled again as a screen reader's editing command fills them: their names as before.
    for name, value in emptied.items():
        field = session.find("spin button", f"{name}, empty")
        if field is not None and "EditableText" in pyatspi.listInterfaces(field):
            field.queryEditableText().setTextContents(value)
            eventually(lambda: field.name == name, lambda: f"filled, the field is named {field.name!r}")

    act(session.find("radio button", "Electrolytes"), "Press")
    sodium = session.find("spin button", "Na (mEq/L), empty")
    if sodium is not None:
        check(text_of(sodium) == "" and math.isnan(sodium.queryValue().currentValue),
              f"the empty Na reads {text_of(sodium)!r}, {sodium.queryValue().currentValue}")


def locked_fields_say_so(session):
    """Generate locks the fields: read only, and their description says so; Analyze unlocks them."""
    act(session.find("push button", "Generate"), "Press")
    ph = session.find("spin button", "pH, -log[H]")
    if ph is None:
        return
    eventually(lambda: "read only" in states(ph) and ph.description == "read only",
               lambda: f"a locked field is {states(ph)}, described {ph.description!r}")
    act(session.find("push button", "Analyze"), "Press")
    eventually(lambda: "editable" in states(ph) and ph.description == "",
               lambda: f"an unlocked field is {states(ph)}, described {ph.description!r}")


def fields_as_read():
    session = Session("[frmMain]\npcABGDetails\\ActivePage=tsUserPrefs\n")
    try:
        for step in (fields_read_as_text, empty_fields_say_so, locked_fields_say_so):
            step(session)
    finally:
        session.close()


def main():
    session = Session()
    try:
        for step in (roles_names_and_states, headers_say_their_state, links_open_their_address,
                     unit_choice_is_checked, a_teacher_round, the_review_follows_a_chosen_row,
                     the_electrolytes_page, the_help_window, french_names):
            step(session)
    finally:
        session.close()
    preferences_take_keys()
    fields_as_read()
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} of the bus checks failed" if failures else "every bus check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
