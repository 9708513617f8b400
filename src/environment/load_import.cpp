// Load import from the environment's export: the internal-force selection of a frame analysis
// for the cuts that describe the joint, turned into the joint's plane frame, protocolled in
// the position's import-information file and taken into the face grid of kind 4 or the node
// grid.
#include "environment/load_import.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/force_selection.h"
#include "environment/member_frames.h"
#include "joint/load_pages_internal.h"
#include "platform/local_time.h"
#include "widgets/table_grid.h"

namespace {

// Brings the results selected in another component into the joint's load table.
// Import_Loads_From_Export derives a plan from the current layout, and the single-cut or the
// several-cuts path shows the help, runs the selection and returns an array of records, which
// _Take_Into_Grid then writes into the active grid. With one cut the values are taken as they
// come; with several, the member objects first give the joint's frame, into which the forces are
// turned. Both paths copy what they need out of the process-wide selection before freeing it. The
// Draw functions are callbacks for Info_Box and move y down as they write.
constexpr int MAX_CUTS = 4;
// Five degrees, and 180 less five, in radians.
constexpr double NEAR_ZERO_ANGLE = 0.08726646259971647;
constexpr double NEAR_HALF_TURN = 3.0543261909900767;

// Says which cuts to ask for and where their forces go. The labels go to the selection as section
// names and into the protocol, the flags to Build_Member_Frames. Index c means the same cut in all
// three arrays, in the member objects and in the blocks of six values per row.
struct Import_Plan {
    int cuts; // 1 to 4
    int n;    // values per combination shown in the help
    bool single;
    const char *labels[MAX_CUTS];
    int flags[MAX_CUTS];
    int group[MAX_CUTS]; // first record index of the cut's N, M, V group
};

bool _Splice(const Load_Table_Layout &l) {
    return l.splice_variant != 0;
}

Import_Plan _Plan(const Load_Table_Layout &l, int extra) {
    Import_Plan p;
    // Zeroing matters for the early return below: a single-cut plan keeps null labels and zero
    // flags and groups, and its path uses none of them.
    memset(&p, 0, sizeof p);
    bool corner = l.corner_variant != 0;
    // The order of the tests decides, as several layout fields can be set together: a corner goes
    // before a column head, and both before the catalogue modes. A corner without an extra cut
    // needs 2 cuts for 3 values, with one 3 cuts for 5; the full case of side_layout 2 needs 4
    // cuts for 12.
    if (corner)
        p.cuts = extra ? 3 : 2, p.n = extra ? 5 : 3;
    else if (l.column_head)
        p.cuts = 3, p.n = 9;
    else if (l.catalogue_mode == 1)
        p.cuts = _Splice(l) ? 1 : 2, p.n = 2;
    else if (l.catalogue_mode == 3)
        p.cuts = _Splice(l) ? 1 : 2, p.n = 3;
    else if (_Splice(l))
        p.cuts = 1, p.n = 3;
    else if (l.side_layout == 2)
        p.cuts = 4, p.n = 12;
    else
        p.cuts = 3, p.n = 9;
    p.single = p.cuts == 1;
    if (p.single)
        return p;
    const char *const right = "Träger (rechts)";
    if (!corner && l.side_layout == 2 && !l.column_head) {
        // The local array ends with this block, but the pointers copied are to string literals,
        // which live as long as the program.
        const char *labels[] = {right, "Stütze (unten)", "Träger (links)", "Stütze (oben)"};
        memcpy(p.labels, labels, sizeof labels);
        p.flags[1] = p.flags[2] = 1;
    } else if (!corner && l.column_head) {
        const char *labels[] = {right, "Stütze (unten)", "Träger (links)", nullptr};
        memcpy(p.labels, labels, sizeof labels);
        p.flags[1] = p.flags[2] = 1;
    } else if (corner) {
        p.labels[0] = l.side_layout == 2 || l.column_head ? right : "Träger";
        p.labels[1] = "Stütze (unten)";
        // Without the extra cut the plan has 2 cuts, so this label is not reached.
        p.labels[2] = extra ? "Träger (Kragarm)" : nullptr;
        p.flags[1] = 1;
        if (l.side_layout == 1)
            p.flags[0] = 1;
        if (extra && l.side_layout == 0)
            p.flags[2] = 1;
    } else {
        const char *labels[] = {"Träger", "Stütze (unten)", "Stütze (oben)", nullptr};
        memcpy(p.labels, labels, sizeof labels);
        p.flags[1] = 1;
        if (l.side_layout == 1)
            p.flags[0] = 1;
    }
    // Each group starts at N, followed by M and V. For side_layout 2 without corner or column head
    // the order is N_b1, N_c1, N_b2, N_c2, matching the labels right beam, lower column, left
    // beam, upper column. In the beam and two-column case the third cut is the upper column, hence
    // N_c2 there.
    p.group[0] = l.side_layout == 1 && !corner ? N_b2 : N_b1;
    p.group[1] = N_c1;
    p.group[2] = !corner && l.side_layout != 2 && !l.column_head ? N_c2 : N_b2;
    p.group[3] = N_c2;
    return p;
}

// Reaches Draw_Export_Import_Help as a void pointer and is filled by position, so a change in the
// field order must be followed in both import paths.
struct Help_Parameters {
    int cuts, n, limit;
};

// Writes a line and then adds the gap: 18 within a paragraph, mostly 22 at its end.
void _Put(int area, int x, int *y, const char *text, bool highlight, int gap = 18) {
    Text_Line(area, x, y, text, highlight);
    *y += gap;
}

// Protocol's last lines, with the local time of the import.
void _Protocol_Success(FILE *file) {
    // The protocol is optional: without a file the import runs the same.
    if (!file)
        return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Day, month, year, hour and minute are padded to two digits; the year 2031 is written as 31.
    fprintf(file, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", now.wDay, now.wMonth,
            now.wYear % 100, now.wHour, now.wMinute);
    fprintf(file, "----------------------\n");
}

void _Close(FILE *file) {
    if (file)
        fclose(file);
}

// One combination: twelve values in record order (kN, kNm) and its name.
struct Imported {
    // Values start at 0 from Mem_Calloc, so forces of members that have no cut stay 0 in the grid.
    double values[LOAD_VALUE_COUNT];
    char name[41];
};

Imported *_New_Imported(int count) {
    auto *rows = static_cast<Imported *>(
        Mem_Calloc(__FILE__, __LINE__, "export import", (size_t)count, sizeof(Imported)));
    if (!rows)
        Exit_Out_Of_Memory();
    // Names count from 1: the first row is "Import Lk 1". The caller owns the array and frees it
    // with Mem_Free.
    for (int i = 0; i < count; i++)
        snprintf(rows[i].name, sizeof rows[i].name, "Import Lk %d", i + 1);
    return rows;
}

// Rows read, bounded by the grid's limit.
int _Bounded(int rows) {
    // Rows above the limit are left out; 0, the sign of a failed or cancelled import, passes
    // unchanged.
    return rows > LOAD_TABLE_MAX_COUNT ? LOAD_TABLE_MAX_COUNT : rows;
}

int _Import_Single_Cut(const Import_Plan &plan, const Load_Table_Layout &l, Imported **out) {
    FILE *file = Import_Info_File(0, 0);
    Help_Parameters help = {1, plan.n, LOAD_TABLE_MAX_COUNT};
    int rows = 0;
    Component_Selection *component = nullptr;
    if (Info_Box(1, 320, l.catalogue_mode == 1 ? 150 : 130, &help, Draw_Export_Import_Help) == 1)
        component = Select_Component(3);
    // With the help cancelled or no component chosen, rows stays 0 and the common exit below
    // closes the file.
    if (component)
        rows = _Bounded(Import_BeamCutResults(component, LOAD_TABLE_MAX_COUNT,
                                              l.catalogue_mode == 1 ? 0x1014 : 0x1015, 1, 58));
    if (rows < 1) {
        Free_Selected_Members();
        _Close(file);
        return 0;
    }
    if (file) {
        fprintf(file, "YRD-Export-Bauteil: %s", component->name);
        fprintf(file, " (letzte Aktion: %s)", component->last_action);
        fprintf(file, "\n");
        // The info text of the first row stands for the whole import; it is null if the answer had
        // no info block.
        const char *info = Get_Selected_Result_Info(0);
        if (info)
            fprintf(file, "Kontrollpunkt: %s\n", info);
    }
    Imported *imported = _New_Imported(rows);
    for (int i = 0; i < rows; i++) {
        // Sized for the largest row the answer readers accept, because the getter copies as many
        // values as the answer holds. Zeroing makes values the answer lacks read as 0.
        float values[FORCE_SELECTION_MAX_VALUES] = {};
        Get_Selected_Result_Values(i, values);
        double *v = imported[i].values;
        // Here the tool's order is V, M or N, V, M, while the record has M before V, so the values
        // are assigned by name: 10, 20, 30 become N 10, V 20 and M 30.
        if (l.catalogue_mode == 1) {
            v[V_b1] = values[0];
            v[M_b1] = values[1];
        } else {
            v[N_b1] = values[0];
            v[V_b1] = values[1];
            v[M_b1] = values[2];
        }
    }
    _Protocol_Success(file);
    // Only after the loop above, which still reads rows from the selection.
    Free_Selected_Members();
    _Close(file);
    *out = imported;
    return rows;
}

int _Import_Several_Cuts(const Import_Plan &plan, const Load_Table_Layout &l, int extra,
                         Imported **out) {
    Help_Parameters help = {plan.cuts, plan.n, LOAD_TABLE_MAX_COUNT};
    // Asked before the protocol file is opened, so a cancel has nothing to close.
    if (Info_Box(1, 320, extra ? 290 : 230, &help, Draw_Export_Import_Help) != 1)
        return 0;
    FILE *file = Import_Info_File(0, 0);
    Component_Selection *component = Select_Component(3);
    int rows = 0;
    if (component)
        rows = _Bounded(Import_BeamCutMultiResults0(component, LOAD_TABLE_MAX_COUNT, 0x703f, 0, 58,
                                                    plan.cuts, plan.labels));
    // Borrowed from the selection: the pointers must not be used after Free_Selected_Members.
    Export_Object *members[MAX_CUTS] = {};
    if (rows > 0 && file) {
        fprintf(file, "YRD-Export-Bauteil: %s", component->name);
        fprintf(file, " (letzte Aktion: %s)", component->last_action);
        fprintf(file, "\nKontrollpunkte:\n");
    }
    // From here on, rows set to 0 marks a failure: it ends this loop, skips the geometry steps and
    // leads to the one cleanup below.
    for (int c = 0; rows > 0 && c < plan.cuts; c++) {
        members[c] = Get_Selected_Member_Object(c);
        if (!members[c])
            rows = 0;
        else if (file && members[c]->header.name)
            fprintf(file, "%s: %s\n", plan.labels[c], members[c]->header.name);
    }
    Axis_Frame joint;
    Set_Axis_Frame_Defaults(&joint);
    double twist = 0;
    Member_Frame_Set *frames = nullptr;
    if (rows > 0 && !Derive_Joint_Geometry(members, plan.cuts, 0, &joint, &twist))
        rows = 0;
    if (rows > 0) {
        // Must come before Build_Member_Frames, which works from the joint frame as it then
        // stands.
        if (l.side_layout != 1)
            Turn_Joint_Frame(&joint);
        // Fewer frames than cuts is a failure too, as the angle check below indexes one frame per
        // cut.
        if (!Build_Member_Frames(&joint, members, plan.flags, plan.cuts, 0, &frames, nullptr,
                                 nullptr) ||
            !frames || frames->count < plan.cuts)
            rows = 0;
    }
    if (rows < 1) {
        Free_Member_Frames(&frames);
        Free_Selected_Members();
        _Close(file);
        return 0;
    }
    int parallel = 1, not_twisted = 1, in_plane = std::fabs(twist) <= 0.1;
    // Accepts axes that point the same or the opposite way within five degrees: 3 and 178 degrees
    // pass, 10 and 170 do not.
    auto near_axis = [](double a) {
        return std::fabs(a) <= NEAR_ZERO_ANGLE || std::fabs(a) >= NEAR_HALF_TURN;
    };
    for (int c = 0; c < plan.cuts; c++) {
        if (!near_axis(frames->frames[c].angle[0]))
            parallel = 0;
        if (!near_axis(frames->frames[c].angle[2]))
            not_twisted = 0;
    }
    // A warning only; the import goes on afterwards. Each failed check adds a line, so two make
    // the box 60 + 40 = 100 high.
    int failed = !parallel + !not_twisted + !in_plane;
    if (failed > 0) {
        // The order is fixed by Draw_Joint_Geometry_Warning, which reads index 0 as not twisted, 1
        // as parallel and 2 as in plane.
        int flags[3] = {not_twisted, parallel, in_plane};
        Info_Box(1, 470, 60 + 20 * failed, flags, Draw_Joint_Geometry_Warning);
    }
    Imported *imported = _New_Imported(rows);
    bool spatial = false;
    for (int i = 0; i < rows; i++) {
        float values[FORCE_SELECTION_MAX_VALUES] = {};
        Get_Selected_Result_Values(i, values);
        double v[6 * MAX_CUTS] = {};
        // Widens the floats to doubles, six per cut; with three cuts 18 of the 24 places are
        // filled and the rest stay 0.
        for (int k = 0; k < 6 * plan.cuts; k++)
            v[k] = values[k];
        // Input and output are the same array, so from here v holds the turned forces. The checks
        // and the assignment below need these, not the values as read.
        Transform_Member_End_Vectors(frames, v, v);
        for (int c = 0; c < plan.cuts; c++) {
            const double *cut = v + 6 * c; // N, V_y, V_z, T, M_y, M_z
            // V_y, T and M_z have no place in a plane joint. They are left out either way; above
            // 0.1 in size they also bring up the note after the import.
            if (std::fabs(cut[1]) > 0.1 || std::fabs(cut[3]) > 0.1 || std::fabs(cut[5]) > 0.1)
                spatial = true;
            // The cut's M_y goes to the second place and V_z to the third, following the N, M, V
            // order of the group.
            imported[i].values[plan.group[c]] = cut[0];
            imported[i].values[plan.group[c] + 1] = cut[4];
            imported[i].values[plan.group[c] + 2] = cut[2];
        }
    }
    _Protocol_Success(file);
    Free_Member_Frames(&frames);
    Free_Selected_Members();
    _Close(file);
    // Shown once for the whole import, after the selection and the file have been released.
    if (spatial)
        Info_Box(-1, 420, 90, nullptr, Draw_Space_Frame_Import_Note);
    *out = imported;
    return rows;
}

// Imported combinations fill the all-zero rows at the top, the rest are appended.
void _Take_Into_Grid(const Imported *imported, int count) {
    int grid = Load_Pages.active;
    // Other grids take no imported rows.
    if (grid != LOAD_GRID_FACE_SYSTEM && grid != LOAD_GRID_NODE)
        return;
    int slot = Load_Pages.slot[grid];
    if (slot < 0)
        return;
    bool face = grid == LOAD_GRID_FACE_SYSTEM;
    // Every imported row starts as a copy of this blank, so fields that the import does not set
    // have the layout's defaults.
    Load_Grid_Row blank = New_Load_Grid_Row(Load_Pages.current_layout);
    Set_Table_Grid_Template_Row(slot, &blank);
    auto *current = static_cast<Load_Grid_Row *>(First_Table_Grid_Row(slot));
    int held = 0;
    for (int i = 0; i < count; i++) {
        Load_Grid_Row row = blank;
        // Load_Row_Index turns the record index into the column of the active grid, which differs
        // with face.
        for (int k = 0; k < LOAD_VALUE_COUNT; k++)
            row.values[Load_Row_Index(k, face)] = imported[i].values[k];
        // The results are summed, so that the report below appears at most once per import.
        held += Hold_Load_Grid_Row(&row, face);
        Set_Load_Grid_Name(row.name, imported[i].name);
        // A row counts as empty when all its values are below 0.01 in size. With no current row
        // left, empty is false and the import appends.
        bool empty = current != nullptr;
        for (int k = 0; current && k < LOAD_VALUE_COUNT; k++)
            if (std::fabs(current->values[k]) >= 0.01)
                empty = false;
        // Current moves on only after a row has been filled, so the first row with loads stops the
        // filling for good. With rows empty, empty, loaded, empty and four imports, two fill the
        // top, two are appended, and the last empty row stays.
        if (empty) {
            memcpy(current->name, row.name, sizeof row.name);
            memcpy(current->values, row.values, sizeof row.values);
            current = static_cast<Load_Grid_Row *>(Next_Table_Grid_Row(slot));
        } else if (Count_Table_Grid_Rows(slot) < LOAD_TABLE_MAX_COUNT) {
            Append_Table_Grid_Row(slot, &row);
        }
    }
    if (held)
        Report_Held_Imported_Loads();
}

} // namespace

