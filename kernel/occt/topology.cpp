// Entities over engine shapes: construction, the lazily built sub-entity tree, navigation, the
// list class and the topology calls.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel/api_topology.h"
#include "kernel/entity_build.h"
#include "kernel/occt/shape_bridge.h"

// ---------------------------------------------------------------------------------------------
// Entity classes

ENTITY::ENTITY() : m_impl(std::make_unique<entity_impl>()) {}
// Defined here, where entity_impl is a complete type, because destroying the unique_ptr that holds
// it needs the full definition.
ENTITY::~ENTITY() = default;

// Reads the stored pointer without building anything. A top-level entity has no owner and gives
// nullptr.
ENTITY* ENTITY::owner() const {
    return m_impl->owner;
}

// A new body holds an empty compound instead of a null shape, so the tree walk can iterate over it
// and simply finds no lumps or wires.
BODY::BODY() {
    BRep_Builder builder;
    TopoDS_Compound c;
    builder.MakeCompound(c);
    impl_of(this).shape = c;
}

// m_impl lives in the ENTITY base, so left to the language it would be destroyed only after BODY's
// own members. The explicit clearing reverses that order.
BODY::~BODY() {
    // Sub-entities first: they may point at the transform and at each other.
    impl_of(this).topo.reset();
    impl_of(this).adopted.clear();
}

VERTEX::~VERTEX() = default;

namespace {

// Children are filled lazily, so the tree is built before they are read. The first child of type T
// in stored order wins; a body's lumps and wires share one children vector and are told apart only
// by the cast.
template <class T>
T* child_of_type(const ENTITY* e) {
    ensure_topology(e);
    for (ENTITY* c : impl_of(e).children) {
        if (T* t = dynamic_cast<T*>(c)) {
            return t;
        }
    }
    return nullptr;
}

// Sibling links are set while the tree is built. Lumps and wires of a body are chained separately,
// so the last lump gives nullptr and does not lead on to a wire.
template <class T>
T* next_of(const ENTITY* e) {
    ensure_topology(e);
    return dynamic_cast<T*>(impl_of(e).next);
}

// The cast doubles as a test of what kind of parent there is: a coedge owned by a LOOP gives
// nullptr from wire(), and one owned by a WIRE gives nullptr from loop().
template <class T>
T* owner_as(const ENTITY* e) {
    return dynamic_cast<T*>(impl_of(e).owner);
}

}  // namespace

LUMP* BODY::lump() const {
    return child_of_type<LUMP>(this);
}
WIRE* BODY::wire() const {
    return child_of_type<WIRE>(this);
}
LUMP* LUMP::next() const {
    return next_of<LUMP>(this);
}
SHELL* LUMP::shell() const {
    return child_of_type<SHELL>(this);
}
BODY* LUMP::body() const {
    return owner_as<BODY>(this);
}
SHELL* SHELL::next() const {
    return next_of<SHELL>(this);
}
FACE* SHELL::face() const {
    return child_of_type<FACE>(this);
}
LUMP* SHELL::lump() const {
    return owner_as<LUMP>(this);
}
FACE* FACE::next() const {
    return next_of<FACE>(this);
}
LOOP* FACE::loop() const {
    return child_of_type<LOOP>(this);
}
SHELL* FACE::shell() const {
    return owner_as<SHELL>(this);
}
LOOP* LOOP::next() const {
    return next_of<LOOP>(this);
}
COEDGE* LOOP::start() const {
    return child_of_type<COEDGE>(this);
}
FACE* LOOP::face() const {
    return owner_as<FACE>(this);
}
COEDGE* COEDGE::next() const {
    return next_of<COEDGE>(this);
}
COEDGE* COEDGE::previous() const {
    ensure_topology(this);
    return dynamic_cast<COEDGE*>(impl_of(this).previous);
}
EDGE* COEDGE::edge() const {
    return child_of_type<EDGE>(this);
}
LOOP* COEDGE::loop() const {
    return owner_as<LOOP>(this);
}
WIRE* COEDGE::wire() const {
    return owner_as<WIRE>(this);
}
// The edge entity keeps the orientation of its own stored shape, normally that of the coedge that
// created it. That coedge gives FALSE, and a neighbour that runs through the same edge with the
// opposite orientation gives TRUE.
logical COEDGE::sense() const {
    const EDGE* e = edge();
    if (!e) {
        return FALSE;
    }
    return shape_of(this).Orientation() != shape_of(e).Orientation() ? TRUE : FALSE;
}
// The children of an edge are its vertices in start, end order. A closed edge stores the same
// vertex twice, and an edge with a single vertex returns that vertex from both start() and end().
VERTEX* EDGE::start() const {
    ensure_topology(this);
    const auto& ch = impl_of(this).children;
    return ch.empty() ? nullptr : dynamic_cast<VERTEX*>(ch.front());
}
VERTEX* EDGE::end() const {
    ensure_topology(this);
    const auto& ch = impl_of(this).children;
    return ch.empty() ? nullptr : dynamic_cast<VERTEX*>(ch.back());
}
// An edge has one owner even when several coedges use it, so this gives the coedge that claimed it
// during the build, not all of its uses.
COEDGE* EDGE::coedge() const {
    return owner_as<COEDGE>(this);
}
WIRE* WIRE::next() const {
    return next_of<WIRE>(this);
}
COEDGE* WIRE::coedge() const {
    return child_of_type<COEDGE>(this);
}
BODY* WIRE::body() const {
    return owner_as<BODY>(this);
}

