// Versioned data files.
//
// File format (code page 850): the first line " %lf  # Datenversionsnummer";
// structures begin with " %lf # Strukturversionsnummer"; values stand between
// blanks (" %c ", " %e ", " %d ", " %s "), texts with their blanks as byte 0x8C
// and the empty text as a ten-byte marker; a long text as its length and its
// characters. Comment lines "# ..." may stand wherever a value may stand.
#include "base/versioned_file.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "base/message_sink.h"
#include "base/numeric.h"

// Reads and writes values in sequence on two streams, with this one record as the state shared by
// the calls. Read_Data_Version must come first, since it sets the read stream and the base
// version; Read_Structure_Version and End_Structure_Version then raise and lower the depth around
// each nested structure. The version at the current depth decides whether a value is taken from
// the file or replaced by its default. Write_Data_Version sets the write stream for the writers,
// which keep no depth. The streams are neither opened nor closed here, so they stay with the
// caller.
static Versioned_Data_File State = {nullptr, nullptr, 0, {}};

static const char Empty_Text_Marker[] = "!\xA7$%&/()=?";
static const char Newer_File_Message[] = "Alte Programmversion -> kann Daten nicht lesen!";
static const unsigned char Blank_Byte = 0x8C;

double Get_Current_Data_Version(void) {
    return State.versions[State.depth];
}
// Replaces the version of the innermost open structure only, and so changes which of the following
// values count as present.
void Set_Current_Data_Version(double version) {
    State.versions[State.depth] = version;
}
FILE *Get_Data_Read_File(void) {
    return State.read_stream;
}
FILE *Get_Data_Write_File(void) {
    return State.write_stream;
}

// Skips bytes 0x00 to 0x20 and comments ("#" to the end of its line, at most
// 298 characters of it) before a value.
static void _Skip_Blanks_And_Comments(FILE *f) {
    for (;;) {
        int c = fgetc(f);
        if (c == EOF)
            return;
        if (c <= 0x20)
            continue;
        // The first character of a value goes back to the stream, because the reads that follow
        // need it.
        if (c != '#') {
            ungetc(c, f);
            return;
        }
        for (int n = 1; n < 299; n++) {
            c = fgetc(f);
            if (c == EOF || c == '\n')
                break;
        }
    }
}

// Returns 1 on success and 0 on failure, the reverse of the public read functions.
static int _Read_Double(double *value) {
    if (!State.read_stream)
        return 0;
    _Skip_Blanks_And_Comments(State.read_stream);
    return fscanf(State.read_stream, "%lf", value) == 1;
}

int Read_Data_Version(FILE *file, double program_version) {
    // Drops any structure levels left open by a previous file, so that the version lands in slot
    // 0.
    State.depth = 0;
    State.read_stream = file;
    double version;
    if (!_Read_Double(&version))
        return 1;
    State.versions[0] = version;
    // A file version of exactly -1 gets its own result, -1, and no message.
    if (version == -1.0)
        return -1;
    if (version > program_version) {
        Sink_Message_With_Mode(0, Newer_File_Message);
        return 2;
    }
    return 0;
}

// The depth stays below the size of the version stack: a structure nested deeper
// is refused as unreadable.
int Read_Structure_Version(double program_structure_version) {
    // With 20 slots and slot 0 taken by the file, at most 19 structures can be open at once.
    if (State.depth + 1 >= DATA_VERSION_DEPTH)
        return 1;
    // The level is opened before its number is read, so it stays open after a missing number or a
    // version that is too new; only the refusal above leaves the depth unchanged.
    State.depth++;
    double version;
    if (!_Read_Double(&version))
        return 1;
    State.versions[State.depth] = version;
    if (version > program_structure_version) {
        Sink_Message_With_Mode(0, Newer_File_Message);
        return 2;
    }
    return 0;
}

void End_Structure_Version(void) {
    // At depth 0 nothing happens, which keeps the file's own version in force and the index from
    // going negative.
    if (State.depth > 0)
        State.depth--;
}

