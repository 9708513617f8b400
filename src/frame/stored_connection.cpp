// A stored connection held against its catalogue entry.
//
// A position file stores the connection whole: its id, designation and 14 dimensions. The
// computation takes them as stored, except h_p, e_1n and w, which the joint model derives from
// the others, while the window's choice of connection takes the catalogue's entry of the
// designation in their place. A file whose stored values are not the entry of its id (edited
// by hand, or written against another catalogue) would so be verified as one connection by a
// refresh and as another by the window, and the list would name the literature for values
// that are not in it. Both roads say what differs, in the same words: the list in red with
// what is computed with, the window in a box with what its choice replaces.
#include "frame/stored_connection.h"

#include <cmath>
#include <cstring>

#include "frame/connection_selection.h"
#include "frame/joint_mapping.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_record.h"

// The joint model (its data check) derives h_p from u_1, u_1n and the beam's height, e_1n
// from the plate's height and the pitches, and w from b_p, e_2 and p_2; it takes the others.
static const char *_H_P_From(const char *) {
    return "u╬\\1╬r, u╬\\1n╬r und der Trägerhöhe";
}
static const char *_E_1N_From(const char *type) {
    return Get_Connection_Type_Rows(type) == 3 ? "h╬\\p╬r, e╬\\1╬r, p╬\\1,1╬r und p╬\\1,2╬r"
                                               : "h╬\\p╬r, e╬\\1╬r und p╬\\1,1╬r";
}
static const char *_W_From(const char *type) {
    return Get_Connection_Type_Bolts_Per_Row(type) == 4 ? "b╬\\p╬r, e╬\\2╬r und p╬\\2╬r"
                                                        : "b╬\\p╬r und e╬\\2╬r";
}

// A box shows plain text: a symbol's subscript follows its letter ("tp", "p1,1"), as the page
// shows the two side by side, the subscript set lower; the list keeps its subscript mark-up.
const Stored_Value Stored_Values[STORED_VALUE_COUNT] = {
    {"Trägerprofil", "Trägerprofil", "Trägerprofil", nullptr, VALUE_WORD, nullptr},
    {"Anschlusstyp", "Anschlusstyp", "Anschlusstyp", nullptr, VALUE_WORD, nullptr},
    {"Schraubengröße", "Schraubengröße", "Schraubengröße", nullptr, VALUE_WORD, nullptr},
    {"t_p", "tp", "t╬\\p╬r", &Catalogue_Entry::t_p, VALUE_TAKEN, nullptr},
    {"b_p", "bp", "b╬\\p╬r", &Catalogue_Entry::b_p, VALUE_TAKEN, nullptr},
    {"h_p", "hp", "h╬\\p╬r", &Catalogue_Entry::h_p, VALUE_DERIVED, _H_P_From},
    {"e_1", "e1", "e╬\\1╬r", &Catalogue_Entry::e_1, VALUE_TAKEN, nullptr},
    {"p_1,1", "p1,1", "p╬\\1,1╬r", &Catalogue_Entry::p_11, VALUE_TAKEN, nullptr},
    {"p_1,2", "p1,2", "p╬\\1,2╬r", &Catalogue_Entry::p_12, VALUE_IF_THREE_ROWS, nullptr},
    {"e_1n", "e1n", "e╬\\1n╬r", &Catalogue_Entry::e_1n, VALUE_DERIVED, _E_1N_From},
    {"u_1", "u1", "u╬\\1╬r", &Catalogue_Entry::u_1, VALUE_TAKEN, nullptr},
    {"u_1n", "u1n", "u╬\\1n╬r", &Catalogue_Entry::u_1n, VALUE_TAKEN, nullptr},
    {"w", "w", "w", &Catalogue_Entry::w, VALUE_DERIVED, _W_From},
    {"p_2", "p2", "p╬\\2╬r", &Catalogue_Entry::p_2, VALUE_IF_FOUR_BOLTS, nullptr},
    {"e_2", "e2", "e╬\\2╬r", &Catalogue_Entry::e_2, VALUE_TAKEN, nullptr},
    {"a_w", "aw", "a╬\\w╬r", &Catalogue_Entry::a_w, VALUE_TAKEN, nullptr},
    {"a_f", "af", "a╬\\f╬r", &Catalogue_Entry::a_f, VALUE_TAKEN, nullptr},
};

