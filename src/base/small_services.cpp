// Small services of the environment library.
#include "base/small_services.h"
#include "base/text_stream.h"

#include <cstdlib>
#include <cstring>

#include "platform/kernel.h"
#include "platform/ruvowin.h"

enum { SERVICE_BUFFER_SIZE = 512 };

static double timeout_deadline = 0.0;

void Abort_Out_Of_Memory(void) {
    Init_Message();
    Set_Message_Title("Speicher");
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    exit(0);
}

void *Require_Block(void *block) {
    if (!block)
        Abort_Out_Of_Memory();
    return block;
}

// Whole lines are read: the tail of a long line is never taken for the start of a line.
// A line is compared as its first 511 characters, as a line buffer of 512 bytes would hold
// it. The position files searched this way hold tens of thousands of lines before the one
// looked for: getline passes over each in one block.
int Find_Keyword_Line(const char *keyword, FILE *file, int *number) {
    if (!keyword || !file)
        return 0;
    rewind(file);
    const size_t k = strlen(keyword);
    char line[SERVICE_BUFFER_SIZE];
    // A keyword longer than the part of a line compared matches no line; a NUL byte of the
    // line ends the comparison as a mismatch, as strncmp would end it.
    if (k > sizeof line - 1) {
        fseek(file, 0, SEEK_END); // where a search that finds nothing leaves it
        return 0;
    }
    if (k == 0) {
        // Every line begins with the empty keyword: the first one, if there is one.
        size_t n = 0;
        int c;
        while ((c = getc(file)) != '\n' && c != EOF)
            if (n + 1 < sizeof line)
                line[n++] = (char)c;
        line[n] = '\0';
        if (c == EOF && n == 0)
            return 0;
    } else if (!Find_Line_Beginning(file, keyword, k, line, sizeof line)) {
        return 0;
    }
    int value;
    if (number && sscanf(line + k, "%d", &value) == 1)
        *number = value;
    return 1;
}

// A missing name counts as empty.
const char *Trim_Name_Copy(const char *name) {
    static char buffer[SERVICE_BUFFER_SIZE];
    size_t length = name ? strnlen(name, SERVICE_BUFFER_SIZE - 1) : 0;
    memcpy(buffer, name ? name : "", length);
    buffer[length] = '\0';
    while (length > 0 && buffer[length - 1] == ' ')
        buffer[--length] = '\0';
    const char *start = buffer;
    while (*start == ' ')
        ++start;
    return start;
}

// A negative length counts as 0: nothing is written before the buffer.
const char *Pad_Name_Copy(const char *name, int length) {
    static char buffer[SERVICE_BUFFER_SIZE];
    if (length < 0)
        length = 0;
    if (length > SERVICE_BUFFER_SIZE - 1)
        length = SERVICE_BUFFER_SIZE - 1;
    size_t used = name ? strnlen(name, (size_t)length) : 0;
    memcpy(buffer, name ? name : "", used);
    memset(buffer + used, ' ', (size_t)length - used);
    buffer[length] = '\0';
    return buffer;
}

char *Read_Text_Line(char *buffer, int size, FILE *file) {
    if (!buffer || !file || size <= 0)
        return nullptr;
    if (!fgets(buffer, size, file))
        return nullptr;
    size_t n = strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n')
        buffer[n - 1] = '\0';
    return buffer;
}

int Get_Trimmed_Length(const char *text) {
    if (!text)
        return 0;
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        n--;
    return n;
}

int Get_Text_Pixel_Width(const char *text) {
    if (!text)
        return 0;
    int left = 0, right = 0;
    pxQTxX(text, (int)strlen(text), &left, &right);
    return right - left;
}

int Get_Text_Pixel_Width_In_Font(const char *text, int font) {
    Pop_RFont(font);
    int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

int Sign_Of(double x) {
    return x >= 0.0 ? 1 : -1;
}

static int _Replace_Bytes(char *text, char from, char to) {
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; n++)
        if (text[n] == from)
            text[n] = to;
    return n;
}

int Blanks_To_Question_Marks(char *text) {
    return _Replace_Bytes(text, ' ', '?');
}

int Question_Marks_To_Blanks(char *text) {
    return _Replace_Bytes(text, '?', ' ');
}

// The program's monotonic clock: real time with a window, virtual time headless.
void Start_Timeout(double seconds) {
    timeout_deadline = GetTickCount() / 1000.0 + seconds;
}

int Is_Timeout_Reached(void) {
    return GetTickCount() / 1000.0 >= timeout_deadline ? 1 : 0;
}

struct Umlaut {
    unsigned char cp850, ansi;
    const char *entity;
};

static const Umlaut umlauts[] = {
    {142, 196, "&Auml;"}, {153, 214, "&Ouml;"}, {154, 220, "&Uuml;"},  {132, 228, "&auml;"},
    {148, 246, "&ouml;"}, {129, 252, "&uuml;"}, {225, 223, "&szlig;"},
};

static void _Convert(const char *text, char *buffer, int to_850) {
    size_t n = text ? strnlen(text, SERVICE_BUFFER_SIZE - 1) : 0;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)text[i];
        for (const Umlaut &u : umlauts) {
            if (c == (to_850 ? u.ansi : u.cp850)) {
                c = to_850 ? u.cp850 : u.ansi;
                break;
            }
        }
        buffer[i] = (char)c;
    }
    buffer[n] = '\0';
}

const char *Convert_Umlauts_Ansi_To_850(const char *text) {
    static char buffer[SERVICE_BUFFER_SIZE];
    _Convert(text, buffer, 1);
    return buffer;
}

const char *Convert_Umlauts_850_To_Ansi(const char *text) {
    static char buffer[SERVICE_BUFFER_SIZE];
    _Convert(text, buffer, 0);
    return buffer;
}

const char *Convert_Umlauts_850_To_Html(const char *text) {
    static char buffer[SERVICE_BUFFER_SIZE];
    size_t out = 0;
    for (const char *p = text ? text : ""; *p && out <= 503; p++) {
        const char *entity = nullptr;
        for (const Umlaut &u : umlauts)
            if ((unsigned char)*p == u.cp850)
                entity = u.entity;
        if (entity) {
            size_t k = strlen(entity);
            memcpy(buffer + out, entity, k);
            out += k;
        } else {
            buffer[out++] = *p;
        }
    }
    buffer[out] = '\0';
    return buffer;
}

int Is_Valid_File_Name(const char *name, int show) {
    if (!name)
        name = "";
    const char *message = nullptr;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        message = "Eine Datei darf weder '.' noch '..' heißen!";
    else if (strpbrk(name, "\\/:*?\"<>|"))
        message = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!";
    if (!message)
        return 1;
    if (show) {
        Init_Message();
        Set_Message_Title("Dateiname");
        Fill_Message(message);
        Draw_Message();
    }
    return 0;
}

const char *Replace_Apostrophes(const char *text) {
    static char buffer[SERVICE_BUFFER_SIZE];
    size_t n = text ? strnlen(text, SERVICE_BUFFER_SIZE - 1) : 0;
    for (size_t i = 0; i < n; i++)
        buffer[i] = text[i] == '\'' ? (char)0xB4 : text[i];
    buffer[n] = '\0';
    return buffer;
}

void Reset_Small_Services(void) {
    timeout_deadline = 0.0;
}
