// The drawing's scale over the whole catalogue: every connection of the catalogue drawn as the
// column example's joint (at its HE300B) or as the beam splice example's splice, its scale
// chosen at each of the scales given, and the scale the list's first drawing is drawn at read
// from its scale line. A connection is drawable where it maps onto a joint and its drawing has
// a scale line. Printed: a line per connection ("<id> <designation>: <chosen>=<drawn>[!] ...",
// ! where drawn finer "zu klein für die Beschriftung", > where drawn coarser because the page
// does not take it), and a line per connection where a scale is "zu klein" finer than a scale
// drawn as chosen, or where a line names a scale too small for the labels ("zu klein für die
// Beschriftung" at the scale chosen, or "bei 1:25.0 zu klein ...") at which they read (a
// contradiction). The last line counts them; the exit status is 1 where there is one.
// scripts/scale-sweep runs it over the whole catalogue in parallel.
//   scale_sweep <host> <first id> <last id> <scale> [<scale> ...]
// host: "column" or "splice" (or "resistances": the third example's joint, at its HE280A), or
// for a look at single connections
//   "<column|splice>-read"            each one's threshold, and how each scale reads, counted;
//   "<column|splice>-exact=<folder>"  its drawing at each scale exactly, whatever its labels,
//                                     as a list of its own ("<id>_<scale>.oli" there);
//   "<column|splice>-write=<folder>"  its position at the first scale, written into the folder;
//   "<column|splice>-pages=<folder>"  the sweep, each drawing also written as a list of its own
//                                     ("<hash>.oli" there, a line "PAGE <id> <scale> <hash>");
//   "<column|splice>-printed"         its drawing chosen at its threshold and at each scale
//                                     given (coarser ones), as the page paints the list the
//                                     program writes, against the drawing its decision read:
//                                     a line per label at another size or place, and whether
//                                     the drawing at its threshold reads.
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_position.h"
#include "oli/graphic_value.h"
#include "tests/support/list_drawing.h"
#include "drawing/joint_drawing.h"
#include "frame/catalogue.h"
#include "frame/computation.h"
#include "frame/position.h"
#include "joint/joint_record.h"
#include "material/nad_active.h"

