// Kernel save data of several bodies through memory blocks, binary files and text files, and
// every way a length, a path or a file from outside can be wrong.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "kernel/api_save_restore.h"
#include "platform/local_time.h"
#include "realbody/CRLAcisOper.h"
#include "tests/realbody/oper_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

using KAVO::GeometryBodyResource::CRLAcisOper;

// Gives each test a list in which a foreign handle stands between two library bodies. A round trip
// thus also checks the skipping: three handles go in and two bodies come back, in their old order.
class AcisOperFileTest : public OperTest {
  protected:
    // A box 1 x 2 x 3 at the origin corner, a cylinder (r 0.5, h 4) moved by a body transform,
    // and a handle that is not the library's (skipped by every save).
    void SetUp() override {
        OperTest::SetUp();
        m_box = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
        m_cylinder = handle(cylinder(10, 20, 30, 34, 0.5));
        m_bodies = {m_box.get(), &m_foreign, m_cylinder.get()};
    }
    void TearDown() override {
        // The handles are released while the base fixture is still set up. From here on m_bodies
        // holds dangling pointers and must not be used.
        m_box.reset();
        m_cylinder.reset();
        OperTest::TearDown();
    }
    // The restored handles are the saved ones: count, order, volume and box.
    void expect_saved_bodies(const Handles& restored) {
        ASSERT_EQ(restored.v.size(), 2u);
        // 1 x 2 x 3 = 6, with a relative tolerance of 1e-4.
        EXPECT_NEAR(restored.v[0]->GetVolume(), 6.0, 6e-4);
        expect_box(restored.v[0], CKAVOPosition(0, 0, 0), CKAVOPosition(1, 2, 3));
        EXPECT_NEAR(restored.v[1]->GetVolume(), kPi * 0.25 * 4, 1e-3);
        // The centre (10, 20) plus and minus the radius 0.5, and z from 30 to 34. This holds only
        // if the body's transform came through the save, which the volume alone would not show.
        expect_box(restored.v[1], CKAVOPosition(9.5, 19.5, 30), CKAVOPosition(10.5, 20.5, 34));
    }
    std::string save_block() {
        char* data = nullptr;
        int length = 0;
        EXPECT_TRUE(oper()->SaveToBuffer(m_bodies, data, length));
        // Built from pointer and length because save data can hold zero bytes, at which a plain C
        // string would end. The buffer belongs to the caller and is an array, hence delete[].
        const std::string block(data, static_cast<std::size_t>(length));
        delete[] data;
        return block;
    }

    std::unique_ptr<IRealBody> m_box;
    std::unique_ptr<IRealBody> m_cylinder;
    ForeignBody m_foreign;
    // Owns nothing: it points at the two handles above and at the foreign member. The box stands
    // before the cylinder, and expect_saved_bodies relies on that order.
    std::vector<IRealBody*> m_bodies;
};

TEST_F(AcisOperFileTest, RoundTripsThroughMemoryBinaryAndTextFiles) {
    TempDir dir;
    // Each row pairs a save with its load. The memory row does both in its save function, since
    // the buffer lives only there, and leaves load null; the loop then skips the second half.
    const struct {
        const char* medium;
        std::function<bool(const std::vector<IRealBody*>&)> save;
        std::function<void(std::vector<IRealBody*>&)> load;
    } media[] = {
        {"memory",
         [&](const std::vector<IRealBody*>& b) {
             char* data = nullptr;
             int length = 0;
             if (!oper()->SaveToBuffer(b, data, length)) {
                 return false;
             }
             Handles out;
             oper()->LoadFromBuffer(data, length, out.v);
             // Freed before the restored bodies are measured, so they must not depend on the
             // buffer.
             delete[] data;
             expect_saved_bodies(out);
             return true;
         },
         nullptr},
        {"binary file",
         [&](const std::vector<IRealBody*>& b) {
             return oper()->SaveToBinaryFile(b, dir.file("bodies.sab").c_str());
         },
         [&](std::vector<IRealBody*>& out) {
             oper()->LoadFromBinaryFile(dir.file("bodies.sab").c_str(), out);
         }},
        {"text file",
         [&](const std::vector<IRealBody*>& b) {
             return oper()->SaveToTextFile(b, dir.file("bodies.sat").c_str());
         },
         [&](std::vector<IRealBody*>& out) {
             oper()->LoadFromTextFile(dir.file("bodies.sat").c_str(), out);
         }},
    };
    for (const auto& m : media) {
        SCOPED_TRACE(m.medium);
        ASSERT_TRUE(m.save(m_bodies));
        if (m.load) {
            Handles out;
            m.load(out.v);
            expect_saved_bodies(out);
        }
    }
    // The saved bodies themselves are unchanged.
    EXPECT_NEAR(m_box->GetVolume(), 6.0, 6e-4);
    // The exact set of names also shows that the saves left no helper file behind.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"bodies.sab", "bodies.sat"}));
}

