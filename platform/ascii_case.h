// Case mapping of single bytes, the stand-in for the C runtime's multibyte case conversion.
#ifndef KAVO_PLATFORM_ASCII_CASE_H
#define KAVO_PLATFORM_ASCII_CASE_H

namespace kavo_platform {

// Only 'a'..'z' and 'A'..'Z' change; every other byte, each byte of a UTF-8 multibyte sequence
// included (all are 0x80 or above), stays as it is, whatever the process locale.
constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace kavo_platform

#endif
