// Text form and listing of the cross-section mask. Reading is token based; every
// count, tag, name and reference is checked, and a failed read frees what it read.
#include "section/mask_io.h"

#include "section/mask_internal.h"
#include "section/mask_laws.h"

#include <cstring>

namespace {

// Longest tag accepted on reading. The read buffer is two characters larger, one for the
// terminator and one so that a tag that is too long shows up as such.
const int TAG_SIZE = 20;   // characters of a tag token
// Longest name accepted on reading, without the terminator, so a buffer passed to Read_Name needs
// NAME_SIZE + 1 characters.
const int NAME_SIZE = 111; // characters of a line name
// The quotes are single bytes above 0x7F. As unsigned char they compare correctly with the 0 to
// 255 result of fgetc; a plain char may be signed and would then never match.
// Write_Stress_Strain_Line has the same two bytes spelled out in its format, so both places must
// change together.
const unsigned char OPEN_QUOTE = 0xAE;
const unsigned char CLOSE_QUOTE = 0xAF;

// The "?" stands in for an element without a type, so that the %s of the header line never gets a
// null pointer.
const char *Tag_Of(const void *element) {
    const Mask_Element_Type *type = Get_Element_Type(element);
    return type ? type->tag : "?";
}

// Zero is a valid count and gives an empty list or group. A negative number fails here, because
// the loops that follow would otherwise treat it silently as empty.
int Read_Count(FILE *stream, int *count) {
    return fscanf(stream, " %d", count) == 1 && *count >= 0;
}

// " «name»": at most NAME_SIZE characters up to the closing quote.
int Read_Name(FILE *stream, char *name) {
    // An int, not a char: EOF must stay distinct from the 256 possible byte values.
    int c;
    // fgetc skips no white space by itself, and the scan of the type word before it stops right
    // behind the last digit, so the separating blank is still in the stream.
    do
        c = fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != OPEN_QUOTE)
        return 0;
    int n = 0;
    while ((c = fgetc(stream)) != EOF && c != CLOSE_QUOTE) {
        // Tested before storing: 111 characters fill name[0] to name[110] and leave name[111] for
        // the terminator. A 112th character before the closing quote fails the read instead of
        // cutting the name short.
        if (n == NAME_SIZE)
            return 0;
        name[n++] = (char)c;
    }
    name[n] = '\0';
    // The loop also ends at EOF, so only a name that was really closed counts as read.
    return c == CLOSE_QUOTE;
}

} // namespace

// ---------------------------------------------------------------------------
// Headers

int Write_Element_Header(FILE *stream, const void *element) {
    // One line "tag number internal-number" opens the text of each element. The internal number is
    // the one other elements use to refer to it; the element number is just carried along. fprintf
    // returns a negative value on failure, hence the test for >= 0.
    if (!stream || !element)
        return 0;
    return fprintf(stream, "%s %d %d\n", Tag_Of(element), Get_Element_Number(element),
                   Get_Internal_Number(element)) >= 0;
}

// Fills a header from the text and accepts it only if the tag is that of the expected type, which
// is how a reader notices that the stream is out of step. On failure the tokens scanned so far
// stay consumed; nothing rewinds the stream.
int Read_Element_Header(FILE *stream, void *element, const Mask_Element_Type *type) {
    if (!stream || !element || !type)
        return 0;
    char tag[TAG_SIZE + 2];
    int number, internal;
    // The width 21 is TAG_SIZE + 1 and fits the 22-byte buffer with its terminator. A token of 21
    // or more characters arrives with length 21 and is refused by the length test below. The
    // literal has to follow any change of TAG_SIZE.
    if (fscanf(stream, " %21s %d %d", tag, &number, &internal) != 3)
        return 0;
    if (strlen(tag) > (size_t)TAG_SIZE || strcmp(tag, type->tag))
        return 0;
    Init_Element_Header(element, type, number, 0);
    Set_Internal_Number(element, internal);
    return 1;
}

// Listing form of the header: long name, element number, then in brackets the internal number and
// the reference count, as in "12 (7, R2)". A null element prints nothing, so the listing functions
// can pass on references without testing them.
void Print_Element_Header(FILE *stream, const void *element) {
    if (!stream || !element)
        return;
    const Mask_Element_Type *type = Get_Element_Type(element);
    fprintf(stream, " %s %d (%d, R%d)\n", type ? type->long_name : "???",
            Get_Element_Number(element), Get_Internal_Number(element),
            Get_Element_References(element));
}

// ---------------------------------------------------------------------------
// Writers

