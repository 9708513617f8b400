// Load-combination table of the output list.
#include "oli/load_table_print.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "oli/table_writer.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

namespace {

// Slot of a name or situation text in bytes. The cuts to 30 characters in
// Write_Load_Combination_Table depend on this value, so change them together.
const int name_slot = 31; // 30 characters and a terminator
// These two limits apply to the bytes kept of a label and, separately, to the width of its column.
const int min_label = 10;
const int max_label = 75;

// Labels of the last table: one slot per combination.
std::vector<char> labels;
// Bytes per slot in labels, terminator included. It changes with each table, so labels, label_slot
// and label_count must be set together or Get_Combination_Label would index wrongly.
int label_slot = 0;
int label_count = 0;

} // namespace

// Gives the list its default state and its arrays. Existing pointers are overwritten without being
// released, so a list already in use has to pass through Free_Load_Combination_List first.
// Negative counts are taken as 0.
void Init_Load_Combination_List(int load_cases, int combinations, Load_Combination_List *list) {
    if (!list)
        return;
    if (load_cases < 0)
        load_cases = 0;
    if (combinations < 0)
        combinations = 0;
    list->two_line_head = 0;
    // With these defaults the table has the number, situation and label columns but no names.
    list->no_names = 1;
    list->no_situations = 0;
    list->load_case_count = load_cases;
    // The extra element keeps the request above zero bytes when there are no load cases.
    list->load_case_numbers = (int *)Check_Allocation(
        Mem_Calloc(__FILE__, __LINE__, "null", (size_t)load_cases + 1, sizeof(int)));
    for (int i = 0; i < load_cases; i++)
        list->load_case_numbers[i] = i + 1;
    list->combination_count = combinations;
    list->combinations = (Load_Combination *)Check_Allocation(
        Mem_Calloc(__FILE__, __LINE__, "null", (size_t)combinations + 1, sizeof(Load_Combination)));
    for (int c = 0; c < combinations; c++) {
        Load_Combination &k = list->combinations[c];
        k.first_factors = (double *)Check_Allocation(
            Mem_Calloc(__FILE__, __LINE__, "null", (size_t)load_cases + 1, sizeof(double)));
        k.second_factors = (double *)Check_Allocation(
            Mem_Calloc(__FILE__, __LINE__, "null", (size_t)load_cases + 1, sizeof(double)));
        // Factors of 1 leave a plain sum: three load cases give "Lf1+Lf2+Lf3".
        for (int i = 0; i < load_cases; i++)
            k.first_factors[i] = k.second_factors[i] = 1.0;
    }
    list->situation_text = nullptr;
    list->load_case_label = nullptr;
}

// The list owns the names as well as the factor arrays, so a name must come from the allocator
// that Mem_Free belongs to. combination_count must still match the allocated array, because it
// drives the loop.
void Free_Load_Combination_List(Load_Combination_List *list) {
    if (!list)
        return;
    for (int c = 0; c < list->combination_count && list->combinations; c++) {
        Mem_Free(__FILE__, __LINE__, "null", list->combinations[c].name);
        Mem_Free(__FILE__, __LINE__, "null", list->combinations[c].first_factors);
        Mem_Free(__FILE__, __LINE__, "null", list->combinations[c].second_factors);
    }
    // Released after the loop, since the array holds the pointers freed there.
    Mem_Free(__FILE__, __LINE__, "null", list->combinations);
    Mem_Free(__FILE__, __LINE__, "null", list->load_case_numbers);
    list->combinations = nullptr;
    list->load_case_numbers = nullptr;
    list->combination_count = 0;
    list->load_case_count = 0;
}

// A factor as the label shows it: a short number without blanks.
static std::string _Factor_Text(double factor) {
    char field[32];
    formatNumber(factor, 882, 20, 5, 2, field);
    const char *p = field;
    while (*p == ' ')
        p++;
    return p;
}

/*
 * The label of one combination: load cases with equal first and second factors form a group
 * behind the factors that differ from 1; a group of several load cases with such a factor
 * stands in brackets. Load cases numbered -1 and those with a factor 0 are left out.
 */
static std::string _Combination_Label(const Load_Combination_List &list,
                                      const Load_Combination &k) {
    int n = list.load_case_count;
    std::vector<char> marked((size_t)n, 0);
    std::string label;
    for (int d = 0; d < n; d++) {
        double a = k.first_factors[d], b = k.second_factors[d];
        // A zero in either factor drops the load case, since both multiply it. Marked cases
        // already stand in an earlier group.
        if (marked[(size_t)d] || a == 0.0 || b == 0.0 || list.load_case_numbers[d] == -1)
            continue;
        std::vector<int> group = {d};
        marked[(size_t)d] = 1;
        // Equality is exact, and the group takes the place of its first member. With first factors
        // 1.35, 1.5, 1.35, 0 and second factors all 1, the label is 1.35 before (Lf1+Lf3), then
        // 1.5 before Lf2; the fourth case is left out.
        for (int j = d + 1; j < n; j++) {
            if (list.load_case_numbers[j] != -1 && k.first_factors[j] == a &&
                k.second_factors[j] == b) {
                marked[(size_t)j] = 1;
                group.push_back(j);
            }
        }
        if (a != 1.0)
            label += _Factor_Text(a) + "╬/.╬r";
        if (b != 1.0)
            label += _Factor_Text(b) + "╬/.╬r";
        bool bracket = group.size() > 1 && (a != 1.0 || b != 1.0);
        if (bracket)
            label += "(";
        for (int j : group) {
            // The callback receives the index from 0, not the load case number. It is called twice
            // per case, so it must give the same answer both times; null counts as empty text.
            if (list.load_case_label)
                label += std::string(list.load_case_label(j) ? list.load_case_label(j) : "") + "+";
            else
                label += "Lf" + std::to_string(list.load_case_numbers[j]) + "+";
        }
        // Every member added a "+", so there is always one to remove here, before the bracket
        // closes.
        label.pop_back();
        if (bracket)
            label += ")";
        label += "+";
    }
    // The label stays empty when all load cases were left out, and pop_back on an empty string is
    // undefined.
    if (!label.empty())
        label.pop_back();
    return label;
}

