// Every archived class round-trips: one row per class of the class table, so a class added to the
// table without a row fails here. Each row builds a representative object (members filled, nested
// curves and models, some vectors empty and some pointers null), saves it, loads it back through
// its own class, compares the fields through the getters, and saves the loaded object again,
// which must give the same bytes. A default-constructed object of every class round-trips too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBSplineCurve.h"
#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircle.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurve.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOEllipse.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOGeometryModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVOMatrix.h"
#include "KAVOMesh.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPlane.h"
#include "KAVOPointSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOPosition.h"
#include "KAVOPrimitive3D.h"
#include "KAVORect.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOScale.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOShell.h"
#include "KAVOSphere.h"
#include "KAVOStraightLine.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceOfRevolution.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOSweptAreaSolidModel.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOSweptSurface.h"
#include "KAVOTorus.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "serialization/ArchiveClassTable.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

// Coordinates are compared exactly, without a tolerance, because the archive stores the bits of
// each double. A lost sign on a zero passes here but changes the bytes of the second save in Case.
void ExpectSame(const CKAVOPosition& a, const CKAVOPosition& b) {
    EXPECT_EQ(a.GetX(), b.GetX());
    EXPECT_EQ(a.GetY(), b.GetY());
    EXPECT_EQ(a.GetZ(), b.GetZ());
}

void ExpectSame(const CKAVOVector& a, const CKAVOVector& b) {
    EXPECT_EQ(a.GetX(), b.GetX());
    EXPECT_EQ(a.GetY(), b.GetY());
    EXPECT_EQ(a.GetZ(), b.GetZ());
}

void ExpectSame(const std::vector<CKAVOPosition>& a, const std::vector<CKAVOPosition>& b) {
    // A fatal check leaves this helper alone, not the caller. It keeps the loop from indexing past
    // the end of the shorter vector, and the caller goes on to compare its other fields.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ExpectSame(a[i], b[i]);
    }
}

void ExpectSame(const CKAVOAxis1Placement& a, const CKAVOAxis1Placement& b) {
    ExpectSame(a.GetLocationPoint(), b.GetLocationPoint());
    ExpectSame(a.GetAxisDirection(), b.GetAxisDirection());
}

// Location, axis and reference direction are compared. Placement() passes three more vectors to
// the constructor, and those are not looked at here.
void ExpectSame(const CKAVOAxis2Placement3D& a, const CKAVOAxis2Placement3D& b) {
    ExpectSame(a.GetLocalPlacement(), b.GetLocalPlacement());
    ExpectSame(a.GetAxisDirection(), b.GetAxisDirection());
    ExpectSame(a.GetRefDirection(), b.GetRefDirection());
}

void ExpectSame(const CKAVOShell& a, const CKAVOShell& b) {
    ExpectSame(a.GetPoints(), b.GetPoints());
    EXPECT_EQ(a.GetFacesIndex(), b.GetFacesIndex());
}

// The lists are compared between a and b, not with each other: a shell may have a different number
// of normals than points, as VisualTetra does.
void ExpectSame(const CKAVOVisualShell& a, const CKAVOVisualShell& b) {
    ExpectSame(a.GetShell(), b.GetShell());
    EXPECT_EQ(a.GetUVs(), b.GetUVs());
    ASSERT_EQ(a.GetNormals().size(), b.GetNormals().size());
    for (std::size_t i = 0; i < a.GetNormals().size(); ++i) {
        ExpectSame(a.GetNormals()[i], b.GetNormals()[i]);
    }
}

// Nested members of a class with its own row: the same class (or both null) and the same bytes
// when saved as that class, whose fields its own row compares one by one.
template <class Base>
void ExpectSameMember(const Base* a, const Base* b) {
    // Both null or neither. The return below then covers the null pair, so the code after it can
    // dereference both pointers.
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a == nullptr) {
        return;
    }
    // Only for a polymorphic class does typeid look at the object itself and not at the declared
    // type. For the others the comparison would hold whatever was loaded, so it is left out.
    if constexpr (std::is_polymorphic_v<Base>) {
        EXPECT_EQ(typeid(*a), typeid(*b));
    }
    // Both sides are saved through the same pointer type, so equal objects give equal blobs. The
    // casts are there to pass a non-const pointer.
    EXPECT_EQ(Save(const_cast<Base*>(a)), Save(const_cast<Base*>(b)));
}

// Members are compared by position, so a change of order is a failure too. Null entries are fine
// as long as both sides have them in the same place, and a failed member does not stop the loop
// from checking the rest.
template <class Base>
void ExpectSameMembers(const std::vector<Base*>& a, const std::vector<Base*>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ExpectSameMember(a[i], b[i]);
    }
}

// The wide ID is the one field compared for the common model base. The row for CKAVOPolyFaceMesh
// does not call this, because the ID is not archived there.
void ExpectSameModel(const CKAVOGeometryModel& a, const CKAVOGeometryModel& b) {
    EXPECT_EQ(a.GetWideModelID(), b.GetWideModelID());
}

// Builders of nested members.
CKAVOPolyline* Square() {
    // The two middle points have different non-zero bulges, 0.5 and -0.25, so a bulge that is lost
    // or moved to its neighbour shows. The caller gets a new object each time and must hand it to
    // a parent or a smart pointer.
    auto* square = new CKAVOPolyline();
    square->AddPoint(0, 0, 0, 0.0);
    square->AddPoint(4, 0, 0, 0.5);
    square->AddPoint(4, 3, 0, -0.25);
    square->AddPoint(0, 3, 0, 0.0);
    square->SetClosedFlag(true);
    square->SetNormal(0, 0, 2);
    return square;
}

CKAVOAxis2Placement3D* Placement() {
    // The result is a new object. Most callers hand the pointer to a model; the swept surface row
    // copies from it instead and has to free it.
    return new CKAVOAxis2Placement3D(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1),
                                     CKAVOVector(1, 0, 0), CKAVOVector(), CKAVOVector(),
                                     CKAVOVector());
}

CKAVOCurveBoundedPlane* Face() {
    // The two inner boundaries are of different classes, a circle and a line segment, so the
    // reader must create each member from its stored class and not from the type of the list.
    auto* face = new CKAVOCurveBoundedPlane(
        new CKAVOPlane(CKAVOPosition(0, 0, 1), CKAVOVector(0, 0, 1)), Square());
    face->AddInnerBoundary(new CKAVOCircle(CKAVOPosition(2, 1.5, 0), 0.5, CKAVOVector(0, 0, 1)));
    face->AddInnerBoundary(new CKAVOLineSegment(CKAVOPosition(1, 1, 0), CKAVOPosition(2, 2, 0)));
    return face;
}

