#include "material/steel_plate.h"

#include <cmath>
#include <cstring>

#include "base/message_sink.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"

void Init_Steel_Plate(Steel_Plate *p) {
    if (!p)
        return;
    // One fresh plate built once (a fresh material, no dimensions), then copied: the
    // component set-ups make a dozen fresh plates per load combination.
    static Steel_Plate fresh;
    static const bool built = [] {
        Init_Steel_Material(&fresh.material);
        fresh.t = fresh.b = fresh.l = 0.0;
        return true;
    }();
    (void)built;
    std::memcpy(static_cast<void *>(p), &fresh, sizeof *p);
}

void Copy_Steel_Plate(const Steel_Plate *src, Steel_Plate *dst) {
    if (!dst || src == dst)
        return;
    if (!src) {
        Init_Steel_Plate(dst);
        return;
    }
    // Byte for byte, as the material's copy: equal plates stay equal result-memory keys.
    std::memcpy(static_cast<void *>(dst), src, sizeof *dst);
}

int Compare_Steel_Plate(const Steel_Plate *a, const Steel_Plate *b) {
    if (!a || !b)
        return 0;
    if (std::fabs(a->t - b->t) > 0.01 || std::fabs(a->b - b->b) > 0.01 ||
        std::fabs(a->l - b->l) > 0.01)
        return 0;
    return Compare_Steel_Material(&a->material, &b->material);
}

// One failed dimension check: the list line and the message box.
static void _Report_Dimension(FILE *list, int show_messages, const char *prefix,
                              const char *list_format, const char *box_format, double value) {
    if (list)
        Write_Oli_Text(list, list_format, Oli_Line_Prefix, prefix, value, 1.0, Get_Not_Ok_Mark());
    if (show_messages) {
        char box[512];
        std::snprintf(box, sizeof box, box_format, prefix, value, 1.0);
        Show_Titled_Box("Blech", box);
    }
}

// Dimensions first, then the material for the plate's thickness. Without the
// material flag the material is derived all the same, but silently, and its
// result does not count.
int Prepare_Steel_Plate(Steel_Plate *p, FILE *list, int show_messages, unsigned flags,
                        const char *prefix) {
    if (!p)
        return 0;
    if (!prefix)
        prefix = "";
    int result = 0;
    if ((flags & PLATE_CHECK_THICKNESS) && p->t < 1.0) {
        _Report_Dimension(list, show_messages, prefix,
                          "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n",
                          "%sBlechdicke t = %.1lf mm < %.0lf mm", p->t);
        result = 1;
    }
    if ((flags & PLATE_CHECK_LENGTH) && p->l < 1.0) {
        _Report_Dimension(list, show_messages, prefix,
                          "%s%sBlechlänge l = %.1lf mm < %.0lf mm  %s\n",
                          "%sBlechlänge l = %.1lf mm < %.0lf mm", p->l);
        result = 1;
    }
    if ((flags & PLATE_CHECK_BREADTH) && p->b < 1.0) {
        _Report_Dimension(list, show_messages, prefix,
                          "%s%sBlechbreite b = %.1lf mm < %.0lf mm  %s\n",
                          "%sBlechbreite b = %.1lf mm < %.0lf mm", p->b);
        result = 1;
    }
    if (flags & PLATE_CHECK_MATERIAL)
        result |= Prepare_Steel_Material(&p->material, p->t, list, show_messages, prefix);
    else
        Prepare_Steel_Material(&p->material, p->t, nullptr, 0, prefix);
    return result;
}

int Limit_Plate_Thickness(Steel_Plate *p, const char *prefix, int show_messages) {
    if (!p)
        return 0;
    if (!p->material.user_values && p->t > 80.1) {
        if (show_messages) {
            char box[512];
            std::snprintf(box, sizeof box,
                          "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter "
                          "notwendig",
                          prefix ? prefix : "", p->t);
            Show_Titled_Box("Blech", box);
        }
        p->material.user_values = 1;
        return 1;
    }
    if (p->t > 80.0)
        p->t = 80.0;
    return 0;
}

// Version 0: the version, t b l, then the material's own text form.
int Write_Steel_Plate(FILE *f, const Steel_Plate *p) {
    if (!f || !p)
        return 1;
    if (std::fprintf(f, " %d\n", STEEL_PLATE_VERSION) < 0)
        return 1;
    if (std::fprintf(f, " %lf %lf %lf\n", p->t, p->b, p->l) < 0)
        return 1;
    return Write_Steel_Material(f, &p->material);
}

// The material is read as its own reader does, which prepares it for thickness 0:
// fy/fu hold the t <= 40 mm values until the owner prepares the plate for t.
int Read_Steel_Plate(FILE *f, Steel_Plate *p) {
    if (!f || !p)
        return 1;
    int version = 0;
    if (std::fscanf(f, "%d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, STEEL_PLATE_VERSION, 0))
        return 1;
    if (std::fscanf(f, "%lf%lf%lf", &p->t, &p->b, &p->l) != 3)
        return 1;
    return Read_Steel_Material(f, &p->material) ? 1 : 0;
}