namespace {

const std::string Source = STAHL_SOURCE_DIR;

// A connection of the catalogue in the example's position, and its joint: the one its list's
// drawing is drawn of (the computation's calculation copy, valid until the next connection).
struct Connection {
    Typified_Connection record = {};
    const Joint_Record *drawn = nullptr;
    std::string name; // "<id> <profile> <type> <bolt>:"
};

// The connection of catalogue entry id in the example's position (input); false where the
// catalogue has no such entry or it maps onto no joint (nothing is held then). Ends the run
// where the example or the catalogue cannot be read.
bool Take_Connection(const std::string &input, int id, Connection *c) {
    FILE *in = fopen(input.c_str(), "rb");
    int failed = !in || Read_Typified_Connection(in, &c->record);
    if (in) {
        failed |= Read_Old_EC2_NAD(in);
        Read_Active_NAD_Name(in);
        fclose(in);
    }
    if (failed || Read_Connection_Catalogue() != 0) {
        fprintf(stderr, "scale_sweep: cannot read %s or the catalogue\n", input.c_str());
        exit(2);
    }
    c->record.entry.id = id;
    if (Copy_Catalogue_Entry_By_Id(&c->record.entry) != 0 ||
        !(c->drawn = Get_Drawn_Joint(&c->record))) {
        Free_Typified_Connection(&c->record);
        return false;
    }
    c->name = std::to_string(id) + " " + c->record.entry.profile_name + " " +
              c->record.entry.connection_type + " " + c->record.entry.bolt_size + ":";
    return true;
}

// The result detail the list's drawing is drawn with (the calculation copy's: a position of
// resistances only prints its tabular detail as the minimal one).
int Run_Detail(const Connection &c) {
    return c.drawn->options.result_detail;
}

void Release_Connection(Connection *c) {
    Free_Typified_Connection(&c->record);
}

// The scale the first drawing is drawn at and its reason ('=' as chosen, '~' as chosen with
// "Beschriftung gedrängt", '!' too small, '>' too large); 0 without a scale line. named: for
// '!', the scale the line says is too small for the labels (the one chosen, or the one it
// names: "bei 1:25.0 zu klein ..."), 0 where it says only how far they were read
// ("Beschriftung bis 1:50.0 geprüft"); for '~', the scale it says they read at ("lesbar bei
// 1:15.0"), 0 where none; for '>', -1 where it says "Beschriftung gedrängt" too.
double Drawn_Scale(const std::string &list, double chosen, char *reason, double *named) {
    const char *head = "Ma\xe1stab 1:";
    const size_t at = list.find(head);
    *reason = '=';
    *named = 0;
    if (at == std::string::npos)
        return 0;
    const size_t end = list.find('\xaf', at);
    const std::string line = list.substr(at, end == std::string::npos ? 120 : end - at);
    const char *reads_at = ", lesbar bei 1:";
    if (line.find("passt nicht") != std::string::npos) {
        *reason = '>';
        if (line.find("gedr\x84ngt") != std::string::npos)
            *named = -1;
    } else if (line.find("gedr\x84ngt") != std::string::npos) {
        *reason = '~';
        const size_t by = line.find(reads_at);
        if (by != std::string::npos)
            *named = atof(line.c_str() + by + strlen(reads_at));
    } else if (line.find("(gew\x84hlt") != std::string::npos) {
        *reason = '!';
        const size_t by = line.find(", bei 1:");
        if (by != std::string::npos)
            *named = atof(line.c_str() + by + strlen(", bei 1:"));
        else if (line.find("zu klein") != std::string::npos)
            *named = chosen;
    }
    return atof(line.c_str() + strlen(head));
}

// Where set ("<host>-pages=<folder>"), each drawing the sweep draws is also written into the
// folder as a list of its own for scripts/check-page-throats to read its painted page, named
// by a hash of the list without its scale line ("<hash>.oli": a drawing drawn at the same
// scale for several chosen ones, its line aside, is painted once), and a line "PAGE <id>
// <chosen scale> <hash>" printed.
const char *Pages_Folder = nullptr;

// Writes the drawn list into the pages folder under its hash, once; the hash.
std::string Write_Page(const std::string &list) {
    // FNV-1a over the list's lines but its scale line.
    unsigned long long hash = 1469598103934665603ull;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        end = end == std::string::npos ? list.size() : end + 1;
        if (list.substr(at, end - at).find("Ma\xe1stab 1:") == std::string::npos)
            for (size_t k = at; k < end; ++k)
                hash = (hash ^ (unsigned char)list[k]) * 1099511628211ull;
        at = end;
    }
    char name[32];
    snprintf(name, sizeof name, "%016llx", hash);
    const std::string path = std::string(Pages_Folder) + "/" + name + ".oli";
    if (!std::filesystem::exists(path)) {
        // Written beside and renamed: the sweep's processes may write the same one at once.
        const std::string part = path + "." + std::to_string(getpid());
        FILE *page = fopen(part.c_str(), "wb");
        if (!page || fwrite(list.data(), 1, list.size(), page) != list.size() ||
            fclose(page) != 0 || rename(part.c_str(), path.c_str()) != 0) {
            fprintf(stderr, "scale_sweep: cannot write %s\n", path.c_str());
            exit(2);
        }
    }
    return name;
}

// A scale as the sweep's lines write it ("12.5", "40").
std::string Scale_Text(double scale) {
    char text[32];
    snprintf(text, sizeof text, "%g", scale);
    return text;
}