CKAVOCompositeCurve* Spine() {
    // The segment ends at (0, 0, 5), which is also the arc's second point, so the two curves join.
    // They differ in class, which tests a list of mixed members.
    auto* spine = new CKAVOCompositeCurve();
    spine->AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 5)));
    spine->AddCurve(new CKAVOBoundArc(CKAVOPosition(1, 0, 5), CKAVOPosition(0, 0, 5),
                                      CKAVOPosition(2, 0, 5), CKAVOVector(0, 1, 0)));
    return spine;
}

CKAVOShell* Tetra() {
    auto* shell = new CKAVOShell();
    shell->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0),
                   CKAVOPosition(0, 0, 1)});
    // The numbers come in groups of four: a count, then three indices into the four points above.
    // The last group starts with -3, so the sign of a count must survive the round trip.
    shell->SetFaceIndex({3, 0, 2, 1, 3, 0, 1, 3, -3, 1, 2, 3});
    return shell;
}

CKAVOVisualShell VisualTetra() {
    CKAVOVisualShell visual;
    // SetShell is given the object and not the pointer, so the shell from Tetra() stays owned here
    // and is freed on return.
    std::unique_ptr<CKAVOShell> tetra(Tetra());
    visual.SetShell(*tetra);
    visual.SetUVs({{0, 0}, {1, 0}, {0, 1}, {0.5, 0.5}});
    // Two normals against four points and four UVs: each list must carry its own count. The second
    // normal has length 7, so it is not a unit vector.
    visual.SetNormals({CKAVOVector(0, 0, -1), CKAVOVector(0, 0, 7)});
    return visual;
}

// Derived classes share the field checks of their bases.
void ExpectSameSweptArea(const CKAVOSweptAreaSolidModel& a, const CKAVOSweptAreaSolidModel& b) {
    // The profile and the position may each be null; ExpectSameMember accepts that if both sides
    // agree. The rows for the curve-swept, extruded and revolved solids call this before they
    // compare their own fields.
    ExpectSameModel(a, b);
    ExpectSameMember(a.GetAxis2Placement3D(), b.GetAxis2Placement3D());
    ExpectSameMember(a.GetProfile(), b.GetProfile());
}

// Shared by the rows of the primitive base and of the solids built on it. None of those rows sets
// a position, so what is compared is whatever the constructors leave there.
void ExpectSamePrimitive(const CKAVOPrimitive3D& a, const CKAVOPrimitive3D& b) {
    ExpectSameModel(a, b);
    ExpectSameMember(a.GetCsgPrimitivePosition(), b.GetCsgPrimitivePosition());
}

void ExpectSameHalfSpace(const CKAVOHalfSpaceSolidModel& a, const CKAVOHalfSpaceSolidModel& b) {
    ExpectSameModel(a, b);
    ExpectSameMember(a.GetBasicSurface(), b.GetBasicSurface());
}

// The circle row uses this function as well: its circles are passed as the arcs they derive from.
// As the name has no overloads, it can be given to Case directly, without a lambda.
void ExpectSameArc(const CKAVOBoundArc& a, const CKAVOBoundArc& b) {
    ExpectSame(a.getCenter(), b.getCenter());
    ExpectSame(a.getStartpt(), b.getStartpt());
    ExpectSame(a.getEndpt(), b.getEndpt());
    ExpectSame(a.getNormal(), b.getNormal());
}

// Used for a boolean result on its own and for the one inside a CSG solid. An operand that was
// never set compares as a null member, as the second one does in the CSG row.
void ExpectSameBoolean(const CKAVOBooleanResult& a, const CKAVOBooleanResult& b) {
    ExpectSameModel(a, b);
    EXPECT_EQ(a.GetBooleanOperator(), b.GetBooleanOperator());
    ExpectSameMember(a.GetFirstBoolOperand(), b.GetFirstBoolOperand());
    ExpectSameMember(a.GetSecondBoolOperand(), b.GetSecondBoolOperand());
}

// The function object hides the class T, so rows for different classes fit in one vector. The blob
// comes back through a reference because the fatal checks inside need a function that returns
// void.
struct Row {
    unsigned id;
    std::function<void(Bytes& blob)> run;  // leaves the representative object's blob in `blob`
};

// Saves `make()`, checks the root id, loads it back through T, compares with `compare`, and
// saves the loaded object again; then the same for a default-constructed T.
template <class T, class Make, class Compare>
Row Case(unsigned id, Make make, Compare compare) {
    // The id and both callables are captured by copy, because the row is run long after Case has
    // returned.
    return {id, [id, make, compare](Bytes& blob) {
                // This frees the root object alone. Members that `make` passed on as raw pointers
                // are left to the parent that received them.
                std::unique_ptr<T> original(make());
                blob = Save(original.get());
                // Stops before the id is read at index 2. The two bytes in front of it are the
                // marker and the format version.
                ASSERT_GT(blob.size(), 3u);
                EXPECT_EQ(blob[2], id) << Hex(blob);  // every id fits one var_uint32 byte
                const std::unique_ptr<T> back = LoadClean<T>(blob);
                ASSERT_NE(back, nullptr);
                // Checks that loading through a T pointer created a T and not a class derived from
                // it.
                if constexpr (std::is_polymorphic_v<T>) {
                    EXPECT_EQ(typeid(*back), typeid(T));
                }
                compare(*original, *back);
                // Saving the loaded object again also covers archived fields that `compare` does
                // not look at: if one is lost on loading, the bytes differ.
                EXPECT_EQ(Save(back.get()), blob);

                // T must have a default constructor. Nothing is compared through getters here;
                // equal bytes from both saves are the whole test, which covers members left null
                // or empty by the constructor.
                T empty;
                const Bytes emptyBlob = Save(&empty);
                const std::unique_ptr<T> emptyBack = LoadClean<T>(emptyBlob);
                ASSERT_NE(emptyBack, nullptr);
                EXPECT_EQ(Save(emptyBack.get()), emptyBlob);
            }};
}

