#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps the include graph of src/ pointing one way.

Reads every #include "..." and #include <Q...> line under src/ and fails, naming the file, the
line and the include, when
  - a library includes one above it (app -> ui -> paint -> core, cli -> core, orvelcal's PDF
    module cli/pdf -> paint -> core, the desktop notifier notify on its own (QtCore and QtDBus
    only; its one text, the application name, is a header of its own), used by app and by
    orvelcal's entry point; core is the ground),
  - a library includes a Qt module it must do without: core QtCore and QtSql (the family
    dates' store), cli QtCore only (the engine must stay testable without a screen, and
    orvelcal must start without QtGui), notify QtCore and
    QtDBus (its header QtCore only, so cli can include it), paint and cli/pdf
    no QtWidgets (orvelcal's PDF module draws with them),
  - a folder of core or ui includes a folder above it in the orders below,
  - an include names a header that exists under two include roots (it would depend on the
    order of the include paths), or
  - two files of different folders include each other, directly or through others.
Run from anywhere: tools/check-layers.py [SRC_DIR]. Exit status 0 when clean, 1 otherwise.
"""
import os
import re
import sys

SRC = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                      os.path.join(os.path.dirname(__file__), "..", "src"))

# Each library by its folder under src/ (a library may sit inside another's folder: ui/paint is
# a library of its own), the libraries it may use, and the Qt modules it may use (None: any).
LIBRARIES = {
    "core": {"may_use": {"core"}, "qt": {"QtCore", "QtSql"}},
    "ui/paint": {"may_use": {"ui/paint", "core"}, "qt": {"QtCore", "QtGui"}},
    "ui": {"may_use": {"ui", "ui/paint", "core"}, "qt": None},
    "notify": {"may_use": {"notify"}, "qt": {"QtCore", "QtDBus"}},
    "app": {"may_use": {"app", "ui", "ui/paint", "notify", "core"}, "qt": None},
    "cli/pdf": {"may_use": {"cli/pdf", "ui/paint", "core"}, "qt": {"QtCore", "QtGui"}},
    "cli": {"may_use": {"cli", "notify", "core"}, "qt": {"QtCore"}},
}
# The include roots: a header is found under these folders of src/.
INCLUDE_ROOTS = ["core", "ui", "app", "cli", "notify"]
# Inside a library, a folder may include itself and the folders before it.
FOLDER_ORDER = {
    "core": ["text", "calendars", "family", "occasions", "state", "settings", "screens", "companion"],
    "ui": ["widgets", "dialogs", "home", "screens", "indicator"],
}
QT_INCLUDE = "/usr/include/x86_64-linux-gnu/qt6"
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def qt_module_of(header):
    """The Qt module that ships `header` (QWidget -> QtWidgets), or None for a non-Qt header."""
    if "/" in header:
        module = header.split("/", 1)[0]
        return module if module.startswith("Qt") else None
    if not header.startswith("Q"):
        return None
    for module in sorted(os.listdir(QT_INCLUDE)) if os.path.isdir(QT_INCLUDE) else []:
        if os.path.isfile(os.path.join(QT_INCLUDE, module, header)):
            return module
    return None


def place(path):
    """(library, folder) of a file under SRC; the folder is '' for a file at the library's top.
    The library is None for a file outside every library's folder."""
    rel = os.path.relpath(path, SRC).replace(os.sep, "/")
    libs = [l for l in LIBRARIES if rel.startswith(l + "/")]
    if not libs:
        return None, ""
    lib = max(libs, key=len)
    parts = rel[len(lib) + 1:].split("/")
    return lib, (parts[0] if len(parts) > 1 else "")


def shown(path):
    """A file as the report names it: its path under src/, which starts with its library's
    folder (core/screens/..., ui/screens/...), so that two folders of one name never mix."""
    return os.path.relpath(path, SRC).replace(os.sep, "/")


def main():
    files = []
    for root, _, names in os.walk(SRC):
        files += [os.path.join(root, n) for n in names if n.endswith((".h", ".cpp"))]
    errors = []
    edges = {}
    for path in sorted(files):
        lib, folder = place(path)
        rel = os.path.relpath(path, os.path.dirname(SRC))
        edges[path] = set()
        if lib is None:
            parts = shown(path).split("/")
            what = f"the folder src/{parts[0]}" if len(parts) > 1 else "a file at the top of src/"
            errors.append(f"{rel}: {what} belongs to no layer; give it its place in LIBRARIES of "
                          f"tools/check-layers.py (the libraries and the Qt modules it may use), "
                          f"and in INCLUDE_ROOTS when its headers are included")
            continue
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE_RE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                where = f"{rel}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}"
                if kind == "<":
                    module = qt_module_of(name)
                    allowed = LIBRARIES[lib]["qt"]
                    if module and allowed is not None and module not in allowed:
                        errors.append(f"{where}: {lib} uses {' and '.join(sorted(allowed))} "
                                      f"only, not {module}")
                    continue
                local = os.path.join(os.path.dirname(path), name)
                found = [os.path.join(SRC, l, name) for l in INCLUDE_ROOTS
                         if os.path.isfile(os.path.join(SRC, l, name))]
                if os.path.isfile(local) and os.path.abspath(local) not in found:
                    found.append(os.path.abspath(local))
                if not found:
                    continue  # a generated header (the version, moc output)
                if len(found) > 1:
                    errors.append(f"{where}: found under {len(found)} include roots: "
                                  f"{', '.join(shown(f) for f in found)}")
                    continue
                target = found[0]
                edges[path].add(target)
                tlib, tfolder = place(target)
                # The header by its place under src/: "screens/x.h" of core or of ui.
                where += f" ({shown(target)})"
                if tlib is None:
                    errors.append(f"{where}: {shown(target)} belongs to no layer")
                    continue
                if tlib not in LIBRARIES[lib]["may_use"]:
                    errors.append(f"{where}: {lib} may not include {tlib}")
                elif tlib == lib and lib in FOLDER_ORDER and folder and tfolder:
                    order = FOLDER_ORDER[lib]
                    for f in (folder, tfolder):
                        if f not in order:
                            errors.append(f"{where}: folder {lib}/{f} has no place in the order")
                    if folder in order and tfolder in order and \
                            order.index(tfolder) > order.index(folder):
                        errors.append(f"{where}: {lib}/{folder} may not include "
                                      f"{lib}/{tfolder}, which is above it")
    errors += cycles(edges)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"check-layers: {len(errors)} finding(s) break the layering", file=sys.stderr)
        return 1
    return 0


def cycles(edges):
    """Strongly connected groups (Tarjan) that hold files of more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len({os.path.dirname(f) for f in group}) > 1:
                names = ", ".join(sorted(os.path.relpath(f, SRC) for f in group))
                found.append(f"include cycle across folders: {names}")

    sys.setrecursionlimit(10000)
    for node in list(edges):
        if node not in index:
            visit(node)
    return found


if __name__ == "__main__":
    sys.exit(main())
