// A walk of the engine's text shape format over the raw text, before the engine's reader sees it.
// That reader reads words into fixed buffers without a bound, sizes its arrays from the counts it
// finds, keeps looping on a stream that has failed (the value it reads last stays as it was),
// builds trimmed, offset and swept geometry on whatever its basis record gave (a null basis is
// dereferenced) and looks shapes and locations up by the indices it reads. The walk reads every
// record as that reader will, with the same token boundaries, and refuses what it would mishandle.
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_IndexedMapOfLocation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "kernel/occt/save_text_walk.h"

namespace {

// The only format we write.
constexpr std::string_view kTitle = "\nCASCADE Topology V3, (c) Open Cascade\n";
// Far below the reader's 255-byte buffers; numbers and words of sound data are much shorter.
constexpr std::size_t kMaxToken = 64;
constexpr int kMaxCount = 1 << 30;
constexpr int kMaxNesting = 16;
constexpr int kMaxDegree = 25;
// Composite locations: powers and the number of elementary factors stay small, as ours are.
constexpr int kMaxPower = 64;
constexpr long long kMaxFactors = 1024;

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

class text_walker {
  public:
    explicit text_walker(const std::string& b) : m_b(b) {}

    bool run() {
        if (m_b.compare(0, kTitle.size(), kTitle) != 0) {
            return false;
        }
        m_at = kTitle.size();
        return locations() && section("Curve2ds", m_curves2d, &text_walker::curve2d) &&
               section("Curves", m_curves, &text_walker::curve3d) && empty("Polygon3D") &&
               empty("PolygonOnTriangulations") &&
               section("Surfaces", m_surfaces, &text_walker::surface) && empty("Triangulations") &&
               shapes();
    }

  private:
    using record = bool (text_walker::*)(int);

    // ---- tokens, as the reader's stream extractions split them

    void skip_space() {
        while (m_at < m_b.size() && is_space(m_b[m_at])) {
            ++m_at;
        }
    }
    bool token(std::string_view& t) {
        skip_space();
        const std::size_t start = m_at;
        while (m_at < m_b.size() && !is_space(m_b[m_at])) {
            ++m_at;
        }
        if (m_at == start || m_at - start > kMaxToken) {
            return false;
        }
        t = std::string_view(m_b).substr(start, m_at - start);
        return true;
    }
    bool word(std::string_view w) {
        std::string_view t;
        return token(t) && t == w;
    }
    // An integer as the stream reads one: a sign and digits, ending at the first other character.
    bool integer(int& v, int lo, int hi) {
        skip_space();
        bool negative = false;
        if (m_at < m_b.size() && (m_b[m_at] == '+' || m_b[m_at] == '-')) {
            negative = m_b[m_at] == '-';
            ++m_at;
        }
        const std::size_t start = m_at;
        long long x = 0;
        while (m_at < m_b.size() && is_digit(m_b[m_at]) && m_at - start < 10) {
            x = x * 10 + (m_b[m_at] - '0');
            ++m_at;
        }
        if (m_at == start || (m_at < m_b.size() && is_digit(m_b[m_at]))) {
            return false;
        }
        x = negative ? -x : x;
        if (x < lo || x > hi) {
            return false;
        }
        v = static_cast<int>(x);
        return true;
    }
    bool index(int lo, int hi) {
        int v = 0;
        return integer(v, lo, hi);
    }
    // A real is a whole token that is a finite decimal number and nothing else, so that a
    // stream extraction and the reader's own token conversion take the same characters. Values
    // too small to be normal fail a stream extraction: refused too.
    bool real() {
        std::string_view t;
        if (!token(t)) {
            return false;
        }
        for (const char c : t) {
            if (!is_digit(c) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
                return false;
            }
        }
        const std::string s(t);
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        return end == s.c_str() + s.size() && std::isfinite(v) &&
               (v == 0.0 || std::abs(v) >= 1e-300);
    }
    bool reals(int n) {
        for (int i = 0; i < n; ++i) {
            if (!real()) {
                return false;
            }
        }
        return true;
    }
    bool boolean(int& v) { return integer(v, 0, 1); }

    // ---- locations

