// Section values of parametrised profiles.
//
// A root fillet of radius r adds a spandrel K r² outside its corner, a toe radius removes
// one inside its plate corner; each acts at its centroid E r from both sides of the
// corner, its own moments neglected. Weld legs add no area, they only shorten the free
// widths. The trough's void between its webs is subtracted also when the flange has
// been widened to exactly the width of the webs: its clear width at the flange is then
// taken as 0, never as a small negative number that would drop the void.
#include "profile/profile_values.h"

#include <cmath>

#include "base/numeric.h"

// Works out section values (area, perimeter, shear areas, centroid, second moments, torsion of a
// rectangle) from a record's input dimensions by a switch on its type code. The functions take the
// record as const and only return results, so the caller stores them, and the order matters: the
// shear areas read rec->A, and the second moments read rec->z_s and rec->y_s, which must already
// hold the centroid. Type codes without a case give back the stored A, U, I_y or I_z; the other
// functions return 0 for them.
static const double K = 0.21460183660255172; // 1 - pi/4
// The spandrel's centroid lies (10 - 3 pi)/(12 - 3 pi) = 0.57522/2.57522 = 0.22337 radii from each
// side of its corner. K and E belong together: wherever an area K r² enters a moment, its lever
// arm is shifted by E r.
static const double E = 0.22337;
static const double PI = 3.14159265358979323846;

// Only the z shear area asks this; the other functions list the same five codes in their switches,
// so a further code of this family has to be added in both places.
static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

static double _Sq(double x) {
    return x * x;
}

// In types with two separate flanges lo goes with t_fo and lu with t_fu. When the record is rolled
// the same values serve as rounding radii in the K terms. rho is the toe radius, except in type 8,
// where it rounds the inner corners and lo the outer ones.
struct Legs {
    double lo, lu, rho;
};

// The struct starts uninitialised, so this relies on the call to set all three values.
static Legs _Legs(const Profile_Record *rec) {
    Legs legs;
    Get_Profile_Weld_Legs(rec, &legs.lo, &legs.lu, &legs.rho);
    return legs;
}

// Trough geometry: c = cos, s = tan of the web angle, w the horizontal web width, W the
// outer width under the flange, a_i and b_i the clear widths under the flange and at the
// foot (a_i at least 0).
struct Trough {
    double c, s, w, W, a_i, b_i;
};

// Example: h 200, b_fo 100, b_fu 300, t_fo 10, t_w 8 give s = 200/400 = 0.5 and c = 0.894, hence w
// = 8.94, W = 100 + 2 * 10 * 0.5 = 110, a_i = 110 - 17.89 = 92.11 and b_i = 282.11.
static Trough _Trough(const Profile_Record *rec) {
    Trough t;
    double theta = 0.0;
    // Widths within 0.001 of each other count as upright webs; the exact 1 and 0 set below then
    // keep w equal to t_w and W equal to b_fo.
    if (std::fabs(rec->b_fu - rec->b_fo) > 0.001)
        theta = std::atan((rec->b_fu - rec->b_fo) / (2.0 * rec->h));
    t.c = theta == 0.0 ? 1.0 : std::cos(theta);
    t.s = theta == 0.0 ? 0.0 : std::tan(theta);
    // t_w is measured square to the web, so a horizontal cut through the sloping web is longer by
    // 1/cos.
    t.w = rec->t_w / t.c;
    t.W = rec->b_fo + 2.0 * rec->t_fo * t.s;
    t.a_i = std::fmax(t.W - 2.0 * t.w, 0.0);
    t.b_i = rec->b_fu - 2.0 * t.w;
    return t;
}

// The trough's flange band: area and centroid depth; own moment of area in *own.
static double _Trough_Band(const Profile_Record *rec, const Trough &t, double *depth, double *own) {
    // The band is b_fo wide at its upper face and W wide at its lower one; depth is measured down
    // from the upper face. Both outputs are zeroed first, so callers can use them even when the
    // area returned is 0.
    double b = rec->b_fo, tf = rec->t_fo, W = t.W;
    *depth = 0.0;
    *own = 0.0;
    if (b < 0.001 || tf < 0.001 || W < b - 0.001)
        return 0.0;
    // The trapezoid's centroid lies (tf/3)(W + 2b)/(W + b) above its wide lower face, and the
    // depth is the rest of tf. With b 100, W 110 and tf 10 that is 4.92, so the depth is 5.08, a
    // little below the middle.
    if (W > b + 0.001) {
        *depth = tf - (tf / 3.0) * (W + 2.0 * b) / (W + b);
        *own = tf * tf * tf * (W * W + 4.0 * W * b + b * b) / (36.0 * (W + b));
        return tf * (W + b) / 2.0;
    }
    *depth = tf / 2.0;
    *own = b * tf * tf * tf / 12.0;
    return b * tf;
}