int Write_Mask_Node(FILE *stream, const Mask_Node *node) {
    if (!stream || !node || !Write_Element_Header(stream, node))
        return 0;
    // Coordinates keep six significant digits: 1234.5678 is written as 1234.57, and that is the
    // value a later read returns.
    return fprintf(stream, "%.6g %.6g\n", node->y, node->z) >= 0;
}

int Write_Mask_Edge(FILE *stream, const Mask_Edge *edge) {
    if (!stream || !edge || !Write_Element_Header(stream, edge))
        return 0;
    // The end nodes go out as internal numbers, which Read_Mask_Edge looks up in the mask, so the
    // nodes must come earlier in the text.
    return fprintf(stream, "%d %d %d %.6g\n", edge->kind, Get_Internal_Number(edge->start),
                   Get_Internal_Number(edge->end), edge->sagitta) >= 0;
}

int Write_Stress_Strain_Line(FILE *stream, const Stress_Strain_Line *line) {
    if (!stream || !line || !Write_Element_Header(stream, line))
        return 0;
    // The link bit is set in a local copy because it only announces the extra link line at the end
    // of the record; the reader strips it again before it creates the line.
    unsigned type = line->type_word;
    if (line->linked)
        type |= SSL_LINKED_IN_TEXT;
    // The word is written as a signed int. With the top bit set it comes out negative, for example
    // 0x80000001 as -2147483647, and the reader's cast back to unsigned restores the same bits.
    if (fprintf(stream, "%d \xAE%s\xAF\n", (int)type, line->name ? line->name : "???") < 0)
        return 0;
    // A named line stores no parameters: the reader takes them from the line registered under that
    // name, so reading works only where that name is known.
    if (!(type & SSL_NAMED)) {
        // The parameters are walked as ten consecutive doubles starting at betaD. Their order in
        // Stress_Strain_Parameters is therefore part of the text format, and
        // Read_Stress_Strain_Line walks them the same way.
        const double *p = &line->p.betaD;
        for (int i = 0; i < 10; i++)
            if (fprintf(stream, " %.6g", p[i]) < 0)
                return 0;
        if (fprintf(stream, "\n") < 0)
            return 0;
    }
    if (type & SSL_LINKED_IN_TEXT)
        return fprintf(stream, " %lf %d\n", line->link_factor, Get_Internal_Number(line->linked)) >=
               0;
    return 1;
}

int Write_Mask_Group(FILE *stream, const Mask_Group *group) {
    if (!stream || !group || !Write_Element_Header(stream, group))
        return 0;
    if (fprintf(stream, "%d %d\n", group->kind, Get_Internal_Number(group->material)) < 0)
        return 0;
    switch (group->kind) {
    case MASK_POINTS:
    case MASK_LINES: {
        // A group without a member array is written with count 0, the same as an empty one.
        const int n = group->members ? group->members->count : 0;
        if (fprintf(stream, "%d\n", n) < 0)
            return 0;
        for (int i = 0; i < n; i++) {
            // Point and line items: a reference, then the area or thickness.
            const Mask_Point_Item *item = (const Mask_Point_Item *)group->members->items[i];
            // The count is already in the stream, so a missing item cannot be skipped without
            // putting the reader out of step; the write fails instead.
            if (!item)
                return 0;
            // For a line group, item->node is really the edge and item->area the thickness. This
            // works because the number is fetched through an untyped element pointer, and it needs
            // both item types to keep the reference and the double in the same places.
            if (fprintf(stream, "%d %.6g\n", Get_Internal_Number(item->node), item->area) < 0)
                return 0;
        }
        return 1;
    }
    case MASK_AREA: {
        const int n = group->members ? group->members->count : 0;
        if (fprintf(stream, "%d\n", n) < 0)
            return 0;
        for (int i = 0; i < n; i++) {
            if (!group->members->items[i])
                return 0;
            if (fprintf(stream, "%d\n", Get_Internal_Number(group->members->items[i])) < 0)
                return 0;
        }
        return 1;
    }
    case MASK_CIRCLE:
        return fprintf(stream, "%d %.6g\n", Get_Internal_Number(group->centre), group->radius) >= 0;
    }
    // An unknown kind fails only here, after the header and the kind line have been written.
    return 0;
}

// Count line and every element of one list.
template <typename T>
static int Write_List(FILE *stream, const Pointer_Array *list, int (*write)(FILE *, const T *)) {
    // The count comes first and the reader trusts it for its loop, so a null entry or a failed
    // element ends the whole write. What was written before stays in the stream.
    const int n = list ? list->count : 0;
    if (fprintf(stream, "%d\n", n) < 0)
        return 0;
    for (int i = 0; i < n; i++)
        if (!list->items[i] || !write(stream, (const T *)list->items[i]))
            return 0;
    return 1;
}