TEST_F(AcisOperFileTest, EverySaveWritesTheLibrarysFileInformation) {
    TempDir dir;
    // Puts another product's name into the kernel's file information, standing for an application
    // that shares the kernel and has set its own.
    const auto other = [] {
        FileInfo info;
        info.set_product_id("SomeoneElse");
        info.set_units(25.4);
        ASSERT_TRUE(api_set_file_info(FileId | FileUnits, info).ok());
    };
    const struct {
        const char* medium;
        std::function<std::string()> save;
    } media[] = {
        {"memory", [&] { return save_block(); }},
        {"binary file",
         [&] {
             EXPECT_TRUE(oper()->SaveToBinaryFile(m_bodies, dir.file("i.sab").c_str()));
             return TempDir::read(dir.file("i.sab"));
         }},
        {"text file",
         [&] {
             EXPECT_TRUE(oper()->SaveToTextFile(m_bodies, dir.file("i.sat").c_str()));
             return TempDir::read(dir.file("i.sat"));
         }},
    };
    for (const auto& m : media) {
        SCOPED_TRACE(m.medium);
        // Repeated before each save. If it were done once, the first save could put the library's
        // information in place and the later media would pass without setting it themselves.
        other();
        const std::string data = m.save();
        EXPECT_NE(data.find("Quillon1.0"), std::string::npos);
        EXPECT_EQ(data.find("SomeoneElse"), std::string::npos);
    }
}

TEST_F(AcisOperFileTest, SavesOfNoLibraryHandleFailAndTouchNothing) {
    TempDir dir;
    const std::vector<IRealBody*> foreign{&m_foreign, nullptr};
    // A valid address and a negative length are values no successful save would leave, so a write
    // to either output on the failing path shows up.
    char sentinel = 0;
    char* data = &sentinel;
    int length = -7;
    EXPECT_FALSE(oper()->SaveToBuffer(foreign, data, length));
    EXPECT_EQ(data, &sentinel);
    EXPECT_EQ(length, -7);
    EXPECT_FALSE(oper()->SaveToBuffer({}, data, length));
    // Text saves used to write a file holding no body and report success.
    EXPECT_FALSE(oper()->SaveToTextFile(foreign, dir.file("none.sat").c_str()));
    EXPECT_FALSE(oper()->SaveToBinaryFile(foreign, dir.file("none.sab").c_str()));
    // The refusal must come before the target is opened for writing, because opening with
    // truncation would already have lost the old content.
    TempDir::write(dir.file("old.sat"), "old");
    EXPECT_FALSE(oper()->SaveToTextFile(foreign, dir.file("old.sat").c_str()));
    EXPECT_EQ(TempDir::read(dir.file("old.sat")), "old");
    // A text save needs a path. Only the binary save makes up a name when it is given null, as a
    // later test shows.
    EXPECT_FALSE(oper()->SaveToTextFile(m_bodies, nullptr));
    EXPECT_EQ(dir.names(), std::set<std::string>{"old.sat"});
}

TEST_F(AcisOperFileTest, BadLengthsEmptyTheOutputAndRestoreNothing) {
    const std::string block = save_block();
    ForeignBody held;  // the output's former element is not deleted
    // The lengths run from plainly invalid to nearly right; the block short of its last byte shows
    // that a partial restore is not handed out. The foreign text has 27 characters, so its length
    // leaves out the terminating zero.
    const struct {
        const char* what;
        const char* data;
        int length;
    } cases[] = {
        {"null data", nullptr, 100},
        {"length 0", block.data(), 0},
        {"negative length", block.data(), -1},
        {"most negative length", block.data(), INT_MIN},
        {"one byte", block.data(), 1},
        {"truncated by one", block.data(), static_cast<int>(block.size()) - 1},
        {"half", block.data(), static_cast<int>(block.size() / 2)},
        {"foreign data", "not kernel save data at all", 27},
    };
    for (const auto& c : cases) {
        Handles out;
        // The list starts with one element so that emptying can be seen: even a call refused for
        // null data or a bad length must clear it.
        out.v.push_back(&held);
        oper()->LoadFromBuffer(c.data, c.length, out.v);
        EXPECT_TRUE(out.v.empty()) << c.what;
    }
}

TEST_F(AcisOperFileTest, DamagedBytesRestoreNothingOrSoundBodies) {
    const std::string block = save_block();
    // Samples at most 97 positions spread over the block, to keep the test short. The + 1 keeps
    // the step above zero for a block of fewer than 97 bytes. For 9700 bytes the step is 101 and
    // the last index 9696.
    for (std::size_t i = 0; i < block.size(); i += block.size() / 97 + 1) {
        std::string damaged = block;
        // XOR with a nonzero value changes the byte whatever it was, so each round really loads
        // damaged data.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        Handles out;
        oper()->LoadFromBuffer(damaged.data(), static_cast<int>(damaged.size()), out.v);
        for (IRealBody* h : out.v) {
            h->GetVolume();  // whatever restores must be usable and delete cleanly
        }
    }
}

