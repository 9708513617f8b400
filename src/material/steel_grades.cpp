#include "material/steel_grades.h"

#include <array>
#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"

// One row of both built-in tables. The two tables differ only in the yield
// strength for thin parts of a few rows (the Eurocode's 235/355 against the old
// standard's 240/360) and in the names of rows 5..7.
struct _Source_Row {
    const char *name; // name in the old-standard table
    double fy_1_ec;   // fy_1 of the Eurocode table
    double fy_1_old;  // fy_1 of the old-standard table
    double fy_2, t_lim, t_max, f_u, weld_factor;
};

// clang-format off
static constexpr _Source_Row kSourceRows[STEEL_GRADE_ROWS] = {
    // name                 fy_1 EC  old  fy_2 t_lim t_max f_u  weld
    {"S235JR (St37-2)",     235,  240,  215,  40,  100,  360,   0.95}, // 0
    {"S235JRG1 (USt37-2)",  235,  240,  215,  40,  100,  360,   0.95}, // 1
    {"S235JRG2 (RSt37-2)",  235,  240,  215,  40,  100,  360,   0.95}, // 2
    {"S235J0 (St37-3)",     235,  240,  215,  40,  100,  360,   0.95}, // 3
    {"S355J0 (St52-3)",     355,  360,  335,  40,  80,   490,   0.8}, // 4
    {"S235 (St37)",         235,  240,  215,  40,  100,  360,   0.95}, // 5
    {"S275 (St44)",         275,  275,  255,  40,  80,   410,   0.95}, // 6
    {"S355 (St52)",         355,  360,  335,  40,  80,   490,   0.8}, // 7
    {"S275 N/NL",           275,  275,  255,  40,  80,   370,   0.95}, // 8
    {"S275 M/ML",           275,  275,  255,  40,  80,   370,   0.95}, // 9
    {"S355 N/NL",           355,  360,  335,  40,  80,   470,   0.8}, // 10
    {"S355 M/ML",           355,  360,  335,  40,  80,   450,   0.8}, // 11
    {"S460 N/NL",           460,  460,  430,  40,  80,   550,   0.6}, // 12
    {"S460 M/ML",           460,  460,  430,  40,  80,   530,   0.6}, // 13
    {"S 240 GP",            240,  240,  215,  40,  80,   340,   0.95}, // 14
    {"S 270 GP",            270,  270,  250,  40,  80,   410,   0.95}, // 15
    {"S 320 GP",            320,  320,  295,  40,  80,   440,   0.95}, // 16
    {"S 355 GP",            355,  355,  330,  40,  80,   480,   0.8}, // 17
    {"S 390 GP",            390,  390,  365,  40,  80,   490,   0.8}, // 18
    {"S 430 GP",            430,  430,  400,  40,  80,   510,   0.6}, // 19
    {"St Sp 460",           460,  460,  430,  40,  80,   550,   0.6}, // 20
    {"St Sp 500",           500,  500,  460,  40,  80,   590,   0.6}, // 21
    {"FK 3.6",              180,  180,  180,  80,  80,   300,   0.6}, // 22
    {"FK 4.6",              240,  240,  240,  80,  80,   400,   0.6}, // 23
    {"FK 4.8",              320,  320,  320,  80,  80,   400,   0.6}, // 24
    {"FK 5.6",              300,  300,  300,  80,  80,   500,   0.6}, // 25
    {"FK 5.8",              400,  400,  400,  80,  80,   500,   0.6}, // 26
    {"FK 8.8",              640,  640,  640,  80,  80,   800,   0.6}, // 27
    {"FK 10.9",             900,  900,  900,  80,  80,   1000,  0.6}, // 28
    {"S235 (1052)",         240,  240,  215,  40,  100,  360,   0.95}, // 29
    {"S275 (1052)",         275,  275,  255,  40,  80,   430,   0.95}, // 30
    {"S355 (1052)",         360,  360,  335,  40,  80,   510,   0.8}, // 31
    {"S450",                440,  440,  410,  40,  80,   550,   0.6}, // 32
    {"S420 N/NL",           420,  420,  390,  40,  80,   520,   0.6}, // 33
    {"S420 M/ML",           420,  420,  390,  40,  80,   520,   0.6}, // 34
    {"S220GD",              220,  220,  220,  40,  100,  300,   0.6}, // 35
    {"S250GD",              250,  250,  250,  40,  100,  330,   0.6}, // 36
    {"S280GD",              280,  280,  280,  40,  100,  360,   0.6}, // 37
    {"S320GD",              320,  320,  320,  40,  100,  390,   0.6}, // 38
    {"S350GD",              350,  350,  350,  40,  100,  420,   0.6}, // 39
    {"S390GD",              390,  390,  390,  40,  100,  460,   0.6}, // 40
    {"S420GD",              420,  420,  420,  40,  100,  480,   0.6}, // 41
    {"S450GD",              450,  450,  450,  40,  100,  510,   0.6}, // 42
    {"S550GD",              550,  550,  550,  40,  100,  560,   0.6}, // 43
};
// clang-format on

