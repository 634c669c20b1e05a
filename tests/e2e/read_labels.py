#!/usr/bin/python3
"""Prints the text of every label of the programs on the accessibility bus,
one per line in brackets (blanks kept), as a screen reader finds them.
With --details each line goes on with the label's description (line breaks
shown as " | ") in braces and its place on the screen: "[text] {description}
x y width height"."""
import sys

import pyatspi


def details(node):
    description = (node.description or "").replace("\n", " | ")
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = "%d %d %d %d" % (box.x, box.y, box.width, box.height)
    except Exception:  # a label without a place on the screen
        place = "-"
    return " {%s} %s" % (description, place)


def walk(node, with_details, depth=0):
    if node is None or depth > 12:
        return
    try:
        if node.getRoleName() == "label":
            print("[%s]%s" % (node.name, details(node) if with_details else ""))
        children = list(node)
    except Exception:  # a node that vanished while we looked
        return
    for child in children:
        walk(child, with_details, depth + 1)


def main():
    with_details = "--details" in sys.argv[1:]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        walk(app, with_details)
    return 0


if __name__ == "__main__":
    sys.exit(main())
