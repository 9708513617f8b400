// Connection selection: designation <-> drop-down indices, availability colours, matching
// catalogue entries and the two tables of the system and connection pages.
#include "frame/connection_selection.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/run_mode.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

Connection_Selection Selection;

const int Nominal_Heights[SELECTION_HEIGHT_COUNT] = {120, 140, 160, 180, 200, 220, 240, 260, 270,
                                                     280, 300, 320, 330, 340, 360, 400, 450, 500,
                                                     550, 600, 650, 700, 800, 900, 1000};
const int Bolt_Diameters[SELECTION_BOLT_COUNT] = {16, 20, 22, 24, 27, 30};

static const char *const _series_names[SELECTION_SERIES_COUNT] = {"IPE",  "IPEA", "IPEO", "IPEV",
                                                                  "HEAA", "HEA",  "HEB",  "HEM"};
static const char *const _series_texts[SELECTION_SERIES_COUNT] = {"IPE",  "IPEa", "IPEo", "IPEv",
                                                                  "HEAA", "HEA",  "HEB",  "HEM"};
static const char *const _type_texts[SELECTION_TYPE_COUNT] = {"IH1.1", "IH2.1", "IH3.1", "IH4.1"};
// The four-bolt types as a beam-to-column joint lists them: for beam splices only.
static const char *const _splice_type_texts[SELECTION_TYPE_COUNT] = {"IH1.1", "IH2.1 (Stoß)",
                                                                     "IH3.1", "IH4.1 (Stoß)"};
static char _height_texts[SELECTION_HEIGHT_COUNT][8];
static char _bolt_texts[SELECTION_BOLT_COUNT][8];

Drop_Down_Entry Series_Choices[SELECTION_SERIES_COUNT];
Drop_Down_Entry Height_Choices[SELECTION_HEIGHT_COUNT];
Drop_Down_Entry Type_Choices[SELECTION_TYPE_COUNT];
Drop_Down_Entry Bolt_Choices[SELECTION_BOLT_COUNT];

static bool _tables_filled = false;
// The type and bolt lists were coloured by what the catalogue holds: the first table keeps it.
static bool _availability_marked = false;
// The type and bolt the last decoded designation named (-1 none yet): a choice away from them
// is the user's.
static int _decoded_type = -1, _decoded_bolt = -1;
// The series and height it named (-1 where the drop-downs hold none), once one was decoded.
static int _decoded_series = -1, _decoded_height = -1;
static bool _decoded = false;
// Why the last decoded entry is kept as stored, the only row of the table: KEPT_*.
enum { KEPT_NONE, KEPT_UNREADABLE, KEPT_NOT_LISTED, KEPT_NOT_HELD };
static int _kept = KEPT_NONE;
// The type list marks IH2.1 and IH4.1 as for splices only (a beam-to-column joint's list).
static bool _splice_marks = false;

// Page 2's per-combination values, allocated anew on every build.
enum { _ARRAY_COUNT = 5 };
static double *_combination_values[_ARRAY_COUNT];

// Texts are set at once so that the lists never show a null text; the colours need the
// palette and are taken on the first table.
static void _Set_Type_Texts(void) {
    for (int i = 0; i < SELECTION_TYPE_COUNT; i++)
        Type_Choices[i].text = _splice_marks ? _splice_type_texts[i] : _type_texts[i];
}

static void _Set_Choice_Texts(void) {
    for (int i = 0; i < SELECTION_SERIES_COUNT; i++)
        Series_Choices[i].text = _series_texts[i];
    for (int i = 0; i < SELECTION_HEIGHT_COUNT; i++) {
        snprintf(_height_texts[i], sizeof _height_texts[i], "%4d", Nominal_Heights[i]);
        Height_Choices[i].text = _height_texts[i];
    }
    _Set_Type_Texts();
    for (int i = 0; i < SELECTION_BOLT_COUNT; i++) {
        snprintf(_bolt_texts[i], sizeof _bolt_texts[i], "M %2d", Bolt_Diameters[i]);
        Bolt_Choices[i].text = _bolt_texts[i];
    }
}

void Mark_Splice_Only_Types(int beam_to_column) {
    _splice_marks = beam_to_column != 0;
    _Set_Type_Texts();
}

