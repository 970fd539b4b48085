/*
 * Converts text between UTF-8 and wide strings one code point at a time. The widening loop hands a
 * decoder an index that the decoder itself moves forward, up to the first NUL or the end of the
 * string; the narrowing loop passes each element to an encoder that appends one to four bytes.
 * Both directions substitute U+FFFD for what they cannot represent, so neither has a failure
 * result for callers to test.
 */
#include "models/ModelIdText.h"

#include <cstdint>

namespace KAVO {
namespace GeometryModelResource {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsTrail(unsigned char b) {
    return (b & 0xC0u) == 0x80u;
}

// Decodes one code point at text[i], advancing i past it; a maximal ill-formed subpart gives
// one replacement character.
char32_t DecodeOne(const std::string& text, std::size_t& i, std::size_t end) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80u) {
        return lead;
    }
    int count = 0;
    char32_t cp = 0;
    unsigned char low = 0x80u;
    unsigned char high = 0xBFu;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        count = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        count = 2;
        cp = lead & 0x0Fu;
        // Only the second byte has a narrowed range. After E0 it starts at A0 to refuse overlong
        // forms, and after ED it stops at 9F to refuse surrogates.
        low = lead == 0xE0u ? 0xA0u : 0x80u;
        high = lead == 0xEDu ? 0x9Fu : 0xBFu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        count = 3;
        cp = lead & 0x07u;
        low = lead == 0xF0u ? 0x90u : 0x80u;
        high = lead == 0xF4u ? 0x8Fu : 0xBFu;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < count; ++k) {
        if (i >= end) {
            return kReplacement;
        }
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const bool ok = k == 0 ? (b >= low && b <= high) : IsTrail(b);
        // The refused byte is not consumed, so the next call reads it as a lead: E2 82 41 gives
        // U+FFFD and then 'A'.
        if (!ok) {
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3Fu);
        ++i;
    }
    return cp;
}

void EncodeOne(std::uint32_t cp, std::string& out) {
    // A negative wchar_t arrives here as a huge unsigned value, so the upper limit catches it too.
    if ((cp >= 0xD800u && cp <= 0xDFFFu) || cp > 0x10FFFFu) {
        cp = kReplacement;
    }
    if (cp < 0x80u) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800u) {
        out += static_cast<char>(0xC0u | (cp >> 6));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    } else if (cp < 0x10000u) {
        out += static_cast<char>(0xE0u | (cp >> 12));
        out += static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    } else {
        out += static_cast<char>(0xF0u | (cp >> 18));
        out += static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu));
        out += static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    }
}

}  // namespace

std::wstring ModelIdToWide(const std::string& id) {
    const std::size_t end = id.find('\0') == std::string::npos ? id.size() : id.find('\0');
    std::wstring out;
    std::size_t i = 0;
    while (i < end) {
        out += static_cast<wchar_t>(DecodeOne(id, i, end));
    }
    return out;
}

std::string ModelIdToNarrow(const std::wstring& id) {
    std::string out;
    for (const wchar_t c : id) {
        if (c == L'\0') {
            break;
        }
        EncodeOne(static_cast<std::uint32_t>(c), out);
    }
    return out;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
