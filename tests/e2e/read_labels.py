#!/usr/bin/python3
"""Prints the text of every label of the programs on the accessibility bus,
one per line in brackets (blanks kept), as a screen reader finds them."""
import sys

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        if node.getRoleName() == "label":
            print("[%s]" % node.name)
        children = list(node)
    except Exception:  # a node that vanished while we looked
        return
    for child in children:
        walk(child, depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        walk(app)
    return 0


if __name__ == "__main__":
    sys.exit(main())
