#!/usr/bin/python3
"""Rests the pointer on one item after another of the open popup menu at
X Y WIDTH HEIGHT (screen pixels), from the top down, and prints the text of
the first tooltip that shows, read on the accessibility bus as a screen
reader reads it. Qt leaves popup menus out of the accessibility tree, but
not their tooltips. Exits 1 when no item shows one."""
import subprocess
import sys
import time

import pyatspi

STEP = 6          # pixels: less than an item's height
REST_SECONDS = 1.5  # Qt shows a tooltip 0.7 s after the pointer comes to rest


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if test(node):
            return node
        children = list(node)
    except Exception:  # a node that vanished while we looked
        return None
    for child in children:
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def shown_tooltip():
    def is_tip(node):
        return (node.getRoleName() == "tool tip" and bool(node.name) and
                node.getState().contains(pyatspi.STATE_SHOWING))
    for app in pyatspi.Registry.getDesktop(0):
        tip = find(app, is_tip)
        if tip is not None:
            return tip.name
    return None


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    for top in range(y + 3, y + height - 3, STEP):
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(top)], check=True)
        deadline = time.monotonic() + REST_SECONDS
        while time.monotonic() < deadline:
            text = shown_tooltip()
            if text:
                print(text)
                return 0
            time.sleep(0.1)
    print("no item of the menu showed a tooltip", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