int Write_Mask(FILE *stream, const Cross_Section_Mask *mask) {
    if (!stream || !mask || !Write_Element_Header(stream, mask))
        return 0;
    // The order is that of the references: edges name nodes, groups name materials, nodes and
    // edges. Read_Mask expects the same order, and the chain stops at the first list that fails.
    return Write_List(stream, mask->nodes, Write_Mask_Node) &&
           Write_List(stream, mask->edges, Write_Mask_Edge) &&
           Write_List(stream, mask->materials, Write_Stress_Strain_Line) &&
           Write_List(stream, mask->groups, Write_Mask_Group);
}

// ---------------------------------------------------------------------------
// Readers

Mask_Node *Read_Mask_Node(FILE *stream, Cross_Section_Mask *mask) {
    // The header is read into a local first, so nothing is allocated until the whole record has
    // been scanned.
    Mask_Element_Header h;
    double y, z;
    if (!stream || !Read_Element_Header(stream, &h, &Mask_Type_Node) ||
        fscanf(stream, " %lf %lf", &y, &z) != 2)
        return nullptr;
    Mask_Node *node = New_Mask_Node(h.number, y, z);
    if (!node)
        return nullptr;
    // Replaces the new node's header by the one read, including the stored internal number under
    // which edges and groups will look for the node.
    node->header = h;
    // With a null mask the node is returned on its own and belongs to the caller. Otherwise the
    // mask takes it over, and a node it refuses is deleted here because nobody else holds it.
    if (mask && !Add_Mask_Node(mask, node)) {
        Delete_Mask_Node(node);
        return nullptr;
    }
    return node;
}

Mask_Edge *Read_Mask_Edge(FILE *stream, Cross_Section_Mask *mask) {
    Mask_Element_Header h;
    int kind, start, end;
    double sagitta;
    if (!stream || !mask || !Read_Element_Header(stream, &h, &Mask_Type_Edge) ||
        fscanf(stream, " %d %d %d %lf", &kind, &start, &end, &sagitta) != 4)
        return nullptr;
    // The stored kind is not trusted: it follows from the sagitta.
    Mask_Edge *edge = New_Mask_Edge(h.number, Find_Mask_Node_By_Internal_Number(mask, start),
                                    Find_Mask_Node_By_Internal_Number(mask, end), sagitta);
    if (!edge)
        return nullptr;
    // Groups later in the text refer to the edge by this stored number, so it has to replace
    // whatever number the new edge was given.
    Set_Internal_Number(edge, h.internal_number);
    if (!Add_Mask_Edge(mask, edge)) {
        Delete_Mask_Edge(edge);
        return nullptr;
    }
    return edge;
}

