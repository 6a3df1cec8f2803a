#!/usr/bin/python3
"""Reads a running program's accessible tree over AT-SPI, as a screen reader does.

    accessible-tree.py APP            the tree of every window of APP
    accessible-tree.py APP --watch S  the focus and window reports of APP for S seconds

APP is the application name ("Orvane", "Kestrin Disk"). Each object is one
line: role, name in quotes, then its states, relations and, for text, the
length and the attributes at the start. Run it through accessible-tree.sh,
which gives the program and this script a session bus with accessibility on.
"""
import sys
import time

import pyatspi

SHOWN_STATES = ("focused", "focusable", "selected", "editable", "showing", "sensitive", "active", "modal")


def find_app(name, wait=10.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def describe(obj):
    states = obj.getState()
    words = [s for s in SHOWN_STATES if states.contains(getattr(pyatspi, "STATE_" + s.upper()))]
    line = "%s '%s'" % (obj.getRoleName(), obj.name)
    if obj.description:
        line += " (%s)" % obj.description
    if words:
        line += " [" + " ".join(words) + "]"
    for rel in obj.getRelationSet():
        kind = pyatspi.relationToString(rel.getRelationType())
        targets = [rel.getTarget(i).name for i in range(rel.getNTargets())]
        line += " %s:%s" % (kind.lower(), ",".join("'%s'" % t for t in targets))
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

    for kind in ("window:activate", "focus:", "object:state-changed:focused", "object:state-changed:selected"):
        pyatspi.Registry.registerEventListener(report, kind)

    def stop():
        pyatspi.Registry.stop()
        return False

    from gi.repository import GLib

    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()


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
    else:
        for window in app:
            dump(window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
