"""The house-rules checker on scratch trees: each broken rule is reported with file, line and rule,
and a tree that keeps them passes."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECKER = Path(__file__).with_name("check_rules.py")

ORDER = """\
platform
store
recording transcription
app
allow tessaro_store_screens recording
"""

# A small tree that keeps every rule: store links platform, recording links store, app links both.
FILES = {
    "src/platform/CMakeLists.txt": "add_library(tessaro_platform STATIC Handles.h)\n",
    "src/platform/Handles.h": "#pragma once\n",
    "src/store/CMakeLists.txt": textwrap.dedent("""\
        add_library(tessaro_store STATIC Meeting.h Meeting.cpp)
        target_link_libraries(tessaro_store PUBLIC tessaro_platform)
        """),
    "src/store/Meeting.h": '#pragma once\n#include "platform/Handles.h"\n#include <memory>\n',
    "src/store/Meeting.cpp": '#include "store/Meeting.h"\n#include "internal/Schema.h"\n',
    "src/store/internal/Schema.h": "#pragma once\n",
    "src/recording/CMakeLists.txt": textwrap.dedent("""\
        add_library(tessaro_recording STATIC Capture.h Capture.cpp internal/Engine.h)
        target_link_libraries(tessaro_recording PUBLIC tessaro_store)
        """),
    "src/recording/Capture.h": '#pragma once\n#include "store/Meeting.h"\n',
    "src/recording/Capture.cpp": '#include "recording/Capture.h"\n#include "platform/Handles.h"\n',
    "src/recording/internal/Engine.h": "#pragma once\n",
    "src/transcription/CMakeLists.txt": "add_library(tessaro_transcription STATIC Speech.h)\n",
    "src/transcription/Speech.h": "#pragma once\n",
    "src/app/CMakeLists.txt": textwrap.dedent("""\
        add_executable(tessaro_app_tests tests/AppTest.cpp)
        target_link_libraries(tessaro_app_tests PRIVATE tessaro_recording)
        """),
    "src/app/tests/AppTest.cpp": textwrap.dedent("""\
        #include "recording/Capture.h"
        #include <gtest/gtest.h>
        // Never QVERIFY(x) here: it would return without failing.
        TEST(App, Starts) { EXPECT_TRUE(true) << "QCOMPARE(a, b)"; }
        """),
}

TARGETS = [
    ("tessaro_platform", "platform", ["Handles.h"], [], []),
    ("tessaro_store", "store", ["Meeting.h", "Meeting.cpp", "internal/Schema.h"],
     ["tessaro_platform"], ["tessaro_platform"]),
    ("tessaro_recording", "recording", ["Capture.h", "Capture.cpp", "internal/Engine.h"],
     ["tessaro_store"], ["tessaro_store"]),
    ("tessaro_transcription", "transcription", ["Speech.h"], [], []),
    ("tessaro_app_tests", "app", ["tests/AppTest.cpp"], ["tessaro_recording"], []),
]


class ScratchTree:
    """The small tree written to a temporary folder, with its targets file, after `changes`."""

    def __init__(self, files=None, targets=None):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for name, text in (files or FILES).items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        (self.root / "order.txt").write_text(ORDER, encoding="utf-8")
        lines = []
        for name, module, sources, links, interface in targets or TARGETS:
            folder = self.root / "src" / module
            lines.append(f"target\t{name}\tSTATIC_LIBRARY\t{folder}")
            lines += [f"source\t{name}\t{source}" if source.startswith("/") else
                      f"source\t{name}\t{folder / source}" for source in sources]
            lines += [f"link\t{name}\t{link}" for link in links]
            lines += [f"interface\t{name}\t{link}" for link in interface]
        (self.root / "targets.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")

    def check(self):
        result = subprocess.run([sys.executable, str(CHECKER), "--source", str(self.root), "--targets",
                                 str(self.root / "targets.txt"), "--order", str(self.root / "order.txt")],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout.splitlines()

    def close(self):
        self.folder.cleanup()


def with_file(name, text):
    files = dict(FILES)
    files[name] = text
    return files


def with_target(name, **changes):
    targets = []
    for target in TARGETS:
        if target[0] == name:
            fields = dict(zip(("name", "module", "sources", "links", "interface"), target))
            fields.update(changes)
            target = tuple(fields.values())
        targets.append(target)
    return targets


class CheckerTest(unittest.TestCase):
    def test_tree_keeping_the_rules_passes(self):
        tree = ScratchTree()
        self.addCleanup(tree.close)

        status, lines = tree.check()

        self.assertEqual(lines, [])
        self.assertEqual(status, 0)

    def test_each_broken_rule_is_reported_with_file_line_and_rule(self):
        cases = [
            ("internal header of another module",
             ScratchTree(files=with_file("src/app/tests/AppTest.cpp",
                                         '#include "recording/Capture.h"\n#include "recording/internal/Engine.h"\n')),
             "src/app/tests/AppTest.cpp:2: internal-include: app includes src/recording/internal/Engine.h"),
            ("header of a module the target does not link",
             ScratchTree(files=with_file("src/recording/Capture.cpp",
                                         '#include "recording/Capture.h"\n\n#include "transcription/Speech.h"\n')),
             "src/recording/Capture.cpp:3: unlinked-include: recording includes src/transcription/Speech.h of "
             "transcription, but tessaro_recording does not link transcription"),
            ("header reached through a private link of a linked target",
             ScratchTree(targets=with_target("tessaro_store", interface=["$<LINK_ONLY:tessaro_platform>"])),
             "src/recording/Capture.cpp:2: unlinked-include: recording includes src/platform/Handles.h"),
            ("header in angle brackets",
             ScratchTree(files=with_file("src/store/Meeting.cpp", "#include <transcription/Speech.h>\n")),
             "src/store/Meeting.cpp:1: unlinked-include: store includes src/transcription/Speech.h"),
            ("link to a module above",
             ScratchTree(files=with_file("src/store/CMakeLists.txt",
                                         "add_library(tessaro_store STATIC Meeting.h)\n\n"
                                         "target_link_libraries(tessaro_store PUBLIC tessaro_platform\n"
                                         "                     tessaro_recording)\n"),
                         targets=with_target("tessaro_store", links=["tessaro_platform", "tessaro_recording"])),
             "src/store/CMakeLists.txt:4: downward-link: tessaro_store (store) links tessaro_recording of "
             "recording, which stands above store in the module order"),
            ("link to a peer",
             ScratchTree(files=with_file("src/recording/CMakeLists.txt",
                                         "target_link_libraries(tessaro_recording PRIVATE tessaro_transcription)\n"),
                         targets=with_target("tessaro_recording", links=["tessaro_store", "tessaro_transcription"])),
             "src/recording/CMakeLists.txt:1: downward-link: tessaro_recording (recording) links "
             "tessaro_transcription of transcription, which stands beside recording"),
            ("module missing from the order",
             ScratchTree(files=with_file("src/gadgets/CMakeLists.txt", "add_library(tessaro_gadgets STATIC)\n"),
                         targets=TARGETS + [("tessaro_gadgets", "gadgets", [], ["tessaro_store"], [])]),
             "src/gadgets/CMakeLists.txt:1: unplaced-module: module gadgets has no place in the module order"),
            ("Qt Test assertion in a GoogleTest file",
             ScratchTree(files=with_file("src/app/tests/AppTest.cpp",
                                         "#include <gtest/gtest.h>\n#include <QTest>\nTEST(App, Waits)\n{\n"
                                         "    QTRY_VERIFY_WITH_TIMEOUT(ready(), 5000);\n}\n")),
             "src/app/tests/AppTest.cpp:5: qt-test-macro: QTRY_VERIFY_WITH_TIMEOUT in a GoogleTest file"),
            ("Qt Test comparison after a block comment",
             ScratchTree(files=with_file("src/app/tests/AppTest.cpp",
                                         "#include <gmock/gmock.h>\n/* a comment\n over lines */ void f()\n"
                                         "{ QCOMPARE(1, 1); }\n")),
             "src/app/tests/AppTest.cpp:4: qt-test-macro: QCOMPARE in a GoogleTest file"),
            ("lambda in the arguments of an awaited call",
             ScratchTree(files=with_file("src/store/Meeting.cpp",
                                         "Task<int> f()\n{\n    co_return co_await run(1,\n"
                                         "        [&] { return 2; });\n}\n")),
             "src/store/Meeting.cpp:4: awaited-temporary: a lambda built in the arguments of an awaited call"),
            ("filled braced temporary in the arguments of an awaited call",
             ScratchTree(files=with_file("src/store/Meeting.cpp",
                                         "Task<int> f()\n{\n    co_return co_await run(Options{true});\n}\n")),
             "src/store/Meeting.cpp:3: awaited-temporary: a braced temporary built in the arguments"),
        ]
        for name, tree, expected in cases:
            with self.subTest(name):
                self.addCleanup(tree.close)

                status, lines = tree.check()

                self.assertEqual(status, 1, lines)
                self.assertTrue(any(line.startswith(expected) for line in lines),
                                f"expected a line starting with\n  {expected}\ngot\n  " + "\n  ".join(lines))

    def test_link_allowed_against_the_order_passes(self):
        tree = ScratchTree(targets=TARGETS + [("tessaro_store_screens", "store", [], ["tessaro_recording"], [])])
        self.addCleanup(tree.close)

        status, lines = tree.check()

        self.assertEqual((status, lines), (0, []))

    def test_missing_targets_file_is_an_error_of_its_own(self):
        tree = ScratchTree()
        self.addCleanup(tree.close)
        (tree.root / "targets.txt").unlink()

        status, _ = tree.check()

        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