// Like the tests below, this accepts nullptr, since dynamic_cast of a null pointer is null and the
// answer is then FALSE.
logical is_BODY(const ENTITY* e) {
    return dynamic_cast<const BODY*>(e) != nullptr;
}
logical is_LUMP(const ENTITY* e) {
    return dynamic_cast<const LUMP*>(e) != nullptr;
}
logical is_SHELL(const ENTITY* e) {
    return dynamic_cast<const SHELL*>(e) != nullptr;
}
logical is_FACE(const ENTITY* e) {
    return dynamic_cast<const FACE*>(e) != nullptr;
}
logical is_LOOP(const ENTITY* e) {
    return dynamic_cast<const LOOP*>(e) != nullptr;
}
logical is_COEDGE(const ENTITY* e) {
    return dynamic_cast<const COEDGE*>(e) != nullptr;
}
logical is_EDGE(const ENTITY* e) {
    return dynamic_cast<const EDGE*>(e) != nullptr;
}
logical is_VERTEX(const ENTITY* e) {
    return dynamic_cast<const VERTEX*>(e) != nullptr;
}
logical is_WIRE(const ENTITY* e) {
    return dynamic_cast<const WIRE*>(e) != nullptr;
}
logical is_TRANSFORM(const ENTITY* e) {
    return dynamic_cast<const TRANSFORM*>(e) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// ENTITY_LIST

int ENTITY_LIST::add(ENTITY* e) {
    // A null entity is refused with -1. One already in the list keeps its place and its existing
    // index is returned, so the list behaves as an ordered set.
    if (!e) {
        return -1;
    }
    const auto it = m_index.find(e);
    if (it != m_index.end()) {
        return it->second;
    }
    const int i = count();
    m_items.push_back(e);
    m_index.emplace(e, i);
    return i;
}

// Items already present are skipped by the single-entity add. Adding a list to itself therefore
// appends nothing, and the vector is not resized under the loop.
void ENTITY_LIST::add(const ENTITY_LIST& other) {
    for (ENTITY* e : other.m_items) {
        add(e);
    }
}

int ENTITY_LIST::remove(ENTITY* e) {
    const int i = lookup(e);
    if (i < 0) {
        return -1;
    }
    m_items.erase(m_items.begin() + i);
    m_index.erase(e);
    // Every later item moves down by one, so its stored index must follow or lookup would return
    // stale positions. Removing b from a, b, c, d changes c from 2 to 1 and d from 3 to 2.
    for (int k = i; k < count(); ++k) {
        m_index[m_items[static_cast<std::size_t>(k)]] = k;
    }
    // Keeps the iteration on the same upcoming item. With the cursor at 3 and item 1 removed, it
    // becomes 2, where the former item 3 now stands. A cursor equal to i stays, because the
    // following item has slid into that slot.
    if (m_cursor > i) {
        --m_cursor;
    }
    return i;
}

int ENTITY_LIST::lookup(const ENTITY* e) const {
    const auto it = m_index.find(e);
    return it == m_index.end() ? -1 : it->second;
}

// An index outside 0 to count() - 1 gives nullptr instead of undefined behaviour.
ENTITY* ENTITY_LIST::operator[](int i) const {
    if (i < 0 || i >= count()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(i)];
}

// Returns the item under the cursor and then advances. At the end it keeps returning nullptr
// without wrapping round, so a second pass needs the cursor set back to the start.
ENTITY* ENTITY_LIST::next() const {
    if (m_cursor < 0 || m_cursor >= count()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(m_cursor++)];
}

void ENTITY_LIST::clear() {
    m_items.clear();
    m_index.clear();
    m_cursor = 0;
}

// ---------------------------------------------------------------------------------------------
// Topology building

namespace {

// Builds the sub-entity tree of one top-level entity.
class tree_builder {
  public:
    // Binds a reference to the top entity's topology, so that object must exist before the builder
    // is constructed. ensure_topology creates it first.
    explicit tree_builder(ENTITY* top) : m_top(top), m_topo(*impl_of(top).topo) {}

    // Only a BODY, a FACE or an EDGE can be the root of a tree. For any other top-level entity
    // nothing is built and its children stay empty.
    void build() {
        entity_impl& ti = impl_of(m_top);
        if (auto* body = dynamic_cast<BODY*>(m_top)) {
            build_body(body);
        } else if (dynamic_cast<FACE*>(m_top)) {
            build_face_children(m_top, TopoDS::Face(ti.shape));
        } else if (dynamic_cast<EDGE*>(m_top)) {
            build_edge_children(m_top, TopoDS::Edge(ti.shape));
        }
    }

  private:
    // Creates an entity for one single use of a shape: lumps, shells, loops, coedges and wires.
    // The topology owns it; the owner and children links are plain pointers into that storage.
    template <class T>
    T* make(ENTITY* owner, const TopoDS_Shape& shape) {
        T* e = entity_access::create<T>();
        m_topo.owned.emplace_back(e);
        impl_of(e).shape = shape;
        impl_of(e).owner = owner;
        impl_of(owner).children.push_back(e);
        return e;
    }

    // A shared entity (face, edge, vertex): the same object for every use of the shape.
    template <class T>
    T* shared(ENTITY* owner, const TopoDS_Shape& shape, bool& created) {
        created = false;
        const auto it = m_topo.shared.find(shape);
        if (it != m_topo.shared.end()) {
            T* e = dynamic_cast<T*>(it->second);
            if (e) {
                entity_impl& ei = impl_of(e);
                // The entry has no real parent yet: it was adopted and reset before the build, or
                // it hangs directly on the top entity. The first use becomes its owner, and
                // created is reported while it has no children, so that the caller fills them in.
                // Later uses leave the owner alone.
                if (!ei.owner || ei.owner == m_top) {
                    ei.owner = owner;
                    created = ei.children.empty();
                }
                impl_of(owner).children.push_back(e);
                return e;
            }
        }
        T* e = entity_access::create<T>();
        m_topo.owned.emplace_back(e);
        impl_of(e).shape = shape;
        impl_of(e).owner = owner;
        impl_of(owner).children.push_back(e);
        // Registered under its shape so that the next use finds this object. If an entry of
        // another type already holds the key, emplace leaves that entry in place.
        m_topo.shared.emplace(shape, e);
        created = true;
        return e;
    }

    // Links siblings in vector order. For a, b, c as a ring, c.next is a and a.previous is c;
    // without the ring both are nullptr. A ring of one item points to itself, and an empty vector
    // never reaches front() or back().
    static void chain(const std::vector<ENTITY*>& items, bool ring) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            entity_impl& ii = impl_of(items[i]);
            ii.next = i + 1 < items.size() ? items[i + 1] : (ring ? items.front() : nullptr);
            ii.previous = i > 0 ? items[i - 1] : (ring ? items.back() : nullptr);
        }
    }

    // Walks only the direct children of the compound. That is enough because normalise_body_shape
    // has already flattened nested compounds and wrapped loose faces in shells.
    void build_body(BODY* body) {
        std::vector<ENTITY*> lumps;
        std::vector<ENTITY*> wires;
        for (TopoDS_Iterator it(shape_of(body)); it.More(); it.Next()) {
            const TopoDS_Shape& s = it.Value();
            switch (s.ShapeType()) {
                case TopAbs_SOLID: {
                    LUMP* lump = make<LUMP>(body, s);
                    std::vector<ENTITY*> shells;
                    for (TopoDS_Iterator si(s); si.More(); si.Next()) {
                        if (si.Value().ShapeType() == TopAbs_SHELL) {
                            shells.push_back(build_shell(lump, si.Value()));
                        }
                    }
                    chain(shells, false);
                    lumps.push_back(lump);
                    break;
                }
                // A shell outside any solid still gets a LUMP above it, so sheet bodies are
                // navigated by the same lump, shell, face path as solids. Both entities then carry
                // the same shell shape.
                case TopAbs_SHELL: {
                    LUMP* lump = make<LUMP>(body, s);
                    build_shell(lump, s);
                    lumps.push_back(lump);
                    break;
                }
                case TopAbs_WIRE: {
                    WIRE* wire = make<WIRE>(body, s);
                    build_coedges(wire, TopoDS::Wire(s), nullptr);
                    wires.push_back(wire);
                    break;
                }
                default:
                    break;
            }
        }
        chain(lumps, false);
        chain(wires, false);
    }

    ENTITY* build_shell(ENTITY* lump, const TopoDS_Shape& s) {
        SHELL* shell = make<SHELL>(lump, s);
        std::vector<ENTITY*> faces;
        for (TopoDS_Iterator fi(s); fi.More(); fi.Next()) {
            if (fi.Value().ShapeType() != TopAbs_FACE) {
                continue;
            }
            bool created = false;
            FACE* face = shared<FACE>(shell, fi.Value(), created);
            // Loops are built on the first use only. A repeated face would otherwise gain a second
            // set of loops.
            if (created) {
                build_face_children(face, TopoDS::Face(fi.Value()));
            }
            faces.push_back(face);
        }
        chain(faces, false);
        return shell;
    }

    // Puts the outer wire first, so FACE::loop() returns the outer boundary and next() leads to
    // the holes. The same code serves faces inside a body and a free face that is its own top.
    void build_face_children(ENTITY* face, const TopoDS_Face& f) {
        const TopoDS_Wire outer = BRepTools::OuterWire(f);
        std::vector<TopoDS_Wire> wires;
        if (!outer.IsNull()) {
            wires.push_back(outer);
        }
        for (TopoDS_Iterator it(f); it.More(); it.Next()) {
            // IsSame ignores orientation, so the outer wire is recognised and not added twice even
            // if the iterator delivers it reversed.
            if (it.Value().ShapeType() == TopAbs_WIRE && !it.Value().IsSame(outer)) {
                wires.push_back(TopoDS::Wire(it.Value()));
            }
        }
        std::vector<ENTITY*> loops;
        for (const TopoDS_Wire& w : wires) {
            LOOP* loop = make<LOOP>(face, w);
            build_coedges(loop, w, &f);
            loops.push_back(loop);
        }
        chain(loops, false);
    }

    // Edges of a wire in connection order; the plain order when the walk does not reach all.
    static std::vector<TopoDS_Edge> ordered_edges(const TopoDS_Wire& w, const TopoDS_Face* f) {
        std::vector<TopoDS_Edge> walked;
        std::vector<TopoDS_Edge> plain;
        for (TopoDS_Iterator it(w); it.More(); it.Next()) {
            if (it.Value().ShapeType() == TopAbs_EDGE) {
                plain.push_back(TopoDS::Edge(it.Value()));
            }
        }
        try {
            BRepTools_WireExplorer ex;
            if (f) {
                ex.Init(w, *f);
            } else {
                ex.Init(w);
            }
            for (; ex.More(); ex.Next()) {
                walked.push_back(ex.Current());
            }
        } catch (const Standard_Failure&) {
            walked.clear();
        }
        return walked.size() == plain.size() ? walked : plain;
    }

    // Makes one coedge for each remaining edge use and attaches the shared edge below it. The face
    // is passed for loops, where it guides the edge order and the seam test, and is nullptr for
    // free wires.
    void build_coedges(ENTITY* owner, const TopoDS_Wire& w, const TopoDS_Face* f) {
        std::vector<ENTITY*> coedges;
        for (const TopoDS_Edge& e : ordered_edges(w, f)) {
            // The seam and degenerate edges of the engine have no counterpart in the kernel.
            if (BRep_Tool::Degenerated(e) || (f && BRep_Tool::IsClosed(e, *f))) {
                continue;
            }
            COEDGE* co = make<COEDGE>(owner, e);
            bool created = false;
            EDGE* edge = shared<EDGE>(co, e, created);
            if (created) {
                // Uses the edge entity's own shape and not e, because an adopted edge may be
                // oriented differently from this use, and its start and end must agree with the
                // shape it carries.
                build_edge_children(edge, TopoDS::Edge(shape_of(edge)));
            }
            coedges.push_back(co);
        }
        // Coedges of a face loop always form a ring, so walks over them must stop on returning to
        // the start and not wait for nullptr. A free wire is a ring only when it is closed.
        const bool ring = f != nullptr || BRep_Tool::IsClosed(w);
        chain(coedges, ring);
    }

    void build_edge_children(ENTITY* edge, const TopoDS_Edge& e) {
        TopoDS_Vertex v1;
        TopoDS_Vertex v2;
        // The last argument makes the vertices follow the edge's orientation: an edge stored from
        // A to B but marked reversed gives B as start and A as end. Unbounded ends come back as
        // null vertices and are skipped below.
        TopExp::Vertices(e, v1, v2, Standard_True);
        for (const TopoDS_Vertex& v : {v1, v2}) {
            if (v.IsNull()) {
                continue;
            }
            bool created = false;
            VERTEX* vertex = shared<VERTEX>(edge, v, created);
            // The point is read when the vertex is first made, and also for a vertex found in the
            // map that has none yet. Further uses keep the existing APOINT object.
            if (created || !entity_access::point_slot(vertex)) {
                entity_access::point_slot(vertex) =
                    std::make_unique<APOINT>(from_gp(BRep_Tool::Pnt(v)));
            }
        }
    }

    ENTITY* m_top;
    topology& m_topo;
};

}  // namespace

