#!/usr/bin/env python3
"""Checks the house rules of the source tree and prints each break as "file:line: rule: what".

Rules:
  internal-include   no file includes another module's internal/ headers
  unlinked-include   a file includes headers only of modules its CMake targets link
  downward-link      a module's targets link only modules below it in the module order
  unplaced-module    every module folder with targets has its place in the module order
  qt-test-macro      GoogleTest files use no Qt Test assertion macro (QVERIFY, QCOMPARE, QTRY_...):
                     inside a GoogleTest test they return without failing it
  awaited-temporary  no lambda and no filled braced temporary is built in the arguments of an awaited
                     call: GCC 12 destroys such a temporary twice and corrupts the heap; name it first

Inputs: the source tree (its src/ folder), the targets CMake wrote at configuration
(cmake/LayeringCheck.cmake) and the module order (module-order.txt beside this script).
Exits with 1 when a rule is broken, 2 when an input is missing.
"""

import argparse
import os
import re
import sys
from collections import defaultdict
from pathlib import Path

CPP_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx"}
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
GTEST_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](gtest|gmock)/')
QT_TEST_MACRO = re.compile(r"\b(QTRY_[A-Z0-9_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QSKIP|QEXPECT_FAIL)\s*\(")
AWAITED_CALL = re.compile(r"\bco_await\b[^;(]*\(")
LAMBDA_INTRODUCER = re.compile(r"\[[^\]\[]*\]\s*(\([^()]*\)\s*)?(mutable\s*)?(->[^{;]*)?\{")
FILLED_BRACES = re.compile(r"\b[A-Za-z_][\w:]*(<[^<>;]*>)?\{\s*[^}\s]")
RAW_STRING = re.compile(r'(?<![A-Za-z0-9_])(u8|u|U|L)?R"')
TARGET_NAME = re.compile(r"[A-Za-z0-9_.+:-]+")


class Break:
    def __init__(self, path, line, rule, what):
        self.path, self.line, self.rule, self.what = path, line, rule, what

    def __str__(self):
        return f"{self.path}:{self.line}: {self.rule}: {self.what}"


def read_order(path):
    """The module order: each module's level (0 the lowest; peers on one line share one), and the
    links allowed against it as (target, module) pairs from its "allow" lines."""
    levels, allowed = {}, set()
    lines = [line.split("#", 1)[0].split() for line in path.read_text(encoding="utf-8").splitlines()]
    for words in lines:
        if words[:1] == ["allow"] and len(words) == 3:
            allowed.add((words[1], words[2]))
    modules = [words for words in lines if words and words[0] != "allow"]
    for level, line in enumerate(modules):
        for module in line:
            levels[module] = level
    return levels, allowed


class Targets:
    """The CMake targets under src/: their folders, sources and links."""

    def __init__(self, path):
        self.folder = {}
        self.sources = defaultdict(list)
        self.links = defaultdict(list)  # target -> [(item, private to it)]
        self.interface = defaultdict(list)
        for line in path.read_text(encoding="utf-8").splitlines():
            fields = line.split("\t")
            if len(fields) < 3:
                continue
            kind, target = fields[0], fields[1]
            if kind == "target" and len(fields) == 4:
                self.folder[target] = Path(fields[3])
            elif kind == "source":
                self.sources[target].append(fields[2])
            elif kind == "link":
                self.links[target].append(fields[2])
            elif kind == "interface":
                self.interface[target].append(fields[2])

    def named_in(self, item, link_only_too=True):
        """The targets an item of a link list names (generator expressions included)."""
        if not link_only_too and item.startswith("$<LINK_ONLY:"):
            return []
        return [token for token in TARGET_NAME.findall(item) if token in self.folder]

    def direct_links(self, target):
        found = []
        for item in self.links[target] + self.interface[target]:
            for name in self.named_in(item):
                if name not in found:
                    found.append(name)
        return found

    def reachable(self, target):
        """The targets whose headers `target` sees: what it links, and what those pass on."""
        seen, pending = set(), [t for item in self.links[target] for t in self.named_in(item)]
        pending += [t for item in self.interface[target] for t in self.named_in(item, False)]
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            pending += [t for item in self.interface[name] for t in self.named_in(item, False)]
        return seen


