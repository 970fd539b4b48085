// String functions: each checked against hand-written expected strings, UTF-8 text with
// characters beyond the Basic Multilingual Plane included, and the wide/narrow round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KAVOStringAlgorithm.h"

using KAVO::ALGORITHM::CKAVOStringAlgorithm;

namespace {

// U+1F600 and U+1D11E (four UTF-8 bytes each, one wchar_t each), U+00E9 and U+4E2D.
const std::string kGrin = "\xF0\x9F\x98\x80";
const std::string kClef = "\xF0\x9D\x84\x9E";
const std::string kEAcute = "\xC3\xA9";
const std::string kZhong = "\xE4\xB8\xAD";
// One wchar_t per character works where wchar_t has 32 bits, as on Linux. In 16 bits 0x1F600 does
// not fit and would take a surrogate pair.
const wchar_t kGrinW = 0x1F600;
const wchar_t kClefW = 0x1D11E;

struct TextPair {
    std::string narrow;
    std::wstring wide;
};

TEST(StringAlgorithmConvert, NarrowAndWideRoundTripBothWays) {
    // The last row places two four-byte characters between ASCII letters: 10 bytes on the narrow
    // side against 4 wide characters, so mixing up byte and character counts shows up here.
    const TextPair cases[] = {
        {"", L""},
        {"Wall-01", L"Wall-01"},
        {kEAcute + "t" + kEAcute, L"\u00e9t\u00e9"},
        {kZhong + "1", L"\u4e2d1"},
        {kGrin, std::wstring(1, kGrinW)},
        {"a" + kClef + kGrin + "z", std::wstring{L'a', kClefW, kGrinW, L'z'}},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(CKAVOStringAlgorithm::AnsiToUnicode(c.narrow.c_str()), c.wide) << c.narrow;
        EXPECT_EQ(CKAVOStringAlgorithm::UnicodeToAnsi(c.wide.c_str()), c.narrow) << c.narrow;
        EXPECT_EQ(CKAVOStringAlgorithm::UnicodeToAnsi(
                      CKAVOStringAlgorithm::AnsiToUnicode(c.narrow.c_str()).c_str()),
                  c.narrow);
    }
}

TEST(StringAlgorithmConvert, NullIllFormedAndEmbeddedNul) {
    EXPECT_EQ(CKAVOStringAlgorithm::AnsiToUnicode(nullptr), L"");
    EXPECT_EQ(CKAVOStringAlgorithm::UnicodeToAnsi(nullptr), "");
    // A stray continuation byte and a cut-off four-byte sequence each become U+FFFD.
    EXPECT_EQ(CKAVOStringAlgorithm::AnsiToUnicode("a\x80z\xF0\x9F"),
              (std::wstring{L'a', 0xFFFD, L'z', 0xFFFD}));
    // A lone surrogate and a value above U+10FFFF are no scalar values: EF BF BD each.
    const std::wstring bad{L'x', wchar_t(0xD800), wchar_t(0x110000)};
    EXPECT_EQ(CKAVOStringAlgorithm::UnicodeToAnsi(bad.c_str()), "x\xEF\xBF\xBD\xEF\xBF\xBD");
    // The explicit length gets the NUL into the string. The converter receives a bare pointer and
    // has no way to know that two more letters follow.
    const std::string embedded("ab\0cd", 5);
    EXPECT_EQ(CKAVOStringAlgorithm::AnsiToUnicode(embedded.c_str()), L"ab");
}

TEST(StringAlgorithmCompare, IsStringEqualTakesTheSecondUpToItsFirstNul) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    // The two rows with an embedded NUL show that the order of arguments matters. As the second
    // text, "ab\0cd" counts as "ab" and equals it; as the first it keeps all five bytes and
    // differs. A plain comparison of both strings would break the first of these rows.
    const Case cases[] = {
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"", "", true},
        {"ab", std::string("ab\0cd", 5), true},
        {std::string("ab\0cd", 5), "ab", false},
        {kGrin + kClef, kGrin + kClef, true},
        {kGrin, kClef, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKAVOStringAlgorithm::IsStringEqual(c.a, c.b), c.equal) << c.a << " | " << c.b;
    }
}

