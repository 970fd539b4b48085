// Kernel save data: our own container around the engine's shape streams.
//
// Layout (binary; the text form writes the same fields as decimal tokens and the shape text as
// raw bytes after its length):
//   magic "KVKSAVE" + format byte, u32 version
//   u64 product id length, product id bytes, f64 units
//   u64 body count
//   per body: u64 kind (1 = body), u64 has transform, [9 f64 affine, 3 f64 translation,
//             f64 scaling, u64 flag word], u64 shape length, u64 checksum, shape bytes
//   trailer "KVKSEND."
// Integers and doubles are little-endian in binary.
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BinTools.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_CurveSet.hxx>
#include <BinTools_LocationSet.hxx>
#include <BinTools_ShapeSet.hxx>
#include <BinTools_SurfaceSet.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernel/api_save_restore.h"
#include "kernel/occt/pointer_table.h"
#include "kernel/occt/save_data_check.h"
#include "kernel/occt/save_text_walk.h"
#include "kernel/occt/shape_bridge.h"
#include "kernel/save_data_checksum.h"

// A 64-bit checksum taken eight bytes at a time (the shapes are the bulk of a save, so a
// byte-wise hash would cost more than the engine's own writing).
std::uint64_t save_data_checksum(const std::string& bytes) {
    constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
    std::uint64_t h = 0xcbf29ce484222325ull ^ bytes.size();
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    const auto step = [&h](const char* at) {
        std::uint64_t w = 0;
        std::memcpy(&w, at, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    };
    // Four words a turn: the same sum with less loop.
    for (; n >= 32; p += 32, n -= 32) {
        step(p);
        step(p + 8);
        step(p + 16);
        step(p + 24);
    }
    for (; n >= 8; p += 8, n -= 8) {
        step(p);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    h = (h ^ tail) * kMul;
    return h ^ (h >> 32);
}

namespace {

constexpr char kMagicBinary[8] = {'K', 'V', 'K', 'S', 'A', 'V', 'E', 'B'};
constexpr char kMagicText[8] = {'K', 'V', 'K', 'S', 'A', 'V', 'E', 'T'};
// Closes the data, so that a damaged length that still parses is caught.
constexpr char kTrailer[8] = {'K', 'V', 'K', 'S', 'E', 'N', 'D', '.'};
constexpr std::uint64_t kVersion = 1;
constexpr std::uint64_t kKindBody = 1;
constexpr std::uint64_t kMaxProductId = 1u << 16;
constexpr std::uint64_t kMaxBodies = 1u << 20;
constexpr std::uint64_t kMaxShapeBytes = std::uint64_t(1) << 31;
constexpr std::size_t kChunk = 1u << 16;
// The most a length read from the data reserves before its bytes have arrived.
constexpr std::uint64_t kReserveCap = std::uint64_t(1) << 22;
// A body placement stretches no axis beyond this and keeps the volume above the bound below.
constexpr double kMaxTransfStretch = kMaxGeometryValue;
constexpr double kMinTransfDeterminant = 1e-36;

struct file_info_state {
    std::mutex mutex;
    FileInfo info;
};

file_info_state& file_info() {
    static auto* const s = new file_info_state();
    return *s;
}

// ---------------------------------------------------------------------------------------------
// Encoding

class encoder {
  public:
    explicit encoder(bool text) : m_text(text) {}

    void magic() { tag(m_text ? kMagicText : kMagicBinary); }
    void tag(const char (&t)[8]) {
        m_out.append(t, 8);
        if (m_text) {
            m_out.push_back('\n');
        }
    }
    void u64(std::uint64_t v) {
        if (m_text) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            m_out.append(buf, r.ptr);
            m_out.push_back(' ');
            return;
        }
        for (int i = 0; i < 8; ++i) {
            m_out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
        }
    }
    void f64(double d) {
        if (m_text) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, d);
            m_out.append(buf, r.ptr);
            m_out.push_back(' ');
            return;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        u64(bits);
    }
    // The bytes follow their length; a large block is kept as a part of its own, not copied.
    void bytes(std::string s) {
        if (m_text) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, s.size());
            m_out.append(buf, r.ptr);
            m_out.push_back('\n');
        } else {
            u64(s.size());
        }
        m_parts.push_back(std::move(m_out));
        m_out.clear();
        m_parts.push_back(std::move(s));
        if (m_text) {
            m_out.push_back('\n');
        }
    }
    // The save as consecutive parts.
    std::vector<std::string> finish() {
        m_parts.push_back(std::move(m_out));
        m_out.clear();
        return std::move(m_parts);
    }

  private:
    bool m_text;
    std::string m_out;
    std::vector<std::string> m_parts;
};

// Takes what the engine's writer puts out straight into a string, without a string stream's copy
// of it at the end; each value of a few bytes is put with one copy.
class string_sink : public std::streambuf {
  public:
    explicit string_sink(std::string& out) : m_out(out) { m_out.clear(); }
    // The string holds what was written, and only that.
    void finish() {
        m_out.resize(written());
        setp(nullptr, nullptr);
    }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n <= 0) {
            return 0;
        }
        const auto k = static_cast<std::size_t>(n);
        if (static_cast<std::size_t>(epptr() - pptr()) < k) {
            grow(k);
        }
        if (k == 8) {
            std::memcpy(pptr(), s, 8);
        } else if (k == 4) {
            std::memcpy(pptr(), s, 4);
        } else {
            std::memcpy(pptr(), s, k);
        }
        advance(k);
        return n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        grow(1);
        *pptr() = traits_type::to_char_type(c);
        advance(1);
        return c;
    }
    // Only where the writing is can be asked.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override {
        if (off != 0 || dir != std::ios_base::cur || !(which & std::ios_base::out)) {
            return pos_type(off_type(-1));
        }
        return pos_type(static_cast<off_type>(written()));
    }

  private:
    std::size_t written() const { return static_cast<std::size_t>(pptr() - pbase()); }

    // Room for n more bytes: the string doubles, and the writing goes on where it was.
    void grow(std::size_t n) {
        const std::size_t at = written();
        m_out.resize(std::max({m_out.size() * 2, at + n, std::size_t(256)}));
        setp(&m_out[0], &m_out[0] + m_out.size());
        advance(at);
    }
    void advance(std::size_t n) {
        constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<int>::max());
        for (; n > kMost; n -= kMost) {
            pbump(static_cast<int>(kMost));
        }
        pbump(static_cast<int>(n));
    }

    std::string& m_out;
};

