#include "frame/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "oli/output_options.h"
#include "platform/recording.h"
#include "profile/profile_text.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

using frame_test::Fill_Record;
using frame_test::Frame_Test;
using frame_test::Written;
using test_files::Text_Stream;

class Position : public Frame_Test {
  protected:
    std::string Write(Typified_Connection *r) {
        return Written([&](FILE *f) { EXPECT_EQ(Write_Typified_Connection(f, r), 0); });
    }
    int Read(const std::string &text) {
        Text_Stream in(text);
        return Read_Typified_Connection(in.file, &record);
    }
};

TEST_F(Position, DefaultsOfANewPosition) {
    Set_Typified_Connection_Defaults(&record);
    EXPECT_EQ(record.kind, JOINT_BEAM_SPLICE);
    EXPECT_EQ(record.bolt_class, 5);
    EXPECT_EQ(record.steel_grade, 0);
    EXPECT_EQ(record.entry.id, 0);
    EXPECT_STREQ(record.entry.profile_name, "");
    EXPECT_EQ(record.column.kind, 0);
    EXPECT_EQ(record.loads.count, 1);
    EXPECT_EQ(record.loads.kind, LOAD_KIND_RESISTANCES_ONLY);
    EXPECT_EQ(record.options.print_graphics, 1);
    EXPECT_EQ(record.options.print_input_parameters, 0);
    EXPECT_EQ(record.options.print_sketches, 0);
    EXPECT_EQ(record.options.print_design_values, 1);
    ASSERT_NE(record.results, nullptr);
    EXPECT_EQ(record.result_count, 1);
    EXPECT_EQ(record.governing_combination, -1);
    Set_Typified_Connection_Defaults(nullptr); // ignored
}

// The reset reads no catalogue: without one read before, it takes the id alone.
TEST_F(Position, ResetTakesEntry433AndColumnHE280A) {
    Fill_Record(&record);
    Reset_Typified_Connection(&record);
    EXPECT_EQ(record.entry.id, 433);
    EXPECT_STREQ(record.entry.profile_name, "");
    EXPECT_EQ(record.entry.h_p, 0.0);
    Free_Typified_Connection(&record);

    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Fill_Record(&record);
    Reset_Typified_Connection(&record);
    EXPECT_EQ(record.entry.id, 433);
    EXPECT_STREQ(record.entry.profile_name, "IPE300");
    EXPECT_STREQ(record.entry.connection_type, "IH3.1");
    EXPECT_EQ(record.entry.h_p, 380.0);
    EXPECT_STREQ(record.column.name, "HE280A");
    EXPECT_EQ(record.kind, JOINT_BEAM_SPLICE);
    EXPECT_EQ(record.options.remarks, nullptr);
}

// The whole record: written, read and written again gives the same bytes.
TEST_F(Position, WriteReadWriteIsByteIdentical) {
    Typified_Connection original = {};
    Fill_Record(&original);
    std::string first = Write(&original);
    ASSERT_EQ(Read(first), 0);
    std::string second = Write(&record);
    EXPECT_EQ(first, second);

    EXPECT_EQ(record.kind, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(record.bolt_class, 6);
    EXPECT_EQ(record.steel_grade, 2);
    EXPECT_EQ(record.mirrored, 1);
    EXPECT_EQ(record.column_stiffeners, 1);
    EXPECT_STREQ(record.entry.profile_name, "IPE 300");
    EXPECT_STREQ(record.entry.bolt_size, "M20");
    EXPECT_EQ(record.entry.a_f, 23.25);
    EXPECT_TRUE(Compare_Profile_Record(&original.column, &record.column));
    EXPECT_EQ(record.loads.count, 3);
    EXPECT_STREQ(record.loads.face_loads_ec3[2].name, "LK 3");
    EXPECT_EQ(record.loads.face_loads_ec3[2].values[M_b1], 3.0e8);
    EXPECT_STREQ(record.options.remarks, "Vorbemerkung zur Position");
    EXPECT_EQ(record.options.result_detail, 1);
    // The texts stay as the user gave them.
    EXPECT_STREQ(original.entry.profile_name, "IPE 300");
    Free_Typified_Connection(&original);
}

TEST_F(Position, TextsAreWrittenAsFixedWords) {
    Typified_Connection original = {};
    Fill_Record(&original);
    std::string text = Write(&original);
    EXPECT_NE(text.find("\n IPE~300" + std::string(32, '~') + " IH3.1 M20~\n"), std::string::npos)
        << text;
    Free_Typified_Connection(&original);

    Set_Typified_Connection_Defaults(&record);
    text = Write(&record);
    EXPECT_NE(text.find("\n 0\n " + std::string(39, '~') + " ~~~~~ ~~~~\n"), std::string::npos);
    ASSERT_EQ(Read(text), 0);
    EXPECT_STREQ(record.entry.profile_name, "");
    EXPECT_STREQ(record.entry.connection_type, "");
    // The reader prepares the column's steel, which a new position has not done yet:
    // from its first reading on, a file of a new position stays the same.
    std::string stable = Write(&record);
    ASSERT_EQ(Read(stable), 0);
    EXPECT_EQ(Write(&record), stable);
}

// What an older or odd file gives, line by line from a version-2 file of the defaults.
class Position_Versions : public Position {
  protected:
    void SetUp() override {
        Position::SetUp();
        Typified_Connection defaults = {};
        Set_Typified_Connection_Defaults(&defaults);
        defaults.loads.kind = LOAD_KIND_FACE_EC3;
        current = Write(&defaults);
        Free_Typified_Connection(&defaults);
    }
    // The file with another version number and without the mirrored flag.
    std::string Version(int version) const {
        std::string text = " " + std::to_string(version) + current.substr(current.find('\n'));
        if (version < 2)
            text = text.substr(0, text.rfind(" 0\n"));
        return text;
    }
    std::string current;
};

TEST_F(Position_Versions, OlderVersionsReadWithoutMirroredFlag) {
    ASSERT_EQ(Read(Version(1)), 0);
    EXPECT_EQ(record.mirrored, 0);
    EXPECT_EQ(record.loads.kind, LOAD_KIND_FACE_EC3);
}

TEST_F(Position_Versions, VersionZeroShowsTheWeldNoticeOutsideRefresh) {
    struct Case {
        int refresh, load_kind, notices;
    } cases[] = {{0, LOAD_KIND_FACE_EC3, 1}, {1, LOAD_KIND_FACE_EC3, 0}};
    for (const Case &c : cases) {
        Refresh_Mode = c.refresh;
        Clear_Platform_Calls();
        ASSERT_EQ(Read(Version(0)), 0);
        EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), c.notices) << c.refresh;
        if (c.notices) {
            EXPECT_EQ(test_files::Last_Message_Box(),
                      "Schweißnähte|*** Nachweis der Schweißnähte ***"
                      "|Nach der konventionellen Methode werden die Querkräfte"
                      "|jetzt alleine von den Stegnähten übernommen");
        }
    }
    // Resistances only: no notice.
    Typified_Connection defaults = {};
    Set_Typified_Connection_Defaults(&defaults);
    std::string v0 = Write(&defaults);
    Free_Typified_Connection(&defaults);
    v0 = " 0" + v0.substr(2, v0.rfind(" 0\n") - 2);
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    ASSERT_EQ(Read(v0), 0);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
}