static const char kUnknownName[] = "?????";
static constexpr int kFallbackRow = STEEL_GRADE_ROWS;

typedef std::array<Steel_Grade, STEEL_GRADE_ROWS + 1> _Grade_Table;

// Expands the source rows into one table; the last row is the table's fallback
// (row 0's values under the id 44 and the name "?????").
static constexpr _Grade_Table _Build_Table(bool eurocode) {
    _Grade_Table table{};
    for (int i = 0; i < STEEL_GRADE_ROWS; i++) {
        const _Source_Row &r = kSourceRows[i];
        const char *name = r.name;
        if (eurocode && i == 5)
            name = "S235";
        else if (eurocode && i == 6)
            name = "S275";
        else if (eurocode && i == 7)
            name = "S355";
        table[i] = Steel_Grade{i,
                               name,
                               210000.0,
                               81000.0,
                               0.3,
                               1.2e-05,
                               eurocode ? r.fy_1_ec : r.fy_1_old,
                               r.fy_2,
                               r.t_lim,
                               r.t_max,
                               r.f_u,
                               r.weld_factor};
    }
    table[kFallbackRow] = table[0];
    table[kFallbackRow].id = kFallbackRow;
    table[kFallbackRow].name = kUnknownName;
    return table;
}

static constexpr _Grade_Table kOldTable = _Build_Table(false);
static constexpr _Grade_Table kEcTable = _Build_Table(true);

// User list: grown in steps of 10 rows, never shrunk.
static Steel_Grade *_user_rows = nullptr;
static int _user_count = 0;
static int _user_capacity = 0;
static int _last_hit = 0; // position of the last user row found

static const _Grade_Table &_Table_Of(int id) {
    return (id >> 16) == 1 ? kEcTable : kOldTable;
}

static int _Is_User_Id(int id) {
    return (id & STEEL_GRADE_USER_BIT) != 0;
}

// Position of the user row with that number, or -1. The last hit is tried first.
static int _Find_User_Row(int number) {
    int wanted = (number & 0x7fff) | STEEL_GRADE_USER_BIT;
    if (_last_hit < _user_count && _user_rows[_last_hit].id == wanted)
        return _last_hit;
    for (int i = 0; i < _user_count; i++) {
        if (_user_rows[i].id == wanted) {
            _last_hit = i;
            return i;
        }
    }
    return -1;
}

// The row of the id, or null when the id has no row of its own.
static const Steel_Grade *_Find_Row(int id) {
    if (_Is_User_Id(id)) {
        int pos = _Find_User_Row(id);
        return pos >= 0 ? &_user_rows[pos] : nullptr;
    }
    int row = id & 0xffff;
    return row < STEEL_GRADE_ROWS ? &_Table_Of(id)[row] : nullptr;
}

const Steel_Grade *Get_Steel_Grade(int id) {
    const Steel_Grade *row = _Find_Row(id);
    return row ? row : &_Table_Of(id)[kFallbackRow];
}