static int _Round_Half_Away(double value) {
    // The cast cuts towards zero, so half is added away from zero first: 2.5 becomes 3.0 and then
    // 3, -2.5 becomes -3.0 and then -3.
    return (int)(value < 0 ? value - 0.5 : value + 0.5);
}

int Decode_Text_Blanks(char *text) {
    if (!text)
        return 0;
    for (char *p = text; *p; p++)
        if ((unsigned char)*p == Blank_Byte)
            *p = ' ';
    // The length is taken before a lone blank is emptied, so such a text returns 1 although it
    // ends up empty.
    int length = (int)strlen(text);
    if (strcmp(text, " ") == 0)
        text[0] = '\0';
    return length;
}

// Works in place. An empty text first becomes one blank, so the buffer needs at least two bytes;
// Decode_Text_Blanks turns that blank back into the empty text.
int Encode_Text_Blanks(char *text) {
    if (!text)
        return 0;
    if (!*text)
        strcpy(text, " ");
    for (char *p = text; *p; p++)
        if (*p == ' ')
            *p = (char)Blank_Byte;
    return (int)strlen(text);
}

// One blank-delimited word into a buffer of DATA_WORD_SIZE bytes; a longer word
// fails the read.
static int _Read_Word(FILE *f, char *buffer) {
    buffer[0] = '\0';
    int c = fgetc(f);
    while (c != EOF && (unsigned)c <= 0x20)
        c = fgetc(f);
    if (c == EOF)
        return 0;
    int n = 0;
    while (c != EOF && (unsigned)c > 0x20) {
        // The last byte is kept for the terminator: 299 characters fit, and a 300th fails the
        // read.
        if (n >= DATA_WORD_SIZE - 1) {
            buffer[n] = '\0';
            return 0;
        }
        buffer[n++] = (char)c;
        c = fgetc(f);
    }
    buffer[n] = '\0';
    if (c != EOF)
        ungetc(c, f);
    return 1;
}

static int _Read_Text_Word(FILE *f, char *destination) {
    if (!_Read_Word(f, destination))
        return 0;
    // The marker is compared before the blanks are decoded, while the word is still as it stands
    // in the file.
    if (strcmp(destination, Empty_Text_Marker) == 0) {
        destination[0] = '\0';
        return 1;
    }
    Decode_Text_Blanks(destination);
    return 1;
}

int Read_Versioned_Value(void *destination, char type, double since, double default_value) {
    FILE *f = State.read_stream;
    if (!f || !destination)
        return 1;
    _Skip_Blanks_And_Comments(f);
    // An exact comparison: in a file of version 2.0, a value since 2.0 is read and one since 2.5
    // gets its default. Text types ignore default_value and become empty.
    if (since > Get_Current_Data_Version()) {
        switch (type) {
        case 'c':
        case 's':
        case 't':
            *(char *)destination = '\0';
            return 0;
        case 'd':
            *(double *)destination = default_value;
            return 0;
        case 'i':
            *(int *)destination = _Round_Half_Away(default_value);
            return 0;
        default:
            return 1;
        }
    }
    switch (type) {
    case 'c':
        // Unlike the number formats, %c does not pass over blanks itself, so it relies on the skip
        // above.
        return fscanf(f, "%c", (char *)destination) == 1 ? 0 : 1;
    case 'd':
        return fscanf(f, "%lf", (double *)destination) == 1 ? 0 : 1;
    case 'i':
        return fscanf(f, "%d", (int *)destination) == 1 ? 0 : 1;
    case 's':
        // The word is stored raw; only type 't' resolves the empty marker and the encoded blanks.
        return _Read_Word(f, (char *)destination) ? 0 : 1;
    case 't':
        return _Read_Text_Word(f, (char *)destination) ? 0 : 1;
    default:
        return 1;
    }
}