static void _Fill_Choice_Tables(void) {
    if (_tables_filled)
        return;
    _tables_filled = true;
    _Set_Choice_Texts();
    for (int i = 0; i < SELECTION_SERIES_COUNT; i++)
        Series_Choices[i].colour = i < 4 ? Screen_Colours.blue : Screen_Colours.orange;
    for (int i = 0; i < SELECTION_HEIGHT_COUNT; i++) {
        int h = Nominal_Heights[i];
        int colour = Screen_Colours.black;
        if (h == 270 || h == 330)
            colour = Screen_Colours.blue; // IPE series only
        else if (h == 260 || h == 280 || h == 320 || h == 340 || h >= 650)
            colour = Screen_Colours.orange; // HE series only
        Height_Choices[i].colour = colour;
    }
    if (_availability_marked)
        return;
    for (Drop_Down_Entry &entry : Type_Choices)
        entry.colour = Screen_Colours.black;
    for (Drop_Down_Entry &entry : Bolt_Choices)
        entry.colour = Screen_Colours.black;
}

// Character i of text in upper case, '\0' past its end: short names are read inside.
static char _Upper_At(const char *text, size_t size, size_t i) {
    size_t length = strnlen(text, size);
    return i < length ? (char)toupper((unsigned char)text[i]) : '\0';
}

// Height index of the number from character start on, -1 when none or not a nominal height.
static int _Height_Index_At(const char *text, size_t size, size_t start) {
    size_t length = strnlen(text, size);
    if (start >= length)
        return -1;
    char digits[16];
    size_t n = length - start < sizeof digits - 1 ? length - start : sizeof digits - 1;
    memcpy(digits, text + start, n);
    digits[n] = '\0';
    int number = 0;
    if (sscanf(digits, "%d", &number) != 1)
        return -1;
    for (int i = 0; i < SELECTION_HEIGHT_COUNT; i++)
        if (Nominal_Heights[i] == number)
            return i;
    return -1;
}

// The series and height indices of a profile name; both left as they are for a name of
// neither family, the height -1 for a number that is no nominal height.
static void _Profile_Choice(const char *name, size_t size, int *series, int *height) {
    char first = _Upper_At(name, size, 0);
    size_t number_at = 3;
    if (first == 'H') {
        char third = _Upper_At(name, size, 2);
        if (third == 'M')
            *series = 7;
        else if (third == 'B')
            *series = 6;
        else if (_Upper_At(name, size, 3) == 'A') {
            *series = 4;
            number_at = 4;
        } else
            *series = 5;
    } else if (first == 'I') {
        char fourth = _Upper_At(name, size, 3);
        if (fourth == 'V' || fourth == 'O' || fourth == 'A') {
            *series = fourth == 'V' ? 3 : fourth == 'O' ? 2 : 1;
            number_at = 4;
        } else
            *series = 0;
    } else {
        return;
    }
    *height = _Height_Index_At(name, size, number_at);
}

static void _Decode_Profile(const char *name, size_t size) {
    _Profile_Choice(name, size, &Selection.series, &Selection.height);
}

// Bolt index of a bolt text by its second and third characters; -1 for any other.
static int _Bolt_Index(const char *text, size_t size) {
    char digits[3] = {_Upper_At(text, size, 1), _Upper_At(text, size, 2), '\0'};
    int number = atoi(digits);
    for (int i = 0; i < SELECTION_BOLT_COUNT; i++)
        if (Bolt_Diameters[i] == number)
            return i;
    return -1;
}

// Type index of a type text by its third character; -1 outside IH1.1..IH4.1.
static int _Type_Index(const char *text, size_t size) {
    char digit = _Upper_At(text, size, 2);
    return digit >= '1' && digit <= '4' ? digit - '1' : -1;
}

static bool _Choice_Holds_Designation(const Catalogue_Entry *entry);

// Why a stored connection (its id and designation) stays as stored, id and values, where the
// drop-downs would form a designation without either: without a catalogue none can be
// chosen; a catalogue without the entry of its id (one of fewer entries, another edition)
// cannot take its place, nor can one without its designation, whatever it gives that id to:
// the designation is the connection, and the drop-downs would form another. The refresh
// computes it as stored; the window must not save another.
static int _Kept_Reason(const Catalogue_Entry *entry) {
    if (!(entry->id > 0 && entry->profile_name[0] && entry->connection_type[0] &&
          entry->bolt_size[0]))
        return KEPT_NONE;
    if (Get_Catalogue_State() != CATALOGUE_HELD)
        return KEPT_UNREADABLE;
    Catalogue_Entry listed;
    listed.id = entry->id;
    if (Copy_Catalogue_Entry_By_Id(&listed) != 0)
        return KEPT_NOT_LISTED;
    return _Choice_Holds_Designation(entry) ? KEPT_NONE : KEPT_NOT_HELD;
}

