// Tolerances, points and vectors, and the kernel start.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Prints the global tolerances, runs basic point and vector arithmetic, and starts the modelling
// kernel. The two Print overloads let the type of an expression choose the output, so a difference
// of points prints as a vector. The tolerances are shared by the whole process, so the function
// that changes one also resets it before returning.
void Print(const char* what, const CKAVOPosition& p) {
    std::printf("  %s: (%g, %g, %g)\n", what, p.GetX(), p.GetY(), p.GetZ());
}

void Print(const char* what, const CKAVOVector& v) {
    std::printf("  %s: (%g, %g, %g)\n", what, v.GetX(), v.GetY(), v.GetZ());
}

void ShowTolerances() {
    std::printf("Global tolerances:\n");
    std::printf("  distance %g, direction %g, fit %g\n", CKAVOGeoModelConfig::getabs(),
                CKAVOGeoModelConfig::getnor(), CKAVOGeoModelConfig::getfit());
}

void ShowPointsAndVectors() {
    std::printf("Points and vectors:\n");
    const CKAVOPosition a(1, 2, 3);
    const CKAVOPosition b(4, 6, 3);
    Print("point a", a);
    Print("point b", b);
    // Subtracting points gives the vector (3, 4, 0), whose length is the distance of 5 printed
    // next.
    Print("b - a", b - a);
    std::printf("  distance from a to b: %g\n", a.DistToPt(b));
    Print("x axis cross y axis", CKAVOVector::XAxis * CKAVOVector::YAxis);
    // The length is 5, so the result is (0.6, 0, 0.8).
    Print("normalised (3, 0, 4)", normalise(CKAVOVector(3, 0, 4)));
    const CKAVOPosition near(1.0000005, 2, 3);
    std::printf("  (1, 2, 3) equals (1.0000005, 2, 3) within the distance tolerance: %s\n",
                a == near ? "yes" : "no");
    CKAVOGeoModelConfig::setabs(1e-7);
    // The points differ by 5e-7 in x, more than the new 1e-7. The comparison reads the global
    // tolerance each time, so the same pair can give another answer.
    std::printf("  ... after tightening the tolerance to 1e-7: %s\n", a == near ? "yes" : "no");
    // Without this the tightened tolerance would stay in force for the demos that run afterwards.
    CKAVOGeoModelConfig::reset();
}

}  // namespace

void DemoValueTypes() {
    ShowTolerances();
    ShowPointsAndVectors();
    std::printf("Starting the modelling kernel (once; it stops when the library unloads).\n");
    CKAVOGeoModelConfig::InitGeoModel();
    // Repeated on purpose: a second call is allowed and does not start another kernel.
    CKAVOGeoModelConfig::InitGeoModel();
    std::printf("  kernel started.\n");
}
