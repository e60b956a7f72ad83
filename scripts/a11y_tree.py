"""Prints the program's accessible tree from the accessibility bus and checks the options and
pictures; checks that a new prompt and a chosen sheet are announced, that every accessible action
returns within 100 ms, and opens the information window by the keyboard to check it too."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ACTION_LIMIT = 0.100  # seconds an accessible action may take to return


def pump(seconds):
    """Runs the event loop that delivers accessibility events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


class Announcements:
    """Records the notifications that are shown, which a screen reader speaks."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.heard.append(event.source.name)


class Timings:
    """Runs accessible actions and records how long each call took to return."""

    def __init__(self):
        self.times = []

    def act(self, node, wanted=("press", "toggle", "click")):
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        index = next((names.index(n) for n in wanted if n in names), 0)
        start = time.monotonic()
        action.doAction(index)
        self.times.append((time.monotonic() - start, f"{node.getRoleName()} {node.name!r}"))

    def report(self):
        slow = [(t, what) for t, what in self.times if t > ACTION_LIMIT]
        longest = max(self.times)
        print(f"-- {len(self.times)} accessible actions, longest {longest[0] * 1000:.1f} ms "
              f"({longest[1]}), median {sorted(self.times)[len(self.times) // 2][0] * 1000:.1f} ms")
        for t, what in self.times:
            if not what.startswith("radio button"):
                print(f"   {t * 1000:6.1f} ms  {what}")
        return [f"action on {what} took {t * 1000:.0f} ms" for t, what in slow]


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda n: n is not None and n.getRole() == role and (name is None or n.name == name))


def dialogs(app):
    return [w for w in app if w is not None
            and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]


def answer_dialogs(app, timings, seconds=3):
    """Presses the first button of each dialog that opened, through the bus, until none is left."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.2)
        shown = [d for d in dialogs(app) if d.getState().contains(pyatspi.STATE_SHOWING)]
        if not shown:
            return
        for dialog in shown:
            button = find(dialog, pyatspi.ROLE_PUSH_BUTTON)
            if button is not None:
                timings.act(button)


def find_application(name, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.3)
    sys.exit(f"{name} did not appear on the accessibility bus")


def walk(node, depth, seen):
    role = node.getRoleName()
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates()
                    if s in (pyatspi.STATE_CHECKED, pyatspi.STATE_ENABLED,
                             pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKABLE))
    print(f"{'  ' * depth}{role}: {node.name!r} [{' '.join(states)}]")
    seen.append((node.getRole(), node.name, role))
    for child in node:
        if child is not None:
            walk(child, depth + 1, seen)


def check(seen, window):
    radios = [n for r, n, _ in seen if r == pyatspi.ROLE_RADIO_BUTTON]
    checks = [n for r, n, _ in seen if r == pyatspi.ROLE_CHECK_BOX]
    images = [n for r, n, _ in seen if r == pyatspi.ROLE_IMAGE]
    fillers = [n for r, n, _ in seen if r == pyatspi.ROLE_FILLER and n]
    problems = []
    if checks:
        problems.append(f"options reported as check boxes: {checks}")
    if not images or not all(images):
        problems.append(f"pictures without a name, or none: {images}")
    if fillers:
        problems.append(f"named controls reported as filler: {fillers}")
    print(f"-- {window}: {len(radios)} radio buttons, {len(checks)} check boxes, "
          f"{len(images)} named pictures")
    return problems, len(radios)


def check_actions(app, timings, announcements):
    """Presses every command of the main window and the information window through the bus."""
    problems = []
    window = next(w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME)
    for name in ("zurücksetzen", "Hilfe", "Berechnen"):
        timings.act(find(window, pyatspi.ROLE_PUSH_BUTTON, name))
        answer_dialogs(app, timings)
    for entry in ("English", "Deutsch"):
        timings.act(find(window, pyatspi.ROLE_MENU_ITEM, entry))
    options = [n for n in pyatspi.findAllDescendants(
        window, lambda n: n is not None and n.getRole() == pyatspi.ROLE_RADIO_BUTTON)]
    for option in options:
        if option.getState().contains(pyatspi.STATE_ENABLED):
            timings.act(option)
            pump(0.02)
    timings.act(find(window, pyatspi.ROLE_PUSH_BUTTON, "zurücksetzen"))

    timings.act(find(window, pyatspi.ROLE_MENU_ITEM, "Informationen zu den Extracharakteren"))
    pump(1.0)
    info = [d for d in dialogs(app) if d.name == "Charakterinformation"]
    if not info:
        return problems + ["the information window did not open after the accessible press"]
    for entry in pyatspi.findAllDescendants(
            info[0], lambda n: n is not None and n.getRole() == pyatspi.ROLE_MENU_ITEM
            and n.childCount == 0 and n.getState().contains(pyatspi.STATE_ENABLED)):
        timings.act(entry)
    pump(0.5)
    # Each sheet is announced as a notification that reads it, value by value with its caption.
    sheets = [a for a in announcements.heard if a.startswith(("Name: ", "Profession: "))]
    print(f"-- sheets announced, the first of them: {sheets[:1]}")
    for start in ("Name: Winwood\nRasse: Mensch\n", "Profession: Druide\nweitere Angaben: "):
        if not any(sheet.startswith(start) for sheet in sheets):
            problems.append(f"no sheet was announced starting {start!r}")
    timings.act(find(info[0], pyatspi.ROLE_PUSH_BUTTON, "Zurück"))
    pump(0.5)
    return problems


def main():
    app = find_application("tyrvane")
    announcements = Announcements()
    timings = Timings()
    problems = []
    seen = []
    walk(app, 0, seen)
    found, radios = check(seen, "main window")
    problems += found
    if radios != 54:
        problems.append(f"{radios} radio buttons instead of the 54 options")

    # Choosing an option through its accessible action shows as its checked state.
    gnom = pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_RADIO_BUTTON
        and n.name == "Gnom")
    action = gnom.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("toggle") if "toggle" in names else 0)
    time.sleep(0.5)
    checked = gnom.getState().contains(pyatspi.STATE_CHECKED)
    print(f"-- after the action {names}: Gnom checked = {checked}")
    if not checked:
        problems.append("choosing Gnom through the accessibility bus did not check it")

    # The new prompt reaches a screen reader as a notification that is shown.
    pump(0.5)
    print(f"-- announced: {announcements.heard}")
    if "Wähle die Profession aus!" not in announcements.heard:
        problems.append(f"the new prompt was not announced: {announcements.heard}")

    problems += check_actions(app, timings, announcements)
    problems += timings.report()

    # Alt, then Return opens the information window.
    subprocess.run(["xdotool", "search", "--sync", "--name", "TYRVANE", "windowactivate",
                    "--sync"], check=False, capture_output=True)
    subprocess.run(["xdotool", "key", "alt"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(1.5)
    info = [w for w in app if w is not None and w.name == "Charakterinformation"]
    if not info:
        problems.append("the information window did not open")
    else:
        seen = []
        walk(info[0], 0, seen)
        problems += check(seen, "information window")[0]

    for problem in problems:
        print("FAILED:", problem)
    sys.exit(1 if problems else 0)


main()
