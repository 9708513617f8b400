// Cross-section mask: element headers, the mask with its four lists, nodes, edges
// and groups. Reference counts are informative: nothing is freed or kept because of
// them. Freeing goes from holders to what they hold (groups, lines, edges, nodes).
#include "section/mask.h"

#include "base/memory.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"

#include <climits>
#include <cstddef>
#include <cstring>

// Builds, numbers, searches and tears down a cross-section made of nodes, edges, stress-strain
// lines and groups. Elements are created on their own and then added to one of the mask's four
// lists; from then on the mask frees them with itself. Edges point to nodes, and groups point to a
// material and to nodes or edges, without owning them; a group owns just its point and line items.
// A common header at the start of each record lets numbering, counting and lookup work on untyped
// pointers. Deleting a holder writes to the counters of what it holds, which is why the held
// elements must outlive it.
const Mask_Element_Type Mask_Type_Mask = {"Querschnitt", "Q", 4};
const Mask_Element_Type Mask_Type_Group = {"Querschnittsgruppe", "G", 3};
const Mask_Element_Type Mask_Type_Edge = {"Querschnittskante", "E", 2};
const Mask_Element_Type Mask_Type_Node = {"Querschnittsknoten", "N", 1};
const Mask_Element_Type Mask_Type_Material = {"Spannungsdehnungslinie", "M", 0};

// Every element record begins with its header.
static Mask_Element_Header *Header_Of(const void *element) {
    // The cast holds as long as the header is the first member; a field placed before it would
    // make the header functions read and write the wrong bytes.
    return (Mask_Element_Header *)element;
}

void Init_Element_Header(void *element, const Mask_Element_Type *type, int number, int references) {
    if (!element)
        return;
    Mask_Element_Header *h = Header_Of(element);
    h->type = type;
    h->number = number;
    // 0 marks an element without an internal number; Add_To_List replaces it with the next free
    // one.
    h->internal_number = 0;
    h->references = references;
}

// Copies the whole header, internal number and reference count included. A copy meant to get its
// own number in a mask needs Set_Internal_Number with 0 first, since Add_To_List keeps numbers
// from 1 upwards.
void Copy_Element_Header(void *target, const void *source) {
    if (target && source)
        *Header_Of(target) = *Header_Of(source);
}

// Meant for use before the element is added: Add_To_List then raises the mask's largest number to
// match. A change made afterwards does not update that field.
void Set_Internal_Number(void *element, int internal_number) {
    if (element)
        Header_Of(element)->internal_number = internal_number;
}

// Null is accepted, so callers can pass optional links such as a group's material unchecked.
void Add_Element_Reference(void *element) {
    if (element)
        Header_Of(element)->references++;
}

// Writes into the element, which must therefore still be allocated. Reaching 0 triggers nothing,
// and the count has no lower bound.
void Release_Element_Reference(void *element) {
    if (element)
        Header_Of(element)->references--;
}

const Mask_Element_Type *Get_Element_Type(const void *element) {
    return element ? Header_Of(element)->type : nullptr;
}
int Get_Element_Number(const void *element) {
    return element ? Header_Of(element)->number : 0;
}
// 0 can mean a null element or one that was not yet numbered.
int Get_Internal_Number(const void *element) {
    return element ? Header_Of(element)->internal_number : 0;
}
int Get_Element_References(const void *element) {
    return element ? Header_Of(element)->references : 0;
}

// Matchers for the pointer-array search. Here the key is the element itself; in the two number
// matchers below it is the address of an int, and empty slots do not match.
int _Is_Same_Element(const void *item, const void *key) {
    return item == key;
}
int _Has_Element_Number(const void *item, const void *key) {
    return item && Header_Of(item)->number == *(const int *)key;
}
int _Has_Internal_Number(const void *item, const void *key) {
    return item && Header_Of(item)->internal_number == *(const int *)key;
}

// ---------------------------------------------------------------------------
// Mask

