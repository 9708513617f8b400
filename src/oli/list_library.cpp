// The family's table of product codes holds, per program, its folder name under EXEC in four
// pairs of code characters. The list head names this program's folder itself (its label is the
// folder's version text), so only this program's row is kept here.
#include "oli/list_library.h"

#include "base/application_numbers.h"
#include "platform/ruvowin.h"

namespace {

struct Product_Codes {
    int application_number;
    const char *pair[4];
};

const Product_Codes Family_Codes[] = {
    {Typified_Connection_Application_Number, {"Q9", "-T", "V8", "17"}},
};

const char *_Pair(int k) {
    const int number = CurOb_Application_Number();
    for (const Product_Codes &row : Family_Codes)
        if (row.application_number == number)
            return row.pair[k];
    return "??";
}

} // namespace

const char *Get_Product_Code_1(void) {
    return _Pair(0);
}

const char *Get_Product_Code_2(void) {
    return _Pair(1);
}

const char *Get_Product_Code_3(void) {
    return _Pair(2);
}

const char *Get_Product_Code_4(void) {
    return _Pair(3);
}

void Empty_List_Function(void) {}
