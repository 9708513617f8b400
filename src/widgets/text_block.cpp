// Text blocks and long «» strings.
//
// A block is read back into one allocation of its declared length plus the terminator;
// chunks beyond that length are read but not kept, so a file can never make the text grow
// past what its length line promised. The length itself is bounded by what the chunks
// can carry (100,000 chunks of at most 255 characters), so a huge length in a damaged
// file cannot ask for more memory than a real block could fill.
#include "widgets/text_block.h"

#include <cstring>

#include "base/memory.h"
#include "base/text_stream.h"

namespace {

const int Open_Guillemet = 0xAE;
const int Close_Guillemet = 0xAF;
const int Line_Break_Mark = 0x01;
// A closing guillemet inside the text would end its chunk and lose everything after it when
// read back (the form has no escape), so it is written as '>': one character for one, the
// length line stays true.
const int Close_Guillemet_Stand_In = '>';
// Characters of one written chunk.
const int Chunk_Length = 100;
// Chunks a reader takes at most, and the text they can carry.
const int Max_Chunks = 100000;
const int Max_Text_Length = Max_Chunks * LONG_QUOTED_STRING_LENGTH;

} // namespace

// "TXB<L>\n", then the chunks. The result is that of the last write: the character count
// of the length line for a null or empty text, else the bytes of the last chunk's closing
// pair (2); negative or short when a write failed.
int Write_Text_Block(FILE *file, const char *text) {
    size_t length = text ? strlen(text) : 0;
    int result = fprintf(file, "TXB%d\n", (int)length);
    size_t done = 0;
    while (done < length) {
        fputc(Open_Guillemet, file);
        size_t n = length - done < (size_t)Chunk_Length ? length - done : (size_t)Chunk_Length;
        for (size_t i = 0; i < n; i++) {
            unsigned char c = (unsigned char)text[done + i];
            fputc(c == '\n'              ? Line_Break_Mark
                  : c == Close_Guillemet ? Close_Guillemet_Stand_In
                                         : c,
                  file);
        }
        done += n;
        static const char closing[2] = {(char)Close_Guillemet, '\n'};
        result = (int)fwrite(closing, 1, sizeof closing, file);
    }
    return result;
}

// A new text, or null for a missing length line, a length of 0 or less, or exhausted
// memory. Missing chunks leave the text shorter than its length line says.
char *Read_Text_Block(FILE *file) {
    if (!file)
        return nullptr;
    int c;
    do
        c = fgetc(file);
    while (c == ' ' || c == '\n');
    if (c != 'T')
        return nullptr;
    int declared = 0;
    if (fscanf(file, "XB%d", &declared) != 1 || declared <= 0)
        return nullptr;
    int capacity = declared < Max_Text_Length ? declared : Max_Text_Length;
    char *text = (char *)Mem_Malloc(__FILE__, __LINE__, "text block", (size_t)capacity + 1);
    if (!text)
        return nullptr;
    text[0] = '\0';
    int used = 0;
    char chunk[LONG_QUOTED_STRING_LENGTH + 1];
    for (int k = 0; k < Max_Chunks && used < capacity; k++) {
        int n = Read_Long_Quoted_String(file, chunk);
        if (n < 0)
            break;
        if (n > capacity - used)
            n = capacity - used;
        for (int i = 0; i < n; i++)
            text[used + i] = chunk[i] == Line_Break_Mark ? '\n' : chunk[i];
        used += n;
        text[used] = '\0';
    }
    return text;
}

// A new zeroed buffer of n + 1 bytes holding at most n characters of the text; for a null
// text one line feed (when n allows it). Null for n below 0 or exhausted memory.
char *Copy_Text_Block(const char *text, int n) {
    if (n < 0)
        return nullptr;
    char *copy = (char *)Mem_Calloc(__FILE__, __LINE__, "text block", (size_t)n + 1, 1);
    if (!copy)
        return nullptr;
    if (!text) {
        if (n > 0)
            copy[0] = '\n';
        return copy;
    }
    memcpy(copy, text, strnlen(text, (size_t)n));
    return copy;
}

int Get_Text_Block_Size(const char *text) {
    return text ? (int)strlen(text) + 1 : 0;
}

// Always null, for the caller's pointer.
char *Free_Text_Block(char *text) {
    if (text)
        Mem_Free(__FILE__, __LINE__, "text block", text);
    return nullptr;
}

// Reads «...» into buffer (256 bytes): the number of characters stored, -1 when the first
// character after blanks, tabs and line feeds is not « (that character is consumed). The
// end of the file ends the string. After 255 characters the reading stops; a » right
// behind them is taken with the string, anything else stays in the file.
int Read_Long_Quoted_String(FILE *file, char *buffer) {
    buffer[0] = '\0';
    if (Skip_White_Space(file) != Open_Guillemet)
        return -1;
    int stored = 0;
    while (stored < LONG_QUOTED_STRING_LENGTH) {
        int c = fgetc(file);
        if (c == Close_Guillemet || c == EOF) {
            buffer[stored] = '\0';
            return stored;
        }
        buffer[stored++] = (char)c;
    }
    buffer[stored] = '\0';
    int c = fgetc(file);
    if (c != Close_Guillemet && c != EOF)
        ungetc(c, file);
    return stored;
}

// Skips blanks, tabs and line feeds; the first other character (consumed), or EOF.
int Skip_White_Space(FILE *file) {
    return _Skip_Blanks(file);
}