// The file keeps six decimals: a dimension within 1e-6 mm of the catalogue's is the catalogue's.
static const double Same_Dimension = 1e-6;
// A value the joint computes with carries the profile tables' single precision (h_p of an
// IPEA200 plate 0.0000076 mm above the catalogue's 227): within 0.0005 mm it is the value
// stored, and it is said to three decimals.
static const double Same_Computed = 5e-4;

static const char *_Text_Value(const Catalogue_Entry *e, int value) {
    return value == 0 ? e->profile_name : value == 1 ? e->connection_type : e->bolt_size;
}

static size_t _Text_Size(int value) {
    return value == 0   ? sizeof(Catalogue_Entry::profile_name)
           : value == 1 ? sizeof(Catalogue_Entry::connection_type)
                        : sizeof(Catalogue_Entry::bolt_size);
}

static double _Dimension(const Catalogue_Entry *e, int value) {
    return e->*Stored_Values[value].dimension;
}

// A word of the designation as the computation reads it: the profile's name as the beam's
// profile is looked up (in any letter case, "HEA300" as "HE300A"), the type and the
// bolt size in any letter case. The catalogue holds its words in upper case.
static void _Word_As_Read(const Catalogue_Entry *e, int value, char *word, size_t size) {
    const size_t length = strnlen(_Text_Value(e, value), _Text_Size(value));
    snprintf(word, size, "%.*s", (int)length, _Text_Value(e, value));
    if (value == 0) {
        Upper_Case_String(word);
        Normalize_Profile_Name(word);
    }
}

static bool _Value_Differs(const Catalogue_Entry *a, const Catalogue_Entry *b, int value) {
    if (value < STORED_WORD_COUNT) {
        char x[sizeof(Catalogue_Entry::profile_name) + 1], y[sizeof x];
        _Word_As_Read(a, value, x, sizeof x);
        _Word_As_Read(b, value, y, sizeof y);
        return value == 0 ? strcmp(x, y) != 0 : !Same_Connection_Word(x, y);
    }
    return !(std::fabs(_Dimension(a, value) - _Dimension(b, value)) <= Same_Dimension);
}

