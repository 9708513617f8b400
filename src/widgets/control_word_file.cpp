// Control-word text files: the block reader, the writers and the file dialog.
#include "widgets/control_word_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/component_files.h"
#include "platform/files.h"
#include "platform/ruvowin.h"
#include "widgets/control_word_internal.h"
#include "widgets/message.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

// Lines are read in pieces of at most this many characters.
constexpr int Piece_Length = 255;
// A token cut by a piece boundary is carried over; a longer one is no number anyway.
constexpr int Carry_Length = 511;
// Longest file name kept; the buffers add one character for the terminating null.
constexpr int Name_Length = 260;

// The controls are registered in the sheet under these numbers, and the dialog loop compares the
// events of Edit_Prop_Sheet with them.
enum { Field_Control = 14, Cancel_Control = 15, Ok_Control = 16, Browse_Control = 17 };

// Holds the result of Read_Fixed_Line, so the next call overwrites the text returned before.
char fixed_line[Piece_Length + 1];
// Shared scratch space of Read_Control_Word_Block, which makes that function unfit for calls from
// several threads at once.
double value_buffer[CONTROL_WORD_BUFFER_VALUES];

// Dialog state: the name typed or chosen last, the directory of the last chosen file, and
// where the user left the dialog.
char remembered_name[Name_Length + 1];
char start_directory[Name_Length + 1];
// Set once _Browse has initialised its static dialog structure; Reset_Control_Word_Files clears it
// to have that done again.
int dialog_prepared = 0;
// A negative centre_x means no position yet, and _Prepare_State then takes the middle of the
// screen.
int centre_x = -1, centre_y = -1;

bool _Is_Separator(char c) { return c == ' ' || c == ';' || c == '\t'; }
// A null character also counts as a line end, although it may just end a piece; callers have to
// look at the cut flag to tell the two apart.
bool _Is_Line_End(char c) { return c == '\0' || c == '\n' || c == '\r'; }

// Where a block's records go.
struct Block_Target {
    // Record k starts at values[k * stride] and fills n values there, so stride must be at least
    // n. Its name goes to names + k * name_size.
    int n, stride, limit;
    char letter;
    double *values;
    char *names; // null: no names
    int name_size;
};

// One piece of a line; cut when the line goes on in the next piece.
struct Piece {
    char text[Piece_Length + 1];
    // Stream position before the piece, which lets _Read_Block go back to a control word it has
    // read too far.
    long start;
    bool cut;
};

// A full buffer without a newline may be the end of the file or the middle of a line. Reading one
// character ahead and putting it back decides it, so a last line of exactly 255 characters is not
// marked as cut.
bool _Read_Piece(FILE *f, Piece *p) {
    p->start = ftell(f);
    if (!fgets(p->text, sizeof p->text, f))
        return false;
    size_t length = strlen(p->text);
    p->cut = false;
    if (length == (size_t)Piece_Length && p->text[length - 1] != '\n') {
        int c = getc(f);
        if (c != EOF) {
            ungetc(c, f);
            p->cut = true;
        }
    }
    return true;
}

// Drops the rest of a line whose piece p was cut.
void _Skip_Line_Rest(FILE *f, const Piece *p) {
    if (!p->cut)
        return;
    int c;
    while ((c = getc(f)) != EOF && c != '\n') {
    }
}

// Copies the line's rest from text (and its further pieces) into the name slot.
void _Take_Name(FILE *f, const char *text, bool cut, char *name, int size) {
    // The size must be at least 1 for the terminating null. Characters beyond it are read and
    // dropped, which leaves the stream at the start of the next line.
    int used = 0;
    while (_Is_Separator(*text))
        text++;
    for (; !_Is_Line_End(*text); text++)
        if (used < size - 1)
            name[used++] = *text;
    if (cut) {
        int c;
        while ((c = getc(f)) != EOF && c != '\n')
            if (c != '\r' && used < size - 1)
                name[used++] = (char)c;
    }
    name[used] = '\0';
}

