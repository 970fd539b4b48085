// Byte tables and stream helpers shared by the archive tests.
#ifndef KAVO_TESTS_ARCHIVE_TEST_SUPPORT_H
#define KAVO_TESTS_ARCHIVE_TEST_SUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataInput.h"
#include "DataOutput.h"

namespace archive_test {

using Bytes = std::vector<unsigned char>;

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

inline Bytes Written(const QU_SERIALIZE::DataOutput& output) {
    const unsigned char* begin = output.m_stream.begin();
    return begin == nullptr ? Bytes() : Bytes(begin, begin + output.m_stream.tell());
}

// Takes a blob from savedata and frees it.
inline Bytes TakeBlob(void* data, unsigned length) {
    Bytes out;
    if (data != nullptr) {
        const auto* p = static_cast<const unsigned char*>(data);
        out.assign(p, p + length);
    }
    std::free(data);
    return out;
}

inline std::string Hex(const Bytes& bytes) {
    std::string out;
    char buffer[4];
    for (const unsigned char b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        out += buffer;
    }
    return out;
}

// A caller's DataInput reading `bytes` (which must outlive it).
inline void Over(QU_SERIALIZE::DataInput& input, const Bytes& bytes) {
    input.m_stream.set(bytes.data(), bytes.data() + bytes.size());
}

// The big-endian bytes of 1.0, 2.0, 3.0 and of the three together.
inline const Bytes kOne = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
inline const Bytes kTwo = {0x40, 0x00, 0, 0, 0, 0, 0, 0};
inline const Bytes kThree = {0x40, 0x08, 0, 0, 0, 0, 0, 0};
inline const Bytes kOneTwoThree = Concat({kOne, kTwo, kThree});

}  // namespace archive_test

#endif
