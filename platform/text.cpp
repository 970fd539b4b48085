/*
 * Converts between UTF-8, UTF-16 and wide strings that hold one code point per element. The UTF-8
 * reader looks up what each lead byte allows, checks the bytes that follow, and moves on by the
 * count the decoder returns. The pointer-based functions stop at the terminator, while the UTF-16
 * pair works on a given length and carries NULs through. Bad input never stops a conversion.
 */
#include "platform/text.h"

#include <cstdint>

namespace kavo_platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(std::uint32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Number of continuation bytes after a lead byte, and the allowed range of the first of them
// (the narrower ranges exclude overlongs, surrogates and values above U+10FFFF). 0 marks a byte
// that cannot start a sequence.
struct LeadInfo {
    int trail;
    unsigned char low;
    unsigned char high;
};

LeadInfo Lead(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) {
        return {1, 0x80, 0xBF};
    }
    if (b == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    if (b == 0xED) {
        return {2, 0x80, 0x9F};
    }
    // E0 and ED lie around or inside this range and have narrower limits, so they must be tested
    // before it.
    if (b >= 0xE1 && b <= 0xEF) {
        return {2, 0x80, 0xBF};
    }
    if (b == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return {3, 0x80, 0xBF};
    }
    if (b == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// Decodes one sequence at p; returns the number of bytes it takes (at least 1, never past the
// terminating NUL, which is not a continuation byte).
std::size_t DecodeOne(const unsigned char* p, char32_t& out) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        out = b;
        return 1;
    }
    const LeadInfo info = Lead(b);
    if (info.trail == 0) {
        out = kReplacement;
        return 1;
    }
    // The mask keeps the payload bits of the lead byte: 1F for one trailing byte, 0F for two, 07
    // for three.
    std::uint32_t c = b & (0x3F >> info.trail);
    for (int i = 1; i <= info.trail; ++i) {
        const unsigned char low = i == 1 ? info.low : 0x80;
        const unsigned char high = i == 1 ? info.high : 0xBF;
        // A terminator is below every lower limit, so the loop stops there and reads nothing
        // beyond it.
        if (p[i] < low || p[i] > high) {
            out = kReplacement;
            // Takes only the bytes accepted so far. For E2 82 41 the check fails at index 2, so
            // two bytes are consumed and 41 is decoded next.
            return static_cast<std::size_t>(i);
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    out = static_cast<char32_t>(c);
    return static_cast<std::size_t>(info.trail) + 1;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::wstring Utf8ToWide(const char* text) {
    std::wstring out;
    if (text == nullptr) {
        return out;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        char32_t c = 0;
        // The step is at least one byte and never passes the terminator, so the loop ends.
        p += DecodeOne(p, c);
        out += static_cast<wchar_t>(c);
    }
    return out;
}

std::string WideToUtf8(const wchar_t* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (; *text != L'\0'; ++text) {
        AppendUtf8(out, static_cast<std::uint32_t>(*text));
    }
    return out;
}

std::u16string WideToUtf16(const std::wstring& text) {
    std::u16string out;
    out.reserve(text.size());
    for (const wchar_t w : text) {
        const auto c = static_cast<std::uint32_t>(w);
        if (c <= 0xFFFF) {
            out += static_cast<char16_t>(c);
        } else if (c <= 0x10FFFF) {
            // The 20 bits left after subtracting 0x10000 are split in half. U+1F600 leaves F600,
            // whose upper bits 3D give D83D and whose lower bits 200 give DE00.
            const std::uint32_t v = c - 0x10000;
            out += static_cast<char16_t>(0xD800 | (v >> 10));
            out += static_cast<char16_t>(0xDC00 | (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(kReplacement);
        }
    }
    return out;
}

std::wstring Utf16ToWide(const char16_t* units, std::size_t count) {
    std::wstring out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        // The index test comes before the read of the next unit, so a high surrogate at the very
        // end is treated as a lone one.
        if (high && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            const std::uint32_t low = units[i + 1];
            // For D83D DE00 this adds 10000, F400 and 200 to get 1F600.
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            // The low surrogate has been used up as well.
            ++i;
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    return out;
}

}  // namespace kavo_platform
