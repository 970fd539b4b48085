// Every setter that logs a null pointer writes its own line: message, method, line number. One
// test in its own program, so that nothing else writes to the same log file meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOSweptDiskSolid.h"
#include "models/KAVOLogger.h"
#include "platform/local_time.h"
#include "platform/module_path.h"
#include "tests/support/log_capture.h"

namespace {

using log_capture::ProgramName;
using log_capture::ReadAll;

using namespace KAVO::GeometryModelResource;
using namespace KAVO::GeometryPrimitiveResource;

// Null is passed to a list of setters twice, first with logging off and then with it on, and the
// whole log file is compared with text built from the same list. This clock makes the time stamp
// predictable: each expected line starts with 10:20:30. Clock and module name are global state, so
// the test sets them only for the second pass and resets them before it reads the result.
kavo_platform::LocalTime FixedClock() {
    kavo_platform::LocalTime t;
    t.hour = 10;
    t.minute = 20;
    t.second = 30;
    return t;
}

struct Case {
    std::function<bool()> call;  // passes null to one setter
    const char* method;          // the part after the last ':'
    int line;
};

// The objects are declared before the case list because the lambdas hold references to them and
// must not outlive them.
TEST(NullSetterLog, EachSetterWritesItsLine) {
    CKAVOBooleanResult boolean("b");
    CKAVOHalfSpaceSolidModel halfSpace;
    CKAVOBlock block("k");
    CKAVOExtrudedAreaSolidModel extruded("e");
    CKAVORevolvedAreaSolidModel revolved("r");
    CKAVOCurveBoundedPlane bounded;
    CKAVOSurfaceOfLinearExtrusion extrusion;
    CKAVOSectionedSpineModel spine("s");
    CKAVOSweptDiskSolid disk("d");
    CKAVOPolygonalBoundedHalfSpaceModel polygonal("p");

    // Method and line are both needed to tell entries apart: SetBasicSurface appears with 33 and
    // 43, and 33 also belongs to SetCsgPrimitivePosition. The numbers are literals, so they must
    // be updated here whenever a setter logs a different line.
    const std::vector<Case> cases = {
        {[&] { return boolean.SetFirstBoolOperand(nullptr); }, "SetFirstBoolOperand", 56},
        {[&] { return boolean.SetSecondBoolOperand(nullptr); }, "SetSecondBoolOperand", 95},
        {[&] { return halfSpace.SetBasicSurface(nullptr); }, "SetBasicSurface", 33},
        {[&] { return block.SetCsgPrimitivePosition(nullptr); }, "SetCsgPrimitivePosition", 33},
        {[&] { return extruded.SetAxis2Placement3D(nullptr); }, "SetAxis2Placement3D", 41},
        {[&] { return extruded.SetProfile(nullptr); }, "SetProfile", 77},
        {[&] { return revolved.SetRevolvedAxisInfo(nullptr); }, "SetRevolvedAxisInfo", 40},
        {[&] { return bounded.SetBasicSurface(nullptr); }, "SetBasicSurface", 43},
        {[&] { return bounded.SetOuterBoundary(nullptr); }, "SetOuterBoundary", 78},
        {[&] { return bounded.AddInnerBoundary(nullptr); }, "AddInnerBoundary", 114},
        {[&] { return extrusion.SetSweptProfile(nullptr); }, "SetSweptProfile", 37},
        {[&] { return spine.SetSpineCurve(nullptr); }, "SetSpineCurve", 38},
        {[&] { return spine.AddCrossSection(nullptr); }, "AddCrossSection", 73},
        {[&] { return spine.AddCrossSectionPos(nullptr); }, "AddCrossSectionPos", 102},
        {[&] { return disk.SetDirectrix(nullptr); }, "SetDirectrix", 41},
        {[&] { return polygonal.SetPosition(nullptr); }, "SetPosition", 47},
        {[&] { return polygonal.SetPolygonalBoundary(nullptr); }, "SetPolygonalBoundary", 82},
    };

    const std::string name = ProgramName();
    const std::string path = kavo_platform::LogPathFor(kavo_platform::ModuleFileName(name), name);
    ASSERT_FALSE(path.empty());
    // Removes what an earlier run may have left, since the comparisons below take in the whole
    // file.
    std::remove(path.c_str());

    // With the module name empty, as the library leaves it, nothing is written.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.method;
    }
    // ReadAll gives an empty string for a missing file as well, so this holds whether or not the
    // log was created.
    EXPECT_EQ(ReadAll(path), "");

    kavo_platform::SetClockForTesting(&FixedClock);
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting(name);
    std::string expected;
    for (const Case& c : cases) {
        // The order of the cases is the order of the log. The first call, for example, must add a
        // line ending in "SetFirstBoolOperand (line : 56)".
        EXPECT_FALSE(c.call()) << c.method;
        expected +=
            std::string("10:20:30--: The Concrete Parameter is invalid for pointer is null in ") +
            c.method + " (line : " + std::to_string(c.line) + ")\n";
    }
    // These setters refuse null without a log line.
    CKAVOCurveSweptAreaSolidModel swept("c");
    CKAVOCurveSolidModel curveSolid("v");
    CKAVOSurfaceSolidModel surfaceSolid("f");
    // These calls run while the module name is still set; after the reset below, their silence
    // would prove nothing.
    EXPECT_FALSE(swept.SetDirectrix(nullptr));
    EXPECT_FALSE(curveSolid.SetCurve(nullptr));
    EXPECT_FALSE(surfaceSolid.SetSurface(nullptr));
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting("");
    kavo_platform::SetClockForTesting(nullptr);
    // Equality of the full text also catches a missing, repeated or additional line, including one
    // from the three setters just above.
    EXPECT_EQ(ReadAll(path), expected);
    std::remove(path.c_str());
}

}  // namespace
