// Export objects: the object lines, comments, typed bodies and the readers' tolerance.
#include "environment/export_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_files.h"

using test_files::Text_Stream;
using test_files::Written;

namespace {

// Checks the object text by writing it, comparing it byte for byte and parsing it again. A test
// fills `object`, `Text()` writes it and expects the writer to return 1, and `Read_Back()` parses
// a text into `read`. The fixture owns both pointers and holds one object in each, so a test that
// replaces one has to release the old one first; `Read_Back()` does this for `read`. TearDown
// frees both, also when a test left one of them null.
struct Object : ::testing::Test {
    Export_Object *object = nullptr;
    Export_Object *read = nullptr;
    void TearDown() override {
        Free_Export_Object(object);
        Free_Export_Object(read);
    }
    std::string Text() {
        return Written([&](FILE *f) { EXPECT_EQ(Write_Export_Object(f, object), 1); });
    }
    void Read_Back(const std::string &text) {
        Free_Export_Object(read);
        Text_Stream in(text);
        read = Read_Export_Object(in.file);
    }
};

TEST_F(Object, PlainObjectLines) {
    object = Create_Export_Object(3, 5, 0, "S1", 0, nullptr);
    ASSERT_NE(object, nullptr);
    // The first line holds type in hex, id, name, flags and a header comment mark. The next holds
    // the kind word, and the last the three counts of an empty parameter list.
    EXPECT_EQ(Text(), "\n0x3 5 «S1» 0 0\n0\n0 0 0\n");
    Read_Back(Text());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->body_ops, nullptr);
    EXPECT_EQ(read->body, nullptr);
    EXPECT_STREQ(read->header.name, "S1");
}

TEST_F(Object, KindWordsWithBodyAndComment) {
    // The kind word joins the body kind with bit 28, which marks a comment: 268435456 + 1 =
    // 268435457. The comment block comes before the body. Its literal is split after \xAE because
    // the letter c is itself a hex digit and would otherwise be taken into the escape.
    struct Case {
        int body_kind;
        const char *comment;
        std::string text;
    } cases[] = {
        {1, nullptr, "\n0x3 5 «S1» 0 0\n1\n0 0 0\n0\n\n#YXP_OBJECT_EOD\n"},
        {0, "c",
         "\n0x3 5 «S1» 0 0\n268435456\n0 0 0\nTXB1\n\xAE"
         "c\xAF\n#YXP_OBJECT_EOC\n"},
        {1, "c",
         "\n0x3 5 «S1» 0 0\n268435457\n0 0 0\nTXB1\n\xAE"
         "c\xAF\n#YXP_OBJECT_EOC\n0\n\n"
         "#YXP_OBJECT_EOD\n"},
    };
    for (const Case &c : cases) {
        Free_Export_Object(object);
        object = Create_Export_Object(3, 5, 0, "S1", c.body_kind, nullptr);
        Set_Export_Object_Comment(object, c.comment);
        EXPECT_EQ(Text(), c.text);
        // The extra text checks that the reader copes with whatever follows the object's end mark.
        Read_Back(c.text + "rest");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->body_ops != nullptr, c.body_kind == 1);
        EXPECT_EQ(read->body != nullptr, c.body_kind == 1);
        // EXPECT_STREQ takes two null pointers as equal, so the first case demands a null comment
        // and not an empty one.
        EXPECT_STREQ(Get_Export_Object_Comment(read), c.comment);
    }
}