Stress_Strain_Line *Read_Stress_Strain_Line(FILE *stream, Cross_Section_Mask *mask) {
    Mask_Element_Header h;
    int type;
    char name[NAME_SIZE + 1];
    // The type is scanned with %i, which also takes hexadecimal with 0x and octal with a leading
    // 0. A decimal word in the text must therefore have no leading zeros: 010 would be read as 8.
    if (!stream || !Read_Element_Header(stream, &h, &Mask_Type_Material) ||
        fscanf(stream, " %i", &type) != 1 || !Read_Name(stream, name))
        return nullptr;
    unsigned word = (unsigned)type;
    Stress_Strain_Parameters p;
    if (word & SSL_NAMED) {
        // The parameters are copied from the registered line. An unknown name fails the read, as
        // the text holds no values to fall back on.
        const Stress_Strain_Line *named = Find_Named_Stress_Strain_Line(name);
        if (!named)
            return nullptr;
        p = named->p;
    } else {
        double *v = &p.betaD;
        for (int i = 0; i < 10; i++)
            if (fscanf(stream, " %lf", &v[i]) != 1)
                return nullptr;
    }
    const bool linked = (word & SSL_LINKED_IN_TEXT) != 0;
    // From here on the bit is gone from the word, and the local linked alone decides whether a
    // link is read and set.
    word &= ~(unsigned)SSL_LINKED_IN_TEXT;
    double factor = -1.0;
    int linked_number = 0;
    Stress_Strain_Line *target = nullptr;
    if (linked) {
        if (fscanf(stream, " %lf %d", &factor, &linked_number) != 2)
            return nullptr;
        // A number of 0 or less is accepted as a link without a target: the factor is still passed
        // on, with a null target. A positive number must name a material already in the mask, so
        // the target has to stand before the line that links to it.
        if (linked_number > 0) {
            target = Find_Mask_Material_By_Internal_Number(mask, linked_number);
            if (!target)
                return nullptr;
        }
    }
    Stress_Strain_Line *line = New_Stress_Strain_Line(h.number, word, name, &p);
    if (!line)
        return nullptr;
    Set_Internal_Number(line, h.internal_number);
    if (linked)
        Set_Stress_Strain_Link(line, target, factor);
    if (mask && !Add_Mask_Material(mask, line)) {
        Delete_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

Mask_Group *Read_Mask_Group(FILE *stream, Cross_Section_Mask *mask) {
    Mask_Element_Header h;
    int kind, material;
    if (!stream || !mask || !Read_Element_Header(stream, &h, &Mask_Type_Group) ||
        fscanf(stream, " %d %d", &kind, &material) != 2)
        return nullptr;
    // The material is resolved before the switch because the group constructors below take it; an
    // unknown number ends the read with nothing allocated.
    Stress_Strain_Line *line = Find_Mask_Material_By_Internal_Number(mask, material);
    if (!line)
        return nullptr;
    Mask_Group *group = nullptr;
    bool ok = true;
    int n = 0;
    switch (kind) {
    case MASK_POINTS:
        group = New_Mask_Point_Group(h.number, line);
        ok = group && Read_Count(stream, &n);
        // ok is part of the loop condition, so the first bad item stops the scan and the partly
        // filled group reaches the common clean-up at the end.
        for (int i = 0; ok && i < n; i++) {
            int node;
            double area;
            ok = fscanf(stream, " %d %lf", &node, &area) == 2 &&
                 Add_Group_Point(group, Find_Mask_Node_By_Internal_Number(mask, node), area);
        }
        break;
    case MASK_AREA:
        group = New_Mask_Area(h.number, line);
        ok = group && Read_Count(stream, &n);
        for (int i = 0; ok && i < n; i++) {
            int edge;
            ok = fscanf(stream, " %d", &edge) == 1 &&
                 Add_Group_Edge(group, Find_Mask_Edge_By_Internal_Number(mask, edge));
        }
        break;
    case MASK_CIRCLE: {
        int centre;
        double radius;
        // No group exists yet at this point, so a direct return leaves nothing to free; the other
        // kinds allocate first and must go through the clean-up.
        if (fscanf(stream, " %d %lf", &centre, &radius) != 2)
            return nullptr;
        group = New_Mask_Circle(h.number, line, Find_Mask_Node_By_Internal_Number(mask, centre),
                                radius);
        ok = group != nullptr;
        break;
    }
    case MASK_LINES:
        group = New_Mask_Line_Group(h.number, line);
        ok = group && Read_Count(stream, &n);
        for (int i = 0; ok && i < n; i++) {
            int edge;
            double thickness;
            ok = fscanf(stream, " %d %lf", &edge, &thickness) == 2 &&
                 Add_Group_Line(group, Find_Mask_Edge_By_Internal_Number(mask, edge), thickness);
        }
        break;
    default:
        return nullptr;
    }
    // The group joins the mask only once it is complete, so the mask does not get to hold a
    // half-read group.
    if (ok) {
        Set_Internal_Number(group, h.internal_number);
        ok = Add_Mask_Group(mask, group);
    }
    if (!ok) {
        Delete_Mask_Group(group);
        return nullptr;
    }
    return group;
}

Cross_Section_Mask *Read_Mask(FILE *stream) {
    Mask_Element_Header h;
    if (!stream || !Read_Element_Header(stream, &h, &Mask_Type_Mask))
        return nullptr;
    // Everything read below is added to this mask at once, which is why the loops keep only
    // success or failure and not the returned pointers.
    Cross_Section_Mask *mask = New_Mask(h.number, 0);
    if (!mask)
        return nullptr;
    Set_Internal_Number(mask, h.internal_number);
    int n = 0;
    bool ok = Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++)
        ok = Read_Mask_Node(stream, mask) != nullptr;
    // Once ok is false the && skips the remaining counts and the loop conditions stop their loops,
    // so control falls through to the clean-up. n is reused for each list and is read anew before
    // its loop.
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++)
        ok = Read_Mask_Edge(stream, mask) != nullptr;
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++)
        ok = Read_Stress_Strain_Line(stream, mask) != nullptr;
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++)
        ok = Read_Mask_Group(stream, mask) != nullptr;
    if (!ok) {
        // Deleting the mask is enough to drop the elements read so far, since each was added to it
        // as it was read.
        Delete_Mask(mask);
        return nullptr;
    }
    return mask;
}

