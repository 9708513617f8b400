// Export object headers and parameter lists.
//
// The readers expect fresh records: they set every field before reading and never free
// what a record held before. A list read from a file is sized from the counts in the file;
// a count above EXPORT_PARAM_MAX_COUNT is refused before anything is allocated, so a
// damaged count cannot ask for gigabytes.
#include "environment/export_params.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/text_stream.h"
#include "widgets/text_block.h"

const char Export_Empty_String[1] = {'\0'};

namespace {

// Name buffer of a header record: at most 199 characters survive.
const int Header_Name_Size = 200;
// String buffer of a parameter list: at most 99 characters survive.
const int Param_String_Size = 100;

char *_Copy_String(const char *text) {
    return Mem_Strdup(__FILE__, __LINE__, "export", text);
}

void _Free(void *block) {
    Mem_Free(__FILE__, __LINE__, "export", block);
}

} // namespace

// Header record.

int Init_Export_Object_Header(Export_Object_Header *header) {
    if (!header)
        return 0;
    header->type = header->id = header->flags = 0;
    header->name = nullptr;
    header->header_comment = nullptr;
    return 1;
}

// Sets type, ID and flags and replaces the name by a copy (none for a null name); the
// header comment stays. 0 when the copy fails.
int Set_Export_Object_Header(Export_Object_Header *header, int type, int id, int flags,
                             const char *name) {
    if (!header)
        return 0;
    header->type = type;
    header->id = id;
    header->flags = flags;
    _Free(header->name);
    header->name = nullptr;
    if (name) {
        header->name = _Copy_String(name);
        if (!header->name)
            return 0;
    }
    return 1;
}

// Frees name and comment; the fields keep their (dangling) values.
void Free_Export_Object_Header(Export_Object_Header *header) {
    if (!header)
        return;
    _Free(header->name);
    Free_Text_Block(header->header_comment);
}

// Takes ownership of text (a text block's text) as the header comment.
int Set_Export_Header_Comment(char *text, Export_Object_Header *header) {
    if (!header)
        return 0;
    Free_Text_Block(header->header_comment);
    header->header_comment = text;
    return 1;
}

// "0x<type> <ID> «<name>» <flags> <comment flag>", then the comment and "#EOC".
int Write_Export_Object_Header(FILE *file, const Export_Object_Header *header) {
    if (!file || !header)
        return 0;
    if (fprintf(file, "0x%x %d «%s» %d %d\n", (unsigned)header->type, header->id,
                header->name ? header->name : "", header->flags,
                header->header_comment ? 1 : 0) <= 0)
        return 0;
    if (header->header_comment) {
        Write_Text_Block(file, header->header_comment);
        if (fprintf(file, "#EOC\n") < 1)
            return 0;
    }
    return 1;
}

// Type (decimal, 0x hexadecimal or leading-0 octal) and ID must be there; the name, the
// flags line and the "#EOC" line may be missing. Flags and comment flag come only from the
// rest of the line behind the closing ».
int Read_Export_Object_Header(FILE *file, Export_Object_Header *header) {
    if (!file || !header)
        return 0;
    Init_Export_Object_Header(header);
    int type = 0, id = 0;
    if (fscanf(file, " %i%d", &type, &id) != 2)
        return 0;
    char name[Header_Name_Size];
    if (Read_Delimited_Text(file, name, sizeof name, (char)0xAE, (char)0xAF) < 0)
        name[0] = '\0';
    int rest[2] = {0, 0};
    Read_Int_Line(file, rest, 2);
    header->type = type;
    header->id = id;
    header->flags = rest[0];
    header->name = _Copy_String(name);
    if (!header->name)
        return 0;
    if (rest[1] & 1) {
        header->header_comment = Read_Text_Block(file);
        Find_Marker_Line(file, "#EOC", 0);
    }
    return 1;
}

// Parameter list.

int Init_Param_List(Export_Param_List *list) {
    if (!list)
        return 0;
    list->int_count = list->double_count = list->string_count = 0;
    list->ints = nullptr;
    list->doubles = nullptr;
    list->strings = nullptr;
    return 1;
}