// Area inside the outer outline over the full height, flange included. An outline that narrows
// downwards by more than 0.001 yields 0.
static double _Trough_Outer_Area(const Profile_Record *rec) {
    double h = rec->h, a = rec->b_fo, b = rec->b_fu;
    if (a < 0.001 || h < 0.001 || a - 0.001 > b)
        return 0.0;
    return b > a + 0.001 ? h * (a + b) / 2.0 : h * a;
}

// The clear space below the flange, from a_i down to b_i. In the 200 high example of _Trough it is
// 190 * (92.11 + 282.11)/2 = 35551, which leaves 40000 - 35551 = 4449 of steel.
static double _Trough_Void_Area(const Profile_Record *rec, const Trough &t) {
    double h = rec->h - rec->t_fo;
    if (h < 0.001 || t.a_i - 0.001 > t.b_i)
        return 0.0;
    return t.b_i > t.a_i + 0.001 ? h * (t.a_i + t.b_i) / 2.0 : h * t.a_i;
}

// Second moment of a symmetric trapezoid (widths a, b, height H) about its axis.
static double _Trapezoid_I(double a, double b, double H) {
    return H * (a + b) * (a * a + b * b) / 48.0;
}

// The straight part of the web, clear of flanges and of roundings or weld legs. Nothing stops the
// result from going negative when flanges and legs together exceed h.
double Calc_Profile_Web_Depth(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h;
    switch (rec->type) {
    case 1:
        return h;
    case 3:
    case 11:
    case 15:
        return h - rec->t_fo - g.lo;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
    case 16:
        return h - rec->t_fo - rec->t_fu - g.lo - g.lu;
    // These types carry both flange thicknesses in t_fo, so it is taken off twice and t_fu is not
    // read.
    case 6:
    case 12:
    case 14:
        return h - 2.0 * rec->t_fo - 2.0 * g.lo;
    // The inner corner radius rho ends the straight wall here, not lo, which is the outer one.
    case 8:
        return h - 2.0 * rec->t_fo - 2.0 * g.rho;
    case 9:
        return h - 2.0 * rec->t_w;
    // Measured along the slope: a clear height of 190 with c = 0.894 gives 212.4.
    case 17:
        return (h - rec->t_fo) / _Trough(rec).c;
    default:
        return 0.0;
    }
}

// The flag top matters only to types whose two flanges have their own widths (the I-like ones and
// 16); the rest work from b_fo whatever it says.
double Calc_Profile_Flange_Outstand(const Profile_Record *rec, int top) {
    Legs g = _Legs(rec);
    double leg = top ? g.lo : g.lu;
    double b = top ? rec->b_fo : rec->b_fu;
    switch (rec->type) {
    case 3:
    case 6:
    case 12:
        return rec->b_fo - rec->t_w - g.lo;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return (b - rec->t_w) / 2.0 - leg;
    // For this closed section and for 16 and 17 the value is the clear width between the two webs,
    // not a free overhang.
    case 8:
        return rec->b_fo - 2.0 * rec->t_w - 2.0 * g.rho;
    // In type 14 b_fo spans both flanges, each (b_fo + t_w)/2 wide. With b_fo 190 and t_w 10 a
    // flange is 100 wide and stands out 90 before the leg comes off.
    case 11:
    case 14:
    case 15:
        return (rec->b_fo - rec->t_w) / 2.0 - g.lo;
    case 16:
        return b - 2.0 * rec->t_w - 2.0 * leg;
    case 17:
        return _Trough(rec).a_i;
    default:
        return 0.0;
    }
}

