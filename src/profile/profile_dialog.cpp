// The page builder runs the dialog on every rebuild; changes are written into the record
// by the fields, and the rules (allowed types, catalogue look-up, equal flanges) apply on
// the next build.
#include "profile/profile_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/application_numbers.h"
#include "material/steel_grade_page.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_manager.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "profile/profile_table.h"
#include "profile/profile_text.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

namespace {

struct Profile_Dialog_Slot {
    Profile_Handle handle;
    int manager_request;
    char names[PROFILE_TYPE_COUNT][11];
    Drop_Down_Entry entries[PROFILE_TYPE_COUNT];
};

Profile_Dialog_Slot Slots[PROFILE_DIALOG_SLOTS];
int Slots_Ready = 0;
char Notice_Line[PROFILE_NOTICE_SIZE];

// Family letters of the manager's filter, by profile type.
const char *const Profile_Type_Family_Letters[PROFILE_TYPE_COUNT] = {
    "ZKULTDR", "", "", "L", "D", "D", "U", "D", "R", "K", "D", "T", "U", "D", "Z", "T", "", ""};

// Every text in the pages' body font: the small font (4098) is too small to read.
enum { FONT_NORMAL = 4096 };

} // namespace

int Profile_Notice_Flag = 0;

void Reset_Profile_Dialog(void) {
    memset(Slots, 0, sizeof Slots);
    Slots_Ready = 0;
    Profile_Notice_Flag = 0;
    memset(Notice_Line, 0, sizeof Notice_Line);
}

int *Profile_Manager_Request(int instance) {
    if (instance < 0 || instance >= PROFILE_DIALOG_SLOTS)
        return nullptr;
    return &Slots[instance].manager_request;
}

static int _Host_Is(int number) {
    return CurOb_Application_Number() == number;
}

static int _Host_In(const int *numbers, int count) {
    for (int i = 0; i < count; i++)
        if (_Host_Is(numbers[i]))
            return 1;
    return 0;
}

// Entries up to the negative end, at most 18.
static int _Count_Types(const int *types) {
    int n = 0;
    while (types && n < PROFILE_DIALOG_TYPES_MAX && types[n] >= 0)
        n++;
    return n;
}

static int _Listed(const int *types, int n, int type) {
    for (int i = 0; i < n; i++)
        if (types[i] == type)
            return 1;
    return 0;
}

// Appends what still fits into the line.
static void _Append(char *line, const char *text) {
    const size_t used = strlen(line);
    if (used + 1 >= PROFILE_NOTICE_SIZE)
        return;
    snprintf(line + used, PROFILE_NOTICE_SIZE - used, "%s", text);
}

