// Graphic blocks kept as values: what the block writers would print into a list, held as
// records of numbers and texts exactly as a reader of the list gets them back, for a reader in
// the same run (a drawing tried at another scale) that would otherwise print and read again.
// A value sink is a stream the writers are handed as a list: the blocks opened on it are kept,
// everything else written to it is dropped.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "oli/graphic_block.h"
#include "oli/paragraph.h"

// One record of a block: its kind, its numbers and its text (code page 850, between the
// guillemets), by their places in the block's pools.
struct Graphic_Value_Record {
    int kind = 0;
    size_t first = 0, count = 0;          // values[first .. first + count)
    size_t text_first = 0, text_size = 0; // texts[text_first .. text_first + text_size)
};

// A block as a list reader gets it: the numbers as "%lf" prints them and strtod reads them
// back, integers and texts as printed.
struct Graphic_Block_Value {
    int caption_flags[2][3] = {{0, 0, 0}, {0, 0, 0}}; // captions 1 to 3 and 4 to 6 present
    std::string captions[6];                          // at most 79 bytes each
    double window[4] = {0, 0, 0, 0};                  // x1 x2 y1 y2, sheet cm
    double margins[2] = {0, 0}; // the list's left and right margins (cm) set before the block
    std::vector<Graphic_Value_Record> records; // up to its end record, which is not kept
    std::vector<double> values;
    std::string texts;
    bool ended = false; // its end record was written
    // Where the list sets it since the block before: beside that one (the list's position put
    // back, slot 1), or below the ones before (a position stored in slot 1, or set).
    bool set_beside = false, new_row = false;
};

// Records.
void Add_Graphic_Value_Record(Graphic_Block_Value *block, int kind, std::span<const double> values,
                              std::string_view text);
inline std::span<const double> Graphic_Value_Numbers(const Graphic_Block_Value &block,
                                                     const Graphic_Value_Record &record) {
    return std::span<const double>(block.values).subspan(record.first, record.count);
}
inline std::string_view Graphic_Value_Text(const Graphic_Block_Value &block,
                                           const Graphic_Value_Record &record) {
    return std::string_view(block.texts).substr(record.text_first, record.text_size);
}

// Room to make in a block as it is opened: a drawing drawn again at another scale takes about
// the room it took before, without growing into it step by step.
struct Graphic_Block_Room {
    size_t values = 0, records = 0, texts = 0;
};

// The sink. Its stream takes everything a list does; what is written to it outside the block
// writers (paragraphs, layout commands) is dropped, and counted in stray_bytes where it falls
// inside a block or opens one as text (that block's records would be lost to the values).
// While it is open the writers write on its own states, begun as copies of the list's: a
// drawing on it leaves the list's as they were.
struct Graphic_Value_Sink {
    FILE *stream = nullptr;
    Plot_Writer_State plot_writer = {};
    Oli_Writer_State paragraph_writer = {};
    std::vector<Graphic_Block_Value> blocks; // in the order they were opened
    std::vector<Graphic_Block_Room> rooms;   // for the blocks by their order, where known
    double margins[2] = {0, 0};              // as last set on the stream (mode 1)
    bool y_restored = false, y_stored = false; // since the last block opened
    long stray_bytes = 0;
    // The line being read: its numbers and its text go straight into the open block's pools
    // from line_first and text_first on, and become its next record where the line has one.
    Graphic_Block_Value *block = nullptr; // the open block, not ended; null without one
    size_t line_first = 0, line_count = 0, text_first = 0;
    std::string word;   // the literal characters of the word being read
    double pending = 0; // a number handed whole whose word has not ended yet
    bool has_pending = false, pending_whole = false;
    int state = 0;        // 0 the numbers, 1 inside the guillemets, 2 after them
    bool stopped = false; // a word that is no number ended the line's numbers
};

// Opens the sink's stream and makes it the one the writers keep values for and draw on with
// the sink's states (one at a time): 0, or -1 when no stream could be opened. Close ends that,
// the writers write on the list's states again, and closes the stream; the blocks stay with
// the sink.
int Open_Graphic_Value_Sink(Graphic_Value_Sink *sink);
void Close_Graphic_Value_Sink(Graphic_Value_Sink *sink);

// The writers' side: the open sink whose stream this is, or null.
extern Graphic_Value_Sink *Open_Value_Sink;
extern FILE *Open_Value_Stream; // its stream, null without one
inline Graphic_Value_Sink *Graphic_Values_Of(FILE *stream) {
    return stream == Open_Value_Stream ? Open_Value_Sink : nullptr; // both null without one
}
// A block opened on the sink: its window as printed (x1 x2 y1 y2) and its captions.
void Open_Graphic_Value_Block(Graphic_Value_Sink *sink, const double window[4],
                              const Graphic_Caption_Set *captions);
