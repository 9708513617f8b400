// Export blocks: markers, block header and terminator, parameter-object keys and searches,
// result values, and a whole block written, read back section by section and cut at every
// byte.
#include "environment/export_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/memory.h"
#include "tests/support/test_files.h"

using test_files::Text_Stream;
using test_files::Written;

namespace {

char *Dup(const char *text) {
    return Mem_Strdup(__FILE__, __LINE__, "test", text);
}

// Writes just the fields listed and leaves any later ones as they were; a key has seven, so the
// callers list all seven.
void Set_Key(int32_t *key, std::initializer_list<int> fields) {
    int i = 0;
    for (int f : fields)
        key[i++] = f;
}

TEST(ExportSections, MarkerTexts) {
    EXPECT_STREQ(Get_Export_Section_Marker(1), "#YXP_HEADER");
    EXPECT_STREQ(Get_Export_Section_Marker(2), "#YXP_EINWNCHW");
    EXPECT_STREQ(Get_Export_Section_Marker(3), "#YXP_OBJECTS");
    EXPECT_STREQ(Get_Export_Section_Marker(4), "#YXP_PARAM");
    // Numbers outside 1 to 4 give a placeholder text, not a null pointer.
    for (int other : {0, 5, -1})
        EXPECT_STREQ(Get_Export_Section_Marker(other), "#YXP_??????");
    EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_Export_Section_Marker(f, 4), 1); }),
              "\n#YXP_PARAM\n");
    EXPECT_EQ(Write_Export_Section_Marker(nullptr, 4), 0);
}

// The argument becomes the second number of the object line, and 7 is accepted like 1 and 2. The
// same call with 7 closes the block that Write_Piece writes.
TEST(ExportTerminator, OneObjectWithTheIdOfEachUse) {
    std::string text = Written([](FILE *f) {
        EXPECT_EQ(Write_Export_Block_End(f, 1), 1);
        EXPECT_EQ(Write_Export_Block_End(f, 2), 1);
    });
    EXPECT_EQ(text, "\n0x1 1 «End_Of_YRDExportBlock» -1 0\n0\n0 0 0\n"
                    "\n0x1 2 «End_Of_YRDExportBlock» -1 0\n0\n0 0 0\n");
    EXPECT_EQ(Written([](FILE *f) { Write_Export_Block_End(f, 7); }),
              "\n0x1 7 «End_Of_YRDExportBlock» -1 0\n0\n0 0 0\n");
    EXPECT_EQ(Write_Export_Block_End(nullptr, 3), 0);
}

// An object of type 3 is refused with null. The accepted one arrives with 4 integers, 1 double and
// 1 string and leaves with 3, 0 and 6, nine entries together: the string that was there survives,
// and the last added slot is null.
TEST(ExportHeader, OnlyTypeTwoIsTakenAndSizedToNineEntries) {
    Text_Stream member("\n0x3 1 «S» 0 0\n0\n0 0 0\n");
    EXPECT_EQ(Read_Export_Header_Object(member.file), nullptr);
    Text_Stream header("\n0x2 1 «YRDExportObject_Header» 0 0\n0\n4 1 1\n 1 5 77 9\n 2.0\n«a»\n");
    Export_Object *object = Read_Export_Header_Object(header.file);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->params.int_count, 3);
    EXPECT_EQ(object->params.double_count, 0);
    EXPECT_EQ(object->params.string_count, 6);
    EXPECT_STREQ(object->params.strings[0], "a");
    EXPECT_EQ(object->params.strings[5], nullptr);
    Free_Export_Object(object);
}