// Reads a token as a number ("%f", a comma read as a point); false when it is none.
bool _Token_Value(char *token, double *value) {
    // Changes the token in place. A number at its start is enough: "1,5" gives 1.5 and "12abc"
    // gives 12. The value passes through a float and has no more than its precision.
    for (char *c = token; *c; c++)
        if (*c == ',')
            *c = '.';
    float v = 0;
    if (sscanf(token, "%f", &v) != 1)
        return false;
    *value = v;
    return true;
}

// Reads the block from the stream's position; the number of complete records.
int _Read_Block(FILE *f, const Block_Target &t) {
    const long value_limit = (long)t.n * t.limit;
    int records = 0, filled = 0;
    bool in_block = false, met = false, continuation = false, done = false;
    char carry[Carry_Length + 1];
    int carry_length = 0;
    Piece p;
    while (!done && _Read_Piece(f, &p)) {
        bool was_continuation = continuation;
        continuation = p.cut;
        // A '#' counts just at the start of a real line; one that happens to open a further piece
        // of a long line is data.
        if (!was_continuation && p.text[0] == '#') {
            if (met) {
                // Going back to the control word lets the next call on the same stream find it.
                // This allows blocks to be read one after the other, including several with the
                // same letter.
                fseek(f, p.start, SEEK_SET);
                break;
            }
            in_block = p.text[1] == t.letter;
            continuation = false;
            _Skip_Line_Rest(f, &p);
            continue;
        }
        if (!in_block)
            continue;
        // Any line after the matching control word sets this, even a blank one. Until then another
        // control word simply replaces the first.
        met = true;
        const char *c = p.text;
        for (;;) {
            // With a carried token, leading separators must not be skipped: a separator or line
            // end here shows that the token was complete at the end of the last piece.
            if (carry_length == 0) {
                while (_Is_Separator(*c))
                    c++;
                if (_Is_Line_End(*c))
                    break;
            }
            const char *start = c;
            while (!_Is_Separator(*c) && !_Is_Line_End(*c))
                c++;
            int length = (int)(c - start);
            if (carry_length + length > Carry_Length) {
                done = true; // far too long for a number
                break;
            }
            memcpy(carry + carry_length, start, (size_t)length);
            carry_length += length;
            carry[carry_length] = '\0';
            // The token touches the end of a cut piece, so it stays in carry and the next piece is
            // appended. "12" followed by "34 " is thus read as 1234, not as two numbers.
            if (*c == '\0' && p.cut)
                break; // the token may go on in the next piece
            double value = 0;
            carry_length = 0;
            if (!_Token_Value(carry, &value)) {
                done = true;
                break;
            }
            t.values[(long)records * t.stride + filled] = value;
            if (++filled < t.n)
                continue;
            filled = 0;
            if (t.names && t.name_size > 0) {
                _Take_Name(f, c, p.cut, t.names + (long)records * t.name_size, t.name_size);
                // _Take_Name has consumed the whole line, so the next piece starts a new one even
                // if this piece was cut.
                continuation = false;
            }
            records++;
            // Stops one record short of limit: n = 2 and limit = 10 give value_limit = 20, and
            // after 9 records 18 + 2 reaches it. Arrays for limit records therefore keep their
            // last slot free.
            if ((long)records * t.n + t.n >= value_limit)
                done = true;
            if (done || (t.names && t.name_size > 0))
                break; // a name took the rest of the line
        }
    }
    return records;
}

void _Prepare_State(void) {
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    if (!start_directory[0] && OS_Working_Directory(start_directory, sizeof start_directory))
        start_directory[0] = '\0';
}

// The edit field works on a text of fixed length, so the name is filled up with blanks to
// Name_Length. The field needs room for one character more, and _Trim_Name removes the blanks
// again.
void _Pad_Name(char *field) {
    size_t length = strlen(remembered_name);
    memcpy(field, remembered_name, length);
    memset(field + length, ' ', (size_t)Name_Length - length);
    field[Name_Length] = '\0';
}

void _Trim_Name(char *text) {
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
}