TEST_F(Object, TypedBodyWithAndWithoutList) {
    object = Create_Export_Object(3, 1, 0, "B", 1, nullptr);
    // Kind 1 with a null body argument makes the object bring its own body, which this test fills
    // but never frees.
    Typed_Body *body = (Typed_Body *)object->body;
    body->flags = 2;
    Resize_Param_List(&body->params, 1, 0, 0);
    body->params.ints[0] = 9;
    std::string text = Text();
    EXPECT_EQ(text, "\n0x3 1 «B» 0 0\n1\n0 0 0\n2\n\n#YXP_OBJECT_EOD\n"); // no list: bit 0 off
    Read_Back(text);
    ASSERT_NE(read, nullptr);
    Typed_Body *back = (Typed_Body *)read->body;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 2);
    EXPECT_EQ(back->params.int_count, 0);

    // Bit 0 decides whether the list is written: 2 is binary 10 and dropped the 9 above, 3 is
    // binary 11 and writes it.
    body->flags = 3;
    text = Text();
    EXPECT_EQ(text, "\n0x3 1 «B» 0 0\n1\n0 0 0\n3\n1 0 0\n 9\n\n#YXP_OBJECT_EOD\n");
    // This frees the object that `back` points into, so the body has to be fetched again from
    // `read`.
    Read_Back(text);
    EXPECT_EQ(Get_Param_Int(&((Typed_Body *)read->body)->params, 0), 9);
}

TEST_F(Object, EmptyCommentIsWrittenAndReadsBackAsNone) {
    object = Create_Export_Object(3, 5, 0, "S1", 0, nullptr);
    ASSERT_EQ(Set_Export_Object_Comment(object, ""), 1);
    EXPECT_STREQ(Get_Export_Object_Comment(object), "");
    std::string text = Text();
    // An empty comment still sets bit 28 and writes a block of length 0, but the reader returns
    // null for it. Empty and missing comments therefore differ only until the object is written
    // and read.
    EXPECT_EQ(text, "\n0x3 5 «S1» 0 0\n268435456\n0 0 0\nTXB0\n#YXP_OBJECT_EOC\n");
    Read_Back(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Get_Export_Object_Comment(read), nullptr);
    EXPECT_EQ(Set_Export_Object_Comment(object, nullptr), 1);
    EXPECT_EQ(Get_Export_Object_Comment(object), nullptr);
}

TEST_F(Object, ReadersPassOverAndTolerate) {
    Read_Back("\n0x3 5 «S1» 0 0\n7\n0 0 0\nfremder Inhalt\n\n#YXP_OBJECT_EOD\n0x4 1 «next» 0 0\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->body_ops, nullptr);
    // Two reads from one stream show that the unknown body of kind 7 is skipped just up to its end
    // mark, leaving the next object intact.
    Text_Stream in(
        "\n0x3 5 «S1» 0 0\n7\n0 0 0\nx\n#YXP_OBJECT_EOD\n\n0x4 1 «next» 0 0\n0\n0 0 0\n");
    Export_Object *first = Read_Export_Object(in.file);
    Export_Object *second = Read_Export_Object(in.file);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->header.name, "next");
    Free_Export_Object(first);
    Free_Export_Object(second);

    Read_Back("\n0x3 5 «S1» 0 0\n0\n2 0 0\n 1\n"); // ends inside the list
    EXPECT_EQ(read, nullptr);
    Read_Back("\n0x3 5 «S1» 0 0\n1\n0 0 0\n"); // a kind-1 object whose body is missing
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->body, nullptr);
    Read_Back("\n0x3 5 «S1» 0 0\n"); // no kind word
    EXPECT_EQ(read, nullptr);
    Read_Back("\nkein Objekt\n");
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(Read_Export_Object(nullptr), nullptr);
    EXPECT_EQ(Write_Export_Object(nullptr, nullptr), 0);
}

TEST_F(Object, OtherBodyKindsStoreThePointerOnly) {
    // The body lives on the stack, so TearDown would break if freeing the object also freed a body
    // of kind 9.
    int foreign = 4;
    object = Create_Export_Object(4, 1, 0, nullptr, 9, &foreign);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->body, &foreign);
    EXPECT_EQ(object->body_ops, nullptr);
    EXPECT_EQ(Text(), "\n0x4 1 «» 0 0\n0\n0 0 0\n"); // neither written nor freed
}

} // namespace
