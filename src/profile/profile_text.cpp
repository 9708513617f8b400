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

// Reads the name word into the record: at most 39 characters, '~' back to blanks,
// filled with blanks. A longer word is a read error, never cut.
static int _Read_Name(FILE *file, Profile_Record *rec) {
    char word[PROFILE_NAME_SIZE];
    if (Read_Bounded_Word(file, word, sizeof word) != WORD_READ)
        return 1;
    Tilde_To_Blank(word);
    strcpy(rec->name, word);
    Pad_With_Blanks(rec->name, PROFILE_NAME_SIZE);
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
            PrintMessage("!! ACHTUNG !!\nDer neue Verovididuvuv ist nicht verfügbar.\n"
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

// The record is started afresh first, so a failed read leaves a fresh or partly
// read record. Versions 0 and 1 numbered the types without the solid bar: their
// codes from 2 on move up by one; their catalogue records are rebuilt from the
// catalogue.
int Read_Profile_Record(FILE *file, Profile_Record *rec) {
    if (!file || !rec)
        return 1;
    Init_Profile_Record(rec);

    int version;
    if (fscanf(file, "%d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, PROFILE_TEXT_VERSION, 0))
        return 1;
    if (fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &rec->kind, &rec->type, &rec->h,
               &rec->t_w, &rec->b_fo, &rec->t_fo, &rec->b_fu, &rec->t_fu, &rec->rolled, &rec->r,
               &rec->a_o, &rec->a_u) != 12 ||
        !All_Finite({rec->h, rec->t_w, rec->b_fo, rec->t_fo, rec->b_fu, rec->t_fu, rec->r, rec->a_o,
                     rec->a_u}))
        return 1;
    if (version >= 1 && _Read_Name(file, rec) != 0)
        return 1;
    if (Read_Steel_Material(file, &rec->material) != 0)
        return 1;
    if (version <= 1) {
        if (rec->kind == PROFILE_KIND_CATALOGUE)
            _Rebuild_Catalogue_Record(rec);
        else if (rec->type >= 2 && rec->type < INT_MAX)
            rec->type += 1;
        else if (rec->type == INT_MAX)
            return 1; // no type of a sound file
    }

    if (version >= 3 && (fscanf(file, "%lf", &rec->r2) != 1 || !All_Finite({rec->r2})))
        return 1;
    if (version >= 4) {
        int stored;
        if (fscanf(file, "%d", &stored) != 1)
            return 1;
        _Apply_Manager_Flag(rec, stored);
    } else {
        rec->pm_available = Profile_Manager_Available();
        if (rec->pm_available && rec->kind == PROFILE_KIND_CATALOGUE && !Manager_Found_Shown &&
            !Refresh_Mode) {
            Manager_Found_Shown = 1;
            PrintMessage("!! Der neue Verovididuvuv ist verfügbar !!\n"
                         "Bitte kontrollieren Sie die gewählten Profile.");
        }
    }
    if (version >= 5 && (fscanf(file, "%lf%lf", &rec->b_uo, &rec->b_uu) != 2 ||
                         !All_Finite({rec->b_uo, rec->b_uu})))
        return 1;
    if (version >= 6 && fscanf(file, "%d%d", &rec->butt_o, &rec->butt_u) != 2)
        return 1;
    if (version >= 10 && fscanf(file, "%d", &rec->hot_formed) != 1)
        return 1;
    return 0;
}