// The connection at every scale chosen: its line printed where it is drawable; 1 where a
// scale is "zu klein" finer than one drawn as chosen, or a scale line says a scale is too small
// for the labels that reads (untrue), or that they are crowded where they read or read where
// they do not; -1 where it is not drawable. Each drawing drawn as chosen with a plain line is
// read, and each drawn coarser for the page (its line naming only the page's reason): one
// whose labels do not read is a line "PLAIN DOES NOT READ". In the connection's line, '~'
// after a scale drawn coarser for the page: its line says "Beschriftung gedrängt" too.
int Sweep(Connection &c, const std::vector<double> &scales) {
    const Joint_Record &j = *c.drawn;
    std::string line = c.name;
    double coarsest_as_chosen = 0, finest_too_small = 1e9;
    std::vector<double> named_read, untrue;
    std::vector<std::string> faults;
    std::vector<std::pair<double, bool>> read; // each scale read once
    std::vector<std::string> pages;            // the "PAGE" lines
    auto reads = [&](double n) {
        for (const auto &r : read)
            if (r.first == n)
                return r.second;
        read.emplace_back(n, Joint_Drawing_Reads_At(&j, j.geometry.sides, n, j.loads.kind,
                                                    Run_Detail(c), nullptr, 0) > 0);
        return read.back().second;
    };
    for (double scale : scales) {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *list = open_memstream(&buffer, &size);
        Draw_Fitted_Joint_Sketch(&j, j.geometry.sides, scale, j.loads.kind, list,
                                 Run_Detail(c), 0);
        fclose(list);
        char reason;
        double named = 0;
        const double at = Drawn_Scale(std::string(buffer, size), scale, &reason, &named);
        if (at != 0 && Pages_Folder)
            pages.push_back("PAGE " + std::to_string(c.record.entry.id) + " " + Scale_Text(scale) +
                            " " + Write_Page(std::string(buffer, size)));
        free(buffer);
        if (at == 0)
            return -1;
        char fault[160] = "";
        if (reason == '=' && at == scale && !reads(scale))
            snprintf(fault, sizeof fault, "PLAIN DOES NOT READ %s 1:%g", c.name.c_str(), scale);
        else if (reason == '>' && named == 0 && !reads(at))
            snprintf(fault, sizeof fault, "PLAIN DOES NOT READ %s 1:%g (chosen 1:%g)",
                     c.name.c_str(), at, scale);
        else if (reason == '>' && named < 0 && reads(at))
            snprintf(fault, sizeof fault, "CONTRADICTION %s 1:%g said crowded, and its labels read",
                     c.name.c_str(), at);
        else if (reason == '~' && reads(scale))
            snprintf(fault, sizeof fault, "CONTRADICTION %s 1:%g said crowded, and its labels read",
                     c.name.c_str(), scale);
        else if (reason == '~' && named > 0 && !reads(named))
            snprintf(fault, sizeof fault,
                     "CONTRADICTION %s 1:%g said to read at 1:%g, where its labels do not",
                     c.name.c_str(), scale, named);
        if (fault[0])
            faults.push_back(fault);
        // Each scale a line names too small read once.
        if (reason == '!' && named > 0 &&
            std::find(named_read.begin(), named_read.end(), named) == named_read.end()) {
            named_read.push_back(named);
            if (Joint_Drawing_Reads_At(&j, j.geometry.sides, named, j.loads.kind, Run_Detail(c),
                                       nullptr, 0) > 0)
                untrue.push_back(named);
        }
        char word[64];
        snprintf(word, sizeof word, " %g%c%g%s", scale, reason, at,
                 reason == '>' && named < 0 ? "~" : "");
        line += word;
        if (reason == '=' || reason == '~')
            coarsest_as_chosen = std::max(coarsest_as_chosen, scale);
        else if (reason == '!')
            finest_too_small = std::min(finest_too_small, scale);
    }
    printf("%s\n", line.c_str());
    for (const std::string &p : pages)
        printf("%s\n", p.c_str());
    bool contradicts = false;
    for (const std::string &f : faults) {
        printf("%s\n", f.c_str());
        contradicts = contradicts || f.rfind("CONTRADICTION", 0) == 0;
    }
    if (contradicts)
        return 1;
    for (double named : untrue)
        printf("CONTRADICTION %s 1:%g named too small, and its labels read there\n",
               c.name.c_str(), named);
    if (!untrue.empty() && finest_too_small >= coarsest_as_chosen)
        return 1;
    if (finest_too_small < coarsest_as_chosen) {
        printf("CONTRADICTION %s 1:%g too small, 1:%g drawn as chosen\n", c.name.c_str(),
               finest_too_small, coarsest_as_chosen);
        return 1;
    }
    return 0;
}

