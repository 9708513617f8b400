// Profile record: the operations that need no derivation.
#include "profile/profile_record.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "oli/result_marks.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_table.h"
#include "base/record_bytes.h"

const char Profile_Type_Names[PROFILE_TYPE_COUNT][11] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    "};

int Profile_Manager_Available(void) {
    return Init_Profile_Manager_Link(nullptr);
}

static bool _Agree(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// Clears every field, gives the default steel and a name of 39 blanks.
static Profile_Record Fresh_Profile; // built once, padding cleared

// Copied from a record cleared once, bytes and padding alike; the manager flag is asked anew.
void Init_Profile_Record(Profile_Record *rec) {
    if (!rec)
        return;
    static const bool built = [] {
        memset(static_cast<void *>(&Fresh_Profile), 0, sizeof Fresh_Profile);
        Init_Steel_Material(&Fresh_Profile.material);
        Pad_With_Blanks(Fresh_Profile.name, PROFILE_NAME_SIZE);
        return true;
    }();
    (void)built;
    memcpy(static_cast<void *>(rec), &Fresh_Profile, sizeof *rec);
    rec->pm_available = Init_Profile_Manager_Link(nullptr);
}

// Everything but pm_available, which keeps what the initialisation of dst found.
void Copy_Profile_Record(const Profile_Record *src, Profile_Record *dst) {
    if (!dst || src == dst)
        return;
    if (!src) {
        Init_Profile_Record(dst);
        return;
    }
    // The flag as a fresh record finds it; everything else byte for byte (the material too).
    const int pm_available = Init_Profile_Manager_Link(nullptr);
    Copy_Record_Bytes(dst, src, sizeof *dst);
    dst->pm_available = pm_available;
}

// Section values, symmetric and pm_available take no part: they follow from the
// input or from the environment.
int Compare_Profile_Record(const Profile_Record *a, const Profile_Record *b) {
    if (!a || !b || a->kind != b->kind)
        return 0;
    if (a->kind == PROFILE_KIND_PARAMETRISED || a->kind == PROFILE_KIND_CATALOGUE) {
        if (a->type != b->type || strncmp(a->name, b->name, PROFILE_NAME_SIZE) != 0)
            return 0;
        if (!_Agree(a->h, b->h) || !_Agree(a->t_w, b->t_w) || !_Agree(a->b_fo, b->b_fo) ||
            !_Agree(a->b_uo, b->b_uo) || !_Agree(a->t_fo, b->t_fo) || !_Agree(a->b_fu, b->b_fu) ||
            !_Agree(a->b_uu, b->b_uu) || !_Agree(a->t_fu, b->t_fu))
            return 0;
        if (a->rolled != b->rolled)
            return 0;
        if (a->rolled) {
            if (!_Agree(a->r, b->r) || !_Agree(a->r2, b->r2))
                return 0;
        } else if (a->butt_o != b->butt_o || a->butt_u != b->butt_u || !_Agree(a->a_o, b->a_o) ||
                   !_Agree(a->a_u, b->a_u)) {
            return 0;
        }
        if (a->hot_formed != b->hot_formed)
            return 0;
    }
    return Compare_Steel_Material(&a->material, &b->material) ? 1 : 0;
}

// Makes the dependent dimensions of a parametrised record follow the ones the user
// types: the bottom flange of I sections and boxes, the single plate of angles and
// troughs.
Profile_Record *Sync_Profile_Dimensions(Profile_Record *rec) {
    if (!rec || rec->kind != PROFILE_KIND_PARAMETRISED)
        return rec;
    if (_Is_I_Like(rec->type) || rec->type == 16) {
        rec->b_fu = rec->b_fo;
        rec->t_fu = rec->t_fo;
        if (!rec->rolled)
            rec->a_u = rec->a_o;
    } else if (rec->type == 3 || rec->type == 17) {
        rec->t_fo = rec->t_w;
        rec->t_fu = rec->t_w;
    }
    return rec;
}

// Rewrites HE names into the catalogue's order: the digits (and blanks, points)
// first, the series letters last; HEA280 becomes HE280A, HEM 300 becomes HE 300M.
// Only the first n characters of the stored name change (n the length of the
// trimmed, upper-cased name), so the blank filling and the terminator stay.
void Normalize_Profile_Name(char *name) {
    if (!name)
        return;
    char work[PROFILE_NAME_SIZE];
    strncpy(work, name, sizeof work - 1);
    work[sizeof work - 1] = '\0';
    Upper_Case_String(work);
    Trim_Blanks(work);
    size_t n = strlen(work);
    if (n < 3 || work[0] != 'H' || work[1] != 'E')
        return;
    if (work[2] != 'A' && work[2] != 'B' && work[2] != 'M')
        return;
    if ((unsigned char)work[n - 1] >= (unsigned char)'A')
        return;

    char result[PROFILE_NAME_SIZE];
    size_t length = 0;
    result[length++] = 'H';
    result[length++] = 'E';
    for (size_t i = 2; i < n; ++i)
        if ((unsigned char)work[i] < (unsigned char)'A')
            result[length++] = work[i];
    for (size_t i = 2; i < n; ++i)
        if ((unsigned char)work[i] >= (unsigned char)'A')
            result[length++] = work[i];
    memcpy(name, result, n);
}

int Is_Profile_Type_In_Group(int group, int type) {
    if (_Is_I_Like(type))
        return group == 4;
    if (type == 11 || type == 15)
        return group == 11;
    if (type == 6 || type == 12)
        return group == 12;
    if (type == 8 || type == 9)
        return group == 9;
    return group == type;
}

// The legs that fillets (rolled) or fillet welds (welded, leg = throat * sqrt 2)
// take next to the web at the top and bottom flange, and the toe radius.
void Get_Profile_Weld_Legs(const Profile_Record *rec, double *top, double *bottom, double *r2_out) {
    const double sqrt2 = 1.4142135623730951;
    double t = 0.0, b = 0.0, toe = 0.0;
    if (rec->kind != PROFILE_KIND_INERT) {
        if (rec->rolled) {
            t = rec->r;
            b = rec->r;
            toe = rec->r2;
        } else {
            t = rec->butt_o ? 0.0 : rec->a_o * sqrt2;
            b = rec->butt_u ? 0.0 : rec->a_u * sqrt2;
        }
        switch (rec->type) {
        case 1:
        case 2:
        case 9:
            t = b = toe = 0.0;
            break;
        case 3:
        case 6:
        case 12:
            b = 0.0;
            if (!rec->rolled)
                t = 0.0;
            break;
        case 8:
            if (!rec->rolled)
                t = b = 0.0;
            break;
        case 11:
        case 15:
            b = 0.0;
            break;
        case 4:
        case 5:
        case 7:
        case 10:
        case 13:
            if (rec->t_w + 2.0 * t > rec->b_fo)
                t = 0.0;
            if (rec->t_w + 2.0 * b > rec->b_fu)
                b = 0.0;
            break;
        case 16:
        case 17:
            t = b = 0.0;
            break;
        default:
            break;
        }
    }
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    if (r2_out)
        *r2_out = toe;
}

// Radians; negative when the bottom is narrower than the top.
double Calc_Web_Inclination(const Profile_Record *rec) {
    if (rec->type != 16 && rec->type != 17)
        return 0.0;
    if (std::fabs(rec->b_fu - rec->b_fo) <= 0.001)
        return 0.0;
    double height = rec->type == 16 ? rec->h - rec->t_fo - rec->t_fu : rec->h;
    return std::atan(((rec->b_fu - rec->b_fo) / 2.0) / height);
}

// The thickness that decides the strength band of the material.
double Get_Profile_Max_Thickness(const Profile_Record *rec) {
    if (rec->kind == PROFILE_KIND_INERT || rec->type <= 0 || rec->type > 17)
        return 0.0;
    switch (rec->type) {
    case 1:
        return std::fmin(rec->h, rec->t_w);
    case 2:
        return rec->h;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
    case 16:
        return std::fmax(std::fmax(rec->t_fo, rec->t_fu), rec->t_w);
    case 6:
    case 12:
        return std::fmax(rec->t_fo, rec->t_w);
    case 9:
        return rec->t_w;
    default:
        return std::fmax(rec->t_w, rec->t_fo);
    }
}

double Get_Profile_Min_Thickness(const Profile_Record *rec) {
    if (rec->kind == PROFILE_KIND_INERT || rec->type <= 0 || rec->type > 17)
        return 0.0;
    switch (rec->type) {
    case 1:
        return std::fmin(rec->h, rec->t_w);
    case 2:
        return rec->h;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
    case 16:
        return std::fmin(std::fmin(rec->t_fo, rec->t_fu), rec->t_w);
    case 6:
    case 12:
        return std::fmin(rec->t_fo, rec->t_w);
    case 9:
        return rec->t_w;
    default:
        return std::fmin(rec->t_w, rec->t_fo);
    }
}

// Shape classes 0..6: I family, rectangular hollow, channel, tee, angle, Z, tube.
int Fit_Profile_Type_To_Catalogue(const Profile_Handle *handle, int *type) {
    if (!handle || !type)
        return 0;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, handle->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Trim_Blanks(name);
    int shape = Get_Profile_Shape_Class(name);
    char first = (char)toupper((unsigned char)name[0]);
    int set = 0;
    switch (shape) {
    case 0:
        set = first == 'D' ? 7 : first == 'H' ? 5 : first == 'S' ? 10 : first == 'W' ? 13 : 4;
        break;
    case 1: set = 8; break;
    case 2: set = first == 'C' ? 6 : 12; break;
    case 3: set = first == 'T' ? 11 : 15; break;
    case 4: set = 3; break;
    case 5: set = 14; break;
    case 6: set = 9; break;
    default: return 0;
    }
    if (*type == 0) {
        *type = set;
        return 1;
    }
    switch (shape) {
    case 0: return _Is_I_Like(*type) ? 1 : 0;
    case 2: return *type == 6 || *type == 12 ? 1 : 0;
    case 3: return *type == 11 || *type == 15 ? 1 : 0;
    default: return *type == set ? 1 : 0;
    }
}