TEST_F(Position_Versions, NewerVersionIsRefused) {
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    EXPECT_EQ(Read(Version(3)), 1);
    EXPECT_NE(test_files::Last_Message_Box().find("ACHTUNG"), std::string::npos);
    Refresh_Mode = 1;
    Clear_Platform_Calls();
    EXPECT_EQ(Read(Version(3)), 1);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
}

TEST_F(Position_Versions, NegativeVersionIsTheDefaultConnection) {
    for (const char *rest : {"", " garbage that is never read\n", " 2 0 0 0\n"}) {
        ASSERT_EQ(Read(std::string(" -1\n") + rest), 0) << rest;
        EXPECT_EQ(record.entry.id, 433);
        EXPECT_STREQ(record.entry.profile_name, "IPE300");
        EXPECT_EQ(record.entry.t_p, 20.0);
        EXPECT_STREQ(record.column.name, "HE280A");
        EXPECT_EQ(record.column.kind, PROFILE_KIND_CATALOGUE);
    }
}

TEST_F(Position_Versions, StoredLoadKindZeroReadsAsTwo) {
    std::string text = current;
    // The load table's kind is the first number after its version line " 6".
    size_t table = text.find("\n 6\n 2 ");
    ASSERT_NE(table, std::string::npos);
    text[table + 5] = '0';
    ASSERT_EQ(Read(text), 0);
    EXPECT_EQ(record.loads.kind, LOAD_KIND_FACE_EC3);
    // The fallback is kept for the list to tell; a file of kind 2 has none.
    EXPECT_EQ(record.load_kind_fallback, 1);
    ASSERT_EQ(Read(current), 0);
    EXPECT_EQ(record.load_kind_fallback, 0);
}

TEST_F(Position_Versions, DamagedFilesFail) {
    std::string entry_line = "\n " + std::string(39, '~') + " ~~~~~ ~~~~\n";
    size_t words = current.find(entry_line);
    ASSERT_NE(words, std::string::npos);
    std::string before = current.substr(0, words + 2);
    std::string after = current.substr(words + entry_line.size() - 1);
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"three of the four numbers", " 2\n 1 5 0\n"},
        {"profile word of 40 characters", before + std::string(40, 'P') + " IH1.1 M20" + after},
        {"type word of 6 characters", before + std::string(39, '~') + " IH1.12 M20" + after},
        {"bolt word of 6 characters", before + std::string(39, '~') + " IH1.1 M20000" + after},
        {"six of seven dimensions", current.substr(0, current.find(" 0.000000\n", words))},
        {"no mirrored flag", current.substr(0, current.rfind(" 0\n"))},
        {"plate thickness not a number",
         before + std::string(39, '~') + " IH1.1 M20\n nan" + after.substr(after.find(' ', 2))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(c.text), 1) << c.what;
    EXPECT_EQ(Read_Typified_Connection(nullptr, &record), 1);
}

