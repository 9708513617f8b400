// Test helper: reads the grade tables of tests/material/data, one row per line in the
// form "| a | b | ... |" ('#' lines are comments), so that the built-in tables can be
// checked row by row against the published values.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace grade_rows {

// UTF-8 letters of the tables turned into the code-page-850 bytes the program holds.
inline std::string To_Cp850(const std::string &text) {
    static const struct {
        const char *utf8;
        char cp850;
    } kMap[] = {{"\xC2\xBE", '\xF3'},
                {"\xC3\xA4", '\x84'},
                {"\xC3\xB6", '\x94'},
                {"\xC3\xBC", '\x81'},
                {"\xC3\x9F", '\xE1'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool mapped = false;
        for (const auto &m : kMap) {
            if (text.compare(i, 2, m.utf8) == 0) {
                out += m.cp850;
                i += 2;
                mapped = true;
                break;
            }
        }
        if (!mapped)
            out += text[i++];
    }
    return out;
}

inline std::string Trim(const std::string &s) {
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The cells of every row; quoted texts lose their quotes and become code page 850.
inline std::vector<std::vector<std::string>> Read_Rows(const std::string &path) {
    std::vector<std::vector<std::string>> rows;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return rows;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (text.empty() || text[0] != '|')
            continue;
        std::vector<std::string> cells;
        size_t pos = 1;
        size_t bar;
        while ((bar = text.find('|', pos)) != std::string::npos) {
            std::string cell = Trim(text.substr(pos, bar - pos));
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
                cell = To_Cp850(cell.substr(1, cell.size() - 2));
            cells.push_back(cell);
            pos = bar + 1;
        }
        rows.push_back(cells);
    }
    std::fclose(f);
    return rows;
}

inline double Number(const std::string &cell) {
    return std::strtod(cell.c_str(), nullptr);
}

// "a / b", "a/b" or "a–b" (en dash) as two numbers; a single number gives (a, a).
inline std::pair<double, double> Pair(const std::string &cell) {
    size_t sep = cell.find('/');
    size_t len = 1;
    if (sep == std::string::npos) {
        sep = cell.find("\xE2\x80\x93");
        len = 3;
    }
    if (sep == std::string::npos)
        return {Number(cell), Number(cell)};
    return {Number(cell.substr(0, sep)), Number(cell.substr(sep + len))};
}

} // namespace grade_rows
