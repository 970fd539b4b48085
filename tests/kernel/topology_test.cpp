// The entity tree: owner links, navigation, pointer stability, lists, copies and deletion.
#include <set>

#include "kernel/entity_build.h"
#include "kernel_fixture.h"

// Builds small bodies through the API, walks their topology by pointers and entity lists, then
// transforms, copies, bakes or deletes them and checks what survives. Lists hold plain pointers
// into a body's tree, so their entries are usable only while that body lives. The first test
// starts and stops the modeller itself; the others rely on the KernelTest fixture. Each test
// deletes the bodies it made before it ends.
TEST(EntityList, IsAnOrderedSetThatChecksItsIndex) {
    api_start_modeller(0);
    BODY* a = new BODY();
    BODY* b = new BODY();
    ENTITY_LIST l;
    EXPECT_EQ(l.add(a), 0);
    EXPECT_EQ(l.add(b), 1);
    // Adding a member again returns its existing index and leaves the count alone; null is refused
    // with -1.
    EXPECT_EQ(l.add(a), 0);
    EXPECT_EQ(l.add(nullptr), -1);
    EXPECT_EQ(l.count(), 2);
    EXPECT_EQ(l[1], b);
    EXPECT_EQ(l[2], nullptr);
    EXPECT_EQ(l[-1], nullptr);
    l.init();
    EXPECT_EQ(l.next(), a);
    EXPECT_EQ(l.next(), b);
    EXPECT_EQ(l.next(), nullptr);
    // Removal closes the gap: b moves from index 1 to 0, so indices taken earlier no longer hold.
    EXPECT_EQ(l.remove(a), 0);
    EXPECT_EQ(l.lookup(b), 0);
    EXPECT_EQ(l.lookup(a), -1);
    // Back in the list, a is deleted together with b. The call also empties the list, so no
    // dangling entries remain in it.
    l.add(a);
    EXPECT_TRUE(api_del_entity_list(l).ok());
    EXPECT_EQ(l.count(), 0);
    api_stop_modeller();
}

TEST_F(KernelTest, CuboidTreeHasOwnerLinksAndClosedLoops) {
    BODY* b = cuboid(2, 2, 2);
    LUMP* lump = b->lump();
    ASSERT_NE(lump, nullptr);
    EXPECT_EQ(lump->next(), nullptr);
    EXPECT_EQ(lump->body(), b);
    EXPECT_EQ(lump->owner(), b);
    SHELL* shell = lump->shell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->lump(), lump);
    int faces = 0;
    std::set<const EDGE*> edges;
    for (FACE* f = shell->face(); f; f = f->next()) {
        ++faces;
        EXPECT_EQ(f->shell(), shell);
        LOOP* loop = f->loop();
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->face(), f);
        EXPECT_EQ(loop->next(), nullptr);
        int n = 0;
        // The coedges of a face form a ring without a null end, so the walk stops on returning to
        // the start. The bound of 10 keeps a broken ring from looping for ever.
        COEDGE* c = loop->start();
        do {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->loop(), loop);
            EXPECT_EQ(c->next()->previous(), c);
            ASSERT_NE(c->edge(), nullptr);
            // Neighbouring faces share an edge: 6 faces of 4 coedges give 24 visits but only 12
            // distinct edges in the set.
            edges.insert(c->edge());
            ++n;
            c = c->next();
        } while (c != loop->start() && n < 10);
        EXPECT_EQ(n, 4);
        ENTITY* top = nullptr;
        // The query climbs past shell and lump to the top of the tree; a body, asked about itself
        // below, is its own top.
        ASSERT_TRUE(api_get_owner(f, top).ok());
        EXPECT_EQ(top, b);
    }
    EXPECT_EQ(faces, 6);
    EXPECT_EQ(edges.size(), 12u);
    // Every vertex of the centred 2-cube is at (+-1, +-1, +-1).
    ENTITY_LIST vs;
    ASSERT_TRUE(api_get_vertices(b, vs).ok());
    ASSERT_EQ(vs.count(), 8);
    for (int i = 0; i < vs.count(); ++i) {
        const SPAposition& p = static_cast<VERTEX*>(vs[i])->geometry()->coords();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(std::fabs(p.coordinate(k)), 1.0, 1e-12);
        }
    }
    ENTITY* top = nullptr;
    ASSERT_TRUE(api_get_owner(b, top).ok());
    EXPECT_EQ(top, b);
    EXPECT_TRUE(api_del_entity(b).ok());
}