// Plates are summed as rectangles without overlap, then a rolled record gets its roundings: plus K
// r² for each root fillet, minus K rho² for each toe.
double Calc_Profile_Area(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu,
           tu = rec->t_fu, r = rec->r, rho = g.rho;
    bool rolled = rec->rolled == 1;
    double hw = h - to - tu;
    switch (rec->type) {
    case 1:
        return h * tw;
    case 2:
        return PI / 4.0 * h * h;
    case 3:
        return bo * to + tw * (h - to) + (rolled ? K * (r * r - 2.0 * rho * rho) : 0.0);
    // Four root fillets, two per flange, and no toe radius. Example: h 200, t_w 5.6, flanges 100 x
    // 8.5, legs 12: 1024.8 + 1700 + 4 * K * 144 = 2848.4.
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return tw * hw + bo * to + bu * tu + (rolled ? 2.0 * K * (g.lo * g.lo + g.lu * g.lu) : 0.0);
    case 6:
    case 12:
        return 2.0 * bo * to + tw * (h - 2.0 * to) + (rolled ? 2.0 * K * (r * r - rho * rho) : 0.0);
    case 8:
        // Four inner corners add material and four outer ones remove it, hence the opposite signs
        // of rho and lo.
        return 2.0 * (bo * to + tw * (h - 2.0 * to)) +
               (rolled ? 4.0 * K * (rho * rho - g.lo * g.lo) : 0.0);
    case 9:
        return PI * tw * (h - tw);
    case 11:
    case 15:
        return bo * to + tw * (h - to) + (rolled ? 2.0 * K * (r * r - rho * rho) : 0.0);
    case 14:
        return tw * (h - 2.0 * to) + (tw + bo) * to +
               (rolled ? 2.0 * K * (r * r - rho * rho) : 0.0);
    case 16:
        return (bo + 2.0 * rec->b_uo) * to + 2.0 * tw * hw + (bu + 2.0 * rec->b_uu) * tu;
    // Outer outline less void, while the centroid sums flange band and webs; as long as a_i is not
    // held at 0 both ways give the same area, 4449 in the example of _Trough.
    case 17: {
        Trough t = _Trough(rec);
        return _Trough_Outer_Area(rec) - _Trough_Void_Area(rec, t);
    }
    default:
        return rec->A;
    }
}

// Rounding a corner replaces two straight pieces of length r by an arc of pi r/2, so each root or
// toe shortens the outline by 2 K r. The factors count corners: 8 K rho stands for four toes.
double Calc_Profile_Perimeter(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu, rho = g.rho;
    bool rolled = rec->rolled == 1;
    switch (rec->type) {
    case 1:
        return 2.0 * (h + tw);
    case 2:
    case 9:
        return PI * h;
    case 3:
        return (2.0 * h - to) + (2.0 * bo - tw) - (rolled ? 2.0 * K * g.lo + 4.0 * K * rho : 0.0);
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        // Example: h 200, t_w 5.6, flanges 100 wide, legs 12 and rho 0: 2 * 394.4 = 788.8, less 4
        // K * 24 = 20.6, gives 768.2.
        return 2.0 * (bo + h - tw + bu) - (rolled ? 8.0 * K * rho + 4.0 * K * (g.lo + g.lu) : 0.0);
    case 6:
    case 12:
        return 2.0 * (h - to) + 4.0 * bo - 2.0 * tw - (rolled ? 4.0 * K * (g.lo + rho) : 0.0);
    case 8:
        return 2.0 * (h + bo) - (rolled ? 8.0 * K * g.lo : 0.0);
    case 11:
    case 15:
        return 2.0 * (bo - tw) + h + to - (rolled ? 4.0 * K * (g.lo + rho) : 0.0);
    case 14:
        return 2.0 * (h + bo) - (rolled ? 4.0 * K * (g.lo + rho) : 0.0);
    case 16:
        return 2.0 * (h + rec->b_uo + rec->b_uu) + bo + bu;
    case 17:
        return bo + bu + 2.0 * h / _Trough(rec).c;
    default:
        return rec->U;
    }
}