TEST(StringAlgorithmCompare, AddStringJoinsAndTakesANullHeadAsEmpty) {
    struct Case {
        // A pointer, because a std::string cannot represent the null head that two of the rows
        // pass.
        const char* head;
        std::string tail;
        std::string expected;
    };
    const Case cases[] = {
        {"ab", "cd", "abcd"},  {"", "cd", "cd"},  {"ab", "", "ab"},
        {nullptr, "cd", "cd"}, {nullptr, "", ""}, {"x", kGrin, "x" + kGrin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKAVOStringAlgorithm::AddString(c.head, c.tail), c.expected) << c.expected;
    }
}

// Supplies the null format through a call, so that no null literal stands in the format position.
const char* NoFormat() {
    return nullptr;
}

TEST(StringAlgorithmFormat, FormatsAnyLengthAndReadsEveryArgumentOnce) {
    // Starts with old text to show that Format replaces the contents and does not append.
    std::string out = "old";
    CKAVOStringAlgorithm::Format(out, "%d-%s", 5, "x");
    EXPECT_EQ(out, "5-x");

    // More arguments than x86-64 passes in registers: a second pass over a used-up argument
    // list would read garbage.
    CKAVOStringAlgorithm::Format(
        out, "%d %d %d %d %d %d %d %d %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f %s", 1, 2, 3, 4,
        5, 6, 7, 8, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, "end");
    EXPECT_EQ(out, "1 2 3 4 5 6 7 8 0.5 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 end");

    // The width asks for 4999 spaces and a 7, far more than a modest fixed buffer holds. The
    // length is asserted first, so a truncated result stops the test before the long texts are
    // compared.
    CKAVOStringAlgorithm::Format(out, "%5000d", 7);
    ASSERT_EQ(out.size(), 5000u);
    EXPECT_EQ(out, std::string(4999, ' ') + "7");

    const std::string longText(100000, 'q');
    CKAVOStringAlgorithm::Format(out, "<%s>", longText.c_str());
    EXPECT_EQ(out, "<" + longText + ">");

    CKAVOStringAlgorithm::Format(out, "%s|%s", kGrin.c_str(), kClef.c_str());
    EXPECT_EQ(out, kGrin + "|" + kClef);
    CKAVOStringAlgorithm::Format(out, "%.3f%%", 12.34567);
    EXPECT_EQ(out, "12.346%");
}

TEST(StringAlgorithmFormat, EmptyResultsAndNullFormatLeaveOutEmpty) {
    std::string out = "old";
    CKAVOStringAlgorithm::Format(out, "%s", "");
    EXPECT_EQ(out, "");
    // The previous call emptied out, so it is filled again; otherwise a null format that did
    // nothing would pass unnoticed.
    out = "old";
    CKAVOStringAlgorithm::Format(out, NoFormat());
    EXPECT_EQ(out, "");
    // The text ends at the first NUL the formatting produces.
    CKAVOStringAlgorithm::Format(out, "a%cb", 0);
    EXPECT_EQ(out, "a");
}

TEST(StringAlgorithmSubstring, LeftAndRightCountBytes) {
    struct Case {
        std::string s;
        unsigned n;
        std::string left;
        std::string right;
    };
    // Counts beyond the length return the whole text. The last text has 4 + 2 + 4 bytes, so 4
    // takes exactly one outer character and 6 takes it together with ab; these counts fall on
    // character boundaries.
    const Case cases[] = {
        {"abc", 5, "abc", "abc"},
        {"abc", 3, "abc", "abc"},
        {"abc", 2, "ab", "bc"},
        {"abc", 0, "", ""},
        {"", 4, "", ""},
        {kGrin + "ab" + kClef, 4, kGrin, kClef},
        {kGrin + "ab" + kClef, 6, kGrin + "ab", "ab" + kClef},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKAVOStringAlgorithm::Left(c.s, c.n), c.left) << c.s << " " << c.n;
        EXPECT_EQ(CKAVOStringAlgorithm::Right(c.s, c.n), c.right) << c.s << " " << c.n;
    }
}

