// Save and restore: round trips of several bodies with transforms, file information, and
// truncated, damaged and foreign data refused without appending anything.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

#include "kernel/api_save_restore.h"
#include "kernel_fixture.h"
#include "memory_file.h"

namespace {

// A file that claims every read succeeded without copying anything.
class LyingFile : public BinaryFile {
  public:
    FilePosition set_mark() override { return 0; }
    void goto_mark(FilePosition) override {}
    // The full length is claimed while the buffer is left untouched, so a reader that trusts the
    // count goes on with whatever its buffer held, and a short read never tells it to stop.
    std::size_t read(void*, std::size_t length, logical) override { return length; }
    void write(const void*, std::size_t, logical) override {}
};

// What one restored body must measure. Rows are matched to bodies by index, so they must stand in
// the order in which SetUp fills m_bodies.
struct Expected {
    double volume;
    SPAposition lo;
    SPAposition hi;
    bool has_transform;
};

class SaveRestoreTest : public KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        FileInfo info;
        info.set_product_id("Quillon1.0");
        info.set_units(1.0);
        // BinaryFileRoundTripKeepsOrderVolumesBoxesAndTransforms looks for this product id in the
        // saved bytes, so the two strings must change together.
        ASSERT_TRUE(api_set_file_info(FileId | FileUnits, info).ok());
        // A moved box, a scaled sphere, and a box with a cylindrical hole turned about x.
        BODY* a = box(SPAposition(1, 2, 3), SPAposition(2, 4, 6));
        BODY* s = nullptr;
        api_solid_sphere(SPAposition(0, 0, 0), 1, s);
        // Radius 1 doubled gives radius 2, hence a volume of 4/3 * pi * 8 = 32 * pi / 3 and a box
        // from -2 to 2.
        api_transform_entity(s, scale_transf(2.0));
        BODY* holed = cuboid(2, 2, 2);
        BODY* cyl = nullptr;
        api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5, nullptr,
                                cyl);
        BODY* r = nullptr;
        // The cylinder is taken out of holed, which carries the result from here on. It runs from
        // z = -2 to 2, past the cube's faces at -1 and 1, so the hole goes right through and
        // removes pi * 0.25 * 2 = pi / 2 of the cube's 8.
        api_boolean(cyl, holed, SUBTRACTION, NDBOOL_KEEP_NEITHER, r);
        // A quarter turn maps the cube onto itself, so the expected box stays at -1 to 1 although
        // the body now has a transform.
        api_transform_entity(holed, rotate_transf(1.5707963267948966, SPAvector(1, 0, 0)));
        m_bodies.add(a);
        m_bodies.add(s);
        m_bodies.add(holed);
        m_expected = {
            {6.0, {1, 2, 3}, {2, 4, 6}, true},
            {32.0 * kPi / 3.0, {-2, -2, -2}, {2, 2, 2}, true},
            {8.0 - kPi / 2.0, {-1, -1, -1}, {1, 1, 1}, true},
        };
    }
    void TearDown() override {
        api_del_entity_list(m_bodies);
        KernelTest::TearDown();
    }

    // Compares the bodies from index offset on with m_expected; with offset 1 the list must hold
    // four entities and row 0 is checked against got[1]. A failed ASSERT leaves only this helper,
    // so the calling test still goes on to delete the list.
    void expect_restored(ENTITY_LIST& got, int offset = 0) {
        ASSERT_EQ(got.count(), offset + static_cast<int>(m_expected.size()));
        for (std::size_t i = 0; i < m_expected.size(); ++i) {
            SCOPED_TRACE(i);
            ENTITY* e = got[offset + static_cast<int>(i)];
            // Must come before the static_cast, which does not check the type itself.
            ASSERT_TRUE(is_BODY(e));
            BODY* b = static_cast<BODY*>(e);
            EXPECT_EQ(b->transform() != nullptr, m_expected[i].has_transform);
            EXPECT_NEAR(volume(b), m_expected[i].volume, 1e-6);
            expect_box(b, m_expected[i].lo, m_expected[i].hi, 1e-5);
            EXPECT_TRUE(api_check_entity(b, nullptr, nullptr).ok());
        }
    }

    std::string saved_binary() {
        MemoryFile f;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(api_save_entity_list_file(f, m_bodies).ok());
        return f.data();
    }

    static constexpr double kPi = 3.14159265358979323846;
    ENTITY_LIST m_bodies;
    std::vector<Expected> m_expected;
};

std::string file_bytes(FILE* f) {
    // A stream that was just written must be repositioned before it is read, and the save leaves
    // the position behind its data. Afterwards the position is at the end, so another reader has
    // to rewind again.
    std::rewind(f);
    std::string s;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        s.append(buf, n);
    }
    return s;
}

}  // namespace