    bool locations() {
        int n = 0;
        if (!word("Locations") || !integer(n, 0, kMaxCount)) {
            return false;
        }
        for (int i = 0; i < n; ++i) {
            int type = 0;
            if (!integer(type, 1, 2) ||
                !(type == 1 ? elementary_location() : composite_location())) {
                return false;
            }
        }
        return true;
    }
    bool elementary_location() {
        double v[12] = {};
        for (double& x : v) {
            const std::size_t start = m_at;
            if (!real()) {
                return false;
            }
            x = std::strtod(m_b.c_str() + start, nullptr);
        }
        gp_Trsf t;
        try {
            t.SetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
        } catch (const Standard_Failure&) {
            return false;
        }
        add_location(TopLoc_Location(t), 1);
        return true;
    }
    bool composite_location() {
        TopLoc_Location l;
        long long factors = 0;
        for (;;) {
            int item = 0;
            if (!integer(item, 0, m_locations.Extent())) {
                return false;
            }
            if (item == 0) {
                break;
            }
            int power = 0;
            if (!integer(power, -kMaxPower, kMaxPower) || power == 0) {
                return false;
            }
            factors += m_factors[static_cast<std::size_t>(item - 1)] * std::abs(power);
            if (factors > kMaxFactors) {
                return false;
            }
            l = m_locations(item).Powered(power) * l;
        }
        // The reader keeps only locations that are not the identity, and each once.
        if (!l.IsIdentity()) {
            add_location(l, factors);
        }
        return true;
    }
    void add_location(const TopLoc_Location& l, long long factors) {
        if (m_locations.Add(l) > static_cast<int>(m_factors.size())) {
            m_factors.push_back(factors);
        }
    }
    bool location() { return index(0, m_locations.Extent()); }

    // ---- geometry

