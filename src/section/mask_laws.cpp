// Stress-strain lines: record operations, named lines, bilinear steel and the law
// preparation. A law is at most ten segments in ascending strain order; each holds
// sigma = sigma0 + F f(u (eps - reference)) with one of the shapes of Law_Segment_Kind.
#include "section/mask_laws.h"

#include "base/memory.h"
#include "section/mask_internal.h"

#include <cmath>
#include <cstring>

namespace {

#define NAMED(name, number, type, beta, epsD, epsZ, epsu, exponent)                                \
    {                                                                                              \
        {&Mask_Type_Material, number, 0, 1}, type, (char *)name,                                   \
            {beta, beta, epsD, epsZ, epsu, 0., exponent, 0., 0., 0.}, nullptr, -1.0, 0, {}         \
    }

Stress_Strain_Line Named_Lines[] = {
    NAMED("B15", -15, 0x8001, 10500, -2, 0, -3.5, 2),
    NAMED("B25", -25, 0x8001, 17500, -2, 0, -3.5, 2),
    NAMED("B35", -35, 0x8001, 23000, -2, 0, -3.5, 2),
    NAMED("B45", -45, 0x8001, 27000, -2, 0, -3.5, 2),
    NAMED("B55", -55, 0x8001, 30000, -2, 0, -3.5, 2),
    NAMED("BSt 220/340", -220, 0x8002, 220000, -1.048, 1.048, 5, 1),
    NAMED("BSt 420 S", -420, 0x8002, 420000, -2, 2, 5, 1),
    NAMED("BSt 500 S", -500, 0x8002, 500000, -2.381, 2.381, 5, 1),
    NAMED("C12/15", -1215, 0x8001, 10500, -2, 0, -3.5, 2),
    NAMED("C16/20", -1620, 0x8001, 10500, -2, 0, -3.5, 2),
    NAMED("C20/25", -2025, 0x8001, 17500, -2, 0, -3.5, 2),
    NAMED("C25/30", -2530, 0x8001, 17500, -2, 0, -3.5, 2),
    NAMED("C30/37", -3037, 0x8001, 17500, -2, 0, -3.5, 2),
    NAMED("C35/45", -3545, 0x8001, 23000, -2, 0, -3.5, 2),
    NAMED("C40/50", -4050, 0x8001, 23000, -2, 0, -3.5, 2),
    NAMED("C45/55", -4555, 0x8001, 23000, -2, 0, -3.5, 2),
    NAMED("C50/60", -5060, 0x8001, 27000, -2, 0, -3.5, 2),
    NAMED("C55/67", -5567, 0x8001, 27000, -2.03, 0, -3.1, 2),
    NAMED("C60/75", -6075, 0x8001, 30000, -2.06, 0, -2.7, 1.9),
    NAMED("C70/85", -7085, 0x8001, 30000, -2.1, 0, -2.5, 1.8),
    NAMED("C80/95", -8095, 0x8001, 30000, -2.14, 0, -2.4, 1.7),
    NAMED("C90/105", -90105, 0x8001, 30000, -2.17, 0, -2.3, 1.6),
    NAMED("C100/115", -100115, 0x8001, 30000, -2.2, 0, -2.2, 1.55),
    NAMED("BSt 500 SA", -5001, 0x8002, 500000, -2.5, 2.5, 25, 1),
    NAMED("BSt 500 SB", -5002, 0x8002, 500000, -2.5, 2.5, 25, 1),
};

const Law_Segment Template_Segment = {0., 0., 0., 0., 0., 0., 1.0, 0., LAW_EMPTY};

char *Copy_Name(const char *name) {
    return name ? Mem_Strdup(__FILE__, __LINE__, "line name", name) : nullptr;
}

} // namespace

Stress_Strain_Line *New_Stress_Strain_Line(int number, unsigned type_word, const char *name,
                                           const Stress_Strain_Parameters *parameters) {
    if (!parameters)
        return nullptr;
    Stress_Strain_Line *line =
        (Stress_Strain_Line *)Mem_Calloc(__FILE__, __LINE__, "stress-strain line", 1, sizeof *line);
    if (!line)
        return nullptr;
    Init_Element_Header(line, &Mask_Type_Material, number, 0);
    line->type_word = type_word;
    if (name && !(line->name = Copy_Name(name))) {
        Mem_Free(__FILE__, __LINE__, "stress-strain line", line);
        return nullptr;
    }
    line->p = *parameters;
    line->link_factor = -1.0;
    return line;
}