// A computed value against a stored or listed one, within the tables' precision.
static bool _Computed_Differs(const Catalogue_Entry *computed, const Catalogue_Entry *e,
                              int value) {
    if (value < STORED_WORD_COUNT)
        return _Value_Differs(computed, e, value);
    return !(std::fabs(_Dimension(computed, value) - _Dimension(e, value)) <= Same_Computed);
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

int Get_Stored_Connection_Standing(const Catalogue_Entry *stored) {
    Stored_Connection_Check check;
    if (!stored || Check_Stored_Connection(stored, &check) == STORED_AS_LISTED)
        return STORED_AS_LISTED;
    // A catalogue that was never read (no position file read) has nothing to say.
    if (check.state == STORED_UNCHECKED && Get_Catalogue_State() == CATALOGUE_NOT_READ)
        return STORED_AS_LISTED;
    return check.state;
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

// A value with its unit: "M27", "20.5 mm".
static void _Value_Text(const Catalogue_Entry *e, int value, char *text, size_t size) {
    if (value < STORED_WORD_COUNT) {
        snprintf(text, size, "%s", _Text_Value(e, value));
        return;
    }
    char number[40];
    _Dimension_Text(_Dimension(e, value), number, sizeof number);
    snprintf(text, size, "%s mm", number);
}

// A computed dimension with its unit, to three decimals: "330 mm", "187.5 mm".
static void _Computed_Text(const Catalogue_Entry *computed, int value, char *text, size_t size) {
    char number[40];
    _Dimension_Text(std::round(_Dimension(computed, value) * 1000.0) / 1000.0, number,
                    sizeof number);
    snprintf(text, size, "%s mm", number);
}

// One value against another: "Schraubengröße: gespeichert M27, im Katalog M20" (other_name
// "im Katalog", or "übernommen" for what the window takes); without other only the stored.
static void _Value_Line(const Catalogue_Entry *stored, const Catalogue_Entry *other,
                        const char *other_name, int value, bool in_list, char *line, size_t size) {
    const char *name = in_list ? Stored_Values[value].list_name : Stored_Values[value].box_name;
    char now[60], then[60];
    _Value_Text(stored, value, now, sizeof now);
    if (!other) {
        snprintf(line, size, "%s: gespeichert %s", name, now);
        return;
    }
    _Value_Text(other, value, then, sizeof then);
    snprintf(line, size, "%s: gespeichert %s, %s %s", name, now, other_name, then);
}

// What the computation does with a stored value.
enum Value_Use {
    USE_UNKNOWN,   // nothing computed
    USE_AS_STORED, // computed with as stored
    USE_DERIVED,   // derived by the joint model from the other values
    USE_CHANGED,   // the joint model computes with another value (a pitch it fills in)
    USE_NONE       // the type has no use for it
};

static Value_Use _Use(const Catalogue_Entry *stored, const Catalogue_Entry *computed, int value) {
    if (!computed)
        return USE_UNKNOWN;
    switch (Stored_Values[value].use) {
    case VALUE_WORD:
        return USE_AS_STORED;
    case VALUE_DERIVED:
        return USE_DERIVED;
    case VALUE_IF_THREE_ROWS:
        if (Get_Connection_Type_Rows(stored->connection_type) == 2)
            return USE_NONE;
        break;
    case VALUE_IF_FOUR_BOLTS:
        if (Get_Connection_Type_Bolts_Per_Row(stored->connection_type) == 2)
            return USE_NONE;
        break;
    case VALUE_TAKEN:
        break;
    }
    return _Computed_Differs(computed, stored, value) ? USE_CHANGED : USE_AS_STORED;
}

// Whether the list names a value whatever the catalogue holds: the computation does not take
// it as stored and so computes with another value, or with none where one is stored.
static bool _Not_Taken_As_Stored(const Catalogue_Entry *stored, const Catalogue_Entry *computed,
                                 int value) {
    switch (_Use(stored, computed, value)) {
    case USE_DERIVED:
    case USE_CHANGED:
        return _Computed_Differs(computed, stored, value);
    case USE_NONE:
        return !(std::fabs(_Dimension(stored, value)) <= Same_Dimension);
    default:
        return false;
    }
}

// What the computation takes, after the line of a stored value: nothing for a value computed
// as stored, "; gerechnet mit 330 mm, ermittelt aus ..." for a derived one.
static void _Use_Text(const Catalogue_Entry *stored, const Catalogue_Entry *computed, int value,
                      char *text, size_t size) {
    text[0] = '\0';
    char used[60];
    switch (_Use(stored, computed, value)) {
    case USE_DERIVED:
        _Computed_Text(computed, value, used, sizeof used);
        snprintf(text, size, "; gerechnet mit %s, ermittelt aus %s", used,
                 Stored_Values[value].derived_from(stored->connection_type));
        break;
    case USE_CHANGED:
        _Computed_Text(computed, value, used, sizeof used);
        snprintf(text, size, "; gerechnet mit %s", used);
        break;
    case USE_NONE:
        snprintf(text, size, "; nicht verwendet");
        break;
    default:
        break;
    }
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
    else {
        // The reason, so that a missing file is told from one damaged line.
        char reason[240], said[260] = "";
        Get_Catalogue_Read_Reason(reason, sizeof reason);
        if (reason[0])
            snprintf(said, sizeof said, " (%s)", reason);
        snprintf(line, size,
                 "Der Katalog der typisierten Anschlüsse kann nicht gelesen werden%s: die "
                 "gespeicherten Werte des Anschlusses sind nicht mit ihm verglichen",
                 said);
    }
}

// The last line: which values hold. Every value the list names is computed with as stored,
// some are, or none is (those that differ are derived or not used: the computation takes
// the catalogue's values, or where the model derives another, that one).
static const char *_Closing_Line(const Stored_Connection_Check *check, int named_as_stored,
                                 int named_otherwise, bool computed_as_listed) {
    if (named_otherwise == 0)
        return "Es gelten die gespeicherten Werte; sie sind nicht der Literatur entnommen.";
    if (check->state != STORED_DIFFERS || named_as_stored > 0)
        return "Wo nichts anderes gesagt ist, gelten die gespeicherten Werte; sie sind nicht "
               "der Literatur entnommen.";
    return computed_as_listed ? "Gerechnet wird mit den Werten des Katalogs."
                              : "Gerechnet wird mit den genannten Werten, sonst mit denen des "
                                "Katalogs.";
}

void Write_Stored_Connection_Note(FILE *list, const Catalogue_Entry *stored,
                                  const Catalogue_Entry *computed) {
    Stored_Connection_Check check;
    if (!list || Get_Stored_Connection_Standing(stored) == STORED_AS_LISTED)
        return;
    Check_Stored_Connection(stored, &check);
    char line[400], use[160];
    _Check_Head(&check, stored->id, line, sizeof line);
    Write_Red_Warning_Line(list, line);
    const char *P = Oli_Line_Prefix;
    const char *red = Get_Red_Colour_Mark(), *reset = Get_Colour_Reset_Mark();
    const Catalogue_Entry *listed = check.state == STORED_DIFFERS ? &check.listed : nullptr;
    int named_as_stored = 0, named_otherwise = 0;
    bool computed_as_listed = listed && computed;
    for (int value = 0; value < STORED_VALUE_COUNT; value++) {
        const bool differs = listed && _Value_Differs(stored, listed, value);
        if (!differs && !_Not_Taken_As_Stored(stored, computed, value))
            continue;
        _Value_Line(stored, listed, "im Katalog", value, true, line, sizeof line);
        _Use_Text(stored, computed, value, use, sizeof use);
        (use[0] ? named_otherwise : named_as_stored)++;
        if (computed_as_listed && _Use(stored, computed, value) != USE_NONE)
            computed_as_listed = !_Computed_Differs(computed, listed, value);
        Write_Oli_Text(list, "%s%s%s%s%s\n", P, red, line, use, reset);
    }
    if (check.state != STORED_UNCHECKED)
        Write_Oli_Text(list, "%s%s%s%s\n", P, red,
                       _Closing_Line(&check, named_as_stored, named_otherwise, computed_as_listed),
                       reset);
}

// The box's last lines of a stored connection the window keeps, and the box shown.
static void _Show_Kept_Lines(const Catalogue_Entry *stored) {
    char line[240];
    snprintf(line, sizeof line, "Der gespeicherte Anschluss (Eintrag %d: %s, %s, %s)", stored->id,
             stored->profile_name, stored->connection_type, stored->bolt_size);
    Fill_Message(line);
    Fill_Message("bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,");
    Fill_Message("bis im Fenster ein anderer Anschluss gewählt wird.");
    Draw_Message();
}

// The box of a stored connection the window keeps, since the catalogue lacks its entry.
static void _Show_Kept_Connection(const Catalogue_Entry *stored) {
    char line[240];
    Init_Message();
    Set_Message_Title("Gespeicherter Anschluss");
    snprintf(line, sizeof line,
             "Der Katalog der typisierten Anschlüsse enthält keinen Eintrag %d:", stored->id);
    Fill_Message(line);
    Fill_Message("die gespeicherten Werte des Anschlusses sind nicht mit ihm verglichen.");
    _Show_Kept_Lines(stored);
}

// The box of a stored connection the window keeps, since the catalogue lacks its designation
// and gives its id to another connection (listed).
static void _Show_Kept_Designation(const Catalogue_Entry *stored, const Catalogue_Entry *listed) {
    char line[240];
    Init_Message();
    Set_Message_Title("Gespeicherter Anschluss");
    snprintf(line, sizeof line,
             "Der Katalog der typisierten Anschlüsse enthält keinen Anschluss %s, %s, %s;",
             stored->profile_name, stored->connection_type, stored->bolt_size);
    Fill_Message(line);
    snprintf(line, sizeof line, "sein Eintrag %d ist %s, %s, %s.", listed->id, listed->profile_name,
             listed->connection_type, listed->bolt_size);
    Fill_Message(line);
    _Show_Kept_Lines(stored);
}

int Show_Stored_Connection_Box(const Catalogue_Entry *stored, const Catalogue_Entry *taken) {
    if (!stored || !taken || Get_Catalogue_State() != CATALOGUE_HELD)
        return 0;
    // A position that stores no connection at all loses nothing to the window's choice.
    if (stored->id == 0 && !stored->profile_name[0])
        return 0;
    Stored_Connection_Check check;
    Check_Stored_Connection(stored, &check);
    if (!_Entries_Differ(stored, taken)) {
        // Kept as stored where the catalogue lacks its entry or its designation: said, as the
        // list says it; a connection the catalogue lists as stored is not spoken of.
        if (check.state == STORED_NOT_LISTED)
            _Show_Kept_Connection(stored);
        else if (check.state == STORED_DIFFERS)
            _Show_Kept_Designation(stored, &check.listed);
        else
            return 0;
        return 1;
    }
    char line[240];
    Init_Message();
    Set_Message_Title("Gespeicherter Anschluss");
    // The entry of the stored id is spoken of value for value only where the window takes
    // that entry: the values it replaces. Where it takes the designation's entry of another
    // id, the stored id's entry replaces nothing, and only what it is is said.
    bool other_entry =
        check.state == STORED_DIFFERS && taken->id > 0 && taken->id != check.listed.id;
    for (int value = 0; other_entry && value < STORED_WORD_COUNT; value++)
        other_entry = !_Value_Differs(stored, taken, value);
    if (stored->id == 0) {
        Fill_Message("Die Eingabedatei nennt keinen Eintrag des Katalogs (laufende Nr. 0).");
    } else if (check.state == STORED_AS_LISTED) {
        snprintf(line, sizeof line, "Der gespeicherte Anschluss ist der Eintrag %d des Katalogs.",
                 stored->id);
        Fill_Message(line);
    } else if (other_entry) {
        snprintf(line, sizeof line,
                 "Der gespeicherte Anschluss %s, %s, %s ist im Katalog der Eintrag %d;",
                 stored->profile_name, stored->connection_type, stored->bolt_size, taken->id);
        Fill_Message(line);
        snprintf(line, sizeof line, "sein Eintrag %d ist %s, %s, %s.", check.listed.id,
                 check.listed.profile_name, check.listed.connection_type, check.listed.bolt_size);
        Fill_Message(line);
    } else {
        _Check_Head(&check, stored->id, line, sizeof line);
        strncat(line, check.count > 0 ? ":" : ".", sizeof line - strlen(line) - 1);
        Fill_Message(line);
    }
    for (int i = 0; !other_entry && i < check.count; i++) {
        char difference[200];
        _Value_Line(stored, &check.listed, "im Katalog", check.values[i], false, difference,
                    sizeof difference);
        snprintf(line, sizeof line, "   %s", difference);
        Fill_Message(line);
    }
    // What the window's entry replaces: said above where it is the entry of the stored id;
    // an entry of another id (the choice moved within what the catalogue offers) replaces
    // values of its own, each named.
    const bool replaced_said = check.state == STORED_DIFFERS && taken->id == check.listed.id;
    int replaced = 0;
    for (int value = 0; taken->id > 0 && !replaced_said && value < STORED_VALUE_COUNT; value++)
        replaced += _Value_Differs(stored, taken, value);
    if (taken->id > 0)
        snprintf(line, sizeof line,
                 "Das Fenster übernimmt den Eintrag %d des Katalogs: %s, %s, %s%s", taken->id,
                 taken->profile_name, taken->connection_type, taken->bolt_size,
                 replaced > 0 ? "; es ersetzt:" : ".");
    else
        snprintf(line, sizeof line,
                 "Das Fenster findet %s, %s, %s nicht im Katalog: es wird nichts berechnet.",
                 taken->profile_name, taken->connection_type, taken->bolt_size);
    Fill_Message(line);
    for (int value = 0; replaced > 0 && value < STORED_VALUE_COUNT; value++) {
        if (!_Value_Differs(stored, taken, value))
            continue;
        char difference[200];
        _Value_Line(stored, taken, "übernommen", value, false, difference, sizeof difference);
        snprintf(line, sizeof line, "   %s", difference);
        Fill_Message(line);
    }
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
