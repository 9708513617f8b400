// Catalogue of typified end-plate connections: the file "EC3_TypV.dat" of the private data
// directory, read into one process-wide array, and the lookups by id and by designation
// (beam profile, connection type, bolt size) that the position and its selection use.
#pragma once
#include <cstddef>

// One connection of the catalogue. The position record holds one as its chosen connection.
struct Catalogue_Entry {
    int id;                  // "laufende Nr." of the catalogue, unique and > 0; 0 = none
    char profile_name[40];   // beam profile, e.g. "IPE300", "HEA240"; upper case
    char connection_type[6]; // "IH1.1" .. "IH4.1"; the third character is the type digit
    char bolt_size[6];       // "M16" .. "M30"
    double t_p, b_p, h_p;    // end plate thickness, width, height (mm)
    double e_1;              // vertical edge distance of the first bolt row (mm)
    double p_11, p_12;       // first and second vertical pitch; p_12 = 0 with two rows (mm)
    double e_1n;             // vertical edge distance of the last row at the other end (mm)
    double u_1, u_1n;        // end plate projections beyond the top and bottom flange (mm)
    double w;                // horizontal gauge of the bolts next to the web (mm)
    double p_2;              // outer to inner bolt with four bolts per row, else 0 (mm)
    double e_2;              // horizontal edge distance (mm)
    double a_w, a_f;         // fillet weld throats at the beam web and flanges (mm)
};

// Size of the hit list of a search.
enum { CATALOGUE_HIT_SLOTS = 100 };

// Search criteria besides the profile name, which always counts.
enum { CATALOGUE_MATCH_TYPE = 1, CATALOGUE_MATCH_BOLT = 2 };

// Whether entries can be looked up: a catalogue is held, none was read yet, or none is held
// because the last read failed.
enum { CATALOGUE_HELD = 0, CATALOGUE_NOT_READ = 1, CATALOGUE_UNREADABLE = 2 };

// Reading the catalogue: 0 when a new array was read; 1 otherwise (the old array stays).
// Why the last read refused a file that is there: its line, field and word as written
// ("line 7, h_p: \"1e300\" is not a length above 0 up to 10000 mm", "line 14, id: \"9\" is the
// id of line 10 already"); empty after a sound read or when there is no file.
int Read_Connection_Catalogue(void);
// The same for one entry sought: the entry of its id when that is above 0, else the first of
// its designation (as Find_Catalogue_Id finds it). The whole file is checked as by a whole
// read, with the same result and reason, but the catalogue held is that entry alone, or none
// when the file lacks it (a refresh needs no more). Its cost hardly depends on where the
// entry stands.
int Read_Connection_Catalogue_Until(const Catalogue_Entry *sought);
const char *Get_Catalogue_Read_Failure(void);
// Why the last read failed, in German for the list: the refusal's line, field and word
// ("Zeile 101, t_p: \"2x0\" ist keine endliche Zahl"), or why there was no file to read ("die
// Datei EC3_TypV.dat fehlt", "EC3_TypV.dat: ein Verzeichnis"); empty after a sound read.
void Get_Catalogue_Read_Reason(char *reason, size_t size);
int Get_Catalogue_State(void);

// Entries.
void Clear_Catalogue_Entry(Catalogue_Entry *entry);
int Copy_Catalogue_Entry_By_Id(Catalogue_Entry *entry);

// Search: the hit list (ids in catalogue order, then 0), or null when nothing was found.
int *Find_Catalogue_Entries(const Catalogue_Entry *pattern, int flags);
// The id of the first entry of the pattern's profile, type and bolt size, 0 when there is none;
// the hit list is left as it is.
int Find_Catalogue_Id(const Catalogue_Entry *pattern);

// Test support: no catalogue and an empty hit list, as at program start.
void Reset_Catalogue(void);
