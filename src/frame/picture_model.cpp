// The picture's joint model: the computation's mapping, steps without loads or checks.
#include "frame/picture_model.h"

#include "frame/joint_mapping.h"

int Map_Connection_To_Picture_Model(const Typified_Connection *record, Joint_Record *joint, int n) {
    if (!joint)
        return 1;
    // The mapping initialises the joint itself, also for a record it refuses.
    return Map_Connection_To_Joint(record, joint, n);
}