class Checker:
    def __init__(self, root, targets, order):
        self.root = root.resolve()
        self.src = self.root / "src"
        self.targets = targets
        self.levels, self.allowed_links = order
        self.breaks = []
        self.allowed_cache = {}

    def relative(self, path):
        return Path(os.path.relpath(path, self.root)).as_posix()

    def module_of(self, path):
        """The module a file or folder under src/ belongs to: the longest known folder, else its
        first folder."""
        try:
            parts = Path(path).resolve().relative_to(self.src).parts
        except ValueError:
            return None
        for length in range(len(parts), 0, -1):
            name = "/".join(parts[:length])
            if name in self.levels:
                return name
        return parts[0] if len(parts) > 1 or Path(path).is_dir() else None

    def cmake_line(self, folder, name):
        """The line of the folder's CMakeLists.txt that names `name`, for the message."""
        lists = folder / "CMakeLists.txt"
        if lists.is_file():
            pattern = re.compile(r"(^|[^A-Za-z0-9_])" + re.escape(name) + r"($|[^A-Za-z0-9_])")
            for number, line in enumerate(lists.read_text(encoding="utf-8").splitlines(), 1):
                if pattern.search(line.split("#", 1)[0]):
                    return self.relative(lists), number
        return self.relative(lists), 1

    def check_links(self):
        module_targets = {t: self.module_of(f) for t, f in self.targets.folder.items()}
        unplaced = set()
        for target, module in sorted(module_targets.items()):
            if module is None:
                continue
            folder = self.targets.folder[target]
            if module not in self.levels:
                if module not in unplaced:
                    unplaced.add(module)
                    path, line = self.cmake_line(folder, target)
                    self.breaks.append(Break(path, line, "unplaced-module",
                                             f"module {module} has no place in the module order "
                                             f"(scripts/rules/module-order.txt)"))
                continue
            for linked in self.targets.direct_links(target):
                other = module_targets.get(linked)
                if other is None or other == module or other not in self.levels:
                    continue
                if (target, other) in self.allowed_links:
                    continue
                if self.levels[other] >= self.levels[module]:
                    where = "beside" if self.levels[other] == self.levels[module] else "above"
                    path, line = self.cmake_line(folder, linked)
                    self.breaks.append(Break(path, line, "downward-link",
                                             f"{target} ({module}) links {linked} of {other}, which stands "
                                             f"{where} {module} in the module order"))

    def targets_of_files(self):
        """Each source file under src/ and the targets that compile it."""
        compiled = defaultdict(set)
        for target, sources in self.targets.sources.items():
            for source in sources:
                if not source.startswith("$<"):
                    compiled[Path(os.path.normpath(source))].add(target)
        return compiled

    def allowed_modules(self, targets):
        key = frozenset(targets)
        if key not in self.allowed_cache:
            self.allowed_cache[key] = self.modules_reached(targets)
        return self.allowed_cache[key]

    def modules_reached(self, targets):
        allowed = set()
        for target in targets:
            for name in self.targets.reachable(target) | {target}:
                module = self.module_of(self.targets.folder[name])
                if module:
                    allowed.add(module)
        return allowed

    def resolve(self, path, bracket, name):
        candidates = [self.src / name] if bracket == "<" else [path.parent / name, self.src / name]
        for candidate in candidates:
            if candidate.is_file():
                return Path(os.path.normpath(candidate))
        return None

    def source_files(self):
        for directory, folders, files in os.walk(self.src):
            folders.sort()
            for name in sorted(files):
                path = Path(directory) / name
                if path.suffix in CPP_SUFFIXES:
                    yield Path(os.path.normpath(path))

    def check_includes(self):
        compiled = self.targets_of_files()
        module_targets = defaultdict(set)
        for target, folder in self.targets.folder.items():
            module_targets[self.module_of(folder)].add(target)
        for path in self.source_files():
            module = self.module_of(path)
            targets = compiled.get(path) or module_targets.get(module, set())
            allowed = self.allowed_modules(targets) | {module}
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE_LINE.match(line)
                if not match:
                    continue
                included = self.resolve(path, match.group(1), match.group(2))
                if included is None:
                    continue
                other = self.module_of(included)
                if other is None or other == module:
                    continue
                inside = included.relative_to(self.src / other).parts
                if "internal" in inside[:-1]:
                    self.breaks.append(Break(self.relative(path), number, "internal-include",
                                             f"{module} includes {self.relative(included)}, an internal "
                                             f"header of {other}; include its public headers"))
                elif other not in allowed:
                    names = ", ".join(sorted(targets)) or f"no target of {module}"
                    self.breaks.append(Break(self.relative(path), number, "unlinked-include",
                                             f"{module} includes {self.relative(included)} of {other}, "
                                             f"but {names} does not link {other}"))

    def check_test_macros(self):
        for path in self.source_files():
            text = path.read_text(encoding="utf-8", errors="replace")
            if not any(GTEST_INCLUDE.match(line) for line in text.splitlines()):
                continue
            for number, line in enumerate(code_only(text).splitlines(), 1):
                for match in QT_TEST_MACRO.finditer(line):
                    self.breaks.append(Break(self.relative(path), number, "qt-test-macro",
                                             f"{match.group(1)} in a GoogleTest file returns without failing "
                                             f"the test; use ASSERT_TRUE/EXPECT_EQ (and "
                                             f"ASSERT_TRUE(QTest::qWaitFor(...)) to wait)"))

    def check_awaited_temporaries(self):
        for path in self.source_files():
            code = code_only(path.read_text(encoding="utf-8", errors="replace"))
            for call in AWAITED_CALL.finditer(code):
                arguments = code[call.end():arguments_end(code, call.end())]
                for pattern, kind in ((LAMBDA_INTRODUCER, "a lambda"), (FILLED_BRACES, "a braced temporary")):
                    found = pattern.search(arguments)
                    if found:
                        number = code.count("\n", 0, call.end() + found.start()) + 1
                        self.breaks.append(Break(self.relative(path), number, "awaited-temporary",
                                                 f"{kind} built in the arguments of an awaited call is destroyed "
                                                 f"twice by GCC 12; name it in a statement of its own first"))
                        break

    def run(self):
        self.check_links()
        self.check_includes()
        self.check_test_macros()
        self.check_awaited_temporaries()
        return self.breaks


def arguments_end(code, start):
    """Where the argument list opened just before `start` closes (or the text ends)."""
    depth = 1
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def code_only(text):
    """The text with comments and string and character literals blanked, lines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif RAW_STRING.match(text, i):
            start = text.find('"', i)
            delimiter = text[start + 1:text.find("(", start)]
            end = text.find(")" + delimiter + '"', start)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", required=True, type=Path, help="the source tree (holding src/)")
    parser.add_argument("--targets", required=True, type=Path, help="the targets file CMake wrote")
    parser.add_argument("--order", type=Path, default=Path(__file__).with_name("module-order.txt"),
                        help="the module order")
    options = parser.parse_args(arguments)
    for required in (options.source / "src", options.targets, options.order):
        if not required.exists():
            print(f"check_rules: {required} is missing", file=sys.stderr)
            return 2
    breaks = Checker(options.source, Targets(options.targets), read_order(options.order)).run()
    for broken in breaks:
        print(broken)
    if breaks:
        print(f"{len(breaks)} house rule(s) broken", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
