// Page forms of the single-connection pages: while a page is open its record holds the values
// in the units the page shows (kN, kN/cm, cm², N/mm² × 0.1) and a few option bits live in a
// page state; the Load operation brings a record into that form, Store takes it back. The
// weld's own unit pair and the two input checks of its page sit here too.
#pragma once

struct Bolted_Connection;
struct Weld_Connection;
struct Tstub;
struct Tstub_Compression;
struct Weld;

struct Bolted_Connection_Page_State {
    int thread_in_shear_plane, single_row, carried_bit_6, plate_2_unchecked, eye_bar_1_unchecked;
    int requirements_on;
    int requirement_option; // 1 or 2
    double carried;         // the record's bolts-per-row int, edited as a number
};
extern Bolted_Connection_Page_State Bolted_Page_State;
void Load_Bolted_Connection_Page_State(Bolted_Connection *c);
void Store_Bolted_Connection_Page_State(Bolted_Connection *c);

struct Weld_Connection_Page_State {
    int directional, eccentricity;
};
extern Weld_Connection_Page_State Weld_Page_State;
// Root forces are shown per length (kN/cm) or, for a fillet or butt weld of given length, as
// totals (kN) over the effective length; this is that length, or 0 for the per-length form.
double Weld_Page_Total_Length(const Weld_Connection *k);
void Load_Weld_Connection_Page_State(Weld_Connection *k);
int Store_Weld_Connection_Page_State(Weld_Connection *k);

// The weld needs no conversion; back from the page the weld limits run silently.
Weld *Weld_To_Page_Units(Weld *w);
int Weld_From_Page_Units(Weld *w);
double *Take_Throat_Absolute_Value(double *value);
double *Check_Opening_Angle(double *value);

struct Tstub_Page_State {
    double rows;     // the number of bolt rows as a number field
    int four_bolts;  // 0 "2", 1 "4"
};
extern Tstub_Page_State Tstub_State;
void Load_Tstub_Page_State(Tstub *t);
// Change function of the row-count field: 1 to 20 rows (a NaN gives 1).
void Clamp_Bolt_Row_Count(int value, double *number);
void Store_Tstub_Page_State(Tstub *t);

void Load_Base_Plate_Page_State(Tstub_Compression *c);
void Store_Base_Plate_Page_State(Tstub_Compression *c);

// All page states as at program start.
void Reset_Page_States(void);
