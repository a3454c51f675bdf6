#!/usr/bin/env python3
"""The reader as a screen reader sees it, over the AT-SPI bus of its own session.

Started by run-atspi-test.sh inside dbus-run-session with an X server of its own; starts the
reader on a fixture book and, through pyatspi, checks that the page's text is the book's
text as quirel-tool prints it, that Next Page sends the text-changed events and the next
page's text, that every control shown in the main window and its dialogs has a name, and
that a link on the page presses.
"""
import contextlib
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles a person works or reads a value from: each needs a name a screen reader can say.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_LINK,
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under the search
            found = None
        if found:
            return found
        pump(0.1)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, showing_only=True):
    if node is None:
        return
    try:
        states = node.getState()
    except Exception:
        return
    if showing_only and not states.contains(pyatspi.STATE_SHOWING):
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), showing_only)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def normal(text):
    return re.sub(r"\s+", " ", text).strip()


def unnamed_controls(root, showing_only=True):
    """The controls without a name, or a combo box named by its value; with showing_only
    False, those of every page of a sheet too, the hidden ones."""
    unnamed = []
    for node in walk(root, showing_only):
        if node.getRole() in CONTROL_ROLES and not node.name.strip():
            parent = node.parent
            unnamed.append("%s in %s %r" % (node.getRoleName(), parent.getRoleName(), parent.name))
        elif node.getRole() == pyatspi.ROLE_COMBO_BOX and not labelled(node) and not (
                node.parent.getRole() == pyatspi.ROLE_FILLER and labelled(node.parent)):
            # Qt names a combo box by its value on this desktop; a screen reader says the
            # label it (or the field it is part of) is labelled by.
            unnamed.append("combo box without a label (named by its value %r)" % node.name)
    return unnamed


def labelled(node):
    """Whether a label with a text names `node` through a labelled-by relation."""
    for relation in node.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            if relation.getTarget(i).name.strip():
                return True
    return False


def top_windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def dialog(app, exclude):
    for window in top_windows(app):
        if window.getRole() == pyatspi.ROLE_DIALOG and window not in exclude:
            if window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def key_command(pid, key):
    """xdotool typing `key` into the reader's main window, which takes the keyboard first."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
    focus = ["windowfocus", "--sync", windows[0]] if windows else []
    return ["xdotool"] + focus + ["key", key]


def press_later(pid, role_name, name):
    """Presses a control from another process: a command that opens a modal dialog returns
    only when the dialog closes, and this process must look at the dialog meanwhile."""
    if role_name == "KEY":
        return subprocess.Popen(key_command(pid, name))
    return subprocess.Popen([sys.executable, __file__, "press", str(pid), role_name, name])


def press_now(pid, role_name, name):
    app = wait_for(lambda: application(pid))
    role = getattr(pyatspi, "ROLE_" + role_name)
    for window in top_windows(app):
        node = find(window, role, name)
        if node:
            node.queryAction().doAction(0)
            return 0
    for node in walk(app, showing_only=False):
        if node.getRole() == role and node.name == name:
            node.queryAction().doAction(0)
            return 0
    print("press: no %s %r" % (role_name, name), file=sys.stderr)
    return 1


readers = []


def start_reader(reader, book, env):
    """The reader on `book`, its error output kept, for the sanitizers' reports."""
    log = open(os.path.join(env["HOME"], "reader-%d.log" % len(readers)), "w+")
    readers.append(log)
    return subprocess.Popen([reader, book], env=env, stderr=log)


def check_reader_logs():
    for log in readers:
        log.seek(0)
        for line in log:
            check(not re.search(r"runtime error|ERROR: (Address|Leak)Sanitizer", line),
                  "the reader reported: " + line.strip())


def close_dialog(shown):
    """Its Cancel (or Close, or OK) pressed, as a screen reader's user would; Escape when it
    has none. A button, unlike a key, reaches the dialog however busy the machine is."""
    for name in ("Cancel", "Close", "OK"):
        button = find(shown, pyatspi.ROLE_PUSH_BUTTON, name)
        if button:
            button.queryAction().doAction(0)
            return
    subprocess.run(["xdotool", "key", "Escape"], check=False)


def check_dialog(app, pid, main, role_name, name, purpose):
    presser = press_later(pid, role_name, name)
    shown = wait_for(lambda: dialog(app, [main]))
    if not check(shown is not None, "%s: no dialog came" % purpose):
        presser.kill()
        return
    wait_for(lambda: shown.name.strip() and shown.childCount > 0, 30)
    pump(1.0)
    check(shown.name.strip() and shown.name != "Quirel",
          "%s: the dialog is named %r, not by its purpose" % (purpose, shown.name))
    for control in unnamed_controls(shown, showing_only=False):
        check(False, "%s: unnamed %s" % (purpose, control))
    # Closing it ends the press.
    close_dialog(shown)
    try:
        presser.wait(30)
    except subprocess.TimeoutExpired:
        check(False, "%s: the dialog did not close" % purpose)
        presser.kill()
    pump(0.3)


def page_of(app):
    return wait_for(lambda: find(app, pyatspi.ROLE_DOCUMENT_FRAME))


def quit_reader(process, book):
    """Ctrl+Q, as a person ends the reader: it ends cleanly, with the page's accessible
    objects (its links among them) taken down on the way."""
    subprocess.run(["xdotool", "key", "Escape"], check=False)  # a menu left open
    subprocess.run(key_command(process.pid, "ctrl+q"), check=False)
    try:
        check(process.wait(60) == 0, "%s: the reader ended with %s" % (book, process.returncode))
    except subprocess.TimeoutExpired:
        check(False, "%s: Ctrl+Q did not end the reader" % book)


