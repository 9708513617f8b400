// Output options: record and text form.
#include "oli/output_options.h"
#include "base/small_services.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/text_stream.h"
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

// A line break of the remarks as a Windows environment writes it, carriage return and line
// feed: one character of their length, the line feed, as a stored file converted to CRLF
// line ends holds it where the writer wrote the line feed alone.
static bool _Is_Crlf(const char *text) {
    return text[0] == '\r' && text[1] == '\n';
}

/*
 * Version 7: " 7", then the fifteen values in the stored order (result_detail and
 * graphics_scale fifth and sixth), then the length of the remarks and, when not 0, the remarks
 * as one word with "~" for every blank. Line feeds inside the remarks stay as they are (a
 * carriage return before one is dropped: the pair is one line break); the reader takes
 * exactly the stored number of characters, a CRLF pair as one.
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
    const char *remarks = o->remarks ? o->remarks : "";
    size_t length = 0;
    for (const char *p = remarks; *p; p++)
        length += _Is_Crlf(p) ? 0 : 1;
    if (fprintf(file, " %zu", length) < 0)
        return 1;
    if (length) {
        if (fputc(' ', file) == EOF)
            return 1;
        for (const char *p = remarks; *p; p++)
            if (!_Is_Crlf(p) && fputc(*p == ' ' ? '~' : *p, file) == EOF)
                return 1;
    }
    return fputc('\n', file) == EOF ? 1 : 0;
}

/*
 * Reads exactly length characters of remarks (after the one separating character) into a new
 * text, a line break of carriage return and line feed as its one character, the line feed. The length comes from the file, so the text grows with what is really read, and a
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
        if (c == '\r') {
            const int next = fgetc(file);
            if (next == '\n')
                c = next;
            else if (next != EOF)
                ungetc(next, file);
        }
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

// Ranges of the stored values, as the sheet writes them: the switches are check boxes (0 or
// 1); the result detail one of its five radio buttons; the detailed combination 1 (the
// governing one), 0 (none) or minus its number, which names none beyond the load table's
// 10000 combinations; the drawing scale 1 : n held to 0 ... 10000 by its field, as its number;
// the tolerance of the verdict is held to 0 to 10 % by its field: a larger one would let a
// utilisation far above 1 pass the check.
static const double Graphics_Scale_Max = output_options_graphics_scale_max, Tolerance_Max = 10.0;
enum { Result_Detail_Max = 4, Combination_Number_Max = output_options_combination_max };

struct Switch_Field {
    Field_Name name;
    int Output_Options::*value;
};

/*
 * Accepts versions up to 7; values an older version lacks keep what the record held (the
 * caller sets the defaults first). A newer version is reported by Check_File_Version and
 * nothing more is read. A short read gives 1 with the values read so far kept. Every number
 * is one whole word within its range; the current version's lines hold exactly their fields,
 * an older one is read value by value.
 */
int Read_Output_Options_Reporting(FILE *file, Output_Options *o, Read_Reason *reason,
                                  long *remarks_at) {
    Clear_Read_Reason(reason);
    if (remarks_at)
        *remarks_at = -1;
    if (!file || !o)
        return 1;
    int version;
    const Field_Name version_field = {"output options version", "Version der Ausgabeoptionen"};
    if (Read_Whole_In(file, FIELD_LINE_START, version_field, 0, INT_MAX, &version, reason))
        return 1;
    if (!Check_File_Version(version, output_options_version, 0)) {
        Newer_Version_Reason(reason, version_field, std::to_string(version).c_str(),
                             output_options_version);
        return 1;
    }
    if (Read_Line_End_After(file, version_field, reason))
        return 1;
    const bool lines = version == output_options_version;
    const int start = lines ? FIELD_LINE_START : FIELD_ANYWHERE;
    const int on_line = lines ? FIELD_ON_LINE : FIELD_ANYWHERE;
    static const Switch_Field first[] = {
        {{"graphics switch", "Schalter Zeichnungen"}, &Output_Options::print_graphics},
        {{"additional information switch", "Schalter Zusatzinformationen"},
         &Output_Options::print_additional_info},
        {{"safety factors switch", "Schalter Teilsicherheitsbeiwerte"},
         &Output_Options::print_safety_factors},
        {{"input parameters switch", "Schalter Eingabeparameter"},
         &Output_Options::print_input_parameters}};
    for (const Switch_Field &f : first)
        if (Read_Whole_In(file, f.value == first[0].value ? start : on_line, f.name, 0, 1,
                          &(o->*f.value), reason))
            return 1;
    if (Read_Whole_In(file, on_line, {"result detail", "Ergebnisumfang"}, 0, Result_Detail_Max,
                      &o->result_detail, reason) ||
        Read_Decimal_In(file, on_line, {"graphics scale", "Zeichnungsmaßstab"}, 0.0,
                        Graphics_Scale_Max, &o->graphics_scale, reason))
        return 1;
    static const Switch_Field second[] = {
        {{"annex parameters switch", "Schalter NA-Parameter"},
         &Output_Options::print_annex_parameters},
        {{"regulations switch", "Schalter Vorschriften"}, &Output_Options::print_regulations},
        {{"design values switch", "Schalter Bemessungswerte"},
         &Output_Options::print_design_values}};
    for (const Switch_Field &f : second)
        if (Read_Whole_In(file, on_line, f.name, 0, 1, &(o->*f.value), reason))
            return 1;
    if (version >= 1 &&
        Read_Whole_In(file, on_line, {"intermediate results switch", "Schalter Zwischenergebnisse"},
                      0, 1, &o->print_intermediate_results, reason))
        return 1;
    if (version >= 2 && Read_Whole_In(file, on_line, {"sketches switch", "Schalter Skizzen"}, 0, 1,
                                      &o->print_sketches, reason))
        return 1;
    if (version >= 3 &&
        Read_Whole_In(file, on_line, {"detailed combination", "ausführliche Kombination"},
                      -Combination_Number_Max, 1, &o->combination_detail, reason))
        return 1;
    if (version >= 4 && Read_Whole_In(file, on_line, {"numbering switch", "Schalter Nummerierung"},
                                      0, 1, &o->suppress_numbering, reason))
        return 1;
    if (version >= 6 && Read_Whole_In(file, on_line, {"extra switch", "Zusatzschalter"}, 0, 1,
                                      &o->extra_switch, reason))
        return 1;
    const Field_Name tolerance = {"tolerance", "Toleranz"};
    if (version >= 7 &&
        Read_Decimal_In(file, on_line, tolerance, 0.0, Tolerance_Max, &o->result_tolerance, reason))
        return 1;
    if (lines && Read_Line_End_After(file, tolerance, reason))
        return 1;
    if (version >= 5) {
        int length;
        char *remarks;
        if (Read_Whole_In(file, start, {"length of the remarks", "Länge der Vorbemerkungen"}, 0,
                          INT_MAX, &length, reason))
            return 1;
        if (remarks_at)
            *remarks_at = ftell(file);
        if (_Read_Remarks(file, length, &remarks)) {
            if (reason) {
                snprintf(reason->english, sizeof reason->english,
                         "the file ends inside the remarks of %d characters", length);
                snprintf(reason->german, sizeof reason->german,
                         "die Datei endet in den Vorbemerkungen von %d Zeichen", length);
            }
            return 1;
        }
        Mem_Free(__FILE__, __LINE__, "null", o->remarks);
        o->remarks = remarks;
    }
    return 0;
}

int Read_Output_Options(FILE *file, Output_Options *o) {
    return Read_Output_Options_Reporting(file, o, nullptr, nullptr);
}