int Decode_Connection_Designation(Catalogue_Entry *entry) {
    Selection.selected_hit = 0;
    Selection.series = -1;
    Selection.height = -1;
    if (!entry)
        return Selection.hit_count = 0;
    _Decode_Profile(entry->profile_name, sizeof entry->profile_name);
    int type = _Type_Index(entry->connection_type, sizeof entry->connection_type);
    if (type >= 0) // an unknown type leaves the choice as it was
        Selection.type = type;
    int bolt = _Bolt_Index(entry->bolt_size, sizeof entry->bolt_size);
    if (bolt >= 0)
        Selection.bolt = bolt;
    _decoded_series = Selection.series;
    _decoded_height = Selection.height;
    _decoded_type = Selection.type;
    _decoded_bolt = Selection.bolt;
    _decoded = true;

    // A connection kept as stored is the one row: its number and values are what is computed.
    _kept = _Kept_Reason(entry);
    if (_kept != KEPT_NONE) {
        Selection.hit_list = nullptr;
        for (Catalogue_Entry &match : Selection.matches)
            Clear_Catalogue_Entry(&match);
        Selection.matches[0] = *entry;
        return Selection.hit_count = 1;
    }

    Selection.hit_list = Find_Catalogue_Entries(entry, CATALOGUE_MATCH_TYPE | CATALOGUE_MATCH_BOLT);
    for (Catalogue_Entry &match : Selection.matches)
        Clear_Catalogue_Entry(&match);
    int filled = 0;
    for (int i = 0; Selection.hit_list && i < CATALOGUE_HIT_SLOTS && i < SELECTION_MATCH_SLOTS &&
                    Selection.hit_list[i] != 0;
         i++) {
        Selection.matches[filled].id = Selection.hit_list[i];
        Copy_Catalogue_Entry_By_Id(&Selection.matches[filled]);
        filled++;
    }
    return Selection.hit_count = filled;
}

static int _Height_Of(int index) {
    return Nominal_Heights[index];
}

static int _Index_Of_Height(int height) {
    for (int i = 0; i < SELECTION_HEIGHT_COUNT; i++)
        if (Nominal_Heights[i] == height)
            return i;
    return 0;
}

// The heights an IPE series does not have moved to the next one it has.
static int _Ipe_Height(int h) {
    if (h == 260 || h == 280)
        return 270;
    if (h == 320 || h == 340)
        return 330;
    return h > 600 ? 600 : h;
}

static int _He_Height(int h) {
    if (h == 270)
        return 260;
    return h == 330 ? 320 : h;
}

static int _Allowed_Height(int series, int h) {
    switch (series) {
    case 0:
        return _Ipe_Height(h);
    case 1:
        return h == 120 ? 140 : _Ipe_Height(h);
    case 2:
        return h <= 160 ? 180 : _Ipe_Height(h);
    case 3:
        return h <= 360 ? 400 : _Ipe_Height(h);
    case 4:
    case 5:
    case 6:
        return _He_Height(h);
    case 7:
        return h <= 140 ? 160 : _He_Height(h);
    default:
        return h;
    }
}

// Whether the drop-downs stand where the last decoded designation put them.
static bool _Choice_Moved(void) {
    return _decoded &&
           (Selection.series != _decoded_series || Selection.height != _decoded_height ||
            Selection.type != _decoded_type || Selection.bolt != _decoded_bolt);
}

// The stored connection stays until the user chooses another, which only a catalogue offers.
// An id alone (the default connection's, not found) has nothing to keep.
static bool _Keeps_Stored_Entry(const Catalogue_Entry *entry) {
    const int kept = _Kept_Reason(entry);
    return kept == KEPT_UNREADABLE ||
           ((kept == KEPT_NOT_LISTED || kept == KEPT_NOT_HELD) && !_Choice_Moved());
}

// The drop-downs back where the last decoded designation put them.
static void _Restore_Decoded_Choice(void) {
    Selection.series = _decoded_series;
    Selection.height = _decoded_height;
    Selection.type = _decoded_type;
    Selection.bolt = _decoded_bolt;
}

// A choice without a catalogue: refused, and the box says why; the stored connection stays.
static void _Show_Choice_Without_Catalogue(const Catalogue_Entry *entry) {
    char line[160], reason[240], unread[sizeof reason + 80];
    Get_Catalogue_Read_Reason(reason, sizeof reason);
    // Why, as the list names it.
    snprintf(unread, sizeof unread,
             "Der Katalog der typisierten Anschlüsse kann nicht gelesen werden%s%s%s:",
             reason[0] ? " (" : "", reason, reason[0] ? ")" : "");
    Init_Message();
    Set_Message_Title("Auswahl nicht möglich");
    Fill_Message(unread);
    Fill_Message("ein anderer Anschluss kann erst mit lesbarem Katalog gewählt werden.");
    snprintf(line, sizeof line, "Der gespeicherte Anschluss (Eintrag %d: %.16s, %.6s, %.6s)",
             entry->id, entry->profile_name, entry->connection_type, entry->bolt_size);
    Fill_Message(line);
    Fill_Message("bleibt mit seinen Werten erhalten.");
    Draw_Message();
}

