// EN 1990 block of the national-annex set: partial factors for actions and
// combination factors psi for buildings and bridges (section "#EC0" of a
// national-annex file; an older shape stands in the old annex list).
#pragma once
#include <cstdio>

enum {
    EC0_PARAMETERS_VERSION = 5,
    EC0_BUILDING_ROWS = 7,
    EC0_PSI_BUILDING_ROWS = 12,
    EC0_BRIDGE_ROWS = 15,
    EC0_ROAD_BRIDGE_ROWS = 14,
    EC0_FOOTBRIDGE_ROWS = 7,
    EC0_RAILWAY_BRIDGE_ROWS = 31,
};

struct EC0_Parameters {
    int version; // format version as last read; 0 after defaults
    // Buildings: (gamma_F,sup, gamma_F,inf) per kind of action and situation.
    double gamma_persistent[EC0_BUILDING_ROWS][2];
    double gamma_accidental[EC0_BUILDING_ROWS][2];
    double gamma_seismic[EC0_BUILDING_ROWS][2];
    double gamma_sls[EC0_BUILDING_ROWS][2];
    double psi_building[EC0_PSI_BUILDING_ROWS][4]; // psi0, psi1, psi2, psi2 seismic
    // Bridges.
    double gamma_bridge_persistent[EC0_BRIDGE_ROWS][2];
    double gamma_bridge_accidental[EC0_BRIDGE_ROWS][2];
    double gamma_bridge_seismic[EC0_BRIDGE_ROWS][2];
    double gamma_bridge_sls[EC0_BRIDGE_ROWS][2];
    double psi_road_bridge[EC0_ROAD_BRIDGE_ROWS][3];
    double psi_footbridge[EC0_FOOTBRIDGE_ROWS][3];
    double psi_railway_bridge[EC0_RAILWAY_BRIDGE_ROWS]
                             [3]; // psi1 < 0 of rows 0, 1, 8: alpha is used
    double alpha_tracks[3];       // 1 track, 2 tracks, 3 or more tracks loaded
};

// Row labels of the tables (output-list mark-up where the label carries it).
extern const char *const EC0_Building_Labels[EC0_BUILDING_ROWS];
extern const char *const EC0_Psi_Building_Labels[EC0_PSI_BUILDING_ROWS];
extern const char *const EC0_Psi_Building_Categories[EC0_PSI_BUILDING_ROWS];
extern const char *const EC0_Bridge_Labels[EC0_BRIDGE_ROWS];
extern const char *const EC0_Road_Bridge_Labels[EC0_ROAD_BRIDGE_ROWS];
extern const char *const EC0_Footbridge_Labels[EC0_FOOTBRIDGE_ROWS];
extern const char *const EC0_Railway_Bridge_Labels[EC0_RAILWAY_BRIDGE_ROWS];
extern const char *const EC0_Railway_Bridge_Continuations[EC0_RAILWAY_BRIDGE_ROWS]; // or null

// Defaults, copy, compare (non-zero when different), check.
void Set_EC0_Defaults(EC0_Parameters *block);
void Copy_EC0_Parameters(EC0_Parameters *destination, const EC0_Parameters *source);
int Compare_EC0_Parameters(const EC0_Parameters *a, const EC0_Parameters *b);
int Check_EC0_Parameters(void);

// Text form. in_file 1: the stream stands after "#EC0"; 0: in an old-list record,
// where the body is sought after " Lastfaktoren".
int Write_EC0_Section(FILE *file, const EC0_Parameters *block);
int Read_EC0_Section(FILE *file, EC0_Parameters *block, int in_file);
