// The graphic blocks of a printed list as a reader of the list gets them back, set beside the
// blocks a value sink kept of the same drawing: the sink's numbers must be the printed ones read
// by strtod, bit for bit, its integers and texts as printed, record for record. Read here on
// their own, and again through the sink's reading of printed bytes (Put_Graphic_Value_Bytes).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "oli/graphic_value.h"

namespace list_blocks {

struct Record {
    int kind = 0;
    std::vector<double> values;
    std::string text;
};

struct Block {
    int caption_flags[2][3] = {{0, 0, 0}, {0, 0, 0}};
    std::string captions[6];
    double window[4] = {0, 0, 0, 0};
    std::vector<Record> records; // up to its end record, which is not kept
    bool ended = false;
    std::string lines; // its record lines as printed, the end record's included
};

inline bool Blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r' && c != '\n');
}

// A line's record as the reader takes it: the words before the text, each read by strtod (a
// word not wholly a number ends them, what strtod read of it taken), the first the kind; the
// text between the guillemets. false where the line holds no number.
inline bool Read_Record(std::string_view line, Record *r) {
    r->values.clear();
    r->text.clear();
    const size_t open = line.find('\xae');
    const std::string_view words = line.substr(0, open);
    if (open != std::string_view::npos) {
        const std::string_view rest = line.substr(open + 1);
        r->text = std::string(rest.substr(0, rest.find('\xaf')));
    }
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && Blank(words[i]))
            ++i;
        const size_t start = i;
        while (i < words.size() && !Blank(words[i]))
            ++i;
        if (i == start)
            break;
        const std::string word(words.substr(start, i - start));
        char *end = nullptr;
        const double v = strtod(word.c_str(), &end);
        if (end != word.c_str())
            r->values.push_back(v);
        if (end != word.c_str() + word.size())
            break;
    }
    if (r->values.empty())
        return false;
    r->kind = (int)r->values[0];
    r->values.erase(r->values.begin());
    return true;
}

// The list's graphic blocks: after "#SHOWGRAFIC" two caption groups (a line of three flags, a
// line " <caption>" for each flag set), "-1", the window line, then a record a line up to the
// end record -1.
inline std::vector<Block> Read(const std::string &list) {
    std::vector<Block> blocks;
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find('\n', at);
        if (end == std::string::npos)
            end = list.size();
        lines.push_back(std::string_view(list).substr(at, end - at));
        at = end + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "#SHOWGRAFIC")
            continue;
        Block b;
        ++i;
        for (int group = 0; group < 2 && i < lines.size(); ++group) {
            const std::string flags(lines[i++]);
            sscanf(flags.c_str(), "%d %d %d", &b.caption_flags[group][0],
                   &b.caption_flags[group][1], &b.caption_flags[group][2]);
            for (int k = 0; k < 3; ++k)
                if (b.caption_flags[group][k] && i < lines.size())
                    b.captions[3 * group + k] = std::string(lines[i++].substr(1));
        }
        ++i; // "-1"
        if (i >= lines.size())
            break;
        const std::string window(lines[i]);
        char *p = (char *)window.c_str();
        for (double &w : b.window)
            w = strtod(p, &p);
        for (++i; i < lines.size(); ++i) {
            b.lines.append(lines[i]).append("\n");
            Record r;
            if (!Read_Record(lines[i], &r))
                continue;
            if (r.kind == -1) {
                b.ended = true;
                break;
            }
            b.records.push_back(std::move(r));
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}

inline bool Same_Bits(double a, double b) {
    uint64_t x, y;
    memcpy(&x, &a, sizeof x);
    memcpy(&y, &b, sizeof y);
    return x == y;
}

inline std::string Bits(double v) {
    char text[64];
    uint64_t x;
    memcpy(&x, &v, sizeof x);
    snprintf(text, sizeof text, "%.17g (%016llx)", v, (unsigned long long)x);
    return text;
}

// The records of the kept block against those read: kinds, numbers bit for bit, texts.
inline ::testing::AssertionResult Same_Records(const Graphic_Block_Value &kept,
                                               const std::vector<Record> &read, bool ended) {
    if (kept.ended != ended)
        return ::testing::AssertionFailure() << "ended " << kept.ended << ", read " << ended;
    if (kept.records.size() != read.size())
        return ::testing::AssertionFailure()
               << kept.records.size() << " records kept, " << read.size() << " read";
    for (size_t i = 0; i < read.size(); ++i) {
        const Graphic_Value_Record &k = kept.records[i];
        const std::span<const double> values = Graphic_Value_Numbers(kept, k);
        const std::string_view text = Graphic_Value_Text(kept, k);
        auto failure = [&]() {
            return ::testing::AssertionFailure()
                   << "record " << i << " (kind " << read[i].kind << ", kept " << k.kind << "): ";
        };
        if (k.kind != read[i].kind)
            return failure() << "kind";
        if (values.size() != read[i].values.size())
            return failure() << values.size() << " numbers kept, " << read[i].values.size()
                             << " read";
        for (size_t v = 0; v < values.size(); ++v)
            if (!Same_Bits(values[v], read[i].values[v]))
                return failure() << "number " << v << " kept " << Bits(values[v]) << ", read "
                                 << Bits(read[i].values[v]);
        if (text != read[i].text)
            return failure() << "text \"" << std::string(text) << "\", read \"" << read[i].text
                             << "\"";
    }
    return ::testing::AssertionSuccess();
}

// The sink's blocks against the list's: as many, each with its window and captions as read,
// its records as read, and as the sink reads the block's printed record lines.
inline ::testing::AssertionResult Same_Blocks(const std::vector<Graphic_Block_Value> &kept,
                                              const std::string &list) {
    const std::vector<Block> read = Read(list);
    if (kept.size() != read.size())
        return ::testing::AssertionFailure()
               << kept.size() << " blocks kept, " << read.size() << " in the list";
    size_t records = 0;
    for (size_t b = 0; b < read.size(); ++b) {
        const Graphic_Block_Value &k = kept[b];
        for (int w = 0; w < 4; ++w)
            if (!Same_Bits(k.window[w], read[b].window[w]))
                return ::testing::AssertionFailure() << "block " << b << " window " << w;
        for (int c = 0; c < 6; ++c)
            if (k.caption_flags[c / 3][c % 3] != read[b].caption_flags[c / 3][c % 3] ||
                k.captions[c] != read[b].captions[c])
                return ::testing::AssertionFailure() << "block " << b << " caption " << c;
        if (::testing::AssertionResult same = Same_Records(k, read[b].records, read[b].ended);
            !same)
            return ::testing::AssertionFailure() << "block " << b << ": " << same.message();
        Graphic_Value_Sink bytes;
        const double window[4] = {0, 0, 0, 0};
        Open_Graphic_Value_Block(&bytes, window, nullptr);
        Put_Graphic_Value_Bytes(&bytes, read[b].lines.data(), read[b].lines.size());
        if (::testing::AssertionResult same =
                Same_Records(bytes.blocks[0], read[b].records, read[b].ended);
            !same)
            return ::testing::AssertionFailure()
                   << "block " << b << " as the sink reads its printed lines: " << same.message();
        records += read[b].records.size();
    }
    return ::testing::AssertionSuccess() << records << " records";
}

} // namespace list_blocks