// EN 1993-1-1, 6.2.6(3) with eta = 1.
double Calc_Profile_Shear_Area_z(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double A = rec->A, h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu,
           tu = rec->t_fu, r = rec->r;
    double hw = h - to - tu;
    int type = rec->type;
    // The factor is 2/pi, the standard's value for circular hollow sections.
    if (type == 9)
        return 0.6366197723675814 * A;
    if (type == 1 || type == 2)
        return A;
    // The vertical share of the sloping webs: their area 2 t_w (h - t_fo)/c times the cosine c, so
    // the angle cancels out.
    if (type == 17)
        return 2.0 * tw * (h - to);
    if (rec->rolled) {
        // The flanges come off the whole area and the strip of web and fillets running through
        // them goes back on, but never less than the plain web. With A 2848.4 in the example of
        // the area: 2848.4 - 1700 + 47.6 + 204 = 1400, above 5.6 * 183 = 1024.8.
        if (_Is_I_Like(type))
            return std::fmax(A - bo * to - bu * tu + (tw / 2.0) * (to + tu) + g.lo * to + g.lu * tu,
                             tw * hw);
        switch (type) {
        case 6:
        case 12:
            return A - 2.0 * bo * to + (tw + r) * to;
        case 11:
        case 15:
            return A - bo * to + (tw + 2.0 * r) * to / 2.0;
        case 3:
        case 8:
            return A * h / (bo + h);
        case 14:
            return tw * (h - 2.0 * to) + 2.0 * K * g.lo * g.lo + (tw / 2.0 + g.lo) * to;
        default:
            return 0.0;
        }
    }
    if (_Is_I_Like(type) || type == 3)
        return tw * hw;
    switch (type) {
    case 6:
    case 12:
    case 14:
        // One web between two flanges of t_fo (t_fu is 0 for these types): counted once and
        // without the flanges, as for the welded I.
        return tw * (h - 2.0 * to);
    case 8:
    case 16:
        return 2.0 * tw * hw;
    // The web counts up to the middle of the flange's thickness.
    case 11:
    case 15:
        return (h - to / 2.0) * tw;
    default:
        return 0.0;
    }
}

// Unlisted types get whatever the z direction leaves of rec->A, so a change to the z shear area
// changes this result too.
double Calc_Profile_Shear_Area_y(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    switch (rec->type) {
    case 1:
    case 2:
        return rec->A;
    case 9:
        return 0.6366197723675814 * rec->A;
    case 14:
        return (rec->b_fo + rec->t_w) * rec->t_fo - 2.0 * K * g.rho * g.rho;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return rec->b_fo * rec->t_fo + rec->b_fu * rec->t_fu;
    default:
        return rec->A - Calc_Profile_Shear_Area_z(rec);
    }
}

// Returns 1 with the distance in *value, or 0 with *value untouched, as for type 1, which has no
// case here. S is the first moment and Ab the area belonging to it; any term added to one needs
// its partner in the other.
int Calc_Profile_Centroid_z(const Profile_Record *rec, double *value) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu,
           tu = rec->t_fu, r = rec->r, rho = g.rho;
    bool rolled = rec->rolled == 1;
    double hw = h - to - tu;
    double S = 0.0, Ab = 0.0;
    switch (rec->type) {
    case 2:
    case 9:
    case 14:
    case 6:
    case 12:
    case 8:
        *value = h / 2.0;
        return 1;
    // Type 3 is measured from the free end of the upright leg, so its flange lies at the far end,
    // near h. The other types with a flange on top measure from that flange's outer face.
    case 3:
        S = tw * (h - to) * (h - to) / 2.0 + bo * to * (h - to / 2.0);
        Ab = tw * (h - to) + bo * to;
        if (rolled) {
            // The two toes share one term: one sits at E rho from the free end, the other at h -
            // t_fo + E rho, and their distances add up to h - t_fo + 2 E rho.
            S += K * r * r * (h - to - E * r) - K * rho * rho * (h - to + 2.0 * E * rho);
            Ab += K * r * r - 2.0 * K * rho * rho;
        }
        break;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        S = tw * hw * (to + hw / 2.0) + bo * to * to / 2.0 + bu * tu * (h - tu / 2.0);
        Ab = tw * hw + bo * to + bu * tu;
        if (rolled) {
            S += 2.0 * K * g.lo * g.lo * (to + E * g.lo) +
                 2.0 * K * g.lu * g.lu * (h - tu - E * g.lu);
            Ab += 2.0 * K * (g.lo * g.lo + g.lu * g.lu);
        }
        break;
    case 11:
    case 15:
        S = bo * to * to / 2.0 + tw * (h - to) * (to + (h - to) / 2.0);
        Ab = bo * to + tw * (h - to);
        if (rolled) {
            S += 2.0 * K * r * r * (to + E * r) - 2.0 * K * rho * rho * (to - E * rho);
            Ab += 2.0 * K * (r * r - rho * rho);
        }
        break;
    case 16:
        S = (bo + 2.0 * rec->b_uo) * to * to / 2.0 + 2.0 * tw * hw * (to + hw / 2.0) +
            (bu + 2.0 * rec->b_uu) * tu * (h - tu / 2.0);
        Ab = (bo + 2.0 * rec->b_uo) * to + 2.0 * tw * hw + (bu + 2.0 * rec->b_uu) * tu;
        break;
    // In the example of _Trough the band gives 1050 * 5.08 and the webs 3399 * 105, which over an
    // area of 4449 puts the centroid at 81.4.
    case 17: {
        Trough t = _Trough(rec);
        double depth, own;
        double band = _Trough_Band(rec, t, &depth, &own);
        double web = (h - to) * t.w;
        S = band * depth + 2.0 * web * (h + to) / 2.0;
        Ab = band + 2.0 * web;
        break;
    }
    default:
        return 0;
    }
    // Guards the division when the dimensions are zero or cancel out; the caller then learns from
    // the 0 that there is no centroid.
    if (S > 0.001 && Ab > 0.001) {
        *value = S / Ab;
        return 1;
    }
    return 0;
}

