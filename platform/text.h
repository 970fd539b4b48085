// Text conversions: UTF-8 (the library's narrow "ANSI" text) and UTF-16 (archive blobs) to and
// from std::wstring, which holds one code point per 32-bit wchar_t.
#ifndef KAVO_PLATFORM_TEXT_H
#define KAVO_PLATFORM_TEXT_H

#include <cstddef>
#include <string>

namespace kavo_platform {

// Strict UTF-8 up to the first NUL; every maximal ill-formed subpart becomes one U+FFFD.
// A null pointer gives an empty string.
std::wstring Utf8ToWide(const char* text);

// Up to the first L'\0'; surrogates, negative values and values above U+10FFFF become U+FFFD
// (EF BF BD). A null pointer gives an empty string.
std::string WideToUtf8(const wchar_t* text);

// Every element, NULs included. Values up to 0xFFFF (lone surrogates too) give one unit, U+10000
// to U+10FFFF a surrogate pair, anything else U+FFFD.
std::u16string WideToUtf16(const std::wstring& text);

// A high surrogate followed by a low one gives one code point; every other unit, a lone
// surrogate included, gives itself. So WideToUtf16(Utf16ToWide(u)) == u for every u.
std::wstring Utf16ToWide(const char16_t* units, std::size_t count);

}  // namespace kavo_platform

#endif
