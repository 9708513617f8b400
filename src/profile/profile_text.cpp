// Profile record text form.
//
// Version history of the group (each version keeps the values of the one before):
//   0  kind, type, six dimensions, rolled, r, a_o, a_u; the material
//   1  the name (blanks as '~'); type codes 2 and above move up by one from here on
//   3  r2          4  profile-manager flag     5  b_uo, b_uu
//   6  butt_o, butt_u (7 to 9 hold the same)   10 hot_formed
#include "profile/profile_text.h"

#include <climits>

#include <cstring>
#include <string>

#include "base/message_sink.h"
#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_defaults.h"

// The two notices on a changed profile manager, each at most once per run.
static int Manager_Lost_Shown = 0;
static int Manager_Found_Shown = 0;

// The name goes out as one word: padded to its 39 characters (an empty name would
// otherwise leave no word) with every blank as '~'. The record stays as it is.
int Write_Profile_Record(FILE *file, const Profile_Record *rec) {
    if (!file || !rec)
        return 1;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, rec->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Pad_With_Blanks(name, PROFILE_NAME_SIZE);
    Blank_To_Tilde(name);

    if (fprintf(file, " %d\n", (int)PROFILE_TEXT_VERSION) < 0)
        return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", rec->kind, rec->type,
                rec->h, rec->t_w, rec->b_fo, rec->t_fo, rec->b_fu, rec->t_fu, rec->rolled, rec->r,
                rec->a_o, rec->a_u) < 0)
        return 1;
    if (fprintf(file, " %s\n", name) < 0)
        return 1;
    if (Write_Steel_Material(file, &rec->material) != 0)
        return 1;
    if (fprintf(file, " %lf %d\n", rec->r2, rec->pm_available) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %d %d\n", rec->b_uo, rec->b_uu, rec->butt_o, rec->butt_u) < 0)
        return 1;
    if (fprintf(file, " %d\n", rec->hot_formed) < 0)
        return 1;
    return 0;
}

// A catalogue record saved while the manager was usable is shown parametrised
// where it is not, with its dimensions kept.
static void _Apply_Manager_Flag(Profile_Record *rec, int stored) {
    int usable = Profile_Manager_Available();
    if (!usable && stored && rec->kind == PROFILE_KIND_CATALOGUE) {
        rec->kind = PROFILE_KIND_PARAMETRISED;
        if (!Manager_Lost_Shown && !Refresh_Mode) {
            Manager_Lost_Shown = 1;
            Show_Titled_Box("Verovididuvuv",
                            "!! ACHTUNG !!\nDer neue Verovididuvuv ist nicht verfügbar.\n"
                            "Die betroffenen Profile werden parametrisiert angezeigt.");
        }
    }
    rec->pm_available = usable;
}

void Reset_Profile_Text_Notices(void) {
    Manager_Lost_Shown = 0;
    Manager_Found_Shown = 0;
}

