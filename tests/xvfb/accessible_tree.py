"""Reads the running program's window through AT-SPI, as a screen reader
does, and works a Mealy exercise's first steps through the actions it
offers: "Показать", "Автомат Мили", "Go", then a tick on the first line.

Checks that the stepping buttons and digit boxes are named, that every
clickable line is a check box named by what it leaves and enters (a
condition's exit too) inside its fragment's named group, every vertex a
named image, that the toggle action ticks a line, and that the
tick is told as a state change; then presses EXIT. Prints what fails;
exits 1 on any failure.

Usage: accessible_tree.py SECONDS (the limit for finding the program)
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "gsa-marking"
# A way's end: a caption, told apart by the way into it where its frame
# repeats it, and a condition's exit.
WAY = r"«[XY][0-9k]»( \(после [^()]+\))?"
SOURCE = WAY + r"( по «(Да|Нет)»)?"
LINE_NAME = re.compile(r"^Линия \d+: из %s((, %s)* или %s)? в %s$" % (SOURCE, SOURCE, SOURCE, WAY))
VERTEX_NAME = re.compile(r"^((Начальная|Операторная|Условная|Конечная) вершина [XY][0-9k]"
                         r"( \(после [^()]+\))?|Прямоугольник «X2».*)$")
GROUP_NAME = re.compile(r"^(Начало|Верхний фрагмент \d|Нижний фрагмент \d|Конец)$")

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def pump(seconds):
    """Lets AT-SPI deliver what is pending, for up to `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def find_app(limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    """Every accessible object below node, depth first (bounded)."""
    if depth > 20:
        return
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child, depth + 1)


def objects(app):
    return list(walk(app))


def named(app, role, name):
    return [o for o in objects(app) if o.getRole() == role and o.name == name]


def act(obj, wanted):
    """Runs the action whose name is one of `wanted` (case aside)."""
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in wanted:
            action.doAction(i)
            return True
    fail("%r offers no %s action, only %r" % (obj.name, "/".join(wanted), names))
    return False


def press(app, name):
    buttons = [o for o in objects(app) if o.name == name and o.getRole() in
               (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)]
    if len(buttons) != 1:
        fail("%d buttons named %r" % (len(buttons), name))
        return False
    ok = act(buttons[0], ("press", "click", "toggle"))
    pump(0.5)
    return ok


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        pump(0.1)
    return predicate()


def main():
    limit = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    app = find_app(limit)
    if app is None:
        fail("the program is not on the accessibility bus")
        return 1

    for name in ("Верхний фрагмент: следующий", "Верхний фрагмент: предыдущий",
                 "Нижний фрагмент: следующий", "Нижний фрагмент: предыдущий",
                 "Вариант: предыдущий", "Вариант: следующий", "Показать", "EXIT"):
        if len(named(app, pyatspi.ROLE_PUSH_BUTTON, name)) != 1:
            fail("no one button named %r" % name)
    for name in ("Верхняя цифра варианта", "Нижняя цифра варианта"):
        boxes = [o for o in objects(app) if o.name == name]
        if len(boxes) != 1:
            fail("no one digit box named %r" % name)
        elif boxes[0].queryValue().currentValue != 0:
            fail("%r reads %r" % (name, boxes[0].queryValue().currentValue))
    # Each shadow caption once.
    if len([o for o in objects(app) if o.name == "Выбор номера варианта"]) != 1:
        fail("the selector's caption is not read exactly once")

    press(app, "Показать")
    press(app, "Автомат Мили")
    press(app, "Go")
    if not wait_for(lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "OK"), 5):
        fail("no 'OK' after 'Go'")

    everything = objects(app)
    lines = [o for o in everything if o.getRole() == pyatspi.ROLE_CHECK_BOX]
    vertices = [o for o in everything if o.getRole() == pyatspi.ROLE_IMAGE
                and VERTEX_NAME.match(o.name or "")]
    print("%d check boxes, %d named vertices" % (len(lines), len(vertices)))
    if len(lines) < 5:
        fail("only %d check boxes" % len(lines))
    for line in lines:
        if not LINE_NAME.match(line.name or ""):
            fail("check box named %r" % line.name)
    for name in ("Начальная вершина Y0", "Операторная вершина Y1", "Условная вершина X1",
                 "Конечная вершина Yk"):
        if not [v for v in vertices if v.name == name]:
            fail("no vertex named %r" % name)
    # Every control of a frame that holds lines is named: no unnamed fillers;
    # the frame is a group named after its fragment.
    frames = {line.parent for line in lines if line.parent is not None}
    for frame in frames:
        # The bridge gives a group the panel's role, whose name readers speak
        # as the focus enters it.
        if frame.getRole() not in (pyatspi.ROLE_GROUPING, pyatspi.ROLE_PANEL) \
                or not GROUP_NAME.match(frame.name or ""):
            fail("a frame reads as %s %r" % (frame.getRoleName(), frame.name))
        unnamed = [c for c in frame if c is not None and not c.name]
        if unnamed:
            fail("%d unnamed objects in a frame: %s" % (
                len(unnamed), ", ".join(c.getRoleName() for c in unnamed)))

    first = [o for o in lines if o.name == "Линия 1: из «Y0» в «Y1»"]
    if len(first) != 1:
        fail("no one line named 'Линия 1: из «Y0» в «Y1»'")
        return 1
    line = first[0]
    told = []

    def on_change(event):
        if event.source == line and event.detail1 == 1:
            told.append(event)

    pyatspi.Registry.registerEventListener(on_change, "object:state-changed:checked")
    if line.getState().contains(pyatspi.STATE_CHECKED):
        fail("the line starts ticked")
    act(line, ("toggle", "press", "click"))
    if not wait_for(lambda: line.getState().contains(pyatspi.STATE_CHECKED), 5):
        fail("the toggle action did not tick the line")
    if not wait_for(lambda: told, 5):
        fail("the tick was not told as a state change")
    pyatspi.Registry.deregisterEventListener(on_change, "object:state-changed:checked")
    # Ends the program as a student does, so that it exits on its own.
    press(app, "EXIT")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