@contextlib.contextmanager
def running(reader, book, env):
    """The reader on `book`: its process, its application and its page once shown."""
    process = start_reader(reader, book, env)
    try:
        app = wait_for(lambda: application(process.pid))
        page = page_of(app) if app else None
        check(page is not None, "%s: no page document in the accessible tree" % os.path.basename(book))
        yield process, app, page
        quit_reader(process, os.path.basename(book))
    finally:
        if process.poll() is None:
            process.terminate()
            process.wait(30)


def events_during(kind, act, until, seconds=30):
    """The events of `kind` (type, data) sent while `act` runs and until `until` holds."""
    events = []
    listener = lambda event: events.append((event.type, event.any_data))
    pyatspi.Registry.registerEventListener(listener, kind)
    act()
    wait_for(lambda: until() and events, seconds)
    pump(1.0)
    pyatspi.Registry.deregisterEventListener(listener, kind)
    return events


def check_replaced(changes, now, what):
    inserted = [data for kind, data in changes if kind == "object:text-changed:insert"]
    check(any(kind == "object:text-changed:delete" for kind, _ in changes) and now in inserted,
          "%s sent %r" % (what, [kind for kind, _ in changes]))


def check_text_and_turn(process, page, expected):
    text = lambda: page.queryText().getText(0, -1)
    wait_for(lambda: page.queryText().characterCount > 0)
    first = text()
    check(page.name.startswith("Page 1 of"), "the page is named %r" % page.name)
    check(normal(expected).startswith(normal(first)) and len(first) > 100,
          "page 1 is not where quirel-tool text starts: %r" % first[:80])
    changes = events_during("object:text-changed",
                            lambda: press_now(process.pid, "PUSH_BUTTON", "Next Page"),
                            lambda: text() != first)
    second = text()
    check_replaced(changes, second, "Next Page")
    check(second != first and normal(expected).startswith(normal(first + " " + second)),
          "page 2 does not follow page 1 in quirel-tool text: %r" % second[:80])
    check(page.name.startswith("Page 2 of"), "after Next Page the page is named %r" % page.name)

    # A larger font lays the book out anew: the page on screen tells its new text.
    changes = events_during("object:text-changed",
                            lambda: subprocess.run(key_command(process.pid, "ctrl+plus")),
                            lambda: text() != second)
    check_replaced(changes, text(), "a relayout")

    # A selection made through the text interface is on the page, and told.
    selected = events_during("object:text-selection-changed",
                             lambda: page.queryText().setSelection(0, 0, 5),
                             lambda: page.queryText().getNSelections() == 1, 5)
    check(page.queryText().getSelection(0) == (0, 5) and selected,
          "a selection of 0..5 reads %r, events %r" % (page.queryText().getSelection(0), selected))


def check_links(page):
    links = [page.getChildAtIndex(i) for i in range(page.childCount)]
    links = [link for link in links if link.getRole() == pyatspi.ROLE_LINK]
    if not check(links, "the guide's first page shows no link children"):
        return
    before = page.queryText().getText(0, -1)
    check(all(link.name.strip() for link in links), "a link without a name")
    action = links[0].queryAction()
    check(action.getName(0).lower() == "press", "the link's action is %r" % action.getName(0))
    # A link to another chapter: its page differs from this one.
    link = next((l for l in links if "\u4e2d\u6587" in l.name), links[0])
    link.queryAction().doAction(0)
    check(wait_for(lambda: page.queryText().getText(0, -1) != before, 30),
          "pressing the link %r did not change the page" % link.name)


def main_checks(reader, tool, book, guide, epub, env):
    expected = subprocess.run([tool, "text", book], check=True, capture_output=True, text=True,
                              env=env).stdout
    with running(reader, book, env) as (process, app, page):
        if not page:
            return
        check_text_and_turn(process, page, expected)
        main = top_windows(app)[0]
        for control in unnamed_controls(main):
            check(False, "main window: unnamed %s" % control)
        check_dialog(app, process.pid, main, "MENU_ITEM", "Setting...", "the settings sheet")
        check_dialog(app, process.pid, main, "MENU_ITEM", "Find...", "Find")
        check_dialog(app, process.pid, main, "KEY", "ctrl+l", "Go To")
        check_dialog(app, process.pid, main, "MENU_ITEM", "Add Bookmark...", "Bookmarks")
        # The other screen of the main window: the book list.
        press_now(process.pid, "MENU_ITEM", "Select Book")
        wait_for(lambda: not page.getState().contains(pyatspi.STATE_SHOWING), 30)
        pump(0.5)
        for control in unnamed_controls(main):
            check(False, "Select Book: unnamed %s" % control)
    with running(reader, guide, env) as (process, app, page):
        if page:
            check_links(page)
    with running(reader, epub, env) as (process, app, page):
        if page:
            check_dialog(app, process.pid, top_windows(app)[0], "MENU_ITEM", "Contents...", "Contents")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "press":
        return press_now(int(sys.argv[2]), sys.argv[3], sys.argv[4])
    reader, tool, book, guide, epub = sys.argv[1:6]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1")
    main_checks(reader, tool, book, guide, epub, env)
    check_reader_logs()
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("all AT-SPI checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