// Climbs the owner links until an entity has none. An ownerless entity is its own top, and nullptr
// gives nullptr.
ENTITY* top_of(const ENTITY* e) {
    ENTITY* cur = const_cast<ENTITY*>(e);
    while (cur && impl_of(cur).owner) {
        cur = impl_of(cur).owner;
    }
    return cur;
}

// Gives nullptr for entities whose top is a free face or edge and not a body.
BODY* body_of(const ENTITY* e) {
    return dynamic_cast<BODY*>(top_of(e));
}

// Picks one of 64 mutexes by address, with a separate bank for each side of the topology test. For
// address 0x12340 the shifts give 0x1234 and 0x12, their xor modulo 64 is 38, and the lock is
// number 38 for topology or 102 otherwise. Different entities can share a lock. The split banks
// let a thread that holds a topology lock take one of the other kind without meeting the same
// mutex.
std::mutex& entity_guard(const ENTITY* e, guard_use use) {
    constexpr std::size_t kLocks = 64;
    // Never destroyed: entities may be read from static destructors at unload.
    static auto* const locks = new std::mutex[2 * kLocks];
    const auto key = reinterpret_cast<std::uintptr_t>(e);
    const std::size_t slot = static_cast<std::size_t>((key >> 4) ^ (key >> 12)) % kLocks;
    return locks[(use == guard_use::topology ? 0 : kLocks) + slot];
}