TEST_F(SaveRestoreTest, BinaryFileRoundTripKeepsOrderVolumesBoxesAndTransforms) {
    const std::string data = saved_binary();
    EXPECT_NE(data.find("Quillon1.0"), std::string::npos);
    MemoryFile in(data);
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list_file(&in, got).ok());
    expect_restored(got);
    api_del_entity_list(got);
}

TEST_F(SaveRestoreTest, CFileRoundTripsInTextAndBinaryAppendToTheList) {
    for (logical text : {TRUE, FALSE}) {
        SCOPED_TRACE(text);
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(api_save_entity_list(f, text, m_bodies).ok());
        std::rewind(f);
        ENTITY_LIST got;
        // Takes index 0 so that the restored bodies must land at 1 to 3. It belongs to got from
        // here on and is deleted with it.
        BODY* before = new BODY();
        got.add(before);
        ASSERT_TRUE(api_restore_entity_list(f, text, got).ok());
        expect_restored(got, 1);
        EXPECT_EQ(got[0], before);
        // Text read as binary and the other way round is foreign data.
        std::rewind(f);
        ENTITY_LIST wrong;
        EXPECT_EQ(api_restore_entity_list(f, !text, wrong).error_number(), KERNEL_BAD_DATA);
        EXPECT_EQ(wrong.count(), 0);
        std::fclose(f);
        api_del_entity_list(got);
    }
}

// Digits grouped one by one with an apostrophe, as a host's global locale may have them.
class GroupingPunct : public std::numpunct<char> {
  protected:
    char do_thousands_sep() const override { return '\''; }
    // The character with value 1, not the digit: a group size of one, which repeats for all
    // further digits, so 1234 is written as 1'2'3'4.
    std::string do_grouping() const override { return "\1"; }
};

// Sets a global locale for the scope.
class GlobalLocale {
  public:
    // std::locale::global installs the new locale and returns the previous one, so a single call
    // both sets and remembers.
    explicit GlobalLocale(const std::locale& l) : m_before(std::locale::global(l)) {}
    ~GlobalLocale() { std::locale::global(m_before); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

  private:
    std::locale m_before;
};

// The engine writes and reads the counts of its sections through the stream's locale: under a
// host's global locale that groups digits, saves made under it and under the classic locale
// restore alike.
TEST_F(SaveRestoreTest, BinaryRoundTripsUnderAGlobalLocaleThatGroupsDigits) {
    // Must be saved before the grouping locale is installed below; both restores then run under
    // that locale.
    const std::string classic = saved_binary();
    // The locale owns the facet and deletes it, so there is no delete here.
    const GlobalLocale grouping(std::locale(std::locale::classic(), new GroupingPunct));
    const std::string grouped = saved_binary();
    for (const std::string* data : {&classic, &grouped}) {
        SCOPED_TRACE(data == &classic ? "classic" : "grouped");
        MemoryFile in(*data);
        ENTITY_LIST got;
        EXPECT_TRUE(api_restore_entity_list_file(&in, got).ok());
        expect_restored(got);
        api_del_entity_list(got);
    }
}

TEST_F(SaveRestoreTest, EveryTruncationIsRefusedAndAppendsNothing) {
    for (logical text : {FALSE, TRUE}) {
        SCOPED_TRACE(text);
        FILE* f = std::tmpfile();
        ASSERT_TRUE(api_save_entity_list(f, text, m_bodies).ok());
        const std::string full = file_bytes(f);
        std::fclose(f);
        ASSERT_GT(full.size(), 100u);
        // Every prefix near the start and the end, and a spread through the middle.
        std::vector<std::size_t> cuts;
        // n = 0 gives the empty file and the file short of its last byte; the full length is never
        // a cut, as it would restore. For 1000 bytes the cuts are 0 to 119 and 880 to 999, and the
        // loop below adds 120, 217 and so on up to 799.
        for (std::size_t n = 0; n < 120; ++n) {
            cuts.push_back(n);
            cuts.push_back(full.size() - 1 - n);
        }
        for (std::size_t n = 120; n < full.size() - 120; n += 97) {
            cuts.push_back(n);
        }
        for (std::size_t n : cuts) {
            ENTITY_LIST got;
            outcome r;
            if (text) {
                FILE* t = std::tmpfile();
                std::fwrite(full.data(), 1, n, t);
                std::rewind(t);
                r = api_restore_entity_list(t, TRUE, got);
                std::fclose(t);
            } else {
                // The bytes saved through a C file are read here through the BinaryFile interface,
                // so the two must share one binary format.
                MemoryFile in(full.substr(0, n));
                r = api_restore_entity_list_file(in, got);
            }
            ASSERT_FALSE(r.ok()) << "cut at " << n;
            EXPECT_EQ(r.error_number(), KERNEL_BAD_DATA) << "cut at " << n;
            ASSERT_EQ(got.count(), 0) << "cut at " << n;
        }
    }
}

TEST_F(SaveRestoreTest, DamagedAndGarbageDataIsRefused) {
    const std::string full = saved_binary();
    std::vector<std::string> bad;
    // Every byte of the header and body records flipped in turn; a sample of blob bytes.
    for (std::size_t i = 0; i < full.size(); i += (i < 400 ? 1 : 53)) {
        std::string d = full;
        // XOR with a nonzero value changes the byte whatever it was, so no variant equals the
        // original.
        d[i] = static_cast<char>(d[i] ^ 0x5a);
        bad.push_back(d);
    }
    // A fixed seed, so that a failing variant comes back on the next run with the same C library.
    std::srand(7);
    for (int k = 0; k < 20; ++k) {
        std::string g(static_cast<std::size_t>(std::rand() % 2000), '\0');
        for (char& c : g) {
            c = static_cast<char>(std::rand());
        }
        bad.push_back(g);
    }
    int refused = 0;
    for (const std::string& d : bad) {
        MemoryFile in(d);
        ENTITY_LIST got;
        const outcome r = api_restore_entity_list_file(in, got);
        if (r.ok()) {
            // A flip inside a double or the product id can leave valid data.
            EXPECT_EQ(got.count(), 3) << "variant of size " << d.size();
            api_del_entity_list(got);
            continue;
        }
        ++refused;
        // Refusal is all or nothing: bodies read before the damage was noticed must not show up in
        // the list.
        EXPECT_EQ(got.count(), 0);
    }
    // Keeps the loop from passing when nearly everything is accepted: of 432 variants at least 325
    // must be refused.
    EXPECT_GT(refused, static_cast<int>(bad.size()) * 3 / 4);
    LyingFile liar;
    ENTITY_LIST got;
    EXPECT_EQ(api_restore_entity_list_file(liar, got).error_number(), KERNEL_BAD_DATA);
    EXPECT_EQ(got.count(), 0);
}

TEST_F(SaveRestoreTest, EmptyListsNonBodiesAndBadFileInformation) {
    MemoryFile out;
    ENTITY_LIST none;
    // An empty list is a valid save, not an error, and restores to an empty list.
    ASSERT_TRUE(api_save_entity_list_file(out, none).ok());
    MemoryFile in(out.data());
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list_file(in, got).ok());
    EXPECT_EQ(got.count(), 0);

