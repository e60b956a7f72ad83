"""Prints the program's accessible tree from the accessibility bus and checks the options and
pictures; opens the information window by the keyboard to check it too."""
import subprocess
import sys
import time

import pyatspi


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


def main():
    app = find_application("tyrvane")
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