void Show_Profile_Type_Notice(int n, const int *types, int kind, const char *title) {
    if (n > PROFILE_DIALOG_TYPES_MAX)
        n = PROFILE_DIALOG_TYPES_MAX;
    Init_Message();
    Set_Message_Title(kind ? "Profiltyp nicht vorhanden" : "Profiltyp nicht berechenbar");
    if (title && *title)
        Fill_Message(title);
    Fill_Message(kind ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                      : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    static const struct {
        int type;
        const char *text;
    } families[] = {{4, " 'I' "},  {5, " 'H' "},    {7, " 'D' "},         {10, " 'S' "},
                    {13, " 'W' "}, {3, " 'L' "},    {12, " 'U' "},        {6, " 'C' "},
                    {11, " 'T' "}, {15, " 'I/2' "}, {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "},
                    {14, " 'Z' "}},
      plain[] = {{1, " 'Flachstahl' "},
                 {2, " 'Rundstahl' "},
                 {16, " 'Hohlkasten' "},
                 {17, " 'Trapezprofil' "}};
    Notice_Line[0] = '\0';
    for (int i = 0; i < n && types; i++) {
        const int t = types[i];
        for (const auto &f : families)
            if (t == 0 || t == f.type)
                _Append(Notice_Line, f.text);
        if (kind == 0)
            for (const auto &f : plain)
                if (t == 0 || t == f.type)
                    Fill_Message(f.text);
    }
    Fill_Message(Notice_Line);
    Draw_Message();
    Profile_Notice_Flag = 1;
}

// The catalogue holds its dimensions in cm at single precision: HE340B's t_f of 2.15 cm is
// 21.500000954 mm, which a file keeps as 21.500001. A dimension the profile held within that
// precision is the catalogue's already; it stays as held, so that showing a stored profile
// does not change a byte of the file that stores it.
static void _Keep_Held_Dimensions(const Profile_Record &held, Profile_Record *p) {
    static double Profile_Record::*const dimensions[] = {
        &Profile_Record::h,    &Profile_Record::t_w,  &Profile_Record::b_fo, &Profile_Record::t_fo,
        &Profile_Record::b_fu, &Profile_Record::t_fu, &Profile_Record::r,    &Profile_Record::r2};
    for (double Profile_Record::*d : dimensions) {
        const double was = held.*d, now = p->*d;
        if (std::fabs(now - was) <= 1e-6 * std::fabs(now))
            p->*d = was;
    }
}

// The first listed type that fits the handle's catalogue name: the profile takes it and the
// catalogue's values. The profile's own type goes first when it is listed, so that showing a
// stored profile (HE300B of type 5 fits type 4 too) does not change its record. 0 when none
// fits.
static int _Try_Types(Profile_Dialog_Slot *slot, Profile_Record *p, const int *types, int n) {
    for (int i = -1; i < n; i++) {
        if (i < 0 && !_Listed(types, n, p->type))
            continue;
        int type = i < 0 ? p->type : types[i];
        if (Fit_Profile_Type_To_Catalogue(&slot->handle, &type)) {
            const Profile_Record held = *p;
            p->type = type;
            Fill_Profile_From_Catalogue(&slot->handle, p);
            _Keep_Held_Dimensions(held, p);
            return 1;
        }
    }
    return 0;
}

static void _Fill_Type_Entries(Profile_Dialog_Slot *slot, const int *types, int n, int editable) {
    const Screen_Colour_Set &c = Screen_Colours;
    const int all = _Listed(types, n, 0);
    const int channels_black = _Host_In(Channel_Profile_Application_Numbers, 2);
    const int hollow_black = _Host_Is(Angle_Profile_Application_Number);
    for (int t = 0; t < PROFILE_TYPE_COUNT; t++) {
        memcpy(slot->names[t], Profile_Type_Names[t], sizeof slot->names[t]);
        int colour = c.black;
        if (!editable) {
            colour = c.silver;
        } else if (!(all || _Listed(types, n, t))) {
            colour = c.red;
        } else if (t == 0) {
            colour = n > 0 ? c.blue : c.black;
        } else if (t == 1 || t == 2 || t == 16 || t == 17) {
            colour = c.green;
        } else if (t == 3 || t == 6 || t == 11 || t == 12 || t == 15) {
            colour = channels_black ? c.black : c.brown;
        } else if (t == 8 || t == 9 || t == 14) {
            colour = hollow_black ? c.black : c.brown;
        }
        slot->entries[t].colour = colour;
        slot->entries[t].text = slot->names[t];
    }
}

namespace {

// A dimension field's format: "%6.1f", widened to the value it shows.
enum { Dimension_Width = 6, Dimension_Decimals = 1 };

// Every dimension, radius and weld of the dialog within what the profile's reader takes: a
// larger one would leave a position that cannot be opened again. A typed value held so is told
// by the field's name, and the field shows what it holds whole at once.
void _Clamp_Dimension(const Number_Field_Edit *edit) {
    Hold_Typed_Value(edit->number, 0.0, Profile_Dimension_Max,
                     edit->name ? edit->name : "Abmessung", "mm", Dimension_Decimals,
                     edit->refused);
    Fit_Number_Field_To_Value(edit->number, Dimension_Width, Dimension_Decimals, 0);
}

// The layout of one build: columns, colours and the group entry.
struct Dialog {
    int area, x, line_step, choice_step, editable;
    int text, unit;
    int *enabled;
    // name: the field's name in a hint where the row has no label of its own.
    void Row(int *y, const char *label, const char *symbol, const char *sub, double *value,
             const char *name = nullptr) const {
        if (label)
            Add_Text_to_View_Area(area, x + 20, *y, label, FONT_NORMAL, text, 0);
        Symbol(*y, symbol, sub);
        Field(*y, value, name ? name : label);
        *y += line_step;
    }
    void Symbol(int y, const char *symbol, const char *sub) const {
        Add_Text_to_View_Area(area, x + 165, y, symbol, FONT_NORMAL, text, 0);
        if (sub && *sub)
            Add_Text_to_View_Area(area, x + (strlen(symbol) > 0 ? 171 : 173), y + 2, sub,
                                  FONT_NORMAL, text, 0);
    }
    // name: the field's name in a hint.
    void Field(int y, double *value, const char *name) const {
        char format[16];
        Whole_Value_Format(format, sizeof format, Dimension_Width, Dimension_Decimals, *value, 0);
        Add_Float_Field_to_View_Area(area, x + 200, y, value, format, FONT_NORMAL, text, enabled);
        Set_Last_Field_Check(area, _Clamp_Dimension, name);
        Add_Text_to_View_Area(area, x + 265, y, "mm", FONT_NORMAL, unit, 0);
    }
};

const char *_Type_Caption(int type) {
    switch (type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return "I-Profil";
    case 3:
        return "L-Profil";
    case 12:
        return "U-Profil";
    case 6:
        return "C-Profil";
    case 14:
        return "Z-Profil";
    case 11:
    case 15:
        return "T-Profil";
    case 9:
        return "Rohrprofil";
    case 8:
        return "Rechteckhohlprofil";
    case 1:
        return "Flachstahl";
    case 2:
        return "Rundeisen";
    case 16:
        return "Hohlkasten";
    case 17:
        return "Trapezprofil";
    default:
        return nullptr;
    }
}

int _Is_I(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

void _Hot_Formed(const Dialog &d, Profile_Record *p, int *y) {
    Add_Radio_Button_to_View_Area(d.area, d.x + 40, *y, "kaltgefertigt", FONT_NORMAL, d.text, 0,
                                  &p->hot_formed, d.enabled);
    Add_Radio_Button_to_View_Area(d.area, d.x + 160, *y, "warmgefertigt", FONT_NORMAL, d.text, 1,
                                  &p->hot_formed, d.enabled);
    *y += d.line_step;
}

// The dimension rows of a parametrised type.
void _Type_Rows(const Dialog &d, Profile_Record *p, int full, int *y) {
    const int t = p->type;
    if (_Is_I(t)) {
        d.Row(y, "Profilhöhe", "h", "", &p->h);
        d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        if (full) {
            d.Row(y, "Flanschbreite oben", "b", "fo", &p->b_fo);
            d.Row(y, "Flanschdicke oben", "t", "fo", &p->t_fo);
            d.Row(y, "Flanschbreite unten", "b", "fu", &p->b_fu);
            d.Row(y, "Flanschdicke unten", "t", "fu", &p->t_fu);
        } else {
            d.Row(y, "Flanschbreite", "b", "f", &p->b_fo);
            p->b_fu = p->b_fo;
            d.Row(y, "Flanschdicke", "t", "f", &p->t_fo);
            p->t_fu = p->t_fo;
        }
    } else if (t == 3) {
        d.Row(y, "Schenkellänge 1", "l", "1", &p->h);
        if (full)
            d.Row(y, "Schenkeldicke 1", "t", "1", &p->t_w);
        else
            d.Row(y, "Schenkeldicke", "t", "", &p->t_w);
        d.Row(y, "Schenkellänge 2", "l", "2", &p->b_fo);
        if (full)
            d.Row(y, "Schenkeldicke 2", "t", "2", &p->t_fo);
        else
            p->t_fo = p->t_w;
    } else if (t == 12 || t == 6) {
        d.Row(y, "Steghöhe", "h", "", &p->h);
        if (full)
            d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        d.Row(y, "Schenkellängen", "l", "", &p->b_fo);
        if (full) {
            d.Row(y, "Schenkeldicken", "t", "f", &p->t_fo);
        } else {
            d.Row(y, "Blechdicke", "t", "", &p->t_fo);
            p->t_w = p->t_fo;
        }
    } else if (t == 14) {
        d.Row(y, "Steghöhe", "h", "", &p->h);
        d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        d.Row(y, "Flanschbreite", "b", "", &p->b_fo);
        d.Row(y, "Flanschdicken", "t", "f", &p->t_fo);
    } else if (t == 11 || t == 15) {
        d.Row(y, "Profilhöhe", "h", "", &p->h);
        d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        d.Row(y, "Flanschbreite", "b", "f", &p->b_fo);
        d.Row(y, "Flanschdicke", "t", "f", &p->t_fo);
    } else if (t == 9) {
        d.Row(y, "Durchmesser", "d", "", &p->h);
        d.Row(y, "Wanddicke", "t", "", &p->t_w);
        _Hot_Formed(d, p, y);
    } else if (t == 8) {
        d.Row(y, "Profilhöhe", "h", "", &p->h);
        d.Row(y, "Profilbreite", "b", "", &p->b_fo);
        if (full) {
            d.Row(y, "Flanschdicke", "t", "f", &p->t_fo);
            d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        } else {
            d.Row(y, "Blechdicke", "t", "", &p->t_fo);
            p->t_w = p->t_fo;
        }
        _Hot_Formed(d, p, y);
    } else if (t == 1) {
        d.Row(y, "Höhe", "h", "", &p->h);
        d.Row(y, "Dicke", "t", "", &p->t_w);
    } else if (t == 2) {
        d.Row(y, "Durchmesser", "d", "", &p->h);
    } else if (t == 16) {
        const int separate = full && _Host_Is(Box_Girder_Application_Number);
        d.Row(y, "Profilhöhe", "h", "", &p->h);
        d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        d.Row(y, "Flanschbreite oben", "b", "fo", &p->b_fo);
        if (separate) {
            d.Row(y, "Überstand oben", "b", "üo", &p->b_uo);
            d.Row(y, "Flanschdicke oben", "t", "fo", &p->t_fo);
        }
        d.Row(y, "Flanschbreite unten", "b", "fu", &p->b_fu);
        if (separate) {
            d.Row(y, "Überstand unten", "b", "üu", &p->b_uu);
            d.Row(y, "Flanschdicke unten", "t", "fu", &p->t_fu);
        } else {
            d.Row(y, "Überstand", "b", "ü", &p->b_uo);
            p->b_uu = p->b_uo;
            d.Row(y, "Flanschdicke", "t", "f", &p->t_fo);
            p->t_fu = p->t_fo;
        }
    } else if (t == 17) {
        d.Row(y, "Profilhöhe", "h", "", &p->h);
        if (full)
            d.Row(y, "Stegdicke", "t", "w", &p->t_w);
        d.Row(y, "Flanschbreite", "b", "f", &p->b_fo);
        d.Row(y, "Fußbreite", "b", "", &p->b_fu);
        if (full) {
            d.Row(y, "Flanschdicke", "t", "f", &p->t_fo);
        } else {
            d.Row(y, "Blechdicke", "t", "", &p->t_fo);
            p->t_w = p->t_fo;
        }
    }
}

// Rolled with its radii or welded.
void _Construction(const Dialog &d, Profile_Record *p, int *y) {
    const int t = p->type;
    Add_Radio_Button_to_View_Area(d.area, d.x + 40, *y, "gewalztes Profil", FONT_NORMAL, d.text, 1,
                                  &p->rolled, d.enabled);
    *y += d.choice_step;
    if (p->rolled == 1) {
        d.Row(y, "Ausrundungsradius", "r", "", &p->r);
        if (t == 3 || t == 6 || t == 8 || t == 11 || t == 12 || t == 14)
            d.Row(y, nullptr, "r", "2", &p->r2, "Ausrundungsradius r2");
        else
            p->r2 = 0.0;
    }
    Add_Radio_Button_to_View_Area(d.area, d.x + 40, *y, "geschweißtes Profil", FONT_NORMAL, d.text,
                                  0, &p->rolled, d.enabled);
    *y += d.choice_step;
}

void _Weld_Pair(const Dialog &d, int *y, int *butt, double *a, const char *sub,
                const char *through) {
    Add_Radio_Button_to_View_Area(d.area, d.x + 60, *y, "Kehlnaht", FONT_NORMAL, d.text, 0, butt,
                                  d.enabled);
    if (*butt == 0) {
        Add_Text_to_View_Area(d.area, d.x + 111, *y, ": Dicke", FONT_NORMAL, d.text, 0);
        d.Symbol(*y, "a", sub);
        d.Field(*y, a,
                *sub == 'o'   ? "Kehlnahtdicke oben"
                : *sub == 'u' ? "Kehlnahtdicke unten"
                              : "Kehlnahtdicke");
    }
    *y += d.choice_step;
    Add_Radio_Button_to_View_Area(d.area, d.x + 60, *y, "Stumpfnaht", FONT_NORMAL, d.text, 2, butt,
                                  d.enabled);
    if (*butt == 2)
        Add_Text_to_View_Area(d.area, d.x + 126, *y, through, FONT_NORMAL, d.text, 0);
    *y += d.line_step;
}

void _Welds(const Dialog &d, Profile_Record *p, int full, int *y) {
    const int t = p->type;
    if (_Is_I(t) || t == 11 || t == 15) {
        const int both = _Is_I(t) && full;
        _Weld_Pair(d, y, &p->butt_o, &p->a_o, both ? "o" : "",
                   both ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
        if (both) {
            _Weld_Pair(d, y, &p->butt_u, &p->a_u, "u", " (unten durchgeschweißt)");
        } else if (_Is_I(t)) {
            p->a_u = p->a_o;
            p->butt_u = p->butt_o;
        }
    } else {
        Add_Text_to_View_Area(d.area, d.x + 40, *y, "Schweißnahtdicke", FONT_NORMAL, d.text, 0);
        d.Symbol(*y, "a", "");
        d.Field(*y, &p->a_o, "Schweißnahtdicke");
        *y += d.line_step;
    }
}

// The distinct family letters of the listed types, in list order.
void _Filter(const int *types, int n, char *filter, int size) {
    filter[0] = '\0';
    if (_Listed(types, n, 0)) {
        snprintf(filter, size, "%s", Profile_Type_Family_Letters[0]);
        return;
    }
    int used = 0;
    for (int i = 0; i < n; i++) {
        const char *letters =
            types[i] < PROFILE_TYPE_COUNT ? Profile_Type_Family_Letters[types[i]] : "D";
        for (const char *c = letters; *c; c++)
            if (!strchr(filter, *c) && used + 1 < size) {
                filter[used++] = *c;
                filter[used] = '\0';
            }
    }
}

// The handle's name without the blanks around it.
void _Trimmed(const char *name, char *out, int size) {
    while (*name == ' ')
        name++;
    snprintf(out, size, "%s", name);
    int n = (int)strlen(out);
    while (n > 0 && out[n - 1] == ' ')
        out[--n] = '\0';
}

void _Set_Handle_Name(Profile_Handle *handle, const char *name) {
    snprintf(handle->name, sizeof handle->name, "%s", name);
    Pad_With_Blanks(handle->name, PROFILE_NAME_SIZE);
}

int _Name_Empty(const char *name) {
    for (int i = 0; i < PROFILE_NAME_SIZE && name[i]; i++)
        if (name[i] != ' ')
            return 0;
    return 1;
}

} // namespace

int Profile_Needs_Full_Fields(const Profile_Record *p) {
    if (!p || p->kind != PROFILE_KIND_PARAMETRISED)
        return 0;
    const int t = p->type;
    if (_Is_I(t))
        return p->b_fu != p->b_fo || p->t_fu != p->t_fo ||
               (p->rolled == 0 && (p->a_u != p->a_o || p->butt_u != p->butt_o));
    // One thickness for web and flanges (legs, plate) in the form without full fields.
    if (t == 3 || t == 6 || t == 8 || t == 12 || t == 17)
        return p->t_w != p->t_fo;
    return 0;
}

// The typed name is not in the profile table and the profile stays as it was.
static void _Show_Unknown_Name(const char *typed, const char *kept, const char *title) {
    char name[PROFILE_NAME_SIZE], line[PROFILE_NAME_SIZE + 64];
    Init_Message();
    Set_Message_Title("Profil nicht vorhanden");
    if (title && *title)
        Fill_Message(title);
    snprintf(line, sizeof line, "Profil '%s' ist in der Bibliothek nicht vorhanden.", typed);
    Fill_Message(line);
    _Trimmed(kept, name, sizeof name);
    snprintf(line, sizeof line, "Das Profil '%s' bleibt gewählt.", name);
    Fill_Message(line);
    Draw_Message();
}

// A name the profile table could not be read for (it is there, but a folder, a FIFO, without
// permission) is neither unknown nor of another type, and the type trial would fill the profile
// with nothing ("???", every value 0). The profile stays as it was, under the name its values
// were taken by where the slot holds one, and the box names the table and why.
static void _Keep_Unread_Profile(Profile_Dialog_Slot *slot, Profile_Record *p, const char *name) {
    char kept[PROFILE_NAME_SIZE], profile[PROFILE_NAME_SIZE + 24], stays[PROFILE_NAME_SIZE + 40];
    _Trimmed(slot->handle.name, kept, sizeof kept);
    snprintf(profile, sizeof profile, "das Profil %s", name);
    if (kept[0]) {
        memcpy(p->name, slot->handle.name, PROFILE_NAME_SIZE);
        snprintf(stays, sizeof stays, "Das Profil '%s' bleibt gewählt.", kept);
    } else {
        snprintf(stays, sizeof stays, "Das Profil behält seine Werte.");
    }
    Show_Profile_Table_Failure(profile, stays);
}

// Whether the look-up just made (since Forget_Profile_Table_Failure) found no profile because
// the table could not be read.
static int _Unread(const Profile_Dialog_Slot *slot) {
    return !slot->handle.record && *Get_Profile_Table_Failure();
}

static void _Catalogue_Part(const Dialog &d, Profile_Dialog_Slot *slot, Profile_Record *p,
                            const int *types, int n, int *y, int kinds_end, int name_width,
                            int compact, int first_kind_y, const char *title) {
    const Screen_Colour_Set &c = Screen_Colours;
    int L = d.x + 20, R = d.x;
    if (compact == 1) {
        *y = first_kind_y - d.line_step;
        L = d.x + (name_width == 26 ? 185 : 220);
        R = d.x + (name_width == 26 ? 165 : 200);
    }
    if (n == 1) {
        const char *caption = nullptr;
        switch (types[0]) {
        case 4:
            caption = "I-Profil";
            break;
        case 3:
            caption = "L-Profil";
            break;
        case 11:
            caption = "T-Profil";
            break;
        case 8:
            caption = "Rechteckrohr";
            break;
        case 9:
            caption = "Kreisrohr";
            break;
        }
        if (caption) {
            Add_Text_to_View_Area(d.area, L, *y, caption, FONT_NORMAL, d.text, 0);
            *y += 5;
        }
    }
    Add_Bitmap_to_View_Area(d.area, "bmp_t\\Prof_ManagerS.bmp", L, *y, R + 75, *y + 48,
                            Get_View_Area_Background(d.area));
    Add_Bitmap_Button_to_View_Area(d.area, R + 80, *y + 12, 50, 24, "bmp_t\\but_options.bmp", 0,
                                   c.white, 18, "Verovididuvuv aufrufen", 1, &slot->manager_request,
                                   d.enabled);

    int tried = 0, fits = 0;
    if (slot->manager_request) {
        Profile_Notice_Flag = 0;
        if (p->pm_available) {
            char current[PROFILE_NAME_SIZE], filter[PROFILE_TYPE_COUNT * 8];
            _Trimmed(slot->handle.name, current, sizeof current);
            Set_Profile_Manager_Default(current);
            _Filter(types, n, filter, sizeof filter);
            Set_Profile_Manager_Filter(n == 0 ? "" : filter);
            const char *chosen = Run_Profile_Manager(1);
            if (chosen) {
                _Set_Handle_Name(&slot->handle, chosen);
                slot->handle.record = Lookup_Profile_Value_Record(chosen);
            } else {
                Find_Catalogue_Profile(&slot->handle, slot->handle.name);
            }
        } else {
            // Without the manager the button would do nothing a user could see.
            Show_Profile_Manager_Missing();
            Forget_Profile_Table_Failure();
            Find_Catalogue_Profile(&slot->handle, slot->handle.name);
        }
        slot->manager_request = 0;
        if (!p->pm_available && _Unread(slot)) {
            char name[PROFILE_NAME_SIZE];
            _Trimmed(slot->handle.name, name, sizeof name);
            _Keep_Unread_Profile(slot, p, name);
        } else {
            tried = 1;
            fits = _Try_Types(slot, p, types, n);
        }
    } else if (!_Name_Empty(p->name)) {
        char typed[PROFILE_NAME_SIZE];
        _Trimmed(p->name, typed, sizeof typed);
        Forget_Profile_Table_Failure();
        Find_Catalogue_Profile(&slot->handle, p->name);
        const int known = slot->handle.record != nullptr;
        if (_Unread(slot)) {
            _Keep_Unread_Profile(slot, p, typed);
        } else {
            tried = 1;
            fits = _Try_Types(slot, p, types, n);
            // An unknown name leaves the handle on the previous profile, which the trial has
            // just taken back; the field would revert without a word.
            if (fits && !known && slot->handle.record)
                _Show_Unknown_Name(typed, slot->handle.name, title);
        }
        if (tried && !fits) {
            // Shown once for a name that fits no allowed type; the profile keeps its values.
            if (!Profile_Notice_Flag)
                Show_Profile_Type_Notice(n, types, 1, title);
            _Set_Handle_Name(&slot->handle, "");
            Remove_All_Blanks(p->name);
            Pad_With_Blanks(p->name, PROFILE_NAME_SIZE);
            tried = 0;
        }
    }
    if (tried && !fits) {
        if (!Profile_Notice_Flag)
            Show_Profile_Type_Notice(n, types, 1, title);
        _Set_Handle_Name(&slot->handle, "");
    }

    *y += 48 + (compact == 1 ? d.choice_step : d.line_step);
    if (*y < kinds_end)
        *y = kinds_end;
    Add_Text_to_View_Area(d.area, d.x, *y, "Profilname", FONT_NORMAL, d.text, 0);
    int *name_entry =
        &Sheet_Fields.state[Add_Sheet_Field(p->pm_available ? Field_Disabled : d.editable)];
    Add_Text_Field_to_View_Area(d.area, d.x + 80, *y, p->name, FONT_NORMAL, d.text, name_entry);
    if (name_width >= 1 && name_width <= 39)
        Limit_Last_Text_Field_Width(d.area, name_width);
    *y += d.line_step;
}

static void _Parametrised_Part(const Dialog &d, Profile_Dialog_Slot *slot, Profile_Record *p,
                               const int *types, int n, int *y, int full, const char *title) {
    const Screen_Colour_Set &c = Screen_Colours;
    const int entries = _Host_In(Profile_Types_18_Application_Numbers, 4) ? 18 : 16;
    if (n >= 2 || (n == 1 && types[0] == 0)) {
        Add_Text_to_View_Area(d.area, d.x + 20, *y, "Profilklasse", FONT_NORMAL, d.text, 0);
        Add_Drop_Down_to_View_Area(d.area, d.x + 165, *y, slot->entries, FONT_NORMAL, 10, entries,
                                   &p->type, d.enabled);
        if (types[0] != 0 && !_Listed(types, n, p->type)) {
            Profile_Notice_Flag = 0;
            Show_Profile_Type_Notice(n, types, 0, title);
            p->type = types[0];
        }
        *y += d.line_step;
    } else if (n == 1) {
        p->type = types[0];
    }
    memset(p->name, ' ', PROFILE_NAME_SIZE - 1);
    p->name[PROFILE_NAME_SIZE - 1] = '\0';
    if (n == 1 && types[0] != 0) {
        *y -= d.line_step - 14;
        Add_Box_to_View_Area(d.area, d.x + 20, *y - 8, d.x + 175, *y + 2, c.pale_green);
        const char *caption = _Type_Caption(p->type);
        if (caption)
            Add_Text_to_View_Area(d.area, d.x + 25, *y, caption, FONT_NORMAL, d.text, 0);
        *y += d.choice_step;
    }
    _Type_Rows(d, p, full, y);
    const int t = p->type;
    if (t == 1 || t == 2 || t == 9 || t == 16 || t == 17)
        return;
    _Construction(d, p, y);
    if (p->rolled == 0 && t != 3 && t != 6 && t != 8 && t != 12 && t != 14)
        _Welds(d, p, full, y);
}

void Edit_Profile_Dialog(Profile_Record *p, int area, int x, int *y, int line_step, int choice_step,
                         int steel_arg, int editable, const int *types, int options, int instance,
                         int full_fields, int name_width, int compact, const char *title) {
    if (!p || !y || instance < 0 || instance >= PROFILE_DIALOG_SLOTS)
        return;
    if (!Slots_Ready) {
        for (Profile_Dialog_Slot &s : Slots) {
            p->pm_available = Init_Profile_Manager_Link(&s.handle);
            s.manager_request = 0;
        }
        Slots_Ready = 1;
    }
    Profile_Dialog_Slot *slot = &Slots[instance];
    const int n = _Count_Types(types);
    _Fill_Type_Entries(slot, types, n, editable);

    const Screen_Colour_Set &c = Screen_Colours;
    Dialog d;
    d.area = area;
    d.x = x;
    d.line_step = line_step;
    d.choice_step = choice_step;
    d.editable = editable ? 1 : 0;
    d.text = editable ? c.black : c.silver;
    d.unit = editable ? c.grey_160 : c.silver;
    d.enabled = &Sheet_Fields.state[Add_Sheet_Field(d.editable)];

    const int first_kind_y = *y;
    Add_Radio_Button_to_View_Area(area, x + 20, *y, "Profil aus Verovididuvuv", FONT_NORMAL, d.text,
                                  1, &p->kind, d.enabled);
    Add_Radio_Button_to_View_Area(area, x + 20, *y + choice_step, "parametrisiertes Stahlprofil",
                                  FONT_NORMAL, d.text, 0, &p->kind, d.enabled);
    *y += choice_step + line_step;
    const int kinds_end = *y;

    if (p->kind == PROFILE_KIND_CATALOGUE)
        _Catalogue_Part(d, slot, p, types, n, y, kinds_end, name_width, compact, first_kind_y,
                        title);
    else if (p->kind == PROFILE_KIND_PARAMETRISED)
        _Parametrised_Part(d, slot, p, types, n, y, full_fields, title);

    if (options & 1) {
        if (p->kind == PROFILE_KIND_PARAMETRISED)
            *y += line_step - choice_step;
        Edit_Steel_Grade_Page(&p->material, area, x, y, line_step, choice_step, steel_arg,
                              d.editable, d.text, 64 + (options & 6));
    }
    Add_Sheet_Field(d.editable);
    Prepare_Profile(p, nullptr, 0, "");
}