// Two queries on an unchanged body must give identical pointers in identical order, so a caller
// can hold on to them between calls.
TEST_F(KernelTest, SubEntitiesKeepTheirAddressesUntilTheBodyChanges) {
    BODY* b = cuboid(1, 1, 1);
    ENTITY_LIST first;
    ENTITY_LIST second;
    api_get_faces(b, first);
    api_get_faces(b, second);
    ASSERT_EQ(first.count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first[i], second[i]);
    }
    // A transform leaves the shape alone, so the faces stay.
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(5, 0, 0))).ok());
    ENTITY_LIST third;
    api_get_faces(b, third);
    EXPECT_EQ(third[0], first[0]);
    // Faces listed under a face or an edge are the same objects.
    ENTITY_LIST of_face;
    api_get_faces(first[0], of_face);
    ASSERT_EQ(of_face.count(), 1);
    EXPECT_EQ(of_face[0], first[0]);
    ENTITY_LIST edges_of_face;
    api_get_edges(first[0], edges_of_face);
    EXPECT_EQ(edges_of_face.count(), 4);
    EXPECT_TRUE(api_del_entity(b).ok());
}

// Entities that have an owner can be neither deleted nor moved alone; the call returns
// KERNEL_BAD_ARGUMENT and the body stays whole.
TEST_F(KernelTest, OwnedEntitiesAreNotDeletedAlone) {
    BODY* b = cuboid(1, 1, 1);
    ENTITY_LIST faces;
    api_get_faces(b, faces);
    EXPECT_EQ(api_del_entity(faces[0]).error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_del_entity(nullptr).error_number(), KERNEL_NULL_ARGUMENT);
    // The move gives the body a transform. Without one the deletion below would be handed null and
    // return the other error code.
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(1, 0, 0))).ok());
    EXPECT_EQ(api_del_entity(b->transform()).error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_transform_entity(faces[0], translate_transf(SPAvector(1, 0, 0))).error_number(),
              KERNEL_BAD_ARGUMENT);
    // A list holding the body and its faces deletes the body once.
    ENTITY_LIST all;
    // One face stands before its body and one after it, so both orders are covered. The face
    // pointers are dead once the list is deleted.
    all.add(faces[0]);
    all.add(b);
    all.add(faces[1]);
    EXPECT_TRUE(api_del_entity_list(all).ok());
    EXPECT_EQ(all.count(), 0);
}

TEST_F(KernelTest, CopiesAreIndependentAndKeepTheTransform) {
    BODY* b = cuboid(1, 2, 3);
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(10, 0, 0))).ok());
    BODY* copy = nullptr;
    ASSERT_TRUE(api_copy_body(b, copy).ok());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->transform(), nullptr);
    // The source is deleted before the copy is measured, because shared geometry would only show
    // up then.
    EXPECT_TRUE(api_del_entity(b).ok());
    EXPECT_NEAR(volume(copy), 6.0, 1e-9);
    // Half sizes 0.5, 1 and 1.5 with x centred on 10 give x from 9.5 to 10.5, so the copy carries
    // the move as well.
    expect_box(copy, SPAposition(9.5, -1, -1.5), SPAposition(10.5, 1, 1.5));
    BODY* none = nullptr;
    EXPECT_EQ(api_copy_body(nullptr, none).error_number(), KERNEL_NULL_ARGUMENT);
    EXPECT_EQ(none, nullptr);

    ENTITY_LIST faces;
    api_get_faces(copy, faces);
    ENTITY* face = nullptr;
    ASSERT_TRUE(api_deep_down_copy_entity(faces[0], face).ok());
    ASSERT_TRUE(is_FACE(face));
    // Without an owner the copied face is the top of its own tree, which is why it can be deleted
    // by itself further down.
    EXPECT_EQ(face->owner(), nullptr);
    EXPECT_TRUE(api_del_entity(copy).ok());
    // The free face outlives its source and has its own edges.
    EXPECT_EQ(count_edges(face), 4);
    EXPECT_TRUE(api_del_entity(face).ok());
    ENTITY* lump_copy = nullptr;
    BODY* c2 = cuboid(1, 1, 1);
    EXPECT_EQ(api_deep_down_copy_entity(c2->lump(), lump_copy).error_number(),
              KERNEL_NOT_SUPPORTED);
    EXPECT_TRUE(api_del_entity(c2).ok());
}

TEST_F(KernelTest, WireBodiesChainTheirCoedges) {
    BODY* w = kernel_polyline_wire(
        {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 1, 0), SPAposition(0, 1, 0)},
        false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lump(), nullptr);
    WIRE* wire = w->wire();
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->body(), w);
    int n = 0;
    // An open chain ends in null, unlike the ring of a face loop. Four points joined without
    // closing give three coedges.
    for (COEDGE* c = wire->coedge(); c; c = c->next()) {
        ASSERT_LT(n, 10);
        EXPECT_EQ(c->wire(), wire);
        ++n;
    }
    EXPECT_EQ(n, 3);
    ENTITY_LIST wires;
    ASSERT_TRUE(api_get_wires(w, wires).ok());
    EXPECT_EQ(wires.count(), 1);
    EXPECT_EQ(count_edges(w), 3);
    EXPECT_EQ(count_vertices(w), 4);
    // A wire encloses nothing, and the tolerance of 0.0 demands exactly zero.
    EXPECT_NEAR(volume(w), 0.0, 0.0);
    EXPECT_TRUE(api_del_entity(w).ok());
}