void encode_transf(encoder& enc, const SPAtransf& t) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            enc.f64(t.affine().element(r, c));
        }
    }
    enc.f64(t.translation().x());
    enc.f64(t.translation().y());
    enc.f64(t.translation().z());
    enc.f64(t.scaling());
    enc.u64(t.flags());
}

// A body placement every later query can use: finite, invertible, and of a size that keeps the
// body's geometry within the bounds sound geometry has. A forged one of huge or tiny elements
// turns every face into free-form geometry of absurd coefficients on which queries crawl.
bool sound_transf(const SPAtransf& t) {
    if (!usable_transf(t) || std::fabs(transf_determinant(t)) < kMinTransfDeterminant) {
        return false;
    }
    const SPAmatrix m = t.linear();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (std::fabs(m.element(i, j)) > kMaxTransfStretch) {
                return false;
            }
        }
        if (std::fabs(t.translation().component(i)) > kMaxGeometryValue) {
            return false;
        }
    }
    return true;
}

// The whole save as bytes; fails for entities that are not bodies, and for a placement restore
// would refuse (it would write data that cannot be read back).
outcome encode_list(const ENTITY_LIST& list, bool text, std::vector<std::string>& out) {
    FileInfo info;
    {
        std::lock_guard<std::mutex> lock(file_info().mutex);
        info = file_info().info;
    }
    encoder enc(text);
    enc.magic();
    enc.u64(kVersion);
    enc.bytes(info.product_id());
    enc.f64(info.units());
    enc.u64(static_cast<std::uint64_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        const ENTITY* e = list[i];
        if (!is_BODY(e)) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        const BODY* body = static_cast<const BODY*>(e);
        enc.u64(kKindBody);
        const SPAtransf* t = body_transf(body);
        if (t && !sound_transf(*t)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        enc.u64(t ? 1 : 0);
        if (t) {
            encode_transf(enc, *t);
        }
        std::string blob;
        string_sink sink(blob);
        std::ostream shape_stream(&sink);
        if (text) {
            BRepTools::Write(shape_of(body), shape_stream, Standard_False, Standard_False,
                             TopTools_FormatVersion_CURRENT);
        } else {
            BinTools::Write(shape_of(body), shape_stream, Standard_False, Standard_False,
                            BinTools_FormatVersion_CURRENT);
        }
        if (!shape_stream) {
            return outcome(KERNEL_IO_ERROR);
        }
        sink.finish();
        enc.u64(blob.size());
        enc.u64(save_data_checksum(blob));
        enc.bytes(std::move(blob));
    }
    enc.tag(kTrailer);
    out = enc.finish();
    return outcome();
}

// ---------------------------------------------------------------------------------------------
// Decoding

class byte_source {
  public:
    virtual ~byte_source() = default;
    // Exactly n bytes into dst, or false.
    virtual bool take(void* dst, std::size_t n) = 0;
};

class file_source : public byte_source {
  public:
    explicit file_source(BinaryFile& f) : m_file(f) {}
    bool take(void* dst, std::size_t n) override {
        auto* p = static_cast<char*>(dst);
        while (n > 0) {
            const std::size_t want = std::min(n, kChunk);
            if (m_file.read(p, want, FALSE) != want) {
                return false;
            }
            p += want;
            n -= want;
        }
        return true;
    }

  private:
    BinaryFile& m_file;
};

class memory_source : public byte_source {
  public:
    explicit memory_source(const std::string& s) : m_s(s) {}
    bool take(void* dst, std::size_t n) override {
        if (n > m_s.size() - m_pos) {
            return false;
        }
        std::memcpy(dst, m_s.data() + m_pos, n);
        m_pos += n;
        return true;
    }

  private:
    const std::string& m_s;
    std::size_t m_pos = 0;
};

class decoder {
  public:
    decoder(byte_source& src, bool text) : m_src(src), m_text(text) {}

    bool magic() { return tag(m_text ? kMagicText : kMagicBinary); }
    bool tag(const char (&t)[8]) {
        char m[8];
        if (!m_src.take(m, sizeof m) || std::memcmp(m, t, sizeof m) != 0) {
            return false;
        }
        char nl = 0;
        return !m_text || (m_src.take(&nl, 1) && nl == '\n');
    }
    bool u64(std::uint64_t& v, std::uint64_t max) {
        if (m_text) {
            std::string tok;
            if (!token(tok)) {
                return false;
            }
            const auto r = std::from_chars(tok.data(), tok.data() + tok.size(), v);
            return r.ec == std::errc() && r.ptr == tok.data() + tok.size() && v <= max;
        }
        unsigned char b[8];
        if (!m_src.take(b, sizeof b)) {
            return false;
        }
        v = 0;
        for (int i = 7; i >= 0; --i) {
            v = (v << 8) | b[i];
        }
        return v <= max;
    }
    bool f64(double& d) {
        if (m_text) {
            std::string tok;
            if (!token(tok)) {
                return false;
            }
            const auto r = std::from_chars(tok.data(), tok.data() + tok.size(), d);
            return r.ec == std::errc() && r.ptr == tok.data() + tok.size() && std::isfinite(d);
        }
        std::uint64_t bits = 0;
        if (!u64(bits, ~std::uint64_t(0))) {
            return false;
        }
        std::memcpy(&d, &bits, sizeof d);
        return std::isfinite(d);
    }
    bool bytes(std::string& s, std::uint64_t max) {
        std::uint64_t n = 0;
        if (!u64(n, max)) {
            return false;
        }
        if (m_text && m_last_separator != '\n') {
            return false;
        }
        // Grow as the data arrives, so a damaged length cannot ask for a huge block up front;
        // each chunk is read in place.
        s.clear();
        s.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(n, kReserveCap)));
        while (n > 0) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk));
            const std::size_t at = s.size();
            s.resize(at + want);
            if (!m_src.take(&s[at], want)) {
                return false;
            }
            n -= want;
        }
        char nl = 0;
        return !m_text || (m_src.take(&nl, 1) && nl == '\n');
    }

  private:
    // A token ends at one space or newline.
    bool token(std::string& tok) {
        tok.clear();
        for (;;) {
            char c = 0;
            if (!m_src.take(&c, 1)) {
                return false;
            }
            if (c == ' ' || c == '\n') {
                m_last_separator = c;
                return !tok.empty();
            }
            if (tok.size() >= 40) {
                return false;
            }
            tok.push_back(c);
        }
    }

    byte_source& m_src;
    bool m_text;
    char m_last_separator = 0;
};