// Builds the tree of e's top entity on first use. The flag is tested once without the lock for the
// common case and again under it, since another thread may have finished meanwhile. The release
// store pairs with the acquire loads, so a thread that sees true also sees the finished tree.
void ensure_topology(const ENTITY* e) {
    ENTITY* top = top_of(e);
    if (!top) {
        return;
    }
    entity_impl& ti = impl_of(top);
    if (ti.topo_built.load(std::memory_order_acquire)) {
        return;
    }
    // The build itself walks the tree it is making: it sees the part built so far.
    thread_local const ENTITY* building = nullptr;
    // Without this return a navigation call made during the build would try to lock the mutex its
    // own thread already holds.
    if (building == top) {
        return;
    }
    const std::lock_guard<std::mutex> guard(entity_guard(top, guard_use::topology));
    if (ti.topo_built.load(std::memory_order_acquire)) {
        return;
    }
    // Remembers the entity being built further out, so that a nested build of another top can
    // restore it when it ends.
    const ENTITY* const outer = building;
    building = top;
    ti.topo = std::make_unique<topology>();
    ti.children.clear();
    // Adopted entities enter the new tree as ready-made entries of the shared map. When the walk
    // meets the same shape it reuses the object, so a pointer the caller already holds becomes the
    // face or edge of the body. Their old owner and children are cleared because the walk assigns
    // them anew.
    for (auto& a : ti.adopted) {
        ENTITY* raw = a.get();
        impl_of(raw).owner = nullptr;
        impl_of(raw).children.clear();
        impl_of(raw).topo.reset();
        impl_of(raw).topo_built = false;
        ti.topo->shared.emplace(shape_of(raw), raw);
        ti.topo->owned.push_back(std::move(a));
    }
    ti.adopted.clear();
    try {
        tree_builder(top).build();
    } catch (const Standard_Failure&) {
        // A shape the walk cannot take apart shows as far as it got.
    } catch (...) {
        // The tree is marked as built even when the exception travels on, so later calls see the
        // partial tree and do not start the walk again.
        building = outer;
        ti.topo_built.store(true, std::memory_order_release);
        throw;
    }
    building = outer;
    ti.topo_built.store(true, std::memory_order_release);
}