TEST_F(KernelTest, BodyTransformComposesAndBakes) {
    BODY* b = cuboid(2, 3, 4);
    // Turn a quarter about z, then move by (10, 0, 0): old * new, new applied after.
    ASSERT_TRUE(
        api_transform_entity(b, rotate_transf(1.5707963267948966, SPAvector(0, 0, 1))).ok());
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(10, 0, 0))).ok());
    // Half sizes 1, 1.5, 2 become 1.5, 1, 2 after the quarter turn, and the move puts x at 8.5 to
    // 11.5. In the opposite order the move would be turned too and the box would centre on y = 10.
    expect_box(b, SPAposition(8.5, -1, -2), SPAposition(11.5, 1, 2));
    ENTITY* face = nullptr;
    {
        ENTITY_LIST faces;
        api_get_faces(b, faces);
        face = faces[0];
    }
    // Passing null bakes the current transform into the geometry and clears it, so the box and
    // volume seen from outside must not change. The face pointer taken before this call is not
    // dereferenced afterwards.
    ASSERT_TRUE(api_change_body_trans(b, nullptr).ok());
    EXPECT_EQ(b->transform(), nullptr);
    expect_box(b, SPAposition(8.5, -1, -2), SPAposition(11.5, 1, 2));
    EXPECT_NEAR(volume(b), 24.0, 1e-9);
    // Vertices now carry world coordinates.
    ENTITY_LIST vs;
    api_get_vertices(b, vs);
    ASSERT_EQ(vs.count(), 8);
    for (int i = 0; i < 8; ++i) {
        const SPAposition& p = static_cast<VERTEX*>(vs[i])->geometry()->coords();
        EXPECT_NEAR(std::fabs(p.x() - 10.0), 1.5, 1e-9);
        EXPECT_NEAR(std::fabs(p.y()), 1.0, 1e-9);
    }
    (void)face;
    // Baking a body without transform changes nothing; a new transform is not supported.
    EXPECT_TRUE(api_change_body_trans(b, nullptr).ok());
    TRANSFORM t(translate_transf(SPAvector(1, 0, 0)));
    EXPECT_EQ(api_change_body_trans(b, &t).error_number(), KERNEL_NOT_SUPPORTED);
    EXPECT_TRUE(api_del_entity(b).ok());
}

// The factor is the absolute determinant: 2 * 2 * 2 = 8, the mirror's -1 counts as 1, and 2 * 1 *
// 0.5 = 1. Volume is measured through the transform and again from the baked geometry, where the
// tolerance is wider.
TEST_F(KernelTest, ScaleMirrorAndShearTransformsScaleVolumeByTheDeterminant) {
    struct Case {
        const char* name;
        SPAtransf t;
        double factor;
    };
    const Case cases[] = {
        {"scale 2", scale_transf(2.0), 8.0},
        {"mirror", reflect_transf(SPAvector(1, 0, 0)), 1.0},
        {"non-uniform", scale_transf(2.0, 1.0, 0.5), 1.0},
        {"stretch", scale_transf(3.0, 1.0, 1.0), 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* b = cuboid(1, 2, 3);
        ASSERT_TRUE(api_transform_entity(b, c.t).ok());
        EXPECT_NEAR(volume(b), 6.0 * c.factor, 1e-6);
        ASSERT_TRUE(api_change_body_trans(b, nullptr).ok());
        EXPECT_NEAR(volume(b), 6.0 * c.factor, 1e-5);
        EXPECT_TRUE(api_check_entity(b, nullptr, nullptr).ok());
        EXPECT_TRUE(api_del_entity(b).ok());
    }
}

TEST_F(KernelTest, CheckReportsToTheGivenOutput) {
    BODY* b = cuboid(1, 1, 1);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(api_check_entity(b, nullptr, f).ok());
    // The report leaves the stream positioned at its end, so it has to be rewound before reading.
    // The temporary file disappears when it is closed.
    std::rewind(f);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_NE(std::string(line).find("no errors"), std::string::npos);
    std::fclose(f);
    EXPECT_EQ(api_check_entity(nullptr, nullptr, nullptr).error_number(), KERNEL_NULL_ARGUMENT);
    EXPECT_TRUE(api_del_entity(b).ok());
}
