// The error log: its line format, where the file goes, and that nothing is written while the
// module name is empty (as it always is in the library).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "models/KAVOLogger.h"
#include "platform/local_time.h"
#include "platform/module_path.h"
#include "tests/support/log_capture.h"

using KAVO::CKAVOLogger;

namespace {

using log_capture::ProgramName;
using log_capture::ReadAll;

// Tests the log in two layers: FormatLine as a pure function of its arguments, then the logging
// macros, which write to a file through the single logger instance. The macros' result tells
// whether a line was written. Module name and clock are shared state that outlives a test, so a
// test that sets them puts them back before it ends.
const char* const kMethod = "KAVO::GeometryModelResource::CKAVOBooleanResult::SetFirstBoolOperand";

// Hour, minute and second have one digit each, so the expected 09:05:03 also proves the zero
// padding.
kavo_platform::LocalTime FixedClock() {
    kavo_platform::LocalTime t;
    t.year = 2026;
    t.month = 1;
    t.day = 5;
    t.hour = 9;
    t.minute = 5;
    t.second = 3;
    return t;
}

struct LineCase {
    // Only the text after the last colon is printed, behind "in". With no colon, as in "NoColon",
    // or an empty string, that part is left out.
    const char* method;
    // The part after the last slash or backslash is printed behind "at". A bare name such as
    // KAVOBooleanResult has no separator and adds nothing to the line.
    const char* file;
    int line;
    const char* expected;
};

TEST(Logger, LineFormat) {
    const LineCase cases[] = {
        {kMethod, "KAVOBooleanResult", 56,
         "09:05:03--: The Concrete Parameter is invalid for pointer is null in "
         "SetFirstBoolOperand (line : 56)"},
        {"", "KAVOBooleanResult", 7,
         "09:05:03--: The Concrete Parameter is invalid for pointer is null (line : 7)"},
        {"NoColon", "", 1,
         "09:05:03--: The Concrete Parameter is invalid for pointer is null (line : 1)"},
        {"A::B", "C:\\src\\KAVOFile.cpp", 12,
         "09:05:03--: The Concrete Parameter is invalid for pointer is null in B (line : 12) at "
         "KAVOFile.cpp"},
        {"A::B", "/src/models/KAVOFile.cpp", 12,
         "09:05:03--: The Concrete Parameter is invalid for pointer is null in B (line : 12) at "
         "KAVOFile.cpp"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(
            CKAVOLogger::FormatLine(9, 5, 3, KAVO::kNullPointerMessage, c.line, c.method, c.file),
            c.expected);
    }
    EXPECT_EQ(CKAVOLogger::FormatLine(23, 59, 0, KAVO::kEmptyIdMessage, 202, "X::OnCreateOperand",
                                      "KAVOBooleanResult"),
              "23:59:00--: The Concrete Parameter is invalid for ID is empty in OnCreateOperand "
              "(line : 202)");
}

TEST(Logger, EmptyModuleNameWritesNothing) {
    CKAVOLogger& log = CKAVOLogger::GetInstance();
    EXPECT_EQ(&log, &CKAVOLogger::GetInstance());
    EXPECT_TRUE(log.ModuleName().empty());
    // False here means that no line was written.
    EXPECT_FALSE(KAVO_LOG_NULL(kMethod, "KAVOBooleanResult", 56));
}

TEST(Logger, AppendsBesideTheNamedModule) {
    const std::string name = ProgramName();
    const std::string path = kavo_platform::LogPathFor(kavo_platform::ModuleFileName(name), name);
    ASSERT_FALSE(path.empty());
    // The log appends and the whole file is compared below, so lines left by an earlier run would
    // break the comparison.
    std::remove(path.c_str());
    kavo_platform::SetClockForTesting(&FixedClock);
    CKAVOLogger& log = CKAVOLogger::GetInstance();
    log.SetModuleNameForTesting(name);
    EXPECT_TRUE(KAVO_LOG_NULL(kMethod, "KAVOBooleanResult", 56));
    // The second call must add its line after the first one, not replace it.
    EXPECT_TRUE(KAVO_LOG_EMPTY_ID("KAVO::X::OnCreateOperand", "KAVOBooleanResult", 202));
    // The logger is one shared instance: a name left here would make later tests write to the
    // file.
    log.SetModuleNameForTesting("");
    kavo_platform::SetClockForTesting(nullptr);
    EXPECT_EQ(ReadAll(path),
              "09:05:03--: The Concrete Parameter is invalid for pointer is null in "
              "SetFirstBoolOperand (line : 56)\n"
              "09:05:03--: The Concrete Parameter is invalid for ID is empty in OnCreateOperand "
              "(line : 202)\n");
    std::remove(path.c_str());
}

TEST(Logger, ModuleNotLoadedWritesNothing) {
    CKAVOLogger& log = CKAVOLogger::GetInstance();
    // A non-empty name gets past the empty-name case, so the refusal has to come from the module
    // not being found.
    log.SetModuleNameForTesting("no_such_module_here");
    EXPECT_FALSE(KAVO_LOG_NULL(kMethod, "KAVOBooleanResult", 56));
    log.SetModuleNameForTesting("");
}

}  // namespace
