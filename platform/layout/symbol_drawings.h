// Our own drawings of the symbol files that the lists name from the viewer's font folder
// (graphic record 27): the sign rules of the internal forces at a joint's member ends, the
// places where the forces are taken (at the node, at the connection, the flange forces, the
// haunch cut) and the mark of the user's remarks. Each is a list of graphic records in the
// symbol's own frame, drawn by the layout like the records of the list.
#pragma once

#include <string>
#include <vector>

#include "platform/layout/list_reader.h"

namespace oli_layout {

struct Symbol_Drawing {
    double width = 0, height = 0; // cm
    // Coordinates in cm from the drawing's bottom left corner, y upwards; texts as in a list.
    std::vector<Graphic_Record> records;
};

// The drawing of a symbol file by its name without folder and extension, in lower case
// ("schnittgr_ec3"); false for a name that has none here.
bool Symbol_Drawing_Of(const std::string &stem, Symbol_Drawing *drawing);

} // namespace oli_layout
