#!/usr/bin/env python3
"""The picker as a screen reader meets it: an AT-SPI client (pyatspi) drives two picks of
pick_for_client.rb through the accessible tree alone.

  1. It waits for the picker of the Ruby process to appear on the accessibility bus, presses
     Cancel through its accessible action and checks that PickColor returned false.
  2. It finds the card roller's current chip (a list item whose name starts with the chip's
     code, in the SELECTED state, offering "addToMyPalette"), does that action, presses
     Select and checks that PickColor returned the chip. Where the card roller offers no
     such item, this step is reported as not run and the pick is cancelled.

Run inside a D-Bus session of its own with an X display and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(accessibility_client_test.sh does so). Every wait has a time limit; the whole run is bounded.

  accessibility_client.py [--require-chip-steps] HALVORN_SO HALVORN_CLI

With --require-chip-steps, a card roller without such an item fails the run.
"""

import json
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
# Seconds for the whole run, for the picker to appear, and for a pick to end after its button.
RUN_LIMIT = 55
APPEAR_LIMIT = 25
RESULT_LIMIT = 10
# Seconds the card roller's chips may take to appear once the picker is shown.
CHIP_LIMIT = 3
# Milliseconds an AT-SPI call may take before it fails instead of waiting on.
CALL_LIMIT_MS = 3000
# How deep the walk goes and how many objects it looks at: the picker's tree is far smaller.
DEPTH_LIMIT = 40
NODE_LIMIT = 20000

ADD_TO_PALETTE = "addToMyPalette"
PRESS = "Press"
# A demo chip's code: two capitals, a card number and a row, e.g. "TC 001-1".
CHIP_CODE = re.compile(r"^([A-Z]{2} \d{3}-\d+)\b")


class Failure(Exception):
    pass


def set_call_limit():
    try:
        from gi.repository import Atspi

        Atspi.set_timeout(CALL_LIMIT_MS, CALL_LIMIT_MS * 3)
    except (ImportError, AttributeError):
        pass


def walk(root):
    """Every object under `root`, depth first, within the limits; objects that fail to
    answer (a window closing under the walk) are passed over."""
    stack = [(root, 0)]
    seen = 0
    while stack and seen < NODE_LIMIT:
        node, depth = stack.pop()
        seen += 1
        yield node
        if depth >= DEPTH_LIMIT:
            continue
        try:
            count = node.childCount
        except Exception:
            continue
        for index in reversed(range(count)):
            try:
                child = node.getChildAtIndex(index)
            except Exception:
                continue
            if child is not None:
                stack.append((child, depth + 1))


def ask(question, answer_when_gone):
    """What `question` returns, or `answer_when_gone` where the object no longer answers (a
    window closing under the walk)."""
    try:
        return question()
    except Exception:
        return answer_when_gone


def state_of(node):
    return ask(node.getState, None)


def is_showing(node):
    state = state_of(node)
    return state is not None and state.contains(pyatspi.STATE_SHOWING)


def role_of(node):
    return ask(node.getRole, None)


def name_of(node):
    return ask(lambda: node.name or "", "")


def action_names(node):
    try:
        action = node.queryAction()
    except Exception:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            if not action.doAction(index):
                raise Failure(f"the action {name!r} of {name_of(node)!r} was refused")
            return
    raise Failure(f"{name_of(node)!r} offers no action {name!r}: {action_names(node)}")


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def wait_for(what, find, limit):
    """Polls `find` until it returns something or `limit` seconds passed."""
    ends = time.monotonic() + limit
    while time.monotonic() < ends:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise Failure(f"{what} did not appear within {limit} s")


def fresh(app):
    """`app`, its cached children and states dropped, so that a window that closed or opened
    since the last look is seen as it is now."""
    try:
        app.clear_cache()
    except Exception:
        pass
    return app


def shown_button(app, text):
    for node in walk(fresh(app)):
        if role_of(node) == pyatspi.ROLE_PUSH_BUTTON and name_of(node) == text and is_showing(node):
            return node
    return None


def current_chip(app):
    """The card roller's current chip: a selected list item named by a chip code that can be
    put into My Palette."""
    for node in walk(fresh(app)):
        if role_of(node) != pyatspi.ROLE_LIST_ITEM or not CHIP_CODE.match(name_of(node)):
            continue
        state = state_of(node)
        if (
            state is not None
            and state.contains(pyatspi.STATE_SELECTED)
            and state.contains(pyatspi.STATE_SHOWING)
            and ADD_TO_PALETTE in action_names(node)
        ):
            return node
    return None


def code_of(node):
    match = CHIP_CODE.match(name_of(node))
    return match.group(1) if match else None