bool decode_transf(decoder& dec, SPAtransf& t) {
    double v[13];
    for (double& x : v) {
        if (!dec.f64(x)) {
            return false;
        }
    }
    std::uint64_t flags = 0;
    if (!dec.u64(flags, 0xffffffffu)) {
        return false;
    }
    const SPAmatrix affine(SPAvector(v[0], v[1], v[2]), SPAvector(v[3], v[4], v[5]),
                           SPAvector(v[6], v[7], v[8]));
    t = SPAtransf(affine, SPAvector(v[9], v[10], v[11]), v[12], FALSE, FALSE, FALSE, FALSE);
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t b = 1u << bit;
        t.set_flag(b, (flags & b) != 0);
    }
    return sound_transf(t);
}

struct restored_body {
    TopoDS_Shape shape;
    bool has_transf = false;
    SPAtransf transf;
};

template <typename E>
bool enum_in(const E& e, E lo, E hi) {
    // Read as the underlying integer: a forged value need not be one of the enumerators.
    std::underlying_type_t<E> v{};
    std::memcpy(&v, &e, sizeof v);
    return v >= static_cast<std::underlying_type_t<E>>(lo) &&
           v <= static_cast<std::underlying_type_t<E>>(hi);
}

bool finite_tolerance(double t) {
    return std::isfinite(t) && t >= 0.0;
}

bool valid_location(const TopLoc_Location& l) {
    if (l.IsIdentity()) {
        return true;
    }
    const gp_Trsf& t = l.Transformation();
    if (!std::isfinite(t.ScaleFactor()) || std::abs(t.ScaleFactor()) < 1e-300) {
        return false;
    }
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!std::isfinite(t.Value(r, c))) {
                return false;
            }
        }
    }
    return true;
}

// The sub-shape kinds a shape of each kind may hold (a face holds wires and loose vertices, a
// wire edges, ...), as bits of TopAbs_ShapeEnum.
bool may_hold(TopAbs_ShapeEnum parent, TopAbs_ShapeEnum child) {
    auto bit = [](TopAbs_ShapeEnum t) { return 1u << static_cast<unsigned>(t); };
    static const unsigned kHolds[] = {
        ~bit(TopAbs_SHAPE) & 0xffu,                                 // compound
        bit(TopAbs_SOLID),                                          // compsolid
        bit(TopAbs_SHELL) | bit(TopAbs_EDGE) | bit(TopAbs_VERTEX),  // solid
        bit(TopAbs_FACE),                                           // shell
        bit(TopAbs_WIRE) | bit(TopAbs_VERTEX),                      // face
        bit(TopAbs_EDGE),                                           // wire
        bit(TopAbs_VERTEX),                                         // edge
        0u,                                                         // vertex
    };
    return (kHolds[parent] & bit(child)) != 0;
}

// The shape's TShape as a T, or null when it is not one; through the engine's own type records,
// which cost less than a dynamic_cast.
template <class T>
const T* tshape_as(const TopoDS_Shape& s) {
    const TopoDS_TShape* t = s.TShape().get();
    return t != nullptr && t->IsKind(STANDARD_TYPE(T)) ? static_cast<const T*>(t) : nullptr;
}

// The geometry a kind of shape must carry. Our saves never hold meshes or polygons, and the
// engine does not check the node indices of forged ones, so any mesh refuses the shape.
bool valid_own_data(const TopoDS_Shape& s) {
    switch (s.ShapeType()) {
        case TopAbs_VERTEX: {
            const auto* tv = tshape_as<BRep_TVertex>(s);
            if (!tv || !finite_tolerance(tv->Tolerance())) {
                return false;
            }
            const gp_Pnt& p = tv->Pnt();
            return std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z());
        }
        case TopAbs_EDGE: {
            const auto* te = tshape_as<BRep_TEdge>(s);
            if (!te || !finite_tolerance(te->Tolerance())) {
                return false;
            }
            // The checker and the queries take the 3D curve of every edge not degenerate.
            bool has_curve = te->Degenerated();
            for (const Handle(BRep_CurveRepresentation) & rep : te->Curves()) {
                if (rep.IsNull() || rep->IsPolygon3D() || rep->IsPolygonOnTriangulation() ||
                    rep->IsPolygonOnSurface() || !valid_location(rep->Location())) {
                    return false;
                }
                if (rep->IsCurve3D() && !rep->Curve3D().IsNull()) {
                    has_curve = true;
                }
                if (rep->IsCurveOnSurface() &&
                    (rep->PCurve().IsNull() || rep->Surface().IsNull())) {
                    return false;
                }
                if ((rep->IsRegularity() || rep->IsCurveOnClosedSurface()) &&
                    !enum_in(rep->Continuity(), GeomAbs_C0, GeomAbs_CN)) {
                    return false;
                }
            }
            return has_curve;
        }
        case TopAbs_FACE: {
            const auto* tf = tshape_as<BRep_TFace>(s);
            return tf && !tf->Surface().IsNull() && finite_tolerance(tf->Tolerance()) &&
                   tf->NbTriangulations() == 0 && valid_location(tf->Location());
        }
        default:
            return true;
    }
}

// Deep enough for any body (compound, solid, shell, face, wire, edge, vertex, with some nesting
// of compounds); the expanded count bounds the work of every later walk over shared sub-shapes.
constexpr int kMaxDepth = 64;
constexpr std::uint64_t kMaxExpanded = std::uint64_t(1) << 26;