TEST(StringAlgorithmReplace, TableOfReplacementsThroughBothOverloads) {
    struct Case {
        std::string s;
        std::string from;
        std::string to;
        std::string expected;
        int count;
    };
    // Matches are taken left to right without overlap, so "aaa" holds "aa" once and the last a
    // remains. Inserted text is not searched again: replacing a by "ba" puts new a's in place, and
    // a search that went over them would not end. The count is the number of matches replaced.
    const Case cases[] = {
        {"aaa", "a", "ba", "bababa", 3},
        {"aaaa", "aa", "b", "bb", 2},
        {"aaa", "aa", "b", "ba", 1},
        {"abcabc", "bc", "", "aa", 2},
        {"abc", "x", "y", "abc", 0},
        {"abc", "abc", "", "", 1},
        {"", "a", "b", "", 0},
        {"x.y.z", ".", "::", "x::y::z", 2},
        {"a" + kGrin + "b" + kGrin, kGrin, kClef, "a" + kClef + "b" + kClef, 2},
        {kEAcute + kEAcute, kEAcute, "e", "ee", 2},
        // An empty search text fails cleanly instead of matching everywhere.
        {"abc", "", "x", "abc", 0},
        {"abc", "", "", "abc", 0},
    };
    // Replace edits its target, so each overload gets a fresh copy of the input.
    for (const Case& c : cases) {
        std::string byPointer = c.s;
        EXPECT_EQ(CKAVOStringAlgorithm::Replace(byPointer, c.from.c_str(), c.to.c_str()), c.count)
            << c.s << " " << c.from;
        EXPECT_EQ(byPointer, c.expected);
        std::string byString = c.s;
        EXPECT_EQ(CKAVOStringAlgorithm::Replace(byString, c.from, c.to), c.count);
        EXPECT_EQ(byString, c.expected);
    }
}

TEST(StringAlgorithmReplace, NullTextsLongInputAndTextsInsideTheTarget) {
    std::string s = "abc";
    // A null text on either side means nothing is done. That differs from an empty replacement,
    // which deletes the matches.
    EXPECT_EQ(CKAVOStringAlgorithm::Replace(s, nullptr, "x"), 0);
    EXPECT_EQ(CKAVOStringAlgorithm::Replace(s, "a", nullptr), 0);
    EXPECT_EQ(s, "abc");

    // Every one of many occurrences, with growth: 100000 'a' become 200000 "xy".
    std::string big(100000, 'a');
    EXPECT_EQ(CKAVOStringAlgorithm::Replace(big, "a", "xy"), 100000);
    ASSERT_EQ(big.size(), 200000u);
    // Length and permitted letters alone would accept a wrong order, so the beginning is compared
    // as well.
    EXPECT_EQ(big.find_first_not_of("xy"), std::string::npos);
    EXPECT_EQ(big.substr(0, 6), "xyxyxy");

    // Search and replacement texts that point into the target itself.
    std::string self = "abab";
    // The search text is "ab" and the replacement "bab", both read from the buffer being changed.
    // Two matches turn 4 bytes into 6, so writing into the target before the arguments are used up
    // would alter or invalidate them.
    EXPECT_EQ(CKAVOStringAlgorithm::Replace(self, self.c_str() + 2, self.c_str() + 1), 2);
    EXPECT_EQ(self, "babbab");

    // The string overload uses the whole contents, NUL bytes included.
    std::string withNul("a\0b-a\0c", 7);
    // The search text is two bytes, a and NUL, and is found twice. Passed as a pointer it would
    // end at the NUL and match the a alone, leaving the NUL bytes behind.
    EXPECT_EQ(CKAVOStringAlgorithm::Replace(withNul, std::string("a\0", 2), std::string("+")), 2);
    EXPECT_EQ(withNul, "+b-+c");
}