const Steel_Grade *Get_Default_Grade_Record(int table) {
    return table == 1 ? &kEcTable[kFallbackRow] : &kOldTable[kFallbackRow];
}

double Get_Steel_Grade_fy(int id, double t) {
    const Steel_Grade *row = Get_Steel_Grade(id);
    return t > row->t_lim ? row->fy_2 : row->fy_1;
}

double Get_Steel_Grade_E(int id, double *G) {
    const Steel_Grade *row = Get_Steel_Grade(id);
    if (G)
        *G = row->G;
    return row->E;
}

const char *Get_Steel_Grade_Name(int id) {
    const Steel_Grade *row = _Find_Row(id);
    return row ? row->name : kUnknownName;
}

// The shear value uses 1/√3 to full double precision. A built-in id beyond the
// table is answered from the fallback row but reported with 0.
int Calc_Steel_Design_Stresses(int id, double t, double gamma, double out[4]) {
    if (!out)
        return 0;
    double fy = Get_Steel_Grade_fy(id, t);
    if (gamma == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = fy / gamma;
        out[1] = fy / gamma;
        out[2] = fy / gamma * 0.5773502691896258;
        out[3] = fy / gamma;
    }
    if (!_Is_User_Id(id) && (id & 0xffff) >= STEEL_GRADE_ROWS)
        return 0;
    return 1;
}

static void _Free_Name(const char *name) {
    if (name && name != kUnknownName)
        Mem_Free(__FILE__, __LINE__, "null", const_cast<char *>(name));
}

// Replaces the user row of the same number or appends one. The row is copied
// before the list may move, so a caller may pass a row of the list itself.
int Add_User_Steel_Grade(const Steel_Grade *row) {
    if (!row)
        return 0;
    Steel_Grade copy = *row;
    int number = copy.id & 0x7fff;
    int pos = _Find_User_Row(number);
    if (pos < 0) {
        if (_user_count == _user_capacity) {
            void *grown = Mem_Realloc(__FILE__, __LINE__, "null", _user_rows,
                                      sizeof(Steel_Grade) * (_user_capacity + 10));
            if (!grown)
                return 0;
            _user_rows = static_cast<Steel_Grade *>(grown);
            _user_capacity += 10;
        }
        pos = _user_count++;
        _user_rows[pos].name = nullptr;
    }
    char *name = copy.name ? Mem_Strdup(__FILE__, __LINE__, "null", copy.name) : nullptr;
    _Free_Name(_user_rows[pos].name);
    copy.name = name ? name : kUnknownName;
    copy.id = number | STEEL_GRADE_USER_BIT;
    _user_rows[pos] = copy;
    _last_hit = pos;
    return copy.id;
}

int Delete_User_Steel_Grade(int id) {
    if (_user_count == 0)
        return 0;
    int pos = _Find_User_Row(id);
    if (pos < 0)
        return 0;
    _Free_Name(_user_rows[pos].name);
    for (int i = pos + 1; i < _user_count; i++)
        _user_rows[i - 1] = _user_rows[i];
    _user_count--;
    _last_hit = 0;
    return 1;
}

void Clear_User_Steel_Grades(void) {
    for (int i = 0; i < _user_count; i++)
        _Free_Name(_user_rows[i].name);
    _user_count = 0;
    _last_hit = 0;
}

int Count_User_Steel_Grades(void) {
    return _user_count;
}

const Steel_Grade *Get_User_Steel_Grade_At(int i) {
    if (i < 0 || i >= _user_count)
        return &kEcTable[kFallbackRow];
    return &_user_rows[i];
}

int Get_Grade_Id_At(int i, const int *ids, int count) {
    if (!ids || i < 0 || i >= count)
        return 5;
    return ids[i];
}

int Fill_Grade_List(int list, const int *ids, int count, int selected) {
    if (!ids || count < 1)
        return 0;
    int position = 0;
    for (int i = 0; i < count; i++) {
        Fill_Stringlist_of_PS(list, BLACK_CI, Get_Steel_Grade_Name(ids[i]));
        if (ids[i] == selected)
            position = i;
    }
    return position;
}