class shape_checker {
  public:
    // The number of shapes a walk that revisits shared sub-shapes would meet, or 0 when the
    // shape is not sound.
    std::uint64_t expanded(const TopoDS_Shape& s, int depth) {
        if (s.IsNull() || depth > kMaxDepth ||
            !enum_in(s.ShapeType(), TopAbs_COMPOUND, TopAbs_VERTEX) ||
            !enum_in(s.Orientation(), TopAbs_FORWARD, TopAbs_EXTERNAL) ||
            !valid_location(s.Location())) {
            return 0;
        }
        // A new entry starts at 0, so a cycle back to this shape finds it unsound; it takes the
        // total once the sub-shapes are counted.
        const TopoDS_TShape* key = s.TShape().get();
        const auto [seen, fresh] = m_seen.insert(key, 0);
        if (!fresh) {
            return *seen;
        }
        if (!valid_own_data(s)) {
            return 0;
        }
        std::uint64_t total = 1;
        for (TopoDS_Iterator it(s, Standard_False, Standard_False); it.More(); it.Next()) {
            const TopoDS_Shape& child = it.Value();
            if (child.IsNull() || !enum_in(child.ShapeType(), TopAbs_COMPOUND, TopAbs_VERTEX) ||
                !may_hold(s.ShapeType(), child.ShapeType())) {
                return 0;
            }
            const std::uint64_t n = expanded(child, depth + 1);
            if (n == 0) {
                return 0;
            }
            total += n;
            if (total > kMaxExpanded) {
                return 0;
            }
        }
        *m_seen.insert(key, 0).first = total;
        return total;
    }

    explicit shape_checker(std::size_t shapes) : m_seen(shapes) {}

  private:
    pointer_table<std::uint64_t> m_seen;
};

// `shapes`: how many distinct shapes the reader made, to size the walk's table once.
bool sound_shape(const TopoDS_Shape& s, std::size_t shapes) {
    shape_checker checker(shapes);
    return checker.expanded(s, 0) != 0;
}

// The engine's section readers take each section title into a fixed buffer without a bound, and
// size the arrays of meshes and polygons from the counts they read. Before they run, a walk over
// the geometry checks that every title is the expected word, that every record fits and that the
// mesh and polygon sections are empty (our saves never hold any). Only the current format is
// accepted: it is the only one we write.
const char kBinaryTitle[] = "\nOpen CASCADE Topology V4, (c) Open Cascade\n";

// The head of a section, "<title> <count>" and the character after it, read as the engine's
// readers read it (`in >> word >> count; in.get()`). In the classic locale with the stream's
// default flags the bytes are taken from the stream's buffer directly (the same bytes, and false
// where those reads would fail, without a sentry for each value); otherwise through the stream.
class section_head {
  public:
    explicit section_head(std::istream& in)
        : m_in(in),
          m_buf(*in.rdbuf()),
          m_direct((in.flags() & (std::ios_base::basefield | std::ios_base::skipws)) ==
                       (std::ios_base::dec | std::ios_base::skipws) &&
                   in.getloc() == std::locale::classic()) {}

    // The next word is `title`.
    bool title_is(const char* title) {
        if (!m_direct) {
            std::string word;
            m_in >> word;
            return !m_in.fail() && word == title;
        }
        if (!m_in.good() || !skip_space()) {
            return false;
        }
        const std::size_t n = std::strlen(title);
        std::size_t i = 0;
        bool same = true;
        for (int c = m_buf.sgetc(); c != kEnd && !space(c); c = m_buf.snextc()) {
            same = same && i < n && c == static_cast<unsigned char>(title[i]);
            ++i;
        }
        return same && i == n;
    }

    // The count, an int, and the character after it.
    bool count(Standard_Integer& v) {
        if (!m_direct) {
            m_in >> v;
            m_in.get();
            return !m_in.fail();
        }
        if (!skip_space()) {
            return false;
        }
        int c = m_buf.sgetc();
        const bool negative = c == '-';
        if (c == '-' || c == '+') {
            c = m_buf.snextc();
        }
        // Past an int's range the value only has to stay out of it.
        constexpr long long kFar = 1ll << 40;
        long long n = 0;
        bool digits = false;
        for (; c >= '0' && c <= '9'; c = m_buf.snextc()) {
            digits = true;
            n = std::min(n * 10 + (c - '0'), kFar);
        }
        n = negative ? -n : n;
        if (!digits || n < std::numeric_limits<Standard_Integer>::min() ||
            n > std::numeric_limits<Standard_Integer>::max()) {
            return false;
        }
        v = static_cast<Standard_Integer>(n);
        return m_buf.sbumpc() != kEnd;
    }

  private:
    static constexpr int kEnd = std::char_traits<char>::eof();

    // White space of the classic locale.
    static bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // Past white space; false at the end.
    bool skip_space() {
        int c = m_buf.sgetc();
        while (c != kEnd && space(c)) {
            c = m_buf.snextc();
        }
        return c != kEnd;
    }

    std::istream& m_in;
    std::streambuf& m_buf;
    bool m_direct;
};

bool next_title_is(std::istream& in, const char* title) {
    const std::streampos at = in.tellg();
    const bool is = section_head(in).title_is(title);
    in.clear();
    in.seekg(at);
    return is;
}

// A "<title> <count>" section that must be empty, read as the engine reads it.
bool empty_section(std::istream& in, const char* title) {
    section_head head(in);
    Standard_Integer n = -1;
    return head.title_is(title) && head.count(n) && n == 0;
}

// Walks the records of a geometry section over the raw bytes as the engine's reader will read
// them, before it does: that reader sizes its pole, weight and knot arrays from the counts it
// finds and recurses into basis geometry, so every count must fit in the bytes that are left and
// basis geometry may nest only so deep.
class geometry_walker {
  public:
    geometry_walker(const std::string& b, std::size_t at) : m_b(b), m_at(at) {}
    std::size_t at() const { return m_at; }

    bool curve(int dim, int depth) {
        unsigned char type = 0;
        if (!byte(type)) {
            return false;
        }
        // Conics: a point, direction(s) (a full axis system in 3D) and their radii.
        const std::size_t frame = dim == 2 ? 6 : 12;
        switch (type) {
            case 1:  // line: point and direction
                return reals(2 * static_cast<std::size_t>(dim));
            case 2:  // circle
            case 4:  // parabola
                return reals(frame + 1);
            case 3:  // ellipse
            case 5:  // hyperbola
                return reals(frame + 2);
            case 6:
                return bezier_curve(dim);
            case 7:
                return bspline_curve(dim);
            case 8:  // trimmed: range, basis
                return depth < kMaxNesting && reals(2) && curve(dim, depth + 1);
            case 9:  // offset: distance (and in 3D a direction), basis
                return depth < kMaxNesting && reals(dim == 2 ? 1 : 4) && curve(dim, depth + 1);
            default:
                return false;
        }
    }

