// Members that read or write three doubles through a host pointer, handed a null pointer: the
// value types give zero, the setters keep what they held, the getters write nothing.
#include <gtest/gtest.h>

#include <functional>

#include "KAVOArc.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOPosition.h"
#include "KAVOStraightLine.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "kernel/SPAposition.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Hands a null array to constructors, setters and getters and then reads the objects back. The
// pointer has the type double* so that overload resolution picks the array versions; a bare
// nullptr carries no such type. Objects are first given distinct non-zero coordinates, so a value
// that was cleared or swapped shows up in the exact comparisons of ExpectXYZ.
double* const kNull = nullptr;

void ExpectXYZ(const CKAVOVector& v, double x, double y, double z) {
    EXPECT_EQ(v.GetX(), x);
    EXPECT_EQ(v.GetY(), y);
    EXPECT_EQ(v.GetZ(), z);
}

void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z) {
    ExpectXYZ(p.AsVector(), x, y, z);
}

TEST(NullCoordinateArray, ValueTypesGiveZeroAndKeepTheirValues) {
    ExpectXYZ(CKAVOPosition(kNull), 0, 0, 0);
    ExpectXYZ(CKAVOVector(kNull), 0, 0, 0);
    ExpectXYZ(CKAVOUnitVector(kNull), 0, 0, 0);
    const SPAposition kp(static_cast<const double*>(nullptr));
    EXPECT_EQ(kp.x() + kp.y() + kp.z(), 0.0);
    const SPAunit_vector kv(static_cast<const double*>(nullptr));
    // A unit vector built from null has length 0, so code dividing by its length cannot rely on 1.
    EXPECT_EQ(kv.len(), 0.0);

    CKAVOPosition p(1, 2, 3);
    p.SetXYZ(kNull);
    p.GetXYZ(kNull);
    // One check covers both calls above: neither the setter nor the getter may disturb the held
    // value.
    ExpectXYZ(p, 1, 2, 3);
    CKAVOVector v(4, 5, 6);
    v.SetXYZ(kNull);
    v.GetXYZ(kNull);
    ExpectXYZ(v, 4, 5, 6);
}

TEST(NullCoordinateArray, CurveSettersKeepWhatTheyHeld) {
    CKAVOLineSegment seg(CKAVOPosition(1, 2, 3), CKAVOPosition(4, 5, 6));
    seg.SetBeginPoint(kNull);
    seg.SetEndPoint(kNull);
    ExpectXYZ(seg.GetBeginPoint(), 1, 2, 3);
    ExpectXYZ(seg.GetEndPoint(), 4, 5, 6);

    CKAVOEllipse ellipse(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0), 0.5);
    // Taken before the null calls and compared with itself afterwards, so the test needs no
    // assumption about the sign or length of the derived minor axis.
    const CKAVOVector minor = ellipse.GetMinAxis();
    ellipse.SetCenter(kNull);
    ellipse.SetNormal(kNull);
    ellipse.SetMajAxis(kNull);
    ellipse.SetMinAxis(kNull);
    ExpectXYZ(ellipse.GetCenter(), 1, 2, 3);
    ExpectXYZ(ellipse.GetNormal(), 0, 0, 1);
    ExpectXYZ(ellipse.GetMajAxis(), 3, 0, 0);
    ExpectXYZ(ellipse.GetMinAxis(), minor.GetX(), minor.GetY(), minor.GetZ());

    CKAVOStraightLine line(CKAVOPosition(7, 8, 9), CKAVOVector(0, 2, 0), 1.0);
    // Set explicitly so that the expected (0, 2, 0) is what the setter stored, whatever the
    // constructor did with its direction. It reads back with length 2, not normalised.
    line.SetDirection(CKAVOVector(0, 2, 0));
    line.SetBasePosition(kNull);
    line.SetDirection(kNull);
    ExpectXYZ(line.GetBasePosition(), 7, 8, 9);
    ExpectXYZ(line.GetDirection(), 0, 2, 0);

    CKAVOArc arc;
    arc.SetStartPoint(1, 0, 0);
    arc.SetEndPoint(0, 1, 0);
    arc.SetStartPoint(kNull);
    arc.SetEndPoint(kNull);
    // Only the end points are read back: null for the centre or normal must not move them either.
    arc.SetCenter(kNull);
    arc.SetNormal(kNull);
    CKAVOPosition start;
    CKAVOPosition end;
    arc.GetStartPoint(start);
    arc.GetEndPoint(end);
    ExpectXYZ(start, 1, 0, 0);
    ExpectXYZ(end, 0, 1, 0);
}

}  // namespace