// The ids must match those of the class table and have gaps: there is no 53 and nothing from 58 to
// 63. The order of the rows is free, since the test looks them up by id. A class added to the
// table needs its row here.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    // The lambda around ExpectSame is needed: the name is overloaded, so the compiler could not
    // work out the type of `compare` from the bare name.
    rows.push_back(Case<CKAVOPosition>(
        1, [] { return new CKAVOPosition(1.5, -2, 1e300); },
        [](const CKAVOPosition& a, const CKAVOPosition& b) { ExpectSame(a, b); }));
    // -0.0 equals 0.0 in the field comparison, so it is the byte comparison in Case that proves
    // the sign was kept. 5e-300 does the same service for very small values.
    rows.push_back(Case<CKAVOVector>(
        2, [] { return new CKAVOVector(-0.0, 4, 5e-300); },
        [](const CKAVOVector& a, const CKAVOVector& b) { ExpectSame(a, b); }));
    rows.push_back(Case<CKAVOUnitVector>(
        3,
        [] {
            // 0.6 and 0.8 give length 1 up to rounding. The loaded vector must have the very same
            // bits, so normalising it again on reading could already show as a difference.
            auto* u = new CKAVOUnitVector();
            u->SetXYZ(0.6, 0.8, 0);
            return u;
        },
        [](const CKAVOUnitVector& a, const CKAVOUnitVector& b) { ExpectSame(a, b); }));
    rows.push_back(Case<CKAVOTransf>(
        4,
        [] {
            // The middle one of the three flags differs from its neighbours, so exchanging it with
            // either of them shows. The matrix is a quarter turn about the z axis, not symmetric,
            // so a transposed copy would differ too.
            return new CKAVOTransf(
                CKAVOMatrix(CKAVOVector(0, -1, 0), CKAVOVector(1, 0, 0), CKAVOVector(0, 0, 1)),
                CKAVOVector(10, 20, 30), 2.5, true, false, true);
        },
        [](const CKAVOTransf& a, const CKAVOTransf& b) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_EQ(a.affine().element(r, c), b.affine().element(r, c));
                }
            }
            ExpectSame(a.translation(), b.translation());
            EXPECT_EQ(a.scaling(), b.scaling());
            EXPECT_EQ(a.rotate(), b.rotate());
            EXPECT_EQ(a.reflect(), b.reflect());
            EXPECT_EQ(a.shear(), b.shear());
            EXPECT_EQ(a.identity(), b.identity());
        }));
    rows.push_back(Case<CKAVOMatrix>(
        5,
        [] {
            // Nine different values: a transposed matrix would exchange 2 with 4, 3 with 7 and 6
            // with 8, and a skipped element would shift the rest.
            return new CKAVOMatrix(CKAVOVector(1, 2, 3), CKAVOVector(4, 5, 6),
                                   CKAVOVector(7, 8, 9));
        },
        [](const CKAVOMatrix& a, const CKAVOMatrix& b) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_EQ(a.element(r, c), b.element(r, c));
                }
            }
        }));
    // The axis (0, 3, 4) has length 5. Both sides go through the same getter, so the row holds
    // whether or not the constructor normalises the vector.
    rows.push_back(Case<CKAVOAxis1Placement>(
        6, [] { return new CKAVOAxis1Placement(CKAVOPosition(1, 2, 3), CKAVOVector(0, 3, 4)); },
        [](const CKAVOAxis1Placement& a, const CKAVOAxis1Placement& b) { ExpectSame(a, b); }));
    rows.push_back(Case<CKAVOAxis2Placement3D>(
        7, [] { return Placement(); },
        [](const CKAVOAxis2Placement3D& a, const CKAVOAxis2Placement3D& b) { ExpectSame(a, b); }));
    // There are no fields to compare, hence the empty lambda. The id, the loaded type and the
    // bytes are still checked by Case. The row for CKAVOSurface works the same way.
    rows.push_back(Case<CKAVOCurve>(
        8, [] { return new CKAVOCurve(); }, [](const CKAVOCurve&, const CKAVOCurve&) {}));
    rows.push_back(Case<CKAVOBoundArc>(
        9,
        [] {
            // The second and third points both lie 2 away from the first, so they fit a quarter
            // circle around the origin.
            return new CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0),
                                     CKAVOPosition(0, 2, 0), CKAVOVector(0, 0, 1));
        },
        ExpectSameArc));
    rows.push_back(Case<CKAVOPolyline>(
        10, [] { return Square(); },
        [](const CKAVOPolyline& a, const CKAVOPolyline& b) {
            ExpectSame(a.GetPoints(), b.GetPoints());
            EXPECT_EQ(a.GetBulges(), b.GetBulges());
            ExpectSame(a.GetNormal(), b.GetNormal());
            EXPECT_EQ(a.GetClosedFlag(), b.GetClosedFlag());
        }));
    rows.push_back(Case<CKAVOBSplineCurve>(
        11,
        [] {
            auto* spline = new CKAVOBSplineCurve(3, KAVO_BSPLINE_FORM_UNSPECIFIED);
            spline->AddControlPoint(CKAVOPosition(0, 0, 0));
            spline->AddControlPoint(CKAVOPosition(1, 2, 0));
            spline->AddControlPoint(CKAVOPosition(3, 2, 1));
            return spline;
        },
        [](const CKAVOBSplineCurve& a, const CKAVOBSplineCurve& b) {
            EXPECT_EQ(a.GetDegree(), b.GetDegree());
            ExpectSame(a.GetControlPoints(), b.GetControlPoints());
            EXPECT_EQ(a.GetSplineCurveForm(), b.GetSplineCurveForm());
        }));
    rows.push_back(Case<CKAVOCircle>(
        12, [] { return new CKAVOCircle(CKAVOPosition(1, 1, 1), 2.0, CKAVOVector(0, 1, 0)); },
        ExpectSameArc));
    rows.push_back(Case<CKAVOEllipse>(
        13,
        [] {
            auto* ellipse = new CKAVOEllipse(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1),
                                             CKAVOVector(3, 0, 0), 0.5);
            // The two angles are different, so storing them in the wrong order would show.
            ellipse->SetStartAng(0.25);
            ellipse->SetEndAng(2.5);
            return ellipse;
        },
        [](const CKAVOEllipse& a, const CKAVOEllipse& b) {
            ExpectSame(a.GetCenter(), b.GetCenter());
            ExpectSame(a.GetNormal(), b.GetNormal());
            ExpectSame(a.GetMajAxis(), b.GetMajAxis());
            EXPECT_EQ(a.GetMajMinAxisRatio(), b.GetMajMinAxisRatio());
            EXPECT_EQ(a.GetStartAng(), b.GetStartAng());
            EXPECT_EQ(a.GetEndAng(), b.GetEndAng());
        }));
    rows.push_back(Case<CKAVOCompositeCurve>(
        14,
        [] {
            // Spine() brings a segment and an arc, and the square adds a polyline: three members
            // of three classes, whose order must be kept.
            CKAVOCompositeCurve* composite = Spine();
            composite->AddCurve(Square());
            composite->SetClosedFlag(true);
            return composite;
        },
        [](const CKAVOCompositeCurve& a, const CKAVOCompositeCurve& b) {
            ExpectSameMembers(a.GetCurves(), b.GetCurves());
            EXPECT_EQ(a.GetClosedFlag(), b.GetClosedFlag());
        }));
    rows.push_back(Case<CKAVOHelix>(
        15,
        [] {
            return new CKAVOHelix(CKAVOPosition(1, 2, 0), CKAVOVector(0, 0, 1),
                                  CKAVOVector(2, 0, 0), 0.5, 1, 0.0, 12.0, 0.0, 1.0);
        },
        [](const CKAVOHelix& a, const CKAVOHelix& b) {
            ExpectSame(a.GetAxisRoot(), b.GetAxisRoot());
            ExpectSame(a.GetAxisDir(), b.GetAxisDir());
            ExpectSame(a.GetStartDisp(), b.GetStartDisp());
            EXPECT_EQ(a.GetPitch(), b.GetPitch());
            EXPECT_EQ(a.GetHandedness(), b.GetHandedness());
            // The range is handed out through reference parameters, so each side needs two locals
            // before the ends can be compared.
            double as = 0, ae = 0, bs = 0, be = 0;
            a.GetHelixRange(as, ae);
            b.GetHelixRange(bs, be);
            EXPECT_EQ(as, bs);
            EXPECT_EQ(ae, be);
            EXPECT_EQ(a.GetTaper(), b.GetTaper());
            EXPECT_EQ(a.GetParScaling(), b.GetParScaling());
        }));
    rows.push_back(Case<CKAVOLineSegment>(
        16, [] { return new CKAVOLineSegment(CKAVOPosition(1, 2, 3), CKAVOPosition(4, 5, 6)); },
        [](const CKAVOLineSegment& a, const CKAVOLineSegment& b) {
            ExpectSame(a.GetBeginPoint(), b.GetBeginPoint());
            ExpectSame(a.GetEndPoint(), b.GetEndPoint());
        }));
    rows.push_back(Case<CKAVOPolyline3D>(
        17,
        [] {
            auto* poly = new CKAVOPolyline3D();
            poly->AddPoint(0, 0, 0);
            poly->AddPoint(1, 2, 3);
            poly->SetClosedFlag(true);
            return poly;
        },
        [](const CKAVOPolyline3D& a, const CKAVOPolyline3D& b) {
            ExpectSame(a.GetPoints(), b.GetPoints());
            EXPECT_EQ(a.GetClosedFlag(), b.GetClosedFlag());
        }));
    // The larger corner comes first here, while the bounding box row below passes the smaller one
    // first. Keep this in mind when copying values between the two.
    rows.push_back(Case<CKAVORect>(
        18, [] { return new CKAVORect(CKAVOPosition(5, 6, 0), CKAVOPosition(-1, -2, 0)); },
        [](const CKAVORect& a, const CKAVORect& b) {
            ExpectSame(a.GetPtMax(), b.GetPtMax());
            ExpectSame(a.GetPtMin(), b.GetPtMin());
        }));
    rows.push_back(Case<CKAVOStraightLine>(
        19, [] { return new CKAVOStraightLine(CKAVOPosition(1, 2, 3), CKAVOVector(0, 2, 0), 3.0); },
        [](const CKAVOStraightLine& a, const CKAVOStraightLine& b) {
            ExpectSame(a.GetBasePosition(), b.GetBasePosition());
            ExpectSame(a.GetDirection(), b.GetDirection());
            EXPECT_EQ(a.GetParamScaleFactor(), b.GetParamScaleFactor());
        }));
    // Three different factors, so a mix-up of the axes cannot go unnoticed.
    rows.push_back(Case<CKAVOScale>(
        20, [] { return new CKAVOScale(1, 2, 0.5); },
        [](const CKAVOScale& a, const CKAVOScale& b) {
            EXPECT_EQ(a.GetScaleX(), b.GetScaleX());
            EXPECT_EQ(a.GetScaleY(), b.GetScaleY());
            EXPECT_EQ(a.GetScaleZ(), b.GetScaleZ());
        }));
    rows.push_back(Case<CKAVOSurface>(
        21, [] { return new CKAVOSurface(); }, [](const CKAVOSurface&, const CKAVOSurface&) {}));
    rows.push_back(Case<CKAVOPlane>(
        22, [] { return new CKAVOPlane(CKAVOPosition(1, 2, 3), CKAVOVector(0, -1, 0)); },
        [](const CKAVOPlane& a, const CKAVOPlane& b) {
            ExpectSame(a.GetPlanePosition(), b.GetPlanePosition());
            ExpectSame(a.GetPlaneNormal(), b.GetPlaneNormal());
        }));
    rows.push_back(Case<CKAVOCurveBoundedPlane>(
        23, [] { return Face(); },
        [](const CKAVOCurveBoundedPlane& a, const CKAVOCurveBoundedPlane& b) {
            ExpectSameMember(a.GetBasicSurface(), b.GetBasicSurface());
            ExpectSameMember(a.GetOuterBoundary(), b.GetOuterBoundary());
            ExpectSameMembers(a.GetInnerBoundaries(), b.GetInnerBoundaries());
        }));
    rows.push_back(Case<CKAVOSweptSurface>(
        24,
        [] {
            auto* swept = new CKAVOSweptSurface();
            swept->SetSweptProfile(Square());
            // GetPosition() returns a reference to the surface's own placement, so the values are
            // assigned into it. The temporary placement still belongs to this smart pointer and is
            // freed when the lambda ends.
            std::unique_ptr<CKAVOAxis2Placement3D> placement(Placement());
            swept->GetPosition() = *placement;
            return swept;
        },
        [](const CKAVOSweptSurface& a, const CKAVOSweptSurface& b) {
            ExpectSameMember(a.GetSweptProfile(), b.GetSweptProfile());
            // The casts give GetPositionPtr a non-const object to be called on; nothing is changed
            // through them. The same pattern returns in the rows below that reach a member through
            // a Ptr getter.
            ExpectSame(*const_cast<CKAVOSweptSurface&>(a).GetPositionPtr(),
                       *const_cast<CKAVOSweptSurface&>(b).GetPositionPtr());
        }));
    rows.push_back(Case<CKAVOSurfaceOfLinearExtrusion>(
        25,
        [] {
            auto* extrusion = new CKAVOSurfaceOfLinearExtrusion();
            // The profile is an open composite curve here, where the plain swept surface above
            // uses a closed polyline, so the two rows send different classes through the profile
            // pointer.
            extrusion->SetSweptProfile(Spine());
            extrusion->SetExtrudedDirection(0, 0, 2);
            extrusion->SetExtrudedDepth(7.5);
            return extrusion;
        },
        [](const CKAVOSurfaceOfLinearExtrusion& a, const CKAVOSurfaceOfLinearExtrusion& b) {
            ExpectSameMember(a.GetSweptProfile(), b.GetSweptProfile());
            ExpectSame(a.GetExtrudedDirection(), b.GetExtrudedDirection());
            EXPECT_EQ(a.GetExtrudedDepth(), b.GetExtrudedDepth());
        }));
    rows.push_back(Case<CKAVOSurfaceOfRevolution>(
        26,
        [] {
            auto* revolution = new CKAVOSurfaceOfRevolution();
            revolution->SetSweptProfile(
                new CKAVOLineSegment(CKAVOPosition(1, 0, 0), CKAVOPosition(1, 0, 3)));
            // The axis is edited in place through the returned reference. The profile line stands
            // at x = 1 parallel to it, so the surface swept out is a cylinder of radius 1.
            revolution->GetAxisPosition().SetLocationPoint(0, 0, 1);
            revolution->GetAxisPosition().SetAxisDirection(0, 0, 1);
            return revolution;
        },
        [](const CKAVOSurfaceOfRevolution& a, const CKAVOSurfaceOfRevolution& b) {
            ExpectSameMember(a.GetSweptProfile(), b.GetSweptProfile());
            ExpectSame(*const_cast<CKAVOSurfaceOfRevolution&>(a).GetAxisPositionPtr(),
                       *const_cast<CKAVOSurfaceOfRevolution&>(b).GetAxisPositionPtr());
        }));
    rows.push_back(Case<CKAVOGeometryModel>(
        27,
        [] {
            auto* model = new CKAVOGeometryModel();
            // U+20AC fits one UTF-16 unit and U+1F600 needs two, so the ID covers both forms.
            // Losing half of the pair would change the text that ExpectSameModel compares.
            model->SetWideModelID(L"Model \u20AC \U0001F600");
            return model;
        },
        ExpectSameModel));
    rows.push_back(Case<CKAVOBooleanResult>(
        28,
        [] {
            auto* result = new CKAVOBooleanResult("Cut");
            result->SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
            // The operands are of different classes, a block and a sphere, so exchanging first and
            // second would show in their types as well as in their bytes.
            auto* block = new CKAVOBlock("Block");
            block->SetXLength(2);
            result->SetFirstBoolOperand(block);
            result->SetSecondBoolOperand(new CKAVOSphere("Ball", CKAVOPosition(1, 1, 1), 0.5));
            return result;
        },
        ExpectSameBoolean));
    rows.push_back(Case<CKAVOHalfSpaceSolidModel>(
        29,
        [] {
            auto* half = new CKAVOHalfSpaceSolidModel();
            // This object is made without a name, so the ID is set by hand. It gives
            // ExpectSameModel some text to compare.
            half->SetWideModelID(L"Half");
            half->SetBasicSurface(new CKAVOPlane(CKAVOPosition(0, 0, 1), CKAVOVector(0, 0, 1)));
            return half;
        },
        ExpectSameHalfSpace));
    rows.push_back(Case<CKAVOPolygonalBoundedHalfSpaceModel>(
        30,
        [] {
            auto* half = new CKAVOPolygonalBoundedHalfSpaceModel("Bounded");
            half->SetBasicSurface(new CKAVOPlane(CKAVOPosition(0, 0, 1), CKAVOVector(0, 0, 1)));
            // Together with the surface this makes three pointer members of three different
            // classes, each of which must come back in its own place.
            half->SetPosition(Placement());
            half->SetPolygonalBoundary(Square());
            return half;
        },
        [](const CKAVOPolygonalBoundedHalfSpaceModel& a,
           const CKAVOPolygonalBoundedHalfSpaceModel& b) {
            ExpectSameHalfSpace(a, b);
            ExpectSameMember(a.GetPosition(), b.GetPosition());
            ExpectSameMember(a.GetPolygonalBoundary(), b.GetPolygonalBoundary());
        }));
    rows.push_back(Case<CKAVOBoxedHalfSpaceModel>(
        31,
        [] {
            auto* boxed = new CKAVOBoxedHalfSpaceModel("Boxed");
            // Despite its name, the setter is given a temporary box and not a pointer, so there is
            // nothing to free here. The six coordinates all differ.
            boxed->SetBoundingBoxPtr(
                CKAVOBoundingBox(CKAVOPosition(-1, -2, -3), CKAVOPosition(4, 5, 6)));
            return boxed;  // no basic surface: a null member
        },
        [](const CKAVOBoxedHalfSpaceModel& a, const CKAVOBoxedHalfSpaceModel& b) {
            ExpectSameHalfSpace(a, b);
            ExpectSame(a.GetBoundingBox().LowPt(), b.GetBoundingBox().LowPt());
            ExpectSame(a.GetBoundingBox().HighPt(), b.GetBoundingBox().HighPt());
        }));
    rows.push_back(Case<CKAVOCsgSolidModel>(
        32,
        [] {
            auto* csg = new CKAVOCsgSolidModel("Csg");
            // This must be a reference: the boolean result lies inside the solid, and changes to a
            // copy would never reach the object that is saved.
            CKAVOBooleanResult& select = csg->GetCsgSelectObject();
            select.SetBooleanOperator(KAVO_BOOLEAN_INTERSECTION);
            select.SetFirstBoolOperand(new CKAVOCircularCylinder("Post"));
            return csg;
        },
        [](const CKAVOCsgSolidModel& a, const CKAVOCsgSolidModel& b) {
            ExpectSameModel(a, b);
            ExpectSameBoolean(*const_cast<CKAVOCsgSolidModel&>(a).GetCsgSelectObjectPtr(),
                              *const_cast<CKAVOCsgSolidModel&>(b).GetCsgSelectObjectPtr());
        }));
    rows.push_back(Case<CKAVOSweptAreaSolidModel>(
        33,
        [] {
            auto* swept = new CKAVOSweptAreaSolidModel();
            swept->SetWideModelID(L"Swept");
            swept->SetProfile(Face());  // no position: a null member
            return swept;
        },
        ExpectSameSweptArea));
    rows.push_back(Case<CKAVOCurveSweptAreaSolidModel>(
        34,
        [] {
            auto* swept = new CKAVOCurveSweptAreaSolidModel("Rail");
            swept->SetAxis2Placement3D(Placement());
            swept->SetProfile(Face());
            // The directrix is a composite curve, so this solid nests members two levels deep: the
            // solid holds the spine, and the spine holds a segment and an arc.
            swept->SetDirectrix(Spine());
            return swept;
        },
        [](const CKAVOCurveSweptAreaSolidModel& a, const CKAVOCurveSweptAreaSolidModel& b) {
            ExpectSameSweptArea(a, b);
            ExpectSameMember(a.GetDirectrix(), b.GetDirectrix());
        }));
    rows.push_back(Case<CKAVOExtrudedAreaSolidModel>(
        35,
        [] {
            auto* wall = new CKAVOExtrudedAreaSolidModel("Wall");
            wall->SetAxis2Placement3D(Placement());
            wall->SetProfile(Face());
            wall->SetExtrudedDirection(0, 0, 1);
            // 2.8 has no exact binary form. Exact comparison still works, because the stored bytes
            // are those of the rounded double and no decimal text is involved.
            wall->SetExtrudedHeight(2.8);
            return wall;
        },
        [](const CKAVOExtrudedAreaSolidModel& a, const CKAVOExtrudedAreaSolidModel& b) {
            ExpectSameSweptArea(a, b);
            ExpectSame(a.GetExtrudedDirection(), b.GetExtrudedDirection());
            EXPECT_EQ(a.GetExtrudedHeight(), b.GetExtrudedHeight());
        }));
    rows.push_back(Case<CKAVORevolvedAreaSolidModel>(
        36,
        [] {
            auto* revolved = new CKAVORevolvedAreaSolidModel("Turned");
            revolved->SetProfile(Face());
            // The axis is a separate object held by pointer, unlike the axis of
            // CKAVOSurfaceOfRevolution, which is edited in place. ExpectSameMember therefore
            // compares it and would also accept a null on both sides.
            revolved->SetRevolvedAxisInfo(
                new CKAVOAxis1Placement(CKAVOPosition(-1, 0, 0), CKAVOVector(0, 1, 0)));
            revolved->SetSweptAngle(1.25);
            return revolved;
        },
        [](const CKAVORevolvedAreaSolidModel& a, const CKAVORevolvedAreaSolidModel& b) {
            ExpectSameSweptArea(a, b);
            ExpectSameMember(a.GetRevolvedAxisInfo(), b.GetRevolvedAxisInfo());
            EXPECT_EQ(a.GetSweptAngle(), b.GetSweptAngle());
        }));
    rows.push_back(Case<CKAVOPointSolidModel>(
        37,
        [] {
            auto* point = new CKAVOPointSolidModel("Point");
            point->SetValue(7, 8, 9);
            return point;
        },
        [](const CKAVOPointSolidModel& a, const CKAVOPointSolidModel& b) {
            ExpectSameModel(a, b);
            ExpectSame(a.GetValue(), b.GetValue());
        }));
    rows.push_back(Case<CKAVOCurveSolidModel>(
        38,
        [] {
            auto* curve = new CKAVOCurveSolidModel("Rail");
            curve->SetCurve(Spine());
            curve->SetWidthOfCurve(0.2);
            return curve;
        },
        [](const CKAVOCurveSolidModel& a, const CKAVOCurveSolidModel& b) {
            ExpectSameModel(a, b);
            ExpectSameMember(a.GetCurve(), b.GetCurve());
            EXPECT_EQ(a.GetWidthOfCurve(), b.GetWidthOfCurve());
        }));
    rows.push_back(Case<CKAVOSurfaceSolidModel>(
        39,
        [] {
            auto* surface = new CKAVOSurfaceSolidModel("Skin");
            // What is stored is a bounded plane with its own plane, outer curve and two inner
            // curves. The type check in ExpectSameMember makes sure that the loaded surface is
            // again of that class.
            surface->SetSurface(Face());
            return surface;
        },
        [](const CKAVOSurfaceSolidModel& a, const CKAVOSurfaceSolidModel& b) {
            ExpectSameModel(a, b);
            ExpectSameMember(a.GetSurface(), b.GetSurface());
        }));
    rows.push_back(Case<CKAVOSectionedSpineModel>(
        40,
        [] {
            auto* spine = new CKAVOSectionedSpineModel("Spine");
            spine->SetSpineCurve(Spine());
            // Two sections of different classes but a single position: the two lists have separate
            // lengths, and the reader must not take the size of one from the other.
            spine->AddCrossSection(Face());
            spine->AddCrossSection(new CKAVOPlane(CKAVOPosition(0, 0, 5), CKAVOVector(1, 0, 0)));
            spine->AddCrossSectionPos(Placement());
            return spine;
        },
        [](const CKAVOSectionedSpineModel& a, const CKAVOSectionedSpineModel& b) {
            ExpectSameModel(a, b);
            ExpectSameMember(a.GetSpineCurve(), b.GetSpineCurve());
            ExpectSameMembers(a.GetCrossSections(), b.GetCrossSections());
            ExpectSameMembers(a.GetCrossSectionPositions(), b.GetCrossSectionPositions());
        }));
    rows.push_back(Case<CKAVOSweptDiskSolid>(
        41,
        [] {
            auto* disk = new CKAVOSweptDiskSolid("Pipe");
            disk->SetDirectrix(Spine());
            // The two radii differ, so reading them in the wrong order would show.
            disk->SetRadius(0.5, 0.25);
            return disk;
        },
        [](const CKAVOSweptDiskSolid& a, const CKAVOSweptDiskSolid& b) {
            ExpectSameModel(a, b);
            ExpectSameMember(a.GetDirectrix(), b.GetDirectrix());
            EXPECT_EQ(a.GetRadius(), b.GetRadius());
            EXPECT_EQ(a.GetInnerRadius(), b.GetInnerRadius());
        }));
    rows.push_back(Case<CKAVOPrimitive3D>(
        42,
        [] {
            auto* primitive = new CKAVOPrimitive3D();
            primitive->SetWideModelID(L"Primitive");
            return primitive;
        },
        ExpectSamePrimitive));
    rows.push_back(Case<CKAVOBlock>(
        43,
        [] {
            auto* block = new CKAVOBlock("Block");
            block->SetXLength(1);
            block->SetYLength(2);
            block->SetZLength(3);
            return block;
        },
        [](const CKAVOBlock& a, const CKAVOBlock& b) {
            ExpectSamePrimitive(a, b);
            EXPECT_EQ(a.GetXLength(), b.GetXLength());
            EXPECT_EQ(a.GetYLength(), b.GetYLength());
            EXPECT_EQ(a.GetZLength(), b.GetZLength());
        }));
    rows.push_back(Case<CKAVOCircularCone>(
        44,
        [] {
            auto* cone = new CKAVOCircularCone("Cone");
            cone->SetHeight(4);
            // The ellipse is part of the cone and is assigned through the returned reference. Its
            // angles are not compared in this row; the ellipse row does that, and here the second
            // save covers them.
            cone->GetBottomCone() = CKAVOEllipse(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1),
                                                 CKAVOVector(1, 0, 0), 1.0);
            return cone;
        },
        [](const CKAVOCircularCone& a, const CKAVOCircularCone& b) {
            ExpectSamePrimitive(a, b);
            EXPECT_EQ(a.GetHeight(), b.GetHeight());
            const CKAVOEllipse& ea = *const_cast<CKAVOCircularCone&>(a).GetBottomConePtr();
            const CKAVOEllipse& eb = *const_cast<CKAVOCircularCone&>(b).GetBottomConePtr();
            ExpectSame(ea.GetCenter(), eb.GetCenter());
            ExpectSame(ea.GetNormal(), eb.GetNormal());
            ExpectSame(ea.GetMajAxis(), eb.GetMajAxis());
            EXPECT_EQ(ea.GetMajMinAxisRatio(), eb.GetMajMinAxisRatio());
        }));
    rows.push_back(Case<CKAVOCircularCylinder>(
        45,
        [] {
            auto* cylinder = new CKAVOCircularCylinder("Post");
            cylinder->SetHeight(3);
            cylinder->SetRadius(0.25);
            return cylinder;
        },
        [](const CKAVOCircularCylinder& a, const CKAVOCircularCylinder& b) {
            ExpectSamePrimitive(a, b);
            EXPECT_EQ(a.GetHeight(), b.GetHeight());
            EXPECT_EQ(a.GetRadius(), b.GetRadius());
        }));
    rows.push_back(Case<CKAVORectangularPyramid>(
        46,
        [] {
            auto* pyramid = new CKAVORectangularPyramid("Roof");
            // The three sizes 4, 5 and 2 all differ, so no two of them can change places
            // unnoticed.
            pyramid->SetXLength(4);
            pyramid->SetYLength(5);
            pyramid->SetHeight(2);
            return pyramid;
        },
        [](const CKAVORectangularPyramid& a, const CKAVORectangularPyramid& b) {
            ExpectSamePrimitive(a, b);
            EXPECT_EQ(a.GetXLength(), b.GetXLength());
            EXPECT_EQ(a.GetYLength(), b.GetYLength());
            EXPECT_EQ(a.GetHeight(), b.GetHeight());
        }));
    rows.push_back(Case<CKAVOSphere>(
        47, [] { return new CKAVOSphere("Ball", CKAVOPosition(1, 2, 3), 4); },
        [](const CKAVOSphere& a, const CKAVOSphere& b) {
            ExpectSamePrimitive(a, b);
            ExpectSame(a.GetCenter(), b.GetCenter());
            EXPECT_EQ(a.GetRadius(), b.GetRadius());
        }));
    // Radii 5 and 1 differ, and the normal (0, 1, 0) is not along z, so a normal that fell back to
    // the z axis would show.
    rows.push_back(Case<CKAVOTorus>(
        48,
        [] { return new CKAVOTorus("Ring", CKAVOPosition(1, 2, 3), CKAVOVector(0, 1, 0), 5, 1); },
        [](const CKAVOTorus& a, const CKAVOTorus& b) {
            ExpectSamePrimitive(a, b);
            ExpectSame(a.GetCenter(), b.GetCenter());
            ExpectSame(a.GetNormal(), b.GetNormal());
            EXPECT_EQ(a.GetMajorRadius(), b.GetMajorRadius());
            EXPECT_EQ(a.GetMinorRadius(), b.GetMinorRadius());
        }));
    rows.push_back(Case<CKAVOVisualPolyFaceMesh>(
        49,
        [] {
            auto* mesh = new CKAVOVisualPolyFaceMesh("Shown");
            mesh->AddVirtualShell(VisualTetra());
            mesh->AddVirtualShell(CKAVOVisualShell());
            // The material goes to shell 0 and the colour to shell 1, which has no geometry. Each
            // map thus has an entry the other lacks, and the comparison below shows whether the
            // shell indices were kept.
            mesh->SetShellMaterial(0, L"Brick");
            KAVO::SKAVOGeoColour red;
            red.m_c0 = 255;
            red.m_c3 = 200;
            mesh->SetShellColour(1, red);
            return mesh;
        },
        [](const CKAVOVisualPolyFaceMesh& a, const CKAVOVisualPolyFaceMesh& b) {
            ExpectSameModel(a, b);
            ASSERT_EQ(a.GetFacesIndex()->size(), b.GetFacesIndex()->size());
            for (std::size_t i = 0; i < a.GetFacesIndex()->size(); ++i) {
                ExpectSame((*a.GetFacesIndex())[i], (*b.GetFacesIndex())[i]);
            }
            EXPECT_EQ(a.GetMaterialList(), b.GetMaterialList());
            EXPECT_EQ(a.GetShellMaterialMap(), b.GetShellMaterialMap());
            EXPECT_EQ(a.GetShellColourMap(), b.GetShellColourMap());
            EXPECT_EQ(a.GetColourList(), b.GetColourList());
        }));
    rows.push_back(Case<CKAVOMeshSolidModel>(
        50,
        [] {
            auto* solid = new CKAVOMeshSolidModel("Mesh");
            solid->AddShell(Tetra());
            // An empty shell behind a full one: zero points and zero indices must read back as a
            // shell of their own and not end the list.
            solid->AddShell(new CKAVOShell());
            return solid;
        },
        [](const CKAVOMeshSolidModel& a, const CKAVOMeshSolidModel& b) {
            ExpectSameModel(a, b);
            auto& ma = const_cast<CKAVOMeshSolidModel&>(a);
            auto& mb = const_cast<CKAVOMeshSolidModel&>(b);
            // Equal counts are needed before the loop, which uses the count of the first solid to
            // index both.
            ASSERT_EQ(ma.GetShellCount(), mb.GetShellCount());
            for (int i = 0; i < ma.GetShellCount(); ++i) {
                ExpectSame(*ma.GetShell(i), *mb.GetShell(i));
            }
        }));
    rows.push_back(Case<CKAVOPolygonMesh>(
        51,
        [] {
            auto* mesh = new CKAVOPolygonMesh("Grid");
            mesh->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0),
                          CKAVOPosition(1, 1, 1)});
            // Two rows of two columns match the four points set above.
            mesh->SetRowColumn(2, 2);
            return mesh;
        },
        [](const CKAVOPolygonMesh& a, const CKAVOPolygonMesh& b) {
            ExpectSameModel(a, b);
            ExpectSame(a.GetPtsArry(), b.GetPtsArry());
            EXPECT_EQ(a.GetRow(), b.GetRow());
            EXPECT_EQ(a.GetColumn(), b.GetColumn());
        }));
    rows.push_back(Case<CKAVOBoundingBox>(
        52, [] { return new CKAVOBoundingBox(CKAVOPosition(-1, 0, 2), CKAVOPosition(3, 4, 5)); },
        [](const CKAVOBoundingBox& a, const CKAVOBoundingBox& b) {
            ExpectSame(a.LowPt(), b.LowPt());
            ExpectSame(a.HighPt(), b.HighPt());
        }));
    rows.push_back(Case<CKAVOShell>(
        54, [] { return Tetra(); },
        [](const CKAVOShell& a, const CKAVOShell& b) { ExpectSame(a, b); }));
    // VisualTetra() returns by value, so the row copies it into a new object, as Case wants a
    // pointer it can free.
    rows.push_back(Case<CKAVOVisualShell>(
        55, [] { return new CKAVOVisualShell(VisualTetra()); },
        [](const CKAVOVisualShell& a, const CKAVOVisualShell& b) { ExpectSame(a, b); }));
    rows.push_back(Case<CKAVOPolyFaceMesh>(
        56,
        [] {
            auto* mesh = new CKAVOPolyFaceMesh();  // its ID is not archived
            mesh->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0)});
            // The first face has three entries with alternating flags, and the second face has
            // none, so an inner count of 0 is covered as well.
            mesh->SetFaceIndex({{{0, true}, {1, false}, {2, true}}, {}});
            return mesh;
        },
        [](const CKAVOPolyFaceMesh& a, const CKAVOPolyFaceMesh& b) {
            ExpectSame(a.GetPoints(), b.GetPoints());
            EXPECT_EQ(a.GetFacesIndex(), b.GetFacesIndex());
        }));
    rows.push_back(Case<CKAVOGeometrySetModel>(
        57,
        [] {
            auto* set = new CKAVOGeometrySetModel("Storey");
            // Sets may hold sets: Storey contains Room, which contains Desk. An empty set and a
            // mesh without points stand next to Room, so the reader must find its way back to the
            // outer list after each nested one.
            auto* inner = new CKAVOGeometrySetModel("Room");
            inner->AddGeometryModel(new CKAVOBlock("Desk"));
            set->AddGeometryModel(inner);
            set->AddGeometryModel(new CKAVOPolyFaceMesh());
            set->AddGeometryModel(new CKAVOGeometrySetModel("Empty"));
            return set;
        },
        [](const CKAVOGeometrySetModel& a, const CKAVOGeometrySetModel& b) {
            ExpectSameModel(a, b);
            // Each child is saved as a root of its own and compared by bytes, which takes in its
            // children too, so no recursion over the getters is needed.
            ExpectSameMembers(a.GetGeometryModel(), b.GetGeometryModel());
        }));
    rows.push_back(Case<CKAVOMesh>(
        64,
        [] {
            auto* mesh = new CKAVOMesh();
            mesh->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)});
            // One row and two columns for two points; since the numbers differ, exchanging them
            // would show.
            mesh->SetRow(1);
            mesh->SetColumn(2);
            return mesh;
        },
        [](const CKAVOMesh& a, const CKAVOMesh& b) {
            ExpectSame(a.GetPtAry(), b.GetPtAry());
            EXPECT_EQ(a.GetRow(), b.GetRow());
            EXPECT_EQ(a.GetColumn(), b.GetColumn());
        }));
    return rows;
}