    bool surface(int depth) {
        unsigned char type = 0;
        if (!byte(type)) {
            return false;
        }
        switch (type) {
            case 1:  // plane: axis system
                return reals(12);
            case 2:  // cylinder
            case 4:  // sphere
                return reals(13);
            case 3:  // cone
            case 5:  // torus
                return reals(14);
            case 6:  // linear extrusion: direction, basis curve
                return depth < kMaxNesting && reals(3) && curve(3, depth + 1);
            case 7:  // revolution: point, direction, basis curve
                return depth < kMaxNesting && reals(6) && curve(3, depth + 1);
            case 8:
                return bezier_surface();
            case 9:
                return bspline_surface();
            case 10:  // rectangular trim: ranges, basis
                return depth < kMaxNesting && reals(4) && surface(depth + 1);
            case 11:  // offset: distance, basis
                return depth < kMaxNesting && reals(1) && surface(depth + 1);
            default:
                return false;
        }
    }

  private:
    static constexpr int kMaxNesting = 16;

    std::size_t left() const { return m_b.size() - m_at; }
    bool skip(std::uint64_t n) {
        if (n > left()) {
            return false;
        }
        m_at += static_cast<std::size_t>(n);
        return true;
    }
    bool reals(std::uint64_t n) { return skip(8 * n); }
    bool byte(unsigned char& v) {
        if (left() < 1) {
            return false;
        }
        v = static_cast<unsigned char>(m_b[m_at++]);
        return true;
    }
    // Integers as the engine writes them on this machine (little-endian).
    bool ext_char(std::uint64_t& v) {
        unsigned char lo = 0;
        unsigned char hi = 0;
        if (!byte(lo) || !byte(hi)) {
            return false;
        }
        v = (std::uint64_t(hi) << 8) | lo;
        return true;
    }
    // A count; negative counts are refused.
    bool count(std::uint64_t& v) {
        if (left() < 4) {
            return false;
        }
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i) {
            u = (u << 8) | static_cast<unsigned char>(m_b[m_at + static_cast<std::size_t>(i)]);
        }
        m_at += 4;
        v = u;
        return (u & 0x80000000u) == 0;
    }
    // n items of the given size must fit in what is left (checked before multiplying out).
    bool items(std::uint64_t n, std::uint64_t size) { return n <= left() / size && skip(n * size); }

    bool bezier_curve(int dim) {
        unsigned char rational = 0;
        std::uint64_t degree = 0;
        return byte(rational) && ext_char(degree) &&
               items(degree + 1, 8 * static_cast<std::uint64_t>(dim) + (rational ? 8 : 0));
    }
    bool bspline_curve(int dim) {
        unsigned char rational = 0;
        unsigned char periodic = 0;
        std::uint64_t degree = 0;
        std::uint64_t poles = 0;
        std::uint64_t knots = 0;
        return byte(rational) && byte(periodic) && ext_char(degree) && count(poles) &&
               count(knots) &&
               items(poles, 8 * static_cast<std::uint64_t>(dim) + (rational ? 8 : 0)) &&
               items(knots, 12);
    }
    bool bezier_surface() {
        unsigned char ur = 0;
        unsigned char vr = 0;
        std::uint64_t ud = 0;
        std::uint64_t vd = 0;
        if (!byte(ur) || !byte(vr) || !ext_char(ud) || !ext_char(vd)) {
            return false;
        }
        return items((ud + 1) * (vd + 1), 24 + ((ur || vr) ? 8 : 0));
    }
    bool bspline_surface() {
        unsigned char flags[4] = {};
        std::uint64_t ud = 0;
        std::uint64_t vd = 0;
        std::uint64_t up = 0;
        std::uint64_t vp = 0;
        std::uint64_t uk = 0;
        std::uint64_t vk = 0;
        for (unsigned char& f : flags) {
            if (!byte(f)) {
                return false;
            }
        }
        if (!ext_char(ud) || !ext_char(vd) || !count(up) || !count(vp) || !count(uk) ||
            !count(vk)) {
            return false;
        }
        const std::uint64_t size = 24 + ((flags[0] || flags[1]) ? 8 : 0);
        // Both pole counts are below 2^31, so their product cannot overflow.
        return items(up * vp, size) && items(uk, 12) && items(vk, 12);
    }

    const std::string& m_b;
    std::size_t m_at;
};

enum class geometry_kind { curve2d, curve3d, surface };

// Reads a geometry section's title and count as the engine does, walks its records, and leaves
// the stream at the section's start for the engine's reader; false when a record does not fit.
bool walk_geometry(const std::string& blob, std::istream& in, const char* title, geometry_kind kind,
                   std::size_t& end) {
    const std::streampos start = in.tellg();
    section_head head(in);
    Standard_Integer n = -1;
    if (!head.title_is(title) || !head.count(n) || n < 0) {
        return false;
    }
    geometry_walker walker(blob, static_cast<std::size_t>(in.tellg()));
    for (Standard_Integer i = 0; i < n; ++i) {
        const bool ok = kind == geometry_kind::surface   ? walker.surface(0)
                        : kind == geometry_kind::curve2d ? walker.curve(2, 0)
                                                         : walker.curve(3, 0);
        if (!ok) {
            return false;
        }
    }
    end = walker.at();
    in.seekg(start);
    return true;
}

// The engine's reader of a section must end where the walk ended, or the walk did not see
// what it read.
bool ended_at(std::istream& in, std::size_t end) {
    return !in.fail() && static_cast<std::size_t>(in.tellg()) == end;
}

// The block starts with the format's title line and the locations section.
bool binary_head_sound(const std::string& blob, std::istream& in) {
    const std::size_t title = sizeof kBinaryTitle - 1;
    if (blob.compare(0, title, kBinaryTitle) != 0) {
        return false;
    }
    in.seekg(static_cast<std::streamoff>(title));
    const bool ok = next_title_is(in, "Locations");
    in.seekg(0);
    return ok && !in.fail();
}

bool skip_to(std::istream& in, std::size_t at) {
    in.seekg(static_cast<std::streamoff>(at));
    return !in.fail();
}