// Distances run from the outer edge of the section, but the result is stored negative; the second
// moments turn it back with y = -rec->y_s. Types without a case return 0 and leave *value alone.
int Calc_Profile_Centroid_y(const Profile_Record *rec, double *value) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, r = rec->r, rho = g.rho;
    bool rolled = rec->rolled == 1;
    double Sy = 0.0, Ab = 0.0;
    switch (rec->type) {
    case 2:
    case 9:
        *value = -h / 2.0;
        return 1;
    case 14:
        *value = -bo / 2.0;
        return 1;
    case 17:
        *value = -rec->b_fu / 2.0;
        return 1;
    // Half the wider of the two flanges, overhangs included, since the outer edge belongs to
    // whichever reaches further.
    case 16:
        *value = -std::fmax(bo + 2.0 * rec->b_uo, rec->b_fu + 2.0 * rec->b_uu) / 2.0;
        return 1;
    case 3:
        Sy = tw * (h - to) * tw / 2.0 + bo * to * bo / 2.0;
        Ab = tw * (h - to) + bo * to;
        if (rolled) {
            Sy += K * r * r * (tw + E * r) - K * rho * rho * (tw + bo - 2.0 * E * rho);
            Ab += K * r * r - 2.0 * K * rho * rho;
        }
        break;
    case 6:
    case 12:
        Sy = 2.0 * bo * to * bo / 2.0 + tw * (h - 2.0 * to) * tw / 2.0;
        Ab = 2.0 * bo * to + tw * (h - 2.0 * to);
        if (rolled) {
            Sy += 2.0 * K * r * r * (tw + E * r) - 2.0 * K * rho * rho * (bo - E * rho);
            Ab += 2.0 * K * (r * r - rho * rho);
        }
        break;
    default:
        return 0;
    }
    if (Sy > 0.001 && Ab > 0.001) {
        *value = -Sy / Ab;
        return 1;
    }
    return 0;
}

