#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's code keeps to its floors (docs/architecture.md): every include between the
# top-level folders points down, no panel includes another panel's folder, and the folders'
# include graph has no cycle; no function is longer than 60 lines and no class declares more
# than 40 members.
# Usage: check_structure.py SOURCE_DIR
import os
import re
import sys

# Top to bottom; folders on one floor may not include each other unless the floor says so.
FLOORS = [
    (["app", "cli"], False),
    (["panels", "chart", "statistics"], False),
    (["tray"], False),
    (["toolkit"], False),
    (["powers", "settings", "language", "weblink", "model", "resources"], True),
]
FLOOR_OF = {folder: i for i, (folders, _) in enumerate(FLOORS) for folder in folders}
MAX_FUNCTION_LINES = 60
MAX_CLASS_MEMBERS = 40


def sources(root):
    for folder in FLOOR_OF:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, name)


def without_comments_and_strings(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'R"\((.*?)\)"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"'(\\.|[^'\\\n])*'", "''", text)


def include_problems(root):
    problems = []
    edges = {}
    for path in sources(root):
        here = os.path.relpath(path, root).split(os.sep)[0]
        for target in re.findall(r'^#include "([^"/]+)/', open(path, encoding="utf-8").read(), re.M):
            if target not in FLOOR_OF or target == here:
                continue
            edges.setdefault(here, set()).add(target)
            floor_here, floor_there = FLOOR_OF[here], FLOOR_OF[target]
            if floor_there < floor_here:
                problems.append(f"{path}: includes {target}/, a floor above")
            elif floor_there == floor_here and not FLOORS[floor_here][1]:
                problems.append(f"{path}: includes {target}/ of its own floor")
    # A cycle among the folders of the bottom floor.
    def reaches(start, goal, seen):
        for nxt in edges.get(start, ()):
            if nxt == goal or (nxt not in seen and reaches(nxt, goal, seen | {nxt})):
                return True
        return False
    for folder in edges:
        if reaches(folder, folder, {folder}):
            problems.append(f"{folder}/: its includes lead back to it")
    return problems


def function_problems(path, lines):
    problems = []
    i = 0
    while i < len(lines):
        line = lines[i]
        starts = re.match(r"^[A-Za-z~]", line) and "(" in line and not re.match(
            r"^(namespace|class|struct|enum|union|extern|using|typedef)\b", line)
        if not starts:
            i += 1
            continue
        j = i
        while j < len(lines) and "{" not in lines[j] and ";" not in lines[j]:
            j += 1
        if j == len(lines) or "{" not in lines[j] or ";" in lines[j].split("{")[0]:
            i += 1
            continue
        depth, k = 0, j
        while k < len(lines):
            depth += lines[k].count("{") - lines[k].count("}")
            if depth == 0:
                break
            k += 1
        if k - j - 1 > MAX_FUNCTION_LINES:
            problems.append(f"{path}:{i + 1}: a function of {k - j - 1} lines: {line.strip()}")
        i = k + 1
    return problems


def class_problems(path, text):
    problems = []
    for match in re.finditer(r"^\s*(class|struct)\s+(\w+)[^;{()]*\{", text, flags=re.M):
        depth, k, members, statement = 1, match.end(), 0, ""
        while k < len(text) and depth > 0:
            c = text[k]
            if c == "{":
                if depth == 1 and statement.strip():
                    members += 1  # a function defined in the class
                statement = "" if depth == 1 else statement
                depth += 1
            elif c == "}":
                depth -= 1
                statement = "" if depth == 1 else statement
            elif c == ";" and depth == 1:
                s = re.sub(r"^(\s*(public|private|protected|signals|public slots|private slots)\s*:)+",
                           "", statement.strip()).strip()
                if s and not re.match(r"^(using|friend|Q_OBJECT|static_assert|enum|struct|class)\b", s):
                    members += 1
                statement = ""
            elif depth == 1:
                statement += c
            k += 1
        if members > MAX_CLASS_MEMBERS:
            problems.append(f"{path}: class {match.group(2)} declares {members} members")
    return problems


def main():
    root = sys.argv[1]
    problems = include_problems(root)
    for path in sources(root):
        text = without_comments_and_strings(open(path, encoding="utf-8").read())
        problems += function_problems(path, text.split("\n"))
        problems += class_problems(path, text)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
