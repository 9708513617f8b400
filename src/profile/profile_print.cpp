// Profile parameter print.
//
// Every text goes through the paragraph writer; the first "%s" of a line is the
// list's line prefix. Dimensions in mm with one decimal, section values in cm-based
// units with two. Two dimensions agree when they differ by less than 0.001 mm.
#include "profile/profile_print.h"

#include <cmath>
#include <cstring>

#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "profile/profile_section_values.h"

// Writes the German text block describing a steel profile: heading, dimensions, rolling or weld
// details, section values and material. Print_Profile_Parameters drives it: it writes the heading,
// picks the short or long dimension writer, derives the section values again if they are wanted,
// and hands them to the matching value writer. The dimension writers choose their row by the type
// number and return false for a type without one, which ends the print with an error line. In some
// short cases the line is left open so that the material text can follow on it. The left indent
// and the plastic moduli flag are shared state outside the record and are set back after use.
static bool _Same(double a, double b) {
    return std::fabs(a - b) < 0.001;
}

// Gives only the first half of the word: the callers put it in front of "gefertigt", so a
// hot-formed tube reads "warmgefertigt" and any other "kaltgefertigt".
static const char *_Formed_Text(const Profile_Record *p) {
    return p->hot_formed ? "warm" : "kalt";
}

// The ",  r = ..." and ",  r2 = ..." items of the short form.
static void _Short_Radii(FILE *s, const Profile_Record *p, bool with_r2) {
    // Each radius brings its own leading separator, so this can be appended to a line that already
    // holds dimensions. A radius of 0.1 mm or less counts as none and leaves no trace, not even
    // the comma.
    if (p->r > 0.1)
        Write_Oli_Text(s, ",  r = %.1lf mm", p->r);
    if (with_r2 && p->r2 > 0.1)
        Write_Oli_Text(s, ",  r╬\\2╬r = %.1lf mm", p->r2);
}