int Skip_Versioned_Value(char type, double since) {
    char scratch[DATA_WORD_SIZE];
    double number;
    int whole;
    switch (type) {
    case 'c':
    case 't':
        return Read_Versioned_Value(scratch, type, since, 0);
    case 'd':
        return Read_Versioned_Value(&number, type, since, 0);
    case 'i':
        return Read_Versioned_Value(&whole, type, since, 0);
    case 's':
        if (!State.read_stream)
            return 1;
        _Skip_Blanks_And_Comments(State.read_stream);
        if (since > Get_Current_Data_Version())
            return 0;
        return _Read_Word(State.read_stream, scratch) ? 0 : 1;
    default:
        return 1;
    }
}

int Skip_Data_Value(char type) {
    // Passing the current version as since makes the value count as present, so it is consumed
    // from the file.
    return Skip_Versioned_Value(type, Get_Current_Data_Version());
}

// Present when the current version minus since, rounded to two decimals, is not
// negative (versions such as 3.004 count as 3.00 here).
static int _Present_Tolerant(double since) {
    return Round_To_Decimals(Get_Current_Data_Version() - since, 2) >= 0;
}

int Read_Versioned_Text(char *destination, double since, const char *default_text) {
    if (!destination)
        return 1;
    // An absent value is settled without touching the stream, so the default also works when no
    // file is set.
    if (_Present_Tolerant(since)) {
        if (!State.read_stream)
            return 1;
        _Skip_Blanks_And_Comments(State.read_stream);
        return _Read_Text_Word(State.read_stream, destination) ? 0 : 1;
    }
    if (default_text)
        snprintf(destination, DATA_WORD_SIZE, "%s", default_text);
    else
        destination[0] = '\0';
    return 0;
}

// Reads the characters of a long text into memory that grows with what the file
// really holds, so that a length the file only claims cannot exhaust memory.
static char *_Read_Characters(FILE *f, long length) {
    // Starts with at most 65536 bytes. For a length of 200000 the buffer grows from 65536 to
    // 131072 and then to 200001, the length plus the terminator.
    size_t capacity = length < 65536 ? (size_t)length + 1 : 65536;
    char *text = (char *)Realloc_Tracked(nullptr, capacity, 0);
    long n = 0;
    while (n < length) {
        int c = fgetc(f);
        // A file that ends before the stated length yields no partial text; the caller sees null
        // and reports failure.
        if (c == EOF) {
            Free_Double_Array(&text);
            return nullptr;
        }
        if ((size_t)n + 1 >= capacity) {
            size_t wanted = capacity * 2;
            if (wanted > (size_t)length + 1)
                wanted = (size_t)length + 1;
            text = (char *)Realloc_Tracked(text, wanted, 0);
            capacity = wanted;
        }
        text[n++] = (char)c;
    }
    text[n] = '\0';
    return text;
}

int Read_Versioned_Long_Text(char **text, double since, const char *default_text) {
    if (!text)
        return 1;
    // The old text is released before anything is read, so it is gone even when the read fails.
    Free_Double_Array(text);
    if (!_Present_Tolerant(since)) {
        if (default_text) {
            size_t n = strlen(default_text);
            *text = (char *)Realloc_Tracked(nullptr, n + 1, 0);
            memcpy(*text, default_text, n + 1);
        }
        return 0;
    }
    FILE *f = State.read_stream;
    if (!f)
        return 1;
    _Skip_Blanks_And_Comments(f);
    long length;
    if (fscanf(f, "%ld", &length) != 1)
        return 1;
    // Takes exactly the one blank that Write_Long_Text puts after the length; any further blank
    // already belongs to the text.
    fgetc(f);
    if (length <= 0)
        return 0;
    *text = _Read_Characters(f, length);
    return *text ? 0 : 1;
}

int Read_Int_Value(void) {
    int value;
    if (!State.read_stream)
        return 1;
    _Skip_Blanks_And_Comments(State.read_stream);
    // A missing number gives 1, as a missing stream does.
    return fscanf(State.read_stream, "%d", &value) == 1 ? value : 1;
}

int Read_Versioned_Int(double since, double default_value) {
    if (Get_Current_Data_Version() < since)
        return _Round_Half_Away(default_value);
    return Read_Int_Value();
}