void Delete_Stress_Strain_Line(Stress_Strain_Line *line) {
    if (!line)
        return;
    Mem_Free(__FILE__, __LINE__, "line name", line->name);
    Release_Element_Reference(line->linked);
    Mem_Free(__FILE__, __LINE__, "stress-strain line", line);
}

int Set_Stress_Strain_Parameters(Cross_Section_Mask *mask, Stress_Strain_Line *line,
                                 const Stress_Strain_Parameters *parameters) {
    if (!line || !parameters)
        return 0;
    line->p = *parameters;
    if (mask)
        mask->state &= ~(unsigned)MASK_LAWS_VALID;
    return 1;
}

int Copy_Stress_Strain_Line(Stress_Strain_Line *target, const Stress_Strain_Line *source) {
    if (!target || !source)
        return 0;
    if (target == source)
        return 1;
    char *name = nullptr;
    if (source->name && !(name = Copy_Name(source->name)))
        return 0;
    Mem_Free(__FILE__, __LINE__, "line name", target->name);
    target->name = name;
    target->type_word = source->type_word;
    target->p = source->p;
    Release_Element_Reference(target->linked);
    target->linked = source->linked;
    Add_Element_Reference(target->linked);
    target->link_factor = source->link_factor;
    target->linked_internal_number = source->linked_internal_number;
    return 1;
}

int Set_Stress_Strain_Link(Stress_Strain_Line *line, Stress_Strain_Line *linked, double factor) {
    if (!line)
        return 0;
    Release_Element_Reference(line->linked);
    line->linked = nullptr;
    line->linked_internal_number = 0;
    line->link_factor = factor;
    if (linked) {
        line->linked = linked;
        line->linked_internal_number = Get_Internal_Number(linked);
        Add_Element_Reference(linked);
    }
    return 1;
}

Stress_Strain_Line *Duplicate_Stress_Strain_Line(const Stress_Strain_Line *line) {
    if (!line)
        return nullptr;
    Stress_Strain_Line *copy =
        (Stress_Strain_Line *)Mem_Malloc(__FILE__, __LINE__, "stress-strain line", sizeof *copy);
    if (!copy)
        return nullptr;
    *copy = *line;
    copy->name = nullptr;
    if (line->name && !(copy->name = Copy_Name(line->name))) {
        Mem_Free(__FILE__, __LINE__, "stress-strain line", copy);
        return nullptr;
    }
    Add_Element_Reference(copy->linked);
    return copy;
}

Stress_Strain_Line *Find_Named_Stress_Strain_Line(const char *name) {
    if (!name)
        return nullptr;
    for (Stress_Strain_Line &line : Named_Lines)
        if (!strcmp(line.name, name))
            return &line;
    return nullptr;
}

int Make_Bilinear_Steel_Parameters(double E, double strength, double limit_strain, double hardening,
                                   Stress_Strain_Parameters *out) {
    if (!out)
        return 0;
    *out = Stress_Strain_Parameters{};
    const double eu = limit_strain > 0. ? limit_strain : 150.;
    const double B = 1000. * strength;
    if (B > eu * E)
        E = B / eu;
    double L = hardening;
    if (L > 0.9999 * E)
        L = 0.9999 * E;
    if (L < 0.)
        L = 0.;
    const double ey = (B - eu * L) / (E - L);
    out->betaD = out->betaZ = E * ey;
    out->epsD = -ey;
    out->epsZ = ey;
    out->epsu = eu;
    out->exponent = 1.;
    out->steigung = L;
    return 1;
}

// Side of a line: 1 compression-only, 2 two-sided.
static int Line_Side(const Stress_Strain_Line *line) {
    const unsigned type = line->type_word & SSL_TYPE_MASK;
    if (type == 1)
        return 1;
    if (type == 2)
        return 2;
    return line->p.epsu < 0. ? 1 : 2;
}

int Get_Material_Strain_Range(const Stress_Strain_Line *line, double *lower, double *upper) {
    if (!line || !lower || !upper)
        return 0;
    const int side = Line_Side(line);
    *lower = -fabs(line->p.epsu);
    *upper = side == 2 ? fabs(line->p.epsu) : MASK_OPEN_STRAIN;
    return side;
}

// ---------------------------------------------------------------------------
// Law preparation

namespace {

struct Law_Builder {
    Material_Law *law;
    int count;

