#!/usr/bin/env python3
"""scripts/check-layers on a small tree of its own: a table of four layers and two modules.
The call check: a few tiny sources compiled into one library per folder (and the four of
platform/), once as written and once with upward calls and an include through a macro
planted (PLANT defined), headers whose inline functions, templates, default arguments and
macros call up (into a namespace, a class's static member, an overload beside a namesake) or
only name something of their own alike, and files dated away from their objects, with the
check's record and without. The include check: a source of base/ with one include at a time.

Run by CTest (CXX names the compiler; clang++, or CLANG, reads the headers' syntax trees) or
alone: python3 tests/scripts/check_layers_test.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(TOP, "scripts", "check-layers")

TABLE = """\
layer -1 platform
layer 0 base
layer 1 left right
layer 2 top
within left -> right
module platform/window -> platform
module platform/layout -> platform
"""

# library -> (source path, text)
SOURCES = {
    "platform": ("platform/core.cpp", """\
void Platform_Call() {}
#ifdef PLANT
int Lay_Out();
int Platform_Planted() { return Lay_Out(); }
#endif
"""),
    "bitmap_reader": ("platform/bitmap.cpp", "int Read_Bitmap() { return 1; }\n"),
    "layout": ("platform/layout/page.cpp", "int Lay_Out() { return 2; }\n"),
    # The window module calls back into the platform core, inside its folder.
    "window": ("platform/window/presenter.cpp",
               "void Platform_Call();\nvoid Show_Window() { Platform_Call(); }\n"),
    "base": ("src/base/base.cpp", """\
#ifdef PLANT
// An include whose name a macro spells: the text shows no file, the compiler's does.
#define BASE_UPPER "top/top.h"
#include BASE_UPPER
#endif
extern "C" int puts(const char *);
void Platform_Call();
// Instantiated here, and in top too: a weak definition that base carries itself.
template <class T> T Thrice(T x) { return 3 * x; }
template int Thrice<int>(int);
void Base_Service() { Platform_Call(); puts("base"); }
#ifdef PLANT
void Top_Entry();
void Top_Hook();
void Base_Planted() { Top_Entry(); }
void (*Base_Hooks[])() = {Top_Hook};
// The instance lives in top alone, and only weakly: still a call into top.
template <class T> T Twice(T x);
extern template int Twice<int>(int);
int Base_Twice(int x) { return Twice(x); }
void Show_Window();
void Base_Window() { Show_Window(); }
#endif
"""),
    "left": ("src/left/left.cpp", """\
void Base_Service();
void Right_Service();
void Left_Service() { Base_Service(); Right_Service(); }
// The instance that base and top carry: a call into base.
template <class T> T Thrice(T x);
extern template int Thrice<int>(int);
int Left_Thrice(int x) { return Thrice(x); }
"""),
    "right": ("src/right/right.cpp", """\
void Right_Service() {}
#ifdef PLANT
void Left_Service();
void Right_Planted() { Left_Service(); }
#endif
"""),
    "top": ("src/top/top.cpp", """\