// Frees the sub-entities and lets the next navigation rebuild them. Pointers previously obtained
// from this tree become invalid. No lock is taken, so the caller must have the entity to itself.
void drop_topology(ENTITY* top) {
    entity_impl& ti = impl_of(top);
    ti.children.clear();
    ti.topo.reset();
    ti.topo_built = false;
}

// Gives nullptr both for a null body and for a body without a transform, so callers treat nullptr
// as identity.
const SPAtransf* body_transf(const BODY* body) {
    const TRANSFORM* t = body ? body->transform() : nullptr;
    return t ? &t->transform() : nullptr;
}

void set_body_transf(BODY* body, const SPAtransf* t) {
    auto& slot = entity_access::transform_slot(body);
    if (!t) {
        slot.reset();
        return;
    }
    slot = std::make_unique<TRANSFORM>(*t);
    // With the body as owner, the transform leads to the body through top_of, and api_del_entity
    // refuses to delete it on its own.
    impl_of(slot.get()).owner = body;
}

namespace {

void add_loose_edges_as_wires(const std::vector<TopoDS_Shape>& edges, BRep_Builder& builder,
                              TopoDS_Compound& out) {
    if (edges.empty()) {
        return;
    }
    Handle(TopTools_HSequenceOfShape) in = new TopTools_HSequenceOfShape();
    for (const TopoDS_Shape& e : edges) {
        in->Append(e);
    }
    Handle(TopTools_HSequenceOfShape) wires;
    // The tolerance never drops below 1e-7, even if SPAresabs is smaller. Standard_False lets
    // edges join when their ends lie within this distance, without having to share a vertex.
    const double tol = std::max(static_cast<double>(SPAresabs), 1e-7);
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(in, tol, Standard_False, wires);
    if (wires.IsNull()) {
        return;
    }
    // The engine's sequences count from 1, so the loop runs up to and including Length().
    for (int i = 1; i <= wires->Length(); ++i) {
        builder.Add(out, wires->Value(i));
    }
}

// Sorts a shape into solids (0), shells (1), wires (2) and edges (3), opening compounds
// recursively. TopoDS_Iterator carries the parent's location and orientation into each child, so
// flattening does not move anything. Lone vertices are dropped.
void gather(const TopoDS_Shape& s, std::vector<TopoDS_Shape> (&by_kind)[4]) {
    switch (s.ShapeType()) {
        case TopAbs_COMPOUND:
        case TopAbs_COMPSOLID:
            for (TopoDS_Iterator it(s); it.More(); it.Next()) {
                gather(it.Value(), by_kind);
            }
            break;
        case TopAbs_SOLID:
            by_kind[0].push_back(s);
            break;
        case TopAbs_SHELL:
            by_kind[1].push_back(s);
            break;
        // A face on its own is put into a new one-face shell, because a body's tree starts from
        // solids, shells and wires only.
        case TopAbs_FACE: {
            BRep_Builder b;
            TopoDS_Shell shell;
            b.MakeShell(shell);
            b.Add(shell, s);
            by_kind[1].push_back(shell);
            break;
        }
        case TopAbs_WIRE:
            by_kind[2].push_back(s);
            break;
        case TopAbs_EDGE:
            by_kind[3].push_back(s);
            break;
        default:
            break;
    }
}

}  // namespace