// From the start of the geometry (the stream is left there): every section title is the expected
// word, every curve and surface record fits, and the mesh and polygon sections are empty; `end` is
// where the engine's reading of the geometry must end.
bool geometry_sound(const std::string& blob, std::istream& in, std::size_t& end) {
    const std::streampos start = in.tellg();
    std::size_t at = 0;
    const bool ok =
        walk_geometry(blob, in, "Curve2ds", geometry_kind::curve2d, at) && skip_to(in, at) &&
        walk_geometry(blob, in, "Curves", geometry_kind::curve3d, at) && skip_to(in, at) &&
        empty_section(in, "Polygon3D") && empty_section(in, "PolygonOnTriangulations") &&
        walk_geometry(blob, in, "Surfaces", geometry_kind::surface, at) && skip_to(in, at) &&
        empty_section(in, "Triangulations");
    if (ok) {
        end = static_cast<std::size_t>(in.tellg());
    }
    in.clear();
    in.seekg(start);
    return ok && !in.fail();
}

// Reads a block in place: the engine's readers take a stream, and a string stream would copy the
// block. A fence hides the bytes past a point until it is moved again.
class block_buf : public std::streambuf {
  public:
    explicit block_buf(const std::string& block)
        : m_data(const_cast<char*>(block.data())), m_size(block.size()) {
        setg(m_data, m_data, m_data + m_size);
    }
    void fence(std::size_t end) {
        end = std::min(end, m_size);
        const std::size_t at = std::min(static_cast<std::size_t>(gptr() - eback()), end);
        setg(m_data, m_data + at, m_data + end);
    }
    // The next byte as an int, or -1 at the end (or the fence); consumed as the stream would.
    int next() {
        if (gptr() == egptr()) {
            return -1;
        }
        const auto c = static_cast<unsigned char>(*gptr());
        gbump(1);
        return c;
    }
    // The next n bytes, or false (and nothing consumed) when fewer are left.
    bool take(void* dst, std::size_t n) {
        if (static_cast<std::size_t>(egptr() - gptr()) < n) {
            return false;
        }
        std::memcpy(dst, gptr(), n);
        gbump(static_cast<int>(n));
        return true;
    }

  protected:
    // The engine's readers take their values a few bytes at a time through the stream: copied
    // here without the base class's general loop (nothing lies past the end or the fence).
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        n = std::max<std::streamsize>(0, std::min<std::streamsize>(n, egptr() - gptr()));
        if (n == 8) {
            std::memcpy(s, gptr(), 8);
        } else if (n == 4) {
            std::memcpy(s, gptr(), 4);
        } else if (n > 0) {
            std::memcpy(s, gptr(), static_cast<std::size_t>(n));
        }
        setg(eback(), gptr() + n, egptr());
        return n;
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override {
        if (!(which & std::ios_base::in)) {
            return pos_type(off_type(-1));
        }
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? gptr() - eback()
                                                          : egptr() - eback();
        const off_type to = base + off;
        if (to < 0 || to > egptr() - eback()) {
            return pos_type(off_type(-1));
        }
        setg(eback(), eback() + to, egptr());
        return pos_type(to);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }

  private:
    char* m_data;  // only read through
    std::size_t m_size;
};

// A sub-shape reference as the binary reader took it, as indices into its tables: the shape that
// holds it, the shape it names and its placement.
struct sub_ref {
    int parent;
    int child;
    int location;
    TopAbs_Orientation orientation;
};

// The engine's binary reader takes a sub-shape reference (orientation byte, shape index,
// location index) as it finds it: an orientation outside its four values is kept, and every later
// walk indexes the engine's orientation tables with it. Each reference is checked here as it is
// read, against the shapes and locations read so far, and kept for the checks of the shapes; the
// stream is consumed exactly as the engine's own reader does.
//
// The geometry is checked in the same read, before the engine's section readers run (see
// geometry_sound); while they run, the stream ends where the check says the geometry ends, and
// they must have read exactly that far.
class checked_shape_set : public BinTools_ShapeSet {
  public:
    checked_shape_set(const std::string& blob, block_buf& buf) : m_blob(blob), m_buf(buf) {
        m_refs.reserve(128);
    }

    void ReadGeometry(Standard_IStream& is, const Message_ProgressRange& range) override {
        std::size_t end = 0;
        if (is.fail() || !geometry_sound(m_blob, is, end)) {
            throw Standard_Failure("unsound geometry sections");
        }
        m_buf.fence(end);
        BinTools_ShapeSet::ReadGeometry(is, range);
        const bool ended = ended_at(is, end);
        m_buf.fence(m_blob.size());
        if (!ended || !next_title_is(is, "TShapes")) {
            throw Standard_Failure("geometry sections read past their records");
        }
    }

    // The reference is taken from the block directly: the bytes the stream's `>> char` and
    // BinTools::GetInteger would take (the character after any white space the stream skips,
    // then two integers in this machine's order), without a stream sentry for each; the engine
    // reads on from where this ends.
    void ReadSubs(TopoDS_Shape& s, Standard_IStream& is, const Standard_Integer nb) override {
        if (is.rdbuf() != &m_buf || !is.good()) {
            throw Standard_Failure("bad sub-shape reference");
        }
        int ch = m_buf.next();
        if (is.flags() & std::ios_base::skipws) {
            if (!m_ctype) {
                m_ctype = &std::use_facet<std::ctype<char>>(is.getloc());
            }
            while (ch >= 0 && m_ctype->is(std::ctype_base::space, static_cast<char>(ch))) {
                ch = m_buf.next();
            }
        }
        if (ch < 0) {
            throw Standard_Failure("bad sub-shape reference");
        }
        const auto c = static_cast<Standard_Character>(ch);
        if (c == '*') {
            s = TopoDS_Shape();
            return;
        }
        Standard_Integer index = 0;
        Standard_Integer loc = 0;
        static_assert(sizeof index == 4, "the engine writes 4-byte integers");
        if (!m_buf.take(&index, sizeof index) || !m_buf.take(&loc, sizeof loc)) {
            throw Standard_Failure("bad sub-shape reference");
        }
        const long long k = static_cast<long long>(nb) - index + 1;
        if (c < TopAbs_FORWARD || c > TopAbs_EXTERNAL || k < 1 || k > NbShapes() || loc < 0 ||
            loc > Locations().NbLocations()) {
            throw Standard_Failure("bad sub-shape reference");
        }
        s = Shape(static_cast<Standard_Integer>(k));
        s.Orientation(static_cast<TopAbs_Orientation>(c));
        s.Location(Locations().Location(loc), Standard_False);
        // The reader adds each shape once all its sub-shapes are read.
        m_refs.push_back(
            {NbShapes() + 1, static_cast<int>(k), loc, static_cast<TopAbs_Orientation>(c)});
    }

