// Key accessors of the three check records and the grade key of a member's material.
#include "model/check_records.h"

// Plain reads and writes on the caller's record: setting a key leaves the block behind it as it
// was, so the two must be kept in step by the caller.
void Set_TSV_Profile_Key(const void *, TSV_Check_Record *record, int32_t key) {
    record->key = key;
}
int32_t Get_TSV_Profile_Key(const void *, const TSV_Check_Record *record) {
    return record->key;
}
// Points into the record itself, so writes through it change the record and it lasts no longer
// than the record.
float *Get_TSV_Profile_Dims(const void *, TSV_Check_Record *record) {
    return record->dims;
}

void Set_PLO_Profile_Key(const void *, PLO_Check_Record *record, int32_t key) {
    record->key = key;
}
int32_t Get_PLO_Profile_Key(const void *, const PLO_Check_Record *record) {
    return record->key;
}
PLO_Check_Settings *Get_PLO_Profile_Dims(const void *, PLO_Check_Record *record) {
    return &record->settings;
}

void Set_Line_TSV_Profile_Key(const void *, Line_TSV_Check_Record *record, int32_t key) {
    record->key = key;
}
int32_t Get_Line_TSV_Profile_Key(const void *, const Line_TSV_Check_Record *record) {
    return record->key;
}
float *Get_Line_TSV_Profile_Dims(const void *, Line_TSV_Check_Record *record) {
    return record->settings;
}

int Make_Grade_Key(const Member_Material_Record *material, int grade_id) {
    // The mask keeps higher bits of the id out of the table flag: 0x10005 with kind 2 gives
    // 0x0005, with kind 1 0x10005.
    int key = grade_id & 0xFFFF;
    if (!material || material->kind == 1)
        key |= 0x10000;
    return key;
}