// ---------------------------------------------------------------------------
// Listing

void Print_Mask_Node(FILE *stream, const Mask_Node *node) {
    if (!stream || !node)
        return;
    Print_Element_Header(stream, node);
    fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Print_Mask_Edge(FILE *stream, const Mask_Edge *edge) {
    if (!stream || !edge)
        return;
    // The listing shows the end nodes by element number, while the text form uses internal
    // numbers; the two outputs must not be compared number by number.
    Print_Element_Header(stream, edge);
    fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->kind,
            Get_Element_Number(edge->start), Get_Element_Number(edge->end), edge->sagitta);
}

void Print_Stress_Strain_Line(FILE *stream, const Stress_Strain_Line *line) {
    if (!stream || !line)
        return;
    Print_Element_Header(stream, line);
    // "fkt" is what remains of the type word above its lowest 24 bits: a word of 0x05000000 gives
    // 5. "extern" marks a line whose parameters come from a registered name.
    fprintf(stream, "     typ = %d, fkt = %d (%s)\n", (int)(line->type_word & SSL_TYPE_MASK),
            (int)(line->type_word >> 24), (line->type_word & SSL_NAMED) ? "extern" : "intern");
    fprintf(stream, "     name = %s\n", line->name ? line->name : "???");
    const Stress_Strain_Parameters &p = line->p;
    fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
    fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
    fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
            p.epsD);
    fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.epsZ);
    fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
    fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
    fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
            p.exponent);
    fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
}

void Print_Mask_Group(FILE *stream, const Mask_Group *group) {
    if (!stream || !group)
        return;
    Print_Element_Header(stream, group);
    // Prints nothing if the group has no material, so the listing also works for an incomplete
    // group.
    Print_Element_Header(stream, group->material);
    switch (group->kind) {
    case MASK_POINTS:
        fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", Count_Group_Points(group));
        for (int i = 0; i < Count_Group_Points(group); i++) {
            const Mask_Point_Item *item = Get_Group_Point(group, i);
            // Unlike the writer, the listing passes over a missing item, so fewer entries than the
            // printed count may follow.
            if (!item)
                continue;
            fprintf(stream, " Flaeche %.6g bei ", item->area);
            Print_Element_Header(stream, item->node);
        }
        break;
    case MASK_AREA:
        fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", Count_Group_Edges(group));
        for (int i = 0; i < Count_Group_Edges(group); i++)
            Print_Element_Header(stream, Get_Group_Edge(group, i));
        break;
    case MASK_CIRCLE:
        fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
        Print_Element_Header(stream, group->centre);
        break;
    case MASK_LINES:
        fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", Count_Group_Lines(group));
        for (int i = 0; i < Count_Group_Lines(group); i++) {
            const Mask_Line_Item *item = Get_Group_Line(group, i);
            if (!item)
                continue;
            fprintf(stream, " Dicke %.6g bei ", item->thickness);
            Print_Element_Header(stream, item->edge);
        }
        break;
    }
}

// Lists the mask in the order of the text form, but for reading by people: nothing here reports a
// failed write, and null entries are left out by the print functions.
void Dump_Mask(FILE *stream, const Cross_Section_Mask *mask) {
    if (!stream || !mask)
        return;
    Print_Element_Header(stream, mask);
    fprintf(stream, " Groesste interne Elementnummer: %d\n", mask->largest_internal_number);
    fprintf(stream, " *** %d Querschnittsknoten ***\n", Count_Mask_Nodes(mask));
    for (int i = 0; i < Count_Mask_Nodes(mask); i++)
        Print_Mask_Node(stream, Get_Mask_Node(mask, i));
    fprintf(stream, " *** %d Querschnittskanten ***\n", Count_Mask_Edges(mask));
    for (int i = 0; i < Count_Mask_Edges(mask); i++)
        Print_Mask_Edge(stream, Get_Mask_Edge(mask, i));
    fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", Count_Mask_Materials(mask));
    for (int i = 0; i < Count_Mask_Materials(mask); i++)
        Print_Stress_Strain_Line(stream, Get_Mask_Material(mask, i));
    fprintf(stream, " *** %d Querschnittsgruppen ***\n", Count_Mask_Groups(mask));
    for (int i = 0; i < Count_Mask_Groups(mask); i++)
        Print_Mask_Group(stream, Get_Mask_Group(mask, i));
}