template <class T> T Twice(T x) { return 2 * x; }
template int Twice<int>(int);
template <class T> T Thrice(T x) { return 3 * x; }
template int Thrice<int>(int);
void Left_Service();
void Top_Entry() { Left_Service(); }
void Top_Hook() {}
int Top_Value() { return 4; }
int Top_Count = 0;
"""),
}

BASE_UP = ("src/base/base.cpp: Base_Planted() calls Top_Entry() of src/top/top.cpp: "
           "from base (layer 0) up to top (layer 2)")
BASE_DATA_UP = ("src/base/base.cpp: Base_Hooks calls Top_Hook() of src/top/top.cpp: "
                "from base (layer 0) up to top (layer 2)")
RIGHT_ACROSS = ("src/right/right.cpp: Right_Planted() calls Left_Service() of "
                "src/left/left.cpp: from right (layer 1) across its layer to left (layer 1)")
BASE_WEAK_UP = ("src/base/base.cpp: Base_Twice(int) calls int Twice<int>(int) of "
                "src/top/top.cpp: from base (layer 0) up to top (layer 2)")
BASE_MODULE = ("src/base/base.cpp: Base_Window() calls Show_Window() of "
               "platform/window/presenter.cpp: from base (layer 0) into the module's code of "
               "platform/window")
BASE_MACRO_INCLUDE = ("src/base/base.cpp: includes src/top/top.h (found by the compiler, not "
                      "written as text the include check reads) and runs from base (layer 0) "
                      "up to top (layer 2)")
PLATFORM_MODULE = ("platform/core.cpp: Platform_Planted() calls Lay_Out() of "
                   "platform/layout/page.cpp: from platform (layer -1) into the module's code "
                   "of platform/layout")
EXCEPTIONS = """\
because: the fixture's reasons
src/base/base.cpp calls top _Z9Top_Entryv
src/base/base.cpp calls top _Z8Top_Hookv
src/base/base.cpp calls top _Z5TwiceIiET_S0_
src/base/base.cpp calls platform/window _Z11Show_Windowv
platform/core.cpp calls platform/layout _Z7Lay_Outv
src/right/right.cpp -> left/left.h
src/base/base.cpp -> top/top.h
"""


# Every tree holds the header of top that the planted macro include reaches.
TOP_HEADER = ("src/top/top.h", "#pragma once\nvoid Top_Entry();\n")


def build_trees(trees, extra=None):
    """Compiles the sources into lib<name>.a under <directory>/build for each (directory,
    defines) of trees, every compile (then every archive) at once, each with the list of the
    files it includes beside its object as CMake has the compiler write it; returns the
    builds. extra maps a tree's directory to more files of it, (library or None for a
    header, path, text) each, a library's compiled into it beside its source."""
    compiler = os.environ.get("CXX", "c++")

    def wait_all(commands):
        runs = [subprocess.Popen(command) for command in commands]
        if any(run.wait() != 0 for run in runs):
            raise RuntimeError(f"building the fixture failed: {commands}")

    compiles, archives, builds = [], {}, []
    for directory, defines in trees:
        build = os.path.join(directory, "build")
        builds.append(build)
        path, text = TOP_HEADER
        os.makedirs(os.path.join(directory, os.path.dirname(path)))
        with open(os.path.join(directory, path), "w", encoding="utf-8") as f:
            f.write(text)
        files = [(library, path, text) for library, (path, text) in SOURCES.items()]
        for library, path, text in files + list((extra or {}).get(directory, ())):
            source = os.path.join(directory, path)
            os.makedirs(os.path.dirname(source), exist_ok=True)
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            if library is None:
                continue
            # CMake's name of an object: the source's name with ".o".
            obj = os.path.join(build, library, os.path.basename(path) + ".o")
            os.makedirs(os.path.dirname(obj), exist_ok=True)
            flags = ["-std=c++20", "-O2"] + defines
            includes = [f"-I{directory}", f"-I{os.path.join(directory, 'src')}"]
            compiles.append([compiler] + flags + includes + ["-MD", "-MF", obj + ".d", "-c",
                                                             source, "-o", obj])
            # The flags beside the objects, as CMake writes them for each target.
            with open(os.path.join(os.path.dirname(obj), "flags.make"), "w",
                      encoding="utf-8") as f:
                f.write(f"CXX_FLAGS = {' '.join(flags)}\nCXX_INCLUDES = {' '.join(includes)}\n")
            archive = os.path.join(build, f"lib{library}.a")
            archives.setdefault(archive, ["ar", "qc", archive]).append(obj)
    wait_all(compiles)
    wait_all(list(archives.values()))
    return builds


# A header of base whose inline function calls up through a declaration of its own: no
# library's object shows it as base's call (top, which would use it, compiles it into its own
# objects), only the header compiled alone does.
INLINE_HEADER = ("src/base/inline.h", """\
#pragma once
inline int Base_Inline() { void Top_Entry(); Top_Entry(); return 1; }
struct Base_Holder { int Get() const { void Base_Service(); Base_Service(); return 2; } };
""")
INLINE_UP = ("src/base/inline.h: Base_Inline() calls Top_Entry() of src/top/top.cpp: "
             "from base (layer 0) up to top (layer 2)")
# What no header's object shows: a template of base that only an upper folder would
# instantiate and a macro only it would expand, each naming a function of top; and a header of
# platform/, compiled alone too, whose inline function calls into a module's code. A
# declaration alone calls nothing, and a name that base's own library defines too (Thrice) is
# base's.
TEXT_HEADERS = [("src/base/later.h", """\
#pragma once
template <class T> T Base_Later(T x) { void Top_Entry(); Top_Entry(); return x; }
#define BASE_HOOK() Top_Hook()
void Left_Service();
#define BASE_THRICE(x) Thrice(x) + Base_Later(x)
"""), ("platform/inline.h", """\
#pragma once
inline int Platform_Inline() { int Lay_Out(); return Lay_Out(); }
""")]
TEXT_UP = [("src/base/later.h: its text (a template or a macro) calls "
            "Top_Entry() of src/top/top.cpp: from base (layer 0) up to top (layer 2)"),
           ("src/base/later.h: its text (a template or a macro) calls "
            "Top_Hook() of src/top/top.cpp: from base (layer 0) up to top (layer 2)"),
           ("platform/inline.h: Platform_Inline() calls Lay_Out() of platform/layout/page.cpp: "
            "from platform (layer -1) into the module's code of platform/layout")]

