// A chosen national-annex set that was not used, told on standard error, in a box and in
// the list.
#include "material/nad_fallback.h"

#include <cstdio>
#include <cstring>

#include "base/run_mode.h"
#include "material/nad_file.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"

// What the record holds instead: the defaults of every block, which are the values of the
// built-in set of this name.
static const char Builtin_Instead[] = "EC-Standardparameter";

// The note of the active set (empty: in use) and the stderr line of the last activation's
// reason (empty: the last activation used its set), against which a new one is compared.
// A note holds a name of up to 99 characters, a path of 260 and a reason of 240, and before
// them the name of a set not found.
static char Note[1000];
static char Told[700];

// The note of a set taken in place of another: what happened, then the note of the set
// taken when that was not used either, else whose values were used.
static void _Note_Instead(const char *what, const char *instead) {
    char note[sizeof Note];
    if (Note[0])
        snprintf(note, sizeof note, "%.150s, an seiner Stelle wurde der NA %.99s gewählt. %.700s",
                 what, instead, Note);
    else
        snprintf(note, sizeof note, "%.150s. Die Werte des NA %.99s wurden verwendet", what,
                 instead);
    snprintf(Note, sizeof Note, "%s", note);
}

// The line on standard error unless it was the last one told; whether it was told.
static bool _Tell(const char *line) {
    if (strcmp(line, Told) == 0)
        return false;
    snprintf(Told, sizeof Told, "%s", line);
    fprintf(stderr, "%s\n", line);
    return true;
}

void Note_NAD_Activation(const char *name, const char *path, const NAD_Read_Failure_Texts *why) {
    if (!why || !why->english[0]) {
        Note[0] = Told[0] = '\0';
        return;
    }
    name = name ? name : "";
    path = path ? path : "";
    // A file that could not be opened is not damaged: the system's reason says what it is.
    const char *state = why->open_error ? "kann nicht gelesen werden" : "ist beschädigt";
    snprintf(Note, sizeof Note,
             "Der NA %s wurde nicht verwendet: die Datei %s %s (%s). Die eingebauten Werte des NA "
             "%s wurden verwendet",
             name, path, state, why->list, Builtin_Instead);
    char line[sizeof Told];
    snprintf(line, sizeof line,
             "national annex %s not used: %s; the built-in values of %s are used instead", path,
             why->english, Builtin_Instead);
    if (!_Tell(line) || Refresh_Mode)
        return;
    char text[sizeof Note];
    Init_Message();
    Set_Message_Title("Nationaler Anhang nicht verwendet");
    snprintf(text, sizeof text, "Der NA %s wurde nicht verwendet:", name);
    Fill_Message(text);
    snprintf(text, sizeof text, "die Datei %s", path);
    Fill_Message(text);
    snprintf(text, sizeof text, "%s (%s).", state, why->german);
    Fill_Message(text);
    snprintf(text, sizeof text, "Die eingebauten Werte des NA %s", Builtin_Instead);
    Fill_Message(text);
    Fill_Message("wurden verwendet.");
    Draw_Message();
}

void Note_Missing_NAD(const char *requested, const char *instead) {
    requested = requested ? requested : "";
    instead = instead ? instead : "";
    char what[sizeof Told];
    snprintf(what, sizeof what, "Der NA %.99s ist nicht vorhanden", requested);
    _Note_Instead(what, instead);
    char line[sizeof Told];
    snprintf(line, sizeof line,
             "national annex %.99s not found: there is no set of this name; %.99s is used instead",
             requested, instead);
    _Tell(line);
}

void Note_Unnamed_NAD(const char *english, const char *german, const char *instead) {
    english = english ? english : "";
    german = german ? german : "";
    instead = instead ? instead : "";
    char what[sizeof Told];
    snprintf(what, sizeof what, "Die Eingabedatei nennt keinen NA: %.110s", german);
    _Note_Instead(what, instead);
    char line[sizeof Told];
    snprintf(line, sizeof line,
             "national annex of the input file not named: %.200s; %.99s is "
             "used instead",
             english, instead);
    if (!_Tell(line) || Refresh_Mode)
        return;
    char text[sizeof Note];
    Init_Message();
    Set_Message_Title("Nationaler Anhang nicht genannt");
    Fill_Message("Die Eingabedatei nennt keinen NA:");
    snprintf(text, sizeof text, "%.200s.", german);
    Fill_Message(text);
    snprintf(text, sizeof text, "Die Werte des NA %.99s", instead);
    Fill_Message(text);
    Fill_Message("wurden verwendet.");
    Draw_Message();
}

const char *Get_NAD_Fallback_Note(void) {
    return Note[0] ? Note : nullptr;
}

void Write_NAD_Fallback_Note(FILE *list) {
    if (list && Note[0])
        Write_Red_Warning_Line(list, Note);
}

void Reset_NAD_Fallback(void) {
    Note[0] = Told[0] = '\0';
}
