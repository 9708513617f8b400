// Sections written to a file or collected as words.
#include "material/nad_section_out.h"

#include <cstdarg>

// Most words of a set pass here: in place, not through a call.
static inline __attribute__((always_inline)) void _Push(Section_Words *w, Section_Word::Kind kind,
                                                         int places, double value,
                                                         const char *text, int length) {
    if (!w->line_open) {
        // The index is taken before the word is added, so it points at that word. The flag lives
        // in the collection, so one line may be built by several calls.
        w->line_starts.push_back((int)w->words.size());
        w->line_open = true;
    }
    // Only the pointer is stored: format strings and "%s" arguments must outlive the collected
    // words.
    w->words.push_back({kind, places, value, text, length});
}

int Section_Printf(Section_Out *out, const char *format, ...) {
    va_list args;
    va_start(args, format);
    if (!out->words) {
        const int n = out->file ? vfprintf(out->file, format, args) : -1;
        va_end(args);
        return n;
    }
    Section_Words *w = out->words;
    // Walks the format by hand and takes arguments in the order vfprintf would. "%d %.2f\n" with 3
    // and 1.5 gives a whole 3 and a decimal 1.5 with 2 places, then closes the line.
    for (const char *p = format; *p;) {
        if (*p == '\n') {
            w->line_open = false;
            p++;
        } else if (*p == ' ' || *p == '\t') {
            p++;
        } else if (*p == '%' && p[1] != '%') {
            p++;
            // Six is printf's own default precision, so "%f" and "%lf" both give 6, while "%.3f"
            // gives 3.
            int places = 6;
            if (*p == '.') {
                places = 0;
                for (p++; *p >= '0' && *p <= '9'; p++)
                    places = places * 10 + (*p - '0');
            }
            if (*p == 'l')
                p++;
            const char conversion = *p ? *p++ : 'd';
            if (conversion == 'd') {
                _Push(w, Section_Word::Whole, 0, (double)va_arg(args, int), nullptr, 0);
            } else if (conversion == 's') {
                const char *text = va_arg(args, const char *);
                int length = 0;
                while (text[length])
                    length++;
                _Push(w, Section_Word::Title, 0, 0.0, text, length);
            } else {
                const double value = va_arg(args, double);
                // "%.0f" writes no point: a whole number as the file holds it.
                _Push(w, places == 0 ? Section_Word::Whole : Section_Word::Decimal, places, value,
                      nullptr, 0);
            }
        } else {
            // A literal also ends at a conversion, so "A%d" gives two words, the title "A" and the
            // number, although no blank separates them in the file.
            const char *start = p;
            while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '%')
                p++;
            if (*p == '%' && p[1] == '%')
                p += 2;
            _Push(w, Section_Word::Title, 0, 0.0, start, (int)(p - start));
        }
    }
    va_end(args);
    return 0;
}

void Section_Any_Word(Section_Out *out) {
    if (out->words)
        _Push(out->words, Section_Word::Any, 0, 0.0, nullptr, 0);
}
