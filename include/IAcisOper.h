// Kernel file operations and curve clipping on solid handles, reached through the director.
//
// Saves take the library's own handles from the vector and skip any other object. Save data is
// the kernel's: binary in memory blocks and binary files, text in text files. Restored bodies come
// back as new handles, one per saved body in saved order; the caller owns them. A save to a file
// writes a temporary file beside the target and renames it over the target only when every byte
// is written, so a failed save leaves the file that was there before. Paths have no length limit
// and are used as given (a backslash is an ordinary character). Lengths and files come from
// outside and are checked: damaged, truncated or foreign data restores nothing. No operation
// throws.
#ifndef KAVO_IACIS_OPER_H
#define KAVO_IACIS_OPER_H

#include <vector>

#include "IRealBody.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"

class KAVO_API IAcisOper {
  public:
    // Saves the bodies as binary save data to path, replacing a file there. A null path saves to
    // "VekSave<year>-<month>-<day>-<hour>-<minute>-<second>.sab" (local time, no leading zeros)
    // in the current working directory. False when no handle is the library's, or when the data
    // cannot be saved or written; an existing file then stays as it was.
    virtual bool SaveToBinaryFile(const std::vector<IRealBody*>& bodies, const char* path) = 0;
    // Empties output (without deleting what it held) and restores the whole file into it, as
    // LoadFromBuffer does. A null path, a missing file, a directory or another file that is not
    // regular, and a file above 2 GiB change nothing.
    virtual void LoadFromBinaryFile(const char* path, std::vector<IRealBody*>& output) = 0;
    // Empties output (without deleting what it held), then appends the bodies restored from the
    // length bytes at data. Null data and a length of 0 or less append nothing, as does data
    // that is not a complete save.
    virtual void LoadFromBuffer(const char* data, int length, std::vector<IRealBody*>& output) = 0;
    // The bodies' binary save data in a new block (new[], the caller frees it with delete[]) and
    // its length. False, with data and length untouched, when no handle is the library's or the
    // save fails (data of 2 GiB or more included).
    virtual bool SaveToBuffer(const std::vector<IRealBody*>& bodies, char*& data, int& length) = 0;
    // Saves the bodies as text save data to path, replacing a file there. False when no handle
    // is the library's (nothing is written then), for a null path, or when the data cannot be
    // saved or written; an existing file then stays as it was.
    virtual bool SaveToTextFile(const std::vector<IRealBody*>& bodies, const char* path) = 0;
    // Appends the bodies of the text file to output (not emptied first). A file that cannot be
    // opened, is not regular, or does not read cleanly appends nothing.
    virtual void LoadFromTextFile(const char* path, std::vector<IRealBody*>& output) = 0;
    // Appends to output the pieces of the segment inside the body (keepInside) or outside it,
    // in order from the segment's begin point; pieces shorter than minLength are left out.
    // A segment that crosses no face is kept whole or not at all by where its middle lies.
    // keepInside: true when output (with what it held before) is not empty. Outside: true when
    // the segment meets the body (pieces kept or not) or lies inside it; false when it misses.
    // False, nothing appended, for a null segment, a handle not the library's, a segment shorter
    // than minLength, or a ray that meets no face.
    virtual bool ClipSegmentByBody(
        const KAVO::GeometryPrimitiveResource::CKAVOLineSegment* segment, const IRealBody* body,
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOLineSegment>& output, bool keepInside,
        double minLength) = 0;
    // Appends the pieces of the curve inside the body to inside and those outside it to outside,
    // as new curves of the curve's kind (line segments, bound arcs, polylines, 3D polylines; the
    // caller owns them). False when the curve is of another kind, does not touch the body, or
    // nothing was appended.
    virtual bool SplitCurveByBody(
        const KAVO::GeometryPrimitiveResource::CKAVOCurve* curve, const IRealBody* body,
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>& inside,
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>& outside) = 0;
    // Appends the pieces of the curve on the side the plane's normal points to to front, the
    // others to back. False unless the curve has points on both sides of the plane.
    virtual bool SplitCurveByPlane(
        const KAVO::GeometryPrimitiveResource::CKAVOCurve* curve,
        const KAVO::GeometryPrimitiveResource::CKAVOPlane* plane,
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>& front,
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>& back) = 0;
    // Reserved; do nothing.
    virtual void Reserved1(void* a, void* b, void* c) = 0;
    virtual void Reserved2() = 0;
    virtual ~IAcisOper() = default;
};

#endif