    // The references in the order read: those of each shape together, shapes in table order.
    const std::vector<sub_ref>& refs() const { return m_refs; }

  private:
    const std::string& m_blob;
    block_buf& m_buf;
    const std::ctype<char>* m_ctype = nullptr;  // of the stream's locale, for its white space
    std::vector<sub_ref> m_refs;
};

// The structure of the shapes a binary reader made, checked over its own tables in one pass from
// the root down (a reference names only shapes read before its own, so the tables are in order):
// the same checks as shape_checker over the shapes the root reaches, and the placement of every
// sub-shape of every shape for the value checks, each location once. `shapes` takes the table in
// its order for the value checks.
class table_checker {
  public:
    // The first `refs` references the reader took are those of its tables.
    table_checker(checked_shape_set& set, std::size_t refs)
        : m_set(set), m_refs(set.refs()), m_count(refs) {}

    bool run(const sub_ref& root, std::vector<const TopoDS_Shape*>& shapes) {
        const int n = m_set.NbShapes();
        if (!index_refs(n) || !location_sound(root.location, true)) {
            return false;
        }
        const auto size = static_cast<std::size_t>(n) + 1;
        m_nodes[static_cast<std::size_t>(root.child)].paths = 1;
        std::uint64_t total = 0;
        shapes.assign(size - 1, nullptr);
        for (int i = n; i >= 1; --i) {
            const TopoDS_Shape& s = m_set.Shape(i);
            const auto at = static_cast<std::size_t>(i);
            shapes[at - 1] = &s;
            const std::uint64_t paths = m_nodes[at].paths;
            if (paths == 0) {
                if (!placements_sound(i, false)) {
                    return false;
                }
                continue;
            }
            total += paths;
            const node& own = m_nodes[at];
            if (total > kMaxExpanded || own.depth > kMaxDepth || !own_sound(s, own.type) ||
                !placements_sound(i, true) || !subs_sound(i, own.type, paths)) {
                return false;
            }
        }
        return true;
    }

    // The sub-shapes of the list `run` gave, as the reader read them.
    const read_subs& subs() {
        if (m_subs.first.empty()) {
            m_subs.subs.reserve(m_count);
            for (std::size_t r = 0; r < m_count; ++r) {
                m_subs.subs.push_back({m_refs[r].child - 1, m_refs[r].orientation});
            }
            m_subs.first.assign(m_first.begin() + 1, m_first.end());
        }
        return m_subs;
    }

  private:
    // Each shape's references start at m_first[shape]; a shape holds as many as the reader gave
    // it.
    bool index_refs(int n) {
        m_first.assign(static_cast<std::size_t>(n) + 2, 0);
        m_nodes.assign(static_cast<std::size_t>(n) + 1, node());
        int last = 0;
        for (std::size_t r = 0; r < m_count; ++r) {
            const int p = m_refs[r].parent;
            if (p < last || p > n) {
                return false;
            }
            last = p;
            ++m_first[static_cast<std::size_t>(p) + 1];
        }
        for (int i = 1; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const TopoDS_Shape& s = m_set.Shape(i);
            if (s.IsNull() ||
                static_cast<std::size_t>(s.TShape()->NbChildren()) != m_first[at + 1]) {
                return false;
            }
            m_first[at + 1] += m_first[at];
            m_nodes[at].type = s.ShapeType();
        }
        return true;
    }

    static bool own_sound(const TopoDS_Shape& s, TopAbs_ShapeEnum type) {
        return enum_in(type, TopAbs_COMPOUND, TopAbs_VERTEX) &&
               enum_in(s.Orientation(), TopAbs_FORWARD, TopAbs_EXTERNAL) && valid_own_data(s);
    }

    // The placements of the shape's sub-shapes: sound for the value checks, and valid for the
    // structure when the root reaches the shape.
    bool placements_sound(int i, bool reached) {
        const auto at = static_cast<std::size_t>(i);
        for (std::size_t r = m_first[at]; r < m_first[at + 1]; ++r) {
            if (!location_sound(m_refs[r].location, reached)) {
                return false;
            }
        }
        return true;
    }

    // Every sub-shape may be held by the shape; it is reached along as many more paths, one level
    // deeper.
    bool subs_sound(int i, TopAbs_ShapeEnum type, std::uint64_t paths) {
        const auto at = static_cast<std::size_t>(i);
        for (std::size_t r = m_first[at]; r < m_first[at + 1]; ++r) {
            const auto k = static_cast<std::size_t>(m_refs[r].child);
            node& sub = m_nodes[k];
            if (!enum_in(sub.type, TopAbs_COMPOUND, TopAbs_VERTEX) || !may_hold(type, sub.type)) {
                return false;
            }
            sub.paths = std::min(sub.paths + paths, kMaxExpanded + 1);
            sub.depth = std::max(sub.depth, m_nodes[at].depth + 1);
        }
        return true;
    }

    // A location of the reader's table, judged once: `valid` adds the structure's test to the
    // value checks' one.
    bool location_sound(int loc, bool valid) {
        if (m_locations.empty()) {
            m_locations.assign(static_cast<std::size_t>(m_set.Locations().NbLocations()) + 1, 0);
        }
        unsigned char& v = m_locations[static_cast<std::size_t>(loc)];
        if (v == 0) {
            const TopLoc_Location& l = m_set.Locations().Location(loc);
            v = static_cast<unsigned char>(1 | (valid_location(l) ? kValid : 0) |
                                           (sound_placement(l) ? kPlaced : 0));
        }
        return (v & kPlaced) != 0 && (!valid || (v & kValid) != 0);
    }

    static constexpr unsigned char kValid = 2;
    static constexpr unsigned char kPlaced = 4;

    checked_shape_set& m_set;
    const std::vector<sub_ref>& m_refs;
    std::size_t m_count;
    std::vector<std::size_t> m_first;
    // Each shape's kind (none is null), and along how many paths and how deep the root reaches
    // it.
    struct node {
        TopAbs_ShapeEnum type = TopAbs_SHAPE;
        int depth = 0;
        std::uint64_t paths = 0;
    };
    std::vector<node> m_nodes;
    std::vector<unsigned char> m_locations;
    read_subs m_subs;
};

