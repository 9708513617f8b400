// Graphic and plot records carry thousands of "%lf" numbers per drawing, and the C library's
// exact float formatting is most of a drawing's time. Print_Graphic_Record writes the same
// bytes as fprintf for formats of plain %d, %lf, %f, %s and %%, with the numbers formatted
// exactly in integers (below 10^12) or by std::to_chars (the same correct rounding); any other
// format goes to vfprintf unchanged.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "oli/graphic_value.h"

// Like fprintf; a null stream writes nothing and returns 0.
int Print_Graphic_Record(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// The bytes into the stream in one piece (stream not null; a value sink's takes them as its
// values).
void Write_Graphic_Bytes(FILE *stream, const char *bytes, size_t n);

// The bytes into the stream (not null, no value sink's) in one piece: put straight into the
// stream's buffer when they fit, as putc_unlocked does (the C library keeps no room there for a
// line-buffered, unbuffered or reading stream, so those take fwrite); the stream receives the
// same bytes in the same order either way. Like putc_unlocked it takes no lock: a list or plot
// stream is written by one thread.
inline void Put_Stream_Bytes(FILE *stream, const char *bytes, size_t n) {
#if defined(__GLIBC__)
    if ((size_t)(stream->_IO_write_end - stream->_IO_write_ptr) >= n) {
        memcpy(stream->_IO_write_ptr, bytes, n);
        stream->_IO_write_ptr += n;
        return;
    }
#endif
    fwrite(bytes, 1, n, stream);
}

// Room a number of Format_Graphic_Number may take: "%f" of the largest double.
constexpr size_t GRAPHIC_NUMBER_ROOM = 330;

// "%lf" of the value into text (GRAPHIC_NUMBER_ROOM bytes free), no terminator; its length.
size_t Format_Graphic_Number(char *text, double value);

// The value as a reader of "%lf" of it gets it back (strtod of the printed text): rounded to
// millionths exactly as printed, without the text. Mostly without the exact millionths: y =
// value * 10^6 is off the exact product by at most |y| * 2^-53, and rounds to the same integer
// wherever it stands farther than that from a half (the sum with 1.5 * 2^52 rounds it to an
// integer, ties to even, below 2^51); the rest, near a half or large or not finite, exactly.
double Graphic_Number_As_Read_Exactly(double value);
inline double Graphic_Number_As_Read(double value) {
    const double y = value * 1e6;
    if (std::fabs(y) < 0x1p51) {
        const double r = (y + 0x1.8p52) - 0x1.8p52;
        if (std::fabs(std::fabs(y - r) - 0.5) > std::fabs(y) * 0x1p-51)
            return std::copysign(r / 1e6, value);
    }
    return Graphic_Number_As_Read_Exactly(value);
}

// Two values as Graphic_Number_As_Read reads each (into read[0], read[1]): side by side, by the
// same operations on each, where both are read so without the exact millionths; else each
// alone. A line's two points are four numbers.
inline void Graphic_Numbers_As_Read(double a, double b, double read[2]) {
    typedef double Pair __attribute__((vector_size(16)));
    typedef long long Bits __attribute__((vector_size(16)));
    const Bits magnitude = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
    const Pair v = {a, b};
    const Pair y = v * 1e6;
    const Pair size = (Pair)((Bits)y & magnitude);
    const Pair r = (y + 0x1.8p52) - 0x1.8p52;
    const Pair off = (Pair)((Bits)((Pair)((Bits)(y - r) & magnitude) - 0.5) & magnitude);
    const Bits plain = (size < 0x1p51) & (off > size * 0x1p-51);
    if (plain[0] && plain[1]) {
        const Pair q = r / 1e6;
        const Pair out = (Pair)(((Bits)q & magnitude) | ((Bits)v & ~magnitude));
        read[0] = out[0];
        read[1] = out[1];
        return;
    }
    read[0] = Graphic_Number_As_Read(a);
    read[1] = Graphic_Number_As_Read(b);
}

// "%d" of the value into text (16 bytes free), no terminator; its length.
size_t Format_Graphic_Integer(char *text, int value);

// A record handed to a value sink as the words a reader takes from its printed line (see
// Graphic_Value_Line_Start), nothing printed: false where the stream is no value sink's, or
// where its sink stands inside a line begun with pieces; the writer prints the record then. The
// calls follow the printed line: the kind, the numbers, the text, the end.
class Graphic_Record_Values {
  public:
    explicit Graphic_Record_Values(FILE *stream) : sink_(Graphic_Values_Of(stream)) {
        if (sink_ && !Graphic_Value_Line_Start(sink_))
            sink_ = nullptr;
    }
    Graphic_Record_Values(const Graphic_Record_Values &) = delete;
    Graphic_Record_Values &operator=(const Graphic_Record_Values &) = delete;
    explicit operator bool() const { return sink_ != nullptr; }
    // A number printed "%lf": as the reader gets it back.
    Graphic_Record_Values &Number(double value) {
        Put_Graphic_Value_Word(sink_, Graphic_Number_As_Read(value));
        return *this;
    }
    // n numbers each printed "%lf", in their order.
    Graphic_Record_Values &Numbers(const double *values, size_t n) {
        size_t i = 0;
        for (; i + 1 < n; i += 2) {
            double read[2];
            Graphic_Numbers_As_Read(values[i], values[i + 1], read);
            Put_Graphic_Value_Word(sink_, read[0]);
            Put_Graphic_Value_Word(sink_, read[1]);
        }
        if (i < n)
            Number(values[i]);
        return *this;
    }
    // An integer printed "%d", or a whole number the line holds as its digits.
    Graphic_Record_Values &Integer(int value) {
        Put_Graphic_Value_Word(sink_, value);
        return *this;
    }
    // What the line holds between its guillemets ("%s" of text), after its numbers.
    Graphic_Record_Values &Text(const char *text) {
        Put_Graphic_Value_Line_Text(sink_, text);
        return *this;
    }
    // The line's end: the record.
    void End() { End_Graphic_Value_Line(sink_); }

  private:
    Graphic_Value_Sink *sink_;
};

// A record of words alone (its kind, integers, numbers as read), no text, handed whole to a
// value sink as Graphic_Record_Values hands it: false where it cannot be (no value sink's
// stream, or its sink inside a line); the writer prints the record then. For the style
// records a drawing writes with each figure (" 4 %d\n", " 38 %d %s %d\n").
inline bool Put_Graphic_Record_Words(FILE *stream, std::initializer_list<double> words) {
    Graphic_Value_Sink *sink = Graphic_Values_Of(stream);
    if (!sink || !Graphic_Value_Line_Start(sink))
        return false;
    Put_Graphic_Value_Line(sink, words.begin(), words.size());
    return true;
}

// A record put together piece by piece, each piece with the bytes fprintf gives for it ("%lf"
// for a number, "%d" for an integer), and handed to the stream in one piece by Write (a long
// one in several, in order). Nothing is formed for a null stream. For the records written
// thousands of times per drawing, where walking a format is most of the work. On a value sink's
// stream the pieces go to its values as they come, nothing formed.
class Graphic_Record_Text {
  public:
    explicit Graphic_Record_Text(FILE *stream) : stream_(stream) {
        if (__builtin_expect(stream == Open_Value_Stream, 0)) { // null with a null stream
            values_ = Open_Value_Sink;
            stream_ = nullptr;
        }
    }
    // For a stream that is never a value sink's (the plot file's).
    struct Text_Only {};
    Graphic_Record_Text(FILE *stream, Text_Only) : stream_(stream) {}
    Graphic_Record_Text(const Graphic_Record_Text &) = delete;
    Graphic_Record_Text &operator=(const Graphic_Record_Text &) = delete;
    template <size_t N> Graphic_Record_Text &Text(const char (&literal)[N]) {
        if (stream_ && sizeof text_ - used_ >= N - 1) {
            memcpy(text_ + used_, literal, N - 1);
            used_ += N - 1;
            return *this;
        }
        return Text(literal, N - 1);
    }
    Graphic_Record_Text &Text(const char *s, size_t n);
    Graphic_Record_Text &Number(double value) {
        if (stream_ && sizeof text_ - used_ >= GRAPHIC_NUMBER_ROOM) {
            used_ += Format_Graphic_Number(text_ + used_, value);
            return *this;
        }
        return Spilled_Number(value);
    }
    Graphic_Record_Text &Integer(int value) {
        if (stream_ && sizeof text_ - used_ >= 16) {
            used_ += Format_Graphic_Integer(text_ + used_, value);
            return *this;
        }
        return Spilled_Integer(value);
    }
    // Writes what is formed (the record stays open for more pieces).
    void Write() {
        if (stream_ && used_)
            Spill();
    }

  private:
    void Spill() {
        Put_Stream_Bytes(stream_, text_, used_);
        used_ = 0;
    }
    Graphic_Record_Text &Spilled_Number(double value);
    Graphic_Record_Text &Spilled_Integer(int value);
    FILE *stream_;
    Graphic_Value_Sink *values_ = nullptr;
    size_t used_ = 0;
    char text_[1024];
};