long Get_Data_File_Position(void) {
    return State.read_stream ? ftell(State.read_stream) : -1;
}

// Moves only the stream. Depth and versions stay as they are, so they must already suit the place
// jumped to.
void Set_Data_File_Position(long offset) {
    if (State.read_stream)
        fseek(State.read_stream, offset, SEEK_SET);
}

int Write_Data_Version(FILE *file, double version) {
    // A null file is stored too, after which the writers return 1.
    State.write_stream = file;
    if (!file)
        return 1;
    return fprintf(file, " %lf  # Datenversionsnummer\n", version) < 0;
}

int Write_Structure_Version(double version) {
    if (!State.write_stream)
        return 1;
    return fprintf(State.write_stream, " %lf # Strukturversionsnummer\n", version) < 0;
}

// The file holds no end mark for a structure; a reader closes the level with End_Structure_Version
// alone.
void End_Write_Structure(void) {}

// The text should be a single line, because a reader ends the comment at the first newline and
// takes what follows as data.
int Write_Data_Comment(const char *text) {
    if (!State.write_stream)
        return 1;
    return fprintf(State.write_stream, "# %s\n", text ? text : "") < 0;
}

int Write_Typed_Value(const void *source, char type) {
    FILE *f = State.write_stream;
    if (!f || !source)
        return 1;
    switch (type) {
    case 'c':
        return fprintf(f, " %c ", *(const char *)source) < 0;
    case 'd':
        // %e keeps six digits after the point, so 3.14159265 is written as 3.141593e+00 and reads
        // back as that.
        return fprintf(f, " %e ", *(const double *)source) < 0;
    case 'i':
        return fprintf(f, " %d ", *(const int *)source) < 0;
    case 's':
        return fprintf(f, " %s ", (const char *)source) < 0;
    case 't': {
        char copy[256];
        // The blanks are replaced in a copy, which leaves the caller's text unchanged.
        snprintf(copy, sizeof copy, "%s", (const char *)source);
        // Without the marker an empty text would leave only blanks, and a reader would take the
        // next value in its place.
        if (!copy[0])
            return fprintf(f, " %s ", Empty_Text_Marker) < 0;
        for (char *p = copy; *p; p++)
            if (*p == ' ')
                *p = (char)Blank_Byte;
        return fprintf(f, " %s ", copy) < 0;
    }
    default:
        return 1;
    }
}

// Fills the place of a value so that the values after it keep their order. The "***" of the text
// types reads back as those three characters, not as an empty text.
int Write_Placeholder_Value(char type) {
    FILE *f = State.write_stream;
    if (!f)
        return 1;
    switch (type) {
    case 'c':
        return fprintf(f, " %c ", '*') < 0;
    case 'd':
        return fprintf(f, " %e ", -1.0) < 0;
    case 'i':
        return fprintf(f, " %d ", 0) < 0;
    case 's':
    case 't':
        return fprintf(f, " %s ", "***") < 0;
    default:
        return 1;
    }
}

int Write_Value_Line_End(void) {
    if (!State.write_stream)
        return 1;
    return fprintf(State.write_stream, "\n") < 0;
}

// The characters go out unencoded, since the length in front marks their end: "ab c" becomes " 4
// ab c" and a newline. A null text is written with length 0, which reads back as success without a
// text.
int Write_Long_Text(char **text) {
    FILE *f = State.write_stream;
    if (!f)
        return 1;
    const char *t = text && *text ? *text : "";
    size_t n = strlen(t);
    if (fprintf(f, " %d ", (int)n) < 0)
        return 1;
    for (size_t i = 0; i < n; i++)
        if (fputc((unsigned char)t[i], f) == EOF)
            return 1;
    return fprintf(f, "\n") < 0;
}

// Test support: no streams and depth 0, as at program start.
void Reset_Versioned_File(void) {
    State = Versioned_Data_File{nullptr, nullptr, 0, {}};
}