// Frees the mask and all it owns, whatever its keep bit says.
void _Free_Mask(Cross_Section_Mask *mask) {
    if (!mask)
        return;
    // Each list is tested because New_Mask also calls this for a half-built mask. Groups go first:
    // deleting one releases its material, nodes and edges, which have to exist still.
    if (mask->groups) {
        for (int i = 0; i < mask->groups->count; i++)
            Delete_Mask_Group((Mask_Group *)mask->groups->items[i]);
        Destroy_Pointer_Array(mask->groups);
    }
    if (mask->materials) {
        // Lines hold each other: drop every link first, so no release reaches a line
        // freed before.
        for (int i = 0; i < mask->materials->count; i++)
            Set_Stress_Strain_Link((Stress_Strain_Line *)mask->materials->items[i], nullptr, 0.);
        for (int i = 0; i < mask->materials->count; i++)
            Delete_Stress_Strain_Line((Stress_Strain_Line *)mask->materials->items[i]);
        Destroy_Pointer_Array(mask->materials);
    }
    // Before the nodes, since Delete_Mask_Edge lowers the counters of both end nodes.
    if (mask->edges) {
        for (int i = 0; i < mask->edges->count; i++)
            Delete_Mask_Edge((Mask_Edge *)mask->edges->items[i]);
        Destroy_Pointer_Array(mask->edges);
    }
    if (mask->nodes) {
        for (int i = 0; i < mask->nodes->count; i++)
            Delete_Mask_Node((Mask_Node *)mask->nodes->items[i]);
        Destroy_Pointer_Array(mask->nodes);
    }
    // Needs the mask still allocated, because it reads and clears the hull pointer in it. The user
    // area is part of the mask's own block and goes with the last call.
    _Free_Mask_Hull(mask);
    Mem_Free(__FILE__, __LINE__, "mask", mask);
}

Cross_Section_Mask *New_Mask(int number, int user_size) {
    // A negative size would turn into a huge value when cast to size_t below.
    if (user_size < 0)
        user_size = 0;
    // One zeroed block holds the mask and, right behind it, the user area: user_size = 64 adds 64
    // bytes.
    Cross_Section_Mask *mask = (Cross_Section_Mask *)Mem_Calloc(
        __FILE__, __LINE__, "mask", 1, sizeof(Cross_Section_Mask) + (size_t)user_size);
    if (!mask)
        return nullptr;
    Init_Element_Header(mask, &Mask_Type_Mask, number, 0);
    mask->user_size = user_size;
    mask->nodes = Create_Pointer_Array(0);
    mask->edges = Create_Pointer_Array(0);
    mask->materials = Create_Pointer_Array(0);
    mask->groups = Create_Pointer_Array(0);
    // All four lists or no mask: the lists that were created are released again.
    if (!mask->nodes || !mask->edges || !mask->materials || !mask->groups) {
        _Free_Mask(mask);
        return nullptr;
    }
    return mask;
}

// A mask with the keep bit survives this call; _Free_Mask is the way past that bit.
void Delete_Mask(Cross_Section_Mask *mask) {
    if (!mask || (mask->state & MASK_KEEP))
        return;
    _Free_Mask(mask);
}

void *Get_Mask_User_Area(Cross_Section_Mask *mask) {
    if (!mask || mask->user_size <= 0)
        return nullptr;
    // The char cast makes the offset count bytes, not masks. The area must not be freed by itself.
    return (char *)mask + sizeof(Cross_Section_Mask);
}

// ---------------------------------------------------------------------------
// Lists: one generic implementation, typed entries per list.

static int Add_To_List(Cross_Section_Mask *mask, Pointer_Array *list, void *element) {
    if (!mask || !list || !element)
        return 0;
    Mask_Element_Header *h = Header_Of(element);
    // An element may bring its own number, for instance from a file. With the largest at 7, an
    // element with 0 gets 8, while one with 12 keeps it and the next new one gets 13. The counter
    // is shared by all four lists, and a number brought along is not checked for duplicates.
    int number = h->internal_number;
    if (number < 1) {
        // A damaged file may already hold the largest number there is: no next one.
        if (mask->largest_internal_number == INT_MAX)
            return 0;
        number = mask->largest_internal_number + 1;
    }
    int index = list->count;
    if (!Insert_Pointer_Array_Item(list, index, element))
        return 0;
    // Written after the insertion, so a failed one leaves both the header and the mask's counter
    // as they were.
    h->internal_number = number;
    if (number > mask->largest_internal_number)
        mask->largest_internal_number = number;
    return Get_Pointer_Array_Item(list, index) == element;
}

static void *Remove_From_List(Pointer_Array *list, int index) {
    // Frees nothing: the element passes to the caller, who may delete it or add it again. It keeps
    // its internal number, and the mask's largest number is not lowered.
    return list ? Remove_Pointer_Array_Item(list, index) : nullptr;
}

static int Index_In_List(const Pointer_Array *list, const void *element) {
    // Searches by address, not by number; -1 stands for a missing list as well as for an absent
    // element.
    if (!list)
        return -1;
    for (int i = 0; i < list->count; i++)
        if (list->items[i] == element)
            return i;
    return -1;
}