TEST(StringAlgorithmTrim, TableOfDefaultAndGivenSets) {
    struct Case {
        std::string s;
        const char* set;  // null: the white-space overloads
        std::string left;
        std::string right;
    };
    // The given text is a set of characters, not a sequence: "+-" strips "-+" from the front
    // although the order differs. Trimming stops at the first character outside the set, and an
    // empty set strips nothing.
    const Case cases[] = {
        {"  x ", nullptr, "x ", "  x"},
        {"\t\n x \r\n", nullptr, "x \r\n", "\t\n x"},
        {"   ", nullptr, "", ""},
        {"", nullptr, "", ""},
        {"x", nullptr, "x", "x"},
        {"xy--", "-", "xy--", "xy"},
        {"-+x+-", "+-", "x+-", "-+x"},
        {"--", "-", "", ""},
        {"  x ", "", "  x ", "  x "},
        {kGrin + "a" + kGrin, kGrin.c_str(), "a" + kGrin, kGrin + "a"},
    };
    for (const Case& c : cases) {
        std::string left = c.s;
        std::string right = c.s;
        // A null in the table selects the one-argument overloads and is not passed on, which is
        // why a null set gets its own check after the loop.
        if (c.set == nullptr) {
            CKAVOStringAlgorithm::TrimLeft(left);
            CKAVOStringAlgorithm::TrimRight(right);
        } else {
            CKAVOStringAlgorithm::TrimLeft(left, c.set);
            CKAVOStringAlgorithm::TrimRight(right, c.set);
        }
        EXPECT_EQ(left, c.left) << "[" << c.s << "]";
        EXPECT_EQ(right, c.right) << "[" << c.s << "]";
    }
    std::string untouched = " x ";
    CKAVOStringAlgorithm::TrimLeft(untouched, nullptr);
    CKAVOStringAlgorithm::TrimRight(untouched, nullptr);
    EXPECT_EQ(untouched, " x ");
}

TEST(StringAlgorithmCase, OnlyAsciiLettersChange) {
    struct Case {
        std::string s;
        std::string upper;
        std::string lower;
    };
    // The characters @ [ ` { sit directly before A, after Z, before a and after z in ASCII, so a
    // range that is off by one would change them. The bytes of the longer characters must come
    // through unchanged, or the text would no longer be valid UTF-8.
    const Case cases[] = {
        {"Wall-01 az", "WALL-01 AZ", "wall-01 az"},
        {"", "", ""},
        {"@[`{", "@[`{", "@[`{"},
        {"caf" + kEAcute, "CAF" + kEAcute, "caf" + kEAcute},
        {"a" + kGrin + "B" + kClef, "A" + kGrin + "B" + kClef, "a" + kGrin + "b" + kClef},
        {kZhong, kZhong, kZhong},
    };
    for (const Case& c : cases) {
        std::string upper = c.s;
        CKAVOStringAlgorithm::MakeUpper(upper);
        EXPECT_EQ(upper, c.upper) << c.s;
        std::string lower = c.s;
        CKAVOStringAlgorithm::MakeLower(lower);
        EXPECT_EQ(lower, c.lower) << c.s;
    }
}

using Pieces = std::vector<std::string>;

