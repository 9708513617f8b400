// A stored connection held against its catalogue entry.
//
// A position file stores the connection whole: its id, designation and 14 dimensions. The
// computation takes them as stored, while the window's choice of connection takes the
// catalogue's entry of the designation in their place. A file whose stored values are not
// the entry of its id (edited by hand, or written against another catalogue) would so be
// verified as one connection by a refresh and as another by the window, and the list would
// name the literature for values that are not in it. Both roads say what differs, in the same
// words: the list in red, the window in a box before anything is replaced.
#include "frame/stored_connection.h"

#include <cmath>
#include <cstring>

#include "frame/connection_selection.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"

// The names of the compared values in the list (with its subscript mark-up) and in the box.
static const char *const List_Names[STORED_VALUE_COUNT] = {
    "Trägerprofil", "Anschlusstyp", "Schraubengröße", "t╬\\p╬r", "b╬\\p╬r",  "h╬\\p╬r", "e╬\\1╬r",
    "p╬\\1,1╬r",    "p╬\\1,2╬r",    "e╬\\1n╬r",       "u╬\\1╬r", "u╬\\1n╬r", "w",       "p╬\\2╬r",
    "e╬\\2╬r",      "a╬\\w╬r",      "a╬\\f╬r"};
static const char *const Box_Names[STORED_VALUE_COUNT] = {
    "Trägerprofil", "Anschlusstyp", "Schraubengröße", "t_p", "b_p", "h_p", "e_1", "p_1,1", "p_1,2",
    "e_1n",         "u_1",          "u_1n",           "w",   "p_2", "e_2", "a_w", "a_f"};

// The file keeps six decimals: a dimension within 1e-6 mm of the catalogue's is the catalogue's.
static const double Same_Dimension = 1e-6;

enum { TEXT_VALUES = 3 };

static const char *_Text_Value(const Catalogue_Entry *e, int value) {
    return value == 0 ? e->profile_name : value == 1 ? e->connection_type : e->bolt_size;
}

static size_t _Text_Size(int value) {
    return value == 0   ? sizeof(Catalogue_Entry::profile_name)
           : value == 1 ? sizeof(Catalogue_Entry::connection_type)
                        : sizeof(Catalogue_Entry::bolt_size);
}

static double _Dimension(const Catalogue_Entry *e, int value) {
    const double dimensions[14] = {e->t_p, e->b_p,  e->h_p, e->e_1, e->p_11, e->p_12, e->e_1n,
                                   e->u_1, e->u_1n, e->w,   e->p_2, e->e_2,  e->a_w,  e->a_f};
    return dimensions[value - TEXT_VALUES];
}

static bool _Value_Differs(const Catalogue_Entry *a, const Catalogue_Entry *b, int value) {
    if (value < TEXT_VALUES)
        return strncmp(_Text_Value(a, value), _Text_Value(b, value), _Text_Size(value)) != 0;
    return !(std::fabs(_Dimension(a, value) - _Dimension(b, value)) <= Same_Dimension);
}

static bool _Entries_Differ(const Catalogue_Entry *a, const Catalogue_Entry *b) {
    if (a->id != b->id)
        return true;
    for (int value = 0; value < STORED_VALUE_COUNT; value++)
        if (_Value_Differs(a, b, value))
            return true;
    return false;
}

int Check_Stored_Connection(const Catalogue_Entry *stored, Stored_Connection_Check *check) {
    memset(check, 0, sizeof *check);
    if (stored->id == 0)
        return check->state = STORED_AS_LISTED;
    if (Get_Catalogue_State() != CATALOGUE_HELD)
        return check->state = STORED_UNCHECKED;
    check->listed.id = stored->id;
    if (Copy_Catalogue_Entry_By_Id(&check->listed) != 0)
        return check->state = STORED_NOT_LISTED;
    for (int value = 0; value < STORED_VALUE_COUNT; value++)
        if (_Value_Differs(stored, &check->listed, value))
            check->values[check->count++] = value;
    return check->state = check->count > 0 ? STORED_DIFFERS : STORED_AS_LISTED;
}

// A dimension as the file holds it: up to six decimals, without trailing zeros.
static void _Dimension_Text(double value, char *text, size_t size) {
    snprintf(text, size, "%.6f", value);
    char *point = strchr(text, '.');
    if (!point)
        return;
    char *end = text + strlen(text);
    while (end > point + 1 && end[-1] == '0')
        *--end = '\0';
    if (end == point + 1)
        *point = '\0';
}