// The connection's threshold and base, and how it reads at each scale.
void Report_Readings(Connection &c, const std::vector<double> &scales) {
    const Joint_Record &j = *c.drawn;
    const int detail = Run_Detail(c);
    double base = 0;
    const double threshold =
        Joint_Drawing_Scale_Threshold(&j, j.geometry.sides, j.loads.kind, detail, &base);
    printf("%s threshold 1:%g (base 1:%g)\n", c.name.c_str(), threshold, base);
    for (double scale : scales) {
        char counts[256];
        const int reads = Joint_Drawing_Reads_At(&j, j.geometry.sides, scale, j.loads.kind,
                                                 detail, counts, sizeof counts);
        printf("  1:%g %s: %s\n", scale, reads > 0 ? "reads" : "does not read", counts);
    }
}

// The connection's drawing at each scale exactly as a list of its own in folder; 0 on success.
int Write_Exact(Connection &c, int id, const std::vector<double> &scales, const char *folder) {
    for (double scale : scales) {
        char name[64];
        snprintf(name, sizeof name, "/%d_%g.oli", id, scale);
        FILE *file = fopen((std::string(folder) + name).c_str(), "wb");
        if (!file)
            return 1;
        Draw_Joint_Sketch(c.drawn, c.drawn->geometry.sides, nullptr, scale, c.drawn->loads.kind,
                          file, Run_Detail(c), 0);
        fclose(file);
    }
    return 0;
}

// The connection's position (input file and text) at scale in folder; 0 on success.
int Write_Position(Connection &c, int id, double scale, const std::string &name,
                   const char *folder) {
    c.record.options.graphics_scale = scale;
    const std::string stem = std::string(folder) + "/" + name + "_01";
    FILE *file = fopen((stem + ".INP").c_str(), "wb");
    FILE *text = fopen((stem + ".TXT").c_str(), "wb");
    int failed = !file || !text;
    if (file) {
        failed |= Write_Typified_Connection(file, &c.record);
        Save_Active_NAD_Name(file, 0);
        failed |= fclose(file) != 0;
    }
    if (text) {
        fprintf(text, "1:Anschluss %d\n", id);
        failed |= fclose(text) != 0;
    }
    return failed;
}

// The list the program writes for the connection's position at scale, refreshed in folder
// (its files removed before): empty where it could not be written.
std::string Refreshed_List(Connection &c, int id, double scale, const std::string &name,
                           const std::string &folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    if (Write_Position(c, id, scale, name, folder.c_str()) != 0)
        return "";
    const std::string stem = folder + "/" + name;
    const char *args[] = {STAHL_PROGRAM, stem.c_str(), "0", "1", "1", "-refresh", nullptr};
    pid_t pid;
    if (posix_spawn(&pid, STAHL_PROGRAM, nullptr, nullptr, const_cast<char **>(args), environ) !=
        0)
        return "";
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream list(stem + "_01.OLI", std::ios::binary);
    std::stringstream bytes;
    bytes << list.rdbuf();
    return bytes.str();
}