// Parallel-axis sums about z_s: each rectangle brings its own moment and area times distance
// squared. K * _Sq(r * d) is the same for a rounding, its area K r² times d², so the radius
// belongs inside the square.
double Calc_Profile_I_y(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu,
           tu = rec->t_fu, r = rec->r, rho = g.rho, z = rec->z_s;
    bool rolled = rec->rolled == 1;
    double hw = h - to - tu;
    switch (rec->type) {
    case 1:
        return h * h * h * tw / 12.0;
    case 2:
        return PI / 4.0 * std::pow(h / 2.0, 4);
    case 9:
        return PI / 4.0 * (std::pow(h / 2.0, 4) - std::pow((h - 2.0 * tw) / 2.0, 4));
    case 3: {
        double H = h - to;
        double I = tw * H * (_Sq(H / 2.0 - z) + H * H / 12.0) +
                   bo * to * (_Sq(h - z - to / 2.0) + to * to / 12.0);
        if (rolled)
            I += K * _Sq(r * (h - z - to - E * r)) -
                 K * rho * rho * (_Sq(E * rho - z) + _Sq(h - z - to + E * rho));
        return I;
    }
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: {
        // Example: h 200, t_w 5.6, flanges 100 x 8.5, legs 12 and z_s 100: flanges 15.60e6, web
        // 2.86e6, fillets 0.98e6, together 19.43e6.
        double I = bo * to * (_Sq(z - to / 2.0) + to * to / 12.0) +
                   bu * tu * (_Sq(h - z - tu / 2.0) + tu * tu / 12.0) +
                   tw * hw * (_Sq(z - to - hw / 2.0) + hw * hw / 12.0);
        if (rolled)
            I += 2.0 * K * (_Sq(g.lo * (z - to - E * g.lo)) + _Sq(g.lu * (h - z - tu - E * g.lu)));
        return I;
    }
    case 6:
    case 12: {
        double I = 2.0 * bo * to * (_Sq(z - to / 2.0) + to * to / 12.0) +
                   tw * (h - 2.0 * to) * (_Sq(z - h / 2.0) + _Sq(h - 2.0 * to) / 12.0);
        if (rolled)
            I += 2.0 * K * _Sq(r * (z - to - E * r)) - 2.0 * K * _Sq(rho * (z - to + E * rho));
        return I;
    }
    case 8: {
        // The web term has no lever arm and divides by 6 for two webs, so it presumes z_s at h/2.
        double I = 2.0 * bo * to * (_Sq(z - to / 2.0) + to * to / 12.0) +
                   tw * std::pow(h - 2.0 * to, 3) / 6.0;
        if (rolled)
            I += 4.0 * K * _Sq(rho * (z - to - E * rho)) - 4.0 * K * _Sq(g.lo * (z - E * g.lo));
        return I;
    }
    case 11:
    case 15: {
        double H = h - to;
        double I = tw * H * (_Sq(z - to - H / 2.0) + H * H / 12.0) +
                   bo * to * (_Sq(z - to / 2.0) + to * to / 12.0);
        if (rolled)
            I += 2.0 * K * _Sq(r * (z - to - E * r)) - 2.0 * K * _Sq(rho * (z - to + E * rho));
        return I;
    }
    case 14: {
        double I = (bo + tw) * to * (_Sq(z - to / 2.0) + to * to / 12.0) +
                   tw * std::pow(h - 2.0 * to, 3) / 12.0;
        if (rolled)
            I += K * r * r * (_Sq(to - z + E * r) + _Sq(h - z - to - E * r)) -
                 K * rho * rho * (_Sq(to - z - E * rho) + _Sq(h - z - to + E * rho));
        return I;
    }
    case 16:
        return 2.0 * tw * hw * (_Sq(z - to - hw / 2.0) + hw * hw / 12.0) +
               (bo + 2.0 * rec->b_uo) * to * (to * to / 12.0 + _Sq(z - to / 2.0)) +
               (bu + 2.0 * rec->b_uu) * tu * (tu * tu / 12.0 + _Sq(h - z - tu / 2.0));
    case 17: {
        Trough t = _Trough(rec);
        double depth, own;
        double band = _Trough_Band(rec, t, &depth, &own);
        double H = h - to;
        // Every horizontal cut through a sloping web has the same width w, so H²/12 is exact
        // despite the slope.
        return own + band * _Sq(depth - z) + 2.0 * t.w * H * (_Sq(to - z + H / 2.0) + H * H / 12.0);
    }
    default:
        return rec->I_y;
    }
}