// One differing value: "Schraubengröße: gespeichert M27, im Katalog M20".
static void _Difference_Line(const Catalogue_Entry *stored, const Stored_Connection_Check *check,
                             int value, const char *const names[], char *line, size_t size) {
    if (value < TEXT_VALUES) {
        snprintf(line, size, "%s: gespeichert %s, im Katalog %s", names[value],
                 _Text_Value(stored, value), _Text_Value(&check->listed, value));
        return;
    }
    char now[40], listed[40];
    _Dimension_Text(_Dimension(stored, value), now, sizeof now);
    _Dimension_Text(_Dimension(&check->listed, value), listed, sizeof listed);
    snprintf(line, size, "%s: gespeichert %s mm, im Katalog %s mm", names[value], now, listed);
}

// The first line of what is said, without its end: "... weichen vom Eintrag 9 des Katalogs ab".
static void _Check_Head(const Stored_Connection_Check *check, int id, char *line, size_t size) {
    if (check->state == STORED_DIFFERS)
        snprintf(line, size,
                 "Die gespeicherten Werte des Anschlusses weichen vom Eintrag %d des Katalogs ab",
                 check->listed.id);
    else if (check->state == STORED_NOT_LISTED)
        snprintf(line, size, "Der Katalog der typisierten Anschlüsse enthält keinen Eintrag %d",
                 id);
    else
        snprintf(line, size,
                 "Der Katalog der typisierten Anschlüsse kann nicht gelesen werden: die "
                 "gespeicherten Werte des Anschlusses sind nicht mit ihm verglichen");
}

void Write_Stored_Connection_Note(FILE *list, const Catalogue_Entry *stored) {
    Stored_Connection_Check check;
    if (!list || !stored || Check_Stored_Connection(stored, &check) == STORED_AS_LISTED)
        return;
    // A catalogue that was never read (no position file read) has nothing to say.
    if (check.state == STORED_UNCHECKED && Get_Catalogue_State() == CATALOGUE_NOT_READ)
        return;
    char line[240];
    _Check_Head(&check, stored->id, line, sizeof line);
    Write_Red_Warning_Line(list, line);
    const char *P = Oli_Line_Prefix;
    const char *red = Get_Red_Colour_Mark(), *reset = Get_Colour_Reset_Mark();
    for (int i = 0; i < check.count; i++) {
        _Difference_Line(stored, &check, check.values[i], List_Names, line, sizeof line);
        Write_Oli_Text(list, "%s%s%s%s\n", P, red, line, reset);
    }
    if (check.state != STORED_UNCHECKED)
        Write_Oli_Text(list,
                       "%s%sEs gelten die gespeicherten Werte; sie sind nicht der Literatur "
                       "entnommen.%s\n",
                       P, red, reset);
}

int Show_Stored_Connection_Box(const Catalogue_Entry *stored, const Catalogue_Entry *taken) {
    if (!stored || !taken || Get_Catalogue_State() != CATALOGUE_HELD ||
        !_Entries_Differ(stored, taken))
        return 0;
    // A position that stores no connection at all loses nothing to the window's choice.
    if (stored->id == 0 && !stored->profile_name[0])
        return 0;
    Stored_Connection_Check check;
    Check_Stored_Connection(stored, &check);
    char line[240];
    Init_Message();
    Set_Message_Title("Gespeicherter Anschluss");
    if (stored->id == 0) {
        Fill_Message("Die Eingabedatei nennt keinen Eintrag des Katalogs (laufende Nr. 0).");
    } else if (check.state == STORED_AS_LISTED) {
        snprintf(line, sizeof line, "Der gespeicherte Anschluss ist der Eintrag %d des Katalogs.",
                 stored->id);
        Fill_Message(line);
    } else {
        _Check_Head(&check, stored->id, line, sizeof line);
        strncat(line, check.count > 0 ? ":" : ".", sizeof line - strlen(line) - 1);
        Fill_Message(line);
    }
    for (int i = 0; i < check.count; i++) {
        char difference[200];
        _Difference_Line(stored, &check, check.values[i], Box_Names, difference, sizeof difference);
        snprintf(line, sizeof line, "   %s", difference);
        Fill_Message(line);
    }
    if (taken->id > 0)
        snprintf(line, sizeof line,
                 "Das Fenster übernimmt den Eintrag %d des Katalogs: %s, %s, %s.", taken->id,
                 taken->profile_name, taken->connection_type, taken->bolt_size);
    else
        snprintf(line, sizeof line,
                 "Das Fenster findet %s, %s, %s nicht im Katalog: es wird nichts berechnet.",
                 taken->profile_name, taken->connection_type, taken->bolt_size);
    Fill_Message(line);
    Fill_Message("Die Eingabedatei bleibt unverändert, bis sie gespeichert wird.");
    Draw_Message();
    return 1;
}

int Tell_Stored_Connection(const Catalogue_Entry *stored) {
    if (!stored)
        return 0;
    Catalogue_Entry taken;
    Preview_Selected_Catalogue_Entry(stored, &taken);
    return Show_Stored_Connection_Box(stored, &taken);
}
