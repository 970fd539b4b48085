// Kernel save data forged as an attacker would: the shape data inside a valid container (text or
// binary) is mutated and the container's lengths and checksum made to fit again, so that the
// mutations reach the engine's readers. Every body that restores is put through the queries a
// host runs (mass properties, check, box, containment, distance, faceting) and deleted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/api_facet.h"
#include "kernel/api_query.h"
#include "kernel/api_save_restore.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"
#include "kernel/save_data_checksum.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max);

namespace {

constexpr char kBinaryMagic[] = "KVKSAVEB";
constexpr char kTextMagic[] = "KVKSAVET";

// Where one body's shape block sits in the save, and where its length and checksum fields are.
struct block {
    std::size_t fields = 0;  // start of "length, checksum, length"
    std::size_t start = 0;   // first byte of the shape data
    std::size_t size = 0;
};

// The shape blocks of a save, or none when it does not parse as a container.
class container {
  public:
    explicit container(const std::string& s) : m_s(s) {
        m_text = s.compare(0, 8, kTextMagic) == 0;
        if (!m_text && s.compare(0, 8, kBinaryMagic) != 0) {
            return;
        }
        m_at = m_text ? 9 : 8;
        if (!parse()) {
            m_blocks.clear();
        }
    }
    bool text() const { return m_text; }
    const std::vector<block>& blocks() const { return m_blocks; }

    // The save with the shape data of block i replaced, lengths and checksum sealed again.
    std::string with(std::size_t i, const std::string& shape) const {
        const block& b = m_blocks[i];
        std::string fields;
        const std::uint64_t sum = save_data_checksum(shape);
        if (m_text) {
            const std::string n = std::to_string(shape.size());
            fields = n + " " + std::to_string(sum) + " " + n + "\n";
        } else {
            fields = le64(shape.size()) + le64(sum) + le64(shape.size());
        }
        return m_s.substr(0, b.fields) + fields + shape + m_s.substr(b.start + b.size);
    }

  private:
    static std::string le64(std::uint64_t v) {
        std::string s(8, '\0');
        for (int i = 0; i < 8; ++i) {
            s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xffu);
        }
        return s;
    }

    bool u64(std::uint64_t& v) {
        if (m_text) {
            while (m_at < m_s.size() && (m_s[m_at] == ' ' || m_s[m_at] == '\n')) {
                ++m_at;
            }
            const std::size_t start = m_at;
            v = 0;
            while (m_at < m_s.size() && m_s[m_at] >= '0' && m_s[m_at] <= '9' && m_at - start < 19) {
                v = v * 10 + static_cast<std::uint64_t>(m_s[m_at++] - '0');
            }
            return m_at > start && m_at < m_s.size();
        }
        if (m_s.size() - m_at < 8) {
            return false;
        }
        v = 0;
        for (int i = 7; i >= 0; --i) {
            v = (v << 8) | static_cast<unsigned char>(m_s[m_at + static_cast<std::size_t>(i)]);
        }
        m_at += 8;
        return true;
    }
    // A number of the text form that is not an integer (units, transform values).
    bool skip_number() {
        if (!m_text) {
            return skip(8);
        }
        while (m_at < m_s.size() && (m_s[m_at] == ' ' || m_s[m_at] == '\n')) {
            ++m_at;
        }
        const std::size_t start = m_at;
        while (m_at < m_s.size() && m_s[m_at] != ' ' && m_s[m_at] != '\n') {
            ++m_at;
        }
        return m_at > start;
    }
    bool skip(std::uint64_t n) {
        if (n > m_s.size() - m_at) {
            return false;
        }
        m_at += static_cast<std::size_t>(n);
        return true;
    }
    // Length-prefixed bytes: the text form puts a line break after the length.
    bool bytes(std::size_t& start, std::uint64_t& n) {
        if (!u64(n) || (m_text && !skip(1))) {
            return false;
        }
        start = m_at;
        return skip(n) && (!m_text || skip(1));
    }

    bool parse() {
        std::uint64_t version = 0;
        std::uint64_t count = 0;
        std::uint64_t n = 0;
        std::size_t start = 0;
        if (!u64(version) || !bytes(start, n) || !skip_number() || !u64(count) || count > 64) {
            return false;
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            std::uint64_t kind = 0;
            std::uint64_t has_transf = 0;
            if (!u64(kind) || !u64(has_transf)) {
                return false;
            }
            if (has_transf) {
                for (int k = 0; k < 13; ++k) {
                    if (!skip_number()) {
                        return false;
                    }
                }
                std::uint64_t flags = 0;
                if (!u64(flags)) {
                    return false;
                }
            }
            while (m_text && m_at < m_s.size() && m_s[m_at] == ' ') {
                ++m_at;
            }
            block b;
            b.fields = m_at;
            std::uint64_t length = 0;
            std::uint64_t sum = 0;
            if (!u64(length) || !u64(sum) || !bytes(b.start, n)) {
                return false;
            }
            b.size = static_cast<std::size_t>(n);
            m_blocks.push_back(b);
        }
        return true;
    }

    const std::string& m_s;
    bool m_text = false;
    std::size_t m_at = 0;
    std::vector<block> m_blocks;
};

// The queries a host runs on a body, at points inside and outside its box.
void query(BODY* b) {
    double volume = 0.0;
    double accuracy = 0.0;
    SPAposition centroid;
    api_body_mass_pr(b, 0, 1e-3, volume, centroid, accuracy);
    api_check_entity(b, nullptr, nullptr);
    ENTITY_LIST one;
    one.add(b);
    SPAposition lo;
    SPAposition hi;
    const bool boxed = api_get_entity_box(one, nullptr, lo, hi).ok();
    const SPAposition mid = boxed ? lo + 0.5 * (hi - lo) : SPAposition(0.1, 0.2, 0.3);
    const SPAposition out = boxed ? hi + (hi - lo) : SPAposition(5, 6, 7);
    for (const SPAposition& p : {mid, out}) {
        point_containment pc = point_unknown;
        api_point_in_body(p, b, pc);
        SPAposition closest;
        double d = 0.0;
        api_entity_point_distance(b, p, closest, d);
    }
    api_facet_entity(b, nullptr);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned int seed) {
    const std::string save(reinterpret_cast<const char*>(data), size);
    const container c(save);
    // One mutation in ten goes to the container itself, so that its own reader is fuzzed too.
    if (c.blocks().empty() || seed % 10 == 0) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    const block& b = c.blocks()[seed % c.blocks().size()];
    if (size - b.size + 64 >= max_size) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    std::string shape = save.substr(b.start, b.size);
    const std::size_t room = max_size - (size - b.size) - 64;
    shape.resize(std::max(shape.size(), std::min(room, shape.size() + 256)));
    const std::size_t n =
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(&shape[0]), b.size, shape.size());
    shape.resize(n);
    const std::string out = c.with(static_cast<std::size_t>(&b - c.blocks().data()), shape);
    if (out.size() > max_size) {
        return size;
    }
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = api_start_modeller(0).ok();
    (void)started;
    if (size < 8) {
        return 0;
    }
    std::string save(reinterpret_cast<const char*>(data), size);
    const bool text = save.compare(0, 8, kTextMagic) == 0;
    FILE* f = fmemopen(&save[0], save.size(), "rb");
    if (!f) {
        return 0;
    }
    ENTITY_LIST got;
    api_restore_entity_list(f, text ? TRUE : FALSE, got);
    std::fclose(f);
    for (int i = 0; i < got.count(); ++i) {
        query(static_cast<BODY*>(got[i]));
    }
    api_del_entity_list(got);
    return 0;
}