int Draw_Export_Import_Help(int area, int x, int *y, void *parameters) {
    const auto *p = static_cast<const Help_Parameters *>(parameters);
    if (!y || !p)
        return y ? *y : 0;
    // The wording depends on the layout as well as on the counts passed in, so both must describe
    // the same joint.
    const Load_Table_Layout &l = Load_Pages.current_layout;
    char text[120];
    if (p->cuts == 1) {
        _Put(area, x, y, "Im exportierenden Q9-Programm muss mindestens", false);
        _Put(area, x, y, "ein Schnitt festgelegt sein.", false, 22);
    } else {
        _Put(area, x, y, "Zur eindeutigen Beschreibung des Anschlusses", false);
        // Tested from the special to the general: four cuts first, then the three-cut layouts with
        // two beams, then the beam and column cases.
        if (p->cuts == 4) {
            _Put(area, x, y, "sind vier Schnitte festzulegen", true);
            _Put(area, x, y, "(Träger rechts/links, Stütze unten/oben).", false, 22);
        } else if (l.side_layout == 2) {
            _Put(area, x, y, "sind drei Schnitte festzulegen", true);
            _Put(area, x, y, "(Träger rechts/links, Stütze unten).", false, 22);
        } else if (l.column_head) {
            _Put(area, x, y, "sind drei Schnitte festzulegen", true);
            _Put(area, x, y, "(Träger links/rechts, Stütze).", false, 22);
        } else if (l.corner_variant != 0 || p->cuts == 2) {
            // A corner with an extra cut has cuts = 3 but still starts with the two basic cuts;
            // the paragraph below then explains the third and prints the number expected.
            _Put(area, x, y, "sind zwei Schnitte (Träger, Stütze) festzulegen.", true, 22);
            if (Load_Pages.extra_cut) {
                _Put(area, x, y, "Um die Schnittgrößentabelle vollständig zu füllen,", false);
                _Put(area, x, y,
                     l.corner_variant != 0 ? "ist ein weiterer Schnitt im Träger auf der"
                                           : "ist ein weiterer Schnitt in der Stütze auf der",
                     false);
                _Put(area, x, y, "anderen Seite des Anschlussknotens erforderlich.", false);
                snprintf(text, sizeof text, "Aktuell werden %d Schnitte erwartet.", p->cuts);
                _Put(area, x, y, text, true, 22);
            }
        } else {
            _Put(area, x, y, "sind drei Schnitte festzulegen", true);
            _Put(area, x, y, "(Träger, Stütze unten/oben).", false, 22);
        }
        _Put(area, x, y, "Im exportierenden Q9-Programm müssen also", false);
        snprintf(text, sizeof text, "%d zugehörige Schnitte definiert sein,", p->cuts);
        _Put(area, x, y, text, true);
        _Put(area, x, y, "um den vorliegenden Anschluss zu beschreiben.", false, 22);
        _Put(area, x, y, "Diese sind im Folgenden anzugeben, damit", false);
        _Put(area, x, y, "Schnittgrößenimport und -transformation", false);
        _Put(area, x, y, "korrekt durchgeführt werden können.", false, 22);
    }
    snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen", p->limit);
    _Put(area, x, y, text, false);
    snprintf(text, sizeof text, "mit je %d Werten in die Tabelle übernommen werden.", p->n);
    _Put(area, x, y, text, true);
    // The note on the strong axis belongs to the single cut, where nothing is turned; the last
    // line fits mode 1, whose rows carry just V and M.
    if (p->cuts == 1) {
        *y += 4;
        _Put(area, x, y, "Es werden nur diejenigen Schnittgrößen importiert,", false);
        _Put(area, x, y, "die auf die starke Achse bezogen sind.", false);
        if (l.catalogue_mode == 1)
            _Put(area, x, y, "Normalkräfte werden ignoriert.", false);
    }
    return *y;
}