static void *Match_In_List(const Pointer_Array *list, int number, Pointer_Array_Match_Fct match) {
    if (!list)
        return nullptr;
    int index = -1;
    // The matchers read the key as a pointer to int, hence the address of number. The found index
    // is not passed on.
    return Find_Pointer_Array_Match(list, &number, match, &index);
}

// Generates six typed functions per list. The field is read only when the mask is not null, and a
// null list is then handled by the generic helpers above, so every generated function accepts a
// null mask.
#define MASK_LIST_FAMILY(Name, Type, field)                                                        \
    int Add_Mask_##Name(Cross_Section_Mask *mask, Type *element) {                                 \
        return Add_To_List(mask, mask ? mask->field : nullptr, element);                           \
    }                                                                                              \
    Type *Remove_Mask_##Name(Cross_Section_Mask *mask, int index) {                                \
        return (Type *)Remove_From_List(mask ? mask->field : nullptr, index);                      \
    }                                                                                              \
    int Find_Mask_##Name##_Index(const Cross_Section_Mask *mask, const Type *element) {            \
        return Index_In_List(mask ? mask->field : nullptr, element);                               \
    }                                                                                              \
    Type *Get_Mask_##Name(const Cross_Section_Mask *mask, int index) {                             \
        return mask && mask->field ? (Type *)Get_Pointer_Array_Item(mask->field, index) : nullptr; \
    }                                                                                              \
    Type *Find_Mask_##Name##_By_Number(const Cross_Section_Mask *mask, int number) {               \
        return (Type *)Match_In_List(mask ? mask->field : nullptr, number, _Has_Element_Number);   \
    }                                                                                              \
    Type *Find_Mask_##Name##_By_Internal_Number(const Cross_Section_Mask *mask, int number) {      \
        return (Type *)Match_In_List(mask ? mask->field : nullptr, number, _Has_Internal_Number);  \
    }

// The Edge line, for example, yields Add_Mask_Edge and Find_Mask_Edge_By_Internal_Number, both
// working on mask->edges. A lookup stays within its own list although internal numbers are drawn
// from one counter.
MASK_LIST_FAMILY(Node, Mask_Node, nodes)
MASK_LIST_FAMILY(Edge, Mask_Edge, edges)
MASK_LIST_FAMILY(Material, Stress_Strain_Line, materials)
MASK_LIST_FAMILY(Group, Mask_Group, groups)

int Count_Mask_Nodes(const Cross_Section_Mask *mask) {
    // A missing mask or list counts as 0, so a loop over the count simply makes no pass. The same
    // holds for the three counts below.
    return mask && mask->nodes ? mask->nodes->count : 0;
}
int Count_Mask_Edges(const Cross_Section_Mask *mask) {
    return mask && mask->edges ? mask->edges->count : 0;
}
int Count_Mask_Materials(const Cross_Section_Mask *mask) {
    return mask && mask->materials ? mask->materials->count : 0;
}
int Count_Mask_Groups(const Cross_Section_Mask *mask) {
    return mask && mask->groups ? mask->groups->count : 0;
}

// ---------------------------------------------------------------------------
// Nodes and edges

Mask_Node *New_Mask_Node(int number, double y, double z) {
    Mask_Node *node = (Mask_Node *)Mem_Calloc(__FILE__, __LINE__, "mask node", 1, sizeof *node);
    if (!node)
        return nullptr;
    Init_Element_Header(node, &Mask_Type_Node, number, 0);
    // Both coordinate pairs start equal, but Set_Mask_Node_Coordinates changes y and z alone: a
    // node made at y = 10 and moved to y = 12 still has u = 10.
    node->y = node->u = y;
    node->z = node->v = z;
    return node;
}

// Does not look at the reference count. Edges and groups that point to the node must be deleted
// first, as their deletion writes to it.
void Delete_Mask_Node(Mask_Node *node) {
    if (node)
        Mem_Free(__FILE__, __LINE__, "mask node", node);
}

int Set_Mask_Node_Coordinates(Mask_Node *node, double y, double z) {
    if (!node)
        return 0;
    node->y = y;
    node->z = z;
    return 1;
}

Mask_Edge *New_Mask_Edge(int number, Mask_Node *start, Mask_Node *end, double sagitta) {
    // Both ends are required, though they may be the same node, which then counts two references.
    if (!start || !end)
        return nullptr;
    Mask_Edge *edge = (Mask_Edge *)Mem_Calloc(__FILE__, __LINE__, "mask edge", 1, sizeof *edge);
    if (!edge)
        return nullptr;
    Init_Element_Header(edge, &Mask_Type_Edge, number, 0);
    edge->start = start;
    edge->end = end;
    // Taken once the edge exists, so a failed allocation leaves the nodes' counters untouched.
    Add_Element_Reference(start);
    Add_Element_Reference(end);
    Set_Mask_Edge_Sagitta(edge, sagitta);
    return edge;
}