def browse_to_another_chip(app, chip):
    """Goes to another chip of the card, as a listener browsing the card does: that chip's
    Press action (what a click does), then waits until the card roller reports it as the
    current chip, and returns it."""
    parent = ask(lambda: chip.parent, None)
    siblings = []
    for index in range(ask(lambda: parent.childCount, 0) if parent is not None else 0):
        node = ask(lambda: parent.getChildAtIndex(index), None)
        if node is not None and code_of(node) not in (None, code_of(chip)):
            if PRESS in action_names(node):
                siblings.append(node)
    if not siblings:
        raise Failure(f"the card of {name_of(chip)!r} offers no other chip to go to")
    target = siblings[-1]
    code = code_of(target)
    do_action(target, PRESS)

    def browsed():
        current = current_chip(app)
        return current if current is not None and code_of(current) == code else None

    return wait_for(f"{code} as the card roller's current chip", browsed, CHIP_LIMIT)


class Picks:
    """The Ruby process that picks, and the lines it prints after each pick."""

    def __init__(self, halvorn_so, halvorn_cli):
        environment = dict(os.environ)
        if environment.get("TESSARY_HOST_PRELOAD"):
            environment["LD_PRELOAD"] = environment["TESSARY_HOST_PRELOAD"]
        self.process = subprocess.Popen(
            ["ruby", os.path.join(HERE, "pick_for_client.rb"), halvorn_so, halvorn_cli],
            env=environment,
            stdout=subprocess.PIPE,
            text=True,
            start_new_session=True,
        )
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def result(self, pick):
        ends = time.monotonic() + RESULT_LIMIT
        while True:
            try:
                line = self.lines.get(timeout=max(0.1, ends - time.monotonic()))
            except queue.Empty:
                raise Failure(f"pick {pick} did not end within {RESULT_LIMIT} s") from None
            if line is None:
                raise Failure(f"the picking process ended early (exit {self.process.poll()})")
            if line.startswith("{"):
                result = json.loads(line)
                if result.get("pick") == pick:
                    return result

    def application(self):
        def found():
            if self.process.poll() is not None:
                raise Failure(f"the picking process ended early (exit {self.process.poll()})")
            return application_of(self.process.pid)

        return wait_for("the picking process on the accessibility bus", found, APPEAR_LIMIT)

    def stop(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.process.wait(timeout=5)


def press_button(app, text):
    """Presses the shown button `text` through its action; a button that goes away under the
    press (the last pick's window closing) is looked for again."""

    def pressed():
        button = shown_button(app, text)
        if button is None:
            return None
        try:
            do_action(button, PRESS)
        except Exception as error:
            print(f"pressing {text!r} again: {error}")
            return None
        return True

    wait_for(f"the picker's {text} button", pressed, APPEAR_LIMIT)


def cancel_pick(picks, app, pick):
    press_button(app, "Cancel")
    result = picks.result(pick)
    if result["picked"] is not False:
        raise Failure(f"Cancel through AT-SPI: PickColor returned {result}")
    print(f"pick {pick}: Cancel pressed through AT-SPI, PickColor returned false")


def select_current_chip(picks, app, pick, required):
    """Browses from the card roller's current chip to another one, puts that into My Palette
    and selects it; where the card roller offers no chip item, fails when `required`, else
    cancels the pick."""
    wait_for("the picker's Select button", lambda: shown_button(app, "Select"), APPEAR_LIMIT)
    try:
        chip = wait_for("the card roller's current chip", lambda: current_chip(app), CHIP_LIMIT)
    except Failure:
        chip = None
    if chip is None:
        missing = (
            f"the card roller exposes no selected chip item with the {ADD_TO_PALETTE!r} action"
        )
        if required:
            raise Failure(missing)
        print(f"chip steps not run: {missing}; the pick is cancelled instead")
        cancel_pick(picks, app, pick)
        return
    print(f"pick {pick}: the card roller's current chip is {name_of(chip)!r}")
    chip = browse_to_another_chip(app, chip)
    spoken = name_of(chip)
    code = code_of(chip)
    print(f"pick {pick}: browsed to {spoken!r}")
    # Select with My Palette empty picks nothing: a chip picked proves the action worked.
    do_action(chip, ADD_TO_PALETTE)
    press_button(app, "Select")
    result = picks.result(pick)
    if result["picked"] is not True or not result["names"]:
        raise Failure(f"Select through AT-SPI after {ADD_TO_PALETTE}: PickColor returned {result}")
    if not any(code in name for name in result["names"]):
        raise Failure(f"the colours picked {result['names']} are not the chip {spoken!r}")
    print(f"pick {pick}: Select pressed through AT-SPI, PickColor returned {result['names']}")


def on_time_up(signum, frame):
    raise Failure(f"the run took longer than {RUN_LIMIT} s")


def main():
    arguments = sys.argv[1:]
    required = "--require-chip-steps" in arguments
    arguments = [argument for argument in arguments if argument != "--require-chip-steps"]
    if len(arguments) != 2:
        sys.exit("usage: accessibility_client.py [--require-chip-steps] HALVORN_SO HALVORN_CLI")
    signal.signal(signal.SIGALRM, on_time_up)
    signal.alarm(RUN_LIMIT)
    set_call_limit()
    picks = Picks(*arguments)
    try:
        app = picks.application()
        cancel_pick(picks, app, 1)
        select_current_chip(picks, app, 2, required)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        picks.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