// The kept connection's type and bolt are those computed: black, whatever the catalogue holds.
static void _Mark_Kept_Choice(const Catalogue_Entry *entry) {
    const int type = _Type_Index(entry->connection_type, sizeof entry->connection_type);
    const int bolt = _Bolt_Index(entry->bolt_size, sizeof entry->bolt_size);
    if (type >= 0)
        Type_Choices[type].colour = Screen_Colours.black;
    if (bolt >= 0)
        Bolt_Choices[bolt].colour = Screen_Colours.black;
}

static void _Designation_Of(int series, int height, int type, int bolt, Catalogue_Entry *entry) {
    snprintf(entry->profile_name, sizeof entry->profile_name, "%s%d", _series_names[series],
             _Height_Of(height));
    snprintf(entry->connection_type, sizeof entry->connection_type, "IH%c.1", (char)('1' + type));
    snprintf(entry->bolt_size, sizeof entry->bolt_size, "M%2d", Bolt_Diameters[bolt]);
    entry->id = 0;
}

static void _Form_Designation(Catalogue_Entry *entry) {
    _Designation_Of(Selection.series, Selection.height, Selection.type, Selection.bolt, entry);
}

// Whether the catalogue holds the entry's designation as the drop-downs read it (series,
// nominal height, type, bolt size), where they can hold it as read (a name they cannot read,
// or a height the series lacks, would turn into another): only then may the choice's entry
// stand in for a stored connection.
static bool _Choice_Holds_Designation(const Catalogue_Entry *entry) {
    int series = -1, height = -1;
    _Profile_Choice(entry->profile_name, sizeof entry->profile_name, &series, &height);
    const int type = _Type_Index(entry->connection_type, sizeof entry->connection_type);
    const int bolt = _Bolt_Index(entry->bolt_size, sizeof entry->bolt_size);
    if (series < 0 || height < 0 || type < 0 || bolt < 0 ||
        _Allowed_Height(series, _Height_Of(height)) != _Height_Of(height))
        return false;
    Catalogue_Entry formed;
    Clear_Catalogue_Entry(&formed);
    _Designation_Of(series, height, type, bolt, &formed);
    return Find_Catalogue_Id(&formed) != 0;
}

// The first catalogue entry of a hit list, cleared when there is none.
static void _First_Hit(const int *hits, Catalogue_Entry *first) {
    Clear_Catalogue_Entry(first);
    if (hits && hits[0] != 0) {
        first->id = hits[0];
        Copy_Catalogue_Entry_By_Id(first);
    }
}

// A type or bolt the user chose that the catalogue does not hold for the profile (and type):
// the choice goes back to what it held, and the box says why.
static void _Show_Unavailable_Choice(const Catalogue_Entry *entry, int type, int bolt) {
    char line[96];
    Init_Message();
    Set_Message_Title("Auswahl nicht möglich");
    if (type >= 0) {
        snprintf(line, sizeof line, "Der Katalog enthält für das Profil %.16s",
                 entry->profile_name);
        Fill_Message(line);
        snprintf(line, sizeof line, "keinen Anschluss des Typs %s.", _type_texts[type]);
    } else {
        snprintf(line, sizeof line, "Der Katalog enthält für das Profil %.16s mit dem Typ %.8s",
                 entry->profile_name, entry->connection_type);
        Fill_Message(line);
        snprintf(line, sizeof line, "keinen Anschluss mit der Schraube %s.", _bolt_texts[bolt]);
    }
    Fill_Message(line);
    Fill_Message("Die bisherige Auswahl bleibt bestehen.");
    Draw_Message();
}