static int _Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

// Copies a text cut to slot - 1 characters into a slot.
static void _Put(std::vector<char> &slots, int slot, int index, const std::string &text) {
    snprintf(&slots[(size_t)index * (size_t)slot], (size_t)slot, "%s", text.c_str());
}

/*
 * The table: running number, optionally the names and the situation texts, and the label
 * column "Faktorisierung", one row per combination, through the general table writer.
 */
void Write_Load_Combination_Table(FILE *list_stream, Load_Combination_List *list) {
    // A null list leaves the labels of the previous table in place.
    if (!list)
        return;
    int count = list->combination_count;
    std::vector<std::string> texts((size_t)count);
    int longest = 0, widest = 0;
    for (int c = 0; c < count; c++) {
        texts[(size_t)c] = _Combination_Label(*list, list->combinations[c]);
        // Two measures are kept: bytes decide the storage, while MT_String_Length decides the
        // column width.
        longest = std::max(longest, (int)texts[(size_t)c].size());
        widest = std::max(widest, MT_String_Length(texts[(size_t)c].c_str()) + 1);
    }
    // A longest label of 100 bytes gives 75 and a slot of 76; one of 6 bytes gives 10 and a slot
    // of 11.
    int slot_size = _Clamp(longest, min_label, max_label);
    int label_width = _Clamp(widest, min_label, max_label);
    label_slot = slot_size + 1;
    label_count = count;
    // Room for at least one slot is kept even when there are no combinations.
    labels.assign((size_t)label_slot * (size_t)(count > 0 ? count : 1), '\0');
    for (int c = 0; c < count; c++)
        _Put(labels, label_slot, c, texts[(size_t)c].substr(0, (size_t)slot_size));

    std::vector<char> names((size_t)name_slot * (size_t)(count > 0 ? count : 1), '\0');
    std::vector<char> situations(names.size(), '\0');
    int name_width = 0, situation_width = 0;
    for (int c = 0; c < count; c++) {
        const Load_Combination &k = list->combinations[c];
        std::string name = k.name ? std::string(k.name).substr(0, 30) : "???";
        // Called for each combination even if the situation column is switched off.
        const char *text = list->situation_text ? list->situation_text(k.situation) : nullptr;
        std::string situation = text ? std::string(text).substr(0, 30) : "???";
        _Put(names, name_slot, c, name);
        _Put(situations, name_slot, c, situation);
        name_width = std::max(name_width, MT_String_Length(name.c_str()) + 1);
        situation_width = std::max(situation_width, MT_String_Length(situation.c_str()) + 1);
    }
    // This return comes after the labels are stored, so a call with a null stream still prepares
    // them for Get_Combination_Label.
    if (!list_stream || count <= 0)
        return;

    if (count > 10)
        OLI_setFlags(list_stream, 640);
    Table_Column *columns = nullptr;
    // At most four of the seven columns are filled; used counts them and is what the writer
    // receives.
    Alloc_Table_Columns(7, &columns);
    int used = 0;
    Table_Column &number = columns[used++];
    snprintf(number.column_heading, sizeof number.column_heading, "LK");
    snprintf(number.kind, sizeof number.kind, "ZZ");
    number.width = 3;
    if (!list->no_names) {
        Table_Column &c = columns[used++];
        snprintf(c.column_heading, sizeof c.column_heading, "Bezeichnung");
        snprintf(c.kind, sizeof c.kind, "TXT");
        // Points into a local vector, which must not be resized before OliTabelle has run.
        c.data = names.data();
        c.width = name_width;
        c.decimals = name_slot; // the element size of the texts
    }
    if (!list->no_situations) {
        Table_Column &c = columns[used++];
        snprintf(c.column_heading, sizeof c.column_heading, "Bemessungssit.");
        snprintf(c.kind, sizeof c.kind, "TXT");
        c.data = situations.data();
        c.width = situation_width;
        c.decimals = name_slot;
    }
    Table_Column &factors = columns[used++];
    snprintf(factors.column_heading, sizeof factors.column_heading, "Faktorisierung");
    snprintf(factors.kind, sizeof factors.kind, "TXT");
    factors.data = labels.data();
    factors.width = label_width;
    // For texts this field carries the distance between entries, so it must be the slot used by
    // _Put and not the display width.
    factors.decimals = label_slot;
    int flags = list->two_line_head ? (Table_No_Unit_Line | Table_Long_Head) : Table_No_Unit_Line;
    OliTabelle(list_stream, used, count, columns, nullptr, nullptr, 0, flags, nullptr, nullptr, 0,
               nullptr);
    Free_Double_Array(&columns);
    OLI_setFlags(list_stream, 896);
}

// Index counts from 0. The pointer leads into labels, so it holds only until the next table is
// written or the labels are reset.
const char *Get_Combination_Label(int index) {
    if (index < 0 || index >= label_count)
        return "???";
    return &labels[(size_t)index * (size_t)label_slot];
}

// Test support: no labels of a last table, as at program start.
void Reset_Load_Table_Print(void) {
    // Swapping with an empty vector also gives up the storage, which clear() would keep.
    std::vector<char>().swap(labels);
    label_slot = 0;
    label_count = 0;
}