// Header values outside what the program knows are refused with the field and value named,
// never computed with a default in their place (bolt class 999 printed "0.0" and was
// computed as 10.9).
TEST_F(Position_Versions, UnknownHeaderValuesAreRefusedByName) {
    const std::string rest = current.substr(current.find('\n', 3)); // after the header line
    const std::string entry_line = "\n " + std::string(39, '~') + " ~~~~~ ~~~~\n";
    auto entry = [&](const std::string &type, const std::string &bolt) {
        std::string text = current;
        size_t at = text.find(entry_line);
        text.replace(at, entry_line.size(),
                     "\n IPE300" + std::string(33, '~') + " " + type + " " + bolt + "\n");
        return text;
    };
    auto mirrored = [&](const char *value) {
        return current.substr(0, current.rfind(" 0\n")) + value;
    };
    struct Case {
        std::string text;
        const char *reason;
    } cases[] = {
        {" 2\n 1 999 0 0" + rest, "bolt class 999 is not 5 (8.8) or 6 (10.9)"},
        {" 2\n 1 -1 0 0" + rest, "bolt class -1 is not 5 (8.8) or 6 (10.9)"},
        {" 2\n 1 4 0 0" + rest, "bolt class 4 is not"},
        {" 2\n 99 5 0 0" + rest, "kind of joint 99 is not 0 (beam-to-column joint) or 1"},
        {" 2\n -1 5 0 0" + rest, "kind of joint -1"},
        {" 2\n 1 5 -1 0" + rest, "steel grade -1 is not 0 (S235) or 2 (S355)"},
        {" 2\n 1 5 1 0" + rest, "steel grade 1 is not"},
        {" 2\n 1 5 0 2" + rest, "column stiffeners 2 is not 0 or 1"},
        {mirrored(" 7\n"), "mirrored 7 is not 0 or 1"},
        {entry("IH1.1", "M0"), "bolt size \"M0\" is not M16, M20, M22, M24, M27 or M30"},
        {entry("IH1.1", "M36"), "bolt size \"M36\""},
        {entry("XX9.9", "M20"), "connection type \"XX9.9\" is not IH1.1, IH2.1, IH3.1 or IH4.1"},
        {entry("IH5.1", "M20"), "connection type \"IH5.1\""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.reason;
        EXPECT_NE(std::string(Get_Position_Read_Failure()).find(c.reason), std::string::npos)
            << Get_Position_Read_Failure();
    }
    // The entry's words in German, each reason whole.
    const struct {
        std::string text;
        const char *german;
    } entries[] = {
        {entry("IH1.1", "M0"), "Schraubengröße \"M0\" ist nicht M16, M20, M22, M24, M27 oder M30"},
        {entry("XX9.9", "M20"),
         "Verbindungstyp \"XX9.9\" ist nicht IH1.1, IH2.1, IH3.1 oder IH4.1"},
    };
    for (const auto &e : entries) {
        EXPECT_EQ(Read(e.text), 1) << e.german;
        const std::string german = Get_Position_Read_Reason();
        EXPECT_EQ(german.substr(german.find(": ") + 2), e.german);
        EXPECT_EQ(german.rfind("Zeile ", 0), 0u) << german;
    }
    // Every known value, and the entry's texts in any case, read.
    for (const char *header : {" 0 5 0 0", " 1 6 2 1", " 0 6 0 1"}) {
        EXPECT_EQ(Read(" 2\n" + std::string(header) + rest), 0) << header;
        EXPECT_STREQ(Get_Position_Read_Failure(), "");
    }
    EXPECT_EQ(Read(entry("ih4.1", "m30")), 0);
    EXPECT_EQ(Read(mirrored(" 1\n")), 0);
}

// A version is read as a bounded number: one beyond an int is refused like a newer
// version, never wrapped round to the default connection (2147483648) or to version 2
// (4294967298).
TEST_F(Position_Versions, VersionsBeyondAnIntAreRefusedAsNewer) {
    const std::string rest = current.substr(current.find('\n'));
    for (const char *version :
         {"2147483648", "4294967298", "99999999999999999999", "-2147483649"}) {
        Refresh_Mode = 0;
        Clear_Platform_Calls();
        EXPECT_EQ(Read(" " + std::string(version) + rest), 1) << version;
        EXPECT_NE(test_files::Last_Message_Box().find("ACHTUNG"), std::string::npos) << version;
        EXPECT_EQ(Get_Position_Read_Failure(),
                  "line 1: version " + std::string(version) +
                      " does not fit a number; this program reads versions up to 2");
        EXPECT_EQ(Get_Position_Read_Reason(),
                  "Zeile 1: Version " + std::string(version) +
                      " ist keine Zahl; dieses Programm liest Versionen bis 2");
        EXPECT_NE(record.entry.id, 433) << version; // not taken for the default connection
    }
    // The largest int is a version too, only a newer one.
    EXPECT_EQ(Read(" 2147483647" + rest), 1);
    EXPECT_STREQ(Get_Position_Read_Failure(), "version 2147483647 is newer than this program's 2");
    EXPECT_STREQ(Get_Position_Read_Reason(),
                 "Version 2147483647 ist neuer als die dieses Programms: 2");
    // A sign and leading zeros read as before; a version glued to other characters is damaged.
    EXPECT_EQ(Read(" +0002" + rest), 0);
    EXPECT_EQ(Read(" 2x" + rest), 1);
    EXPECT_STREQ(Get_Position_Read_Failure(), "damaged at line 1");
}

// The reason names where a damaged file stopped, and a load table beyond 10,000
// combinations by its count.
TEST_F(Position_Versions, ReadFailuresSayWhy) {
    std::string load_table = current;
    size_t table = load_table.find("\n 6\n 2 1 ");
    ASSERT_NE(table, std::string::npos);
    load_table.replace(table, 10, "\n 6\n 2 10001 ");
    std::string cut_header = " 2\n 1 5\n";
    std::string bad_dimension = current;
    size_t dims = bad_dimension.find(" 0.000000");
    ASSERT_NE(dims, std::string::npos);
    bad_dimension.replace(dims, 9, " x");
    int dimension_line = 1 + (int)std::count(current.begin(), current.begin() + (long)dims, '\n');
    struct Case {
        std::string text;
        std::string reason, german;
    } cases[] = {
        {load_table, "line 13: number of load combinations 10001 is not 1 to 10000",
         "Zeile 13: Anzahl der Lastkombinationen 10001 ist nicht 1 bis 10000"},
        {cut_header, "line 2: steel grade is missing", "Zeile 2: Stahlsorte fehlt"},
        {bad_dimension,
         "line " + std::to_string(dimension_line) + ": h x is not a number from 0 to 10000",
         "Zeile " + std::to_string(dimension_line) + ": h x ist keine Zahl von 0 bis 10000"},
        {" 3" + current.substr(2), "version 3 is newer than this program's 2",
         "Version 3 ist neuer als die dieses Programms: 2"},
        {"", "damaged at line 1", "beschädigt in Zeile 1"},
        {" 2 0\n" + current.substr(3), "line 1: \"0\" after the version",
         "Zeile 1: \"0\" nach: Version"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.reason;
        EXPECT_EQ(Get_Position_Read_Failure(), c.reason);
        EXPECT_EQ(Get_Position_Read_Reason(), c.german);
    }
    EXPECT_EQ(Read_Typified_Connection(nullptr, &record), 1);
    EXPECT_STREQ(Get_Position_Read_Failure(), "no file");
    EXPECT_STREQ(Get_Position_Read_Reason(), "keine Datei");
}

// A filled record's file, with one piece of it replaced, and the line of that piece.
class Position_Fields : public Position {
  protected:
    void SetUp() override {
        Position::SetUp();
        Typified_Connection filled = {};
        Fill_Record(&filled);
        written = Write(&filled);
        options_line = Written([&](FILE *f) { Write_Output_Options(f, &filled.options); });
        options_line = options_line.substr(options_line.find('\n') + 1);
        options_line = options_line.substr(0, options_line.find('\n') + 1);
        Free_Typified_Connection(&filled);
    }
    // The file with the first piece at or after from replaced by with.
    std::string Replaced(const std::string &piece, const std::string &with, size_t from = 0) {
        size_t at = written.find(piece, from);
        EXPECT_NE(at, std::string::npos) << piece;
        if (at == std::string::npos)
            return written;
        // The line of the piece's first character after its leading line feeds.
        const size_t first = at + piece.find_first_not_of('\n');
        last_line = 1 + (int)std::count(written.begin(), written.begin() + (long)first, '\n');
        return written.substr(0, at) + with + written.substr(at + piece.size());
    }
    // The reason on the line of the piece last replaced, or lines after it; in German.
    std::string At(const std::string &reason, int lines_after = 0) const {
        return "line " + std::to_string(last_line + lines_after) + ": " + reason;
    }
    std::string In(const std::string &reason, int lines_after = 0) const {
        return "Zeile " + std::to_string(last_line + lines_after) + ": " + reason;
    }
    std::string written, options_line;
    int last_line = 0; // of the piece last replaced, counted from 1
};

// Every number of the record is one whole word in its range, and nothing follows a line's
// last field: a number beyond an int wrapped round to a known value (bolt class 4294967302
// was computed as 10.9, a count of 4294967299 as 3 combinations), one glued to other
// characters read as its leading digits (a mirrored flag "1x", "1.5" or "1e309" as 1, "0.9"
// as 0), and a repeated output-options line shifted the remarks and the flag after it. Each
// is refused, naming the line, the field and its text as written.
TEST_F(Position_Fields, NumbersAreWholeWordsAndLinesEndAfterTheirLastField) {
    const std::string header = "\n 0 6 2 1\n";
    const std::string mirrored = "\n 1\n";
    const size_t mirrored_at = written.rfind(mirrored);
    ASSERT_EQ(mirrored_at + mirrored.size(), written.size());
    const std::string table_head = "\n 6\n 2 3 0 0\n";
    struct Case {
        std::string text;
        std::string reason, german;
    };
    // Each text is made before its reasons, which name the line of its piece.
    std::vector<Case> cases;
    auto add = [&](const std::string &text, const std::string &reason, const std::string &german,
                   int lines_after = 0) {
        cases.push_back({text, At(reason, lines_after), In(german, lines_after)});
    };
    add(Replaced(header, "\n 0 4294967302 2 1\n"),
        "bolt class 4294967302 is not 5 (8.8) or 6 (10.9)",
        "Schraubenklasse 4294967302 ist nicht 5 (8.8) oder 6 (10.9)");
    add(Replaced(header, "\n 0 99999999999999999999 2 1\n"),
        "bolt class 99999999999999999999 is not 5 (8.8) or 6 (10.9)",
        "Schraubenklasse 99999999999999999999 ist nicht 5 (8.8) oder 6 (10.9)");
    add(Replaced(header, "\n 4294967296 6 2 1\n"),
        "kind of joint 4294967296 is not 0 (beam-to-column joint) or 1 (beam splice)",
        "Anschlussart 4294967296 ist nicht 0 (Träger-Stützen-Anschluss) oder 1 (Trägerstoß)");
    add(Replaced(header, "\n 0 6 4294967298 1\n"),
        "steel grade 4294967298 is not 0 (S235) or 2 (S355)",
        "Stahlsorte 4294967298 ist nicht 0 (S235) oder 2 (S355)");
    add(Replaced(header, "\n 0 6 2 1x\n"), "column stiffeners 1x is not 0 or 1",
        "Stützensteifen 1x ist nicht 0 oder 1");
    add(Replaced(header, "\n 0 6 2 1 0\n"), "\"0\" after the column stiffeners",
        "\"0\" nach: Stützensteifen");
    add(Replaced(header, "\n 0 6\n"), "steel grade is missing", "Stahlsorte fehlt");
    add(Replaced(mirrored, "\n 1x\n", mirrored_at), "mirrored 1x is not 0 or 1",
        "Spiegelung 1x ist nicht 0 oder 1");
    add(Replaced(mirrored, "\n 1.5\n", mirrored_at), "mirrored 1.5 is not 0 or 1",
        "Spiegelung 1.5 ist nicht 0 oder 1");
    add(Replaced(mirrored, "\n 1e309\n", mirrored_at), "mirrored 1e309 is not 0 or 1",
        "Spiegelung 1e309 ist nicht 0 oder 1");
    add(Replaced(mirrored, "\n 0.9\n", mirrored_at), "mirrored 0.9 is not 0 or 1",
        "Spiegelung 0.9 ist nicht 0 oder 1");
    add(Replaced(mirrored, "\n 1 0\n", mirrored_at), "\"0\" after the mirrored flag",
        "\"0\" nach: Spiegelung");
    add(Replaced(table_head, "\n 6\n 2 4294967299 0 0\n"),
        "number of load combinations 4294967299 is not 1 to 10000",
        "Anzahl der Lastkombinationen 4294967299 ist nicht 1 bis 10000", 1);
    add(Replaced(table_head, "\n 6\n 4294967298 3 0 0\n"), "kind of loads 4294967298 is not 0 to 4",
        "Lastart 4294967298 ist nicht 0 bis 4", 1);
    add(Replaced("\n 433\n", "\n 4294967729\n"), "catalogue id 4294967729 is not 0 to 2147483647",
        "Katalognummer 4294967729 ist nicht 0 bis 2147483647");
    add(Replaced("\n 433\n", "\n 433 1\n"), "\"1\" after the catalogue id",
        "\"1\" nach: Katalognummer");
    add(Replaced(" M20~\n", " M20~ IH1.1\n"), "\"IH1.1\" after the bolt size",
        "\"IH1.1\" nach: Schraubengröße");
    add(Replaced("\n 10.250000 ", "\n 10.25x "), "t_p 10.25x is not a number from 0 to 10000",
        "t_p 10.25x ist keine Zahl von 0 bis 10000");
    add(Replaced(" 23.250000\n", " 23.250000 0\n"), "\"0\" after the a_f", "\"0\" nach: a_f");
    add(Replaced(" 23.250000\n", "\n"), "a_f is missing", "a_f fehlt");
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.reason;
        EXPECT_EQ(Get_Position_Read_Failure(), c.reason);
        EXPECT_EQ(Get_Position_Read_Reason(), c.german);
    }
}

// Every field is named in German by its own name, written whole with its text and what it may
// be (the German was the English with its phrases replaced: "load name's placeholder" became
// "Lastname's placeholder", "the file ends inside the remarks of 99 Zeichen" stayed English).
TEST_F(Position_Fields, EveryFieldIsNamedInGermanByItsOwnName) {
    const std::string options = "\n 1 0 0 0 1 0.000000 0 0 1 0 1 1 0 0 0.000000\n";
    ASSERT_NE(written.find("\n 7" + options), std::string::npos);
    // The output options line with its n-th value (from 0) replaced by "2x".
    auto option = [&](int n) {
        std::string line = options;
        size_t at = 0;
        for (int i = 0; i <= n; i++)
            at = line.find(' ', at) + 1;
        line.replace(at, line.find_first_of(" \n", at) - at, "2x");
        return Replaced(options, line);
    };
    struct Case {
        std::string text, reason, german;
    };
    std::vector<Case> cases;
    auto add = [&](const std::string &text, const std::string &reason, const std::string &german,
                   int lines_after = 0) {
        cases.push_back({text, At(reason, lines_after), In(german, lines_after)});
    };
    const char *const switches[][2] = {
        {"graphics switch", "Schalter Zeichnungen"},
        {"additional information switch", "Schalter Zusatzinformationen"},
        {"safety factors switch", "Schalter Teilsicherheitsbeiwerte"},
        {"input parameters switch", "Schalter Eingabeparameter"}};
    for (int n = 0; n < 4; n++)
        add(option(n), std::string(switches[n][0]) + " 2x is not 0 or 1",
            std::string(switches[n][1]) + " 2x ist nicht 0 oder 1");
    add(option(4), "result detail 2x is not 0 to 4", "Ergebnisumfang 2x ist nicht 0 bis 4");
    add(option(5), "graphics scale 2x is not a number from 0 to 10000",
        "Zeichnungsmaßstab 2x ist keine Zahl von 0 bis 10000");
    const char *const more[][2] = {{"annex parameters switch", "Schalter NA-Parameter"},
                                   {"regulations switch", "Schalter Vorschriften"},
                                   {"design values switch", "Schalter Bemessungswerte"},
                                   {"intermediate results switch", "Schalter Zwischenergebnisse"},
                                   {"sketches switch", "Schalter Skizzen"}};
    for (int n = 0; n < 5; n++)
        add(option(6 + n), std::string(more[n][0]) + " 2x is not 0 or 1",
            std::string(more[n][1]) + " 2x ist nicht 0 oder 1");
    add(option(11), "detailed combination 2x is not -10000 to 1",
        "ausführliche Kombination 2x ist nicht -10000 bis 1");
    add(option(12), "numbering switch 2x is not 0 or 1",
        "Schalter Nummerierung 2x ist nicht 0 oder 1");
    add(Replaced("\n 7" + options, "\n 8" + options),
        "output options version 8 is newer than this program's 7",
        "Version der Ausgabeoptionen 8 ist neuer als die dieses Programms: 7");
    add(Replaced("\n 25 Vorbemerkung", "\n x Vorbemerkung"),
        "length of the remarks x is not 0 to 2147483647",
        "Länge der Vorbemerkungen x ist nicht 0 bis 2147483647");
    add(Replaced("\n 25 Vorbemerkung~zur~Position\n 1\n", "\n 99 Vorbemerkung~zur~Position\n 1\n"),
        "the file ends inside the remarks of 99 characters (the remarks begin on line " +
            std::to_string(last_line) + ")",
        "die Datei endet in den Vorbemerkungen von 99 Zeichen (die Vorbemerkungen beginnen in "
        "Zeile " +
            std::to_string(last_line) + ")",
        2); // the end of the file, after the last line
    add(Replaced("\n 10\n 0 5 ", "\n 11\n 0 5 "),
        "profile version 11 is newer than this program's 10",
        "Version des Profils 11 ist neuer als die dieses Programms: 10");
    add(Replaced("\n 2\n 0 0 0.000000 0.000000 0.800000", "\n 3\n 0 0 0.000000 0.000000 0.800000"),
        "material version 3 is newer than this program's 2",
        "Version des Werkstoffs 3 ist neuer als die dieses Programms: 2");
    add(Replaced("\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n", "\n ~~~~~~~~~~~~~~~~~~~~~~~~~~\n"),
        "material name is too long (more than 25 characters)",
        "Werkstoffname ist zu lang (mehr als 25 Zeichen)");
    add(Replaced("\n 0.000000 0\n 0.000000 0.000000 0 0\n",
                 "\n 0.000000 2\n 0.000000 0.000000 0 0\n"),
        "profile manager flag 2 is not 0 or 1", "Kennung des Profilmanagers 2 ist nicht 0 oder 1");
    add(Replaced("\n 0.000000 0.000000 0 0\n", "\n 0.000000 0.000000 3 0\n"),
        "butt weld flag at the top 3 is not 0 to 2", "Kennung Stumpfnaht oben 3 ist nicht 0 bis 2");
    add(Replaced("\n 0.000000 0.000000 0 0\n", "\n 0.000000 0.000000 0 3\n"),
        "butt weld flag at the bottom 3 is not 0 to 2",
        "Kennung Stumpfnaht unten 3 ist nicht 0 bis 2");
    add(Replaced("\n 0.000000 0.000000 0 0\n 0\n", "\n 0.000000 0.000000 0 0\n 2\n"),
        "hot-formed flag 2 is not 0 or 1", "Kennung warmgefertigt 2 ist nicht 0 oder 1", 1);
    add(Replaced("Stütze~A", std::string(40, 'N')),
        "profile name is too long (more than 39 characters)",
        "Profilname ist zu lang (mehr als 39 Zeichen)");
    add(Replaced("\n IPE~300~", "\n IPE~300~~"),
        "beam profile of the entry is too long (more than 39 characters)",
        "Trägerprofil des Eintrags ist zu lang (mehr als 39 Zeichen)");
    add(Replaced(" IH3.1 M20~\n", " IH3.10 M20~\n"),
        "connection type is too long (more than 5 characters)",
        "Verbindungstyp ist zu lang (mehr als 5 Zeichen)");
    add(Replaced(" IH3.1 M20~\n", " IH3.1\n"), "bolt size is missing", "Schraubengröße fehlt");
    add(Replaced("\n 0 LK~1", "\n 1 LK~1"), "load name's placeholder 1 is not 0 to 0",
        "Platzhalter des Lastnamens 1 ist nicht 0 bis 0");
    add(Replaced("\n 0 LK~1~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n", "\n 0 LK~1 2\n"),
        "\"2\" after the load name", "\"2\" nach: Lastname");
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.reason;
        EXPECT_EQ(Get_Position_Read_Failure(), c.reason);
        EXPECT_EQ(Get_Position_Read_Reason(), c.german);
    }
}

