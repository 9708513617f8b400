// EN 1990 block of the national-annex set.
#include "material/nad_en1990.h"

#include <cstddef>
#include <cstring>

#include "base/text_stream.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// Holds the partial factors and psi values of the EN 1990 block: the German row labels, the
// default tables, and the code that copies, compares, writes and reads them as text. A block is
// normally filled by Set_EC0_Defaults and then overlaid by Read_EC0_Section, since a value absent
// from the text leaves the block's content as it was. Writer and reader walk the groups in the
// same fixed order without names in the text, so a change of order, row count or version rule in
// one must be made in the other. Labels, defaults and block arrays share their row index.
const char *const EC0_Building_Labels[EC0_BUILDING_ROWS] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};

const char *const EC0_Psi_Building_Labels[EC0_PSI_BUILDING_ROWS] = {"Wohn-, Büroräume",
                                                                    "Versammlungs-, Verkaufsräume",
                                                                    "Lagerräume",
                                                                    "Fahrzeuge bis 30 kN",
                                                                    "Fahrzeuge bis 160 kN",
                                                                    "Dächer",
                                                                    "Schnee/Eis bis 1000 m ü.NN",
                                                                    "Schnee/Eis über 1000 m ü.NN",
                                                                    "Wind",
                                                                    "Temperatur",
                                                                    "Baugrundsetzungen",
                                                                    "sonstige Einwirkungen"};

// Goes with EC0_Psi_Building_Labels row by row: rows 0 to 5 carry a category, rows 6 to 11 (snow,
// wind, temperature, settlement, other) have none.
const char *const EC0_Psi_Building_Categories[EC0_PSI_BUILDING_ROWS] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};

// Row numbers matter beyond the printing: _Write_Bridge_Group and _Read_Bridge_Group address road
// traffic as row 6 and pedestrian traffic as row 7 by number. A row inserted before them would
// shift that rule and the layout of the files.
const char *const EC0_Bridge_Labels[EC0_BRIDGE_ROWS] = {"ständige Lasten",
                                                        "Vorspannung linear",
                                                        "Vorspannung nichtlinear",
                                                        "Vorspannung lokal",
                                                        "Setzung linear",
                                                        "Setzung nichtlinear",
                                                        "Straßenverkehr",
                                                        "Fußgängerverkehr",
                                                        "Schienenverkehr Lastgruppe 11 bis 31",
                                                        "Schienenverkehr Lastgr. 16, 17, SW/2",
                                                        "veränderliche Lasten",
                                                        "Bauausführung",
                                                        "Temperatur",
                                                        "außergewöhnliche Einwirkungen",
                                                        "Erdbeben"};

const char *const EC0_Road_Bridge_Labels[EC0_ROAD_BRIDGE_ROWS] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last",
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte",
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)",
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation",
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"};

const char *const EC0_Footbridge_Labels[EC0_FOOTBRIDGE_ROWS] = {
    "gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"};

const char *const EC0_Railway_Bridge_Labels[EC0_RAILWAY_BRIDGE_ROWS] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoß",
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)",
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)",
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F╬\\wk╬r   ",
    "F╬\\W╬/**   ╬r",
    "T╬\\k╬r   ",
    "Q╬\\Sn,k╬r (Bauausführung)   ",
    "Q╬\\c╬r   "};

// Second line of a railway label too long for one: only rows 8 and 25 have one, the rest are null
// and must be tested before printing. Row 8 reads "Horizontaler Erddruck infolge" and goes on with
// "Überschreitung der Verkehrslasten".
const char *const EC0_Railway_Bridge_Continuations[EC0_RAILWAY_BRIDGE_ROWS] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Überschreitung der Verkehrslasten",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Instandhaltung für Dienstgehwege",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

// First index is the situation in the order Set_EC0_Defaults copies it: persistent, accidental,
// seismic, serviceability. Each pair is the unfavourable, then the favourable factor; a favourable
// 0 drops the action where it helps. Variable loads have {1.5, 0} in the first situation,
// permanent loads {1.35, 1.0}.
static const double Building_Gamma[4][EC0_BUILDING_ROWS][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};

// The fourth column is psi2 for the seismic situation. It departs from the third only in the two
// snow rows: 0 becomes 0.5 in row 6, 0.2 becomes 0.5 in row 7.
static const double Psi_Building[EC0_PSI_BUILDING_ROWS][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

static const double Bridge_Persistent[EC0_BRIDGE_ROWS][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0}, {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0},   {1.2, 0},   {1.5, 0},   {1.5, 0},   {1.5, 0}, {0, 0},    {0, 0}};

// Shared start values of three situations: accidental, seismic and serviceability. The block keeps
// a separate copy for each, so they can differ once a file has been read.
static const double Bridge_Other[EC0_BRIDGE_ROWS][2] = {
    {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0},
    {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0}, {0, 0},   {0, 0}};