// Gives every body shape the same form: one flat compound with solids first, then shells, then
// wires, then the wires joined from loose edges. A null shape becomes an empty compound. Lumps and
// wires later appear in this order.
TopoDS_Shape normalise_body_shape(const TopoDS_Shape& shape) {
    BRep_Builder builder;
    TopoDS_Compound out;
    builder.MakeCompound(out);
    if (shape.IsNull()) {
        return out;
    }
    std::vector<TopoDS_Shape> by_kind[4];
    gather(shape, by_kind);
    for (int k = 0; k < 3; ++k) {
        for (const TopoDS_Shape& s : by_kind[k]) {
            builder.Add(out, s);
        }
    }
    add_loose_edges_as_wires(by_kind[3], builder, out);
    return out;
}

// The caller owns the returned body. It has no tree yet; that is built on the first navigation.
BODY* make_body(const TopoDS_Shape& shape) {
    auto* body = new BODY();
    impl_of(body).shape = normalise_body_shape(shape);
    return body;
}

// Replaces the geometry and discards the tree and any entities still waiting for adoption. The
// body's transform is left as it is, so a caller whose new shape already includes it must clear it
// separately.
void set_body_shape(BODY* body, const TopoDS_Shape& shape) {
    drop_topology(body);
    impl_of(body).adopted.clear();
    impl_of(body).shape = normalise_body_shape(shape);
}

// Wraps a face or edge that belongs to no body; every other kind of shape gives nullptr. The
// result has no owner, so the caller must delete it or hand it over with body_adopt.
ENTITY* make_free_entity(const TopoDS_Shape& shape) {
    if (shape.IsNull()) {
        return nullptr;
    }
    ENTITY* e = nullptr;
    if (shape.ShapeType() == TopAbs_FACE) {
        e = entity_access::create<FACE>();
    } else if (shape.ShapeType() == TopAbs_EDGE) {
        e = entity_access::create<EDGE>();
    } else {
        return nullptr;
    }
    impl_of(e).shape = shape;
    return e;
}

// Hands ownership of a free entity to the body. An entity that already has an owner is left
// untouched, as two owners would both free it. The body's tree is dropped so that the next build
// can work the entity in, which invalidates sub-entity pointers taken from the body before.
void body_adopt(BODY* body, ENTITY* free_entity) {
    if (!body || !free_entity || impl_of(free_entity).owner) {
        return;
    }
    drop_topology(free_entity);
    impl_of(free_entity).owner = body;
    impl_of(body).adopted.emplace_back(free_entity);
    drop_topology(body);
}

// Depth-first search that stops at a match, since no entity contains another of its own kind. The
// list removes duplicates: a plain box has 24 coedges, but asking for edges gives 12, because each
// edge is reached twice and added once.
void collect_entities(const ENTITY* e, entity_kind kind, ENTITY_LIST& list) {
    if (!e) {
        return;
    }
    ensure_topology(e);
    ENTITY* me = const_cast<ENTITY*>(e);
    switch (kind) {
        case entity_kind::face:
            if (is_FACE(e)) {
                list.add(me);
                return;
            }
            break;
        case entity_kind::edge:
            if (is_EDGE(e)) {
                list.add(me);
                return;
            }
            break;
        case entity_kind::vertex:
            if (is_VERTEX(e)) {
                list.add(me);
                return;
            }
            break;
        case entity_kind::wire:
            if (is_WIRE(e)) {
                list.add(me);
                return;
            }
            // Wires hang directly below a body, so the search does not go down into lumps. Loops
            // of faces are not WIRE entities and are not reported.
            if (!is_BODY(e)) {
                return;
            }
            break;
    }
    for (ENTITY* c : impl_of(e).children) {
        collect_entities(c, kind, list);
    }
}

// ---------------------------------------------------------------------------------------------
// Calls

