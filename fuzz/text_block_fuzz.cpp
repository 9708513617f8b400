// Text blocks from arbitrary bytes.
#include <cstdint>
#include <cstdio>

#include "widgets/text_block.h"

// Reads blocks one after another until the input ends or a null comes back, freeing each block
// before the next is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    while (!feof(file)) {
        char *text = Read_Text_Block(file);
        if (!text)
            break;
        Free_Text_Block(text);
    }
    fclose(file);
    return 0;
}