    Law_Segment *Append() {
        if (count >= MAX_LAW_SEGMENTS)
            return nullptr;
        Law_Segment *s = &law->segments[count++];
        *s = Template_Segment;
        return s;
    }
    // Raises the slope jump of the segment appended before the last one.
    void Raise_Previous(double slope) {
        if (count >= 2)
            law->segments[count - 2].slope_jump += slope;
    }
};

// Shape of a rising branch by family and exponent.
int Branch_Kind(unsigned family, double n) {
    if (family == 2 || family == 4)
        return LAW_CUBIC_RATIONAL;
    if (family == 1 || family == 3)
        return LAW_RATIONAL;
    if (n == 2.)
        return LAW_PARABOLA;
    if (n == 1.)
        return LAW_LINEAR;
    return LAW_POWER;
}

// Families 0 to 4 and 7 or more.
void Build_Standard_Law(Law_Builder &b, const Stress_Strain_Parameters &p, unsigned family,
                        int side, double e, double o, bool extend, double aE) {
    const double betaD = p.betaD, betaZ = p.betaZ, epsD = p.epsD, epsZ = p.epsZ;
    const double st = p.steigung, n = p.exponent;
    Law_Segment *s;

    // (i) below the compressive limit
    s = b.Append();
    s->reference = o;
    s->upper = o;
    s->sigma0 = family == 4 ? 0. : (o - epsD) * st - betaD;
    if (extend) {
        s->kind = LAW_LINEAR;
        s->amplitude = aE;
        s->exponent = 1.;
        s->slope_jump = -aE;
    } else if (s->sigma0 != 0.) {
        s->kind = LAW_CONSTANT;
    }

    // (ii) plateau
    if (epsD > o) {
        s = b.Append();
        s->reference = epsD;
        s->upper = epsD;
        s->sigma0 = -betaD;
        if (family == 4) {
            if (n != 0.) {
                s->kind = LAW_LINEAR;
                s->amplitude = betaD / (o - epsD);
                s->exponent = 1.;
                s->slope_jump = -s->amplitude;
                b.Raise_Previous(s->amplitude);
            }
        } else if (family == 3) {
            if (n != 0.) {
                s->kind = LAW_RATIONAL;
                s->reference = 0.;
                s->sigma0 = 0.;
                s->amplitude = -betaD;
                s->scale = 1. / epsD;
                s->exponent = n;
                const double w = o / epsD;
                const double d = (n - 2.) * w + 1.;
                b.Raise_Previous(s->amplitude * s->scale * ((n - 2.) * w * w + 2. * w - n) /
                                 (d * d));
            }
        } else if (st == 0.) {
            if (betaD != 0.)
                s->kind = LAW_CONSTANT;
        } else {
            s->kind = LAW_LINEAR;
            s->amplitude = st;
            s->exponent = 1.;
            s->slope_jump = -st;
            b.Raise_Previous(st);
        }
    }

    // (iii) rising compression branch
    if (epsD < 0.) {
        s = b.Append();
        if (n != 0.) {
            s->amplitude = -betaD;
            s->scale = 1. / epsD;
            s->exponent = n;
            const double R = s->amplitude * s->scale;
            s->kind = Branch_Kind(family, n);
            if (s->kind == LAW_CUBIC_RATIONAL) {
                s->slope_jump = -1.5 * R;
            } else {
                s->slope_jump = -n * R;
                if (s->kind == LAW_LINEAR)
                    b.Raise_Previous(n * R);
            }
        }
    }

    // (iv) tension branch
    if (epsZ > 0.) {
        s = b.Append();
        s->upper = epsZ;
        s->scale = 1. / epsZ;
        if (side == 1) {
            if (betaZ != 0.) {
                s->kind = LAW_LINEAR;
                s->amplitude = betaZ;
                s->exponent = 1.;
                s->stress_jump = -betaZ;
                s->slope_jump = -betaZ / epsZ;
                b.Raise_Previous(betaZ / epsZ);
            }
        } else if (n != 0.) {
            s->amplitude = betaZ;
            s->exponent = n;
            s->kind = Branch_Kind(family, n);
            if (s->kind == LAW_CUBIC_RATIONAL) {
                b.Raise_Previous(1.5 * betaZ / epsZ);
            } else {
                b.Raise_Previous(n * betaZ / epsZ);
                if (s->kind == LAW_LINEAR)
                    s->slope_jump = -betaZ / epsZ;
            }
        }
    }

    // (v) beyond the tensile strength
    if (e > epsZ) {
        s = b.Append();
        s->reference = epsZ;
        s->sigma0 = side == 1 ? 0. : betaZ;
        s->upper = fmin(e, MASK_OPEN_STRAIN);
        if (st != 0.) {
            s->kind = LAW_LINEAR;
            s->amplitude = st;
            s->exponent = 1.;
            s->slope_jump = -st;
            b.Raise_Previous(st);
        } else if (s->sigma0 != 0.) {
            s->kind = LAW_CONSTANT;
        }
    }

    // (vi) beyond the tensile limit
    if (e < MASK_OPEN_STRAIN) {
        s = b.Append();
        s->reference = e;
        s->sigma0 = st * (e - epsZ) + betaZ;
        s->upper = MASK_OPEN_STRAIN;
        if (extend) {
            s->kind = LAW_LINEAR;
            s->amplitude = aE;
            s->exponent = 1.;
            s->slope_jump = -aE;
            b.Raise_Previous(aE);
        } else if (s->sigma0 != 0.) {
            s->kind = LAW_CONSTANT;
        }
    }
}

// Families 5 and 6: elastic with a circular transition to the strength.
void Build_Circular_Law(Law_Builder &b, const Stress_Strain_Parameters &p, unsigned family,
                        bool extend, double aE) {
    const double betaD = p.betaD, betaZ = p.betaZ, epsD = p.epsD, epsZ = p.epsZ;
    const double epsu = p.epsu, st = p.steigung, x = p.exponent;
    const double P = st > 0. ? betaZ / st : 0.;
    double a, A, V;
    if (betaD <= betaZ) {
        a = P;
        A = betaZ;
        V = 2.01;
    } else if (epsD > P) {
        a = epsD;
        A = betaD;
        V = fmax(st * (epsD - P) / (betaD - betaZ), 2.01);
    } else {
        a = P;
        A = betaD;
        V = 2.01;
    }
    double D, T, X;
    if (x < 0.) {
        if (A + x > 0.) {
            D = A + x;
            T = fmax(betaZ + x, 0.);
            X = P > 0. ? T / P : 0.;
        } else {
            D = T = X = 0.;
        }
    } else {
        D = A;
        T = betaZ;
        X = st;
    }
    const double W = V - 1., r = sqrt(V * (V - 2.));

    auto linear = [&](Law_Segment *s, double F) {
        s->kind = LAW_LINEAR;
        s->amplitude = F;
        s->exponent = 1.;
        s->slope_jump = -F;
        b.Raise_Previous(F);
    };
    Law_Segment *s;
    if (epsu < MASK_OPEN_STRAIN) {
        s = b.Append();
        s->reference = s->upper = -epsu;
        s->sigma0 = family == 5 ? -D : 0.;
        if (extend)
            linear(s, aE);
        else if (s->sigma0 != 0.)
            s->kind = LAW_CONSTANT;
    }
    if (epsu > epsZ) {
        s = b.Append();
        s->upper = -epsZ;
        if (family == 6) {
            s->reference = -epsu;
            linear(s, D / (epsZ - epsu));
        } else {
            s->kind = LAW_CONSTANT;
            s->sigma0 = -D;
        }
    }
    if (epsZ > a) {
        s = b.Append();
        s->upper = -a;
        s->kind = LAW_CONSTANT;
        s->sigma0 = -D;
    }
    if (P < a) {
        s = b.Append();
        s->upper = -P;
        s->kind = LAW_CIRCLE;
        s->reference = -a;
        s->sigma0 = -D;
        s->amplitude = W * (D - T) / (V - 2.);
        s->scale = r / (W * (a - P));
        s->exponent = V;
    }
    if (P > 0.) {
        s = b.Append();
        s->upper = 0.;
        linear(s, X);
        s = b.Append();
        s->upper = P;
        linear(s, st);
    }
    if (P < a) {
        s = b.Append();
        s->upper = a;
        s->kind = LAW_CIRCLE;
        s->reference = a;
        s->sigma0 = A;
        s->amplitude = W * (betaZ - A) / (V - 2.);
        s->scale = r / (W * (P - a));
        s->exponent = V;
    }
    if (epsZ > a) {
        s = b.Append();
        s->upper = epsZ;
        s->kind = LAW_CONSTANT;
        s->sigma0 = A;
    }
    if (epsu > epsZ) {
        s = b.Append();
        s->upper = epsu;
        if (family == 6) {
            s->reference = epsu;
            linear(s, A / (epsZ - epsu));
        } else {
            s->kind = LAW_CONSTANT;
            s->sigma0 = A;
        }
    }
    if (epsu < MASK_OPEN_STRAIN) {
        s = b.Append();
        s->reference = epsu;
        s->upper = MASK_OPEN_STRAIN;
        s->sigma0 = family == 5 ? A : 0.;
        if (extend)
            linear(s, aE);
        else if (s->sigma0 != 0.)
            s->kind = LAW_CONSTANT;
    }
}

// Merges neighbours that continue one another (constant or linear with no jump).
int Merge_Segments(Law_Segment *segments, int count, const Stress_Strain_Parameters &p) {
    if (count <= 1)
        return count;
    const double tiny = 1e-10 * (fabs(p.betaD) + fabs(p.betaZ));
    const double span = fabs(p.epsD) + fabs(p.epsZ);
    int kept = 1;
    for (int i = 1; i < count; i++) {
        Law_Segment &last = segments[kept - 1];
        const Law_Segment &next = segments[i];
        bool merge = false;
        if (next.kind == last.kind &&
            tiny > span * fabs(last.slope_jump) + fabs(last.stress_jump)) {
            if (last.kind == LAW_CONSTANT)
                merge = true;
            else if (last.kind == LAW_LINEAR &&
                     tiny > span * fabs(last.amplitude * last.scale - next.amplitude * next.scale))
                merge = true;
        }
        if (merge)
            last = next;
        else
            segments[kept++] = next;
    }
    return kept;
}

} // namespace