// Short form of the I sections' welds.
static void _Short_I_Welds(FILE *s, const Profile_Record *p, bool flanges_agree) {
    const char *P = Oli_Line_Prefix;
    // A rolled section has radii instead of welds. The second radius is left out for these types,
    // even if the record carries one.
    if (p->rolled) {
        _Short_Radii(s, p, false);
        return;
    }
    // Throat thicknesses of 0.1 mm or less at both flanges mean that no weld is described; the
    // butt weld flags alone do not bring any text.
    if (p->a_o <= 0.1 && p->a_u <= 0.1)
        return;
    if (flanges_agree)
        Write_Oli_Text(s, "\n%s", P);
    else
        Write_Oli_Text(s, ",  ");
    // The flags are compared as truth values, so two different nonzero values still count as
    // equal. The welds are named separately if only one is a butt weld or the throats differ: a_o
    // = 4 and a_u = 5 give "oben Kehlnaht" with 4.0 mm and "unten Kehlnaht" with 5.0 mm.
    if ((p->butt_o != 0) != (p->butt_u != 0) || std::fabs(p->a_o - p->a_u) > 0.001) {
        if (p->butt_o)
            Write_Oli_Text(s, "oben durchgeschweißt");
        else
            Write_Oli_Text(s, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
        Write_Oli_Text(s, ",  ");
        if (p->butt_u)
            Write_Oli_Text(s, "unten durchgeschweißt");
        else
            Write_Oli_Text(s, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
    } else if (p->butt_o) {
        // The test above has ruled out a mixed pair, so butt_o speaks for both flanges here.
        Write_Oli_Text(s, "durchgeschweißt");
    } else {
        // Both throats agree within 0.001 mm at this point, so a_o stands for the pair.
        Write_Oli_Text(s, "Kehlnaht a = %.1lf mm", p->a_o);
    }
}

// One line of symbols and values. False for a type without a row.
static bool _Short_Dimensions(FILE *s, const Profile_Record *p, int with_values, int options) {
    const char *P = Oli_Line_Prefix;
    // The rows leave their line open and share the newline after the switch. A row that returns by
    // itself must either end its line or leave it open on purpose for the material.
    switch (p->type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: {
        // Widths and thicknesses must both agree for the two-value form. Flanges of 200 x 10 and
        // 200 x 12 mm print all four values, although the widths are equal.
        bool agree = _Same(p->b_fo, p->b_fu) && _Same(p->t_fo, p->t_fu);
        Write_Oli_Text(s, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  ", P, p->h, p->t_w);
        if (agree)
            Write_Oli_Text(s, "b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_fo, p->t_fo);
        else
            Write_Oli_Text(s,
                           "b╬\\fo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm,  "
                           "t╬\\fu╬r = %.1lf mm",
                           p->b_fo, p->t_fo, p->b_fu, p->t_fu);
        _Short_I_Welds(s, p, agree);
        break;
    }
    case 3:
        // For an angle, h and t_w describe the first leg, b_fo and t_fo the second. With equal
        // thicknesses t_w stands for both.
        if (_Same(p->t_w, p->t_fo))
            Write_Oli_Text(s, "%sl╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t = %.1lf mm", P, p->h,
                           p->b_fo, p->t_w);
        else
            Write_Oli_Text(s,
                           "%sl╬\\1╬r = %.1lf mm,  t╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  "
                           "t╬\\2╬r = %.1lf mm",
                           P, p->h, p->t_w, p->b_fo, p->t_fo);
        // A welded angle gets no weld note in the short form; only _Construction_Line mentions it.
        if (p->rolled)
            _Short_Radii(s, p, true);
        break;
    case 1:
        Write_Oli_Text(s, "%sh = %.1lf mm,  t = %.1lf mm", P, p->h, p->t_w);
        // Returning here skips the shared newline. The condition has to match the one under which
        // Print_Profile_Parameters goes on to the material without writing anything in between: no
        // values, and material requested. With values the line must be closed, because the section
        // values come first.
        if (!with_values && (options & PROFILE_PRINT_MATERIAL)) {
            Write_Oli_Text(s, ",  "); // the material continues the line
            return true;
        }
        break;
    case 2:
        // Round sections keep their diameter in h; the tube of type 9 does the same and has its
        // wall thickness in t_w.
        Write_Oli_Text(s, "%sd = %.1lf mm", P, p->h);
        break;
    case 11:
    case 15:
        Write_Oli_Text(s,
                       "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = "
                       "%.1lf mm",
                       P, p->h, p->t_w, p->b_fo, p->t_fo);
        // These types have one flange, so only the upper weld fields butt_o and a_o are read.
        if (p->rolled)
            _Short_Radii(s, p, true);
        else if (p->butt_o)
            Write_Oli_Text(s, ",  durchgeschweißt");
        else
            Write_Oli_Text(s, ",  Kehlnaht a = %.1lf mm", p->a_o);
        break;
    case 9:
        Write_Oli_Text(s, "%sd = %.1lf mm,  t = %.1lf mm", P, p->h, p->t_w);
        Write_Oli_Text(s, ",  %sgefertigt", _Formed_Text(p));
        break;
    case 8:
        Write_Oli_Text(s, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm,  t╬\\f╬r = %.1lf mm",
                       P, p->h, p->t_w, p->b_fo, p->t_fo);
        if (p->rolled)
            _Short_Radii(s, p, true);
        Write_Oli_Text(s, ",  %sgefertigt", _Formed_Text(p));
        break;
    case 14: {
        // b_fo is the overall width across both flanges, which overlap over the web thickness: b =
        // 2 * b_f - t_w. Solved for one flange including the web, b_fo = 190 and t_w = 10 give b_f
        // = 100 mm.
        double b_f = (p->b_fo + p->t_w) * 0.5;
        Write_Oli_Text(s, "%sh = %.1lf mm,  ", P, p->h);
        if (_Same(p->t_fo, p->t_w))
            Write_Oli_Text(s, "b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t = %.1lf mm", p->b_fo, b_f,
                           p->t_w);
        else
            Write_Oli_Text(s,
                           "t╬\\w╬r = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t╬\\f╬r = "
                           "%.1lf mm",
                           p->t_w, p->b_fo, b_f, p->t_fo);
        if (p->rolled)
            _Short_Radii(s, p, true);
        break;
    }
    case 6:
    case 12:
        Write_Oli_Text(s, "%sh = %.1lf mm,  ", P, p->h);
        // One thickness is printed if web and legs agree; otherwise the web thickness goes in
        // front of the leg length and the leg thickness behind it.
        if (_Same(p->t_fo, p->t_w))
            Write_Oli_Text(s, "l = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        else
            Write_Oli_Text(s, "t╬\\w╬r = %.1lf mm,  l = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->t_w,
                           p->b_fo, p->t_fo);
        if (p->rolled)
            _Short_Radii(s, p, false);
        break;
    case 16:
        // t_w is the thickness of a single web; the "(2x)" tells the reader that the section has
        // two.
        Write_Oli_Text(s, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm (2x),  ", P, p->h, p->t_w);
        if (_Same(p->b_fo, p->b_fu))
            Write_Oli_Text(s, "b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Write_Oli_Text(s, "b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        // The flange widths have been handled by their own test above, so this one covers only
        // thicknesses and overhangs. Unequal widths with equal thicknesses and overhangs therefore
        // still fit on one line.
        if (_Same(p->t_fo, p->t_fu) && _Same(p->b_uo, p->b_uu)) {
            Write_Oli_Text(s, ",  b╬\\ü╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        } else {
            // Four more values would make the line too long, so they start a new one, which needs
            // the line prefix again.
            Write_Oli_Text(s, "\n%s", P);
            Write_Oli_Text(s, "b╬\\üo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  ", p->b_uo, p->t_fo);
            Write_Oli_Text(s, "b╬\\üu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm", p->b_uu, p->t_fu);
        }
        break;
    case 17:
        Write_Oli_Text(s, "%sh = %.1lf mm,  ", P, p->h);
        if (_Same(p->t_fo, p->t_w))
            Write_Oli_Text(s, "b╬\\f╬r = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        else
            Write_Oli_Text(s, "t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm",
                           p->t_w, p->b_fo, p->t_fo);
        // For this type b_fu holds the foot width, not a lower flange width. The row ends its own
        // line and returns, so neither radii nor welds are added.
        Write_Oli_Text(s, ",  b = %.1lf mm\n", p->b_fu);
        return true;
    default:
        // Nothing has been written at this point, so the caller can start its error line cleanly.
        return false;
    }
    Write_Oli_Text(s, "\n");
    return true;
}

// Every dimension named in words, two to a line. False for a type without a row.
static bool _Long_Dimensions(FILE *s, const Profile_Record *p) {
    const char *P = Oli_Line_Prefix;
    // Unlike in the short form, each row here closes its last line itself, so a new row must end
    // with a newline before it returns true. Radii and welds are left to _Construction_Line, which
    // starts a line of its own.
    switch (p->type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        Write_Oli_Text(s, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        // Same test as in the short form: a difference in either width or thickness splits the
        // output into an upper and a lower line.
        if (_Same(p->b_fo, p->b_fu) && _Same(p->t_fo, p->t_fu)) {
            Write_Oli_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
            Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm\n", p->t_fo);
        } else {
            Write_Oli_Text(s, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm,  ", P, p->b_fo);
            Write_Oli_Text(s, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n", p->t_fo);
            Write_Oli_Text(s, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm,  ", P, p->b_fu);
            Write_Oli_Text(s, "Flanschdicke unten t╬\\fu╬r = %.1lf mm\n", p->t_fu);
        }
        return true;
    case 3:
        if (_Same(p->t_w, p->t_fo)) {
            Write_Oli_Text(s, "%sSchenkellängen l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  ", P,
                           p->h, p->b_fo);
            Write_Oli_Text(s, "Schenkeldicke t = %.1lf mm\n", p->t_w);
        } else {
            Write_Oli_Text(s, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm,  ", P, p->h);
            Write_Oli_Text(s, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", p->t_w);
            Write_Oli_Text(s, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm,  ", P, p->b_fo);
            Write_Oli_Text(s, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm\n", p->t_fo);
        }
        return true;
    case 1:
        Write_Oli_Text(s, "%sHöhe h = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Dicke t = %.1lf mm\n", p->t_w);
        return true;
    case 2:
        Write_Oli_Text(s, "%sDurchmesser d = %.1lf mm\n", P, p->h);
        return true;
    case 11:
    case 15:
        Write_Oli_Text(s, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Write_Oli_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
        Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm\n", p->t_fo);
        return true;
    case 9:
        Write_Oli_Text(s, "%sDurchmesser d = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Wanddicke t = %.1lf mm", p->t_w);
        // The forming note belongs to the wall thickness line, so the newline is written only
        // after it.
        Write_Oli_Text(s, ",  %sgefertigt", _Formed_Text(p));
        Write_Oli_Text(s, "\n");
        return true;
    case 8:
        Write_Oli_Text(s, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Write_Oli_Text(s, "%sGesamtbreite b = %.1lf mm,  ", P, p->b_fo);
        Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        Write_Oli_Text(s, ",  %sgefertigt", _Formed_Text(p));
        Write_Oli_Text(s, "\n");
        return true;
    case 14: {
        // Width of one flange including the web, derived as in _Short_Dimensions; keep the two in
        // step.
        double b_f = (p->b_fo + p->t_w) * 0.5;
        Write_Oli_Text(s, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        // With one common thickness all dimensions stay on a single line. Otherwise the web
        // thickness closes the first line and the flange data start a second one with the prefix.
        if (_Same(p->t_fo, p->t_w)) {
            Write_Oli_Text(s, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ",
                           p->b_fo, b_f);
            Write_Oli_Text(s, "Flansch-, Stegdicke t = %.1lf mm\n", p->t_w);
        } else {
            Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Write_Oli_Text(s, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ",
                           P, p->b_fo, b_f);
            Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm\n", p->t_fo);
        }
        return true;
    }
    case 6:
    case 12:
        Write_Oli_Text(s, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (_Same(p->t_fo, p->t_w)) {
            Write_Oli_Text(s, "Schenkellängen l = %.1lf mm,  ", p->b_fo);
            Write_Oli_Text(s, "Profildicke t = %.1lf mm\n", p->t_w);
        } else {
            Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Write_Oli_Text(s, "%sSchenkellängen l = %.1lf mm,  ", P, p->b_fo);
            Write_Oli_Text(s, "Schenkeldicken t╬\\f╬r = %.1lf mm\n", p->t_fo);
        }
        return true;
    case 16:
        Write_Oli_Text(s, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm,  ", p->t_w);
        if (_Same(p->b_fo, p->b_fu))
            Write_Oli_Text(s, "Flanschbreite b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Write_Oli_Text(s, "Flanschbreiten b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo,
                           p->b_fu);
        Write_Oli_Text(s, "\n%s", P);
        // Both the flange thicknesses and the overhangs must agree for the single-value wording. A
        // difference in one of the pairs prints both pairs in full.
        if (_Same(p->t_fo, p->t_fu) && _Same(p->b_uo, p->b_uu)) {
            Write_Oli_Text(s, "Überstand b╬\\ü╬r = %.1lf mm,  ", p->b_uo);
            Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        } else {
            Write_Oli_Text(s, "Flanschdicken t╬\\fo╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  ", p->t_fo,
                           p->t_fu);
            Write_Oli_Text(s, "Überstande b╬\\üo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm", p->b_uo,
                           p->b_uu);
        }
        Write_Oli_Text(s, "\n");
        return true;
    case 17:
        Write_Oli_Text(s, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        // Both branches leave their line open, because the foot width is appended to whichever
        // line was written last.
        if (_Same(p->t_fo, p->t_w)) {
            Write_Oli_Text(s, "Flanschbreite b╬\\f╬r = %.1lf mm,  ", p->b_fo);
            Write_Oli_Text(s, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Write_Oli_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Write_Oli_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
            Write_Oli_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Write_Oli_Text(s, ",  Fußbreite b = %.1lf mm\n", p->b_fu);
        return true;
    default:
        return false;
    }
}

// Rolled with its radii, or welded with its welds; nothing otherwise.
static void _Construction_Line(FILE *s, const Profile_Record *p) {
    const char *P = Oli_Line_Prefix;
    // Flats, rounds, tubes and type 17 have no construction line; the forming note of a tube is
    // already on its dimension line.
    if (p->type == 1 || p->type == 2 || p->type == 9 || p->type == 17)
        return;
    if (p->rolled && (p->r > 0.1 || p->r2 > 0.1)) {
        Write_Oli_Text(s, "%sgewalztes Profil, Ausrundungsradi", P);
        // Completes the word stem of the line before: "Ausrundungsradien" for two radii,
        // "Ausrundungsradius" for one. With r = 12 and r2 = 6 the line reads "Ausrundungsradien r
        // = 12.0 mm, r2 = 6.0 mm", with the 2 as a subscript.
        Write_Oli_Text(s, p->r > 0.1 && p->r2 > 0.1 ? "en" : "us");
        if (p->r > 0.1) {
            Write_Oli_Text(s, " r = %.1lf mm", p->r);
            // The comma is needed only between two radii; with r2 alone the text goes straight on
            // from the word.
            if (p->r2 > 0.1)
                Write_Oli_Text(s, ",");
        }
        if (p->r2 > 0.1)
            Write_Oli_Text(s, " r╬\\2╬r = %.1lf mm", p->r2);
        Write_Oli_Text(s, "\n");
    } else if (!p->rolled && (p->a_o > 0.1 || p->a_u > 0.1)) {
        Write_Oli_Text(s, "%sgeschweißtes Profil", P);
        // The groups differ in what the weld fields say about them. The first is described as
        // fully welded through whatever the flags hold, the second has a weld at each flange, the
        // third has one weld described by the upper fields. A type outside the groups gets the
        // bare "geschweißtes Profil".
        switch (p->type) {
        case 3:
        case 6:
        case 8:
        case 12:
        case 16:
            Write_Oli_Text(s, " (durchgeschweißt)");
            break;
        case 4:
        case 5:
        case 7:
        case 10:
        case 13:
            // Same decision as in _Short_I_Welds; a change to one has to be made in the other, or
            // the two forms will describe the same section differently.
            if ((p->butt_o != 0) != (p->butt_u != 0) || std::fabs(p->a_o - p->a_u) > 0.001) {
                Write_Oli_Text(s, ": ");
                if (p->butt_o)
                    Write_Oli_Text(s, "oben durchgeschweißt (DHV-Naht)");
                else
                    Write_Oli_Text(s, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
                Write_Oli_Text(s, ", ");
                if (p->butt_u)
                    Write_Oli_Text(s, "unten durchgeschweißt (DHV-Naht)");
                else
                    Write_Oli_Text(s, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
            } else if (p->butt_u) {
                // The flags agree here, so testing butt_u is as good as testing butt_o.
                Write_Oli_Text(s, ", durchgeschweißt (DHV-Naht)");
            } else {
                Write_Oli_Text(s, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
            }
            break;
        case 11:
        case 14:
        case 15:
            if (p->butt_o)
                Write_Oli_Text(s, ", durchgeschweißt (DHV-Naht)");
            else
                Write_Oli_Text(s, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
            break;
        default:
            break;
        }
        Write_Oli_Text(s, "\n");
    }
}

// Principal moments of area from I_y, I_z and I_yz (mm⁴). For an equal-leg angle
// I_y - I_z is a rounding residue of either sign, which would swap the two moments
// from build to build: within 1e-9 of I_y + I_z it counts as 0.
void Calc_Profile_Principal_Moments(const Profile_Record *p, double *i1, double *i2) {
    // Twice the angle of the principal axes, from tan(phi) = -2 * I_yz / (I_y - I_z).
    double phi;
    // The strict comparison also covers the case where both moments are 0, so the division is not
    // reached with a zero divisor. In the other branch the sign of phi is chosen against that of
    // I_yz, which makes the radius +|I_yz| and i1 the larger moment.
    if (std::fabs(p->I_y - p->I_z) > 1e-9 * std::fabs(p->I_y + p->I_z))
        phi = std::atan(-2.0 * p->I_yz / (p->I_y - p->I_z));
    else
        phi = p->I_yz > 0.0 ? -M_PI / 2.0 : (p->I_yz < 0.0 ? M_PI / 2.0 : 0.0);
    // Signed radius of Mohr's circle. I_y = 300, I_z = 100 and I_yz = -75 give cos(phi) = 0.8 and
    // sin(phi) = 0.6, so the radius is 80 + 45 = 125 and the moments are 325 and 75. For I_y
    // clearly below I_z the radius turns negative: i1 then is the smaller moment, as it belongs to
    // the axis turned from y and is not simply the maximum.
    double radius = (p->I_y - p->I_z) / 2.0 * std::cos(phi) - p->I_yz * std::sin(phi);
    *i1 = (p->I_y + p->I_z) / 2.0 + radius;
    *i2 = (p->I_y + p->I_z) / 2.0 - radius;
}

// Expects a record whose section values have just been derived. They are held in mm and converted
// only for printing: areas by 0.01, section moduli by 1e-3, moments of area by 1e-4 and the
// warping constant by 1e-6, so an A of 5380 mm² prints as 53.80 cm².
static void _Long_Section_Values(FILE *s, const Profile_Record *p) {
    const char *P = Oli_Line_Prefix;
    if (p->type == 17) {
        Write_Oli_Text(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", P, p->d_w);
        Write_Oli_Text(s, ",  lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_fo);
    } else if (p->type == 16) {
        Write_Oli_Text(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  ", P, p->d_w);
        if (_Same(p->b_fo, p->b_fu))
            Write_Oli_Text(s, "lichte Flanschbreite b╬\\f╬r = %.1lf mm", p->c_fo);
        else
            Write_Oli_Text(s, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm",
                           p->c_fo, p->c_fu);
        Write_Oli_Text(s, "\n");
    } else {
        Write_Oli_Text(s, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P, p->d_w);
        // Flats, rounds, tubes and type 8 get no line for the outstanding flange sides.
        if (p->type != 1 && p->type != 2 && p->type != 8 && p->type != 9) {
            if (_Same(p->c_fo, p->c_fu))
                Write_Oli_Text(s,
                               "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht "
                               "c╬\\f╬r = %.1lf mm\n",
                               P, p->c_fo);
            else
                Write_Oli_Text(s,
                               "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht "
                               "c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm\n",
                               P, p->c_fo, p->c_fu);
        }
    }
    // Only these types have their centroid reported in both directions; for the others the
    // distance from the top is enough.
    if (p->type == 3 || p->type == 6 || p->type == 12)
        Write_Oli_Text(s,
                       "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf "
                       "mm\n",
                       P, p->y_s, p->z_s);
    else
        Write_Oli_Text(s, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P, p->z_s);
    // One offset above 0.01 mm brings both coordinates. If shear centre and centroid coincide, the
    // line is dropped.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        Write_Oli_Text(s,
                       "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm,  "
                       "z╬\\M╬r = %.1lf mm\n",
                       P, p->y_M, p->z_M);
    Write_Oli_Text(s, "%sQuerschnittsfläche A = %.2lf cm²", P, p->A * 0.01);
    if (p->U > 0.1)
        Write_Oli_Text(s, ",  Umfang U = %.2lf cm", p->U * 0.1);
    Write_Oli_Text(s, "\n");
    Write_Oli_Text(s, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r",
                   P, p->I_y * 1e-4, p->I_z * 1e-4);
    if (std::fabs(p->I_yz) > 0.01)
        Write_Oli_Text(s, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
    // The record holds the rotation angle but the principal moments are calculated here, and only
    // if the axes are turned by more than 0.01 degrees.
    if (std::fabs(p->alpha) > 0.01) {
        double i1, i2;
        Calc_Profile_Principal_Moments(p, &i1, &i2);
        Write_Oli_Text(s, "\n%s", P);
        Write_Oli_Text(s, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r",
                       i1 * 1e-4, i2 * 1e-4);
        Write_Oli_Text(s, ",  Hauptachsendrehwinkel ║ = %.2lf°", p->alpha);
    }
    Write_Oli_Text(s, "\n");
    // One modulus above 1 mm³ is enough to print both.
    if (p->W_pl_y * 1e-3 > 0.001 || p->W_pl_z * 1e-3 > 0.001)
        Write_Oli_Text(s,
                       "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·,  W╬\\pl,z╬r = "
                       "%.2lf cm·\n",
                       P, p->W_pl_y * 1e-3, p->W_pl_z * 1e-3);
    Write_Oli_Text(s, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n", P,
                   p->A_vy * 0.01, p->A_vz * 0.01);
    // The limits here and below apply to the converted values: 0.001 cm⁴ is 10 mm⁴ for I_T, and
    // 0.001 cm⁶ is 1000 mm⁶ for I_w. Smaller values would print as 0.00.
    if (p->I_T * 1e-4 > 0.001)
        Write_Oli_Text(s, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P, p->I_T * 1e-4);
    if (p->I_w * 1e-6 > 0.001)
        Write_Oli_Text(s, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n", P, p->I_w * 1e-6);
}

// The optional items of the short form go on the line while fewer than five items
// stand on it (A, I_y and I_z count three); then a new line starts, without a
// leading separator.
static void _Short_Item(FILE *s, int *count, const char *item) {
    // Starting from 3, two optional items still fit. A third finds the count at 5, opens a new
    // line and sets the count to 1, since it is itself the first item there. The count belongs to
    // the caller and must be passed on from item to item.
    if (*count >= 5) {
        Write_Oli_Text(s, "\n%s%s", Oli_Line_Prefix, item);
        *count = 1;
    } else {
        Write_Oli_Text(s, ",  %s", item);
        ++*count;
    }
}

static void _Short_Section_Values(FILE *s, const Profile_Record *p) {
    // Reused for each item in turn; snprintf cuts off a text that does not fit instead of running
    // past the end.
    char item[120];
    int count = 3;
    // Records whether an item beyond the fixed ones was printed, which later decides where the
    // shear centre goes.
    bool optional = false;
    Write_Oli_Text(s, "%sA = %.2lf cm²", Oli_Line_Prefix, p->A * 0.01);
    Write_Oli_Text(s, ",  I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", p->I_y * 1e-4,
                   p->I_z * 1e-4);
    if (std::fabs(p->I_yz) > 0.01) {
        snprintf(item, sizeof item, "I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
        _Short_Item(s, &count, item);
        optional = true;
    }
    if (std::fabs(p->alpha) > 0.01) {
        snprintf(item, sizeof item, "║ = %.2lf°", p->alpha);
        _Short_Item(s, &count, item);
        optional = true;
    }
    if (p->I_T * 1e-4 > 0.001) {
        snprintf(item, sizeof item, "I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T * 1e-4);
        _Short_Item(s, &count, item);
        optional = true;
    }
    if (std::fabs(p->y_s) > 0.01) {
        snprintf(item, sizeof item, "y╬\\s╬r = %.1lf mm", p->y_s);
        _Short_Item(s, &count, item);
        optional = true;
    }
    // The centroid distance is written in any case, so it uses up a place on the line but does not
    // set the optional flag.
    snprintf(item, sizeof item, "z╬\\s╬r = %.1lf mm", p->z_s);
    _Short_Item(s, &count, item);
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01) {
        // Without optional items the line holds just A, I_y, I_z and z_s, and the shear centre
        // still fits behind them. One optional item, such as I_T, is enough to move it to a new
        // line. The count is not updated, because nothing follows.
        if (optional)
            Write_Oli_Text(s, "\n%s", Oli_Line_Prefix);
        else
            Write_Oli_Text(s, ",  ");
        Write_Oli_Text(s, "y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm", p->y_M, p->z_M);
    }
    Write_Oli_Text(s, "\n");
}

// The heading names a parametrised profile by its type and a catalogue profile by
// its name. The dimension block (with the construction and the section values)
// follows for a parametrised profile, and for a catalogue profile only with values;
// it is printed 0.3 cm further in. With values the profile is derived once more, with
// the plastic moduli switched on, and keeps the values printed.
void Print_Profile_Parameters(Profile_Record *profile, FILE *stream, int long_form, int with_values,
                              int options) {
    if (!profile || !stream)
        return;
    const char *P = Oli_Line_Prefix;
    // Stays false for a catalogue profile without values and for any other kind. The latter gets
    // no heading either, but its material can still be printed.
    bool block = false;
    if (profile->kind == PROFILE_KIND_PARAMETRISED) {
        // A local copy is needed because the blanks are trimmed in place. It has room for 10
        // characters and the terminator, which bounds the length of the names in the table.
        char type_name[11] = "";
        // A type outside the table leaves the name empty, so the heading shows empty brackets
        // instead of reading past the table.
        if (profile->type >= 0 && profile->type < PROFILE_TYPE_COUNT)
            strcpy(type_name, Profile_Type_Names[profile->type]);
        Trim_Blanks(type_name);
        Write_Oli_Text(stream, "%sProfilparameter (%s):\n", P, type_name);
        block = true;
    } else if (profile->kind == PROFILE_KIND_CATALOGUE) {
        char name[PROFILE_NAME_SIZE];
        memcpy(name, profile->name, sizeof name);
        // The whole field is copied, so a name that fills it without a terminator is cut at its
        // last character before being used as a string.
        name[sizeof name - 1] = '\0';
        Trim_Blanks(name);
        Write_Oli_Text(stream, "%sProfil  %s", P, name);
        // With no values there is no block, so the material can continue the heading line.
        // Otherwise the line is closed here.
        if (!with_values && (options & PROFILE_PRINT_MATERIAL))
            Write_Oli_Text(stream, ",  ");
        else
            Write_Oli_Text(stream, "\n");
        block = with_values != 0;
    }

    if (block) {
        // Each way out from here on has to take the 0.3 cm back, or the text that follows in the
        // list stays shifted.
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
        bool known = long_form ? _Long_Dimensions(stream, profile)
                               : _Short_Dimensions(stream, profile, with_values, options);
        if (!known) {
            // The heading is already out at this point. The return skips the material as well as
            // the values.
            Write_Oli_Text(stream, "%s╬HProfil nicht möglich %s\n", P, Get_Red_Exclamation_Mark());
            Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
            return;
        }
        // The short form has its radii and welds on the dimension line already, so this line
        // belongs to the long form only.
        if (long_form)
            _Construction_Line(stream, profile);
        if (with_values) {
            // The flag lives outside the record, so it is switched on just for this one
            // derivation. It is set to 0 afterwards, not to the value it had before.
            Set_Plastic_Moduli_Flag(1);
            // No output stream and no message box: notices from the derivation must not appear in
            // the middle of the printed block.
            Prepare_Profile(profile, nullptr, 0, "");
            Set_Plastic_Moduli_Flag(0);
            if (long_form)
                _Long_Section_Values(stream, profile);
            else
                _Short_Section_Values(stream, profile);
        }
    }
    // Only the option bits 2 and 4 are passed on. This runs before the indent is taken back, so
    // after a dimension block the material lines up with it.
    if (options & PROFILE_PRINT_MATERIAL)
        Print_Material_Parameters(&profile->material, stream, options & 6, with_values, "");
    if (block)
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
}
