// The drawing's scale over the whole catalogue: every connection of the catalogue drawn as the
// column example's joint (at its HE300B) or as the beam splice example's splice, its scale
// chosen at each of the scales given, and the scale the list's first drawing is drawn at read
// from its scale line. A connection is drawable where it maps onto a joint and its drawing has
// a scale line. Printed: a line per connection ("<id> <designation>: <chosen>=<drawn>[!] ...",
// ! where drawn finer "zu klein für die Beschriftung", > where drawn coarser because the page
// does not take it), and a line per connection where a scale is "zu klein" finer than a scale
// drawn as chosen (a contradiction). The last line counts them; the exit status is 1 where
// there is one. scripts/scale-sweep runs it over the whole catalogue in parallel.
//   scale_sweep column|splice <first id> <last id> <scale> [<scale> ...]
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

std::string Read_Whole(const std::string &path) {
    std::string text;
    if (FILE *f = fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        fclose(f);
    }
    return text;
}

// The example's record as its input file stores it; 0 on success.
int Read_Example(const std::string &input, Typified_Connection *record) {
    const std::string text = Read_Whole(input);
    FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    if (!in)
        return 1;
    int failed = Read_Typified_Connection(in, record);
    failed |= Read_Old_EC2_NAD(in);
    Read_Active_NAD_Name(in);
    fclose(in);
    return failed;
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

} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: scale_sweep column|splice <first id> <last id> <scale>...\n");
        return 2;
    }
    // "column-read", "splice-read": the threshold and how each scale reads, counted.
    const bool splice = strncmp(argv[1], "splice", 6) == 0;
    const bool reading = strstr(argv[1], "-read") != nullptr;
    // "column-exact=<folder>": its drawing at each scale exactly, "<id>_<scale>.oli" there.
    const char *exact = strstr(argv[1], "-exact=") ? strstr(argv[1], "=") + 1 : nullptr;
    // "column-write=<folder>": the position of the connection written into the folder.
    const char *writing = strstr(argv[1], "-write=") ? strstr(argv[1], "=") + 1 : nullptr;
    const int first = atoi(argv[2]), last = atoi(argv[3]);
    std::vector<double> scales;
    for (int i = 4; i < argc; ++i)
        scales.push_back(atof(argv[i]));
    char work[] = "/tmp/scale_sweep_XXXXXX";
    if (!mkdtemp(work))
        return 2;
    bench::Set_Refresh_Environment(Source, work);
    const std::string input = Source + (splice ? "/examples/beam-splice/POS2_01.INP"
                                               : "/examples/ih-column-joint/POS1_01.INP");
    int contradictions = 0, drawable = 0;
    for (int id = first; id <= last; ++id) {
        Typified_Connection record = {};
        if (Read_Example(input, &record) != 0 || Read_Connection_Catalogue() != 0) {
            fprintf(stderr, "scale_sweep: cannot read %s or the catalogue\n", input.c_str());
            return 2;
        }
        record.entry.id = id;
        if (Copy_Catalogue_Entry_By_Id(&record.entry) != 0) {
            Free_Typified_Connection(&record);
            continue;
        }
        Joint_Record joint = {};
        if (Map_Connection_To_Joint(&record, &joint, 0) != 0) {
            Free_Typified_Connection(&record);
            continue;
        }
        std::string line = std::to_string(id) + " " + record.entry.profile_name + " " +
                           record.entry.connection_type + " " + record.entry.bolt_size + ":";
        double coarsest_as_chosen = 0, finest_too_small = 1e9;
        bool drawn = true;
        if (writing) {
            // The position of this connection at the first scale, for a look at its list.
            record.options.graphics_scale = scales[0];
            const std::string stem = std::string(writing) + (splice ? "/POS2_01" : "/POS1_01");
            FILE *file = fopen((stem + ".INP").c_str(), "wb");
            FILE *text = fopen((stem + ".TXT").c_str(), "wb");
            if (!file || !text)
                return 2;
            Write_Typified_Connection(file, &record);
            Save_Active_NAD_Name(file, 0);
            fprintf(text, "1:Anschluss %d\n", id);
            fclose(file);
            fclose(text);
            Release_Joint(&joint);
            Free_Typified_Connection(&record);
            continue;
        }
        if (exact) {
            // The drawing at each scale exactly, whatever its labels, as a list of its own.
            for (double scale : scales) {
                char name[64];
                snprintf(name, sizeof name, "/%d_%g.oli", id, scale);
                FILE *file = fopen((std::string(exact) + name).c_str(), "wb");
                if (!file)
                    return 2;
                Draw_Joint_Sketch(&joint, joint.geometry.sides, nullptr, scale, joint.loads.kind,
                                  file, record.options.result_detail, 0);
                fclose(file);
            }
            Release_Joint(&joint);
            Free_Typified_Connection(&record);
            continue;
        }
        if (reading) {
            double base = 0;
            const double threshold = Joint_Drawing_Scale_Threshold(
                &joint, joint.geometry.sides, joint.loads.kind, record.options.result_detail,
                &base);
            printf("%s threshold 1:%g (base 1:%g)\n", line.c_str(), threshold, base);
            for (double scale : scales) {
                char counts[160];
                const int reads =
                    Joint_Drawing_Reads_At(&joint, joint.geometry.sides, scale, joint.loads.kind,
                                           record.options.result_detail, counts, sizeof counts);
                printf("  1:%g %s: %s\n", scale, reads > 0 ? "reads" : "does not read", counts);
            }
            Release_Joint(&joint);
            Free_Typified_Connection(&record);
            continue;
        }
        for (double scale : scales) {
            char *buffer = nullptr;
            size_t size = 0;
            FILE *list = open_memstream(&buffer, &size);
            Draw_Fitted_Joint_Sketch(&joint, joint.geometry.sides, scale, joint.loads.kind, list,
                                     record.options.result_detail, 0);
            fclose(list);
            char reason;
            const double at = Drawn_Scale(std::string(buffer, size), &reason);
            free(buffer);
            if (at == 0) {
                drawn = false;
                break;
            }
            char word[64];
            snprintf(word, sizeof word, " %g%c%g", scale, reason, at);
            line += word;
            if (reason == '=')
                coarsest_as_chosen = std::max(coarsest_as_chosen, scale);
            else if (reason == '!')
                finest_too_small = std::min(finest_too_small, scale);
        }
        if (drawn) {
            ++drawable;
            printf("%s\n", line.c_str());
            if (finest_too_small < coarsest_as_chosen) {
                ++contradictions;
                printf("CONTRADICTION %d: 1:%g too small, 1:%g drawn as chosen\n", id,
                       finest_too_small, coarsest_as_chosen);
            }
        }
        fflush(stdout);
        Release_Joint(&joint);
        Free_Typified_Connection(&record);
    }
    printf("drawable %d, contradictions %d\n", drawable, contradictions);
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    return contradictions > 0;
}
