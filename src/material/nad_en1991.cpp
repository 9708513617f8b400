// EN 1991 wind and snow tables of the national-annex set.
#include "material/nad_en1991.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "material/nad_internal.h"
#include "platform/ruvowin.h"

#define NAD_MODULE "material/nad_en1991"

// Sizes beyond these come from a broken definition file, not from a table of loads.
enum { EC1_MAX_DIMENSION = 1000, EC1_MAX_VALUES = 100000, EC1_WORD_SIZE = 100 };

static char *_Copy_Text(const char *text) {
    return Mem_Strdup(NAD_MODULE, __LINE__, "null", text ? text : "");
}

static void _Free_Table(EC1_Table *t) {
    if (!t)
        return;
    Mem_Free(NAD_MODULE, __LINE__, "null", t->title);
    Mem_Free(NAD_MODULE, __LINE__, "null", t->subtitle);
    Mem_Free(NAD_MODULE, __LINE__, "null", t->description);
    Mem_Free(NAD_MODULE, __LINE__, "null", t->word);
    Mem_Free(NAD_MODULE, __LINE__, "null", t->values);
    Mem_Free(NAD_MODULE, __LINE__, "null", t);
}

void Free_EC1_Tables(EC1_Tables *block) {
    if (!block)
        return;
    for (EC1_Table *&t : block->tables) {
        _Free_Table(t);
        t = nullptr;
    }
}

int Check_EC1_Tables(void) {
    return 0;
}

static void _Set_Description(EC1_Table *t, const char *text) {
    Mem_Free(NAD_MODULE, __LINE__, "null", t->description);
    t->description = text ? _Copy_Text(text) : nullptr;
}

// Reads one table definition after its "#TAB" line; 0 when a line or a group of
// numbers is missing, a size is out of range, a layout pair cannot be stored as a difference
// or memory is lacking.
static int _Read_Definition(FILE *f, EC1_Table *t) {
    char line[200];
    if (!fgets(line, sizeof line, f))
        return 0;
    _NAD_Strip_Line_End(line);
    t->title = _Copy_Text(line);
    if (!fgets(line, sizeof line, f))
        return 0;
    _NAD_Strip_Line_End(line);
    t->subtitle = _Copy_Text(line);
    if (!t->title || !t->subtitle)
        return 0;
    int *l = t->layout;
    if (fscanf(f, "%d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4 ||
        fscanf(f, "%d%d%d%d", &l[4], &l[5], &l[6], &l[7]) != 4)
        return 0;
    // Stored as differences: a pair whose difference does not fit is no layout.
    const long long width = (long long)l[4] - l[0], height = (long long)l[5] - l[1];
    if (width < INT_MIN || width > INT_MAX || height < INT_MIN || height > INT_MAX)
        return 0;
    l[4] = (int)width;
    l[5] = (int)height;
    int columns, rows;
    if (fscanf(f, "%d%d", &columns, &rows) != 2)
        return 0;
    char word[EC1_WORD_SIZE];
    if (!_NAD_Read_Word(f, word, sizeof word))
        return 0;
    if (columns < 1 || rows < 1 || columns > EC1_MAX_DIMENSION || rows > EC1_MAX_DIMENSION ||
        columns * rows > EC1_MAX_VALUES)
        return 0;
    t->word = _Copy_Text(word);
    t->values =
        (double *)Mem_Calloc(NAD_MODULE, __LINE__, "null", (size_t)columns * rows, sizeof(double));
    if (!t->word || !t->values)
        return 0;
    t->columns = columns;
    t->rows = rows;
    return 1;
}

// Reads the definition file once per process; tables of an earlier call are freed.
int Load_EC1_Table_Definitions(EC1_Tables *block) {
    if (!block)
        return 0;
    const char *data = YRDGetEnv("DATA");
    char path[NAD_PATH_SIZE];
    if (!data || _NAD_Join_Path(path, data, "NAD", "VEKS-Tabs.def") != 0)
        return 0;
    FILE *f = _NAD_Open_File(path, "r");
    if (!f)
        return 0;
    Free_EC1_Tables(block);
    memset(block->choices, 0, sizeof block->choices);

    int count = 0;
    char line[200];
    while (_NAD_Read_Line(f, line, sizeof line)) {
        if (strncmp(line, "#TAB", 4) != 0)
            continue;
        int n;
        if (sscanf(line + 4, "%d", &n) != 1 || n < 1 || n > EC1_TABLE_SLOTS)
            continue;
        EC1_Table *t = (EC1_Table *)Mem_Calloc(NAD_MODULE, __LINE__, "null", 1, sizeof(EC1_Table));
        if (!t)
            break;
        _Free_Table(block->tables[n - 1]);
        block->tables[n - 1] = t;
        if (!_Read_Definition(f, t)) {
            // A broken definition is no table: it must not be indexed later.
            _Free_Table(t);
            block->tables[n - 1] = nullptr;
            break;
        }
        count++;
    }
    fclose(f);
    return count;
}

// Reads the content of one record up to the next "#NAD" line; 0 when the file
// ended inside a table's description.
static int _Read_Record_Content(FILE *f, EC1_Tables *block) {
    _NAD_Trace(" EC1: reading ... ");
    char line[300];
    while (_NAD_Read_Line(f, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) == 0)
            break;
        if (strncmp(line, "~DATA", 5) == 0) {
            int ignored, d1, d2;
            if (fscanf(f, "%d%d%d", &ignored, &d1, &d2) == 3) {
                block->data_1 = d1;
                block->data_2 = d2;
            }
            continue;
        }
        if (strncmp(line, "~TAB", 4) != 0)
            continue;
        int n;
        if (sscanf(line + 4, "%d", &n) != 1)
            continue;
        if (n == 99) {
            int count, ignored;
            if (fscanf(f, "%d%d", &count, &ignored) == 2) {
                if (count > EC1_TABLE_SLOTS)
                    count = EC1_TABLE_SLOTS;
                for (int i = 0; i < count; i++)
                    if (fscanf(f, "%d", &block->choices[i]) != 1)
                        break;
            }
            continue;
        }
        if (n < 1 || n > EC1_TABLE_SLOTS || !block->tables[n - 1])
            continue;
        EC1_Table *t = block->tables[n - 1];
        if (!_NAD_Read_Line(f, line, sizeof line))
            return 0;
        _NAD_Strip_Line_End(line);
        _Set_Description(t, line);
        for (int i = 0; i < t->rows * t->columns; i++)
            if (fscanf(f, "%lf", &t->values[i]) != 1)
                break;
        t->valid = 1;
        _NAD_Trace("%d.", n);
    }
    _NAD_Trace("\n");
    return 1;
}

