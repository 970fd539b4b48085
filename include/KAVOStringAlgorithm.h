// String functions offered to hosts: a class of static functions, no data. Narrow strings hold
// UTF-8 (the library's "ANSI" text), wide strings one code point per wchar_t. Lengths and
// positions count bytes of the narrow string.
#ifndef KAVO_STRING_ALGORITHM_H
#define KAVO_STRING_ALGORITHM_H

#include <string>
#include <vector>

#include "KAVOExport.h"

namespace KAVO {
namespace ALGORITHM {

class KAVO_API CKAVOStringAlgorithm {
  public:
    CKAVOStringAlgorithm& operator=(const CKAVOStringAlgorithm&) = default;

    // UTF-8 up to the first NUL to wide text; each ill-formed part becomes U+FFFD. Null gives "".
    static std::wstring AnsiToUnicode(const char* text);
    // Wide text up to the first NUL to UTF-8; values that are no Unicode scalar value become
    // U+FFFD. Null gives "".
    static std::string UnicodeToAnsi(const wchar_t* text);
    // Exact, case-sensitive equality of a with b taken up to its first NUL.
    static bool IsStringEqual(const std::string& a, const std::string& b);
    // head followed by tail; a null head counts as empty.
    static std::string AddString(const char* head, const std::string& tail);
    // out = the printf-style formatting of the arguments (glibc's format language: "ll", "z",
    // "j" for sizes), of any length. A null format, a formatting error or an empty result leave
    // out empty; the text ends at the first NUL the formatting produces.
    static void Format(std::string& out, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    // The first (last) n bytes, or all of s when n is at least its length.
    static std::string Left(const std::string& s, unsigned n);
    static std::string Right(const std::string& s, unsigned n);
    // Replaces every occurrence of `from`, left to right, without searching the inserted text
    // again; returns the count. An empty or null `from`, or a null `to`, gives 0 and leaves s.
    static int Replace(std::string& s, const char* from, const char* to);
    // The same with the strings' whole contents, NUL bytes included.
    static int Replace(std::string& s, const std::string& from, const std::string& to);
    // Remove leading (trailing) white space: ' ', '\t', '\n', '\v', '\f', '\r'.
    static void TrimLeft(std::string& s);
    static void TrimRight(std::string& s);
    // Remove leading (trailing) bytes that occur in set; a null or empty set changes nothing.
    static void TrimLeft(std::string& s, const char* set);
    static void TrimRight(std::string& s, const char* set);
    // ASCII letters change case; every other byte, UTF-8 sequences included, stays.
    static void MakeUpper(std::string& s);
    static void MakeLower(std::string& s);
    // Appends the pieces between separators (an empty piece between two adjacent separators,
    // none after a trailing one); items is not cleared first. An empty s gives false.
    static bool SplitStrToStrAry(const std::string& s, std::vector<std::string>& items, char sep);
    // The same with a separator text, matched left to right without overlap. An empty s appends
    // one empty piece; an empty separator gives false and leaves items.
    static bool SplitStrToStrAry(const std::string& s, std::vector<std::string>& items,
                                 const std::string& sep);
    // out = the non-empty items joined with sep. True.
    static bool MakeStrAryToStr(const std::vector<std::string>& items, std::string& out, char sep);
    // Whether the first byte is '0' to '9' (equals c); false for an empty s.
    static bool IsStartNumber(const std::string& s);
    static bool IsStartByChar(const std::string& s, const char& c);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
