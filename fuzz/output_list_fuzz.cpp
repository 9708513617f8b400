// Fuzz target: any bytes as an output list for the list layout's reader, with the mark-up of
// every text it gives back.
#include <cstdint>
#include <string_view>

#include "platform/layout/list_reader.h"
#include "platform/layout/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    oli_layout::List_Reader reader{std::string_view(reinterpret_cast<const char *>(data), size)};
    oli_layout::List_Item item;
    int status;
    while ((status = reader.next(item)) == 1) {
        if (item.kind == oli_layout::List_Item::Text_Line ||
            item.kind == oli_layout::List_Item::Directive)
            oli_layout::Parse_Markup(item.text);
        if (item.kind == oli_layout::List_Item::Graphic)
            for (const oli_layout::Graphic_Record &record : item.graphic.records)
                oli_layout::Printed_Length(record.text);
    }
    if (status < 0 && reader.error().empty())
        __builtin_trap(); // an error always says why
    return 0;
}