void Update_Connection_Selection(Catalogue_Entry *entry) {
    if (!entry)
        return;
    const int kept = _Kept_Reason(entry);
    if (kept == KEPT_UNREADABLE && _Choice_Moved()) {
        if (!Refresh_Mode)
            _Show_Choice_Without_Catalogue(entry);
        _Restore_Decoded_Choice();
    }
    const bool keeps = _Keeps_Stored_Entry(entry);
    // A kept connection that a choice the catalogue lacks would replace stays (the box says
    // that the choice before it stands).
    const Catalogue_Entry stored = *entry;
    const bool type_chosen = _decoded_type >= 0 && Selection.type != _decoded_type;
    const bool bolt_chosen = _decoded_bolt >= 0 && Selection.bolt != _decoded_bolt;
    if (!_tables_filled)
        _Set_Choice_Texts();
    // An index the drop-downs cannot hold shows as their first entry; take it as that.
    if (Selection.series < 0 || Selection.series >= SELECTION_SERIES_COUNT)
        Selection.series = 0;
    if (Selection.height < 0 || Selection.height >= SELECTION_HEIGHT_COUNT)
        Selection.height = 0;
    if (Selection.type < 0 || Selection.type >= SELECTION_TYPE_COUNT)
        Selection.type = 0;
    if (Selection.bolt < 0 || Selection.bolt >= SELECTION_BOLT_COUNT)
        Selection.bolt = 0;
    Selection.height =
        _Index_Of_Height(_Allowed_Height(Selection.series, _Height_Of(Selection.height)));
    if (!keeps)
        _Form_Designation(entry);

    Catalogue_Entry hit;
    for (Drop_Down_Entry &choice : Type_Choices)
        choice.colour = Screen_Colours.red;
    const int *hits = Find_Catalogue_Entries(entry, 0);
    for (int i = 0; hits && i < CATALOGUE_HIT_SLOTS && hits[i] != 0; i++) {
        hit.id = hits[i];
        Copy_Catalogue_Entry_By_Id(&hit);
        int type = _Type_Index(hit.connection_type, sizeof hit.connection_type);
        if (type >= 0)
            Type_Choices[type].colour = Screen_Colours.black;
    }
    Catalogue_Entry first_of_profile;
    _First_Hit(hits, &first_of_profile);

    for (Drop_Down_Entry &choice : Bolt_Choices)
        choice.colour = Screen_Colours.red;
    hits = Find_Catalogue_Entries(entry, CATALOGUE_MATCH_TYPE);
    for (int i = 0; hits && i < CATALOGUE_HIT_SLOTS && hits[i] != 0; i++) {
        hit.id = hits[i];
        Copy_Catalogue_Entry_By_Id(&hit);
        int bolt = _Bolt_Index(hit.bolt_size, sizeof hit.bolt_size);
        if (bolt >= 0)
            Bolt_Choices[bolt].colour = Screen_Colours.black;
    }

    _availability_marked = true;
    const int unavailable_type =
        type_chosen && Type_Choices[Selection.type].colour == Screen_Colours.red ? Selection.type
                                                                                 : -1;
    const int unavailable_bolt = unavailable_type < 0 && bolt_chosen &&
                                         Bolt_Choices[Selection.bolt].colour == Screen_Colours.red
                                     ? Selection.bolt
                                     : -1;
    if (!Refresh_Mode && (unavailable_type >= 0 || unavailable_bolt >= 0))
        _Show_Unavailable_Choice(entry, unavailable_type, unavailable_bolt);
    if (kept != KEPT_NONE && (keeps || unavailable_type >= 0 || unavailable_bolt >= 0)) {
        *entry = stored;
        _Mark_Kept_Choice(entry);
        Decode_Connection_Designation(entry);
        return;
    }

    if (!hits && first_of_profile.id != 0)
        memcpy(entry->connection_type, first_of_profile.connection_type,
               sizeof entry->connection_type);
    if (!Find_Catalogue_Entries(entry, CATALOGUE_MATCH_TYPE | CATALOGUE_MATCH_BOLT)) {
        Catalogue_Entry first_of_type;
        _First_Hit(Find_Catalogue_Entries(entry, CATALOGUE_MATCH_TYPE), &first_of_type);
        if (first_of_type.id != 0)
            memcpy(entry->bolt_size, first_of_type.bolt_size, sizeof entry->bolt_size);
    }
    Decode_Connection_Designation(entry);
}

void Load_Selected_Catalogue_Entry(Catalogue_Entry *entry) {
    if (!entry || _Keeps_Stored_Entry(entry))
        return;
    int hit = Selection.selected_hit;
    entry->id = hit >= 0 && hit < SELECTION_MATCH_SLOTS ? Selection.matches[hit].id : 0;
    if (entry->id != 0)
        Copy_Catalogue_Entry_By_Id(entry);
}

void Preview_Selected_Catalogue_Entry(const Catalogue_Entry *stored, Catalogue_Entry *taken) {
    if (!stored || !taken)
        return;
    Catalogue_Entry designation = *stored;
    *taken = *stored;
    Decode_Connection_Designation(taken);
    Update_Connection_Selection(taken);
    Load_Selected_Catalogue_Entry(taken);
    Decode_Connection_Designation(&designation);
}

