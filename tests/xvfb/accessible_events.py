"""Counts what the running program tells a screen reader over AT-SPI while
a student works an exercise through the actions it offers: every object
event from pressing "Go" (Moore, then in practice mode Mealy) until the
program is quiet, and in practice mode from «Новый вариант»; and that the
statuses a reader speaks are told as name changes of the focused control:
the digit stepped, the variant shown, the attempts left after a wrong
check. A screen
reader handles each event in turn, so a flood leaves it speaking seconds
behind the student; an event from an object that is gone by then is one
it cannot even read. Fails on more than LIMIT events for one action or on
any event from an object that is gone. Presses EXIT at the end.

Usage: accessible_events.py exam|practice SECONDS
"""

import subprocess
import sys
import time

import pyatspi

from accessible_tree import fail, failures, find_app, named, objects, pump, act

LIMIT = 300


class Recorder:
    def __init__(self):
        self.events = []

    def __call__(self, event):
        self.events.append((event.type, event.source))
        # The focused control's new name carries the status after its own
        # name; the event's data is the object (this toolkit's bridge), so
        # the name is read from it.
        if event.type.endswith("accessible-name"):
            try:
                self.described.append(event.source.name.split(" — ")[-1])
            except Exception:
                self.described.append(None)
        if len(self.events) <= 200:
            try:
                self.detail.append("%s %s %r" % (event.type, event.source_role, event.source_name))
            except Exception:
                self.detail.append("%s from an object gone" % event.type)

    def start(self):
        self.events = []
        self.detail = []
        self.described = []
        pyatspi.Registry.registerEventListener(self, "object")

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self, "object")


def gone(source):
    """Whether the object an event came from is no longer there."""
    try:
        return source is None or source.getRole() == pyatspi.ROLE_INVALID
    except Exception:
        return True


def quiet(recorder, settle=1.0, limit=15):
    """Pumps until no event came for `settle` seconds."""
    deadline = time.monotonic() + limit
    seen = -1
    while time.monotonic() < deadline and seen != len(recorder.events):
        seen = len(recorder.events)
        pump(settle)


def count(app, what, action):
    recorder = Recorder()
    recorder.start()
    action()
    quiet(recorder)
    recorder.stop()
    events = recorder.events
    sources = {}
    for kind, source in events:
        if source is not None:
            sources.setdefault(source.path, source)
    dead = [path for path, source in sources.items() if gone(source)]
    kinds = {}
    for kind, _ in events:
        kinds[kind] = kinds.get(kind, 0) + 1
    top = sorted(kinds.items(), key=lambda k: -k[1])[:4]
    print("%s: %d events from %d objects, %d gone (%s)" % (
        what, len(events), len(sources), len(dead), ", ".join("%s %d" % k for k in top)))
    if len(events) > LIMIT:
        fail("%s: %d events, more than %d" % (what, len(events), LIMIT))
    if dead:
        print("\n".join(recorder.detail[:60]))
        fail("%s: events from %d objects that are gone" % (what, len(dead)))
    return recorder.described


def told(app, what, action, status):
    """The action tells `status` in a name change, which readers speak of
    the focused object."""
    described = count(app, what, action)
    if status not in described:
        fail("%s: %r not told, only %r" % (what, status, described))


def press_now(app, name, roles=(pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)):
    buttons = [o for o in objects(app) if o.name == name and o.getRole() in roles]
    if len(buttons) != 1:
        fail("%d buttons named %r" % (len(buttons), name))
        return
    act(buttons[0], ("press", "click", "toggle"))


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def box_shown(app, seconds):
    """Whether a message box is on display, waiting up to `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if [w for w in app if w is not None and w.getRole() in
                (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]:
            return True
        pump(0.1)
    return False


def main():
    mode = sys.argv[1]
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    app = find_app(limit)
    if app is None:
        fail("the program is not on the accessibility bus")
        return 1
    # A status goes to the control the keyboard is on, as a reader's
    # student has it: the window active, the focus on the button pressed.
    for name, status in (("Верхний фрагмент: следующий", "Верхняя цифра варианта: 1"),
                         ("Показать", "Вариант №10")):
        for button in named(app, pyatspi.ROLE_PUSH_BUTTON, name):
            button.queryComponent().grabFocus()
        pump(0.3)
        told(app, "%s: %s" % (mode, name), lambda: press_now(app, name), status)
    press_now(app, "Автомат Мура")
    pump(0.5)
    count(app, mode + ", Moore: Go", lambda: press_now(app, "Go"))
    if mode == "practice":
        # Three wrong checks end the exercise; each says so in a box.
        # A box's modal loop holds the reply to an action: the keys press
        # "OK" and close the boxes, as the keyboard's user does.
        ok = named(app, pyatspi.ROLE_PUSH_BUTTON, "OK")
        labels = [o for o in objects(app) if o.getRole() == pyatspi.ROLE_CHECK_BOX
                  and o.name.startswith("Метка состояния")]
        for attempt in range(3):
            # A new marking each time: a check of an unchanged one costs
            # no attempt.
            if attempt > 0 and labels:
                act(labels[0], ("toggle", "press", "click"))
                pump(0.3)
            ok[0].queryComponent().grabFocus()
            pump(0.3)
            recorder = Recorder()
            recorder.start()
            key("space")
            while box_shown(app, 3):
                key("Return")
                pump(0.5)
            quiet(recorder)
            recorder.stop()
            left = "Осталось: %d" % (2 - attempt)
            if left not in recorder.described:
                fail("a wrong check: %r not told, only %r" % (left, recorder.described))
        if not named(app, pyatspi.ROLE_PUSH_BUTTON, "Новый вариант"):
            fail("no «Новый вариант» once the attempts are used up")
            return 1
        count(app, "practice: Новый вариант", lambda: press_now(app, "Новый вариант"))
        press_now(app, "Показать")
        pump(0.5)
        press_now(app, "Автомат Мили")
        pump(0.5)
        count(app, "practice, Mealy: Go", lambda: press_now(app, "Go"))
        # EXIT while the marking is under way asks first; «Нет» is the
        # default, Tab reaches «Да».
        for button in named(app, pyatspi.ROLE_PUSH_BUTTON, "EXIT"):
            button.queryComponent().grabFocus()
        pump(0.3)
        key("space")
        if not box_shown(app, 5):
            fail("EXIT in practice mode asked nothing")
            return 1
        asked = [o.name for o in objects(app) if o.getRole() == pyatspi.ROLE_LABEL
                 and o.name == "Завершить тренировку?"]
        if not asked:
            fail("the box does not ask «Завершить тренировку?»")
        key("Tab")
        key("space")
        return 1 if failures else 0
    press_now(app, "EXIT")
    pump(0.5)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
