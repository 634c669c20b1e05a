#!/usr/bin/python3
"""Prints the new name of every label that a program on the accessibility bus
says has changed, one per line in brackets, for SECONDS seconds: what a
screen reader is told without asking."""
import sys

import pyatspi
from gi.repository import GLib


def main():
    seconds = float(sys.argv[1])

    def on_change(event):
        try:
            if event.source.getRoleName() == "label":
                print("[%s]" % event.source.name, flush=True)
        except Exception:  # a label that vanished meanwhile
            pass

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