TEST_F(AcisOperFileTest, BinaryLoadsOfFilesThatCannotBeReadChangeNothing) {
    TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A loader that opened and read it like a plain file would hang this test instead of failing
    // it.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    TempDir::write(dir.file("foreign.sab"), "plain text, not save data");
    TempDir::write(dir.file("empty.sab"), "");
    ForeignBody held;
    // The rows for the fifo and the two written files carry an empty path as a placeholder; the
    // loop puts in the real one by matching the row's text, so a renamed row must be renamed there
    // too.
    const struct {
        const char* what;
        const char* path;
        bool emptied;  // a file read whole reaches LoadFromBuffer, which empties the output
    } cases[] = {
        {"null path", nullptr, false},
        {"empty path", "", false},
        {"missing file", "/nonexistent/dir/file.sab", false},
        {"directory", dir.path().c_str(), false},
        {"fifo", "", false},
        {"foreign file", "", true},
        {"empty file", "", true},
    };
    // Named strings, so that the pointers taken from them in the loop stay valid through both
    // loads.
    const std::string fifo = dir.file("fifo"), foreign = dir.file("foreign.sab"),
                      empty = dir.file("empty.sab");
    for (const auto& c : cases) {
        const char* path = c.path;
        if (std::strcmp(c.what, "fifo") == 0) {
            path = fifo.c_str();
        } else if (std::strcmp(c.what, "foreign file") == 0) {
            path = foreign.c_str();
        } else if (std::strcmp(c.what, "empty file") == 0) {
            path = empty.c_str();
        }
        Handles out;
        out.v.push_back(&held);
        oper()->LoadFromBinaryFile(path, out.v);
        // Tells two kinds of failure apart. A path that cannot be read leaves the list alone,
        // while a readable file with useless content, even an empty one, still clears it.
        EXPECT_EQ(out.v.size(), c.emptied ? 0u : 1u) << c.what;
        // Takes out the pointer to the local object held and gives the text load an empty list, so
        // anything it appended would show.
        out.v.clear();
        oper()->LoadFromTextFile(path, out.v);
        EXPECT_TRUE(out.v.empty()) << c.what;
    }
}

TEST_F(AcisOperFileTest, FilesAboveTheLengthLimitAreNotRead) {
    // A sparse file one byte longer than an int length can say: refused before any allocation.
    TempDir dir;
    const std::string path = dir.file("huge.sab");
    // The file begins with a valid block, so its size is what sets it apart from a good file.
    TempDir::write(path, save_block());
    // Here truncate lengthens the file, and the added part is a hole that need not take up disk
    // space. The cast comes before the addition because INT_MAX + 1 would overflow an int; the
    // result is 2147483648.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(INT_MAX) + 1), 0);
    ForeignBody held;
    Handles out;
    out.v.push_back(&held);
    oper()->LoadFromBinaryFile(path.c_str(), out.v);
    // The element is still there, so the file was turned down before LoadFromBuffer, which would
    // have cleared the list.
    EXPECT_EQ(out.v.size(), 1u);
    out.v.clear();
    EXPECT_EQ(factory()->LoadBodyFromFile(path.c_str()), nullptr);
}

TEST_F(AcisOperFileTest, TextLoadsAppendToWhatTheOutputHolds) {
    TempDir dir;
    ASSERT_TRUE(oper()->SaveToTextFile(m_bodies, dir.file("b.sat").c_str()));
    Handles out;
    // A clone, so that the list has a handle of its own and m_box keeps sole ownership of the
    // saved one.
    out.v.push_back(m_box->Clone());
    oper()->LoadFromTextFile(dir.file("b.sat").c_str(), out.v);
    // One clone and two restored bodies, since the foreign handle was never written. Index 2 is
    // the cylinder, whose volume is pi * 0.25 * 4 = pi.
    ASSERT_EQ(out.v.size(), 3u);
    EXPECT_NEAR(out.v[2]->GetVolume(), kPi, 1e-3);
    // A binary file read as text restores nothing.
    ASSERT_TRUE(oper()->SaveToBinaryFile(m_bodies, dir.file("b.sab").c_str()));
    oper()->LoadFromTextFile(dir.file("b.sab").c_str(), out.v);
    // The failed load keeps the three elements: text loads do not clear the list, unlike binary
    // loads of a file that was read.
    EXPECT_EQ(out.v.size(), 3u);
}

