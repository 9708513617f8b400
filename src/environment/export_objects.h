// Export objects: the unit of the environment's export blocks, a header record, a parameter
// list, an optional object comment and an optional body handled through a table of
// operations. The system knows one body kind, the typed body (kind 1): a flag word with an
// optional second parameter list. Operations return 1 for success and 0 for failure.
#pragma once
#include <cstdint>
#include <cstdio>

#include "environment/export_params.h"

struct Export_Object;
struct Export_Body_Ops;

// How a body is made, freed, read and written.
typedef void *(*Export_Body_Create_Fct)(Export_Object *object);
typedef void (*Export_Body_Free_Fct)(void *body, const Export_Body_Ops *ops);
typedef void *(*Export_Body_Read_Fct)(FILE *file, Export_Object *object);
typedef int (*Export_Body_Write_Fct)(FILE *file, void *body, const Export_Body_Ops *ops);

struct Export_Body_Ops {
    int32_t kind; // written as the object's kind word
    Export_Body_Create_Fct create;
    Export_Body_Free_Fct free;
    Export_Body_Read_Fct read;
    Export_Body_Write_Fct write;
};

// Body of kind 1; owned by its object through the free operation.
struct Typed_Body {
    int32_t flags;            // bit 0: the list is in the text; other bits carried through
    Export_Param_List params; // the body's values
};

// One export object, owned by whoever created or read it.
struct Export_Object {
    Export_Object_Header header;
    Export_Param_List params;
    const Export_Body_Ops *body_ops; // null: no body operations
    void *body;                      // a Typed_Body with Typed_Body_Ops
    char *comment;                   // object comment (a text block's text), or null
};

// Body kinds and the kind word's comment bit.
enum { EXPORT_BODY_NONE = 0, EXPORT_BODY_TYPED = 1 };
constexpr int32_t EXPORT_COMMENT_FLAG = 1 << 28;

// The table of the typed body (kind 1).
extern const Export_Body_Ops Typed_Body_Ops;

// Create and free.
Export_Object *Create_Export_Object(int type, int id, int flags, const char *name, int body_kind,
                                    void *body);
void Free_Export_Object(Export_Object *object);

// Object comment.
int Set_Export_Object_Comment(Export_Object *object, const char *text);
const char *Get_Export_Object_Comment(const Export_Object *object);

// Write and read.
int Write_Export_Object(FILE *file, const Export_Object *object);
int Write_Export_Object_Tail(FILE *file, const Export_Object *object);
Export_Object *Read_Export_Object(FILE *file);

// Typed body.
void *Create_Typed_Body(Export_Object *object);
void Free_Typed_Body(void *body, const Export_Body_Ops *ops);
void *Read_Typed_Body(FILE *file, Export_Object *object);
int Write_Typed_Body(FILE *file, void *body, const Export_Body_Ops *ops);