TEST(StringAlgorithmSplit, AtACharacter) {
    struct Case {
        std::string s;
        char sep;
        Pieces pieces;
    };
    // A separator ends a piece, so nothing is added after a final one: "a,b," gives two pieces and
    // "," a single empty one. Empty pieces at the front or in the middle are kept.
    const Case cases[] = {
        {"a,b,c", ',', {"a", "b", "c"}},
        {"a,b,", ',', {"a", "b"}},
        {"a,,b", ',', {"a", "", "b"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
        {",,", ',', {"", ""}},
        {"abc", ',', {"abc"}},
        {kGrin + ";" + kClef, ';', {kGrin, kClef}},
        {std::string("a\0b", 3), '\0', {"a", "b"}},
    };
    for (const Case& c : cases) {
        // Starting with an entry shows that pieces are appended; a caller who wants just the new
        // ones must clear the vector first.
        Pieces items = {"kept"};
        EXPECT_TRUE(CKAVOStringAlgorithm::SplitStrToStrAry(c.s, items, c.sep)) << c.s;
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(items, expected) << c.s;
    }
    Pieces items = {"kept"};
    // Empty text is a failure for the character overload and leaves the vector alone. The overload
    // that takes a separator text returns true for it and adds one empty piece.
    EXPECT_FALSE(CKAVOStringAlgorithm::SplitStrToStrAry("", items, ','));
    EXPECT_EQ(items, Pieces{"kept"});
}

TEST(StringAlgorithmSplit, AtASeparatorText) {
    struct Case {
        std::string s;
        std::string sep;
        Pieces pieces;
    };
    // In "a:::b" the match is taken at the first colon, so the third colon stays with the next
    // piece as ":b". A lone colon is ordinary text, and as above a final separator adds no empty
    // piece.
    const Case cases[] = {
        {"a::b", "::", {"a", "b"}},
        {"a::b::", "::", {"a", "b"}},
        {"a::::b", "::", {"a", "", "b"}},
        {"", "::", {""}},
        {"::", "::", {""}},
        {"ab", "::", {"ab"}},
        {"a", "::", {"a"}},
        // Matched left to right without overlap; no byte of the text is lost.
        {"a:", "::", {"a:"}},
        {"a:::b", "::", {"a", ":b"}},
        {"a:::", "::", {"a", ":"}},
        {"x" + kGrin + "y" + kGrin + "z", kGrin, {"x", "y", "z"}},
        {"a,b", ",", {"a", "b"}},
    };
    for (const Case& c : cases) {
        Pieces items = {"kept"};
        EXPECT_TRUE(CKAVOStringAlgorithm::SplitStrToStrAry(c.s, items, c.sep)) << c.s;
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(items, expected) << c.s;
    }
    // An empty separator fails cleanly instead of producing empty pieces forever.
    Pieces items = {"kept"};
    EXPECT_FALSE(CKAVOStringAlgorithm::SplitStrToStrAry("abc", items, std::string()));
    EXPECT_EQ(items, Pieces{"kept"});
}

TEST(StringAlgorithmJoin, SkipsEmptyItemsAndRoundTripsASplit) {
    struct Case {
        Pieces items;
        char sep;
        std::string joined;
    };
    // An empty item contributes neither text nor separator, so no separator is left at the start,
    // at the end or doubled. A list with nothing to join still succeeds and clears the old text.
    const Case cases[] = {
        {{"a", "", "b"}, ';', "a;b"},
        {{}, ';', ""},
        {{"", ""}, ';', ""},
        {{"", "a"}, ',', "a"},
        {{"a", "b", "c"}, ',', "a,b,c"},
        {{kGrin, kClef}, '|', kGrin + "|" + kClef},
    };
    for (const Case& c : cases) {
        std::string out = "old";
        EXPECT_TRUE(CKAVOStringAlgorithm::MakeStrAryToStr(c.items, out, c.sep));
        EXPECT_EQ(out, c.joined);
    }
    // The round trip works because no piece is empty. "a,,b" would split into three pieces and
    // come back as "a,b".
    const std::string text = "w1," + kGrin + ",w3";
    Pieces items;
    ASSERT_TRUE(CKAVOStringAlgorithm::SplitStrToStrAry(text, items, ','));
    std::string back;
    ASSERT_TRUE(CKAVOStringAlgorithm::MakeStrAryToStr(items, back, ','));
    EXPECT_EQ(back, text);
}

TEST(StringAlgorithmFirstCharacter, DigitsAndGivenCharacter) {
    struct Case {
        std::string s;
        char c;
        bool number;
        bool startsWith;
    };
    // The empty text must not start with NUL, although reading index 0 of an empty std::string
    // yields exactly that, so the length has to be considered first. The characters / and : are
    // the neighbours of 0 and 9 in ASCII and guard the ends of the digit range. The last row
    // compares the first byte of a longer character, which is negative where char is signed.
    const Case cases[] = {
        {"7a", '7', true, true},  {"0", 'x', true, false},  {"9z", '9', true, true},
        {"a7", 'a', false, true}, {"", '\0', false, false}, {" 1", ' ', false, true},
        {"/x", '/', false, true}, {":", ':', false, true},  {kGrin, kGrin[0], false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKAVOStringAlgorithm::IsStartNumber(c.s), c.number) << c.s;
        EXPECT_EQ(CKAVOStringAlgorithm::IsStartByChar(c.s, c.c), c.startsWith) << c.s;
    }
}

}  // namespace
