#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Reads a running program's accessible tree over AT-SPI, as a screen reader does.

    accessible-tree.py APP            the tree of every window of APP
    accessible-tree.py APP --watch S  the focus and window reports of APP for S seconds
    accessible-tree.py APP --rows     walks through the program (Continue, the
                                      booklet window, About, the Federal page's
                                      menu and a section, Print) and prints what
                                      a screen reader is given at each point, one
                                      line a point

APP is the application name ("Orvane", "Kestrin Disk", "Plain Booklet"). Each
object is one line: role, name in quotes, then its states, actions,
relations, the selection it offers and, for text, the length and the
attributes at the start. Run it through accessible-tree.sh, which gives the
program and this script a session bus with accessibility on. --rows presses
keys with xdotool.
"""
import subprocess
import sys
import time

import pyatspi

SHOWN_STATES = ("focused", "focusable", "selected", "editable", "showing", "sensitive", "active", "modal",
                "is_default")


def find_app(name, wait=10.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def states_of(obj):
    states = obj.getState()
    return [s.replace("_", "-") for s in SHOWN_STATES if states.contains(getattr(pyatspi, "STATE_" + s.upper()))]


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def selection_of(obj):
    """The names of the selected children, or None without a selection interface."""
    try:
        selection = obj.querySelection()
    except NotImplementedError:
        return None
    return [selection.getSelectedChild(i).name for i in range(selection.nSelectedChildren)]


def describe(obj):
    line = "%s '%s'" % (obj.getRoleName(), obj.name)
    if obj.description:
        line += " (%s)" % obj.description
    words = states_of(obj)
    if words:
        line += " [" + " ".join(words) + "]"
    actions = actions_of(obj)
    if actions:
        line += " actions:" + ",".join(actions)
    for rel in obj.getRelationSet():
        kind = pyatspi.relationToString(rel.getRelationType())
        targets = [rel.getTarget(i).name for i in range(rel.getNTargets())]
        line += " %s:%s" % (kind.lower(), ",".join("'%s'" % t for t in targets))
    selected = selection_of(obj)
    if selected is not None:
        line += " selection:" + ",".join("'%s'" % n for n in selected)
    try:
        value = obj.queryValue()
        line += " value=%g of %g..%g" % (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        pass
    try:
        text = obj.queryText()
        attrs, _, _ = text.getAttributeRun(0, False)
        line += " text=%d chars {%s}" % (text.characterCount, ";".join(sorted(attrs)))
    except NotImplementedError:
        pass
    return line


def dump(obj, depth=0):
    print("  " * depth + describe(obj))
    for child in obj:
        if child is not None:
            dump(child, depth + 1)


def watch(app, seconds):
    def report(event):
        source = event.source
        try:
            if source.getApplication().name != app.name:
                return
        except Exception:
            return
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        print("%-34s %s" % (event.type, describe(source)), flush=True)

    for kind in ("window:activate", "focus:", "object:state-changed:focused", "object:state-changed:selected",
                 "object:state-changed:is-default"):
        pyatspi.Registry.registerEventListener(report, kind)

    def stop():
        pyatspi.Registry.stop()
        return False

    from gi.repository import GLib

    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()


# --rows: the walk through the program.

def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None, showing=False):
    for obj in walk(root):
        if role is not None and obj.getRoleName() != role:
            continue
        if name is not None and obj.name.replace("&", "") != name:
            continue
        if showing and not obj.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return obj
    return None


def wait_for(what, seconds=8.0):
    end = time.time() + seconds
    while time.time() < end:
        found = what()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def window_with(app, role):
    def look():
        for w in app:
            if w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and find(w, role=role) is not None:
                return w
        return None
    return wait_for(look)


# Qt shows a plain window as a filler.
def active_window(app, roles=("dialog", "alert", "frame", "filler")):
    def look():
        for w in app:
            if w is not None and w.getRoleName() in roles and w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
        return None
    return wait_for(look)


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)
    time.sleep(0.6)


def focused(app):
    return [o for w in app if w is not None for o in walk(w) if o.getState().contains(pyatspi.STATE_FOCUSED)]


def short(obj):
    return "%s '%s'" % (obj.getRoleName(), obj.name)


def row(label, value):
    print("%-46s %s" % (label + ":", value), flush=True)


def defaults(window):
    found = [short(o) for o in walk(window)
             if o.getRoleName() == "push button" and o.getState().contains(pyatspi.STATE_IS_DEFAULT)]
    return ", ".join(found) if found else "none"


def focus_row(app):
    now = focused(app)
    return "%d: %s" % (len(now), ", ".join(short(o) for o in now))


def panels(window):
    found = []
    for o in walk(window):
        if o.getRoleName() in ("panel", "filler") and o.childCount == 0:
            continue
        if o.getRoleName() in ("panel", "filler", "frame") and o is not window and o.getRoleName() != "frame":
            found.append("%s '%s'%s" % (o.getRoleName(), o.name,
                                       " focusable" if o.getState().contains(pyatspi.STATE_FOCUSABLE) else ""))
    return "; ".join(found) if found else "none"


def decorations(window):
    found = []
    for o in walk(window):
        if o.getRoleName() in ("panel", "frame") and not o.name and o.getState().contains(pyatspi.STATE_SHOWING):
            found.append("%s%s" % (o.getRoleName(),
                                   " focusable" if o.getState().contains(pyatspi.STATE_FOCUSABLE) else ""))
    return ", ".join(found) if found else "none"


def rows(app):
    # The title screen, where there is one.
    title = active_window(app, ("frame", "filler"))
    cont = find(title, role="push button", name="Continue") if title is not None else None
    if cont is not None:
        row("Title screen: default button", defaults(title))
        image = find(title, role="image")
        if image is not None:
            row("Title screen: picture", "name '%s', description '%s'" % (image.name, image.description))
        press(cont)
    booklet = window_with(app, "page tab list")
    if booklet is None:
        row("Booklet window", "not found")
        return 1
    time.sleep(0.5)
    tabs = find(booklet, role="page tab list")
    tab = find(tabs, role="page tab")
    row("Booklet window: role", booklet.getRoleName())
    row("Booklet window: default button (tabs focused)", defaults(booklet))
    row("Booklet window: focused objects", focus_row(app))
    row("Page tab: actions", ",".join(actions_of(tab)) or "none")
    row("Page tab: states", " ".join(states_of(tab)))
    row("Page tab list: name", "'%s'" % tabs.name)
    selected = selection_of(tabs)
    row("Page tab list: selection interface", "none" if selected is None else "selected %s" % selected)
    row("Buttons in tree order", ", ".join(
        o.name.replace("&", "") for o in walk(booklet)
        if o.getRoleName() == "push button" and o.name.replace("&", "") in ("Print", "Search", "About", "Exit")))
    view = find(booklet, role="text", showing=True)
    if view is not None:
        row("Text view: name", "'%s'" % view.name)
        row("Text view: children", ", ".join(describe(c) for c in view if c is not None) or "none")
    image = find(booklet, role="image")
    if image is not None:
        row("Booklet window: picture", "name '%s', description '%s'" % (image.name, image.description))

    # The About box.
    press(find(booklet, role="push button", name="About"))
    about = wait_for(lambda: active_window(app, ("dialog", "alert")))
    if about is not None:
        time.sleep(0.5)
        row("About box: role", about.getRoleName())
        row("About box: default button", defaults(about))
        row("About box: focused objects", focus_row(app))
        row("About box: panels", panels(about))
        keys("Up")
        row("About box: after Up", focus_row(app))
        ok = find(about, role="push button", name="OK")
        if ok is not None:
            press(ok)
        else:
            keys("Return")
    wait_for(lambda: booklet if booklet.getState().contains(pyatspi.STATE_ACTIVE) else None)
    time.sleep(0.5)

    # The Federal page: its menu, then a section.
    federal = find(tabs, role="page tab", name="Federal")
    if federal is not None:
        press(federal)
        time.sleep(0.5)
        row("Federal page: caption-less panels", decorations(booklet))
        keys("Tab")
        row("Federal page: list focused", focus_row(app))
        keys("Down")
        row("Federal page: section chosen", focus_row(app))
        tabs_now = find(booklet, role="page tab list")
        row("Page tab list: name on the Federal page", "'%s'" % tabs_now.name)

    # The print dialog, where a printer lets it open.
    print_button = find(booklet, role="push button", name="Print")
    if federal is not None:
        press(find(tabs, role="page tab", name=tabs.getChildAtIndex(0).name))
        time.sleep(0.3)
    if print_button is not None and print_button.getState().contains(pyatspi.STATE_SENSITIVE):
        press(print_button)
        dialog = wait_for(lambda: active_window(app, ("dialog",)), 10)
        if dialog is not None:
            time.sleep(0.5)
            row("Print dialog: default button", defaults(dialog))
            keys("Escape")
        else:
            row("Print dialog", "did not open (no printer)")
    return 0


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    app = find_app(sys.argv[1])
    if app is None:
        print("no application named %r on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 1
    if len(sys.argv) > 3 and sys.argv[2] == "--watch":
        watch(app, float(sys.argv[3]))
    elif len(sys.argv) > 2 and sys.argv[2] == "--rows":
        return rows(app)
    else:
        for window in app:
            dump(window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