// The column's lines, its steel and the output options were read with "%d" and "%lf": a
// number beyond an int kept its low 32 bits, "%d" stopped at a point, so that a deleted
// rolled flag read the root radius 27.000000 as rolled = 27 and the next value as the radius,
// and a column height of 1e300 or a tolerance of a million per cent were computed. Each
// field is a whole word in its range now, and a line holds exactly its fields.
TEST_F(Position_Fields, ColumnSteelAndOutputOptionsAreWholeWordsInTheirRange) {
    const std::string column = "\n 0 5 270.000000 8.000000 280.000000 13.000000 280.000000 "
                               "13.000000 1 24.000000 0.000000 0.000000\n";
    const std::string steel = "\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000";
    const std::string options_end = " 0 0 0.000000\n 25 ";
    auto column_with = [&](const std::string &from, const std::string &to) {
        std::string line = column;
        line.replace(line.find(from), from.size(), to);
        return Replaced(column, line);
    };
    struct Case {
        std::string text;
        std::string reason, german;
    };
    std::vector<Case> cases;
    auto add = [&](const std::string &text, const std::string &reason, const std::string &german) {
        cases.push_back({text, At(reason), In(german)});
    };
    add(column_with(" 1 24.000000", " 24.000000"), "rolled flag 24.000000 is not 0 or 1",
        "Kennung gewalzt 24.000000 ist nicht 0 oder 1");
    add(column_with(" 0 5 ", " 0 4294967301 "), "profile type 4294967301 is not 0 to 17",
        "Profiltyp 4294967301 ist nicht 0 bis 17");
    add(column_with(" 0 5 ", " 4294967296 5 "), "profile kind 4294967296 is not 0 to 2",
        "Profilart 4294967296 ist nicht 0 bis 2");
    add(column_with(" 270.000000 ", " 1e300 "), "h 1e300 is not a number from 0 to 10000",
        "h 1e300 ist keine Zahl von 0 bis 10000");
    add(column_with(" 8.000000 ", " -8.000000 "), "t_w -8.000000 is not a number from 0 to 10000",
        "t_w -8.000000 ist keine Zahl von 0 bis 10000");
    add(column_with(" 0.000000\n", " 0.000000 0\n"), "\"0\" after the a_u", "\"0\" nach: a_u");
    add(column_with(" 0.000000 0.000000\n", " 0.000000\n"), "a_u is missing", "a_u fehlt");
    add(Replaced(steel, "\n 4294967296 0 0.000000 0.000000 0.800000 210000.000000 0.300000"),
        "steel grade 4294967296 is not 0 to 30", "Stahlsorte 4294967296 ist nicht 0 bis 30");
    add(Replaced(steel, "\n 0 4294967297 0.000000 0.000000 0.800000 210000.000000 0.300000"),
        "user values flag 4294967297 is not 0 or 1",
        "Kennung der Benutzerwerte 4294967297 ist nicht 0 oder 1");
    add(Replaced(steel, "\n 0 0 0.000000 0.000000 0.800000 1e300 0.300000"),
        "E 1e300 is not a number from 0 to 1e+06", "E 1e300 ist keine Zahl von 0 bis 1e+06");
    add(Replaced(options_end, " 0 0 1000000\n 25 "),
        "tolerance 1000000 is not a number from 0 to 10",
        "Toleranz 1000000 ist keine Zahl von 0 bis 10");
    add(Replaced(options_end, " 0 0 -1\n 25 "), "tolerance -1 is not a number from 0 to 10",
        "Toleranz -1 ist keine Zahl von 0 bis 10");
    add(Replaced(options_end, " 0 4294967296 0.000000\n 25 "),
        "extra switch 4294967296 is not 0 or 1", "Zusatzschalter 4294967296 ist nicht 0 oder 1");
    add(Replaced(options_end, " 0 0\n 25 "), "tolerance is missing", "Toleranz fehlt");
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.reason;
        EXPECT_EQ(Get_Position_Read_Failure(), c.reason);
        EXPECT_EQ(Get_Position_Read_Reason(), c.german);
    }
    // The bounds themselves still read.
    const std::string bounds[] = {
        column_with(" 270.000000 ", " 10000 "),
        Replaced(options_end, " 0 0 10.000000\n 25 "),
        Replaced(steel, "\n 30 1 0.000000 0.000000 1.000000 1000000 0.500000"),
    };
    for (const std::string &text : bounds)
        EXPECT_EQ(Read(text), 0) << Get_Position_Read_Failure();
}