# Templates that no "template" keyword opens: an abbreviated function template, a generic
# lambda and a lambda with a template's parameter list, none of them instantiated by the
# header, each calling up.
GENERIC_HEADER = ("src/base/generic.h", """\
#pragma once
void Top_Entry();
void Top_Hook();
void Left_Service();
inline auto Base_Abbreviated(const auto& x) { Top_Entry(); return x; }
inline int Base_Generic() { auto hook = [](auto x) { Top_Hook(); return x; }; return 1; }
inline auto Base_Lambda = []<class T>(T x) { Left_Service(); return x; };
""")
GENERIC_UP = [("src/base/generic.h: its text (a template or a macro) calls Top_Entry() of "
               "src/top/top.cpp: from base (layer 0) up to top (layer 2)"),
              ("src/base/generic.h: its text (a template or a macro) calls Top_Hook() of "
               "src/top/top.cpp: from base (layer 0) up to top (layer 2)"),
              ("src/base/generic.h: its text (a template or a macro) calls Left_Service() of "
               "src/left/left.cpp: from base (layer 0) up to left (layer 1)")]
# Names in a template's body and a macro's definition that are spelt like top's and left's
# functions but are none of them: members (declared in the class, defined outside it, reached
# through ".", "->" or a class's "::") and types of the header's own. Outside the class and
# the function that declare them the name is top's again: Base_Call calls up.
SHADOW_HEADER = ("src/base/shadows.h", """\
#pragma once
template <class T> struct Base_Box {
    T Top_Entry{};
    int Top_Hook() const;
    struct Left_Service { int n; };
};
template <class T> int Base_Box<T>::Top_Hook() const { return Top_Entry; }
template <class T> int Base_Read(const Base_Box<T>& box) {
    struct Top_Hook { int n; };
    Top_Hook local{1};
    typename Base_Box<T>::Left_Service inner{2};
    return box.Top_Entry + box.Top_Hook() + local.n + inner.n;
}
struct Base_Pair { int Left_Service; };
#define BASE_READ(box) ((box).Top_Entry + (&(box))->Top_Hook() + Base_Pair{}.Left_Service)
template <class T> T Base_Call(T x) { void Top_Entry(); Top_Entry(); return x; }
""")

# What the compiler resolves a name to decides, not how the text looks around it: each header
# (of base) holds one form, and its line names the upper function it calls, or None where
# the name means something of the header's own.
FORMS = [
    ("variable_template.h", "int Top_Value();\n"
     "template <class T> inline T Base_Start = T(Top_Value());\n",
     "its text (a template or a macro) calls Top_Value()"),
    ("default_brace.h", "void Top_Entry();\n"
     "template <class T> T Base_Made(T x = T{}) { Top_Entry(); return x; }\n",
     "its text (a template or a macro) calls Top_Entry()"),
    ("trailing_brace.h", "void Top_Entry();\n"
     "template <class T> auto Base_Sum(T x) -> decltype(T{} + x) { Top_Entry(); return x; }\n",
     "its text (a template or a macro) calls Top_Entry()"),
    ("requires.h", "void Top_Entry();\n"
     "template <class T> requires requires (T x) { x + 1; }\n"
     "T Base_Plus(T x) { Top_Entry(); return x; }\n",
     "its text (a template or a macro) calls Top_Entry()"),
    ("default_argument.h", "int Top_Value();\n"
     "inline int Base_Default(int x = Top_Value()) { return x; }\n",
     "Base_Default (its text, compiled by its users) calls Top_Value()"),
    ("declared_default.h", "int Top_Value();\nint Base_Declared(int x = Top_Value());\n",
     "Base_Declared (its text, compiled by its users) calls Top_Value()"),
    ("global_return.h", "int Top_Value();\n"
     "template <class T> T Base_Global(T x) { return ::Top_Value() + x; }\n",
     "its text (a template or a macro) calls Top_Value()"),
    ("using_global.h", "void Top_Entry();\nnamespace base_names { using ::Top_Entry; }\n"
     "template <class T> T Base_Named(T x) { base_names::Top_Entry(); return x; }\n",
     "its text (a template or a macro) calls Top_Entry()"),
    ("macro_return.h", "int Top_Value();\n#define BASE_VALUE() [] { return ::Top_Value(); }()\n",
     "its text (a template or a macro) calls Top_Value()"),
    ("local_variable.h",
     "template <class T> T Base_Local(T x) { T Top_Entry = x; return Top_Entry; }\n", None),
    ("parameter.h", "template <class T> T Base_Parameter(T Top_Hook) { return Top_Hook; }\n",
     None),
    ("enum_class.h", "enum class Left_Service { Off, On };\n"
     "template <class T> Left_Service Base_State(T x) {\n"
     "    return x ? Left_Service::On : Left_Service::Off;\n}\n", None),
    ("own_namespace.h", "namespace base_own {\ninline int Top_Value() { return 1; }\n"
     "template <class T> T Base_Own(T x) { return x + Top_Value(); }\n}\n", None),
    ("value_parameter.h", "template <int Top_Count> int Base_Counted() { return Top_Count; }\n",
     None),
    ("capture.h", "template <class T> T Base_Capture(T x) {\n"
     "    return [Top_Entry = x] { return Top_Entry; }();\n}\n", None),
]