// The end nodes stay allocated. An edge still listed in a mask has to be removed from there first,
// or the mask would delete it again.
void Delete_Mask_Edge(Mask_Edge *edge) {
    if (!edge)
        return;
    Release_Element_Reference(edge->start);
    Release_Element_Reference(edge->end);
    Mem_Free(__FILE__, __LINE__, "mask edge", edge);
}

int Set_Mask_Edge_Sagitta(Mask_Edge *edge, double sagitta) {
    if (!edge)
        return 0;
    edge->sagitta = sagitta;
    // Derived from the sagitta, so change that through this function. The test is exact: 0.001 and
    // -0.001 both give 1, and just zero gives 0.
    edge->kind = sagitta != 0. ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Groups

static Mask_Group *New_Group(int number, int kind, Stress_Strain_Line *material, bool list) {
    if (!material)
        return nullptr;
    Mask_Group *group =
        (Mask_Group *)Mem_Calloc(__FILE__, __LINE__, "mask group", 1, sizeof *group);
    if (!group)
        return nullptr;
    Init_Element_Header(group, &Mask_Type_Group, number, 0);
    group->kind = kind;
    group->weight.selection = 0;
    // The zeroed record would otherwise start with a factor of 0.
    group->weight.factor = 1.0;
    // Circles are made without a list; their null members pointer makes the counting and adding
    // functions turn them away.
    if (list) {
        group->members = Create_Pointer_Array(0);
        if (!group->members) {
            // No reference has been taken yet, so freeing the bare record is enough.
            Mem_Free(__FILE__, __LINE__, "mask group", group);
            return nullptr;
        }
    }
    group->material = material;
    Add_Element_Reference(material);
    return group;
}

// The three list-based kinds differ in what a member is: a Mask_Point_Item here, the Mask_Edge
// itself for areas and a Mask_Line_Item for lines. Other code relies on the kind to cast members
// correctly.
Mask_Group *New_Mask_Point_Group(int number, Stress_Strain_Line *material) {
    return New_Group(number, MASK_POINTS, material, true);
}
Mask_Group *New_Mask_Area(int number, Stress_Strain_Line *material) {
    return New_Group(number, MASK_AREA, material, true);
}
Mask_Group *New_Mask_Line_Group(int number, Stress_Strain_Line *material) {
    return New_Group(number, MASK_LINES, material, true);
}
Mask_Group *New_Mask_Circle(int number, Stress_Strain_Line *material, Mask_Node *centre,
                            double radius) {
    if (!centre)
        return nullptr;
    Mask_Group *group = New_Group(number, MASK_CIRCLE, material, false);
    if (!group)
        return nullptr;
    // The centre is linked after New_Group succeeded, so a failure leaves its counter unchanged.
    // The radius is stored unchecked.
    group->centre = centre;
    Add_Element_Reference(centre);
    group->radius = radius;
    return group;
}

void Delete_Mask_Group(Mask_Group *group) {
    if (!group)
        return;
    if (group->members) {
        for (int i = 0; i < group->members->count; i++) {
            void *item = group->members->items[i];
            if (!item)
                continue;
            // Point and line items belong to the group and are freed after their node or edge is
            // released.
            if (group->kind == MASK_POINTS) {
                Release_Element_Reference(((Mask_Point_Item *)item)->node);
                Mem_Free(__FILE__, __LINE__, "point item", item);
            } else if (group->kind == MASK_LINES) {
                Release_Element_Reference(((Mask_Line_Item *)item)->edge);
                Mem_Free(__FILE__, __LINE__, "line item", item);
            } else if (group->kind == MASK_AREA) {
                // An area lists the edges themselves, so they are released but not freed.
                Release_Element_Reference(item);
            }
        }
        Destroy_Pointer_Array(group->members);
    }
    if (group->kind == MASK_CIRCLE)
        Release_Element_Reference(group->centre);
    // May be null after Set_Mask_Group_Material, which the release tolerates.
    Release_Element_Reference(group->material);
    Mem_Free(__FILE__, __LINE__, "mask group", group);
}

// Appends a member; 0 when the list cannot grow.
static int Append_Member(Mask_Group *group, void *item) {
    // Inserting at the current count appends. The callers have already checked that the group has
    // a member list.
    int index = group->members->count;
    return Insert_Pointer_Array_Item(group->members, index, item) != nullptr;
}

Mask_Point_Item *Add_Group_Point(Mask_Group *group, Mask_Node *node, double area) {
    if (!group || group->kind != MASK_POINTS || !group->members || !node)
        return nullptr;
    Mask_Point_Item *item =
        (Mask_Point_Item *)Mem_Calloc(__FILE__, __LINE__, "point item", 1, sizeof *item);
    if (!item)
        return nullptr;
    item->node = node;
    item->area = area;
    // The node's reference follows a successful append, so undoing a failure means freeing the
    // item and nothing else.
    if (!Append_Member(group, item)) {
        Mem_Free(__FILE__, __LINE__, "point item", item);
        return nullptr;
    }
    Add_Element_Reference(node);
    return item;
}

int Count_Group_Points(const Mask_Group *group) {
    return group && group->kind == MASK_POINTS && group->members ? group->members->count : 0;
}

// The kind check protects the cast: other groups keep different records in the same list. The item
// returned remains the group's property.
Mask_Point_Item *Get_Group_Point(const Mask_Group *group, int index) {
    if (!group || group->kind != MASK_POINTS || !group->members)
        return nullptr;
    return (Mask_Point_Item *)Get_Pointer_Array_Item(group->members, index);
}

int Add_Group_Edge(Mask_Group *group, Mask_Edge *edge) {
    if (!group || group->kind != MASK_AREA || !group->members || !edge)
        return 0;
    // The edge pointer goes in directly, without an item around it. Adding the same edge twice is
    // accepted and takes two references, which Delete_Mask_Group releases one by one.
    if (!Append_Member(group, edge))
        return 0;
    Add_Element_Reference(edge);
    return 1;
}

int Count_Group_Edges(const Mask_Group *group) {
    return group && group->kind == MASK_AREA && group->members ? group->members->count : 0;
}

Mask_Edge *Get_Group_Edge(const Mask_Group *group, int index) {
    if (!group || group->kind != MASK_AREA || !group->members)
        return nullptr;
    return (Mask_Edge *)Get_Pointer_Array_Item(group->members, index);
}

// Returns 0 for other kinds of group and leaves their radius alone.
int Set_Mask_Circle_Radius(Mask_Group *group, double radius) {
    if (!group || group->kind != MASK_CIRCLE)
        return 0;
    group->radius = radius;
    return 1;
}

Mask_Line_Item *Add_Group_Line(Mask_Group *group, Mask_Edge *edge, double thickness) {
    if (!group || group->kind != MASK_LINES || !group->members || !edge)
        return nullptr;
    Mask_Line_Item *item =
        (Mask_Line_Item *)Mem_Calloc(__FILE__, __LINE__, "line item", 1, sizeof *item);
    if (!item)
        return nullptr;
    // The thickness sits in the item, not in the edge, so one edge can have different thicknesses
    // in different groups.
    item->edge = edge;
    item->thickness = thickness;
    if (!Append_Member(group, item)) {
        Mem_Free(__FILE__, __LINE__, "line item", item);
        return nullptr;
    }
    Add_Element_Reference(edge);
    return item;
}

int Count_Group_Lines(const Mask_Group *group) {
    return group && group->kind == MASK_LINES && group->members ? group->members->count : 0;
}

Mask_Line_Item *Get_Group_Line(const Mask_Group *group, int index) {
    if (!group || group->kind != MASK_LINES || !group->members)
        return nullptr;
    return (Mask_Line_Item *)Get_Pointer_Array_Item(group->members, index);
}

int Set_Mask_Group_Material(Mask_Group *group, Stress_Strain_Line *material) {
    if (!group)
        return 0;
    // Setting the same material again leaves its counter alone. Unlike New_Group, this accepts
    // null, which releases the old material and leaves the group without one.
    if (group->material != material) {
        Release_Element_Reference(group->material);
        group->material = material;
        Add_Element_Reference(material);
    }
    return 1;
}

// Point items and line items share their layout: a reference, then the value.
static_assert(offsetof(Mask_Point_Item, area) == offsetof(Mask_Line_Item, thickness));
// Takes an item from Add_Group_Point or Add_Group_Line and sets its area or thickness through the
// point layout, which the assertion above keeps valid for both. Members of an area group are edges
// and must not be passed.
int Set_Group_Item_Value(void *item, double value) {
    if (!item)
        return 0;
    ((Mask_Point_Item *)item)->area = value;
    return 1;
}

// The hull is one buffer (header and arrays in one block).
void _Free_Mask_Hull(Cross_Section_Mask *mask) {
    if (!mask)
        return;
    Mem_Free(__FILE__, __LINE__, "strain-limit hull", mask->hull);
    // Cleared so that a later call, such as the one from _Free_Mask, does not free the same block
    // twice.
    mask->hull = nullptr;
}
