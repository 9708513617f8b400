#!/usr/bin/env python3
"""scripts/check-words on a small tree of its own: one line at a time in a source file, and
lines that stand in the test data, which keeps its own words.

Run by CTest or alone: python3 tests/scripts/check_words_test.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(TOP, "scripts", "check-words")

# The words are spelt in pieces, so that this file passes the check itself.
HASH = "#"
PAPERS = "spe" + "cification"
FAULT = "iss" + "ue"
PART = "Pa" + "rt"

# (line in tests/oli/some_test.cpp, what the failure names, or None where the line passes)
CASES = [
    (f"// Zero area used to divide by zero ({HASH}4): the centroid is the mean.",
     f'a fault\'s number ("({HASH}4)")'),
    (f"// see {HASH}12 for the count", "a fault's number"),
    (f"// {FAULT.capitalize()} 69: the row was lost.", "a fault's number"),
    (f"// The side of the {FAULT}'s example.", "a reported fault"),
    ("// reported on the track" "er", "the list of faults"),
    (f"// as the {PAPERS} says", "the papers"),
    ("// rounded per spe" "c", "the papers"),
    (f"// {PART} 3.105 asks for the cut.", f'a numbered section ("{PART} 3")'),
    (f"// {PART}s 0.3 and 0.4", "a numbered section"),
    (f"// as in {PART.lower()} 13.103", "a numbered section"),
    ("// nach Te" "il 5.204", "a numbered section"),
    (f"// the callers' duty where the {PART} leaves it to them",
     f'a section of the papers ("the {PART}")'),
    (f"// as in {PART}", "a section of the papers"),
    ("// written after pie" "ce-03.md", "the papers' files"),
    # Inside names, after the verbs that close a fault, and a section number of the papers.
    (f"TEST(Rounding, RoundsPer{PAPERS[:4].capitalize()})", "the papers"),
    (f"    double rounds_per_{PAPERS[:4]} = 1.0;", "the papers"),
    (f"TEST(Cuts, {PART}12_101_Cut)", f'a numbered section ("{PART} 12")'),
    (f"    int {FAULT.capitalize()}7Count = 0;", f'a fault\'s number ("{FAULT.capitalize()} 7")'),
    (f"// fixes {HASH}42", f'a fault\'s number ("fixes {HASH}42")'),
    (f"// fixed in {HASH}42", "a fault's number"),
    (f"// closes {HASH}7, refs {HASH}8", "a fault's number"),
    (f"// {PAPERS[:4].capitalize()} 12.101 rounds up", "a numbered section"),
    # The papers' short name leading a name, in each style of the code.
    (f"    const char *{PAPERS[:4].capitalize()}Ref = nullptr;",
     f'the papers ("{PAPERS[:4].capitalize()}Ref")'),
    (f"    constexpr int k{PAPERS[:4].capitalize()}Ref = 1;",
     f'the papers ("k{PAPERS[:4].capitalize()}Ref")'),
    (f"    double {PAPERS[:4]}_ref = 0.0;", f'the papers ("{PAPERS[:4]}_ref")'),
    (f"TEST(Rounding, {PAPERS[:4].capitalize()}RefRounds)", "the papers"),
    (f"    int n = Count_{PAPERS[:4].capitalize()}s(rows);", "the papers"),
    # A pull request and a ticket by their numbers.
    (f"// as in PR {HASH}12", f'a fault\'s number ("PR {HASH}12")'),
    ("// see tick" "et 12 for the rows", "a fault's number"),
    # The ordinary words and the code's own names.
    ("    Row_Tracker tracker; // the row track" "er of the table", None),
    ("// the track" "er of rows keeps the last one", None),
    (f"// this {FAULT} of the rules has no table 6.2", None),
    ("    timespec_get(&now, TIME_UTC); // a struct timespec", None),
    ("    double special_ref = spectrum_Width; // the specified width", None),
    (f"// a plate {PART.lower()} 2.5 mm thick", None),
    (f"// this {FAULT} of the standard has no table 6.2", None),
    ("    double M_j1_Rd = w_12_5 * Part_Width;", None),
    ("// the first part of the list; part 2 of the loop", None),
    ("// Parts of Reset_State kept by other files of the module.", None),
    ("    struct Part {", None),
    ("    for (const Part &part : parts) {", None),
    ('    {0, "  Teil 1-8: Bemessung von Anschlüssen;"},', None),
    ("// EN 1993 Part 1-8, the joints", None),
    ("// the specific weight; a struct timespec", None),
    ("    int issued = 1; // #1 of the list", None),
]


class WordCheck(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="check_words_")

    def tearDown(self):
        shutil.rmtree(self.top)

    def write(self, path, text):
        full = os.path.join(self.top, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self):
        done = subprocess.run([sys.executable, CHECK, self.top], capture_output=True,
                              text=True)
        return done.returncode, done.stdout, done.stderr

    def test_each_line(self):
        # One file a case, all read in one run.
        for number, (line, _) in enumerate(CASES):
            self.write(f"tests/oli/case{number}_test.cpp", f"#include <x>\n{line}\n")
        status, out, err = self.check()
        self.assertEqual(status, 1, out + err)
        failing = sum(1 for _, names in CASES if names is not None)
        self.assertIn(f"word check: {failing} lines", out)
        for number, (line, names) in enumerate(CASES):
            with self.subTest(line=line):
                place = f"word check: tests/oli/case{number}_test.cpp:2: names "
                if names is None:
                    self.assertNotIn(place, err)
                else:
                    self.assertIn(place + names, err)

    def test_every_folder_is_read_but_the_test_data(self):
        planted = f"// the count ({HASH}4)\n"
        for folder in ("src/base", "platform/window", "tests/oli", "scripts", "fuzz", "bench",
                       ".ci"):
            self.write(f"{folder}/planted.cpp", planted)
        self.write("CMakeLists.txt", planted)
        self.write("src/CMakeLists.txt", planted)
        self.write("tests/oli/data/list.oli", planted)
        self.write("tests/layout/data/deep/list.oli", planted)
        self.write("fuzz/seeds/list/seed", planted)
        self.write("docs/notes.md", planted)
        status, out, err = self.check()
        self.assertEqual(status, 1, out + err)
        self.assertIn("word check: 9 lines", out)
        self.assertIn("CMakeLists.txt:1", err)
        self.assertIn(".ci/planted.cpp:1", err)
        self.assertNotIn("data/", err)
        self.assertNotIn("seeds/", err)
        self.assertNotIn("docs/", err)

    def test_file_names(self):
        planted = [f"tests/oli/{FAULT}_4_test.cpp", f"tests/oli/{PAPERS[:4]}_rounding_test.cpp",
                   f"tests/oli/{PART.lower()}_12_101_test.cpp", f"tests/oli/{FAULT}7Count_test.cpp"]
        ordinary = ["tests/oli/part_list_test.cpp", "tests/oli/spectrum_test.cpp",
                    "tests/oli/row_tracker_test.cpp"]
        for path in planted + ordinary:
            self.write(path, "int x;\n")
        status, _, err = self.check()
        self.assertEqual(status, 1)
        for path in planted:
            with self.subTest(path=path):
                self.assertIn(f"{path}: names a file name", err)
        for path in ordinary:
            with self.subTest(path=path):
                self.assertNotIn(f"{path}:", err)

    def test_the_suite_stops_at_a_failed_word_check(self):
        # scripts/test on a copy of the scripts and the layer table with one planted line:
        # it ends after the checks, before any build.
        shutil.copytree(os.path.join(TOP, "scripts"), os.path.join(self.top, "scripts"))
        self.write("docs/layers.txt", open(os.path.join(TOP, "docs", "layers.txt"),
                                           encoding="utf-8").read())
        self.write("src/base/planted.cpp", f"// fixes {HASH}42\n")
        done = subprocess.run(["bash", os.path.join(self.top, "scripts", "test")],
                              capture_output=True, text=True, timeout=600,
                              stdin=subprocess.DEVNULL)
        out = done.stdout + done.stderr
        self.assertEqual(done.returncode, 1, out)
        self.assertIn("src/base/planted.cpp:1", out)
        self.assertIn("stopped after the checks", out)
        self.assertNotIn("optimised build", out)

    def test_the_project_passes(self):
        done = subprocess.run([sys.executable, CHECK, "-q"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()