# What a reference resolves to decides, not its spelling in the global namespace: a function
# of a named namespace, a static member of base's class that top defines, the overload of top
# beside base's own of the same name, a name pasted together in a macro, which shows only at
# its use (a header of top), and a namespace's function in a macro call up; an overload of
# the header's own named like top's function does not. (header or source, library or None,
# text, the line of its call up or None)
REACH = [
    ("src/base/preview.h", None, "#pragma once\n"
     "namespace top_preview { void Draw(int); }\n"
     "template <class T> void Base_Preview(T x) { top_preview::Draw(x); }\n",
     "its text (a template or a macro) calls top_preview::Draw(int) of src/top/reach.cpp"),
    ("src/base/counter.h", None, "#pragma once\n"
     "struct Base_Counter { static int Count(); };\n"
     "template <class T> int Base_Counted(T) { return Base_Counter::Count(); }\n",
     "its text (a template or a macro) calls Base_Counter::Count() of src/top/reach.cpp"),
    ("src/base/namesake.h", None, "#pragma once\n"
     "void Draw_Namesake(int);\nvoid Draw_Namesake(double);\n"
     "template <class T> void Base_Namesake(T x) { Draw_Namesake(x * 0.5); }\n",
     "its text (a template or a macro) calls Draw_Namesake(double) of src/top/reach.cpp"),
    ("src/base/paste.h", None, "#pragma once\n#define BASE_PASTE(what) Top_##what()\n",
     "its text (a template or a macro) calls Top_Entry() of src/top/top.cpp"),
    ("src/base/macro_namespace.h", None, "#pragma once\n"
     "namespace top_preview { void Draw(int); }\n#define BASE_DRAW(x) top_preview::Draw(x)\n",
     "its text (a template or a macro) calls top_preview::Draw(int) of src/top/reach.cpp"),
    ("src/base/own_overload.h", None, "#pragma once\n"
     "struct Base_Thing { int n; };\n"
     "inline int Top_Value(Base_Thing thing) { return thing.n; }\n"
     "template <class T> int Base_Own(T x) { return Top_Value(Base_Thing{int(x)}); }\n", None),
    ("src/top/paste_use.h", None, '#pragma once\n#include "base/paste.h"\n'
     "void Top_Entry();\ninline void Top_Pasted() { BASE_PASTE(Entry); }\n", None),
    ("src/base/namesake.cpp", "base", "void Draw_Namesake(int) {}\n", None),
    ("src/top/reach.cpp", "top", '#include "base/counter.h"\n'
     "namespace top_preview { void Draw(int) {} }\n"
     "int Base_Counter::Count() { return 5; }\nvoid Draw_Namesake(double) {}\n", None),
]


class CallCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.mkdtemp(prefix="check_layers_")
        (cls.clean, cls.planted, cls.inline, cls.texts, cls.generic, cls.shadows,
         cls.forms, cls.reach) = build_trees(
            [(os.path.join(cls.directory, "clean"), []),
             (os.path.join(cls.directory, "planted"), ["-DPLANT"]),
             (os.path.join(cls.directory, "inline"), []),
             (os.path.join(cls.directory, "texts"), []),
             (os.path.join(cls.directory, "generic"), []),
             (os.path.join(cls.directory, "shadows"), []),
             (os.path.join(cls.directory, "forms"), []),
             (os.path.join(cls.directory, "reach"), [])],
            {os.path.join(cls.directory, "reach"):
             [(library, path, text) for path, library, text, _ in REACH]})
        forms = [(f"src/base/{name}", "#pragma once\n" + text) for name, text, _ in FORMS]
        for tree, headers in (("inline", [INLINE_HEADER]), ("texts", TEXT_HEADERS),
                              ("generic", [GENERIC_HEADER]), ("shadows", [SHADOW_HEADER]),
                              ("forms", forms)):
            for path, text in headers:
                with open(os.path.join(cls.directory, tree, path), "w", encoding="utf-8") as f:
                    f.write(text)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.directory)

    def check(self, build, table_tail=""):
        table = os.path.join(self.directory, "layers.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write(TABLE + table_tail)
        # The build's tree is the folder above it: its headers are compiled alone too.
        done = subprocess.run([sys.executable, CHECK, "--calls", build, "-j", "2", "--table",
                               table, "--tree", os.path.dirname(build)],
                              capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr

    def test_allowed_calls_pass(self):
        # Checked: base -> platform, left -> base, left -> right (within), left -> base's
        # Thrice<int> (weak in base and top), top -> left, the window module -> platform
        # core. puts (no library of ours) is no call between our folders. The header of top
        # compiled alone calls nothing, and has no template or macro. The compiler's lists of
        # the eight sources' and the header's includes hold nothing the text does not show.
        status, out, err = self.check(self.clean)
        self.assertEqual(status, 0, out + err)
        self.assertIn("0 upward calls across 0 folder pairs (0 excepted), 6 calls between "
                      "9 objects of 8 libraries checked, 0 names in the templates and macros of 1 "
                      "header texts; 0 upward includes found by the compiler in 9 dependency "
                      "files", out)

    def test_upward_calls(self):
        # (what the table adds, status, texts on stderr, texts that must not appear)
        cases = [
            ("", 1, [BASE_UP, BASE_DATA_UP, RIGHT_ACROSS, BASE_WEAK_UP, BASE_MODULE,
                     PLATFORM_MODULE, BASE_MACRO_INCLUDE,
                     "an exception would be: src/base/base.cpp calls top _Z9Top_Entryv",
                     "an exception would be: src/base/base.cpp calls top _Z5TwiceIiET_S0_",
                     "an exception would be: src/base/base.cpp -> top/top.h",
                     "layer check FAILED (7 problems)"],
             ["Left_Service() calls Right_Service()", "Left_Thrice"]),
            (EXCEPTIONS, 0, [], ["FAILED"]),
            (EXCEPTIONS + "src/base/base.cpp calls top _Z9Top_Otherv\n", 1,
             ["docs/layers.txt: exception src/base/base.cpp calls top _Z9Top_Otherv matches no "
              "upward call", "layer check FAILED (1 problems)"], [BASE_UP]),
            ("src/base/base.cpp calls top _Z9Top_Entryv\n", 1,
             ['exception without a "because:" line above it', BASE_DATA_UP], []),
        ]
        for tail, status, present, absent in cases:
            with self.subTest(table=tail):
                got, out, err = self.check(self.planted, tail)
                self.assertEqual(got, status, out + err)
                for text in present:
                    self.assertIn(text, err)
                for text in absent:
                    self.assertNotIn(text, err)
        # Excepted calls are still listed, with their callers.
        _, out, _ = self.check(self.planted, EXCEPTIONS)
        self.assertIn(f"  {BASE_UP} (excepted)", out)
        self.assertIn("6 upward calls across 4 folder pairs (6 excepted)", out)

    def test_inline_function_of_a_header_calling_up(self):
        status, out, err = self.check(self.inline)
        self.assertEqual(status, 1, out + err)
        self.assertIn(INLINE_UP, err)
        self.assertIn("layer check FAILED (1 problems)", err)
        # Its inline call down (Base_Holder::Get to Base_Service) is checked and allowed.
        self.assertIn("8 calls between 10 objects of 8 libraries checked", out)
        status, out, err = self.check(self.inline, "because: the fixture's reason\n"
                                      "src/base/inline.h calls top _Z9Top_Entryv\n")
        self.assertEqual(status, 0, out + err)

    def test_templates_macros_and_platform_headers_calling_up(self):
        status, out, err = self.check(self.texts)
        self.assertEqual(status, 1, out + err)
        for text in TEXT_UP:
            self.assertIn(text, err)
        self.assertIn("layer check FAILED (3 problems)", err)
        status, out, err = self.check(self.texts, "because: the fixture's reason\n"
                                      "src/base/later.h calls top _Z9Top_Entryv\n"
                                      "src/base/later.h calls top _Z8Top_Hookv\n"
                                      "platform/inline.h calls platform/layout _Z7Lay_Outv\n")
        self.assertEqual(status, 0, out + err)

    def test_templates_without_the_template_keyword_calling_up(self):
        status, out, err = self.check(self.generic)
        self.assertEqual(status, 1, out + err)
        for text in GENERIC_UP:
            self.assertIn(text, err)
        self.assertIn("layer check FAILED (3 problems)", err)

    def test_members_and_types_named_like_an_upper_function(self):
        status, out, err = self.check(self.shadows)
        self.assertEqual(status, 1, out + err)
        self.assertIn("src/base/shadows.h: its text (a template or a macro) calls Top_Entry() "
                      "of src/top/top.cpp: from base (layer 0) up to top (layer 2)", err)
        self.assertIn("layer check FAILED (1 problems)", err)
        self.assertIn("1 upward calls across 1 folder pairs", out)

    def test_names_as_the_compiler_resolves_them(self):
        status, out, err = self.check(self.forms)
        self.assertEqual(status, 1, out + err)
        upward = [(name, line) for name, _, line in FORMS if line]
        for name, line in upward:
            with self.subTest(header=name):
                self.assertIn(f"src/base/{name}: {line} of src/top/top.cpp: from base (layer 0) "
                              f"up to top (layer 2), and not in the exception list", err)
        for name, _, line in FORMS:
            if line is None:
                with self.subTest(header=name):
                    self.assertNotIn(f"src/base/{name}:", err)
        self.assertIn(f"layer check FAILED ({len(upward)} problems)", err)

    def test_what_a_reference_resolves_to(self):
        status, out, err = self.check(self.reach)
        self.assertEqual(status, 1, out + err)
        upward = [(path, line) for path, _, _, line in REACH if line]
        for path, line in upward:
            with self.subTest(path=path):
                self.assertIn(f"{path}: {line}: from base (layer 0) up to top (layer 2), and "
                              f"not in the exception list", err)
        self.assertNotIn("own_overload.h", err)
        self.assertNotIn("Draw_Namesake(int) of", err)
        self.assertIn(f"layer check FAILED ({len(upward)} problems)", err)

    def test_files_judged_by_their_contents_not_their_clocks(self):
        # A fresh planted build with the macro include not excepted: a source dated three
        # hours ahead of its fresh object still counts, and a header dated ahead is not compiled
        # again while it holds the same text.
        tree = os.path.join(self.directory, "skew")
        build, = build_trees([(tree, ["-DPLANT"])])
        tail = EXCEPTIONS.replace("src/base/base.cpp -> top/top.h\n", "")
        ahead = os.path.getmtime(os.path.join(build, "base", "base.cpp.o")) + 3 * 3600
        for path in ("src/base/base.cpp", "src/top/top.h"):
            os.utime(os.path.join(tree, path), (ahead, ahead))
        status, out, err = self.check(build, tail)
        self.assertEqual(status, 1, out + err)
        self.assertIn(BASE_MACRO_INCLUDE, err)
        self.assertIn("layer check FAILED (1 problems)", err)
        # The header's object and the names of its folder's syntax tree, both kept.
        kept = [os.path.join(build, "header-objects", name)
                for name in ("src__top__top.h.o", "folder-src__top.names")]
        made = [os.stat(path).st_mtime_ns for path in kept]
        status, out, err = self.check(build, tail)
        self.assertEqual(status, 1, out + err)
        self.assertEqual([os.stat(path).st_mtime_ns for path in kept], made)
        # The include taken out, the source (and the header) dated three hours behind its
        # object: the object was compiled from other text, so its dependency file is left
        # unread.
        with open(os.path.join(tree, "src/base/base.cpp"), encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(tree, "src/base/base.cpp"), "w", encoding="utf-8") as f:
            f.write(text.replace("#include BASE_UPPER\n", ""))
        behind = ahead - 6 * 3600
        for path in ("src/base/base.cpp", "src/top/top.h"):
            os.utime(os.path.join(tree, path), (behind, behind))
        status, out, err = self.check(build, tail)
        self.assertEqual(status, 0, out + err)
        self.assertIn("0 upward includes found by the compiler", out)
        self.assertIn("of an earlier build left unread", out)

    def test_dependency_files_left_from_an_earlier_build(self):
        # A program of no library (so no symbol of it is checked) whose include through a
        # macro, in its source or in a header it includes, is taken out after it was built:
        # its dependency file still names the upper header until the program is built again,
        # which the call check runs before. While the object is current the include counts.
        spelt = '#define SPELT "top/top.h"\n#include SPELT\n'
        cases = [("platform/layout/main.cpp", "platform/layout/main.cpp",
                  {"platform/layout/main.cpp": spelt + "int main() { return 0; }\n"}),
                 ("platform/layout/spell.h", "platform/layout/spell.h",
                  {"platform/layout/main.cpp":
                       '#include "platform/layout/spell.h"\nint main() { return 0; }\n',
                   "platform/layout/spell.h": "#pragma once\n" + spelt})]
        compiler = os.environ.get("CXX", "c++")
        for number, (edited, includer, files) in enumerate(cases):
            with self.subTest(edited=edited):
                tree = os.path.join(self.directory, f"earlier{number}")
                shutil.copytree(os.path.dirname(self.clean), tree)
                for path, text in files.items():
                    with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
                        f.write(text)
                obj = os.path.join(tree, "build", "prog.dir", "platform", "layout",
                                   "main.cpp.o")
                os.makedirs(os.path.dirname(obj))
                subprocess.run([compiler, "-std=c++20", f"-I{tree}",
                                f"-I{os.path.join(tree, 'src')}", "-MD", "-MF", obj + ".d",
                                "-c", os.path.join(tree, "platform/layout/main.cpp"), "-o",
                                obj], check=True)
                status, out, err = self.check(os.path.join(tree, "build"))
                self.assertEqual(status, 1, out + err)
                self.assertIn(f"{includer}: includes src/top/top.h (found by the compiler, not "
                              f"written as text the include check reads) and runs from the "
                              f"module's code of platform/layout to top (layer 2)", err)
                # The include taken out after the build: the object is older than its file.
                text = files[edited].replace(spelt, "")
                with open(os.path.join(tree, edited), "w", encoding="utf-8") as f:
                    f.write(text)
                later = os.path.getmtime(obj) + 10
                os.utime(os.path.join(tree, edited), (later, later))
                status, out, err = self.check(os.path.join(tree, "build"))
                self.assertEqual(status, 0, out + err)
                self.assertIn("0 upward includes found by the compiler", out)

    def test_a_program_left_from_an_earlier_build_without_the_record(self):
        # The check's record of what it saw is gone (a build folder made afresh, a removed
        # one) while a program's object, which only the build after the check renews, is
        # dated before its source, whose include through a macro was taken out since: the
        # compiler lists what the source includes now, on this run and the next.
        spelt = '#define SPELT "top/top.h"\n#include SPELT\n'
        tree = os.path.join(self.directory, "unrecorded")
        shutil.copytree(os.path.dirname(self.clean), tree)
        source = os.path.join(tree, "platform/layout/main.cpp")
        with open(source, "w", encoding="utf-8") as f:
            f.write(spelt + "int main() { return 0; }\n")
        obj = os.path.join(tree, "build", "prog.dir", "platform", "layout", "main.cpp.o")
        os.makedirs(os.path.dirname(obj))
        subprocess.run([os.environ.get("CXX", "c++"), "-std=c++20", f"-I{tree}",
                        f"-I{os.path.join(tree, 'src')}", "-MD", "-MF", obj + ".d", "-c",
                        source, "-o", obj], check=True)
        status, out, err = self.check(os.path.join(tree, "build"))
        self.assertEqual(status, 1, out + err)
        with open(source, "w", encoding="utf-8") as f:
            f.write("int main() { return 0; }\n")
        later = os.path.getmtime(obj) + 10
        os.utime(source, (later, later))
        os.remove(os.path.join(tree, "build", "header-objects", "compiled-from.json"))
        for run in ("first", "next"):
            with self.subTest(run=run):
                status, out, err = self.check(os.path.join(tree, "build"))
                self.assertEqual(status, 0, out + err)
                self.assertIn("0 upward includes found by the compiler in 10 dependency files",
                              out)
        # Put back, the include counts again although the object is older still.
        with open(source, "w", encoding="utf-8") as f:
            f.write(spelt + "int main() { return 0; }\n")
        os.utime(source, (later, later))
        status, out, err = self.check(os.path.join(tree, "build"))
        self.assertEqual(status, 1, out + err)
        self.assertIn("platform/layout/main.cpp: includes src/top/top.h (found by the compiler",
                      err)

    def test_missing_library_fails(self):
        build = os.path.join(self.directory, "partial")
        shutil.copytree(self.clean, build)
        os.remove(os.path.join(build, "libright.a"))
        status, _, err = self.check(build)
        self.assertEqual(status, 1)
        self.assertIn("libright.a: the library of right is missing (build it first)", err)


# The include check's tree: (path, text) beside the one line under test.
HEADERS = ["src/base/base.h", "src/top/top.h", "src/left/left.h", "platform/core.h",
           "platform/window/presenter.h", "platform/layout/page.h"]
# (file, include line, what the failure says, or None where the include passes)
INCLUDES = [
    ("src/base/base.cpp", "#include <top/top.h>",
     "src/base/base.cpp: #include <top/top.h> runs from base (layer 0) up to top (layer 2)"),
    ("src/base/base.cpp", '#include "top/top.h"',
     'src/base/base.cpp: #include "top/top.h" runs from base (layer 0) up to top (layer 2)'),
    ("src/base/base.cpp", "#include <platform/window/presenter.h>",
     "src/base/base.cpp: #include <platform/window/presenter.h> runs from base (layer 0) "
     "into the module's code of platform/window"),
    ("platform/core.cpp", '#include "platform/layout/page.h"',
     'platform/core.cpp: #include "platform/layout/page.h" runs from platform (layer -1) '
     "into the module's code of platform/layout"),
    ("platform/window/presenter.cpp", '#include "base/base.h"',
     'platform/window/presenter.cpp: #include "base/base.h" runs from the module\'s code of '
     "platform/window to base (layer 0), beyond its module line"),
    ("platform/window/presenter.cpp", '#include "platform/layout/page.h"',
     "from platform/window (module only) into the module's code of platform/layout"),
    ("src/top/top.cpp", "#include <base/base.h>", None),
    ("src/base/base.cpp", "#include <platform/core.h>", None),
    ("platform/window/presenter.cpp", '#include "platform/core.h"', None),
    # Every include is resolved on the include path (the top and src/, after the file's
    # own folder for a quoted one): the folder of the file it reaches counts.
    ("src/base/base.cpp", "#include <src/top/top.h>",
     "src/base/base.cpp: #include <src/top/top.h> runs from base (layer 0) up to top (layer 2)"),
    ("src/base/base.cpp", "#include <../src/top/top.h>",
     "src/base/base.cpp: #include <../src/top/top.h> runs from base (layer 0) up to top"),
    ("src/base/base.cpp", '#include "src/top/top.h"',
     'src/base/base.cpp: #include "src/top/top.h" runs from base (layer 0) up to top'),
    ("src/base/base.cpp", '#include "../top/top.h"',
     'src/base/base.cpp: #include "../top/top.h" runs from base (layer 0) up to top'),
    ("src/base/base.cpp", '#include "base.h"', None),
    ("src/top/top.cpp", '#include "src/base/base.h"', None),
    ("src/base/base.cpp", "#include <vector>", None),
    ("src/base/base.cpp", "#include <gtk/gtk.h>", None),
    ("src/base/base.cpp", "#include <sys/types.h>", None),
    # A piece that a source includes is read as the source is.
    ("src/base/rows.inc", "#include <top/top.h>",
     "src/base/rows.inc: #include <top/top.h> runs from base (layer 0) up to top (layer 2)"),
]


class IncludeCheck(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="check_layers_includes_")
        for path in HEADERS:
            os.makedirs(os.path.join(self.tree, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(self.tree, path), "w", encoding="utf-8") as f:
                f.write("#pragma once\n")
        self.table = os.path.join(self.tree, "layers.txt")
        with open(self.table, "w", encoding="utf-8") as f:
            f.write(TABLE)

    def tearDown(self):
        shutil.rmtree(self.tree)

    def test_each_include(self):
        for path, line, failure in INCLUDES:
            with self.subTest(path=path, line=line):
                source = os.path.join(self.tree, path)
                with open(source, "w", encoding="utf-8") as f:
                    f.write(f"// one include\n{line}\n")
                done = subprocess.run([sys.executable, CHECK, "--tree", self.tree,
                                       "--table", self.table], capture_output=True, text=True)
                os.remove(source)
                if failure is None:
                    self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                    self.assertIn("0 upward includes", done.stdout)
                else:
                    self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                    self.assertIn(failure, done.stderr)
                    self.assertIn("layer check FAILED (1 problems)", done.stderr)


if __name__ == "__main__":
    unittest.main()
