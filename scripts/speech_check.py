"""Drives the program by the keyboard while Orca reads it, and compares what was spoken (the file
that speech-dispatcher writes, named by SPOKEN) with what a blind user must hear. Each expected
phrase is waited for, with a time limit, after the point where the one before it was heard;
the whole transcript is printed on a failure."""
import os
import re
import subprocess
import sys
import time

from gi.repository import Gio, GLib

SPOKEN = os.environ["SPOKEN"]
BINARY = os.environ["BINARY"]
LIMIT = 15.0  # seconds to wait for one phrase; Orca's start on a busy machine takes longest


def normal(text):
    return re.sub(r"\s+", " ", text).strip()


class Transcript:
    """What has been spoken so far, read from the file as it grows."""

    def __init__(self, path):
        self.path = path
        self.heard_up_to = 0  # in the normalised text

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return normal(f.read())

    def hear(self, phrase, what, limit=LIMIT, must=True):
        """Waits until `phrase` is spoken after the last phrase heard; fails if it never is,
        or with must=False says whether it was."""
        wanted = normal(phrase)
        deadline = time.monotonic() + limit
        while True:
            text = self.text()
            found = text.find(wanted, self.heard_up_to)
            if found >= 0:
                self.heard_up_to = found + len(wanted)
                print(f"   heard {wanted!r} ({what})")
                return True
            if time.monotonic() > deadline:
                if not must:
                    print(f"   not yet heard {wanted!r} ({what}), trying again")
                    return False
                fail(f"{what}: {wanted!r} was not spoken within {limit:.0f} s", text,
                     self.heard_up_to)
            time.sleep(0.05)

    def settle(self, quiet=0.6, longest=5.0):
        """Waits until nothing new has been spoken for `quiet` seconds, so that the next key
        is not taken while Orca still reacts to the last one."""
        deadline = time.monotonic() + longest
        size = -1
        still_since = time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.path)
            if now != size:
                size, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.05)


HEARD = Transcript(SPOKEN)
# What the program and Orca write, shown on a failure.
PROGRAM_LOG = os.path.join(os.environ["XDG_RUNTIME_DIR"], "program.log")
ORCA_LOG = os.path.join(os.environ["XDG_RUNTIME_DIR"], "orca.log")
# Orca's words for the main window when it opens.
OPENED = "TYRVANE - Dedizavavoru V.1.05 frame"
# Winwood (class 6) at level 10, as the message box words it.
RESULT = "Für den Level 10 brauchst du insgesamt 37400 Punkte!"