// ---- Page tables ----------------------------------------------------------------------------

enum { _NORMAL = Sheet_Style_C };

// What a value column shows where the computation gave no value.
static const char _NOT_COMPUTED[] = "nicht berechnet";

// A short text with one character's room more: the room of one or two characters is
// narrower than a capital or "mm" in the body font, which would be squeezed into it.
static void _Roomy_Text(int area, int x, int y, const char *text, int colour) {
    char padded[16];
    snprintf(padded, sizeof padded, "%s ", text);
    Add_Text_to_View_Area(area, x, y, padded, _NORMAL, colour, 0);
}

// A symbol with its subscript, both in the body font (the small one is too small to read), the
// subscript 2 pixels lower.
static void _Symbol(int area, int x, int y, const char *letter, const char *subscript, int colour) {
    _Roomy_Text(area, x, y, letter, colour);
    if (subscript[0])
        _Roomy_Text(area, x + 12, y + 2, subscript, colour);
}

// The four drop-downs, each with its head above it, placed so that neither a head nor a
// drop-down (its frame reaches 7 pixels left of it and 25 right of its text) runs into the
// next: series, height, type (wide enough for "IH2.1 (Stoß)"), bolt.
static const int _choice_x[4] = {36, 130, 200, 336};
enum { _TYPE_WIDTH = 12 };
// The first column right of the drop-downs, on both pages.
enum { _COLUMNS_X = 402 };

static void _Selection_Drop_Downs(int area, int x, int y, int *enabled) {
    Add_Drop_Down_to_View_Area(area, x + _choice_x[0], y, Series_Choices, _NORMAL, 5,
                               SELECTION_SERIES_COUNT, &Selection.series, enabled);
    Add_Drop_Down_to_View_Area(area, x + _choice_x[1], y, Height_Choices, _NORMAL, 4,
                               SELECTION_HEIGHT_COUNT, &Selection.height, enabled);
    Add_Drop_Down_to_View_Area(area, x + _choice_x[2], y, Type_Choices, _NORMAL, _TYPE_WIDTH,
                               SELECTION_TYPE_COUNT, &Selection.type, enabled);
    Add_Drop_Down_to_View_Area(area, x + _choice_x[3], y, Bolt_Choices, _NORMAL, 4,
                               SELECTION_BOLT_COUNT, &Selection.bolt, enabled);
}

static void _Selection_Heads(int area, int x, int y, int colour) {
    static const char *const heads[] = {"Profilreihe", "Nennhöhe", "Typ", "Schraube"};
    for (int i = 0; i < 4; i++)
        Add_Text_to_View_Area(area, x + _choice_x[i], y, heads[i], _NORMAL, colour, 0);
}

// The 14 dimension columns of the catalogue table: four-digit values get a wider column than
// three-digit ones, so that no value's field frame runs into the next.
static int _Dimension_Column_Width(int i) {
    return (i == 1 || i == 2 || i == 4 || i == 5) ? 45 : 37;
}