// Resizes one numeric array to count entries, zero-filling new ones; a count of 0 frees it.
// 0 when the reallocation fails (array and count unchanged).
template <typename T> static int _Resize_Array(T **array, int32_t *current, int count) {
    if (count == *current)
        return 1;
    if (count == 0) {
        _Free(*array);
        *array = nullptr;
        *current = 0;
        return 1;
    }
    T *grown = (T *)Mem_Realloc(__FILE__, __LINE__, "export", *array, sizeof(T) * (size_t)count);
    if (!grown)
        return 0;
    for (int i = *current; i < count; i++)
        grown[i] = T();
    *array = grown;
    *current = count;
    return 1;
}

// Negative counts count as 0. The kinds are handled in the order integers, doubles,
// strings; a failing kind returns 0 at once, keeping its old array.
int Resize_Param_List(Export_Param_List *list, int ints, int doubles, int strings) {
    if (!list)
        return 0;
    if (ints < 0)
        ints = 0;
    if (doubles < 0)
        doubles = 0;
    if (strings < 0)
        strings = 0;
    if (!_Resize_Array(&list->ints, &list->int_count, ints))
        return 0;
    if (!_Resize_Array(&list->doubles, &list->double_count, doubles))
        return 0;
    if (strings != list->string_count) {
        for (int i = strings; i < list->string_count; i++) {
            _Free(list->strings[i]);
            list->strings[i] = nullptr;
        }
        int32_t current = list->string_count < strings ? list->string_count : strings;
        list->string_count = current; // the freed tail no longer counts
        if (!_Resize_Array(&list->strings, &list->string_count, strings))
            return 0;
    }
    return 1;
}

void Free_Param_List(Export_Param_List *list) {
    if (!list)
        return;
    for (int i = 0; i < list->string_count && list->strings; i++)
        _Free(list->strings[i]);
    _Free(list->strings);
    _Free(list->doubles);
    _Free(list->ints);
    Init_Param_List(list);
}

void Clear_Param_List(Export_Param_List *list) {
    if (!list)
        return;
    for (int i = 0; i < list->int_count; i++)
        list->ints[i] = 0;
    for (int i = 0; i < list->double_count; i++)
        list->doubles[i] = 0.0;
    for (int i = 0; i < list->string_count; i++) {
        _Free(list->strings[i]);
        list->strings[i] = nullptr;
    }
}

// A not-a-number double counts as zero.
int Has_Param_Values(const Export_Param_List *list) {
    if (!list)
        return 0;
    for (int i = 0; i < list->int_count; i++)
        if (list->ints[i] != 0)
            return 1;
    for (int i = 0; i < list->double_count; i++)
        if (list->doubles[i] != 0.0 && !std::isnan(list->doubles[i]))
            return 1;
    for (int i = 0; i < list->string_count; i++)
        if (list->strings[i])
            return 1;
    return 0;
}

int Copy_Param_List(Export_Param_List *dst, const Export_Param_List *src) {
    if (!dst)
        return 0;
    if (!src)
        return Resize_Param_List(dst, 0, 0, 0);
    if (!Resize_Param_List(dst, src->int_count, src->double_count, src->string_count))
        return 0;
    for (int i = 0; i < src->int_count; i++)
        dst->ints[i] = src->ints[i];
    for (int i = 0; i < src->double_count; i++)
        dst->doubles[i] = src->doubles[i];
    int result = 1;
    for (int i = 0; i < src->string_count; i++) {
        _Free(dst->strings[i]);
        dst->strings[i] = nullptr;
        if (src->strings[i]) {
            dst->strings[i] = _Copy_String(src->strings[i]);
            if (!dst->strings[i])
                result = 0;
        }
    }
    return result;
}

int Get_Param_Int(const Export_Param_List *list, int index) {
    if (!list || !list->ints || index < 0 || index >= list->int_count)
        return 0;
    return list->ints[index];
}

