// UTF-8 and UTF-16 conversions of wide strings (one code point per wchar_t).
#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

using kavo_platform::Utf16ToWide;
using kavo_platform::Utf8ToWide;
using kavo_platform::WideToUtf16;
using kavo_platform::WideToUtf8;

// U+FFFD, the replacement character; its UTF-8 form is the EF BF BD expected in the encoding test.
const wchar_t R = 0xFFFD;

// Used in both directions: the decoding test feeds `utf8` and expects `wide`, the encoding test
// the reverse.
struct NarrowCase {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

TEST(Utf8ToWide, DecodesWellFormedAndReplacesEachIllFormedSubpart) {
    // One replacement stands for the longest valid start of a sequence: E2 82 gives one, but E0 80
    // 80 gives three, since 80 cannot follow E0. The literal after "a\x80" is split because the
    // hex escape would otherwise take in the b.
    const NarrowCase cases[] = {
        {"ascii", "Wall-01", L"Wall-01"},
        {"two bytes", "\xC3\xA9", L"\u00e9"},
        {"three bytes", "\xE4\xB8\xAD", L"\u4e2d"},
        {"four bytes", "\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))},
        {"largest", "\xF4\x8F\xBF\xBF", std::wstring(1, wchar_t(0x10FFFF))},
        {"stray continuation",
         "a\x80"
         "b",
         std::wstring{L'a', R, L'b'}},
        {"C0 and C1", "\xC0\xAF\xC1", std::wstring{R, R, R}},
        {"F5 and FF", "\xF5\xFF", std::wstring{R, R}},
        {"overlong three bytes", "\xE0\x80\x80", std::wstring{R, R, R}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::wstring{R, R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", std::wstring{R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::wstring{R, R, R, R}},
        {"truncated at the end", "\xE2\x82", std::wstring{R}},
        {"truncated before a letter", "\xF0\x9F\x98z", std::wstring{R, L'z'}},
    };
    for (const NarrowCase& c : cases) {
        EXPECT_EQ(Utf8ToWide(c.utf8.c_str()), c.wide) << c.name;
    }
    EXPECT_EQ(Utf8ToWide(nullptr), L"");
    // The explicit length keeps the null inside the string; the conversion reads a C string and
    // stops there.
    const std::string embedded("ab\0cd", 5);
    EXPECT_EQ(Utf8ToWide(embedded.c_str()), L"ab");
}

TEST(WideToUtf8, EncodesCodePointsAndReplacesTheRest) {
    const NarrowCase cases[] = {
        {"ascii", "Wall-01", L"Wall-01"},
        {"mixed", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
         std::wstring{L'\u00e9', L'\u4e2d', wchar_t(0x1F600)}},
        {"lone surrogate", "\xEF\xBF\xBD", std::wstring(1, wchar_t(0xD800))},
        {"above U+10FFFF", "\xEF\xBF\xBD", std::wstring(1, wchar_t(0x110000))},
        {"negative", "\xEF\xBF\xBD", std::wstring(1, wchar_t(-1))},
    };
    for (const NarrowCase& c : cases) {
        EXPECT_EQ(WideToUtf8(c.wide.c_str()), c.utf8) << c.name;
    }
    EXPECT_EQ(WideToUtf8(nullptr), "");
    const std::wstring embedded(L"ab\0cd", 5);
    EXPECT_EQ(WideToUtf8(embedded.c_str()), "ab");
}

TEST(Utf8ToWide, WellFormedTextRoundTripsByteForByte) {
    std::string all;
    // Starts at 1 because a zero would end the C string. Code points below U+0800 are taken one by
    // one, later ones in steps of 97.
    for (unsigned c = 1; c <= 0x10FFFF; c += (c < 0x800 ? 1 : 97)) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        all += WideToUtf8(std::wstring(1, static_cast<wchar_t>(c)).c_str());
    }
    EXPECT_EQ(WideToUtf8(Utf8ToWide(all.c_str()).c_str()), all);
}

TEST(Utf16, PairsForSupplementaryCodePointsAndLoneSurrogatesKept) {
    const std::wstring wide{L'A',  wchar_t(0x1F600),  wchar_t(0xD800),
                            L'\0', wchar_t(0x10FFFF), wchar_t(0xDC00)};
    const std::u16string units = WideToUtf16(wide);
    // For U+1F600, 0x1F600 - 0x10000 = 0xF600; its upper ten bits 0x3D give D83D and its lower ten
    // 0x200 give DE00. The null inside is kept because the function takes a whole wstring.
    EXPECT_EQ(units, (std::u16string{u'A', 0xD83D, 0xDE00, 0xD800, 0, 0xDBFF, 0xDFFF, 0xDC00}));
    EXPECT_EQ(WideToUtf16(std::wstring{wchar_t(0x110000), wchar_t(-5)}),
              (std::u16string{0xFFFD, 0xFFFD}));
}

TEST(Utf16, DecodeThenEncodeIsTheIdentity) {
    // Just a high unit directly followed by a low one is joined. In D800 D800 DC00 the first stays
    // alone and the other two become U+10000; DC00 D800 is in the wrong order and stays as two.
    const std::u16string samples[] = {
        u"",
        std::u16string{0xD83D, 0xDE00},
        std::u16string{0xD800},
        std::u16string{0xDC00, 0xD800},
        std::u16string{0xD800, 0xD800, 0xDC00},
        std::u16string{0xD83D, u'x', 0xDE00},
        std::u16string{0xDBFF},
    };
    for (const std::u16string& units : samples) {
        const std::wstring wide = Utf16ToWide(units.data(), units.size());
        EXPECT_EQ(WideToUtf16(wide), units);
    }
    EXPECT_EQ(Utf16ToWide(u"\xD83D\xDE00", 2), std::wstring(1, wchar_t(0x1F600)));
    EXPECT_EQ(Utf16ToWide(nullptr, 0), L"");
}

}  // namespace