void Draw_Catalogue_Table(int area, int x, int *y, int row_height, int line_height, int width,
                          int editable) {
    (void)line_height;
    (void)width;
    _Fill_Choice_Tables();
    int slot = Add_Sheet_Field(editable ? Field_Enabled : Field_Disabled);
    int head = editable ? Screen_Colours.black : Screen_Colours.grey;
    Add_Text_to_View_Area(area, x, *y, "Nr.", _NORMAL, head, 0);
    _Selection_Heads(area, x, *y, head);
    static const char *const letters[14] = {"t", "b", "h", "e", "p", "p", "e",
                                            "u", "u", "w", "p", "e", "a", "a"};
    static const char *const subs[14] = {"p", "p",  "p", "1", "1,1", "1,2", "1n",
                                         "1", "1n", "",  "2", "2",   "w",   "f"};
    int column = x + _COLUMNS_X;
    for (int i = 0; i < 14; column += _Dimension_Column_Width(i), i++) {
        _Symbol(area, column, *y, letters[i], subs[i], head);
        _Roomy_Text(area, column, *y + 16, "mm", head);
    }
    *y += row_height;
    _Selection_Drop_Downs(area, x, *y + 14, &Sheet_Fields.state[slot]);
    *y += row_height + 14;

    int read_only = Add_Sheet_Field(Field_Disabled);
    int *off = &Sheet_Fields.state[read_only];
    for (int row = 0; row < Selection.hit_count && row < SELECTION_MATCH_SLOTS; row++) {
        Catalogue_Entry *m = &Selection.matches[row];
        if (Selection.hit_count > 1)
            Add_Radio_Button_to_View_Area(area, x, *y, "", _NORMAL, Screen_Colours.black, row,
                                          &Selection.selected_hit, &Sheet_Fields.state[slot]);
        char id[16];
        snprintf(id, sizeof id, "%4d", m->id);
        Add_Text_to_View_Area(area, x + 16, *y, id, _NORMAL, Screen_Colours.black, 0);
        double *values[14] = {&m->t_p, &m->b_p,  &m->h_p, &m->e_1, &m->p_11, &m->p_12, &m->e_1n,
                              &m->u_1, &m->u_1n, &m->w,   &m->p_2, &m->e_2,  &m->a_w,  &m->a_f};
        column = x + _COLUMNS_X;
        for (int i = 0; i < 14; column += _Dimension_Column_Width(i), i++) {
            if ((i == 5 || i == 10) && *values[i] <= 0.1)
                continue; // no second pitch, no outer bolt
            const char *format = (i == 1 || i == 2 || i == 4 || i == 5) ? "%4.0f" : "%3.0f";
            Add_Float_Field_to_View_Area(area, column, *y, values[i], format, _NORMAL,
                                         Screen_Colours.black, off);
        }
        *y += row_height;
    }
    // The row of a connection kept as stored says why it stands alone.
    if (_kept != KEPT_NONE && Selection.hit_count == 1) {
        char why[160];
        if (_kept == KEPT_UNREADABLE)
            snprintf(why, sizeof why,
                     "Wie gespeichert, ohne Vergleich: der Katalog kann nicht gelesen werden; "
                     "ein anderer Anschluss erst mit lesbarem Katalog.");
        else if (_kept == KEPT_NOT_LISTED)
            snprintf(why, sizeof why,
                     "Wie gespeichert, ohne Vergleich: der Katalog enthält keinen Eintrag %d.",
                     Selection.matches[0].id);
        else
            snprintf(why, sizeof why,
                     "Wie gespeichert: der Katalog enthält keinen Anschluss %.16s %.6s %.6s.",
                     Selection.matches[0].profile_name, Selection.matches[0].connection_type,
                     Selection.matches[0].bolt_size);
        Add_Text_to_View_Area(area, x + 16, *y, why, _NORMAL, Screen_Colours.red, 0);
        *y += row_height;
    }
}

static void _Free_Combination_Arrays(void) {
    for (double *&values : _combination_values) {
        if (values)
            Mem_Free(__FILE__, __LINE__, "selection", values);
        values = nullptr;
    }
}