int Draw_Joint_Geometry_Warning(int area, int x, int *y, void *parameters) {
    const int *flags = static_cast<const int *>(parameters);
    if (!y || !flags)
        return y ? *y : 0;
    _Put(area, x, y, "Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
         true, 22);
    // The entries are 1 for a passed check, so a line appears for each 0.
    if (!flags[0])
        _Put(area, x, y, "Die Systemachsen sind zueinander verdreht.", false);
    if (!flags[2])
        _Put(area, x, y, "Die Systemachsen liegen nicht in einer Ebene.", false);
    if (!flags[1])
        _Put(area, x, y, "Die Systemachsen sind nicht parallel.", false);
    *y += 4;
    _Put(area, x, y, "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann.",
         false);
    return *y;
}

int Draw_Space_Frame_Import_Note(int area, int x, int *y, void *) {
    if (!y)
        return 0;
    _Put(area, x, y, "Es werden Schnittgrößen aus einem räumlichen System importiert.", false);
    _Put(area, x, y, "Beachten Sie, dass ein ebener Anschluss berechnet wird,", false);
    _Put(area, x, y, "der über die starke Achse belastet ist.", false, 22);
    _Put(area, x, y, "Nicht verwertbare Schnittgrößen werden ignoriert !", true);
    return *y;
}

int Import_Loads_From_Export(void) {
    // Copied by value, so the plan and the import path work on the same layout while the dialogs
    // are open.
    const Load_Table_Layout l = Load_Pages.current_layout;
    int extra = Load_Pages.extra_cut;
    Import_Plan plan = _Plan(l, extra);
    Imported *imported = nullptr;
    int count = plan.single ? _Import_Single_Cut(plan, l, &imported)
                            : _Import_Several_Cuts(plan, l, extra, &imported);
    // Both paths set imported only on success, so there is nothing to free here.
    if (count < 1 || !imported)
        return 0;
    _Take_Into_Grid(imported, count);
    Mem_Free(__FILE__, __LINE__, "export import", imported);
    return 1;
}