// Types symmetric about the z axis are built directly on that axis and ignore y_s; types 3, 6, 8,
// 12 and 14 read it, so theirs must be set beforehand.
double Calc_Profile_I_z(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, bu = rec->b_fu,
           tu = rec->t_fu, r = rec->r, rho = g.rho, y = -rec->y_s;
    bool rolled = rec->rolled == 1;
    double hw = h - to - tu;
    switch (rec->type) {
    case 1:
        return tw * tw * tw * h / 12.0;
    case 2:
        return PI / 4.0 * std::pow(h / 2.0, 4);
    case 9:
        return PI / 4.0 * (std::pow(h / 2.0, 4) - std::pow((h - 2.0 * tw) / 2.0, 4));
    case 3: {
        double I = tw * (h - to) * (_Sq(y - tw / 2.0) + tw * tw / 12.0) +
                   bo * to * (_Sq(y - bo / 2.0) + bo * bo / 12.0);
        if (rolled)
            I += K * _Sq(r * (y - tw - E * r)) -
                 K * rho * rho * (_Sq(y - tw + E * rho) + _Sq(y - bo + E * rho));
        return I;
    }
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: {
        double I = to * bo * bo * bo / 12.0 + tu * bu * bu * bu / 12.0 + hw * tw * tw * tw / 12.0;
        if (rolled)
            I += 2.0 * K * (_Sq(g.lo * (tw / 2.0 + E * g.lo)) + _Sq(g.lu * (tw / 2.0 + E * g.lu)));
        return I;
    }
    case 6:
    case 12: {
        double I = 2.0 * to * bo * (_Sq(bo / 2.0 - y) + bo * bo / 12.0) +
                   (h - 2.0 * to) * tw * (_Sq(tw / 2.0 - y) + tw * tw / 12.0);
        if (rolled)
            I += 2.0 * K * _Sq(r * (tw + E * r - y)) - 2.0 * K * _Sq(rho * (bo - y - E * rho));
        return I;
    }
    case 8: {
        // The flange term b_fo³/6 is taken about the flanges' own middle, so y_s has to be -b_fo/2
        // for the webs and corners to refer to the same axis.
        double I = to * bo * bo * bo / 6.0 +
                   2.0 * tw * (h - 2.0 * to) * (_Sq(tw / 2.0 - y) + tw * tw / 12.0);
        if (rolled)
            I += 4.0 * K * _Sq(rho * (tw + E * rho - y)) - 4.0 * K * _Sq(g.lo * (E * g.lo - y));
        return I;
    }
    case 11:
    case 15: {
        double I = to * bo * bo * bo / 12.0 + (h - to) * tw * tw * tw / 12.0;
        if (rolled)
            I += 2.0 * K * _Sq(r * (tw / 2.0 + E * r)) - 2.0 * K * _Sq(rho * (bo / 2.0 - E * rho));
        return I;
    }
    case 14: {
        // Width of one flange, web thickness included. Both flanges are summed in one bracket, so
        // their own moments appear together as bf²/6.
        double bf = (bo + tw) / 2.0;
        double I = (h - 2.0 * to) * tw * tw * tw / 12.0 +
                   to * bf * (_Sq(bo - y - bf / 2.0) + _Sq(bf / 2.0 - y) + bf * bf / 6.0);
        if (rolled)
            I += K * r * r * 2.0 * _Sq(tw / 2.0 + E * r) -
                 K * rho * rho * 2.0 * _Sq(bf - tw / 2.0 - E * rho);
        return I;
    }
    case 16: {
        // The webs' midlines stand (b - t_w)/2 off the axis, b the flange width over the webs:
        // (b_fo - t_w)/2 under the top flange, (b_fu - t_w)/2 over the bottom one, linear in
        // between. Measured from the outer edge they would put the webs out at the flange tips
        // whenever the flanges overhang (a 300 box with 20 mm overhangs: I_z 18 % too large).
        double d_top = (bo - tw) / 2.0, d_bottom = (bu - tw) / 2.0;
        double d_mean = (d_top + d_bottom) / 2.0;
        // For a distance running linearly from d_top to d_bottom the mean square is d_mean² plus
        // the difference squared over 12: 95 and 145 give 14400 + 208.3 = 14608.3.
        return 2.0 * tw * hw * (_Sq(d_mean) + _Sq(d_bottom - d_top) / 12.0 + tw * tw / 12.0) +
               to * std::pow(bo + 2.0 * rec->b_uo, 3) / 12.0 +
               tu * std::pow(bu + 2.0 * rec->b_uu, 3) / 12.0;
    }
    case 17: {
        Trough t = _Trough(rec);
        double outer = 0.0, inner = 0.0;
        // Outer and inner trapezoid are tested separately, each counting as 0 when its height or
        // widths do not form a valid shape.
        if (h >= 0.001 && bo >= 0.001 && bo - 0.001 <= bu)
            outer = _Trapezoid_I(bo, bu, h);
        if (h - to >= 0.001 && t.a_i - 0.001 <= t.b_i)
            inner = _Trapezoid_I(t.a_i, t.b_i, h - to);
        return outer - inner;
    }
    default:
        return rec->I_z;
    }
}