double Get_Param_Double(const Export_Param_List *list, int index) {
    if (!list || !list->doubles || index < 0 || index >= list->double_count)
        return 0.0;
    return list->doubles[index];
}

// The stored pointer (null for an entry without string), or the empty string when there
// is no such entry.
const char *Get_Param_String(const Export_Param_List *list, int index) {
    if (!list || !list->strings || index < 0 || index >= list->string_count)
        return Export_Empty_String;
    return list->strings[index];
}

// The first min(count, n) values of each wanted kind, the rest from the defaults at the
// same index (or 0, 0.0, the empty string). Strings are the list's own pointers.
int Get_Param_Arrays(const Export_Param_List *list, int *ints, const int *int_defaults, int n_ints,
                     double *doubles, const double *double_defaults, int n_doubles,
                     const char **strings, const char *const *string_defaults, int n_strings) {
    if (!list)
        return 0;
    for (int i = 0; ints && i < n_ints; i++)
        ints[i] = i < list->int_count ? list->ints[i] : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; doubles && i < n_doubles; i++)
        doubles[i] = i < list->double_count ? list->doubles[i]
                     : double_defaults      ? double_defaults[i]
                                            : 0.0;
    for (int i = 0; strings && i < n_strings; i++)
        strings[i] = i < list->string_count ? list->strings[i]
                     : string_defaults      ? string_defaults[i]
                                            : Export_Empty_String;
    return 1;
}

// Entries a scatter of n values needs: n without a target map, else one more than the
// largest target index among the first n map entries.
static int _Needed_Count(int n, const int *target_map) {
    if (n < 1)
        return 0;
    if (!target_map)
        return n;
    int needed = 0;
    for (int i = 0; i < n; i++)
        if (target_map[i] + 1 > needed)
            needed = target_map[i] + 1;
    return needed;
}

static int _Larger(int a, int b) {
    return a > b ? a : b;
}

// Scatters values into the list, growing (never shrinking) each array to what the maps
// need. A negative target skips an element; a negative source skips an integer or double
// but clears a string. 0 when a resize or a string copy failed (the remaining strings are
// still handled after a failed copy).
int Put_Param_Values(Export_Param_List *list, const int *ints, const int *int_source_map,
                     int n_ints, const int *int_target_map, const double *doubles,
                     const int *double_source_map, int n_doubles, const int *double_target_map,
                     const char *const *strings, const int *string_source_map, int n_strings,
                     const int *string_target_map) {
    if (!list)
        return 0;
    if (n_ints < 0)
        n_ints = 0;
    if (n_doubles < 0)
        n_doubles = 0;
    if (n_strings < 0)
        n_strings = 0;
    if (!Resize_Param_List(
            list, _Larger(list->int_count, _Needed_Count(n_ints, int_target_map)),
            _Larger(list->double_count, _Needed_Count(n_doubles, double_target_map)),
            _Larger(list->string_count, _Needed_Count(n_strings, string_target_map))))
        return 0;
    for (int i = 0; ints && i < n_ints; i++) {
        int target = int_target_map ? int_target_map[i] : i;
        int source = int_source_map ? int_source_map[i] : i;
        if (target >= 0 && source >= 0)
            list->ints[target] = ints[source];
    }
    for (int i = 0; doubles && i < n_doubles; i++) {
        int target = double_target_map ? double_target_map[i] : i;
        int source = double_source_map ? double_source_map[i] : i;
        if (target >= 0 && source >= 0)
            list->doubles[target] = doubles[source];
    }
    int result = 1;
    for (int i = 0; strings && i < n_strings; i++) {
        int target = string_target_map ? string_target_map[i] : i;
        int source = string_source_map ? string_source_map[i] : i;
        if (target < 0)
            continue;
        _Free(list->strings[target]);
        list->strings[target] = nullptr;
        if (source >= 0 && strings[source]) {
            list->strings[target] = _Copy_String(strings[source]);
            if (!list->strings[target])
                result = 0;
        }
    }
    return result;
}