// Versions 0 and 1 stored a catalogue profile's type in an older numbering: the record
// is filled again from the catalogue by its name, its steel kept, and derived. A name
// whose family has no profile type stays as the catalogue filled it, with fresh steel.
static void _Rebuild_Catalogue_Record(Profile_Record *rec) {
    char name[PROFILE_NAME_SIZE];
    memcpy(name, rec->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Set_Profile_From_Name(rec, name);
}

// The largest dimension of a profile, mm: the profile page types them in fields of six
// places (9999.9); nothing of a steel joint is ten metres across, and a larger value (1e300)
// would carry inf and nan through every section value into the list.
static const double Dimension_Max = Profile_Dimension_Max;

// The names of the twelve values of the dimension line, in their order.
static const Field_Name Dimension_Line_Names[] = {{"profile kind", "Profilart"},
                                                  {"profile type", "Profiltyp"},
                                                  {"h", "h"},
                                                  {"t_w", "t_w"},
                                                  {"b_fo", "b_fo"},
                                                  {"t_fo", "t_fo"},
                                                  {"b_fu", "b_fu"},
                                                  {"t_fu", "t_fu"},
                                                  {"rolled flag", "Kennung gewalzt"},
                                                  {"r", "r"},
                                                  {"a_o", "a_o"},
                                                  {"a_u", "a_u"}};

static int _Dimension(FILE *file, int where, int index, double *value, Read_Reason *reason) {
    return Read_Decimal_In(file, where, Dimension_Line_Names[index], 0.0, Dimension_Max, value,
                           reason);
}

// The record is started afresh first, so a failed read leaves a fresh or partly
// read record. Versions 0 and 1 numbered the types without the solid bar: their
// codes from 2 on move up by one; their catalogue records are rebuilt from the
// catalogue. Every number is one whole word within its range (flags 0 or 1, kinds and
// types of their lists, dimensions 0 to Dimension_Max); the current version's lines hold
// exactly their fields, and an older one is read value by value as its layout is not
// known line by line.
int Read_Profile_Record_Reporting(FILE *file, Profile_Record *rec, Read_Reason *reason) {
    Clear_Read_Reason(reason);
    if (!file || !rec)
        return 1;
    Init_Profile_Record(rec);

    int version;
    const Field_Name version_field = {"profile version", "Version des Profils"};
    if (Read_Whole_In(file, FIELD_LINE_START, version_field, 0, INT_MAX, &version, reason))
        return 1;
    if (!Check_File_Version(version, PROFILE_TEXT_VERSION, 0)) {
        Newer_Version_Reason(reason, version_field, std::to_string(version).c_str(),
                             (int)PROFILE_TEXT_VERSION);
        return 1;
    }
    if (Read_Line_End_After(file, version_field, reason))
        return 1;
    const bool lines = version == PROFILE_TEXT_VERSION;
    const int start = lines ? FIELD_LINE_START : FIELD_ANYWHERE;
    const int on_line = lines ? FIELD_ON_LINE : FIELD_ANYWHERE;
    // Versions 0 and 1 had one type code less.
    const int type_max = PROFILE_TYPE_COUNT - (version <= 1 ? 2 : 1);
    if (Read_Whole_In(file, start, Dimension_Line_Names[0], PROFILE_KIND_PARAMETRISED,
                      PROFILE_KIND_INERT, &rec->kind, reason) ||
        Read_Whole_In(file, on_line, Dimension_Line_Names[1], 0, type_max, &rec->type, reason))
        return 1;
    double *before_rolled[] = {&rec->h, &rec->t_w, &rec->b_fo, &rec->t_fo, &rec->b_fu, &rec->t_fu};
    for (int i = 0; i < 6; i++)
        if (_Dimension(file, on_line, 2 + i, before_rolled[i], reason))
            return 1;
    if (Read_Whole_In(file, on_line, Dimension_Line_Names[8], 0, 1, &rec->rolled, reason) ||
        _Dimension(file, on_line, 9, &rec->r, reason) ||
        _Dimension(file, on_line, 10, &rec->a_o, reason) ||
        _Dimension(file, on_line, 11, &rec->a_u, reason))
        return 1;
    if (lines && Read_Line_End_After(file, Dimension_Line_Names[11], reason))
        return 1;
    if (version >= 1) {
        char word[PROFILE_NAME_SIZE];
        const Field_Name name_field = {"profile name", "Profilname"};
        if (Read_Word_In(file, start, name_field, word, sizeof word, reason))
            return 1;
        Tilde_To_Blank(word);
        strcpy(rec->name, word);
        Pad_With_Blanks(rec->name, PROFILE_NAME_SIZE);
        if (lines && Read_Line_End_After(file, name_field, reason))
            return 1;
    }
    if (Read_Steel_Material_Reporting(file, &rec->material, reason) != 0)
        return 1;
    if (version <= 1) {
        if (rec->kind == PROFILE_KIND_CATALOGUE)
            _Rebuild_Catalogue_Record(rec);
        else if (rec->type >= 2)
            rec->type += 1;
    }

    if (version >= 3 &&
        Read_Decimal_In(file, start, {"r2", "r2"}, 0.0, Dimension_Max, &rec->r2, reason))
        return 1;
    if (version >= 4) {
        int stored;
        const Field_Name flag = {"profile manager flag", "Kennung des Profilmanagers"};
        if (Read_Whole_In(file, on_line, flag, 0, 1, &stored, reason) ||
            (lines && Read_Line_End_After(file, flag, reason)))
            return 1;
        _Apply_Manager_Flag(rec, stored);
    } else {
        rec->pm_available = Profile_Manager_Available();
        if (rec->pm_available && rec->kind == PROFILE_KIND_CATALOGUE && !Manager_Found_Shown &&
            !Refresh_Mode) {
            Manager_Found_Shown = 1;
            Show_Titled_Box("Verovididuvuv", "!! Der neue Verovididuvuv ist verfügbar !!\n"
                                             "Bitte kontrollieren Sie die gewählten Profile.");
        }
    }
    if (version >= 5 &&
        (Read_Decimal_In(file, start, {"b_uo", "b_uo"}, 0.0, Dimension_Max, &rec->b_uo, reason) ||
         Read_Decimal_In(file, on_line, {"b_uu", "b_uu"}, 0.0, Dimension_Max, &rec->b_uu, reason)))
        return 1;
    // The butt weld flags are tested for non-zero only; the profile dialog stores 2.
    const Field_Name butt_bottom = {"butt weld flag at the bottom", "Kennung Stumpfnaht unten"};
    if (version >= 6 &&
        (Read_Whole_In(file, on_line, {"butt weld flag at the top", "Kennung Stumpfnaht oben"}, 0,
                       2, &rec->butt_o, reason) ||
         Read_Whole_In(file, on_line, butt_bottom, 0, 2, &rec->butt_u, reason) ||
         (lines && Read_Line_End_After(file, butt_bottom, reason))))
        return 1;
    const Field_Name hot_formed = {"hot-formed flag", "Kennung warmgefertigt"};
    if (version >= 10 && (Read_Whole_In(file, start, hot_formed, 0, 1, &rec->hot_formed, reason) ||
                          Read_Line_End_After(file, hot_formed, reason)))
        return 1;
    return 0;
}

int Read_Profile_Record(FILE *file, Profile_Record *rec) {
    return Read_Profile_Record_Reporting(file, rec, nullptr);
}