static const double Psi_Road[EC0_ROAD_BRIDGE_ROWS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0},   {0.4, 0.4, 0}, {0, 0.75, 0},  {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},       {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1.0, 0, 0},     {0.6, 0.6, 0.5}, {0.8, 0, 0},   {1.0, 0, 1.0}};

static const double Psi_Foot[EC0_FOOTBRIDGE_ROWS][3] = {{0.4, 0.4, 0}, {0, 0, 0},       {0, 0, 0},
                                                        {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0},
                                                        {1.0, 0, 1.0}};

// The negative psi1 in rows 0, 1 and 8 are marks, not factors: a user of the table must take the
// value from alpha_tracks by the number of loaded tracks instead. They pass through writing and
// reading like other numbers.
static const double Psi_Rail[EC0_RAILWAY_BRIDGE_ROWS][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},    {1.0, 0, 0},   {1.0, 1.0, 0},   {1.0, 0.8, 0},
    {0.8, 0.5, 0},  {1.0, 1.0, 0},  {0.8, -0.2, 0}, {0.8, 0.5, 0}, {0.8, 0.8, 0},   {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0},   {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0},   {0.8, 0.6, 0},
    {0.8, 0.5, 0},  {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0}};

void Set_EC0_Defaults(EC0_Parameters *b) {
    if (!b)
        return;
    // No format has been read yet; Read_EC0_Section puts the file's version here.
    b->version = 0;
    // The sizes are those of the destination, so each table must have exactly the dimensions of
    // its member; both take them from the same row constants.
    memcpy(b->gamma_persistent, Building_Gamma[0], sizeof b->gamma_persistent);
    memcpy(b->gamma_accidental, Building_Gamma[1], sizeof b->gamma_accidental);
    memcpy(b->gamma_seismic, Building_Gamma[2], sizeof b->gamma_seismic);
    memcpy(b->gamma_sls, Building_Gamma[3], sizeof b->gamma_sls);
    memcpy(b->psi_building, Psi_Building, sizeof b->psi_building);
    memcpy(b->gamma_bridge_persistent, Bridge_Persistent, sizeof b->gamma_bridge_persistent);
    memcpy(b->gamma_bridge_accidental, Bridge_Other, sizeof b->gamma_bridge_accidental);
    memcpy(b->gamma_bridge_seismic, Bridge_Other, sizeof b->gamma_bridge_seismic);
    memcpy(b->gamma_bridge_sls, Bridge_Other, sizeof b->gamma_bridge_sls);
    memcpy(b->psi_road_bridge, Psi_Road, sizeof b->psi_road_bridge);
    memcpy(b->psi_footbridge, Psi_Foot, sizeof b->psi_footbridge);
    memcpy(b->psi_railway_bridge, Psi_Rail, sizeof b->psi_railway_bridge);
    b->alpha_tracks[0] = 0.8;
    b->alpha_tracks[1] = 0.7;
    b->alpha_tracks[2] = 0.6;
}

void Copy_EC0_Parameters(EC0_Parameters *d, const EC0_Parameters *s) {
    if (!d || !s || d == s)
        return;
    // The version tells which format the destination was last read from, not what its values are,
    // so it survives the assignment of the whole struct.
    int version = d->version;
    *d = *s;
    d->version = version;
}

// The block holds only doubles after its version: compare them as one array.
int Compare_EC0_Parameters(const EC0_Parameters *a, const EC0_Parameters *b) {
    // A missing block counts as different, even when both are null.
    if (!a || !b)
        return 1;
    // Starting at the first factor leaves out the version and the padding behind it, so blocks
    // read from different formats can still be equal. The count comes from the struct size, at
    // present 383 doubles. A new member is compared without further work if it is a double placed
    // after gamma_persistent; another type there would break the walk.
    const double *x = &a->gamma_persistent[0][0];
    const double *y = &b->gamma_persistent[0][0];
    size_t n =
        (sizeof(EC0_Parameters) - offsetof(EC0_Parameters, gamma_persistent)) / sizeof(double);
    for (size_t i = 0; i < n; i++)
        if (_NAD_Differs(x[i], y[i]))
            return 1;
    return 0;
}

int Check_EC0_Parameters(void) {
    return 0;
}

// Stops at the first negative result of Section_Printf and hands it on, which lets the caller skip
// what follows. Two decimals are kept, so a factor of 1.125 does not survive writing and reading
// unchanged.
static int _Write_Pairs(Section_Out *out, const double (*rows)[2], int count) {
    int n = 0;
    for (int i = 0; i < count && n >= 0; i++)
        n = Section_Printf(out, " %.2f %.2f\n", rows[i][0], rows[i][1]);
    return n;
}

