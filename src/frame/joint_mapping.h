// Mapping of a position's catalogue connection onto the general joint model: the header,
// steel and bolts, the option words, the column or the splice, the beam side with its end
// plate and bolt rows, the mirrored arrangement and the data check of the joint. The
// computation, the picture and the export all map a connection through it.
#pragma once
#include "frame/position.h"
#include "joint/joint_record.h"

// Bolt rows and bolts per row of a connection type ("IH1.1" .. "IH4.1"); -1 for any other.
int Get_Connection_Type_Rows(const char *type);
int Get_Connection_Type_Bolts_Per_Row(const char *type);
// Index into the bolt size table of a bolt size text ("M16" .. "M30"); -1 for any other.
int Get_Connection_Bolt_Size_Index(const char *size);
// Whether two words of a designation (type, bolt size) name the same, as the tables read them:
// in any letter case.
bool Same_Connection_Word(const char *a, const char *b);

// Whether the record is a beam-to-column joint of a type with four bolts a row (IH2.1,
// IH4.1), which the joint's data check refuses: only a bolted end-plate splice can be
// verified with four bolts a row.
bool Is_Four_Bolt_Column_Joint(const Typified_Connection *record);

// Initialises joint and maps the record's connection onto it, checks the joint's data
// (for a mirrored connection a second time, upside down) and copies the output options.
// messages: the last argument of the first data check (message boxes of its findings); none
// for a beam that the profile table could not be read for (Get_Profile_Table_Failure), whose
// findings only follow from it.
// The result is the deciding data check's: 0 valid; 1 invalid, also for a connection type
// or bolt size outside the tables (then nothing beyond the header is mapped) and for a
// record without connection.
int Map_Connection_To_Joint(const Typified_Connection *record, Joint_Record *joint, int messages);

// The connection's values as the joint mapped from record computes with them, turned back
// into the literature's orientation for a mirrored one: what the joint takes as stored,
// h_p, e_1n and w as the joint model derives them, a pitch the model fills in, and 0 for a
// value the type has no use for (p_1,2 with two rows, p_2 with two bolts a row); the id and
// the words as stored. REQUIRES: joint as Map_Connection_To_Joint(record, joint) left it with
// result 0.
void Get_Computed_Connection(const Typified_Connection *record, const Joint_Record *joint,
                             Catalogue_Entry *computed);