    bool section(std::string_view title, int& count, record read) {
        if (!word(title) || !integer(count, 0, kMaxCount)) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!(this->*read)(0)) {
                return false;
            }
        }
        return true;
    }
    bool empty(std::string_view title) { return word(title) && index(0, 0); }

    bool bezier(int dim) {
        int rational = 0;
        int degree = 0;
        if (!boolean(rational) || !integer(degree, 1, kMaxDegree)) {
            return false;
        }
        for (int i = 0; i <= degree; ++i) {
            if (!reals(dim + rational)) {
                return false;
            }
        }
        return true;
    }
    bool knots(int count, int degree) {
        for (int i = 0; i < count; ++i) {
            if (!real() || !index(1, degree + 1)) {
                return false;
            }
        }
        return true;
    }
    bool bspline(int dim) {
        int rational = 0;
        int periodic = 0;
        int degree = 0;
        int poles = 0;
        int knot_count = 0;
        if (!boolean(rational) || !boolean(periodic) || !integer(degree, 1, kMaxDegree) ||
            !integer(poles, 2, kMaxCount) || !integer(knot_count, 2, kMaxCount)) {
            return false;
        }
        for (int i = 0; i < poles; ++i) {
            if (!reals(dim + rational)) {
                return false;
            }
        }
        return knots(knot_count, degree);
    }

    // The record of a basis, read again by the engine once walked: it must give geometry, or the
    // record built on it would dereference a null basis.
    template <typename Read>
    bool basis(record walk, int depth, Read read) {
        if (depth > kMaxNesting) {
            return false;
        }
        const std::size_t start = m_at;
        if (!(this->*walk)(depth)) {
            return false;
        }
        std::istringstream in(m_b.substr(start, m_at - start));
        return read(in);
    }
    bool basis_curve2d(int depth) {
        return basis(&text_walker::curve2d, depth, [](std::istream& in) {
            return !GeomTools_Curve2dSet::ReadCurve2d(in).IsNull();
        });
    }
    bool basis_curve3d(int depth) {
        return basis(&text_walker::curve3d, depth,
                     [](std::istream& in) { return !GeomTools_CurveSet::ReadCurve(in).IsNull(); });
    }
    bool basis_surface(int depth) {
        return basis(&text_walker::surface, depth, [](std::istream& in) {
            return !GeomTools_SurfaceSet::ReadSurface(in).IsNull();
        });
    }

    bool curve2d(int depth) {
        int type = 0;
        if (!integer(type, 1, 9)) {
            return false;
        }
        switch (type) {
            case 1:  // line: point, direction
                return reals(4);
            case 2:  // circle: centre, axes, radius
            case 4:  // parabola: centre, axes, focal distance
                return reals(7);
            case 3:  // ellipse, hyperbola: centre, axes, radii
            case 5:
                return reals(8);
            case 6:
                return bezier(2);
            case 7:
                return bspline(2);
            case 8:  // trimmed: range, basis
                return reals(2) && basis_curve2d(depth + 1);
            default:  // offset: distance, basis
                return reals(1) && basis_curve2d(depth + 1);
        }
    }

    bool curve3d(int depth) {
        int type = 0;
        if (!integer(type, 1, 9)) {
            return false;
        }
        switch (type) {
            case 1:  // line: point, direction
                return reals(6);
            case 2:  // circle: centre, axis system, radius
            case 4:  // parabola: centre, axis system, focal distance
                return reals(13);
            case 3:  // ellipse, hyperbola: centre, axis system, radii
            case 5:
                return reals(14);
            case 6:
                return bezier(3);
            case 7:
                return bspline(3);
            case 8:  // trimmed: range, basis
                return reals(2) && basis_curve3d(depth + 1);
            default:  // offset: distance, direction, basis
                return reals(4) && basis_curve3d(depth + 1);
        }
    }

    bool surface(int depth) {
        int type = 0;
        if (!integer(type, 1, 11)) {
            return false;
        }
        switch (type) {
            case 1:  // plane: axis system
                return reals(12);
            case 2:  // cylinder, sphere: axis system, radius
            case 4:
                return reals(13);
            case 3:  // cone: axis system, radius, semi-angle; torus: axis system, radii
            case 5:
                return reals(14);
            case 6:  // linear extrusion: direction, basis curve
                return reals(3) && basis_curve3d(depth + 1);
            case 7:  // revolution: point, direction, basis curve
                return reals(6) && basis_curve3d(depth + 1);
            case 8:
                return bezier_surface();
            case 9:
                return bspline_surface();
            case 10:  // rectangular trim: ranges, basis
                return reals(4) && basis_surface(depth + 1);
            default:  // offset: distance, basis
                return reals(1) && basis_surface(depth + 1);
        }
    }

    bool bezier_surface() {
        int ur = 0;
        int vr = 0;
        int ud = 0;
        int vd = 0;
        if (!boolean(ur) || !boolean(vr) || !integer(ud, 1, kMaxDegree) ||
            !integer(vd, 1, kMaxDegree)) {
            return false;
        }
        const int size = 3 + ((ur || vr) ? 1 : 0);
        for (int i = 0; i < (ud + 1) * (vd + 1); ++i) {
            if (!reals(size)) {
                return false;
            }
        }
        return true;
    }
    bool bspline_surface() {
        int flags[4] = {};
        for (int& f : flags) {
            if (!boolean(f)) {
                return false;
            }
        }
        int ud = 0;
        int vd = 0;
        int up = 0;
        int vp = 0;
        int uk = 0;
        int vk = 0;
        if (!integer(ud, 1, kMaxDegree) || !integer(vd, 1, kMaxDegree) ||
            !integer(up, 2, kMaxCount) || !integer(vp, 2, kMaxCount) ||
            !integer(uk, 2, kMaxCount) || !integer(vk, 2, kMaxCount)) {
            return false;
        }
        const int size = 3 + ((flags[0] || flags[1]) ? 1 : 0);
        // Every pole is read before the next, so a forged count runs out of text long before
        // the product could overflow.
        for (long long i = 0; i < static_cast<long long>(up) * vp; ++i) {
            if (!reals(size)) {
                return false;
            }
        }
        return knots(uk, ud) && knots(vk, vd);
    }

    // ---- shapes

    bool regularity() {
        std::string_view t;
        if (!token(t)) {
            return false;
        }
        for (const std::string_view r : {"C0", "G1", "C1", "G2", "C2", "C3", "CN"}) {
            if (t == r) {
                return true;
            }
        }
        return false;
    }
    bool curve_ref() { return index(1, m_curves); }
    bool curve2d_ref() { return index(1, m_curves2d); }
    bool surface_ref() { return index(1, m_surfaces); }

    bool vertex() {
        if (!reals(4)) {  // tolerance, point
            return false;
        }
        for (;;) {
            int kind = 0;
            if (!real() || !integer(kind, 0, 3)) {
                return false;
            }
            if (kind == 0) {
                return true;
            }
            const bool ok = kind == 1   ? curve_ref()
                            : kind == 2 ? curve2d_ref() && surface_ref()
                                        : real() && surface_ref();
            if (!ok || !location()) {
                return false;
            }
        }
    }

    bool edge() {
        int flag = 0;
        if (!real() || !boolean(flag) || !boolean(flag) || !boolean(flag)) {
            return false;
        }
        for (;;) {
            int kind = 0;
            if (!integer(kind, 0, 4)) {
                return false;
            }
            bool ok = true;
            switch (kind) {
                case 0:
                    return true;
                case 1:  // 3D curve, location, range
                    ok = curve_ref() && location() && reals(2);
                    break;
                case 2:  // curve on a surface, surface, location, range
                    ok = curve2d_ref() && surface_ref() && location() && reals(2);
                    break;
                case 3:  // the two curves on a closed surface, their regularity, then as above
                    ok = curve2d_ref() && curve2d_ref() && regularity() && surface_ref() &&
                         location() && reals(2);
                    break;
                default:  // regularity between two surfaces
                    ok = regularity() && surface_ref() && location() && surface_ref() && location();
                    break;
            }
            if (!ok) {
                return false;
            }
        }
    }

    // Natural restriction, tolerance, surface, location; no mesh follows in our saves.
    bool face() {
        int natural = 0;
        return boolean(natural) && real() && surface_ref() && location();
    }

    // "+k", "-k", "ik" or "ek": the shape written k-th from the end, which must have been read
    // before the shape that refers to it.
    bool reference(std::string_view t, int count, int read_so_far) {
        if (t.size() < 2 || t.size() > 10 ||
            (t[0] != '+' && t[0] != '-' && t[0] != 'i' && t[0] != 'e')) {
            return false;
        }
        long long k = 0;
        for (const char c : t.substr(1)) {
            if (!is_digit(c)) {
                return false;
            }
            k = k * 10 + (c - '0');
        }
        const long long at = static_cast<long long>(count) - k + 1;
        return at >= 1 && at <= read_so_far && location();
    }

    bool flags() {
        std::string_view t;
        if (!token(t) || t.size() != 7) {
            return false;
        }
        for (const char c : t) {
            if (c != '0' && c != '1') {
                return false;
            }
        }
        return true;
    }

    bool shape(int count, int read_so_far) {
        std::string_view tag;
        if (!token(tag)) {
            return false;
        }
        bool ok = true;
        if (tag == "Ve") {
            ok = vertex();
        } else if (tag == "Ed") {
            ok = edge();
        } else if (tag == "Fa") {
            ok = face();
        } else if (tag != "Wi" && tag != "Sh" && tag != "So" && tag != "CS" && tag != "Co") {
            return false;
        }
        if (!ok || !flags()) {
            return false;
        }
        for (;;) {
            std::string_view t;
            if (!token(t)) {
                return false;
            }
            if (t == "*") {
                return true;
            }
            if (!reference(t, count, read_so_far)) {
                return false;
            }
        }
    }

    bool shapes() {
        int count = 0;
        if (!word("TShapes") || !integer(count, 1, kMaxCount)) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!shape(count, i)) {
                return false;
            }
        }
        std::string_view root;
        if (!token(root) || !reference(root, count, count)) {
            return false;
        }
        skip_space();
        return m_at == m_b.size();
    }

    const std::string& m_b;
    std::size_t m_at = 0;
    TopLoc_IndexedMapOfLocation m_locations;
    std::vector<long long> m_factors;
    int m_curves2d = 0;
    int m_curves = 0;
    int m_surfaces = 0;
};

}  // namespace

bool text_shape_sound(const std::string& blob) {
    text_walker walker(blob);
    return walker.run();
}