// The shape of a block, or a null shape when the engine cannot read it or what it read is not
// sound enough to hand out.
TopoDS_Shape read_shape(const std::string& blob, bool text) {
    TopoDS_Shape shape;
    block_buf buf(blob);
    std::istream in(&buf);
    try {
        if (text) {
            if (!text_shape_sound(blob)) {
                return TopoDS_Shape();
            }
            BRep_Builder builder;
            BRepTools::Read(shape, in, builder);
            if (shape.IsNull() || !sound_shape(shape, 0) || !sound_geometry(shape)) {
                return TopoDS_Shape();
            }
            return shape;
        }
        if (!binary_head_sound(blob, in)) {
            return TopoDS_Shape();
        }
        checked_shape_set set(blob, buf);
        set.SetWithTriangles(Standard_True);
        set.Read(in);
        const std::size_t own = set.refs().size();
        set.ReadSubs(shape, in, set.NbShapes());
        if (shape.IsNull()) {
            return TopoDS_Shape();
        }
        // The values are checked over the shapes the reader made, which are the shape's own.
        std::vector<const TopoDS_Shape*> shapes;
        table_checker tables(set, own);
        if (set.refs().size() != own + 1 || !tables.run(set.refs().back(), shapes) ||
            !sound_geometry(shapes,
                            set.Locations().NbLocations() == 0 ? &tables.subs() : nullptr)) {
            return TopoDS_Shape();
        }
        return shape;
    } catch (const Standard_Failure&) {
        return TopoDS_Shape();
    }
}

outcome decode_list(byte_source& src, bool text, ENTITY_LIST& list) {
    decoder dec(src, text);
    std::uint64_t version = 0;
    if (!dec.magic() || !dec.u64(version, ~std::uint64_t(0)) || version != kVersion) {
        return outcome(KERNEL_BAD_DATA);
    }
    std::string product;
    double units = 0.0;
    std::uint64_t count = 0;
    if (!dec.bytes(product, kMaxProductId) || !dec.f64(units) || !dec.u64(count, kMaxBodies)) {
        return outcome(KERNEL_BAD_DATA);
    }
    std::vector<restored_body> bodies;
    for (std::uint64_t i = 0; i < count; ++i) {
        restored_body rb;
        std::uint64_t kind = 0;
        std::uint64_t has_t = 0;
        if (!dec.u64(kind, kKindBody) || kind != kKindBody || !dec.u64(has_t, 1)) {
            return outcome(KERNEL_BAD_DATA);
        }
        rb.has_transf = has_t == 1;
        if (rb.has_transf && !decode_transf(dec, rb.transf)) {
            return outcome(KERNEL_BAD_DATA);
        }
        std::uint64_t length = 0;
        std::uint64_t sum = 0;
        std::string blob;
        if (!dec.u64(length, kMaxShapeBytes) || !dec.u64(sum, ~std::uint64_t(0)) ||
            !dec.bytes(blob, kMaxShapeBytes) || blob.size() != length ||
            save_data_checksum(blob) != sum) {
            return outcome(KERNEL_BAD_DATA);
        }
        rb.shape = read_shape(blob, text);
        if (rb.shape.IsNull()) {
            return outcome(KERNEL_BAD_DATA);
        }
        bodies.push_back(std::move(rb));
    }
    if (!dec.tag(kTrailer)) {
        return outcome(KERNEL_BAD_DATA);
    }
    for (const restored_body& rb : bodies) {
        BODY* body = make_body(rb.shape);
        set_body_transf(body, rb.has_transf ? &rb.transf : nullptr);
        list.add(body);
    }
    return outcome();
}

// Everything from the file's current position to its end.
bool read_rest(FILE* file, std::string& out) {
    out.clear();
    char buf[kChunk];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, file);
        out.append(buf, n);
        if (n < sizeof buf) {
            return std::ferror(file) == 0;
        }
    }
}

}  // namespace

outcome api_set_file_info(unsigned long mask, const FileInfo& info) {
    return kernel_call([&]() {
        if ((mask & FileUnits) && !(std::isfinite(info.units()) && info.units() > 0.0)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        std::lock_guard<std::mutex> lock(file_info().mutex);
        if (mask & FileId) {
            file_info().info.set_product_id(info.product_id());
        }
        if (mask & FileUnits) {
            file_info().info.set_units(info.units());
        }
        return outcome();
    });
}

outcome api_save_entity_list_file(BinaryFile& file, const ENTITY_LIST& list) {
    return kernel_call([&]() {
        std::vector<std::string> parts;
        const outcome r = encode_list(list, false, parts);
        if (!r.ok()) {
            return r;
        }
        for (const std::string& part : parts) {
            if (!part.empty()) {
                file.write(part.data(), part.size(), FALSE);
            }
        }
        return outcome();
    });
}

outcome api_save_entity_list_file(BinaryFile* file, const ENTITY_LIST& list) {
    if (!file) {
        return modeller_started() ? outcome(KERNEL_NULL_ARGUMENT) : outcome(KERNEL_NOT_STARTED);
    }
    return api_save_entity_list_file(*file, list);
}

outcome api_restore_entity_list_file(BinaryFile& file, ENTITY_LIST& list) {
    return kernel_call([&]() {
        file_source src(file);
        return decode_list(src, false, list);
    });
}

outcome api_restore_entity_list_file(BinaryFile* file, ENTITY_LIST& list) {
    if (!file) {
        return modeller_started() ? outcome(KERNEL_NULL_ARGUMENT) : outcome(KERNEL_NOT_STARTED);
    }
    return api_restore_entity_list_file(*file, list);
}

outcome api_save_entity_list(FILE* file, logical text, const ENTITY_LIST& list) {
    return kernel_call([&]() {
        if (!file) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        std::vector<std::string> parts;
        const outcome r = encode_list(list, text != FALSE, parts);
        if (!r.ok()) {
            return r;
        }
        for (const std::string& part : parts) {
            if (std::fwrite(part.data(), 1, part.size(), file) != part.size()) {
                return outcome(KERNEL_IO_ERROR);
            }
        }
        return outcome();
    });
}

outcome api_restore_entity_list(FILE* file, logical text, ENTITY_LIST& list) {
    return kernel_call([&]() {
        if (!file) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        std::string bytes;
        if (!read_rest(file, bytes)) {
            return outcome(KERNEL_IO_ERROR);
        }
        memory_source src(bytes);
        return decode_list(src, text != FALSE, list);
    });
}
