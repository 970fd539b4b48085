// Reading whole regular files and saving files that replace the old one only when complete.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/file_handle.h"
#include "platform/replacing_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

using kavo_platform::ReadWholeRegularFile;
using kavo_platform::WriteFileReplacing;

// Checks the two halves of file access in a fresh temporary directory per test. Reading hands over
// a whole regular file within a size limit, or fails and leaves the caller's buffer as it was.
// Saving either puts the complete new content at the path or leaves the old file, and the
// directory listing is compared afterwards to show that no temporary file stays behind.
const std::vector<char> kUntouched{'k', 'e', 'e', 'p'};

TEST(ReadWholeRegularFile, RefusesWhatIsNotARegularFileAndLeavesTheOutput) {
    TempDir dir;
    // Opening a fifo for reading normally blocks until a writer appears, so a reader that simply
    // opened it would hang here.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    TempDir::write(dir.file("big"), std::string(100, 'x'));
    const struct {
        const char* what;
        std::string path;
        bool null;
    } cases[] = {
        {"null path", "", true},
        {"empty path", "", false},
        {"missing", dir.file("none"), false},
        {"directory", dir.path(), false},
        {"fifo", dir.file("fifo"), false},
        {"larger than allowed", dir.file("big"), false},
    };
    for (const auto& c : cases) {
        std::vector<char> out = kUntouched;
        // The limit of 99 is one byte below the 100-byte file, while the other cases fail whatever
        // the limit is.
        EXPECT_FALSE(ReadWholeRegularFile(c.null ? nullptr : c.path.c_str(), 99, out)) << c.what;
        EXPECT_EQ(out, kUntouched) << c.what;
    }
}

TEST(ReadWholeRegularFile, ReadsEveryByteAndEmptyFiles) {
    TempDir dir;
    std::string content(70000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        // Since 7 is odd, the low byte of i * 7 runs through all 256 values, zero bytes and line
        // ends included.
        content[i] = static_cast<char>(i * 7);
    }
    TempDir::write(dir.file("data"), content);
    TempDir::write(dir.file("empty"), "");
    std::vector<char> out = kUntouched;
    // The limit equals the file size, which shows that it is inclusive.
    ASSERT_TRUE(ReadWholeRegularFile(dir.file("data").c_str(), content.size(), out));
    EXPECT_EQ(std::string(out.begin(), out.end()), content);
    ASSERT_TRUE(ReadWholeRegularFile(dir.file("empty").c_str(), 10, out));
    // The buffer still held the 70000 bytes of the first read, so an empty file has to clear it
    // and not just add nothing.
    EXPECT_TRUE(out.empty());
}

TEST(WriteFileReplacing, CreatesAndReplacesLeavingNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("save.sab");
    ASSERT_TRUE(WriteFileReplacing(path, "first", 5));
    EXPECT_EQ(TempDir::read(path), "first");
    ASSERT_TRUE(WriteFileReplacing(path, "second save", 11));
    EXPECT_EQ(TempDir::read(path), "second save");
    // A null pointer is accepted with a size of 0 and leaves an empty file, not a missing one.
    ASSERT_TRUE(WriteFileReplacing(path, nullptr, 0));
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_EQ(dir.names(), std::set<std::string>{"save.sab"});
}

TEST(WriteFileReplacing, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("save.sab");
    TempDir::write(path, "old content");
    {
        FileSizeLimit limit(16);
        // The 64 bytes exceed the 16 allowed, so the write itself fails. The limit sits in its own
        // block to end before the checks.
        EXPECT_FALSE(WriteFileReplacing(path, std::string(64, 'n').c_str(), 64));
    }
    EXPECT_EQ(TempDir::read(path), "old content");
    EXPECT_EQ(dir.names(), std::set<std::string>{"save.sab"});
    // A save that is abandoned before it is committed changes nothing either.
    {
        kavo_platform::ReplacingFile file(path);
        // The write succeeds, but the object goes out of scope without a commit, so its destructor
        // has to remove what was written.
        ASSERT_TRUE(file.WriteAll("new", 3));
    }
    EXPECT_EQ(TempDir::read(path), "old content");
    EXPECT_EQ(dir.names(), std::set<std::string>{"save.sab"});
}

TEST(WriteFileReplacing, RefusesPathsItCannotSaveTo) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0700), 0);
    TempDir::write(dir.file("sub/inner"), "x");
    // In order: no path, an existing directory, the same with a trailing slash, and a file whose
    // parent directory does not exist.
    const std::string cases[] = {"", dir.file("sub"), dir.file("sub/"), dir.file("none/file")};
    for (const std::string& path : cases) {
        EXPECT_FALSE(WriteFileReplacing(path, "data", 4)) << path;
    }
    EXPECT_EQ(TempDir::read(dir.file("sub/inner")), "x");
    EXPECT_EQ(dir.names(), std::set<std::string>{"sub"});
}

TEST(WriteFileReplacing, LongPathsAndNamesAndSymbolicLinks) {
    TempDir dir;
    // A path of more than 300 characters, and a file name near the system's limit.
    std::string deep = dir.path();
    // Each turn adds 27 characters, so the path ends up between 320 and 346 long.
    while (deep.size() < 320) {
        deep += "/abcdefghijklmnopqrstuvwxyz";
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    }
    // With the usual limit of 255 bytes for a name, 250 leaves room for five more, so a temporary
    // name cannot be made by adding a longer suffix to this one.
    const std::string longName = deep + "/" + std::string(250, 'n');
    ASSERT_TRUE(WriteFileReplacing(longName, "deep", 4));
    EXPECT_EQ(TempDir::read(longName), "deep");
    // A link at the path is replaced by the file; the file it pointed to is left alone.
    TempDir::write(dir.file("target"), "target");
    ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("link").c_str()), 0);
    ASSERT_TRUE(WriteFileReplacing(dir.file("link"), "saved", 5));
    EXPECT_EQ(TempDir::read(dir.file("target")), "target");
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(dir.file("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TempDir::read(dir.file("link")), "saved");
}

}  // namespace
