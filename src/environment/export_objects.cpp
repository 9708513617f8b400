// Export objects and typed bodies.
//
// Text form of one object: an empty line, the header record, the kind word (the body
// kind, 0 without body operations, plus bit 28 when an object comment follows), the
// parameter list, the comment with "#YXP_OBJECT_EOC", the body, and for a body of a
// non-zero kind an empty line and "#YXP_OBJECT_EOD". A reader passes over bodies of kinds
// it does not know by that end line.
#include "environment/export_objects.h"

#include <cstring>

#include "base/memory.h"
#include "base/text_stream.h"
#include "widgets/text_block.h"

namespace {

const char Comment_End[] = "#YXP_OBJECT_EOC";
const char Body_End[] = "#YXP_OBJECT_EOD";

Export_Object *_New_Object(void) {
    Export_Object *object =
        (Export_Object *)Mem_Malloc(__FILE__, __LINE__, "export object", sizeof(Export_Object));
    if (!object)
        return nullptr;
    Init_Export_Object_Header(&object->header);
    Init_Param_List(&object->params);
    object->body_ops = nullptr;
    object->body = nullptr;
    object->comment = nullptr;
    return object;
}

} // namespace

const Export_Body_Ops Typed_Body_Ops = {EXPORT_BODY_TYPED, Create_Typed_Body, Free_Typed_Body,
                                        Read_Typed_Body, Write_Typed_Body};

// Body kind 1 attaches the typed-body table and the given body or a new one; any other
// kind stores the body pointer without operations (never written or freed here). Null
// when the allocation or the header fails.
Export_Object *Create_Export_Object(int type, int id, int flags, const char *name, int body_kind,
                                    void *body) {
    Export_Object *object = _New_Object();
    if (!object)
        return nullptr;
    if (!Set_Export_Object_Header(&object->header, type, id, flags, name)) {
        Free_Export_Object(object);
        return nullptr;
    }
    if (body_kind == EXPORT_BODY_TYPED) {
        object->body_ops = &Typed_Body_Ops;
        object->body = body ? body : Typed_Body_Ops.create(object);
    } else {
        object->body = body;
    }
    return object;
}

void Free_Export_Object(Export_Object *object) {
    if (!object)
        return;
    if (object->body_ops && object->body_ops->free)
        object->body_ops->free(object->body, object->body_ops);
    Free_Export_Object_Header(&object->header);
    Free_Param_List(&object->params);
    Free_Text_Block(object->comment);
    Mem_Free(__FILE__, __LINE__, "export object", object);
}

// A null text leaves no comment; any other text, an empty one included, is stored as a
// copy.
int Set_Export_Object_Comment(Export_Object *object, const char *text) {
    if (!object)
        return 0;
    object->comment = Free_Text_Block(object->comment);
    if (!text)
        return 1;
    object->comment = Copy_Text_Block(text, (int)strlen(text));
    return object->comment ? 1 : 0;
}

const char *Get_Export_Object_Comment(const Export_Object *object) {
    return object ? object->comment : nullptr;
}

int Write_Export_Object(FILE *file, const Export_Object *object) {
    if (!file || !object)
        return 0;
    if (fprintf(file, "\n") < 1 || !Write_Export_Object_Header(file, &object->header))
        return 0;
    int32_t kind = object->body_ops ? object->body_ops->kind : 0;
    if (object->comment)
        kind |= EXPORT_COMMENT_FLAG;
    if (fprintf(file, "%d\n", kind) < 1)
        return 0;
    return Write_Export_Object_Tail(file, object);
}

// The list, the comment with its end line, the body and the body end line.
int Write_Export_Object_Tail(FILE *file, const Export_Object *object) {
    if (!file || !object)
        return 0;
    if (!Write_Param_List(file, &object->params))
        return 0;
    if (object->comment) {
        Write_Text_Block(file, object->comment);
        if (fprintf(file, "%s\n", Comment_End) < 1)
            return 0;
    }
    if (!object->body_ops)
        return 1;
    if (object->body_ops->write && !object->body_ops->write(file, object->body, object->body_ops))
        return 0;
    if (object->body_ops->kind != 0)
        return fprintf(file, "\n%s\n", Body_End) > 0 ? 1 : 0;
    return 1;
}

// Null, with nothing left allocated, when the header, the kind word or the object's list
// fails; a missing comment end, a missing body end or a failed body read do not fail.
Export_Object *Read_Export_Object(FILE *file) {
    if (!file)
        return nullptr;
    Export_Object *object = _New_Object();
    if (!object)
        return nullptr;
    int kind = 0;
    if (!Read_Export_Object_Header(file, &object->header) || fscanf(file, " %d", &kind) != 1 ||
        !Read_Param_List(file, 0, 0, 0, &object->params, 1)) {
        Free_Export_Object(object);
        return nullptr;
    }
    if (kind & EXPORT_COMMENT_FLAG) {
        kind &= ~EXPORT_COMMENT_FLAG;
        object->comment = Read_Text_Block(file);
        Find_Marker_Line(file, Comment_End, 0);
    }
    if (kind == EXPORT_BODY_TYPED) {
        object->body_ops = &Typed_Body_Ops;
        object->body = Typed_Body_Ops.read(file, object);
        Find_Marker_Line(file, Body_End, 0);
    } else if (kind != EXPORT_BODY_NONE) {
        Find_Marker_Line(file, Body_End, 0);
    }
    return object;
}

void *Create_Typed_Body(Export_Object *object) {
    if (!object)
        return nullptr;
    Typed_Body *body =
        (Typed_Body *)Mem_Malloc(__FILE__, __LINE__, "typed body", sizeof(Typed_Body));
    if (!body)
        return nullptr;
    body->flags = 0;
    Init_Param_List(&body->params);
    return body;
}

void Free_Typed_Body(void *body, const Export_Body_Ops *) {
    Typed_Body *typed = (Typed_Body *)body;
    if (!typed)
        return;
    Free_Param_List(&typed->params);
    Mem_Free(__FILE__, __LINE__, "typed body", typed);
}

// The flag word and, with bit 0, the list. Null (the partial body freed) when the word is
// missing or the list fails.
void *Read_Typed_Body(FILE *file, Export_Object *object) {
    if (!file || !object)
        return nullptr;
    Typed_Body *body = (Typed_Body *)Create_Typed_Body(object);
    if (!body)
        return nullptr;
    if (fscanf(file, " %d", &body->flags) != 1 ||
        ((body->flags & 1) && !Read_Param_List(file, 0, 0, 0, &body->params, 1))) {
        Free_Typed_Body(body, &Typed_Body_Ops);
        return nullptr;
    }
    return body;
}

int Write_Typed_Body(FILE *file, void *body, const Export_Body_Ops *) {
    const Typed_Body *typed = (const Typed_Body *)body;
    if (!file || !typed)
        return 0;
    if (fprintf(file, "%d\n", typed->flags) < 1)
        return 0;
    if ((typed->flags & 1) && !Write_Param_List(file, &typed->params))
        return 0;
    return 1;
}
