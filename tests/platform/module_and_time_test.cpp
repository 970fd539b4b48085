// Module lookup, log paths, local time and appending to files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/file_append.h"
#include "platform/local_time.h"
#include "platform/module_path.h"

namespace {

// Falls back to /tmp when the variable is unset. Callers add the slash before a file name
// themselves.
std::string TempDir() {
    const char* dir = std::getenv("KAVO_TEST_TMP");
    return dir != nullptr ? dir : "/tmp";
}

TEST(ModulePath, FindsTheProgramAndLoadedLibraries) {
    char buffer[4096];
    // readlink writes no terminating null, so the string below is built from the returned count.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    ASSERT_GT(n, 0);
    const std::string exe(buffer, static_cast<std::size_t>(n));
    const std::string name = exe.substr(exe.rfind('/') + 1);
    EXPECT_EQ(kavo_platform::ModuleFileName(name), exe);
    // A shared library matches by its file name, or by the name without ".so".
    EXPECT_NE(kavo_platform::ModuleFileName("libc.so.6"), "");
    EXPECT_EQ(kavo_platform::ModuleFileName(""), "");
    EXPECT_EQ(kavo_platform::ModuleFileName("not_loaded_anywhere"), "");
}

TEST(ModulePath, LogPathIsBesideTheModule) {
    EXPECT_EQ(kavo_platform::LogPathFor("/opt/app/lib/libgeo.so", "libgeo.so"),
              "/opt/app/lib/libgeo.so.log");
    EXPECT_EQ(kavo_platform::LogPathFor("/opt/app/host", "host"), "/opt/app/host.log");
    // The directory is the module path up to its last slash. With no slash the whole path serves
    // as the directory, hence "host/host.log".
    EXPECT_EQ(kavo_platform::LogPathFor("host", "host"), "host/host.log");
    EXPECT_EQ(kavo_platform::LogPathFor("", "host"), "");
}

TEST(LocalTime, FieldsAreInRange) {
    const kavo_platform::LocalTime t = kavo_platform::NowLocal();
    // The year is the full number and the month counts from 1, unlike the fields of the C
    // library's tm, which count from 1900 and 0.
    EXPECT_GE(t.year, 2024);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(t.day, 1);
    EXPECT_LE(t.day, 31);
    EXPECT_LE(t.hour, 23);
    EXPECT_LE(t.minute, 59);
    EXPECT_LE(t.second, 59);
}

TEST(FileAppend, CreatesThenAppends) {
    const std::string path = TempDir() + "/append_test.txt";
    // A file left by an earlier run would put its text before "one" and fail the comparison.
    std::remove(path.c_str());
    EXPECT_TRUE(kavo_platform::AppendToFile(path, "one\n"));
    EXPECT_TRUE(kavo_platform::AppendToFile(path, "two\n"));
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "one\ntwo\n");
    std::remove(path.c_str());
    EXPECT_FALSE(kavo_platform::AppendToFile("", "x"));
    // Appending creates a missing file but not missing directories, and reports the failure by its
    // result.
    EXPECT_FALSE(kavo_platform::AppendToFile(TempDir() + "/no/such/dir/f.txt", "x"));
}

}  // namespace
