// The drawing's scale over the whole catalogue: every connection of the catalogue drawn as the
// column example's joint (at its HE300B) or as the beam splice example's splice, its scale
// chosen at each of the scales given, and the scale the list's first drawing is drawn at read
// from its scale line. A connection is drawable where it maps onto a joint and its drawing has
// a scale line. Printed: a line per connection ("<id> <designation>: <chosen>=<drawn>[!] ...",
// ! where drawn finer "zu klein für die Beschriftung", > where drawn coarser because the page
// does not take it), and a line per connection where a scale is "zu klein" finer than a scale
// drawn as chosen (a contradiction). The last line counts them; the exit status is 1 where
// there is one. scripts/scale-sweep runs it over the whole catalogue in parallel.
//   scale_sweep <host> <first id> <last id> <scale> [<scale> ...]
// host: "column" or "splice" ("third": the third example's joint, at its HE280A), or for a
// look at single connections
//   "<host>-read"            each one's threshold, and how each scale reads, counted;
//   "<host>-exact=<folder>"  its drawing at each scale exactly, whatever its labels, as a list
//                            of its own ("<id>_<scale>.oli" there);
//   "<host>-write=<folder>"  its position at the first scale, written into the folder (as the
//                            example's position: POS1, POS2 or POS3).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_position.h"
#include "drawing/joint_drawing.h"
#include "frame/catalogue.h"
#include "frame/joint_mapping.h"
#include "frame/position.h"
#include "joint/joint_record.h"
#include "material/nad_active.h"

namespace {

const std::string Source = STAHL_SOURCE_DIR;

// A connection of the catalogue in the example's position, and its joint.
struct Connection {
    Typified_Connection record = {};
    Joint_Record joint = {};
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
        Map_Connection_To_Joint(&c->record, &c->joint, 0) != 0) {
        Free_Typified_Connection(&c->record);
        return false;
    }
    c->name = std::to_string(id) + " " + c->record.entry.profile_name + " " +
              c->record.entry.connection_type + " " + c->record.entry.bolt_size + ":";
    return true;
}

void Release_Connection(Connection *c) {
    Release_Joint(&c->joint);
    Free_Typified_Connection(&c->record);
}

// The scale the first drawing is drawn at and its reason ('=' as chosen, '!' too small,
// '>' too large); 0 without a scale line.
double Drawn_Scale(const std::string &list, char *reason) {
    const char *head = "Ma\xe1stab 1:";
    const size_t at = list.find(head);
    *reason = '=';
    if (at == std::string::npos)
        return 0;
    const size_t end = list.find('\xaf', at);
    const std::string line = list.substr(at, end == std::string::npos ? 80 : end - at);
    if (line.find("zu klein") != std::string::npos)
        *reason = '!';
    else if (line.find("passt nicht") != std::string::npos)
        *reason = '>';
    return atof(line.c_str() + strlen(head));
}

// The connection at every scale chosen: its line printed where it is drawable; 1 where a
// scale is "zu klein" finer than one drawn as chosen, -1 where it is not drawable.
int Sweep(Connection &c, const std::vector<double> &scales) {
    const Joint_Record &j = c.joint;
    std::string line = c.name;
    double coarsest_as_chosen = 0, finest_too_small = 1e9;
    for (double scale : scales) {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *list = open_memstream(&buffer, &size);
        Draw_Fitted_Joint_Sketch(&j, j.geometry.sides, scale, j.loads.kind, list,
                                 c.record.options.result_detail, 0);
        fclose(list);
        char reason;
        const double at = Drawn_Scale(std::string(buffer, size), &reason);
        free(buffer);
        if (at == 0)
            return -1;
        char word[64];
        snprintf(word, sizeof word, " %g%c%g", scale, reason, at);
        line += word;
        if (reason == '=')
            coarsest_as_chosen = std::max(coarsest_as_chosen, scale);
        else if (reason == '!')
            finest_too_small = std::min(finest_too_small, scale);
    }
    printf("%s\n", line.c_str());
    if (finest_too_small < coarsest_as_chosen) {
        printf("CONTRADICTION %s 1:%g too small, 1:%g drawn as chosen\n", c.name.c_str(),
               finest_too_small, coarsest_as_chosen);
        return 1;
    }
    return 0;
}

// The connection's threshold and base, and how it reads at each scale.
void Report_Readings(Connection &c, const std::vector<double> &scales) {
    const Joint_Record &j = c.joint;
    const int detail = c.record.options.result_detail;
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
        Draw_Joint_Sketch(&c.joint, c.joint.geometry.sides, nullptr, scale, c.joint.loads.kind,
                          file, c.record.options.result_detail, 0);
        fclose(file);
    }
    return 0;
}

// The connection's position (input file and text) at scale in folder; 0 on success.
int Write_Position(Connection &c, int id, double scale, const char *position, const char *folder) {
    c.record.options.graphics_scale = scale;
    const std::string stem = std::string(folder) + "/" + position + "_01";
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

} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: scale_sweep <host> <first id> <last id> <scale>...\n");
        return 2;
    }
    const bool splice = strncmp(argv[1], "splice", 6) == 0;
    const bool reading = strstr(argv[1], "-read") != nullptr;
    const char *exact = strstr(argv[1], "-exact=") ? strchr(argv[1], '=') + 1 : nullptr;
    const char *writing = strstr(argv[1], "-write=") ? strchr(argv[1], '=') + 1 : nullptr;
    const int first = atoi(argv[2]), last = atoi(argv[3]);
    std::vector<double> scales;
    for (int i = 4; i < argc; ++i)
        scales.push_back(atof(argv[i]));
    char work[] = "/tmp/scale_sweep_XXXXXX";
    if (!mkdtemp(work))
        return 2;
    bench::Set_Refresh_Environment(Source, work);
    const bool third = strncmp(argv[1], "third", 5) == 0;
    const std::string input = Source + (splice  ? "/examples/beam-splice/POS2_01.INP"
                                        : third ? "/examples/ih-resistances/POS3_01.INP"
                                                : "/examples/ih-column-joint/POS1_01.INP");
    int contradictions = 0, drawable = 0, failed = 0;
    for (int id = first; id <= last; ++id) {
        Connection c;
        if (!Take_Connection(input, id, &c))
            continue;
        if (writing) {
            const char *position = splice ? "POS2" : third ? "POS3" : "POS1";
            failed |= Write_Position(c, id, scales[0], position, writing);
        } else if (exact) {
            failed |= Write_Exact(c, id, scales, exact);
        } else if (reading) {
            Report_Readings(c, scales);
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