outcome api_del_entity(ENTITY* entity) {
    if (!entity) {
        return outcome(KERNEL_NULL_ARGUMENT);
    }
    // An owned entity is freed by its owner; deleting it here would leave dangling pointers in the
    // tree and free it twice.
    if (impl_of(entity).owner) {
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    delete entity;
    return outcome();
}

outcome api_del_entity_list(ENTITY_LIST& list) {
    // Owners are examined before anything is deleted, because deleting a body also frees its
    // sub-entities. With a body and one of its faces in the list, only the body is deleted
    // directly and the face goes with it.
    std::vector<ENTITY*> tops;
    for (int i = 0; i < list.count(); ++i) {
        ENTITY* e = list[i];
        if (!impl_of(e).owner) {
            tops.push_back(e);
        }
    }
    list.clear();
    for (ENTITY* e : tops) {
        delete e;
    }
    return outcome();
}

outcome api_copy_body(BODY* body, BODY*& new_body) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // Copies the geometry too but not any triangulation, so the new body shares no curves or
        // surfaces with the old one.
        BRepBuilderAPI_Copy copy(shape_of(body), Standard_True, Standard_False);
        // Held by a unique_ptr until the transform is set, so a failure on the way frees the copy
        // and leaves new_body unchanged.
        std::unique_ptr<BODY> result(make_body(copy.Shape()));
        set_body_transf(result.get(), body_transf(body));
        new_body = result.release();
        return outcome();
    });
}

outcome api_deep_down_copy_entity(ENTITY* entity, ENTITY*& copy) {
    // A null entity is not a BODY, so it falls through to the null check below.
    if (is_BODY(entity)) {
        BODY* b = nullptr;
        const outcome r = api_copy_body(static_cast<BODY*>(entity), b);
        if (r.ok()) {
            copy = b;
        }
        return r;
    }
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // Only faces and edges can stand alone as free entities. The copy is one of those, without
        // owner, even when the original belongs to a body.
        if (!is_FACE(entity) && !is_EDGE(entity)) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        BRepBuilderAPI_Copy op(shape_of(entity), Standard_True, Standard_False);
        ENTITY* e = make_free_entity(op.Shape());
        if (!e) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        copy = e;
        return outcome();
    });
}

namespace {

outcome get_entities(ENTITY* entity, ENTITY_LIST& list, int pattern, entity_kind kind) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // Zero is the only pattern accepted. Results are added to whatever the list already holds;
        // it is not cleared first.
        if (pattern != 0) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        collect_entities(entity, kind, list);
        return outcome();
    });
}

}  // namespace

outcome api_get_faces(ENTITY* entity, ENTITY_LIST& list, int pattern) {
    return get_entities(entity, list, pattern, entity_kind::face);
}
outcome api_get_edges(ENTITY* entity, ENTITY_LIST& list, int pattern) {
    return get_entities(entity, list, pattern, entity_kind::edge);
}
outcome api_get_vertices(ENTITY* entity, ENTITY_LIST& list, int pattern) {
    return get_entities(entity, list, pattern, entity_kind::vertex);
}
outcome api_get_wires(ENTITY* entity, ENTITY_LIST& list, int pattern) {
    return get_entities(entity, list, pattern, entity_kind::wire);
}

outcome api_get_owner(ENTITY* entity, ENTITY*& owner) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // This is the topmost entity and not the direct parent: a face in a body gives the body,
        // and a free face gives itself.
        owner = top_of(entity);
        return outcome();
    });
}

// Accepts a transform only if it is finite and can be inverted. The determinant is tested for
// finiteness as well, because finite entries can still overflow when multiplied: three factors of
// 1e150 exceed the range of a double.
bool usable_transf(const SPAtransf& t) {
    const SPAmatrix m = t.linear();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!std::isfinite(m.element(i, j))) {
                return false;
            }
        }
        if (!std::isfinite(t.translation().component(i))) {
            return false;
        }
    }
    const double det = transf_determinant(t);
    return std::isfinite(det) && std::fabs(det) > 1e-300;
}

outcome api_transform_entity(ENTITY* entity, const SPAtransf& t) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (impl_of(entity).owner || !usable_transf(t)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        if (auto* body = dynamic_cast<BODY*>(entity)) {
            const SPAtransf* old = body_transf(body);
            // For a body only the transform changes; shape and tree stay, so sub-entity pointers
            // survive. The product is checked again because two usable transforms can combine into
            // an unusable one: determinants of 1e-200 each multiply to a value that underflows to
            // zero.
            const SPAtransf combined = old ? *old * t : t;
            if (!usable_transf(combined)) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            set_body_transf(body, &combined);
            return outcome();
        }
        if (!is_FACE(entity) && !is_EDGE(entity)) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        // A free face or edge has no transform of its own, so its shape is moved. The new shape is
        // computed before the tree is dropped, and an exception there leaves the entity as it was.
        TopoDS_Shape moved = transformed_shape(shape_of(entity), t);
        drop_topology(entity);
        impl_of(entity).shape = moved;
        return outcome();
    });
}

outcome api_change_body_trans(BODY* body, TRANSFORM* new_transform, logical negate) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (new_transform || negate) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        const SPAtransf* t = body_transf(body);
        if (!t) {
            return outcome();
        }
        if (!usable_transf(*t)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // Writes the transform into the geometry and then removes it; leaving it in place would
        // apply it twice. Sub-entity pointers of the body become invalid. A body without a
        // transform has already returned success, with its tree intact.
        TopoDS_Shape baked = transformed_shape(shape_of(body), *t);
        set_body_shape(body, baked);
        set_body_transf(body, nullptr);
        return outcome();
    });
}