void Draw_Stiffness_Resistance_Table(const Typified_Connection *record, int area, int x, int *y,
                                     int row_height) {
    if (!record)
        return;
    _Fill_Choice_Tables();
    int slot = Add_Sheet_Field(Field_Disabled);
    int *off = &Sheet_Fields.state[slot];
    int black = Screen_Colours.black;
    _Selection_Heads(area, x, *y, black);
    // The value columns right of the drop-downs, from the first value's field at vx.
    const int vx = x + _COLUMNS_X;
    bool with_loads = record->used_load_combinations != 0;
    if (with_loads) {
        Add_Text_to_View_Area(area, x + 15, *y, "Lk", _NORMAL, black, 0);
        _Symbol(area, vx + 30, *y, "S", "j,Rd", black);
        _Symbol(area, vx + 95, *y, "M", "j,Rd", black);
        _Symbol(area, vx + 159, *y, "V", "j,Rd", black);
        _Symbol(area, vx + 223, *y, "M", "c,Rd", black);
    } else {
        Add_Text_to_View_Area(area, x + 10, *y, "Nr.", _NORMAL, black, 0);
        _Symbol(area, vx + 30, *y, "S", "j,ini", black);
        _Symbol(area, vx + 95, *y, "M", "j1,Rd", black);
        _Symbol(area, vx + 159, *y, "M", "j2,Rd", black);
        _Symbol(area, vx + 223, *y, "V", "j,Rd", black);
        _Symbol(area, vx + 287, *y, "M", "c,Rd", black);
    }
    *y += row_height;
    // The units with room to spare: in their own room they would be squeezed.
    _Roomy_Text(area, vx + 10, *y, "MNm/rad", black);
    _Roomy_Text(area, vx + 95, *y, "kNm", black);
    _Roomy_Text(area, vx + 159, *y, with_loads ? "kN" : "kNm", black);
    _Roomy_Text(area, vx + 223, *y, with_loads ? "kNm" : "kN", black);
    if (!with_loads)
        _Roomy_Text(area, vx + 287, *y, "kNm", black);
    _Selection_Drop_Downs(area, x, *y, off);
    *y += row_height;

    char text[32];
    if (with_loads) {
        int count = record->results ? record->result_count : 0;
        _Free_Combination_Arrays();
        for (double *&values : _combination_values) {
            values = (double *)Mem_Calloc(__FILE__, __LINE__, "selection", count > 0 ? count : 1,
                                          sizeof(double));
            if (!values)
                Exit_Out_Of_Memory();
        }
        for (int i = 0; i < count; i++) {
            const Combination_Result *r = &record->results[i];
            double *number = &_combination_values[0][i], *s = &_combination_values[1][i];
            double *m = &_combination_values[2][i], *v = &_combination_values[3][i];
            double *mc = &_combination_values[4][i];
            *number = i + 1;
            *s = r->S_j * 1e-9;
            *m = r->M_j_Rd * 1e-6;
            *v = r->V_j_Rd * 1e-3;
            *mc = r->M_c_Rd * 1e-6;
            Add_Float_Field_to_View_Area(area, x + 5, *y, number, "%3.0f", _NORMAL, black, off);
            if (r->u_joint_components > -0.001 && r->u_joint_components < 0.001 &&
                r->S_j > -0.001 && r->S_j < 0.001) {
                Add_Text_to_View_Area(area, vx, *y, "---  keine Lastkombination ---", _NORMAL,
                                      black, 0);
            } else if (r->u_joint_components < -0.1) {
                // The joint's components could not be computed: no stiffness, no resistance
                // to read as 0; the section's own resistance may stand.
                Add_Text_to_View_Area(area, vx, *y, _NOT_COMPUTED, _NORMAL, black, 0);
                if (r->M_c_Rd > 0.001)
                    Add_Float_Field_to_View_Area(area, vx + 208, *y, mc, "%6.1f", _NORMAL, black,
                                                 off);
            } else {
                Add_Float_Field_to_View_Area(area, vx, *y, s, "%8.2f", _NORMAL, black, off);
                Add_Float_Field_to_View_Area(area, vx + 80, *y, m, "%6.1f", _NORMAL, black, off);
                Add_Float_Field_to_View_Area(area, vx + 144, *y, v, "%6.1f", _NORMAL, black, off);
                Add_Float_Field_to_View_Area(area, vx + 208, *y, mc, "%6.1f", _NORMAL, black, off);
            }
            *y += row_height;
        }
        return;
    }
    for (int row = 0; row < Selection.hit_count && row < SELECTION_MATCH_SLOTS; row++) {
        const Catalogue_Entry *m = &Selection.matches[row];
        snprintf(text, sizeof text, "%4d", m->id);
        Add_Text_to_View_Area(area, x, *y, text, _NORMAL, black, 0);
        if (m->id == record->entry.id && !record->checks_run) {
            Add_Text_to_View_Area(area, vx, *y, _NOT_COMPUTED, _NORMAL, black, 0);
        } else if (m->id == record->entry.id) {
            static const int value_x[] = {0, 80, 144, 208, 272};
            const double values[] = {record->S_j_ini, record->M_j1_Rd, record->M_j2_Rd,
                                     record->V_j_Rd, record->M_c_Rd};
            for (int i = 0; i < 5; i++) {
                snprintf(text, sizeof text, i == 0 ? "%8.2f" : "%6.1f", values[i]);
                Add_Text_to_View_Area(area, vx + value_x[i], *y, text, _NORMAL, black, 0);
            }
        } else {
            Add_Text_to_View_Area(area, vx, *y, "---------", _NORMAL, black, 0);
        }
        *y += row_height;
    }
}

void Reset_Connection_Selection(void) {
    _Free_Combination_Arrays();
    memset(&Selection, 0, sizeof Selection);
    for (int i = 0; i < SELECTION_SERIES_COUNT; i++)
        Series_Choices[i] = Drop_Down_Entry{0, nullptr};
    for (Drop_Down_Entry &entry : Height_Choices)
        entry = Drop_Down_Entry{0, nullptr};
    for (Drop_Down_Entry &entry : Type_Choices)
        entry = Drop_Down_Entry{0, nullptr};
    for (Drop_Down_Entry &entry : Bolt_Choices)
        entry = Drop_Down_Entry{0, nullptr};
    _tables_filled = false;
    _splice_marks = false;
    _availability_marked = false;
    _decoded_type = _decoded_bolt = -1;
    _decoded_series = _decoded_height = -1;
    _decoded = false;
    _kept = KEPT_NONE;
}