TEST(ParamObjKey, LinesReadAndWritten) {
    int32_t key[7];
    Set_Key(key, {3, -1, 12, -1, -1, -1, 0});
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_Param_Obj_Key(f, key), 1); }),
              "3|-1|12|-1|-1|-1|0\n");
    // Fields missing at the end of a line become -1, and fields past the seventh are dropped with
    // the rest of their line. A blank before the separator stops the reading with result 0, but
    // the 3 already read stays in the key and the separator stays in the stream. Line breaks and
    // blanks before the first number are skipped.
    struct Case {
        const char *line;
        int result;
        std::vector<int> key;
        const char *rest;
    } cases[] = {
        {"3|-1|12\nx", 1, {3, -1, 12, -1, -1, -1, -1}, "x"},
        {"1|2|3|4|5|6|7|8\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
        {"3 |12\n", 0, {3, -1, -1, -1, -1, -1, -1}, "|12\n"},
        {"\n 4\nx", 1, {4, -1, -1, -1, -1, -1, -1}, "x"},
        {"a|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Case &c : cases) {
        Text_Stream in(c.line);
        EXPECT_EQ(Read_Param_Obj_Key(in.file, key), c.result) << c.line;
        EXPECT_EQ(std::vector<int>(key, key + 7), c.key) << c.line;
        if (c.rest) {
            EXPECT_EQ(in.Rest(), c.rest) << c.line;
        }
    }
    // The key still holds the outcome of the last case, all -1. Valid fields are 0 to 6, so index
    // 7 yields 0, as a null key does.
    EXPECT_EQ(Get_Param_Obj_Key_Field(key, 0), -1);
    EXPECT_EQ(Get_Param_Obj_Key_Field(key, 7), 0);
    EXPECT_EQ(Get_Param_Obj_Key_Field(nullptr, 0), 0);
}

TEST(ParamObj, PatternSearchPassesOverOtherKeys) {
    Text_Stream in("\n<YXP\n3|0|11|-1|-1|-1|-1\n0 1 0\n 1.0\n"
                   "\n<YXP\n3|0|12|-1|-1|-1|-1\n0 1 0\n 2.0\n");
    int32_t pattern[7];
    // A -1 in the pattern matches any value, so the 0 in field 1 is accepted while the 11 in field
    // 2 is not: the first object is passed over and the second returned. The result carries the
    // key from the stream, not the pattern.
    Set_Key(pattern, {3, -1, 12, -1, -1, -1, -1});
    Export_Param_Obj object;
    Init_Param_Obj(&object);
    ASSERT_EQ(Read_Param_Obj(in.file, pattern, &object), 1);
    EXPECT_EQ(object.key[1], 0);
    EXPECT_EQ(object.key[2], 12);
    EXPECT_DOUBLE_EQ(Get_Param_Obj_Double(&object, 0), 2.0);
    Free_Param_Obj_List(&object);
    // The second object has been consumed, so the same search now runs to the end of the stream
    // and reports 0.
    EXPECT_EQ(Read_Param_Obj(in.file, pattern, &object), 0);
    // A null pattern accepts any key, which is how Read_Block takes the next object whatever its
    // key is; a null key matches nothing.
    EXPECT_EQ(Match_Param_Obj_Key(object.key, nullptr), 1);
    EXPECT_EQ(Match_Param_Obj_Key(nullptr, pattern), 0);
}

// Each double holds its own index, so a value read back tells the position it came from: id 6
// gives 6.0 and id 24 gives 12.0. Field 6 of the key selects the kind of result and with it the
// names that apply, which is why the test changes it between lookups.
TEST(ResultObj, ValuesThroughTheNameTables) {
    Result_Obj *result = Create_Result_Obj();
    ASSERT_NE(result, nullptr);
    Resize_Param_Obj_List(&result->base, 1, 13, 0);
    for (int i = 0; i < 13; i++)
        result->base.params.doubles[i] = i * 1.0;
    result->base.params.ints[0] = 4;
    result->base.key[6] = 0;
    int ids[] = {6, 24};
    double values[2] = {-1, -1};
    EXPECT_EQ(Get_Result_Obj_Values(result, ids, 2, values), 1);
    EXPECT_DOUBLE_EQ(values[0], 6.0);  // N
    EXPECT_DOUBLE_EQ(values[1], 12.0); // kmod
    int support_id[] = {12};
    Get_Result_Obj_Values(result, support_id, 1, values);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
    EXPECT_DOUBLE_EQ(Get_Result_Obj_Kmod(result), 0.0); // kind 0 has none
    result->base.key[6] = 3;
    EXPECT_DOUBLE_EQ(Get_Result_Obj_Kmod(result), 12.0);
    EXPECT_EQ(Get_Result_Obj_First_Int(result), 4);
    Get_Result_Obj_Values(result, support_id, 1, values);
    EXPECT_DOUBLE_EQ(values[0], 0.0); // ur is at position 0

    // For this kind a lookup by id fails, returns 0 and overwrites the outputs with zeros. Without
    // an id list the first values are taken by position, so three[2] is doubles[2].
    result->base.key[6] = 5;
    double three[3];
    EXPECT_EQ(Get_Result_Obj_Values(result, nullptr, 3, three), 1);
    EXPECT_DOUBLE_EQ(three[2], 2.0);
    EXPECT_EQ(Get_Result_Obj_Values(result, ids, 2, values), 0);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
    EXPECT_DOUBLE_EQ(values[1], 0.0);
    Free_Result_Obj(result);

    const Result_Name_Table *member = Get_Result_Name_Table(2);
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(member->entries[7].name, "V\xC1");
    EXPECT_STREQ(member->entries[3].unit, "\x89");
    EXPECT_EQ(Find_Result_Name_Index(Get_Result_Name_Table(1), 24), 12);
    // An id that a table lacks gives a null entry, and a kind without a table gives a null table,
    // so callers have to test both.
    EXPECT_EQ(Find_Result_Name_Entry(member, 13), nullptr);
    EXPECT_EQ(Get_Result_Name_Table(4), nullptr);
}

TEST(ExportSearch, FindsByTypeAndIdOrSaysNotFound) {
    Export_Param_Obj a, b;
    Init_Param_Obj(&a);
    Init_Param_Obj(&b);
    Set_Key(a.key, {3, 0, 11, -1, -1, -1, -1});
    Set_Key(b.key, {3, 0, 12, -1, -1, -1, -1});
    Export_Block block{};
    Init_Pointer_Array(&block.param_objects, 0);
    Insert_Pointer_Array_Item(&block.param_objects, 0, &a);
    // The empty slot between a and b makes the search step over a null pointer before it reaches
    // b.
    Insert_Pointer_Array_Item(&block.param_objects, 1, nullptr);
    Insert_Pointer_Array_Item(&block.param_objects, 2, &b);
    // This struct takes the ID first and the type second, the reverse of the arguments of
    // Find_Param_Obj_By_Type_And_ID. In the seven-field key the type is field 0 and the ID field
    // 2.
    Export_Param_Key key = {12, 3};
    EXPECT_EQ(Find_YRDExportParam_Obj(&key, &block), &b);
    EXPECT_EQ(Find_Param_Obj_By_Type_And_ID(3, 11, &block), &a);
    Remove_Pointer_Array_Item(&block.param_objects, 2);
    // Two lookups fail but one message is expected: a null key returns null without printing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_YRDExportParam_Obj(&key, &block), nullptr);
    EXPECT_EQ(Find_YRDExportParam_Obj(nullptr, &block), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_YRDExportParam_Obj: (type=3, ID=12) nicht gefunden\n");
    Clear_Pointer_Array(&block.param_objects);
}

// A whole block in memory, as written and as read back.
struct Block {
    Export_Object *header = nullptr;
    Export_Object *members[2] = {};
    Export_Param_Obj params[2];
    Result_Obj result;
    Export_Object *terminator = nullptr;
    int markers[3] = {0, 0, 0};
    // The parameter objects and the result are initialised even when nothing is read into them
    // later, because the destructor frees them in any case.
    Block() {
        Init_Param_Obj(&params[0]);
        Init_Param_Obj(&params[1]);
        Init_Result_Obj(&result);
    }
    // After a cut, Read_Block leaves null for the objects it could not read, so Free_Export_Object
    // is called with null pointers here.
    ~Block() {
        Free_Export_Object(header);
        for (Export_Object *m : members)
            Free_Export_Object(m);
        Free_Param_Obj_List(&params[0]);
        Free_Param_Obj_List(&params[1]);
        Free_Param_Obj_List(&result.base);
        Free_Export_Object(terminator);
    }
};

// Pieces of a written block in order; the writer records the offset behind each.
enum {
    // The order is the file order, since Write_Block runs through the values from 0. Both members,
    // and both parameter objects, must stay adjacent, because Write_Piece gets their index by
    // subtraction: P_MEMBER1 - P_MEMBER0 = 1. PIECES stays last, as it is the count and the array
    // size.
    P_MARK1,
    P_HEADER,
    P_MARK3,
    P_MEMBER0,
    P_MEMBER1,
    P_MARK4,
    P_PARAM0,
    P_PARAM1,
    P_RESULT,
    P_END,
    PIECES
};

// Writes one piece; 1 when written.
int Write_Piece(FILE *f, const Block &b, int piece) {
    switch (piece) {
    case P_MARK1:
        return Write_Export_Section_Marker(f, 1);
    case P_HEADER:
        return Write_Export_Header_Object(f, b.header);
    case P_MARK3:
        return Write_Export_Section_Marker(f, 3);
    case P_MEMBER0:
    case P_MEMBER1:
        return Write_Export_Object(f, b.members[piece - P_MEMBER0]);
    case P_MARK4:
        return Write_Export_Section_Marker(f, 4);
    case P_PARAM0:
    case P_PARAM1:
        return Write_Param_Obj(f, &b.params[piece - P_PARAM0]);
    case P_RESULT:
        return Write_Param_Obj(f, &b.result.base);
    default:
        // A block built by Fill_Block has no terminator object, so the end is written directly; a
        // block read back has one and writes that. Both ways must give the same bytes for the
        // round trip to hold.
        return b.terminator ? Write_Export_Object(f, b.terminator) : Write_Export_Block_End(f, 7);
    }
}

std::string Write_Block(const Block &b, std::vector<size_t> *ends = nullptr) {
    return Written([&](FILE *f) {
        for (int p = 0; p < PIECES; p++) {
            EXPECT_EQ(Write_Piece(f, b, p), 1) << "piece " << p;
            // Flushing before the position is taken puts the whole piece into the file by then.
            // The offsets are appended, so ends should be empty at the start.
            fflush(f);
            if (ends)
                ends->push_back((size_t)ftell(f));
        }
    });
}

// Reads section by section; ok[p] tells which pieces were read.
void Read_Block(FILE *f, Block *b, bool ok[PIECES]) {
    // Sections are read in file order because the stream only moves forward. Objects are attempted
    // only when their marker was found; the terminator is attempted regardless. Each entry of ok
    // is assigned on every call, so the caller may pass an uninitialised array.
    ok[P_MARK1] = Find_Export_Section_Marker(f, 1, 1) != 0;
    b->header = ok[P_MARK1] ? Read_Export_Header_Object(f) : nullptr;
    ok[P_HEADER] = b->header != nullptr;
    ok[P_MARK3] = Find_Export_Section_Marker(f, 3, 0) != 0;
    for (int i = 0; i < 2; i++) {
        b->members[i] = ok[P_MARK3] ? Read_Export_Object(f) : nullptr;
        ok[P_MEMBER0 + i] = b->members[i] != nullptr;
    }
    ok[P_MARK4] = Find_Export_Section_Marker(f, 4, 0) != 0;
    for (int i = 0; i < 2; i++)
        ok[P_PARAM0 + i] = ok[P_MARK4] && Read_Param_Obj(f, nullptr, &b->params[i]) == 1;
    // The result is stored as an ordinary parameter object, so it is read through its base, in its
    // place after the two others.
    ok[P_RESULT] = ok[P_MARK4] && Read_Param_Obj(f, nullptr, &b->result.base) == 1;
    b->terminator = Read_Export_Object(f);
    ok[P_END] = b->terminator != nullptr;
}

struct Environment {
    // Fixed values keep the golden text independent of the shell that runs the test. Create it
    // before Fill_Block, which creates the header object. The suffix is removed rather than set,
    // so an inherited one cannot get in, and the destructor has no need to list it.
    Environment() {
        setenv("YRD_APPLICATION_NUMBER", "5", 1);
        setenv("YRD_OBJECT_ID", "77", 1);
        setenv("YRD_FILERNAME", "Ablage", 1);
        setenv("YRD_BASICNAME", "Rahmen-Ecke", 1);
        unsetenv("YRD_SUFFIXNAME");
        setenv("YRD_PROGRAMNAME", "Stahlbau", 1);
        setenv("YRD_PROGRAMSTRING", "Träger und Stützen", 1);
        setenv("YRD_VERSIONSTRING", "2.1", 1);
    }
    ~Environment() {
        for (const char *name :
             {"YRD_APPLICATION_NUMBER", "YRD_OBJECT_ID", "YRD_FILERNAME", "YRD_BASICNAME",
              "YRD_PROGRAMNAME", "YRD_PROGRAMSTRING", "YRD_VERSIONSTRING"})
            unsetenv(name);
    }
};

void Fill_Block(Block *b) {
    b->header = Create_Export_Header_Object();
    Export_Object *m = b->members[0] = Create_Export_Object(3, 1, 0, "Stab 1", 0, nullptr);
    int ints[] = {1, 2};
    double doubles[] = {0.0, 3000.0, -12.5};
    const char *strings[] = {"HEA 200"};
    Put_Param_Values(&m->params, ints, nullptr, 2, nullptr, doubles, nullptr, 3, nullptr, strings,
                     nullptr, 1, nullptr);
    m = b->members[1] = Create_Export_Object(3, 2, 4, "Stütze", 1, nullptr);
    // The line break here, and the percent sign and closing line break in the object comment,
    // carry characters through the round trip that a line reader or a format string would alter.
    Set_Export_Header_Comment(Dup("Kopf\nkommentar"), &m->header);
    Set_Export_Object_Comment(m, "Bemerkung: 100 % frei\n");
    // The slot must exist before ints[0] is assigned.
    Resize_Param_List(&m->params, 1, 0, 0);
    m->params.ints[0] = 3;
    // The cast holds only for an object created with a typed body. The flags combine to 9.
    Typed_Body *body = (Typed_Body *)m->body;
    body->flags = 1 | 8;
    int body_ints[] = {5};
    double body_doubles[] = {1.5, -2.25};
    // The empty second string still counts as an entry and has to come back as one.
    const char *body_strings[] = {"S235", ""};
    Put_Param_Values(&body->params, body_ints, nullptr, 1, nullptr, body_doubles, nullptr, 2,
                     nullptr, body_strings, nullptr, 2, nullptr);
    Set_Key(b->params[0].key, {3, -1, 12, -1, -1, -1, 0});
    double p0[] = {250.0};
    Put_Param_Values(&b->params[0].params, nullptr, nullptr, 0, nullptr, p0, nullptr, 1, nullptr,
                     nullptr, nullptr, 0, nullptr);
    Set_Key(b->params[1].key, {4, 0, 11, 2, -1, 6, -1});
    const char *p1[] = {"Knoten 11"};
    Put_Param_Values(&b->params[1].params, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                     nullptr, p1, nullptr, 1, nullptr);
    Set_Key(b->result.base.key, {3, 0, 12, 1, -1, -1, 2});
    double r[13];
    // Gives -7.5 at index 0, 0 at index 6 and 6.25 at index 11, so both signs and fractions are
    // covered. Index 12, the kmod position, is then replaced by 0.9, which the test reads back by
    // name.
    for (int i = 0; i < 13; i++)
        r[i] = (i - 6) * 1.25;
    r[12] = 0.9;
    int r_ints[] = {4};
    Put_Param_Values(&b->result.base.params, r_ints, nullptr, 1, nullptr, r, nullptr, 13, nullptr,
                     nullptr, nullptr, 0, nullptr);
}

TEST(ExportBlock, RoundTripIsByteIdenticalAndEveryPrefixReadsSafely) {
    Environment environment;
    Block original;
    Fill_Block(&original);
    std::vector<size_t> ends;
    // ends[p] is the offset just behind piece p, so piece p occupies the text from ends[p - 1] up
    // to ends[p], with 0 as the start of the first.
    std::string text = Write_Block(original, &ends);
    test_files::Expect_Golden("export_block.txt", text);

    Block back;
    bool ok[PIECES];
    {
        Text_Stream in(text);
        Read_Block(in.file, &back, ok);
    }
    for (int p = 0; p < PIECES; p++)
        EXPECT_TRUE(ok[p]) << "piece " << p;
    EXPECT_EQ(Get_Result_Obj_Kmod(&back.result), 0.9);
    // Comparing the rewritten text covers each field that is written, without a comparison per
    // field.
    EXPECT_EQ(Write_Block(back), text);

    // Every cut: nothing crashes or leaks, and what ends before the cut reads back equal.
    for (size_t cut = 1; cut < text.size(); cut++) {
        // A fresh block for each cut: whatever was read from the prefix is freed at the end of the
        // pass, before the next cut.
        Block part;
        bool read[PIECES];
        Text_Stream in(text.substr(0, cut));
        Read_Block(in.file, &part, read);
        size_t start = 0;
        for (int p = 0; p < PIECES; p++) {
            // Only pieces lying wholly within the prefix must be read. One that the cut goes
            // through may succeed or fail, and its outcome is not checked.
            if (ends[p] <= cut) {
                ASSERT_TRUE(read[p]) << "cut " << cut << " piece " << p;
                std::string piece = Written([&](FILE *f) { Write_Piece(f, part, p); });
                // A marker carries no data and is written from its number alone, so for these
                // pieces the flag is the whole check.
                if (p != P_MARK1 && p != P_MARK3 && p != P_MARK4) {
                    ASSERT_EQ(piece, text.substr(start, ends[p] - start))
                        << "cut " << cut << " piece " << p;
                }
            }
            // Moves on for each piece, also for markers and pieces behind the cut, so that start
            // is always the end of the previous piece.
            start = ends[p];
        }
    }
}

} // namespace