static int _Write_Triples(Section_Out *out, const double (*rows)[3], int count) {
    int n = 0;
    for (int i = 0; i < count && n >= 0; i++)
        n = Section_Printf(out, " %.2f %.2f %.2f\n", rows[i][0], rows[i][1], rows[i][2]);
    return n;
}

// The body of the current version 5: the building groups and psi values in the
// shape of the oldest files, then the version and what later versions added.
// The bridge group of a version: versions 2 and 3 had no footbridge row.
static int _Write_Bridge_Group(Section_Out *out, const double (*rows)[2], int version) {
    int n = 0;
    // Handing over one row at a time allows row 7 to be left out: 14 lines up to version 3, 15
    // from version 4.
    for (int i = 0; i < EC0_BRIDGE_ROWS && n >= 0; i++)
        if (!(version <= 3 && i == 7))
            n = _Write_Pairs(out, rows + i, 1);
    return n;
}

// The layout of an older version is that of its writer as the reader takes it: the oldest
// sections end after the psi values of buildings, without a version; versions 2 and 3 lack
// the footbridge rows, versions up to 4 the last line.
int Write_EC0_Section_To(Section_Out *out, const EC0_Parameters *b) {
    // A missing argument gives 0, not a negative result, so it does not look like a write error to
    // the caller. The heading "#EC0" is not written here either.
    if (!out || !b)
        return 0;
    // The version comes from the output, not from b->version, which only records how the block was
    // read; a block from an old file is thus written in the format asked for.
    const int version = out->version == SECTION_CURRENT ? EC0_PARAMETERS_VERSION : out->version;
    int n = _Write_Pairs(out, b->gamma_persistent, EC0_BUILDING_ROWS);
    if (n >= 0)
        n = _Write_Pairs(out, b->gamma_accidental, EC0_BUILDING_ROWS);
    if (n >= 0)
        n = _Write_Pairs(out, b->gamma_seismic, EC0_BUILDING_ROWS);
    if (n >= 0)
        n = _Write_Pairs(out, b->gamma_sls, EC0_BUILDING_ROWS);
    // Only three of the four columns go here, because older formats know no seismic psi2; that
    // column follows at the end from version 5 on.
    for (int i = 0; i < EC0_PSI_BUILDING_ROWS && n >= 0; i++)
        n = Section_Printf(out, " %.2f %.2f %.2f\n", b->psi_building[i][0], b->psi_building[i][1],
                           b->psi_building[i][2]);
    if (version == SECTION_NO_VERSION)
        return n;
    // The reader decides by this number how many rows to expect, so it must stand ahead of the
    // bridge groups.
    if (n >= 0)
        n = Section_Printf(out, " %d\n", version);
    if (n >= 0)
        n = _Write_Bridge_Group(out, b->gamma_bridge_persistent, version);
    if (n >= 0)
        n = _Write_Bridge_Group(out, b->gamma_bridge_accidental, version);
    if (n >= 0)
        n = _Write_Bridge_Group(out, b->gamma_bridge_seismic, version);
    if (n >= 0)
        n = _Write_Bridge_Group(out, b->gamma_bridge_sls, version);
    if (n >= 0)
        n = _Write_Triples(out, b->psi_road_bridge, EC0_ROAD_BRIDGE_ROWS);
    if (n >= 0)
        n = _Write_Triples(out, b->psi_footbridge, EC0_FOOTBRIDGE_ROWS);
    if (n >= 0)
        n = _Write_Triples(out, b->psi_railway_bridge, EC0_RAILWAY_BRIDGE_ROWS);
    // The address of the array of three makes it a table of one row.
    if (n >= 0)
        n = _Write_Triples(out, &b->alpha_tracks, 1);
    // Twelve seismic psi2 values on one line, with no line break after the last. A version 5 body
    // is therefore 154 full lines (28 building factors, 12 psi, the version, 60 bridge factors, 52
    // bridge psi, the alphas) and this open one.
    for (int i = 0; i < EC0_PSI_BUILDING_ROWS && n >= 0 && version > 4; i++)
        n = Section_Printf(out, " %.2f", b->psi_building[i][3]);
    return n;
}

// Only the file is set; the version stays as Section_Out itself starts it.
int Write_EC0_Section(FILE *f, const EC0_Parameters *b) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC0_Section_To(&out, b) : 0;
}

