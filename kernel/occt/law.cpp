// Laws: a small recursive-descent parser for the law texts the library writes, and faces on the
// affine law surface as degree (1, 1) B-spline patches whose parameters are the law's u and v.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "kernel/law.h"
#include "kernel/occt/shape_bridge.h"

namespace {

// A value of the law: a scalar or a vector.
struct law_value {
    bool vec = false;
    double s = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

}  // namespace

struct law_node {
    enum kind { number, par_u, par_v, vector3, add, sub, mul, neg };
    kind k = number;
    double value = 0.0;
    bool is_vec = false;
    std::unique_ptr<law_node> a;
    std::unique_ptr<law_node> b;
    std::unique_ptr<law_node> c;

    law_value eval(double u, double v) const {
        law_value r;
        switch (k) {
            case number:
                r.s = value;
                return r;
            case par_u:
                r.s = u;
                return r;
            case par_v:
                r.s = v;
                return r;
            case vector3:
                r.vec = true;
                r.x = a->eval(u, v).s;
                r.y = b->eval(u, v).s;
                r.z = c->eval(u, v).s;
                return r;
            case neg: {
                r = a->eval(u, v);
                r.s = -r.s;
                r.x = -r.x;
                r.y = -r.y;
                r.z = -r.z;
                return r;
            }
            case add:
            case sub: {
                const law_value l = a->eval(u, v);
                const law_value m = b->eval(u, v);
                const double sign = k == add ? 1.0 : -1.0;
                r.vec = l.vec;
                r.s = l.s + sign * m.s;
                r.x = l.x + sign * m.x;
                r.y = l.y + sign * m.y;
                r.z = l.z + sign * m.z;
                return r;
            }
            case mul: {
                const law_value l = a->eval(u, v);
                const law_value m = b->eval(u, v);
                if (!l.vec && !m.vec) {
                    r.s = l.s * m.s;
                    return r;
                }
                const law_value& vec = l.vec ? l : m;
                const double f = l.vec ? m.s : l.s;
                r.vec = true;
                r.x = vec.x * f;
                r.y = vec.y * f;
                r.z = vec.z * f;
                return r;
            }
        }
        return r;
    }
};

namespace {

using node_ptr = std::unique_ptr<law_node>;

// Recursive descent over the text; every production checks the kinds of its operands, so an
// accepted tree always evaluates.
class law_parser {
  public:
    explicit law_parser(std::string_view text) : m_text(text) {}

    node_ptr parse() {
        node_ptr root = sum();
        skip_spaces();
        if (!root || m_pos != m_text.size() || !root->is_vec) {
            return nullptr;
        }
        return root;
    }

  private:
    static constexpr int kMaxDepth = 64;

    void skip_spaces() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) {
            ++m_pos;
        }
    }
    bool take(char ch) {
        skip_spaces();
        if (m_pos < m_text.size() && m_text[m_pos] == ch) {
            ++m_pos;
            return true;
        }
        return false;
    }
    static node_ptr binary(law_node::kind k, node_ptr l, node_ptr r, bool vec) {
        auto n = std::make_unique<law_node>();
        n->k = k;
        n->is_vec = vec;
        n->a = std::move(l);
        n->b = std::move(r);
        return n;
    }

    node_ptr sum() {
        if (++m_depth > kMaxDepth) {
            return nullptr;
        }
        node_ptr l = product();
        while (l) {
            law_node::kind k;
            if (take('+')) {
                k = law_node::add;
            } else if (take('-')) {
                k = law_node::sub;
            } else {
                break;
            }
            node_ptr r = product();
            if (!r || r->is_vec != l->is_vec) {
                return nullptr;
            }
            const bool vec = l->is_vec;
            l = binary(k, std::move(l), std::move(r), vec);
        }
        --m_depth;
        return l;
    }

    node_ptr product() {
        node_ptr l = unary();
        while (l && take('*')) {
            node_ptr r = unary();
            if (!r || (l->is_vec && r->is_vec)) {
                return nullptr;
            }
            const bool vec = l->is_vec || r->is_vec;
            l = binary(law_node::mul, std::move(l), std::move(r), vec);
        }
        return l;
    }

    node_ptr unary() {
        if (take('-')) {
            if (++m_depth > kMaxDepth) {
                return nullptr;
            }
            node_ptr inner = unary();
            --m_depth;
            if (!inner) {
                return nullptr;
            }
            auto n = std::make_unique<law_node>();
            n->k = law_node::neg;
            n->is_vec = inner->is_vec;
            n->a = std::move(inner);
            return n;
        }
        if (take('+')) {
            return unary();
        }
        return primary();
    }