// Only types 3 and 14 have a product moment here. The signs follow from the order of the
// differences, (part - z) times (y - part), so turning one factor round flips that part's
// contribution.
double Calc_Profile_I_yz(const Profile_Record *rec) {
    Legs g = _Legs(rec);
    double h = rec->h, tw = rec->t_w, bo = rec->b_fo, to = rec->t_fo, r = rec->r, rho = g.rho;
    double y = -rec->y_s, z = rec->z_s;
    bool rolled = rec->rolled == 1;
    if (rec->type == 3) {
        double H = h - to;
        double I =
            tw * H * (H / 2.0 - z) * (y - tw / 2.0) + bo * to * (h - z - to / 2.0) * (y - bo / 2.0);
        if (rolled)
            I += K * r * r * (y - tw - E * r) * (h - z - to - E * r) -
                 K * rho * rho *
                     ((h - z - to + E * rho) * (y - bo + E * rho) +
                      (E * rho - z) * (y - tw + E * rho));
        return I;
    }
    if (rec->type == 14) {
        double bf = (bo + tw) / 2.0;
        // The web is centred on both axes and drops out. The two flanges lie in opposite corners,
        // so their products have the same sign and add up.
        double I =
            bf * to * ((h - z - to / 2.0) * (y - bo + bf / 2.0) + (to / 2.0 - z) * (y - bf / 2.0));
        if (rolled)
            I += K * r * r *
                     ((to - z + E * r) * (tw / 2.0 + E * r) -
                      (tw / 2.0 + E * r) * (h - z - to - E * r)) -
                 K * rho * rho *
                     ((to - z - E * rho) * (bf - tw / 2.0 - E * rho) +
                      (h - z - to + E * rho) * (tw / 2.0 + E * rho - bf));
        return I;
    }
    return 0.0;
}

// Saint-Venant coefficients of a solid rectangle by its side ratio.
double Calc_Rect_Torsion_Constant(double a, double b, double *W_T) {
    static const double n_points[8] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
    static const double betas[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
    static const double alphas[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
    // This exit leaves *W_T as it was, so a caller that may pass a zero side has to preset it.
    if (a < 0.001 || b < 0.001)
        return 0.0;
    double S = std::fmin(a, b), L = std::fmax(a, b), n = L / S;
    double beta = 0.0, alpha = 0.0;
    // Beyond the table the thin-strip value of about 1/3 applies. The small margin keeps a ratio
    // of 10 that rounding has pushed slightly up on the table's last value.
    if (n > 10.001) {
        beta = alpha = 0.333;
    } else if (n >= 10.0) {
        beta = alpha = 0.313;
    } else {
        // n is at least 1 and below 10 here, so exactly one interval matches; the half-open test
        // gives a table point to the interval it starts.
        for (int i = 0; i < 7; ++i) {
            if (n_points[i] <= n && n < n_points[i + 1]) {
                Interpolate_Linear(n_points[i], betas[i], n_points[i + 1], betas[i + 1], n, &beta);
                Interpolate_Linear(n_points[i], alphas[i], n_points[i + 1], alphas[i + 1], n,
                                   &alpha);
                break;
            }
        }
    }
    if (W_T)
        *W_T = alpha * L * S * S;
    return beta * L * S * S * S;
}

// Here a is the height and b and c the widths. Unless c exceeds b by more than 0.001 the shape
// counts as a rectangle of width b, also when c is smaller. Example: 200, 100, 300 gives 40000.
double Calc_Trapezoid_Area(double a, double b, double c) {
    return c > b + 0.001 ? (b + c) * a / 2.0 : a * b;
}