// A repeated output-options line: its first value was read as the length of the remarks,
// the remarks and the mirrored flag came from the values after it, and the position was
// computed without the engineer's remarks. Now the values left on the line are a damaged
// file.
TEST_F(Position_Fields, RepeatedOutputOptionsLineIsRefused) {
    ASSERT_EQ(options_line.substr(0, 3), " 1 ");
    std::string text = Replaced(options_line, options_line + options_line);
    ASSERT_EQ(Read(text), 1);
    // Read: fifteen values of the first line, then from the second the remarks' length 1,
    // the blank after it and one character ("0"); the rest of that line is left over.
    std::string rest = options_line.substr(5, options_line.size() - 6);
    ASSERT_GT(rest.size(), 20u);
    if (rest.size() > 47) // the report's room
        rest = rest.substr(0, 44) + "...";
    std::string expected = "line " + std::to_string(last_line + 1) + ": \"" + rest +
                           "\" after the output options (the remarks begin on line " +
                           std::to_string(last_line + 1) + ")";
    EXPECT_EQ(Get_Position_Read_Failure(), expected);
    EXPECT_EQ(Get_Position_Read_Reason(),
              "Zeile " + std::to_string(last_line + 1) + ": \"" + rest +
                  "\" nach: Ausgabeoptionen (die Vorbemerkungen beginnen in Zeile " +
                  std::to_string(last_line + 1) + ")");
}