// The differences of the blocks as painted from the blocks as read, a line each; how many.
int Compare_Painted(const std::string &name, double chosen,
                    const std::vector<oli_layout::Painted_Drawing> &read,
                    const std::vector<oli_layout::Painted_Drawing> &painted) {
    const std::vector<list_drawing::Difference> found = list_drawing::Differences(read, painted);
    for (const list_drawing::Difference &d : found)
        if (d.text.empty())
            printf("DIFFERS %s chosen 1:%g block %zu: its labels in number or size\n",
                   name.c_str(), chosen, d.block);
        else
            printf("DIFFERS %s chosen 1:%g block %zu label %zu \"%s\": %.3f cm off\n",
                   name.c_str(), chosen, d.block, d.label, d.text.c_str(), d.off);
    return int(found.size());
}

// The list of the connection's first drawing as drawn here, chosen at scale.
std::string Drawn_Here(const Connection &c, double scale) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *list = open_memstream(&buffer, &size);
    Draw_Fitted_Joint_Sketch(c.drawn, c.drawn->geometry.sides, scale, c.drawn->loads.kind, list,
                             Run_Detail(c), 0);
    fclose(list);
    std::string bytes(buffer, size);
    free(buffer);
    return bytes;
}

// Whether the blocks drawn here are the blocks of the list the program wrote, record for
// record (their places on the page aside: the page sets them).
bool Same_Blocks(const std::vector<Graphic_Block_Value> &here,
                 const std::vector<Graphic_Block_Value> &printed) {
    if (here.size() != printed.size())
        return false;
    for (size_t b = 0; b < here.size(); ++b) {
        const Graphic_Block_Value &h = here[b], &p = printed[b];
        if (h.values != p.values || h.texts != p.texts || h.records.size() != p.records.size() ||
            !std::equal(h.window, h.window + 4, p.window))
            return false;
        for (size_t r = 0; r < h.records.size(); ++r)
            if (h.records[r].kind != p.records[r].kind ||
                h.records[r].count != p.records[r].count ||
                h.records[r].text_size != p.records[r].text_size)
                return false;
    }
    return true;
}

// The drawn scale a scale line names ("Maßstab 1:20.0 ..."), 0 where none.
double Drawn_Of(const std::string &line) {
    return line.empty() ? 0 : atof(line.c_str() + strlen("Ma\xe1stab 1:"));
}

