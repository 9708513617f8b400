// The joint model of the connection page's picture: the position's catalogue connection
// mapped onto a joint record of the picture's own, without loads, checks or list.
#pragma once
#include "frame/position.h"
#include "joint/joint_record.h"

// Initialises joint (when given) and maps the record's connection onto it with its data
// checks; n is the last argument of the first data check (the picture passes 0). 1 for a
// null record or catalogue id 0, else the deciding data check's result (0 valid).
int Map_Connection_To_Picture_Model(const Typified_Connection *record, Joint_Record *joint, int n);