// A load count of 0 or below reads one combination; where the file holds more, the read fails
// further on, and the report names the count on its own line instead of the line where the
// next combination's name stood. A count below 1 that the file bears out still reads.
TEST_F(Position_Fields, CountBelowOneIsNamedOnItsOwnLine) {
    const std::string table_head = "\n 6\n 2 3 0 0\n";
    for (const char *count : {"-5", "0"}) {
        std::string text = Replaced(table_head, "\n 6\n 2 " + std::string(count) + " 0 0\n");
        const int count_line = last_line + 1;
        ASSERT_EQ(Read(text), 1) << count;
        std::string reason = Get_Position_Read_Failure();
        EXPECT_EQ(reason.rfind("line " + std::to_string(count_line) +
                                   ": number of load combinations " + count +
                                   " is not 1 to 10000 (then ",
                               0),
                  0u)
            << reason;
        // The reader's reason where it stopped, in German too.
        const std::string stopped = reason.substr(reason.find("(then ") + 6);
        std::string german = Get_Position_Read_Reason();
        EXPECT_EQ(german.rfind("Zeile " + std::to_string(count_line) +
                                   ": Anzahl der Lastkombinationen " + count +
                                   " ist nicht 1 bis 10000 (danach Zeile ",
                               0),
                  0u)
            << german;
        EXPECT_EQ(stopped.rfind("line ", 0), 0u) << reason;
    }
    Typified_Connection single = {};
    Fill_Record(&single);
    Resize_Load_Table(&single.loads, 1, LOAD_KIND_FACE_EC3);
    std::string one = Write(&single);
    Free_Typified_Connection(&single);
    size_t head = one.find("\n 6\n 2 1 0 0\n");
    ASSERT_NE(head, std::string::npos);
    one.replace(head, 13, "\n 6\n 2 0 0 0\n");
    EXPECT_EQ(Read(one), 0) << Get_Position_Read_Failure();
    EXPECT_EQ(record.loads.count, 1);
}