TEST_F(AcisOperFileTest, SavesReplaceAnExistingFileWholeOrNotAtAll) {
    TempDir dir;
    const struct {
        const char* kind;
        std::function<bool(const std::vector<IRealBody*>&, const char*)> save;
        std::function<void(const char*, std::vector<IRealBody*>&)> load;
    } kinds[] = {
        {"binary",
         [&](const std::vector<IRealBody*>& b, const char* p) {
             return oper()->SaveToBinaryFile(b, p);
         },
         [&](const char* p, std::vector<IRealBody*>& out) { oper()->LoadFromBinaryFile(p, out); }},
        {"text",
         [&](const std::vector<IRealBody*>& b, const char* p) {
             return oper()->SaveToTextFile(b, p);
         },
         [&](const char* p, std::vector<IRealBody*>& out) { oper()->LoadFromTextFile(p, out); }},
    };
    const std::vector<IRealBody*> boxOnly{m_box.get()};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::string path = dir.file(std::string("save.") + k.kind);
        ASSERT_TRUE(k.save(boxOnly, path.c_str()));
        const std::string first = TempDir::read(path);
        // Replaced by a save of both bodies.
        ASSERT_TRUE(k.save(m_bodies, path.c_str()));
        Handles out;
        k.load(path.c_str(), out.v);
        expect_saved_bodies(out);
        // A save that cannot be written whole leaves the file as it was.
        const std::string second = TempDir::read(path);
        {
            // Half the size of the box's own save, so the write starts and then fails partway. The
            // inner braces end the limit before the file is read back and before the next kind is
            // saved.
            FileSizeLimit limit(first.size() / 2);
            // Saves the box alone over a file that holds both bodies, so that even a complete
            // replacement would differ from the content read before.
            EXPECT_FALSE(k.save(boxOnly, path.c_str()));
        }
        EXPECT_EQ(TempDir::read(path), second);
    }
    // A partly written helper file left by the failed saves would appear here as an extra name.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"save.binary", "save.text"}));
    // Saves into a missing folder or onto a folder fail.
    EXPECT_FALSE(oper()->SaveToBinaryFile(m_bodies, dir.file("none/x.sab").c_str()));
    EXPECT_FALSE(oper()->SaveToBinaryFile(m_bodies, dir.path().c_str()));
    EXPECT_FALSE(oper()->SaveToTextFile(m_bodies, dir.path().c_str()));
}

// A plain function, because the clock hook is given a function pointer. The one-digit values also
// show that the file name is built without leading zeros: 1-5-9-7-3.
kavo_platform::LocalTime FixedClock() {
    kavo_platform::LocalTime t;
    t.year = 2026;
    t.month = 1;
    t.day = 5;
    t.hour = 9;
    t.minute = 7;
    t.second = 3;
    return t;
}

TEST_F(AcisOperFileTest, ANullPathSavesUnderTheTimeInTheWorkingDirectory) {
    TempDir dir;
    char old[4096];
    // The working directory belongs to the whole process, so it is remembered here and put back
    // before the results are checked; other tests would otherwise run in a directory that is about
    // to vanish.
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    kavo_platform::SetClockForTesting(&FixedClock);
    // EXPECT from here until the directory is restored: a failing ASSERT would return early and
    // leave both the changed directory and the test clock in force.
    EXPECT_EQ(CRLAcisOper::DefaultSavePath(), "VekSave2026-1-5-9-7-3.sab");
    EXPECT_TRUE(oper()->SaveToBinaryFile(m_bodies, nullptr));
    // A second save in the same second replaces the first.
    EXPECT_TRUE(oper()->SaveToBinaryFile({m_box.get()}, nullptr));
    kavo_platform::SetClockForTesting(nullptr);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(dir.names(), std::set<std::string>{"VekSave2026-1-5-9-7-3.sab"});
    Handles out;
    oper()->LoadFromBinaryFile(dir.file("VekSave2026-1-5-9-7-3.sab").c_str(), out.v);
    // One body, not two, shows that the file holds the second save, which had the box alone.
    EXPECT_EQ(out.v.size(), 1u);
}

TEST_F(AcisOperFileTest, PathsLongerThanTheOldLimitWork) {
    TempDir dir;
    std::string deep = dir.path();
    // Each turn adds 24 characters and creates that one level, as mkdir does not create missing
    // parents. The path ends between 300 and 323 characters long, while each single name stays
    // short enough for the file system.
    while (deep.size() < 300) {
        deep += "/folder_with_a_long_name";
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    }
    const std::string path = deep + "/C:\\bodies.sab";  // a backslash is just a character
    ASSERT_TRUE(oper()->SaveToBinaryFile(m_bodies, path.c_str()));
    Handles out;
    oper()->LoadFromBinaryFile(path.c_str(), out.v);
    expect_saved_bodies(out);
}

}  // namespace
