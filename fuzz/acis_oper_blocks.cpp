// Feeds arbitrary bytes to the block operations of the director's kernel operations and body
// factory: restores of the whole input, of a length the input itself gives (negative, too long
// or truncated), and of one body. Whatever restores must save again and restore to as many
// bodies, and delete cleanly.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "IQURLDirector.h"

namespace {

void DeleteAll(std::vector<IRealBody*>& bodies) {
    for (IRealBody* b : bodies) {
        delete b;
    }
    bodies.clear();
}

// Restores, then checks that the bodies save and restore again to the same count.
void RestoreAndRoundTrip(IAcisOper* oper, const char* data, int length) {
    std::vector<IRealBody*> bodies;
    oper->LoadFromBuffer(data, length, bodies);
    char* saved = nullptr;
    int savedLength = 0;
    if (!bodies.empty() && oper->SaveToBuffer(bodies, saved, savedLength)) {
        std::vector<IRealBody*> again;
        oper->LoadFromBuffer(saved, savedLength, again);
        delete[] saved;
        if (again.size() != bodies.size()) {
            std::abort();
        }
        DeleteAll(again);
    }
    DeleteAll(bodies);
}

// A length taken from the first four bytes: negative values stay, others are held to the bytes
// that follow (a caller's length never exceeds its block).
int EmbeddedLength(const std::uint8_t* data, std::size_t size) {
    std::int32_t length = 0;
    std::memcpy(&length, data, sizeof length);
    const std::size_t left = size - sizeof length;
    if (length > 0 && static_cast<std::size_t>(length) > left) {
        length = static_cast<std::int32_t>(left == 0 ? 0 : static_cast<std::size_t>(length) % left);
    }
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        return 0;
    }
    IQURLDirector* director = GetIRLDirector();
    IAcisOper* oper = director->GetAcisOper();
    IBodyFactory* factory = director->GetBodyFactory();
    const char* bytes = reinterpret_cast<const char*>(data);
    RestoreAndRoundTrip(oper, bytes, static_cast<int>(size));
    if (size >= 4) {
        RestoreAndRoundTrip(oper, bytes + 4, EmbeddedLength(data, size));
    }
    delete factory->LoadBodyFromBuffer(bytes, static_cast<int>(size));
    return 0;
}
