// Output options: record and text form.
#include "oli/output_options.h"
#include "base/small_services.h"

#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "oli/result_marks.h"

// Defaults of this program; the family's other programs start result_detail at 1.
void Init_Output_Options(Output_Options *options) {
    if (!options)
        return;
    Mem_Free(__FILE__, __LINE__, "null", options->remarks);
    options->print_graphics = 1;
    options->print_additional_info = 0;
    options->print_safety_factors = 1;
    options->print_input_parameters = 1;
    options->print_annex_parameters = 0;
    options->print_regulations = 1;
    options->print_design_values = 1;
    options->print_intermediate_results = 1;
    options->print_sketches = 1;
    options->result_detail = 3;
    options->combination_detail = 1;
    options->suppress_numbering = 0;
    options->extra_switch = 0;
    options->graphics_scale = 0.0;
    options->result_tolerance = 0.0;
    options->remarks = nullptr;
}

// The target's own remarks are freed; empty remarks of the source give none.
void Copy_Output_Options(const Output_Options *source, Output_Options *target) {
    if (!source || !target || source == target)
        return;
    Init_Output_Options(target);
    *target = *source;
    target->remarks = nullptr;
    if (source->remarks && *source->remarks)
        target->remarks =
            (char *)Require_Block(Mem_Strdup(__FILE__, __LINE__, "null", source->remarks));
}

/*
 * Version 7: " 7", then the fifteen values in the stored order (result_detail and
 * graphics_scale fifth and sixth), then the length of the remarks and, when not 0, the remarks
 * as one word with "~" for every blank. Line feeds inside the remarks stay as they are; the
 * reader takes exactly the stored number of characters.
 */
int Write_Output_Options(FILE *file, const Output_Options *o) {
    if (!file || !o)
        return 1;
    if (fprintf(file, " %d\n", output_options_version) < 0)
        return 1;
    if (fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", o->print_graphics,
                o->print_additional_info, o->print_safety_factors, o->print_input_parameters,
                o->result_detail, o->graphics_scale, o->print_annex_parameters,
                o->print_regulations, o->print_design_values, o->print_intermediate_results,
                o->print_sketches, o->combination_detail, o->suppress_numbering, o->extra_switch,
                o->result_tolerance) < 0)
        return 1;
    size_t length = o->remarks ? strlen(o->remarks) : 0;
    if (fprintf(file, " %zu", length) < 0)
        return 1;
    if (length) {
        if (fputc(' ', file) == EOF)
            return 1;
        for (size_t i = 0; i < length; i++)
            if (fputc(o->remarks[i] == ' ' ? '~' : o->remarks[i], file) == EOF)
                return 1;
    }
    return fputc('\n', file) == EOF ? 1 : 0;
}

static int _Read_Int(FILE *file, int *value) {
    return fscanf(file, "%d", value) == 1 ? 0 : 1;
}

/*
 * Reads exactly length characters of remarks (after the one separating character) into a new
 * text. The length comes from the file, so the text grows with what is really read, and a
 * file that ends early is a read error instead of a short or overrun text.
 */
static int _Read_Remarks(FILE *file, int length, char **remarks) {
    *remarks = nullptr;
    if (length < 0)
        return 1;
    if (length == 0)
        return 0;
    if (fgetc(file) == EOF)
        return 1;
    size_t capacity = 0;
    char *text = nullptr;
    for (int i = 0; i < length; i++) {
        int c = fgetc(file);
        if (c == EOF) {
            Mem_Free(__FILE__, __LINE__, "null", text);
            return 1;
        }
        if ((size_t)i + 1 >= capacity) {
            capacity = capacity ? 2 * capacity : 256;
            if (capacity > (size_t)length + 1)
                capacity = (size_t)length + 1;
            text =
                (char *)Require_Block(Mem_Realloc(__FILE__, __LINE__, "null", text, capacity));
        }
        text[i] = c == '~' ? ' ' : (char)c;
    }
    text[length] = '\0';
    *remarks = text;
    return 0;
}

/*
 * Accepts versions up to 7; values an older version lacks keep what the record held (the
 * caller sets the defaults first). A newer version is reported by Check_File_Version and
 * nothing more is read. A short read gives 1 with the values read so far kept.
 */
int Read_Output_Options(FILE *file, Output_Options *o) {
    if (!file || !o)
        return 1;
    int version;
    if (_Read_Int(file, &version))
        return 1;
    if (!Check_File_Version(version, output_options_version, 0))
        return 1;
    if (fscanf(file, "%d%d%d%d%d%lf%d%d%d", &o->print_graphics, &o->print_additional_info,
               &o->print_safety_factors, &o->print_input_parameters, &o->result_detail,
               &o->graphics_scale, &o->print_annex_parameters, &o->print_regulations,
               &o->print_design_values) != 9 ||
        !All_Finite({o->graphics_scale}))
        return 1;
    if (version >= 1 && _Read_Int(file, &o->print_intermediate_results))
        return 1;
    if (version >= 2 && _Read_Int(file, &o->print_sketches))
        return 1;
    if (version >= 3 && _Read_Int(file, &o->combination_detail))
        return 1;
    if (version >= 4 && _Read_Int(file, &o->suppress_numbering))
        return 1;
    if (version >= 6 && _Read_Int(file, &o->extra_switch))
        return 1;
    if (version >= 7 &&
        (fscanf(file, "%lf", &o->result_tolerance) != 1 || !All_Finite({o->result_tolerance})))
        return 1;
    if (version >= 5) {
        int length;
        char *remarks;
        if (_Read_Int(file, &length) || _Read_Remarks(file, length, &remarks))
            return 1;
        Mem_Free(__FILE__, __LINE__, "null", o->remarks);
        o->remarks = remarks;
    }
    return 0;
}
