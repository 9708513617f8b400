// Cross-section mask: the engine's general description of a cross-section for
// strain-plane analysis. Nodes, straight or circular edges, stress-strain lines and
// groups (points, areas, circles, plate lines) that give a material to a region.
// The mask owns everything in its four lists; elements carry reference counts.
#pragma once

#include "base/pointer_array.h"

// Which kind of element a header belongs to: long name (listing), tag (text form).
struct Mask_Element_Type {
    const char *long_name;
    const char *tag;
    int kind_number;
};
extern const Mask_Element_Type Mask_Type_Mask;     // "Querschnitt", "Q", 4
extern const Mask_Element_Type Mask_Type_Group;    // "Querschnittsgruppe", "G", 3
extern const Mask_Element_Type Mask_Type_Edge;     // "Querschnittskante", "E", 2
extern const Mask_Element_Type Mask_Type_Node;     // "Querschnittsknoten", "N", 1
extern const Mask_Element_Type Mask_Type_Material; // "Spannungsdehnungslinie", "M", 0

struct Mask_Element_Header {
    const Mask_Element_Type *type;
    int number;          // the creator's number (named lines: negative)
    int internal_number; // unique within one mask; 0 until added or read
    int references;      // how many edges, groups or links hold this element
};

// Strain states (strains in mm/m).
struct Strain_Plane {
    double eps0; // strain at the origin
    double ky;   // gradient along y
    double kz;   // gradient along z
    double w;    // warping amplitude
};
struct Polar_Strain_Plane {
    double theta; // direction of the gradient (rad)
    double eps0;
    double kappa; // gradient magnitude, >= 0
    double w;
};
// Linear warping field of a group, omega = eps0 + ky y + kz z in mask coordinates.
struct Group_Warping_Plane {
    double eps0, ky, kz;
    unsigned flags; // 0x10000: present
};
enum { WARPING_PLANE_PRESENT = 0x10000 };

struct Mask_Local_System {
    double y0, z0; // origin
    double phi;    // angle (rad)
};

struct Law_Options {
    unsigned options; // 0x1 extensions, 0x2/0x4 exclusions, 0x1000 no own planes, 0x2000 warping
    double value;     // extension slope as a multiple of the secant modulus
};
enum {
    LAW_EXTEND = 0x1,
    LAW_NO_EXTEND_COMPRESSION = 0x2,
    LAW_NO_EXTEND_TWO_SIDED = 0x4,
    LAW_NO_OWN_PLANES = 0x1000,
    LAW_WARPING = 0x2000
};

// One piece of a prepared law: sigma = sigma0 + F f(u (eps - reference)).
enum Law_Segment_Kind {
    LAW_EMPTY = -1,
    LAW_CONSTANT = 0,
    LAW_LINEAR = 1,
    LAW_PARABOLA = 2,
    LAW_POWER = 3,
    LAW_RATIONAL = 4,
    LAW_CUBIC_RATIONAL = 5,
    LAW_CIRCLE = 6
};
struct Law_Segment {
    double reference;   // origin of the shape variable (mm/m)
    double upper;       // upper strain bound, inclusive
    double stress_jump; // next segment's stress minus this one's at the bound
    double slope_jump;  // next segment's modulus minus this one's at the bound
    double sigma0;      // base stress (kN/m2)
    double amplitude;   // F
    double scale;       // u
    double exponent;    // n
    int kind;           // Law_Segment_Kind
};
enum { MAX_LAW_SEGMENTS = 10 };
struct Material_Law {
    Polar_Strain_Plane effective; // scratch of the integration
    Polar_Strain_Plane own;       // the line's own initial strain plane
    int count;
    Law_Segment segments[MAX_LAW_SEGMENTS];
};

// The ten parameters of a line, exchanged as one block in this order.
struct Stress_Strain_Parameters {
    double betaD;    // compressive strength (kN/m2, magnitude)
    double betaZ;    // tensile strength (kN/m2)
    double epsD;     // strain at compressive strength (mm/m, negative)
    double epsZ;     // strain at tensile strength (mm/m)
    double epsu;     // limit strain (mm/m)
    double epsV;     // pre-strain (mm/m)
    double exponent; // exponent of the rising branch; >= 10000 rigid-plastic
    double steigung; // slope beyond the strengths (families 5, 6: the modulus E)
    double own_gradient;
    double own_direction; // rad, mask system
};

