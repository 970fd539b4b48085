/*
 * Trims, cuts, replaces, splits, joins, formats and converts byte strings. Both forms of replacing
 * end in one single-pass helper and both forms of splitting in another, so the public methods
 * mostly check their arguments and pass on lengths. Trimming, replacing and changing case edit the
 * caller's string in place, while splitting appends to the caller's list without clearing it. No
 * state is kept between calls.
 */
#include "KAVOStringAlgorithm.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "platform/ascii_case.h"
#include "platform/format.h"
#include "platform/text.h"

namespace KAVO {
namespace ALGORITHM {

namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

// Appends the pieces of s between non-overlapping occurrences of sep (sepLength > 0), found left
// to right. The rest after the last separator is a piece unless it is empty; a text without any
// separator is one piece, even when empty.
void AppendPieces(const std::string& s, const char* sep, std::size_t sepLength,
                  std::vector<std::string>& items) {
    std::size_t start = 0;
    bool found = false;
    // The length is passed to find, so sep needs no terminating NUL; the single-character split
    // relies on this when it hands over the address of one char.
    for (std::size_t at = s.find(sep, 0, sepLength); at != std::string::npos;
         at = s.find(sep, start, sepLength)) {
        // Adjacent separators give an empty piece: "a,,b," split at ',' yields "a", "" and "b",
        // with nothing after the last comma.
        items.emplace_back(s, start, at - start);
        start = at + sepLength;
        found = true;
    }
    if (start < s.size() || !found) {
        items.emplace_back(s, start);
    }
}

// One pass: the unchanged stretches and the replacements are appended to a new string, so the
// cost is linear and `from` or `to` may even point into s.
int ReplaceAll(std::string& s, const char* from, std::size_t fromLength, const char* to,
               std::size_t toLength) {
    // An empty from would match at start every time without advancing, and the loop below would
    // never end.
    if (fromLength == 0 || s.empty()) {
        return 0;
    }
    std::size_t at = s.find(from, 0, fromLength);
    if (at == std::string::npos) {
        return 0;
    }
    std::string result;
    result.reserve(s.size());
    std::size_t start = 0;
    int count = 0;
    // The search goes on in s behind the match, so inserted text is never matched again: "aaa"
    // with "aa" replaced by "a" becomes "aa", count 1.
    for (; at != std::string::npos; at = s.find(from, start, fromLength)) {
        result.append(s, start, at - start);
        result.append(to, toLength);
        start = at + fromLength;
        ++count;
    }
    result.append(s, start, std::string::npos);
    // The swap must come last, since from and to may point into the old text until here.
    s.swap(result);
    return count;
}

}  // namespace

std::wstring CKAVOStringAlgorithm::AnsiToUnicode(const char* text) {
    return kavo_platform::Utf8ToWide(text);
}

std::string CKAVOStringAlgorithm::UnicodeToAnsi(const wchar_t* text) {
    return kavo_platform::WideToUtf8(text);
}

bool CKAVOStringAlgorithm::IsStringEqual(const std::string& a, const std::string& b) {
    // b counts only up to its first NUL, whereas a is compared in its full length.
    return a.compare(b.c_str()) == 0;
}

std::string CKAVOStringAlgorithm::AddString(const char* head, const std::string& tail) {
    std::string result = head == nullptr ? std::string() : std::string(head);
    result += tail;
    return result;
}

void CKAVOStringAlgorithm::Format(std::string& out, const char* format, ...) {
    // Cleared before formatting, so a null format leaves out empty; neither format nor an argument
    // may point into out's text.
    out.clear();
    if (format == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    kavo_platform::VFormat(out, format, args);
    va_end(args);
}

std::string CKAVOStringAlgorithm::Left(const std::string& s, unsigned n) {
    return s.substr(0, n);
}

std::string CKAVOStringAlgorithm::Right(const std::string& s, unsigned n) {
    // The test also keeps size() - n from wrapping around when n exceeds the length.
    return n >= s.size() ? s : s.substr(s.size() - n);
}

int CKAVOStringAlgorithm::Replace(std::string& s, const char* from, const char* to) {
    if (from == nullptr || to == nullptr) {
        return 0;
    }
    return ReplaceAll(s, from, std::strlen(from), to, std::strlen(to));
}

int CKAVOStringAlgorithm::Replace(std::string& s, const std::string& from, const std::string& to) {
    // Lengths come from size(), so embedded NULs take part in the match, unlike in the overload
    // for C strings.
    return ReplaceAll(s, from.data(), from.size(), to.data(), to.size());
}

void CKAVOStringAlgorithm::TrimLeft(std::string& s) {
    TrimLeft(s, kWhiteSpace);
}

void CKAVOStringAlgorithm::TrimRight(std::string& s) {
    TrimRight(s, kWhiteSpace);
}

void CKAVOStringAlgorithm::TrimLeft(std::string& s, const char* set) {
    if (set == nullptr || *set == '\0') {
        return;
    }
    // If every character is in set, the search returns npos and the whole string is erased.
    s.erase(0, s.find_first_not_of(set));
}

void CKAVOStringAlgorithm::TrimRight(std::string& s, const char* set) {
    if (set == nullptr || *set == '\0') {
        return;
    }
    const std::size_t last = s.find_last_not_of(set);
    // For "ab  " last is 1 and the erase starts at 2; with nothing to keep it starts at 0.
    s.erase(last == std::string::npos ? 0 : last + 1);
}

void CKAVOStringAlgorithm::MakeUpper(std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(), kavo_platform::AsciiUpper);
}

void CKAVOStringAlgorithm::MakeLower(std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(), kavo_platform::AsciiLower);
}

bool CKAVOStringAlgorithm::SplitStrToStrAry(const std::string& s, std::vector<std::string>& items,
                                            char sep) {
    // Empty text adds nothing and returns false here, while the overload with a string separator
    // adds one empty piece and returns true.
    if (s.empty()) {
        return false;
    }
    AppendPieces(s, &sep, 1, items);
    return true;
}

bool CKAVOStringAlgorithm::SplitStrToStrAry(const std::string& s, std::vector<std::string>& items,
                                            const std::string& sep) {
    if (sep.empty()) {
        return false;
    }
    AppendPieces(s, sep.data(), sep.size(), items);
    return true;
}

bool CKAVOStringAlgorithm::MakeStrAryToStr(const std::vector<std::string>& items, std::string& out,
                                           char sep) {
    out.clear();
    for (const std::string& item : items) {
        if (item.empty()) {
            continue;
        }
        // Because empty items are skipped, out is non-empty exactly when an item precedes this
        // one. "a", "" and "b" join to "a,b", so joining does not restore empty pieces of a split.
        if (!out.empty()) {
            out += sep;
        }
        out += item;
    }
    return true;
}

bool CKAVOStringAlgorithm::IsStartNumber(const std::string& s) {
    // Only the first character counts: "7x" passes, "-5" and " 5" do not.
    return !s.empty() && s[0] >= '0' && s[0] <= '9';
}

bool CKAVOStringAlgorithm::IsStartByChar(const std::string& s, const char& c) {
    return !s.empty() && s[0] == c;
}

}  // namespace ALGORITHM
}  // namespace KAVO