    node_ptr primary() {
        skip_spaces();
        if (take('(')) {
            node_ptr inner = sum();
            if (!inner || !take(')')) {
                return nullptr;
            }
            return inner;
        }
        const std::string_view rest = m_text.substr(m_pos);
        if (rest.substr(0, 4) == "vec(") {
            m_pos += 4;
            node_ptr x = sum();
            if (!x || x->is_vec || !take(',')) {
                return nullptr;
            }
            node_ptr y = sum();
            if (!y || y->is_vec || !take(',')) {
                return nullptr;
            }
            node_ptr z = sum();
            if (!z || z->is_vec || !take(')')) {
                return nullptr;
            }
            auto n = std::make_unique<law_node>();
            n->k = law_node::vector3;
            n->is_vec = true;
            n->a = std::move(x);
            n->b = std::move(y);
            n->c = std::move(z);
            return n;
        }
        if (!rest.empty() && (rest[0] == 'u' || rest[0] == 'v')) {
            const bool next_alpha =
                rest.size() > 1 && std::isalpha(static_cast<unsigned char>(rest[1]));
            if (next_alpha) {
                return nullptr;
            }
            ++m_pos;
            auto n = std::make_unique<law_node>();
            n->k = rest[0] == 'u' ? law_node::par_u : law_node::par_v;
            return n;
        }
        double value = 0.0;
        const char* first = m_text.data() + m_pos;
        const char* last = m_text.data() + m_text.size();
        const auto res = std::from_chars(first, last, value);
        if (res.ec != std::errc() || !std::isfinite(value)) {
            return nullptr;
        }
        m_pos += static_cast<std::size_t>(res.ptr - first);
        auto n = std::make_unique<law_node>();
        n->k = law_node::number;
        n->value = value;
        return n;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

SPAposition as_position(const law_value& v) {
    return SPAposition(v.x, v.y, v.z);
}

}  // namespace

law::law(std::unique_ptr<law_node> root) : m_root(std::move(root)) {}
law::~law() = default;

void law::add() {
    ++m_refs;
}

void law::remove() {
    if (--m_refs <= 0) {
        delete this;
    }
}

SPAposition law::evaluate(double u, double v) const {
    return as_position(m_root->eval(u, v));
}

outcome api_str_to_law(const char* text, law** out) {
    if (out) {
        *out = nullptr;
    }
    return kernel_call([&]() {
        if (!text || !out) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        node_ptr root = law_parser(std::string_view(text, std::strlen(text))).parse();
        if (!root) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        *out = new law(std::move(root));
        return outcome();
    });
}

namespace {

bool finite(const SPAposition& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// True when the law is affine over the box: its value anywhere equals the bilinear blend of the
// corners and the blend has no twist. Checked at a few inner points, to a tolerance relative to
// the size of the patch.
bool affine_over(const law& l, double u0, double u1, double v0, double v1) {
    const SPAposition p00 = l.evaluate(u0, v0);
    const SPAposition p10 = l.evaluate(u1, v0);
    const SPAposition p01 = l.evaluate(u0, v1);
    const SPAvector du = p10 - p00;
    const SPAvector dv = p01 - p00;
    const double size = du.len() + dv.len();
    const double tol = std::max(1e-9 * size, 1e-12);
    const double samples[][2] = {{1.0, 1.0}, {0.5, 0.5}, {0.25, 0.75}, {0.8, 0.3}};
    for (const auto& s : samples) {
        const SPAposition expect = p00 + s[0] * du + s[1] * dv;
        const SPAposition got = l.evaluate(u0 + s[0] * (u1 - u0), v0 + s[1] * (v1 - v0));
        if (!finite(got) || (got - expect).len() > tol) {
            return false;
        }
    }
    return true;
}

}  // namespace

outcome api_face_law(law* l, double umin, double umax, double vmin, double vmax, FACE*& face) {
    return kernel_call([&]() {
        if (!l) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (!(umax - umin > Precision::PConfusion()) || !(vmax - vmin > Precision::PConfusion()) ||
            !std::isfinite(umax - umin) || !std::isfinite(vmax - vmin)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const SPAposition p00 = l->evaluate(umin, vmin);
        const SPAposition p10 = l->evaluate(umax, vmin);
        const SPAposition p01 = l->evaluate(umin, vmax);
        const SPAposition p11 = l->evaluate(umax, vmax);
        if (!finite(p00) || !finite(p10) || !finite(p01) || !finite(p11)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        if (!affine_over(*l, umin, umax, vmin, vmax)) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        const SPAvector du = p10 - p00;
        const SPAvector dv = p01 - p00;
        const double cross = (du * dv).len();
        if (!(cross > 1e-12 * du.len() * dv.len()) || !(du.len() > Precision::Confusion()) ||
            !(dv.len() > Precision::Confusion())) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        TColgp_Array2OfPnt poles(1, 2, 1, 2);
        poles.SetValue(1, 1, to_gp(p00));
        poles.SetValue(2, 1, to_gp(p10));
        poles.SetValue(1, 2, to_gp(p01));
        poles.SetValue(2, 2, to_gp(p11));
        TColStd_Array1OfReal uknots(1, 2);
        uknots.SetValue(1, umin);
        uknots.SetValue(2, umax);
        TColStd_Array1OfReal vknots(1, 2);
        vknots.SetValue(1, vmin);
        vknots.SetValue(2, vmax);
        TColStd_Array1OfInteger mults(1, 2);
        mults.SetValue(1, 2);
        mults.SetValue(2, 2);
        Handle(Geom_BSplineSurface) surf =
            new Geom_BSplineSurface(poles, uknots, vknots, mults, mults, 1, 1);
        BRepBuilderAPI_MakeFace mk(surf, umin, umax, vmin, vmax, Precision::Confusion());
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        ENTITY* made = make_free_entity(mk.Face());
        if (!made) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        face = static_cast<FACE*>(made);
        return outcome();
    });
}