enum { SSL_TYPE_MASK = 0x7fff, SSL_NAMED = 0x8000, SSL_LINKED_IN_TEXT = 0x800000 };
struct Stress_Strain_Line {
    Mask_Element_Header header;
    unsigned type_word; // bits 0-14 type, 0x8000 named, bits 24-31 family
    char *name;         // owned, or null
    Stress_Strain_Parameters p;
    Stress_Strain_Line *linked; // held
    double link_factor;         // -1 when created
    int linked_internal_number;
    Material_Law law;
};

struct Mask_Node {
    Mask_Element_Header header;
    double y, z; // mask system
    double u, v; // local system
};

struct Mask_Edge {
    Mask_Element_Header header;
    int kind; // 0 straight, 1 arc: follows the sagitta
    Mask_Node *start, *end;
    double sagitta;
};

enum Mask_Group_Kind { MASK_POINTS = 0, MASK_AREA = 1, MASK_CIRCLE = 2, MASK_LINES = 3 };

struct Group_Weight {
    int selection; // non-zero: the steel factor applies to type-2 lines
    double factor;
};

struct Mask_Point_Item {
    Mask_Node *node;
    double area;
};
struct Mask_Line_Item {
    Mask_Edge *edge;
    double thickness;
};

struct Mask_Group {
    Mask_Element_Header header;
    int kind; // Mask_Group_Kind
    Stress_Strain_Line *material;
    Pointer_Array *members; // point items, boundary edges or line items; null for a circle
    Mask_Node *centre;      // circle
    double radius;          // circle
    Group_Weight weight;
    Group_Warping_Plane warping;
};

struct Strain_Limit_Hull;

// State word bits.
enum {
    MASK_NODES_VALID = 0x1,
    MASK_LIMITS_VALID = 0x2,
    MASK_LAWS_VALID = 0x4,
    MASK_HULL_VALID = 0x800,
    MASK_KEEP = 0x1000,
    MASK_HAS_OWN_PLANES = 0x2000,
    MASK_OWN_PLANES_IN_LIMITS = 0x4000,
    MASK_HULL_MODE = 0x8000,
    MASK_WARPING_SCANNED = 0x10000,
    MASK_HAS_WARPING = 0x20000
};

struct Cross_Section_Mask {
    Mask_Element_Header header;
    int largest_internal_number; // shared by the four lists
    Pointer_Array *nodes;
    Pointer_Array *edges;
    Pointer_Array *materials;
    Pointer_Array *groups;
    Mask_Local_System local;
    Mask_Local_System applied;
    double limits[4]; // Lc, Dc (compression-only lines), Ls, Us (two-sided lines)
    Law_Options law_options;
    unsigned state;
    int user_size;
    Strain_Limit_Hull *hull;
    // the user area follows the record in the same block
};

// Element headers.
void Init_Element_Header(void *element, const Mask_Element_Type *type, int number, int references);
void Copy_Element_Header(void *target, const void *source);
void Set_Internal_Number(void *element, int internal_number);
void Add_Element_Reference(void *element);
void Release_Element_Reference(void *element);
const Mask_Element_Type *Get_Element_Type(const void *element);
int Get_Element_Number(const void *element);
int Get_Internal_Number(const void *element);
int Get_Element_References(const void *element);

// Mask.
Cross_Section_Mask *New_Mask(int number, int user_size);
void Delete_Mask(Cross_Section_Mask *mask);
void *Get_Mask_User_Area(Cross_Section_Mask *mask);

// Lists (one family per list).
int Add_Mask_Node(Cross_Section_Mask *mask, Mask_Node *node);
Mask_Node *Remove_Mask_Node(Cross_Section_Mask *mask, int index);
int Count_Mask_Nodes(const Cross_Section_Mask *mask);
int Find_Mask_Node_Index(const Cross_Section_Mask *mask, const Mask_Node *node);
Mask_Node *Get_Mask_Node(const Cross_Section_Mask *mask, int index);
Mask_Node *Find_Mask_Node_By_Number(const Cross_Section_Mask *mask, int number);
Mask_Node *Find_Mask_Node_By_Internal_Number(const Cross_Section_Mask *mask, int number);