// The browse button's file-selection dialog; true when a file was chosen.
bool _Browse(int write) {
    static YRD_File_Dialog dialog;
    static char chosen[Name_Length + 1];
    if (!dialog_prepared) {
        InitYRDGetFileNameEx(&dialog, "Dateiname", start_directory, "alle Dateien (*.*)", "*.*",
                             chosen, (int)sizeof chosen, write ? 8196 : 4105);
        dialog_prepared = 1;
    }
    // The structure outlives the call, so whatever may differ since its first use is set again:
    // reading or writing, the directory, and the emptied result buffer.
    dialog.flags = write ? 8196 : 4105;
    dialog.dir = start_directory;
    chosen[0] = '\0';
    // A cancelled or failed selection leaves the remembered name and directory as they were.
    if (YRDGetFileNameEx(&dialog) != 0 || !chosen[0])
        return false;
    snprintf(remembered_name, sizeof remembered_name, "%s", chosen);
    char directory[Name_Length + 1];
    if (Path_Directory(directory, (int)sizeof directory, chosen) == 0 && directory[0])
        snprintf(start_directory, sizeof start_directory, "%s", directory);
    return true;
}

// Writes m points from angle 0 on without repeating the first, then a blank line. For m = 4 and
// radius 10 they are (10, 0), (0, 10), (-10, 0) and (0, -10), apart from rounding.
bool _Write_Circle(FILE *f, double radius, int m) {
    for (int k = 0; k < m; k++) {
        double angle = k * 2.0 * M_PI / m;
        if (fprintf(f, " %f %f\n", radius * cos(angle), radius * sin(angle)) < 0)
            return false;
    }
    return fprintf(f, "\n") >= 0;
}

} // namespace

// The file chosen cannot be opened: which, and why in German, as the other file boxes say it.
static void _Show_Open_Failure(int write, const char *name, const char *reason) {
    Init_Message();
    Set_Message_Title(write ? "Schreibfehler" : "Lesefehler");
    Fill_Message("Die Datei kann nicht geöffnet werden:");
    Fill_Message(name);
    Fill_Message(reason);
    Draw_Message();
}