    ENTITY_LIST faces;
    api_get_faces(m_bodies[0], faces);
    MemoryFile out2;
    EXPECT_EQ(api_save_entity_list_file(out2, faces).error_number(), KERNEL_NOT_SUPPORTED);
    // The refusal must come before the first byte is written.
    EXPECT_TRUE(out2.data().empty());
    EXPECT_EQ(api_save_entity_list_file(static_cast<BinaryFile*>(nullptr), none).error_number(),
              KERNEL_NULL_ARGUMENT);
    EXPECT_EQ(api_save_entity_list(nullptr, TRUE, none).error_number(), KERNEL_NULL_ARGUMENT);

    FileInfo info;
    info.set_units(-1.0);
    EXPECT_EQ(api_set_file_info(FileUnits, info).error_number(), KERNEL_BAD_ARGUMENT);
    info.set_product_id("Other");
    // The units in info are still -1.0 and the call succeeds, so a field counts only when its flag
    // is passed. The new id stays in force for later saves until SetUp sets it again.
    ASSERT_TRUE(api_set_file_info(FileId, info).ok());
    EXPECT_NE(saved_binary().find("Other"), std::string::npos);
}

// Seeds for the restore fuzzer: with KAVO_WRITE_RESTORE_SEEDS set to a folder, the saves above
// are written there.
TEST_F(SaveRestoreTest, WritesFuzzSeedsWhenAsked) {
    const char* dir = std::getenv("KAVO_WRITE_RESTORE_SEEDS");
    if (!dir) {
        GTEST_SKIP() << "KAVO_WRITE_RESTORE_SEEDS not set";
    }
    ENTITY_LIST one;
    // Shares the body with m_bodies, which keeps ownership; TearDown deletes it, so one must not
    // be deleted here.
    one.add(m_bodies[0]);
    struct Seed {
        const char* name;
        const ENTITY_LIST* list;
        logical text;
    };
    const Seed seeds[] = {{"binary_one_box", &one, FALSE},
                          {"binary_three_bodies", &m_bodies, FALSE},
                          {"text_one_box", &one, TRUE}};
    for (const Seed& s : seeds) {
        FILE* f = std::tmpfile();
        ASSERT_TRUE(api_save_entity_list(f, s.text, *s.list).ok());
        const std::string bytes = file_bytes(f);
        std::fclose(f);
        // The folder must already exist, as ofstream creates the file but not its folder. A seed
        // of the same name is overwritten.
        std::ofstream(std::string(dir) + "/" + s.name, std::ios::binary) << bytes;
    }
}
