// Result marks, coloured status lines and stored-text helpers of the output list.
#include "oli/result_marks.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

#include "base/message_sink.h"
#include "base/run_mode.h"
#include "oli/paragraph.h"
#include "oli/text_format.h"
#include "platform/ruvowin.h"

const char *Oli_Line_Prefix = "";
const char *Oli_Multiplication_Dot = "╬/.╬r";
int Ec3_Condition_Flag = 0;

// While set, the marks (and the fallback of the text wrappers) are the empty text.
static int plain_marks_switch = 0;

// The longest text the wrappers colour.
static const size_t max_wrapped_text = 200;

void Set_Plain_Result_Marks(int plain) {
    plain_marks_switch = plain;
}

// Colour groups: a colour number 1 followed by the RGB triple; 768 returns to normal.
#define GREY_GROUP "╬{C 1 110 110 110}"
#define VIOLET_GROUP "╬{C 1 165 75 165}"
#define BLUE_GROUP "╬{C 1 40 140 255}"
#define RED_GROUP "╬{C 1 230 0 0}"
#define RESET_GROUP "╬{C 768}"

// Formats into a function's own static buffer.
static const char *_Format_Mark(char *buffer, size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

static const char *_Format_Mark(char *buffer, size_t size, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    Format_List_Text_V(buffer, size, format, ap);
    va_end(ap);
    return buffer;
}

const char *Get_Grey_Colour_Mark(void) {
    static char mark[32];
    return _Format_Mark(mark, sizeof mark, "%s", GREY_GROUP);
}

const char *Get_Violet_Colour_Mark(void) {
    static char mark[32];
    return _Format_Mark(mark, sizeof mark, "%s", VIOLET_GROUP);
}

const char *Get_Blue_Colour_Mark(void) {
    static char mark[32];
    return _Format_Mark(mark, sizeof mark, "%s", BLUE_GROUP);
}

const char *Get_Red_Colour_Mark(void) {
    static char mark[32];
    return _Format_Mark(mark, sizeof mark, "%s", RED_GROUP);
}

const char *Get_Colour_Reset_Mark(void) {
    static char mark[16];
    return _Format_Mark(mark, sizeof mark, "%s", RESET_GROUP);
}

// A mark: colour group, text, reset group; empty while plain marks are on.
static const char *_Coloured_Mark(char *buffer, size_t size, const char *group, const char *text) {
    if (plain_marks_switch)
        return _Format_Mark(buffer, size, "%s", "");
    return _Format_Mark(buffer, size, "%s%s%s", group, text, RESET_GROUP);
}

const char *Get_Ok_Mark(void) {
    static char mark[48];
    return _Coloured_Mark(mark, sizeof mark, BLUE_GROUP, "╬Hok");
}

const char *Get_Not_Ok_Mark(void) {
    static char mark[48];
    return _Coloured_Mark(mark, sizeof mark, RED_GROUP, "╬Hnicht ok !!");
}

const char *Get_Ec3_Condition_Mark(void) {
    static char mark[48];
    return _Coloured_Mark(mark, sizeof mark, RED_GROUP, "EC 3-Bedingung !!");
}

const char *Get_Red_Exclamation_Mark(void) {
    static char mark[48];
    return _Coloured_Mark(mark, sizeof mark, RED_GROUP, "╬H!!");
}

const char *Get_Blue_Exclamation_Mark(void) {
    static char mark[48];
    return _Coloured_Mark(mark, sizeof mark, BLUE_GROUP, "╬H!!");
}

// A wrapped text, or the "nicht ok" mark for a text beyond 200 characters.
static const char *_Wrap_Text(char *buffer, size_t size, const char *format, const char *group,
                              const char *text) {
    if (!text)
        text = "";
    if (strlen(text) > max_wrapped_text)
        return _Format_Mark(buffer, size, "%s", Get_Not_Ok_Mark());
    _Format_Mark(buffer, size, "%s", group);
    size_t used = strlen(buffer);
    Format_List_Text(buffer + used, size - used, format, text);
    used = strlen(buffer);
    Format_List_Text(buffer + used, size - used, "%s", RESET_GROUP);
    return buffer;
}

const char *Get_Red_Emphasised_Text(const char *text) {
    static char buffer[256];
    return _Wrap_Text(buffer, sizeof buffer, "╬H%s !!", RED_GROUP, text);
}

const char *Get_Violet_Text(const char *text) {
    static char buffer[256];
    return _Wrap_Text(buffer, sizeof buffer, "%s", VIOLET_GROUP, text);
}

const char *Get_Grey_Text(const char *text) {
    static char buffer[256];
    return _Wrap_Text(buffer, sizeof buffer, "%s", GREY_GROUP, text);
}

static const double limit_tolerance = 0.001;

// "<" below, "=" within the tolerance, a red ">" above the limit.
const char *Get_Upper_Limit_Sign(double value, double limit) {
    static char sign[48];
    if (value < limit - limit_tolerance)
        return _Format_Mark(sign, sizeof sign, "<");
    if (value > limit + limit_tolerance)
        return _Format_Mark(sign, sizeof sign, "%s╬H>╬r%s", RED_GROUP, RESET_GROUP);
    return _Format_Mark(sign, sizeof sign, "=");
}

// A red "<" below, "=" within the tolerance, ">" above the limit.
const char *Get_Lower_Limit_Sign(double value, double limit) {
    static char sign[48];
    if (value < limit - limit_tolerance)
        return _Format_Mark(sign, sizeof sign, "%s╬H<╬r%s", RED_GROUP, RESET_GROUP);
    if (value > limit + limit_tolerance)
        return _Format_Mark(sign, sizeof sign, ">");
    return _Format_Mark(sign, sizeof sign, "=");
}

const char *Get_Check_Passed_Text(void) {
    static char text[64];
    return _Format_Mark(text, sizeof text, "%sNachweis erbracht%s", BLUE_GROUP, RESET_GROUP);
}

const char *Get_Check_Failed_Text(void) {
    static char text[80];
    return _Format_Mark(text, sizeof text, "%sTragfähigkeit nicht gewährleistet !!%s", RED_GROUP,
                        RESET_GROUP);
}

static const char *_Or_Empty(const char *text) {
    return text ? text : "";
}

const char *Get_Check_Impossible_Text(void) {
    return "Der Nachweis konnte nicht erbracht werden";
}

int Write_Check_Impossible_Line(FILE *list, const char *reference) {
    if (!list)
        return 0;
    Write_Oli_Text(list, "%s╬H%s", Oli_Line_Prefix, Get_Check_Impossible_Text());
    if (reference && *reference)
        Write_Oli_Text(list, ", s. %s", reference);
    return Write_Oli_Text(list, " %s\n", Get_Red_Exclamation_Mark());
}

int Write_Calculation_Error_Line(FILE *list, const char *what) {
    if (!list)
        return 0;
    what = _Or_Empty(what);
    return Write_Oli_Text(list, "%s╬H%sFehler bei der Berechnung %s%s!!%s\n", Oli_Line_Prefix,
                          RED_GROUP, what, *what ? " " : "", RESET_GROUP);
}

int Write_Red_Warning_Line(FILE *list, const char *text) {
    if (!list)
        return 0;
    return Write_Oli_Text(list, "%s%s%s !!%s\n", Oli_Line_Prefix, RED_GROUP, _Or_Empty(text),
                          RESET_GROUP);
}

// Written once per raised flag: the flag is cleared after the line.
int Write_Ec3_Condition_Warning(FILE *list) {
    if (!list || !Ec3_Condition_Flag)
        return 0;
    int result =
        Write_Oli_Text(list, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden !!%s\n",
                       Oli_Line_Prefix, RED_GROUP, RESET_GROUP);
    Ec3_Condition_Flag = 0;
    return result;
}

int Write_Not_Calculated_Line(FILE *list, const char *what) {
    if (!list)
        return 0;
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
    if (what && *what)
        Write_Oli_Text(list, "%s: ", what);
    return Write_Oli_Text(list, "Berechnung nicht durchgeführt %s\n", Get_Blue_Exclamation_Mark());
}

int Write_Data_Check_Error_Line(FILE *list, const char *what) {
    if (!list)
        return 0;
    what = _Or_Empty(what);
    return Write_Oli_Text(list, "%s%sFehler beim Datencheck %s%s !%s\n", Oli_Line_Prefix, RED_GROUP,
                          what, *what ? " " : "", RESET_GROUP);
}

int Write_Violet_Note_Line(FILE *list, const char *text) {
    if (!list)
        return 0;
    return Write_Oli_Text(list, "%s%s%s !%s\n", Oli_Line_Prefix, VIOLET_GROUP, _Or_Empty(text),
                          RESET_GROUP);
}

int Write_Ok_Line(FILE *list, const char *text) {
    if (!list)
        return 0;
    return Write_Oli_Text(list, "%s%s  %s\n", Oli_Line_Prefix, _Or_Empty(text), Get_Ok_Mark());
}

void Get_Result_Mark_Numbers(double *first, double *second) {
    if (first)
        *first = 18.0;
    if (second)
        *second = 24.0;
}

/*
 * A record newer than the program is not read: 0, after a message box that names the input
 * file (kind 0) or an import file (other kinds). Kind 2 and the refresh mode, which has no
 * window, stay silent.
 */
int Check_File_Version(int found_version, int program_version, int kind) {
    if (found_version <= program_version)
        return 1;
    if (kind == 2 || Refresh_Mode)
        return 0;
    if (kind == 0)
        Show_Titled_Box("Dateiversion",
                        "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
    else
        Show_Titled_Box("Dateiversion",
                        "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                        "Bitte fordern Sie eine neue Programmversion an.");
    return 0;
}

// 0 for an empty text or one of nothing but "~", else 1.
int Tilde_To_Blank(char *text) {
    if (!text || !*text)
        return 0;
    int other = 0;
    for (char *p = text; *p; p++) {
        if (*p == '~')
            *p = ' ';
        else
            other = 1;
    }
    return other;
}

int Blank_To_Tilde(char *text) {
    if (text)
        for (char *p = text; *p; p++)
            if (*p == ' ')
                *p = '~';
    return 1;
}

// 0 only for a text that was empty to begin with.
int Trim_Blanks(char *text) {
    if (!text || !*text)
        return 0;
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
    size_t start = 0;
    while (text[start] == ' ')
        start++;
    memmove(text, text + start, length - start + 1);
    return 1;
}

// 0 when nothing is left.
int Remove_All_Blanks(char *text) {
    if (!text)
        return 0;
    char *out = text;
    for (char *p = text; *p; p++)
        if (*p != ' ')
            *out++ = *p;
    *out = '\0';
    return *text != '\0';
}

// Blank-filled or cut to size - 1 characters, always terminated.
void Pad_With_Blanks(char *text, int size) {
    if (!text || size < 1)
        return;
    size_t length = strnlen(text, (size_t)size - 1);
    memset(text + length, ' ', (size_t)size - 1 - length);
    text[size - 1] = '\0';
}

void Upper_Case_String(char *text) {
    if (text)
        for (unsigned char *p = (unsigned char *)text; *p; p++)
            *p = (unsigned char)toupper(*p);
}

// Test support: prefix, condition flag and mark switch as at program start.
void Reset_Result_Marks(void) {
    Oli_Line_Prefix = "";
    Ec3_Condition_Flag = 0;
    plain_marks_switch = 0;
}