// Scans the values file for the records of the name (a prefix comparison of the
// name's length); every record of that name is read, the later ones overriding.
// After a record's content the scan goes on after the "#NAD" line that ended it.
int Load_EC1_Values_From_File(const char *path, const char *name, EC1_Tables *block) {
    if (!path || !name || !block)
        return 0;
    FILE *f = _NAD_Open_File(path, "r");
    if (!f)
        return 0;
    _NAD_Trace(" EC1: searching %s\n", name);
    size_t k = strlen(name);
    int found = 0;
    char line[300];
    while (_NAD_Read_Line(f, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        if (!_NAD_Read_Line(f, line, sizeof line))
            break;
        if (strncmp(line, name, k) != 0)
            continue;
        int mode;
        if (fscanf(f, "%d", &mode) == 1)
            block->mode = mode;
        found = 1;
        if (!_Read_Record_Content(f, block))
            break;
    }
    fclose(f);
    return found;
}

void Load_EC1_Values(int user_flag, const char *name, EC1_Tables *block) {
    const char *dir = YRDGetEnv(user_flag ? "DRAM" : "DATA");
    char path[NAD_PATH_SIZE];
    if (!dir || (user_flag ? _NAD_Join(path, dir, "VEKS-NADs.def")
                           : _NAD_Join_Path(path, dir, "NAD", "VEKS-Tabs.val")) != 0)
        return;
    Load_EC1_Values_From_File(path, name, block);
}

// Every activation starts from the recommended values: a table that the new
// annex's record does not fill must not keep the values of the previous annex.
void Set_EC1_Defaults(EC1_Tables *block) {
    if (!block)
        return;
    block->data_1 = 2;
    block->data_2 = 2;
    for (EC1_Table *t : block->tables)
        if (t) {
            t->valid = 0;
            _Set_Description(t, nullptr);
        }
    Load_EC1_Values(0, "EC-Standardparameter", block);
}

void Apply_EC1_Variant(EC1_Tables *block, int variant) {
    if (!block)
        return;
    block->mode = variant != 0 ? 2 : 1;
    EC1_Table *t = block->tables[variant != 0 ? 8 : 7];
    if (t) {
        _Set_Description(t, nullptr);
        t->valid = 0;
    }
}

int Write_EC1_Values(FILE *f, const EC1_Tables *block) {
    if (!f || !block)
        return 0;
    int n = fprintf(f, "%d\n\n~DATA\n%d %d %d\n\n", block->mode, 1, block->data_1, block->data_2);
    for (int s = 0; s < EC1_TABLE_SLOTS && n >= 0; s++) {
        const EC1_Table *t = block->tables[s];
        if (!t || !t->valid)
            continue;
        n = fprintf(f, "~TAB%d\n%s\n", s + 1, t->description ? t->description : "");
        for (int r = 0; r < t->rows && n >= 0; r++) {
            for (int c = 0; c < t->columns && n >= 0; c++)
                n = fprintf(f, " %6.3f", t->values[r * t->columns + c]);
            if (n >= 0)
                n = fprintf(f, "\n");
        }
        if (n >= 0)
            n = fprintf(f, "\n");
    }
    if (n >= 0)
        n = fprintf(f, "~TAB99\n %d 0", EC1_TABLE_SLOTS);
    for (int i = 0; i < EC1_TABLE_SLOTS && n >= 0; i++)
        n = fprintf(f, " %d", block->choices[i]);
    if (n >= 0)
        n = fprintf(f, "\n\n");
    return n;
}

int Save_EC1_Values(int append, const char *name, const EC1_Tables *block) {
    const char *dram = YRDGetEnv("DRAM");
    char path[NAD_PATH_SIZE];
    if (!dram || !name || _NAD_Join(path, dram, "VEKS-NADs.def") != 0)
        return 0;
    FILE *f = _NAD_Open_File(path, append ? "a" : "w");
    if (!f)
        return 0;
    int n = fprintf(f, "#NAD\n%s\n", name);
    if (n >= 0)
        n = Write_EC1_Values(f, block);
    if (fclose(f) != 0)
        n = -1;
    return n >= 0;
}

static int _Same_Size(const EC1_Table *a, const EC1_Table *b) {
    return a->rows == b->rows && a->columns == b->columns;
}

// Tables of different sizes are different; their values are never indexed past
// the smaller matrix.
int Compare_EC1_Tables(const EC1_Tables *a, const EC1_Tables *b) {
    if (!a || !b)
        return 1;
    for (int s = 0; s < EC1_TABLE_SLOTS; s++) {
        const EC1_Table *x = a->tables[s], *y = b->tables[s];
        if (!x || !y)
            continue;
        if ((x->valid != 0) != (y->valid != 0))
            return 1;
        if (!x->valid)
            continue;
        if (!_Same_Size(x, y))
            return 1;
        for (int i = 0; i < x->rows * x->columns; i++)
            if (_NAD_Differs(x->values[i], y->values[i]))
                return 1;
    }
    if (memcmp(a->choices, b->choices, sizeof a->choices) != 0 || a->data_1 != b->data_1 ||
        a->data_2 != b->data_2)
        return 1;
    return 0;
}

// A source table of another size than the destination's cannot be held by it:
// the destination then becomes not valid.
int Copy_EC1_Tables(EC1_Tables *d, const EC1_Tables *s) {
    if (!d || !s)
        return 0;
    if (d == s)
        return d->data_2;
    for (int i = 0; i < EC1_TABLE_SLOTS; i++) {
        EC1_Table *x = d->tables[i];
        const EC1_Table *y = s->tables[i];
        if (!x || !y)
            continue;
        if (y->valid && _Same_Size(x, y)) {
            _Set_Description(x, "benutzerdefiniert, editierbar");
            memcpy(x->values, y->values, sizeof(double) * x->rows * x->columns);
            x->valid = 1;
        } else {
            x->valid = 0;
        }
    }
    memcpy(d->choices, s->choices, sizeof d->choices);
    d->data_1 = s->data_1;
    d->data_2 = s->data_2;
    return d->data_2;
}
