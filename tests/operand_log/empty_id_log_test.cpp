// An empty ID handed to the Boolean result's operand maker writes its log line; the refusals of
// an unsuitable type write none. One test in its own program, so that nothing else writes to the
// same log file meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "KAVOBooleanResult.h"
#include "models/KAVOLogger.h"
#include "platform/local_time.h"
#include "platform/module_path.h"
#include "tests/support/log_capture.h"

namespace {

using log_capture::ProgramName;
using log_capture::ReadAll;

using namespace KAVO::GeometryModelResource;

kavo_platform::LocalTime FixedClock() {
    kavo_platform::LocalTime t;
    t.hour = 8;
    t.minute = 7;
    t.second = 6;
    return t;
}

TEST(OperandLog, EmptyIdWritesLine202AndTypeRefusalsWriteNothing) {
    const std::string name = ProgramName();
    const std::string path = kavo_platform::LogPathFor(kavo_platform::ModuleFileName(name), name);
    ASSERT_FALSE(path.empty());
    std::remove(path.c_str());

    CKAVOBooleanResult owner("owner");
    // With the module name empty, as the library leaves it, nothing is written.
    EXPECT_EQ(owner.OnCreateOperand("", KAVO_MODEL_BLOCK), nullptr);
    EXPECT_EQ(ReadAll(path), "");

    kavo_platform::SetClockForTesting(&FixedClock);
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting(name);
    EXPECT_EQ(owner.OnCreateOperand("", KAVO_MODEL_BLOCK), nullptr);
    EXPECT_EQ(owner.OnCreateOperand("x", KAVO_MODEL_GEOMETRY_SET), nullptr);
    EXPECT_EQ(owner.OnCreateOperand("x", static_cast<EKAVO_Geometry_ModelType>(37)), nullptr);
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting("");
    kavo_platform::SetClockForTesting(nullptr);

    EXPECT_EQ(ReadAll(path),
              "08:07:06--: The Concrete Parameter is invalid for ID is empty in OnCreateOperand "
              "(line : 202)\n");
    std::remove(path.c_str());
}

}  // namespace
