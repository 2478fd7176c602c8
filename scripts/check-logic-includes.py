#!/usr/bin/env python3
"""Fails when a logic library's source includes a Gui or Widgets header.

Linking is checked by CMake already; this sees what a source includes, which
the compiler allows as long as Qt's top include folder is on the path. Our
own headers are followed, so a logic file cannot reach a widget header through
one of ours either.

    check-logic-includes.py QT_INCLUDE_ROOT SOURCE_ROOT LIBRARY=FILE[;FILE...]...
"""

import os
import re
import sys

FORBIDDEN_MODULES = ("QtGui", "QtWidgets")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def forbidden_module(qt_root, header):
    """The forbidden Qt module that a header belongs to, or None."""
    if "/" in header:
        module = header.split("/", 1)[0]
        if module in FORBIDDEN_MODULES or module.endswith("Widgets"):
            return module
        return None
    # A bare <QWidget> is found in the module folders on the include path.
    if os.path.exists(os.path.join(qt_root, "QtCore", header)):
        return None
    for module in os.listdir(qt_root):
        if (module in FORBIDDEN_MODULES or module.endswith("Widgets")) and \
                os.path.exists(os.path.join(qt_root, module, header)):
            return module
    return None


def offences(qt_root, source_root, path, seen):
    """(file, header) for every forbidden include of path and of our headers it includes."""
    if path in seen:
        return []
    seen.add(path)
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    found = []
    for bracket, header in INCLUDE.findall(text):
        own = os.path.join(source_root, header)
        if bracket == '"' and os.path.exists(own):
            found += offences(qt_root, source_root, own, seen)
            continue
        module = forbidden_module(qt_root, header)
        if module:
            found.append((path, f"<{header}> ({module})"))
    return found


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    qt_root, source_root = argv[1], argv[2]
    failed = False
    checked = 0
    for spec in argv[3:]:
        library, _, files = spec.partition("=")
        for source in filter(None, files.split(";")):
            path = source if os.path.isabs(source) else os.path.join(source_root, source)
            checked += 1
            for offender, what in offences(qt_root, source_root, path, set()):
                print(f"{library}: {os.path.relpath(path, source_root)} includes {what}"
                      + ("" if offender == path else f" through {os.path.relpath(offender, source_root)}"))
                failed = True
    print(f"{checked} logic sources checked: " + ("a logic library includes a Gui or Widgets header" if failed else "none includes a Gui or Widgets header"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
