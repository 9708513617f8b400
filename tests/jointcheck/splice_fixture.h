// Test support of the splice checks: catalogue beams and cover-plate splices with the
// default plate sets, as the joint's data check leaves them.
#pragma once
#include <cstdio>
#include <string>

#include "joint/joint_example.h"
#include "joint/joint_record.h"
#include "joint/splice_geometry.h"
#include "material/steel_material.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "tests/support/test_files.h"

namespace splice_test {

// A catalogue profile of type 4 (I) or 5 (H) from the shipped tables.
inline Profile_Record Catalogue(int type, const char *name) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_CATALOGUE;
    p.type = type;
    Profile_Handle handle;
    p.pm_available = Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, name);
    Fill_Profile_From_Catalogue(&handle, &p);
    Trim_Blanks(p.name);
    Reset_Steel_Material(&p.material);
    Prepare_Profile(&p, nullptr, 0, "");
    return p;
}

inline Profile_Record HEB260() {
    return Catalogue(5, "HE260B");
}
inline Profile_Record IPE300() {
    return Catalogue(4, "IPE300");
}

// A beam splice by cover plates with the default sets on two equal beams, gap 10 mm; the web
// plates chamfered (the default web plate is higher than the clear web of an HEB 260).
inline void Set_Splice_Joint(Joint_Record *record, const Profile_Record &beam) {
    Init_Joint(record);
    Set_Example_Joint(record);
    Joint_Geometry *g = &record->geometry;
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->sides = 2;
    for (Beam_Side_Data &s : g->side) {
        Copy_Profile_Record(&beam, &s.member.profile);
        s.connection_type = 3;
    }
    for (int k = 0; k < 3; k++)
        Init_Splice_Plate_Set(&g->splice[k], k);
    g->splice[SPLICE_WEB].chamfered_edges = 1;
    g->delta_s = 10.0;
    g->height_offset = 0.0;
    g->delta_z_Lw = 0.0;
    g->contact_compression = 0;
}

// The derived values of the three sets, as the data check computes them; the error flags ORed.
inline int Derive_Splice(Joint_Geometry *g, FILE *list = nullptr) {
    const char *labels[3] = {"Gurtlasche oben: ", "Steglasche: ", "Gurtlasche unten: "};
    int error = 0;
    for (int k = 0; k < 3; k++)
        error |= Check_Splice_Plate_Widths(
            &g->splice[k], &g->side[0].member.profile, &g->side[1].member.profile, g->height_offset,
            k == 1 ? g->delta_z_Lw : 0.0, g->delta_s, k, list, 0, 0, labels[k]);
    return error;
}

inline bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

} // namespace splice_test
