// Byte tables and stream helpers shared by the archive tests.
#ifndef KAVO_TESTS_ARCHIVE_TEST_SUPPORT_H
#define KAVO_TESTS_ARCHIVE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DataInput.h"
#include "DataOutput.h"
#include "serialization/library/ArchiveReadError.h"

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

// The blob savedata writes for `object`.
template <class T>
Bytes Save(T* object) {
    void* data = nullptr;
    unsigned length = 0;
    T::savedata(object, data, length);
    return TakeBlob(data, length);
}

// Loads into a fresh pointer; `raised` tells whether the load ended with ArchiveReadError.
template <class T>
std::unique_ptr<T> Load(Bytes bytes, bool* raised = nullptr) {
    T* object = nullptr;
    bool failed = false;
    try {
        T::loaddata(object, bytes.empty() ? nullptr : bytes.data(),
                    static_cast<unsigned>(bytes.size()));
    } catch (const QU_SERIALIZE::ArchiveReadError&) {
        failed = true;
    }
    if (raised != nullptr) {
        *raised = failed;
    }
    return std::unique_ptr<T>(object);
}

// Loads a blob that must read cleanly; a read error fails the test.
template <class T>
std::unique_ptr<T> LoadClean(Bytes bytes) {
    T* object = nullptr;
    try {
        T::loaddata(object, bytes.data(), static_cast<unsigned>(bytes.size()));
    } catch (const QU_SERIALIZE::ArchiveReadError& e) {
        ADD_FAILURE() << "load raised: " << e.what();
    }
    return std::unique_ptr<T>(object);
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