// Reading goes on past a value that fails to convert (it keeps its content);
// only the version read decides how much follows.
// A row as fscanf "%lf%lf..." reads it: the values up to the first that fails, the count
// read, or EOF when the file ends before the first. The numbers by the stream's own
// reader (the section's rows are most of an annex set's reading).
static int _Read_Row(FILE *f, double *row, int count) {
    // White space is skipped here first, line breaks included, so that the end of the file can be
    // told from a value that does not convert. Rows are thus a sequence of numbers, not bound to
    // lines. The unlocked read requires that no other thread uses the stream meanwhile.
    int c;
    while ((c = getc_unlocked(f)) != EOF && Is_Text_Space(c)) {
    }
    if (c == EOF)
        return EOF;
    ungetc(c, f);
    // With "1.35 x" for a pair, row[0] becomes 1.35, row[1] stays as it was and 1 is returned.
    for (int i = 0; i < count; i++)
        if (!Read_Scanf_Double(f, &row[i]))
            return i;
    return count;
}
static int _Read_Pair(FILE *f, double *row) {
    return _Read_Row(f, row, 2);
}
static int _Read_Triple(FILE *f, double *row) {
    return _Read_Row(f, row, 3);
}

// Returns the result of the last row read; a failure in an earlier row is overwritten and does not
// show.
static int _Read_Bridge_Group(FILE *f, double (*rows)[2], int version) {
    int n = 0;
    for (int i = 0; i < EC0_BRIDGE_ROWS; i++) {
        if (version <= 3 && i == 7)
            continue; // versions 2 and 3 have no footbridge row: it takes the road row
        n = _Read_Pair(f, rows[i]);
    }
    // Done after the loop, when row 6 has its value from the file: a road pair of 1.50 0.00 gives
    // pedestrian traffic 1.50 0.00 too.
    if (version <= 3) {
        rows[7][0] = rows[6][0];
        rows[7][1] = rows[6][1];
    }
    return n;
}

// The result is that of the last read step, not a plain success flag: a complete section gives 3
// up to version 4 (the alpha row), and the result of the last single number above that. It is 0
// for a null argument or a missing heading. Values not found keep their content, so the block
// should hold defaults beforehand.
int Read_EC0_Section(FILE *f, EC0_Parameters *b, int in_file) {
    if (!f || !b)
        return 0;
    // A section of an annex file has all four building groups, hence 1. In the old list the number
    // after " Lastfaktoren" decides; it is separate from the format version read further down into
    // b->version.
    int outer = 1;
    if (!in_file) {
        int value = -99999;
        if (Find_Section_Line(f, " Lastfaktoren", "#NAD", &value) != 1) {
            _NAD_Trace(" EC0:            (failed)\n");
            return 0;
        }
        // The preset -99999 still standing means the search delivered no number, so it is read
        // from the stream; if that fails too, 0 selects the shortest shape.
        if (value == -99999 && Read_Scanf_Int(f, &value) != 1)
            value = 0;
        outer = value;
    }
    _NAD_Trace(" EC0: version=%2d  (ok)\n", outer);

    int n = 0;
    for (int i = 0; i < EC0_BUILDING_ROWS; i++)
        n = _Read_Pair(f, b->gamma_persistent[i]);
    // With 0 only the persistent group is in the text; the other three keep what the block held.
    if (outer > 0) {
        for (int i = 0; i < EC0_BUILDING_ROWS; i++)
            n = _Read_Pair(f, b->gamma_accidental[i]);
        for (int i = 0; i < EC0_BUILDING_ROWS; i++)
            n = _Read_Pair(f, b->gamma_seismic[i]);
        for (int i = 0; i < EC0_BUILDING_ROWS; i++)
            n = _Read_Pair(f, b->gamma_sls[i]);
    }
    for (int i = 0; i < EC0_PSI_BUILDING_ROWS; i++)
        n = _Read_Triple(f, b->psi_building[i]);

    // Preset for sections that end after the building psi values: no number follows, 2 remains as
    // the version, and the return below leaves the bridge values untouched.
    b->version = 2;
    n = Read_Scanf_Int(f, &b->version);
    if (n != 1)
        return n;

    n = _Read_Bridge_Group(f, b->gamma_bridge_persistent, b->version);
    n = _Read_Bridge_Group(f, b->gamma_bridge_accidental, b->version);
    n = _Read_Bridge_Group(f, b->gamma_bridge_seismic, b->version);
    n = _Read_Bridge_Group(f, b->gamma_bridge_sls, b->version);
    for (int i = 0; i < EC0_ROAD_BRIDGE_ROWS; i++)
        n = _Read_Triple(f, b->psi_road_bridge[i]);
    for (int i = 0; i < EC0_FOOTBRIDGE_ROWS; i++)
        n = _Read_Triple(f, b->psi_footbridge[i]);
    for (int i = 0; i < EC0_RAILWAY_BRIDGE_ROWS; i++)
        n = _Read_Triple(f, b->psi_railway_bridge[i]);
    n = _Read_Triple(f, b->alpha_tracks);
    // Below version 5 the seismic psi2 column is not in the text and keeps its earlier content,
    // for example the default 0.5 for snow.
    if (b->version > 4)
        for (int i = 0; i < EC0_PSI_BUILDING_ROWS; i++)
            n = Read_Scanf_Double(f, &b->psi_building[i][3]);
    return n;
}