// What the writer writes, and what an editor may make of it, still reads: line ends of CR
// and line feed, blanks and tabs at a line's end, a sign and leading zeros on a number.
TEST_F(Position_Fields, LineEndsAndBlanksOfEditorsStillRead) {
    auto each_line = [&](const std::string &end) {
        std::string text;
        for (char c : written)
            text += c == '\n' ? end : std::string(1, c);
        return text;
    };
    ASSERT_EQ(Read(written), 0);
    std::string again = Write(&record);
    for (const std::string &end :
         {std::string("\r\n"), std::string(" \t\n"), std::string(" \r\n")}) {
        EXPECT_EQ(Read(each_line(end)), 0) << Get_Position_Read_Failure();
        EXPECT_EQ(Write(&record), again);
    }
    EXPECT_EQ(Read(Replaced("\n 0 6 2 1\n", "\n +0 06 +2 01\n")), 0) << Get_Position_Read_Failure();
    EXPECT_EQ(Write(&record), again);
}

// The default connection (version -1) without its catalogue entry: why, in English and in
// German, the German with the catalogue's own reason.
TEST_F(Position_Versions, DefaultConnectionWithoutItsEntrySaysWhyInBothLanguages) {
    const struct {
        std::string catalogue, english, german;
    } cases[] = {
        {"2\n17 hea200 ih1.1 m16 15 200 230 35 70 0 35 0 0 110 0 45 4 6\n"
         "17 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "cannot be read (line 3, id: \"17\" is the id of line 2 already)",
         "die voreingestellte Verbindung, Eintrag 433 des Katalogs, ist nicht verfügbar: der "
         "Katalog ist nicht lesbar (Zeile 3, laufende Nr.: \"17\" ist schon die laufende Nr. der "
         "Zeile 2)"},
        {"1\n17 hea200 ih1.1 m16 15 200 230 35 70 0 35 0 0 110 0 45 4 6\n",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "holds no entry 433",
         "die voreingestellte Verbindung, Eintrag 433 des Katalogs, ist nicht verfügbar: der "
         "Katalog enthält keinen Eintrag 433"},
    };
    for (const auto &c : cases) {
        test_files::Write_File(directory.File("EC3_TypV.dat"), c.catalogue);
        Reset_Catalogue();
        EXPECT_EQ(Read(" -1\n"), 1);
        EXPECT_EQ(Get_Position_Read_Failure(), c.english);
        EXPECT_EQ(Get_Position_Read_Reason(), c.german);
    }
}

// A catalogue that cannot be read is reported (outside refresh), with why, and does not fail
// the position.
TEST_F(Position_Versions, UnreadableCatalogueDoesNotFailThePosition) {
    remove(directory.File("EC3_TypV.dat").c_str());
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    ASSERT_EQ(Read(current), 0);
    EXPECT_EQ(test_files::Last_Message_Box(),
              "Lesefehler|Die Daten der 'Typisierten Verbindungen nach EC 3'|können nicht "
              "eingelesen werden.|(die Datei EC3_TypV.dat fehlt)|Eine Berechnung ist nicht "
              "möglich!");
}

} // namespace
