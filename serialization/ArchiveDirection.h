// Directions that the older class layouts held as unit-vector bodies.
#ifndef KAVO_SERIALIZATION_ARCHIVE_DIRECTION_H
#define KAVO_SERIALIZATION_ARCHIVE_DIRECTION_H

#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "serialization/ArchiveObject.h"

namespace QU_SERIALIZE {

// Reads a direction field: a unit-vector body under class version 0, a vector body after it. The
// value is stored as read (callers normalise where their class does); from version 1 on it is read
// straight into `direction`, so a read cut short keeps the coordinates read so far.
inline void ReadDirectionBody(DataInput* input,
                              KAVO::GeometryPrimitiveResource::CKAVOVector& direction,
                              unsigned loadedVersion) {
    if (loadedVersion == 0) {
        KAVO::GeometryPrimitiveResource::CKAVOUnitVector unit;
        ReadObjectBody(input, unit);
        direction = unit;
        return;
    }
    ReadObjectBody(input, direction);
}

}  // namespace QU_SERIALIZE

#endif