int _Build_Material_Law(Stress_Strain_Line *line, const Law_Options *options) {
    if (!line)
        return 0;
    const Law_Options opt = options ? *options : Law_Options{0, 0.};
    const Stress_Strain_Parameters &p = line->p;
    Material_Law *law = &line->law;
    const int side = Line_Side(line);
    const double e = side == 2 ? fabs(p.epsu) : MASK_OPEN_STRAIN;
    const double o = -fabs(p.epsu);

    if (opt.options & LAW_NO_OWN_PLANES) {
        law->own = Polar_Strain_Plane{};
    } else {
        law->own.theta = p.own_direction;
        law->own.eps0 = p.epsV;
        law->own.kappa = p.own_gradient;
    }

    bool extend = (opt.options & LAW_EXTEND) && opt.value > 0. &&
                  !((opt.options & LAW_NO_EXTEND_COMPRESSION) && side == 1) &&
                  !((opt.options & LAW_NO_EXTEND_TWO_SIDED) && side == 2);
    double aE = 0.;
    if (extend) {
        const double denominator = fabs(p.epsD) + fabs(p.epsZ);
        if (denominator > 0.)
            aE = opt.value * (fabs(p.betaD) + fabs(p.betaZ)) / denominator;
        else
            extend = false;
    }

    Law_Builder b = {law, 0};
    if (p.exponent >= 10000.) {
        Law_Segment *s = b.Append();
        s->upper = 0.;
        s->stress_jump = p.betaD + p.betaZ;
        if (p.betaD > 0.) {
            s->kind = LAW_CONSTANT;
            s->sigma0 = -p.betaD;
        }
        s = b.Append();
        s->upper = MASK_OPEN_STRAIN;
        if (p.betaZ > 0.) {
            s->kind = LAW_CONSTANT;
            s->sigma0 = p.betaZ;
        }
        law->count = 2;
        return 1;
    }
    const unsigned family = line->type_word >> 24;
    if (family == 5 || family == 6)
        Build_Circular_Law(b, p, family, extend, aE);
    else
        Build_Standard_Law(b, p, family, side, e, o, extend, aE);
    law->count = Merge_Segments(law->segments, b.count, p);
    return 1;
}

int Build_Material_Law(Stress_Strain_Line *line, const Law_Options *options) {
    return _Build_Material_Law(line, options);
}

// ---------------------------------------------------------------------------
// Evaluation


int Evaluate_Material_Law(const Material_Law *law, double eps, double *stress, double *tangent) {
    double sigma = 0., et = 0.;
    int found = 0;
    if (law) {
        const int i = _Find_Law_Segment(law, eps);
        if (i >= 0 && law->segments[i].kind != LAW_EMPTY) {
            _Eval_Law_Segment(&law->segments[i], eps, &sigma, &et);
            found = 1;
        }
    }
    if (stress)
        *stress = sigma;
    if (tangent)
        *tangent = et;
    return found;
}