// "<ints> <doubles> <strings>", a line of " %d", a line of " %.6e", one «string» a line.
int Write_Param_List(FILE *file, const Export_Param_List *list) {
    if (!file || !list)
        return 0;
    int ints = list->ints ? list->int_count : 0;
    int doubles = list->doubles ? list->double_count : 0;
    int strings = list->strings ? list->string_count : 0;
    if (fprintf(file, "%d %d %d\n", ints, doubles, strings) < 0)
        return 0;
    if (ints > 0) {
        for (int i = 0; i < ints; i++)
            if (fprintf(file, " %d", list->ints[i]) < 0)
                return 0;
        if (fprintf(file, "\n") < 0)
            return 0;
    }
    if (doubles > 0) {
        for (int i = 0; i < doubles; i++)
            if (fprintf(file, " %.6e", list->doubles[i]) < 0)
                return 0;
        if (fprintf(file, "\n") < 0)
            return 0;
    }
    for (int i = 0; i < strings; i++)
        if (fprintf(file, "«%s»\n", list->strings[i] ? list->strings[i] : "") < 0)
            return 0;
    return 1;
}

// Reads the counts of the kinds whose wanted count is 0 or more (a negative wanted count
// means the kind is not in the text), sizes the list from the file's counts (bit 0 of
// take_file_counts) or the wanted ones, then the values. Values beyond the list's size are
// read and dropped. Fails on a missing or too large count, a short run of integers or
// doubles and a failing string copy.
// Characters between the position and the end of the file; LONG_MAX where the stream
// cannot tell (it cannot seek).
static long _Characters_Left(FILE *file) {
    const long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_END) != 0)
        return LONG_MAX;
    const long end = ftell(file);
    if (fseek(file, here, SEEK_SET) != 0 || end < here)
        return LONG_MAX;
    return end - here;
}

int Read_Param_List(FILE *file, int wanted_ints, int wanted_doubles, int wanted_strings,
                    Export_Param_List *list, int take_file_counts) {
    if (!file || !list)
        return 0;
    Init_Param_List(list);
    int wanted[3] = {wanted_ints, wanted_doubles, wanted_strings};
    int in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        if (wanted[k] < 0)
            continue;
        if (fscanf(file, " %d", &in_file[k]) != 1 || in_file[k] > EXPORT_PARAM_MAX_COUNT)
            return 0;
    }
    // Every value the counts announce takes at least one character: counts the rest of the
    // file cannot hold fail here, before a damaged count allocates megabytes for nothing.
    long needed = 0;
    for (int k = 0; k < 3; k++)
        needed += in_file[k] > 0 ? in_file[k] : 0;
    if (needed > 0 && _Characters_Left(file) < needed)
        return 0;
    const int *size = (take_file_counts & 1) ? in_file : wanted;
    if (!Resize_Param_List(list, size[0], size[1], size[2]))
        return 0;
    for (int i = 0; i < in_file[0]; i++) {
        int value;
        if (fscanf(file, " %d", &value) != 1)
            return 0;
        if (i < list->int_count)
            list->ints[i] = value;
    }
    int read = 0;
    for (; read < in_file[1]; read++) {
        double value;
        if (fscanf(file, " %lf", &value) != 1)
            break;
        if (read < list->double_count)
            list->doubles[read] = value;
    }
    if (read < in_file[1])
        return 0;
    for (int i = 0; i < in_file[2]; i++) {
        // A string missing in the text is empty, but a file that ends before the count's
        // strings is cut off, as a short run of doubles: read on, a few bytes declaring a
        // million strings cost a million empty copies and most of a second.
        const int next = _Skip_Blanks(file);
        if (next == EOF)
            return 0;
        ungetc(next, file);
        char text[Param_String_Size];
        Read_Quoted_String(file, text);
        if (i < list->string_count) {
            list->strings[i] = _Copy_String(text);
            if (!list->strings[i])
                return 0;
        }
    }
    return 1;
}