// The connection's list chosen at the coarsest scale given tells its threshold (the scale it
// is drawn at there: the program's own decision for the joint it computes); chosen at that and
// at the scales given above it, the drawing printed is painted as it reads itself (the blocks of
// the list as the program wrote them), and at its threshold it reads. 1 where not, 0 where so,
// -1 where it is not drawable.
int Compare_Printed(Connection &c, int id, const std::string &name,
                    const std::vector<double> &scales, const std::string &work) {
    const Joint_Record &j = *c.drawn;
    // How many blocks the drawing has: the elevation and its views, as drawn here.
    std::vector<oli_layout::Painted_Drawing> here;
    double base = 0;
    const double own = Joint_Drawing_Scale_Threshold(&j, j.geometry.sides, j.loads.kind,
                                                     Run_Detail(c), &base);
    if (own <= 0 || Joint_Drawing_Reads_At(&j, j.geometry.sides, own, j.loads.kind,
                                           Run_Detail(c), nullptr, 0,
                                           &here) < 0 ||
        here.empty())
        return -1;
    const size_t blocks = here.size();
    double coarsest = 0;
    for (double s : scales)
        coarsest = std::max(coarsest, s);
    std::vector<Graphic_Block_Value> values;
    std::string line;
    if (!list_drawing::Blocks_From_Elevation(Refreshed_List(c, id, coarsest, name, work + "/printed"), blocks,
                               &values, &line)) {
        printf("DIFFERS %s: no drawing with a scale line at 1:%g\n", c.name.c_str(), coarsest);
        return 1;
    }
    const double threshold = Drawn_Of(line);
    int faults = 0;
    std::vector<double> chosen{threshold};
    for (double s : scales)
        if (s > threshold)
            chosen.push_back(s);
    bool reads = false;
    for (double scale : chosen) {
        const std::string list = Refreshed_List(c, id, scale, name, work + "/printed");
        std::vector<oli_layout::Painted_Drawing> read, painted;
        if (!list_drawing::Blocks_From_Elevation(list, blocks, &values, &line) ||
            !list_drawing::Painted_From_Elevation(list, blocks, &painted)) {
            printf("DIFFERS %s chosen 1:%g: no drawing with a scale line painted\n",
                   c.name.c_str(), scale);
            ++faults;
            continue;
        }
        // The sweep's figures are the program's only where it draws here what the program
        // draws: said where not.
        std::vector<Graphic_Block_Value> here;
        std::string here_line;
        if (!list_drawing::Blocks_From_Elevation(Drawn_Here(c, scale), blocks, &here,
                                                 &here_line) ||
            here_line != line || !Same_Blocks(here, values)) {
            printf("SWEEP DIFFERS %s chosen 1:%g: drawn here \"%s\", printed \"%s\"\n",
                   c.name.c_str(), scale, here_line.c_str(), line.c_str());
            ++faults;
        }
        const int read_whole = Read_Joint_Drawing_Blocks(values, &read);
        if (scale == threshold)
            reads = read_whole > 0;
        if (Drawn_Of(line) != threshold) {
            printf("DIFFERS %s chosen 1:%g: drawn at 1:%g, not at 1:%g\n", c.name.c_str(), scale,
                   Drawn_Of(line), threshold);
            ++faults;
        }
        faults += Compare_Painted(c.name, scale, read, painted) > 0;
    }
    printf("%s threshold 1:%g (base 1:%g here)%s\n", c.name.c_str(), threshold, base,
           reads ? "" : " PRINTED DOES NOT READ");
    return faults > 0 || !reads;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: scale_sweep <host> <first id> <last id> <scale>...\n");
        return 2;
    }
    const bool splice = strncmp(argv[1], "splice", 6) == 0;
    const bool third = strncmp(argv[1], "resistances", 11) == 0;
    // The example whose position each connection takes, and its files' stem.
    const std::string name = splice ? "POS2" : third ? "POS3" : "POS1";
    const bool reading = strstr(argv[1], "-read") != nullptr;
    const char *exact = strstr(argv[1], "-exact=") ? strchr(argv[1], '=') + 1 : nullptr;
    const char *writing = strstr(argv[1], "-write=") ? strchr(argv[1], '=') + 1 : nullptr;
    const bool printed = strstr(argv[1], "-printed") != nullptr;
    Pages_Folder = strstr(argv[1], "-pages=") ? strchr(argv[1], '=') + 1 : nullptr;
    const int first = atoi(argv[2]), last = atoi(argv[3]);
    std::vector<double> scales;
    for (int i = 4; i < argc; ++i)
        scales.push_back(atof(argv[i]));
    char work[] = "/tmp/scale_sweep_XXXXXX";
    if (!mkdtemp(work))
        return 2;
    bench::Set_Refresh_Environment(Source, work);
    const std::string input = Source + (splice  ? "/examples/beam-splice/POS2_01.INP"
                                        : third ? "/examples/ih-resistances/POS3_01.INP"
                                                : "/examples/ih-column-joint/POS1_01.INP");
    int contradictions = 0, drawable = 0, failed = 0;
    for (int id = first; id <= last; ++id) {
        Connection c;
        if (!Take_Connection(input, id, &c))
            continue;
        if (writing) {
            failed |= Write_Position(c, id, scales[0], name, writing);
        } else if (exact) {
            failed |= Write_Exact(c, id, scales, exact);
        } else if (reading) {
            Report_Readings(c, scales);
        } else if (printed) {
            const int compared = Compare_Printed(c, id, name, scales, work);
            drawable += compared >= 0;
            contradictions += compared > 0;
        } else {
            const int swept = Sweep(c, scales);
            drawable += swept >= 0;
            contradictions += swept > 0;
        }
        fflush(stdout);
        Release_Connection(&c);
    }
    printf("drawable %d, contradictions %d\n", drawable, contradictions);
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    return failed ? 2 : contradictions > 0;
}