int Add_Mask_Edge(Cross_Section_Mask *mask, Mask_Edge *edge);
Mask_Edge *Remove_Mask_Edge(Cross_Section_Mask *mask, int index);
int Count_Mask_Edges(const Cross_Section_Mask *mask);
int Find_Mask_Edge_Index(const Cross_Section_Mask *mask, const Mask_Edge *edge);
Mask_Edge *Get_Mask_Edge(const Cross_Section_Mask *mask, int index);
Mask_Edge *Find_Mask_Edge_By_Number(const Cross_Section_Mask *mask, int number);
Mask_Edge *Find_Mask_Edge_By_Internal_Number(const Cross_Section_Mask *mask, int number);

int Add_Mask_Material(Cross_Section_Mask *mask, Stress_Strain_Line *line);
Stress_Strain_Line *Remove_Mask_Material(Cross_Section_Mask *mask, int index);
int Count_Mask_Materials(const Cross_Section_Mask *mask);
int Find_Mask_Material_Index(const Cross_Section_Mask *mask, const Stress_Strain_Line *line);
Stress_Strain_Line *Get_Mask_Material(const Cross_Section_Mask *mask, int index);
Stress_Strain_Line *Find_Mask_Material_By_Number(const Cross_Section_Mask *mask, int number);
Stress_Strain_Line *Find_Mask_Material_By_Internal_Number(const Cross_Section_Mask *mask,
                                                          int number);

int Add_Mask_Group(Cross_Section_Mask *mask, Mask_Group *group);
Mask_Group *Remove_Mask_Group(Cross_Section_Mask *mask, int index);
int Count_Mask_Groups(const Cross_Section_Mask *mask);
int Find_Mask_Group_Index(const Cross_Section_Mask *mask, const Mask_Group *group);
Mask_Group *Get_Mask_Group(const Cross_Section_Mask *mask, int index);
Mask_Group *Find_Mask_Group_By_Number(const Cross_Section_Mask *mask, int number);
Mask_Group *Find_Mask_Group_By_Internal_Number(const Cross_Section_Mask *mask, int number);

// Nodes and edges.
Mask_Node *New_Mask_Node(int number, double y, double z);
void Delete_Mask_Node(Mask_Node *node);
int Set_Mask_Node_Coordinates(Mask_Node *node, double y, double z);
Mask_Edge *New_Mask_Edge(int number, Mask_Node *start, Mask_Node *end, double sagitta);
void Delete_Mask_Edge(Mask_Edge *edge);
int Set_Mask_Edge_Sagitta(Mask_Edge *edge, double sagitta);

// Groups.
Mask_Group *New_Mask_Point_Group(int number, Stress_Strain_Line *material);
Mask_Group *New_Mask_Area(int number, Stress_Strain_Line *material);
Mask_Group *New_Mask_Circle(int number, Stress_Strain_Line *material, Mask_Node *centre,
                            double radius);
Mask_Group *New_Mask_Line_Group(int number, Stress_Strain_Line *material);
void Delete_Mask_Group(Mask_Group *group);
Mask_Point_Item *Add_Group_Point(Mask_Group *group, Mask_Node *node, double area);
int Count_Group_Points(const Mask_Group *group);
Mask_Point_Item *Get_Group_Point(const Mask_Group *group, int index);
int Add_Group_Edge(Mask_Group *group, Mask_Edge *edge);
int Count_Group_Edges(const Mask_Group *group);
Mask_Edge *Get_Group_Edge(const Mask_Group *group, int index);
int Set_Mask_Circle_Radius(Mask_Group *group, double radius);
Mask_Line_Item *Add_Group_Line(Mask_Group *group, Mask_Edge *edge, double thickness);
int Count_Group_Lines(const Mask_Group *group);
Mask_Line_Item *Get_Group_Line(const Mask_Group *group, int index);
int Set_Mask_Group_Material(Mask_Group *group, Stress_Strain_Line *material);
// Area of a point item or thickness of a line item (either item type).
int Set_Group_Item_Value(void *item, double value);