// With KAVO_ARCHIVE_SEED_DIR set, the blobs are also written there as seeds for the blob fuzzer.
void WriteSeed(const char* className, const Bytes& blob) {
    const char* dir = std::getenv("KAVO_ARCHIVE_SEED_DIR");
    // Without the variable the test leaves no files behind. An empty blob is skipped because it
    // would make a useless seed.
    if (dir == nullptr || blob.empty()) {
        return;
    }
    const std::string path = std::string(dir) + "/class_" + className;
    // The directory must already exist, since opening creates the file alone. An older seed of the
    // same name is overwritten, and binary mode keeps the bytes as they are on every platform.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Leaves this function when the file cannot be opened, so the write below never gets a null
    // file.
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(std::fwrite(blob.data(), 1, blob.size(), file), blob.size());
    std::fclose(file);
}

// The rows and the class table must match one to one. Repeated ids fail in the first loop, a
// record without a row fails in the second, and with both ruled out the equal sizes mean that no
// row is left over for an unknown class.
TEST(ArchiveEveryClass, EachRegisteredClassRoundTrips) {
    const std::vector<Row> rows = Rows();
    // The map points into `rows`, which is const and lives until the end of the test, so the
    // pointers stay valid.
    std::map<unsigned, const Row*> byId;
    for (const Row& row : rows) {
        // On a repeated id, emplace keeps the first row and returns false, which is what fails
        // here.
        EXPECT_TRUE(byId.emplace(row.id, &row).second) << "two rows for id " << row.id;
    }
    EXPECT_EQ(rows.size(), QU_SERIALIZE::kArchiveClassCount);
    for (const QU_SERIALIZE::ArchiveClassRecord& record : QU_SERIALIZE::kArchiveClasses) {
        const auto found = byId.find(record.id);
        if (found == byId.end()) {
            // This failure does not end the test, so one run names each class that lacks a row.
            ADD_FAILURE() << record.name << " (id " << record.id << ") has no round-trip row";
            continue;
        }
        // The checks in Case are the same lines of code for each class, so a failure message needs
        // the class name to tell them apart. The trace ends with this pass of the loop.
        SCOPED_TRACE(record.name);
        Bytes blob;
        // A fatal failure inside returns from the row alone, so the remaining classes are still
        // tested.
        found->second->run(blob);
        WriteSeed(record.name, blob);
    }
}

}  // namespace
