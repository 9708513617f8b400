// Stand-in of the member check's builder: records the description it is given. For an
// imported section it looks for the name's marker line in the exchange file, as the
// builder does, and keeps the line after it. Until the builder makes the section from the
// description, it recomputes the model the engine holds (callers build the profile's
// model first) and answers with its status, or with the result a test has set.
#include "member/check_section_build.h"

#include <cstring>

#include "member/check_section_tables.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"

int32_t Check_Section_Value_Options = 0x1E;

static Check_Build_Record _record;
static int _result;
static int _result_set;
static double _forces[8];
static int _forces_set;

int Build_Check_Section(const double *offset, const int32_t *key, const char *name,
                        const float *slots, int mode, FILE *exchange, FILE *list) {
    Check_Build_Record r{};
    r.calls = _record.calls + 1;
    if (offset) {
        r.has_offset = 1;
        memcpy(r.offset, offset, sizeof r.offset);
    }
    if (key)
        memcpy(r.key, key, sizeof r.key);
    if (name) {
        strncpy(r.name, name, CHECK_NAME_SIZE);
        r.name[CHECK_NAME_SIZE] = 0;
    }
    if (slots)
        memcpy(r.slots, slots, sizeof r.slots);
    r.mode = mode;
    r.has_exchange = exchange != nullptr;
    r.has_list = list != nullptr;
    if (exchange && name) {
        const char *marker = strstr(name, "#Q");
        char line[256];
        rewind(exchange);
        while (marker && fgets(line, sizeof line, exchange)) {
            if (strncmp(line, marker, 8) == 0) {
                if (fgets(line, sizeof line, exchange)) {
                    line[strcspn(line, "\n")] = 0;
                    snprintf(r.exchange_marker_line, sizeof r.exchange_marker_line, "%.63s", line);
                }
                break;
            }
        }
    }
    _record = r;
    if (_result_set)
        return _result;
    // With no model in the engine there is nothing to recompute: the description alone is
    // taken, as the profile hand-over's tests expect.
    int status = Recalc_DWQB_Section();
    return status == DWQB_EMPTY ? 0 : status;
}

int Calc_Check_Point_Stresses(double f1, double f2, double f3, double f4, double f5, double f6,
                              double f7, double f8) {
    const double f[8] = {f1, f2, f3, f4, f5, f6, f7, f8};
    memcpy(_forces, f, sizeof _forces);
    _forces_set = 1;
    return 0;
}

const Check_Build_Record *Get_Check_Build_Record(void) {
    return &_record;
}

void Set_Check_Build_Result(int result) {
    _result = result;
    _result_set = 1;
}

const double *Get_Check_Stress_Forces(void) {
    return _forces_set ? _forces : nullptr;
}

void Reset_Check_Section_Build(void) {
    Check_Section_Value_Options = 0x1E;
    _record = Check_Build_Record{};
    _result = 0;
    _result_set = 0;
    memset(_forces, 0, sizeof _forces);
    _forces_set = 0;
}