def fail(message, text, position):
    print(f"FAILED: {message}")
    print("-- spoken so far (| marks where the last expected phrase ended):")
    print(text[:position] + " | " + text[position:])
    for name, path in (("the program", PROGRAM_LOG), ("Orca", ORCA_LOG)):
        if os.path.exists(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()[-20:]
            print(f"-- the last lines {name} wrote:", *lines, sep="\n")
    sys.exit(1)


def registered_events():
    """The events that listeners (Orca) have asked the accessibility registry for."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                5000).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        return {event for _, event in bus.call_sync(
            "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
            "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, 5000).unpack()[0]}
    finally:
        bus.close_sync(None)


def wait_until_orca_listens():
    """Orca says it is on before it listens for events; a window shown in between would go
    unannounced. It listens once it has asked for window activations and asks for nothing more."""
    deadline = time.monotonic() + LIMIT
    last = None
    while time.monotonic() < deadline:
        events = registered_events()
        if "Window:Activate:" in events and events == last:
            return
        last = events
        time.sleep(0.3)
    fail("Orca did not start listening for events", HEARD.text(), HEARD.heard_up_to)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def from_menu_bar(path, entry, result, tries=3):
    """Alt, then `path` to the menu entry `entry`, then Return, until `result` is heard. A menu
    bar that Alt activated can lose the keyboard again while Orca still handles the key, so a
    try that does not reach the entry is made again."""
    for _ in range(tries):
        HEARD.settle()
        keys("alt")
        time.sleep(0.3)
        if path:
            keys(*path)
        # Escape here could hide the information window; the next Alt starts afresh.
        if not HEARD.hear(entry, f"the menu entry {entry}", limit=5, must=False):
            continue
        HEARD.settle()
        keys("Return")
        if HEARD.hear(result, f"{entry} chosen", limit=8, must=False):
            return
    HEARD.hear(result, f"{entry} chosen")


def main():
    heard = HEARD
    heard.hear("Screen reader on", "Orca has started")
    wait_until_orca_listens()
    heard.settle()

    program = start_program()
    try:
        # Once, on a loaded machine, Orca said nothing at all when the window opened. Then what
        # the window system had active is shown, and the program is started once more.
        if not heard.hear(OPENED, "the main window opens", must=False):
            active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                    capture_output=True, text=True).stdout.strip()
            print(f"   the active window was {active!r}; starting the program again")
            stop_program(program)
            program = start_program()
            heard.hear(OPENED, "the main window opens")
        run(heard)
    finally:
        stop_program(program)
    print("-- everything was heard")


def start_program():
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(PROGRAM_LOG, "a", encoding="utf-8")
    return subprocess.Popen([BINARY], env=env, stdout=log, stderr=subprocess.STDOUT)


def stop_program(program):
    program.terminate()
    program.wait(timeout=10)


def run(heard):
    # The main window opens with "zurücksetzen" in focus; Tab walks the extra characters.
    heard.hear("zurücksetzen push button", "the first control in focus")
    heard.settle()
    for name in ("Winwood", "Marina", "Toronar"):
        keys("Tab")
        heard.hear(f"{name}. not selected radio button", "Tab to the next option")
    keys("shift+Tab", "shift+Tab")
    heard.hear("Winwood. not selected radio button", "Shift+Tab back")
    heard.settle()

    # A calculation: Winwood chooses race and profession; "Berechnen" asks for the level.
    keys("space")
    heard.hear("selected", "Winwood chosen")
    heard.hear("notification Wähle die Profession aus!", "the new instruction")
    heard.settle()
    for _ in range(8):
        keys("shift+Tab")
        time.sleep(0.3)
        if "Berechnen push button" in heard.text()[heard.heard_up_to:]:
            break
    heard.hear("Berechnen push button", "Shift+Tab to the command")
    heard.settle()
    # Orca now and then takes the message box, which follows the prompt under the same title, for
    # the window it already announced and says only its button; the calculation is then made
    # again, at most three times.
    for attempt in range(3):
        keys("space")
        heard.hear("Welchen Level möchtest du berechnen?", "the level prompt")
        heard.settle()
        type_text("10")
        keys("Return")
        found = heard.hear(RESULT, "the result", limit=8, must=attempt == 2)
        heard.settle()
        keys("Return")
        heard.hear("Berechnen push button", "back in the main window")
        heard.settle()
        if found:
            break

    # The information window, by the menu bar.
    from_menu_bar((), "Informationen zu den Extracharakteren", "Charakterinformation")
    heard.hear("Zurück push button", "its button in focus")
    heard.settle()

    # A character's sheet is announced whole; Tab then reads value by value.
    from_menu_bar(("Return", "Down", "Down", "Down"), entry="Mandrag",
                  result="notification Name: Mandrag Rasse: Moron Profession: Erzmagier Alter: 78")
    heard.hear("MaxLast: 75 weitere Angaben: Ihn findet man in den Grotten von Gahmos.",
               "the end of the sheet")
    heard.settle()
    keys("Tab")
    heard.hear("Name: Mandrag", "Tab to the first value")
    heard.settle()
    keys("Tab")
    heard.hear("Rasse: Moron", "Tab to the second value")
    heard.settle()

    # A non-player character's sheet.
    from_menu_bar(("Right", "Return"), entry="Acrinius",
                  result="notification Name: Acrinius Rasse: Mensch Profession: Krieger")
    heard.settle()

    # A mage sheet leaves the race empty: the focus goes to the profession, which is read.
    from_menu_bar(("Right", "Right", "Return", "Down", "Down", "Down"), entry="Druide",
                  result="Profession: Druide label")
    heard.hear("notification Profession: Druide weitere Angaben: Er hat die Fähigkeit Beschwörer.",
               "the mage sheet")
    heard.settle()
    keys("Tab")
    heard.hear("weitere Angaben: Er hat die Fähigkeit Beschwörer.", "Tab to the note")
    heard.settle()
    keys("Tab")
    heard.hear("Zurück push button", "Tab on to the button")
    heard.settle()
    # Closed by its close box, the window is loaded again at its next opening.
    keys("alt+F4")
    heard.hear("Berechnen push button", "back in the main window")
    heard.settle()

    # In English: the window, loaded again, reads its captions and the sheet in English.
    from_menu_bar(("Right",), "English", "Calculate push button")
    from_menu_bar((), "Information for the extra character's", "Charakterinformation")
    heard.hear("Zurück push button", "its button in focus")
    from_menu_bar(("Return",), entry="Winwood",
                  result="notification Name: Winwood Race: Human Profession: Adveuture Age: 24")
    heard.settle()
    keys("Tab", "Tab")
    heard.hear("Race: Human label", "Tab to the second value")
    heard.settle()
    keys("Escape")
    heard.hear("Calculate push button", "back in the main window")

    # Nothing was announced without words, and no empty value was read as its caption alone.
    text = heard.text()
    silent = re.search(r"notification\.|(Rasse|Alter|Gewicht|Name): (label|Zurück)", text)
    if silent:
        fail(f"something without words was spoken: {silent.group(0)!r}", text, silent.start())


main()