// The pieces of the block's text as a writer would print them: bytes, a number printed "%lf",
// an integer printed "%d".
void Put_Graphic_Value_Bytes(Graphic_Value_Sink *sink, const char *bytes, size_t n);
void Put_Graphic_Value_Number(Graphic_Value_Sink *sink, double value);
void Put_Graphic_Value_Integer(Graphic_Value_Sink *sink, int value);
// A print of the format with its arguments (record_format.cpp): each plain directive ("%d",
// "%lf", "%f", "%s", "%%") as its piece, any other format printed whole and read as bytes.
int Put_Graphic_Value_Format(Graphic_Value_Sink *sink, const char *format, va_list args);

// A record handed whole as the words of its line, for a writer that prints it as one line:
// where the sink stands at a line's start (nothing of a line handed yet), the writer may hand
// the words a reader takes from the printed line instead of its pieces, nothing printed or
// read: its numbers as the reader gets them, first the kind (Put_Graphic_Value_Word), then at
// most one text (what the line holds between its guillemets), then its end. Inside a line
// begun with pieces, the writer hands its pieces.
inline bool Graphic_Value_Line_Start(const Graphic_Value_Sink *sink) {
    return sink->state == 0 && sink->line_count == 0 && !sink->has_pending && !sink->stopped &&
           sink->word.empty();
}
inline void Put_Graphic_Value_Word(Graphic_Value_Sink *sink, double value) {
    if (Graphic_Block_Value *block = sink->block) {
        block->values.push_back(value);
        ++sink->line_count;
    }
}
void Put_Graphic_Value_Line_Text(Graphic_Value_Sink *sink, const char *text);
// The line's end as read: whatever was handed of it.
void End_Graphic_Value_Read_Line(Graphic_Value_Sink *sink);
// The end of a line handed as its words: its record, the kind its first number, where the
// block takes it (the rest, and a block's end, as the line is read).
inline void End_Graphic_Value_Line(Graphic_Value_Sink *sink) {
    Graphic_Block_Value *block = sink->block;
    if (block && sink->line_count > 0 && !sink->has_pending && sink->word.empty()) {
        const int kind = int(block->values[sink->line_first]);
        if (kind != -1) {
            block->records.push_back({kind, sink->line_first + 1, sink->line_count - 1,
                                      sink->text_first, block->texts.size() - sink->text_first});
            sink->line_first = block->values.size();
            sink->text_first = block->texts.size();
            sink->line_count = 0;
            sink->state = 0;
            sink->stopped = false;
            return;
        }
    }
    End_Graphic_Value_Read_Line(sink);
}
// A whole line of n words without a text at a line's start, its end too: as each word handed
// and the line ended, the words put in at once.
inline void Put_Graphic_Value_Line(Graphic_Value_Sink *sink, const double *words, size_t n) {
    if (Graphic_Block_Value *block = sink->block) {
        block->values.insert(block->values.end(), words, words + n);
        sink->line_count += n;
    }
    End_Graphic_Value_Line(sink);
}
// The same for a line whose kind is no end (-1): its record put in at once, as the line's end
// would make it of the words put in; what the line's start stands at (no word, no text of it
// yet, its state the first) holds after it as before.
inline void Put_Graphic_Value_Record_Line(Graphic_Value_Sink *sink, const double *words, size_t n) {
    Graphic_Block_Value *block = sink->block;
    if (!block || n == 0 || int(words[0]) == -1 || sink->line_first != block->values.size()) {
        Put_Graphic_Value_Line(sink, words, n);
        return;
    }
    block->values.insert(block->values.end(), words, words + n);
    block->records.push_back({int(words[0]), sink->line_first + 1, n - 1, sink->text_first,
                              block->texts.size() - sink->text_first});
    sink->line_first = block->values.size();
    sink->text_first = block->texts.size();
}
// The same for a print of the format at a line's start where the format prints one whole line
// of words and blanks (" 4 %d\n", "62 %d\n", " 38 %d %s %d\n" with "0.1 0.1"): each directive
// ("%d", "%lf", "%f", "%s" of words) and each literal word wholly a number. False, nothing
// handed, for any other format (args are taken from then: hand the print a copy).
bool Put_Graphic_Value_Format_Words(Graphic_Value_Sink *sink, const char *format, va_list args);

// The list's margins (OLI_setMarginsCM), also kept by the sink where list is its stream.
int Set_List_Margins_CM(FILE *list, int mode, float left, float right);

// The list's vertical position stored, put back or set (OLI_storeYPosition,
// OLI_restoreYPosition, OLI_setYPositionCM), also kept by the sink where list is its stream.
int Store_List_Y_Position(FILE *list, int slot);
int Restore_List_Y_Position(FILE *list, int slot);
int Set_List_Y_Position_CM(FILE *list, int mode, float cm);

// Test support: no sink open.
void Reset_Graphic_Values(void);
