// Default and named profiles.
#include "profile/profile_defaults.h"

#include <cmath>
#include <cstring>

#include "oli/result_marks.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_prepare.h"
#include "profile/profile_table.h"

// A default catalogue profile: the catalogue spells some names differently from the
// older table, so the name depends on whether the profile manager is usable.
static int _Init_Default(Profile_Record *rec, int type, const char *manager_name,
                         const char *table_name) {
    if (!rec)
        return 1;
    Init_Profile_Record(rec);
    rec->kind = PROFILE_KIND_CATALOGUE;
    rec->type = type;
    Profile_Handle handle;
    rec->pm_available = Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, rec->pm_available ? manager_name : table_name);
    Fill_Profile_From_Catalogue(&handle, rec);
    Trim_Blanks(rec->name);
    Reset_Steel_Material(&rec->material);
    return Prepare_Profile(rec, nullptr, 0, "");
}

int Init_Profile_HE280A(Profile_Record *rec) {
    return _Init_Default(rec, 5, "HE280A", "HE280A");
}

int Init_Profile_L150X100X10(Profile_Record *rec) {
    return _Init_Default(rec, 3, "L 150 X 100 X 10", "L150X100X10");
}

int Init_Profile_L120X10(Profile_Record *rec) {
    return _Init_Default(rec, 3, "L 120 X 10", "L120X10");
}

int Init_Profile_L100X10(Profile_Record *rec) {
    return _Init_Default(rec, 3, "L 100 X 10", "L100X10");
}

int Init_Profile_T100(Profile_Record *rec) {
    return _Init_Default(rec, 11, "T100", "T100");
}

int Init_Profile_R88_9x5(Profile_Record *rec) {
    return _Init_Default(rec, 9, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}

int Prepare_Profile_Silent(Profile_Record *rec) {
    if (!rec)
        return 1;
    Init_Profile_Record(rec);
    rec->kind = PROFILE_KIND_PARAMETRISED;
    rec->type = 1;
    rec->h = 100.0;
    rec->t_w = 10.0;
    Reset_Steel_Material(&rec->material);
    return Prepare_Profile(rec, nullptr, 0, "");
}

// A name the catalogue does not know leaves the "???" record of the look-up and fails:
// the caller must not take it for the profile asked for.
int Set_Profile_From_Name(Profile_Record *rec, const char *name) {
    if (!rec || !name)
        return 1;
    Steel_Material material;
    Copy_Steel_Material(&rec->material, &material);
    char wanted[PROFILE_NAME_SIZE];
    strncpy(wanted, name, sizeof wanted - 1);
    wanted[sizeof wanted - 1] = '\0';

    Init_Profile_Record(rec);
    rec->kind = PROFILE_KIND_CATALOGUE;
    Profile_Handle handle;
    rec->pm_available = Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, wanted);
    Fill_Profile_From_Catalogue(&handle, rec);
    if (!handle.record)
        return 1;
    int type = 0;
    if (!Fit_Profile_Type_To_Catalogue(&handle, &type))
        return 1;
    rec->type = type;
    Copy_Steel_Material(&material, &rec->material);
    if (!rec->pm_available && rec->type == 6 && rec->r2 > rec->r) {
        double r = rec->r;
        rec->r = rec->r2;
        rec->r2 = r;
    }
    Prepare_Profile(rec, nullptr, 0, "");
    return 0;
}

int Set_Profile_From_Plate(const Steel_Plate *plate, Profile_Record *rec) {
    if (!rec)
        return 1;
    Init_Profile_Record(rec);
    rec->kind = PROFILE_KIND_PARAMETRISED;
    rec->type = 1;
    if (plate) {
        rec->h = plate->b;
        rec->t_w = plate->t;
        Copy_Steel_Material(&plate->material, &rec->material);
    }
    return Prepare_Profile(rec, nullptr, 0, "");
}

double Calc_Profile_Net_Area(const Profile_Record *rec, int equalise_first, int n, double d,
                             double t) {
    if (!rec)
        return 0.0;
    double area = rec->A;
    if (rec->type == 3) {
        Profile_Record copy;
        Copy_Profile_Record(rec, &copy);
        bool changed = false;
        if (equalise_first && rec->h - rec->b_fo > 0.1) {
            copy.h = rec->b_fo;
            copy.t_w = rec->t_fo;
            changed = true;
        } else if (!equalise_first && rec->b_fo - rec->h > 0.1) {
            copy.b_fo = rec->h;
            copy.t_fo = rec->t_w;
            changed = true;
        }
        if (changed) {
            Prepare_Profile(&copy, nullptr, 0, "");
            area = copy.A;
        }
    }
    return area - n * d * t;
}