outcome api_body_to_2d(BODY* body) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (impl_of(body).owner) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const TopoDS_Shape& s = shape_of(body);
        TopExp_Explorer faces(s, TopAbs_FACE);
        TopExp_Explorer wires(s, TopAbs_WIRE);
        // The body must consist of wires only: a face anywhere in it, or no wire at all, is
        // refused. The call only tests planarity and changes nothing.
        if (faces.More() || !wires.More()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        TopExp_Explorer edges(s, TopAbs_EDGE);
        edges.Next();
        if (!edges.More()) {
            // One edge: planar when it is straight or a conic, which the plane search below finds
            // too; a lone straight edge spans no plane and counts as planar.
            if (BRepAdaptor_Curve(TopoDS::Edge(TopExp_Explorer(s, TopAbs_EDGE).Current()))
                    .GetType() == GeomAbs_Line) {
                return outcome();
            }
        }
        const BRepLib_FindSurface find(s, std::max(static_cast<double>(SPAresabs), 1e-7),
                                       Standard_True);
        return find.Found() ? outcome() : outcome(KERNEL_BAD_ARGUMENT);
    });
}

outcome api_combine_body(BODY* from_body, BODY* to_body) {
    return kernel_call([&]() {
        if (!from_body || !to_body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (from_body == to_body || impl_of(from_body).owner || impl_of(to_body).owner) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // Both shapes must share to_body's local frame, because its transform stays in force. If
        // to_body is shifted by 10 along x, a point of from_body at world x = 12 is stored as 2,
        // and the shift brings it back to 12.
        TopoDS_Shape moved = world_shape(from_body);
        if (const SPAtransf* t = body_transf(to_body)) {
            if (!usable_transf(*t)) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            moved = transformed_shape(moved, t->inverse());
        }
        BRep_Builder builder;
        TopoDS_Compound both;
        builder.MakeCompound(both);
        // The shapes are placed side by side without any boolean operation, so overlapping solids
        // remain separate lumps. set_body_shape flattens the two nested compounds.
        builder.Add(both, shape_of(to_body));
        builder.Add(both, moved);
        set_body_shape(to_body, both);
        // from_body is consumed only on success; each error return before this leaves it with the
        // caller.
        delete from_body;
        return outcome();
    });
}

outcome api_check_entity(const ENTITY* entity, ENTITY_LIST* insanities, FILE* output) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        const TopoDS_Shape& s = shape_of(entity);
        bool valid = true;
        // An entity with a null shape has nothing to analyse and counts as valid.
        if (!s.IsNull()) {
            BRepCheck_Analyzer analyzer(s);
            valid = analyzer.IsValid() == Standard_True;
        }
        if (output) {
            std::fprintf(output, "entity check of %s: %s\n", entity->type_name(),
                         valid ? "no errors" : "errors found");
        }
        if (valid) {
            return outcome();
        }
        // The list receives the entity that was checked, not the particular sub-shape in error.
        if (insanities) {
            insanities->add(const_cast<ENTITY*>(entity));
        }
        return outcome(KERNEL_OPERATION_FAILED);
    });
}

// Joins the points in order with straight edges, plus one back to the first point when closed is
// set. The caller owns the body; nullptr means that no polygon could be built, for example from a
// single point.
BODY* kernel_polyline_wire(const std::vector<SPAposition>& points, bool closed) {
    try {
        BRepBuilderAPI_MakePolygon poly;
        for (const SPAposition& p : points) {
            poly.Add(to_gp(p));
        }
        if (closed) {
            poly.Close();
        }
        if (!poly.IsDone()) {
            return nullptr;
        }
        return make_body(poly.Wire());
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

BODY* kernel_planar_sheet(const std::vector<SPAposition>& outline) {
    // Looks for a point off the line through the first two. For (0,0,0), (1,0,0), (1,1,0) the
    // cross product has length 1 and the outline spans a plane; for collinear points it is 0.
    // Fewer than three points never enter the loop, and coinciding first two points always give 0,
    // so both return nullptr.
    bool spans = false;
    for (std::size_t k = 2; k < outline.size() && !spans; ++k) {
        const SPAvector n = (outline[1] - outline[0]) * (outline[k] - outline[0]);
        spans = n.len() > static_cast<double>(SPAresabs);
    }
    if (!spans) {
        return nullptr;
    }
    try {
        BRepBuilderAPI_MakePolygon poly;
        for (const SPAposition& p : outline) {
            poly.Add(to_gp(p));
        }
        poly.Close();
        if (!poly.IsDone()) {
            return nullptr;
        }
        // Standard_True accepts planar faces only, so an outline whose points do not lie in one
        // plane fails here and gives nullptr.
        BRepBuilderAPI_MakeFace face(poly.Wire(), Standard_True);
        if (!face.IsDone()) {
            return nullptr;
        }
        // make_body wraps the face in a shell, so the sheet appears as one lump with one shell and
        // one face.
        return make_body(face.Face());
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