// Runs the dialog until OK or cancel and returns the open file, which the caller must close. Null
// means cancelled or not opened; in the second case the user has already seen the reason.
FILE *Choose_Control_Word_File(int write) {
    _Prepare_State();
    char title[64];
    snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
    int left = centre_x - 215, top = centre_y - 61;
    int right = left + 429, bottom = top + 122;
    // The frame check receives the edges by address and may move them, so all controls are placed
    // relative to left and top after it.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 10, 1);
    Add_Text_to_PS(left + 11, top + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:");
    char field[Name_Length + 1];
    _Pad_Name(field);
    Add_Escape_Area_to_PS(left + 12, top + 59, left + 390, top + 79, 1, Field_Control);
    int slot = Create_Scrollable_View_Area(left + 12, top + 59, left + 390, top + 79, 0, 0);
    Add_Text_Field_to_View_Area(slot, 2, 14, field, 0, BLACK_CI, nullptr);
    Limit_Last_Text_Field_Width(slot, 46);
    int cancel = Add_Single_Button_to_PS(left + 12, top + 95, 1, Cancel_Control, 0,
                                         SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(left + 394, top + 95, 1, Ok_Control, 0, SYMBOLIC_OK_RASTER, 0);
    // The browse button starts with a blank face; its two bitmaps are painted in its place before
    // its layout is snapped.
    static const unsigned char blank_row[3] = {0, 0, 0};
    static Button_Face_Raster browse_face = {21, 19, 0, blank_row, 0};
    int browse =
        Add_Single_Button_to_PS(left + 394, top + 59, 1, Browse_Control, 0, &browse_face, 0);
    pxDrawTransparentDIB("browse_but.bmp", left + 394, top + 59, left + 414, top + 77, 0, 0, 255,
                         255, 255);
    pxDrawTransparentDIB("expl_but.bmp", left + 397, top + 61, left + 414, top + 78, 0, 0, 255,
                         255, 255);
    Snap_Colored_Layout_of_Single_Button(browse);
    Set_Comment_to_Button_PS(browse, "Datei suchen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    Show_View_Area(slot);

    bool chosen = false;
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == Field_Control) {
            Edit_View_Area(slot);
            // The name is kept as soon as the field has been edited, so it reappears in the next
            // dialog even after a cancel. OK then uses remembered_name, not the field.
            snprintf(remembered_name, sizeof remembered_name, "%s", field);
            _Trim_Name(remembered_name);
        } else if (event == Browse_Control) {
            if (_Browse(write)) {
                _Pad_Name(field);
                Show_View_Area(slot);
            }
        } else if (event == Ok_Control) {
            chosen = true;
            break;
        } else if (event == Cancel_Control || event < 0) {
            break;
        }
    }
    // The displacement is read while the sheet still exists and is added to the centre, after a
    // cancel as well, so the next dialog opens where this one was left.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    centre_x = left + 215 + dx;
    centre_y = top + 61 + dy;
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
    if (!chosen)
        return nullptr;
    _Trim_Name(remembered_name);
    // A file to read is taken only as a regular file: a FIFO would make the read wait for
    // ever, and a folder opens but reads nothing.
    FILE *f = nullptr;
    if (remembered_name[0]) {
        // Opening for writing empties an existing file at once. On failure errno is read before
        // the message functions run and could change it.
        f = write ? fopen(remembered_name, "w") : OS_Open_Regular_File(remembered_name);
        if (!f)
            _Show_Open_Failure(write, remembered_name, OS_German_Error_Text(errno));
    } else {
        _Show_Open_Failure(write, remembered_name, "kein Dateiname angegeben");
    }
    return f;
}

int _Read_Control_Word_Stream(FILE *stream, double *values, int n, int stride, int limit,
                              char *names, int name_size, char letter) {
    // The last condition requires a limit of at least 2, since the reader stops one record before
    // it.
    if (!stream || !values || n < 1 || n > CONTROL_WORD_MAX_VALUES || stride < n ||
        (long)n * limit <= n)
        return 0;
    Block_Target t = {n, stride, limit, letter, values, names, name_size};
    return _Read_Block(stream, t);
}

int Read_Control_Word_Values(double *values, int *count, int n, int stride, int limit,
                             char *names, int name_size, char letter) {
    if (!values || !count || n < 1 || n > CONTROL_WORD_MAX_VALUES || stride < n)
        return 0;
    if ((long)n * limit <= n) {
        *count = 0;
        return 0;
    }
    FILE *f = Choose_Control_Word_File(0);
    // A cancelled dialog or a file that cannot be opened returns 1 with *count unchanged, so the
    // caller should set *count beforehand if it has to recognise this case.
    if (!f)
        return 1;
    rewind(f);
    *count = _Read_Control_Word_Stream(f, values, n, stride, limit, names, name_size, letter);
    fclose(f);
    return *count > 0 ? 1 : 0;
}

// Reads whole records into the shared buffer and spreads the first three values over x, y and z;
// further ones are dropped. x is required, while y and z may be null. A rejected call sets *count
// to 0.
int Read_Control_Word_Block(FILE *stream, double *x, double *y, double *z, int n, int *count,
                            int limit, char letter) {
    int records = 0;
    long value_limit = (long)n * limit;
    // More than the buffer holds reads nothing rather than past its end.
    if (stream && x && n >= 1 && n <= CONTROL_WORD_MAX_VALUES && value_limit > n &&
        value_limit <= CONTROL_WORD_BUFFER_VALUES) {
        Block_Target t = {n, n, limit, letter, value_buffer, nullptr, 0};
        records = _Read_Block(stream, t);
        for (int k = 0; k < records; k++) {
            x[k] = value_buffer[k * n];
            if (n >= 2 && y)
                y[k] = value_buffer[k * n + 1];
            if (n >= 3 && z)
                z[k] = value_buffer[k * n + 2];
        }
    }
    if (count)
        *count = records;
    return records > 0 ? 1 : 0;
}

int Write_Control_Word_Block(FILE *stream, const double *x, const double *y, const double *z,
                             int n, int records, const char *text) {
    if (!stream || n == 0)
        return 0;
    const char *word = text ? text : "";
    // Without records just the control word and a blank line are written, and the column pointers
    // are not looked at.
    if ((long)records * n < 1)
        return fprintf(stream, "#%s\n\n", word) >= 0 ? 1 : 0;
    const double *columns[3] = {x, y, z};
    if (n < 1 || n > 3)
        return 0; // no values of its own beyond three
    // All needed columns are checked before the first output, so a missing one leaves the stream
    // untouched.
    for (int i = 0; i < n; i++)
        if (!columns[i])
            return 0;
    if (fprintf(stream, "#%s\n", word) < 0)
        return 0;
    for (int k = 0; k < records; k++) {
        for (int i = 0; i < n; i++)
            if (fprintf(stream, " %f", columns[i][k]) < 0)
                return 0;
        if (fprintf(stream, "\n") < 0)
            return 0;
    }
    // Flushing here makes an error of the buffered output show up in the result instead of at a
    // later call.
    return fprintf(stream, "\n") >= 0 && fflush(stream) == 0 ? 1 : 0;
}

int Write_Ring_Section_Template(double outer_radius, double hole_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int m) {
    FILE *f = Choose_Control_Word_File(1);
    if (!f)
        return 0;
    rewind(f);
    if (m < 1)
        m = 32;
    // The two lines with umlauts keep the bytes of the template as users know it.
    static const char *const comment[] = {
        "#Kommentar\n",
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
        "einer Zeile\n",
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n",
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels "
        "eines Leerzeichens,\n",
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
        "chsten Steuerwort gelesen.\n",
        "\n"};
    // One literal above is split after \xE4 because the following c is a hex digit and would be
    // taken into the escape. The comment lines start with a blank, so the '#' quoted in them is
    // not read as a control word. From here on ok stops all further output after the first
    // failure.
    bool ok = true;
    for (const char *line : comment)
        ok = ok && fputs(line, f) >= 0;
    const char *layer1 = line_reinforcement ? "#Linienbewehrungszug 1" : "#Einzelbewehrungsgruppe 1";
    // Both reinforcement layers start with the same letter, so a reader gets them by two calls in
    // the order of the file.
    const char *layer2 = line_reinforcement ? "#Linienbewehrungszug 2" : "#Einzelbewehrungsgruppe 2";
    const char *coordinates = " (je 2 Argumente: y-,z-Koordinate in cm)\n";
    ok = ok && fprintf(f, "#Berandung%s", coordinates) >= 0 && _Write_Circle(f, outer_radius, m);
    // The covers lead into the concrete from both edges: an outer radius of 50 with a cover of 4
    // puts the layer at 46, and a hole of 20 with the same cover puts its layer at 24.
    ok = ok && fprintf(f, "%s%s", layer1, coordinates) >= 0 &&
         _Write_Circle(f, outer_radius - outer_cover, m);
    if (hole_radius > 0.01) {
        ok = ok && fprintf(f, "#Aussparung%s", coordinates) >= 0 &&
             _Write_Circle(f, hole_radius, m);
        ok = ok && fprintf(f, "%s%s", layer2, coordinates) >= 0 &&
             _Write_Circle(f, hole_radius + inner_cover, m);
    }
    // The file is closed even after an error, and a failing close counts as one, because buffered
    // data may be written only then.
    if (fclose(f) != 0)
        ok = false;
    return ok ? 1 : 0;
}

// Returns up to length characters of a line, at most 255, without trailing blanks. When the count
// is reached first, the rest of the line including its newline stays in the stream for the next
// call. An empty result may be a blank line, the end of the file or a null stream.
const char *Read_Fixed_Line(FILE *stream, int length) {
    memset(fixed_line, ' ', Piece_Length);
    fixed_line[Piece_Length] = '\0';
    int limit = length < Piece_Length ? length : Piece_Length;
    int used = 0;
    if (stream) {
        while (used < limit) {
            int c = getc(stream);
            if (c == EOF || c == '\n')
                break;
            fixed_line[used++] = (char)c;
        }
    }
    if (used < 0)
        used = 0;
    fixed_line[used] = '\0';
    while (used > 0 && fixed_line[used - 1] == ' ')
        fixed_line[--used] = '\0';
    return fixed_line;
}

void Report_Reading_Unavailable(void) {
    Route_Message_With_Mode(MESSAGE_MODE_BOX, "Lesen z.Zt. nicht möglich");
}

// Restores the values that make _Prepare_State and _Browse set everything up afresh: an empty
// directory, an unprepared dialog and a negative centre.
void Reset_Control_Word_Files(void) {
    remembered_name[0] = '\0';
    start_directory[0] = '\0';
    dialog_prepared = 0;
    centre_x = centre_y = -1;
    fixed_line[0] = '\0';
}
