// The kernel's hidden-line calls: segments in the documented view frame, the occlusion step, the
// owner chain back to the body, and refused arguments.
#include <cmath>
#include <vector>

#include "kernel/api_construct.h"
#include "kernel/api_hidden_line.h"
#include "kernel/tolerance.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Runs boxes through compute, which appends view-frame segments to a list, then passes that same
// list to api_ihl_occlusion, which edits it in place to what remains visible. Expected segments
// are worked out by hand as view x, view y and depth, and matched in either direction.
// body_of_segment climbs from a segment's edge into its body, so the bodies must still exist while
// segments are being examined. The last two tests cover refused arguments and occlusion on
// hand-made segments that have no edge.
class HiddenLineKernelTest : public KernelTest {
  protected:
    // Takes up to six owner steps, the distance from an edge of a solid: coedge, loop, face,
    // shell, lump, body. The walk stops early on a null link, and whatever it ends on must be a
    // BODY or the result is null. The segment itself must not be null.
    static BODY* body_of_segment(const IHL_SEGMENT* s) {
        ENTITY* e = s->edge();
        for (int i = 0; e && i < 6; ++i) {
            e = e->owner();
        }
        return is_BODY(e) ? static_cast<BODY*>(e) : nullptr;
    }
    // An entry of another class gives null, which lets a caller tell segments from other entities
    // in the list.
    static const IHL_SEGMENT* seg(const ENTITY_LIST& l, int i) {
        return dynamic_cast<const IHL_SEGMENT*>(l[i]);
    }
    static bool at(const SPAposition& p, double x, double y, double depth) {
        return std::fabs(p.x() - x) < 1e-6 && std::fabs(p.y() - y) < 1e-6 &&
               std::fabs(p.z() - depth) < 1e-6;
    }
    // Either direction matches, since the tests do not fix which end comes first. Both ends share
    // one depth, so only edges parallel to the view plane can match.
    static bool is(const IHL_SEGMENT* s, double x1, double y1, double x2, double y2, double depth) {
        return (at(s->start_pt(), x1, y1, depth) && at(s->end_pt(), x2, y2, depth)) ||
               (at(s->start_pt(), x2, y2, depth) && at(s->end_pt(), x1, y1, depth));
    }
    // The target is fixed at the origin, so the eye alone sets the view direction and must not be
    // the origin itself.
    static outcome compute(ENTITY_LIST& bodies, const SPAposition& eye, ENTITY_LIST& segments) {
        return api_ihl_compute(bodies, 0, eye, SPAposition(0, 0, 0), 0, 0, 0, 1, 0, segments);
    }
};

TEST_F(HiddenLineKernelTest, ComputeGivesWholeEdgesAndOcclusionKeepsWhatShows) {
    // From above: a slab over [0,2]^2 and a smaller box under it.
    BODY* top = box(SPAposition(0, 0, 0), SPAposition(2, 2, 1));
    // Its footprint [0.5,1.5]^2 lies wholly inside the slab's and below it, so from above no part
    // of it can show.
    BODY* under = box(SPAposition(0.5, 0.5, -2), SPAposition(1.5, 1.5, -1));
    ENTITY_LIST bodies;
    bodies.add(top);
    bodies.add(under);
    ENTITY_LIST segments;
    ASSERT_TRUE(compute(bodies, SPAposition(0, 0, 10), segments).ok());
    int ofUnder = 0;
    for (int i = 0; i < segments.count(); ++i) {
        const IHL_SEGMENT* s = seg(segments, i);
        ASSERT_NE(s, nullptr);
        const BODY* b = body_of_segment(s);
        EXPECT_TRUE(b == top || b == under);
        ofUnder += b == under;
    }
    // The four top edges of the smaller box, at depth -1, come out whole before occlusion.
    EXPECT_GE(ofUnder, 4);
    bool sawUnderTop = false;
    for (int i = 0; i < segments.count(); ++i) {
        sawUnderTop = sawUnderTop || is(seg(segments, i), 0.5, 0.5, 1.5, 0.5, -1);
    }
    EXPECT_TRUE(sawUnderTop);

    ASSERT_TRUE(api_ihl_occlusion(segments, SPAresfit).ok());
    // Without this check an empty result would pass the loop below unnoticed.
    ASSERT_GT(segments.count(), 0);
    for (int i = 0; i < segments.count(); ++i) {
        EXPECT_EQ(body_of_segment(seg(segments, i)), top);
    }
    api_del_entity_list(segments);
    api_del_entity(top);
    api_del_entity(under);
}

// The footprints [0,2]^2 and [1,3]^2 overlap in [1,2]^2, and the high box starts at z = 2, above
// the low one's top at z = 1.
TEST_F(HiddenLineKernelTest, PartlyHiddenEdgesEndWhereTheFrontOutlineCutsThem) {
    BODY* low = box(SPAposition(0, 0, 0), SPAposition(2, 2, 1));
    BODY* high = box(SPAposition(1, 1, 2), SPAposition(3, 3, 3));
    ENTITY_LIST bodies;
    bodies.add(low);
    bodies.add(high);
    ENTITY_LIST segments;
    ASSERT_TRUE(compute(bodies, SPAposition(0, 0, 10), segments).ok());
    ASSERT_TRUE(api_ihl_occlusion(segments, SPAresfit).ok());
    // The low box's top edge at x = 2 runs under the high box from y = 1: what shows ends there.
    bool cut = false;
    for (int i = 0; i < segments.count(); ++i) {
        const IHL_SEGMENT* s = seg(segments, i);
        cut = cut || is(s, 2, 0, 2, 1, 1);
        if (body_of_segment(s) == low) {
            const double mx = (s->start_pt().x() + s->end_pt().x()) / 2;
            const double my = (s->start_pt().y() + s->end_pt().y()) / 2;
            // A low-box segment with its midpoint inside the overlap should have been hidden. The
            // remainder (2,1)-(2,2) has midpoint (2,1.5) and would fail, while the visible
            // (2,0)-(2,1) has (2,0.5) and passes.
            EXPECT_FALSE(mx > 1 + 1e-6 && my > 1 + 1e-6) << mx << " " << my;
        }
    }
    EXPECT_TRUE(cut);
    api_del_entity_list(segments);
    api_del_entity(low);
    api_del_entity(high);
}

TEST_F(HiddenLineKernelTest, ViewFrameOfAHorizontalView) {
    // Eye on +x: view x is world y, view y is world z, depth is world x.
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    ENTITY_LIST bodies;
    bodies.add(b);
    ENTITY_LIST segments;
    ASSERT_TRUE(compute(bodies, SPAposition(10, 0, 0), segments).ok());
    bool top = false;
    for (int i = 0; i < segments.count(); ++i) {
        // The top edge at x = 1, z = 3 runs over y from 0 to 2. The three box sizes differ, so
        // exchanged axes would not match.
        top = top || is(seg(segments, i), 0, 3, 2, 3, 1);
    }
    EXPECT_TRUE(top);
    api_del_entity_list(segments);
    api_del_entity(b);
}

TEST_F(HiddenLineKernelTest, RefusedArgumentsAppendNothing) {
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    EDGE* e = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), e).ok());
    ENTITY_LIST bodies;
    bodies.add(b);
    // A copy, so that adding the edge leaves the body-only list usable by the other rows.
    ENTITY_LIST withEdge = bodies;
    withEdge.add(e);
    const double nan = std::nan("");
    struct Case {
        const char* what;
        ENTITY_LIST* list;
        int token;
        SPAposition eye;
        int perspective;
        err_mess_type error;
    };
    // Each row spoils one argument of an otherwise acceptable call, so the error code can be tied
    // to that argument.
    const Case cases[] = {
        {"token", &bodies, 1, SPAposition(0, 0, 5), 0, KERNEL_BAD_ARGUMENT},
        {"perspective", &bodies, 0, SPAposition(0, 0, 5), 1, KERNEL_NOT_SUPPORTED},
        {"eye on the target", &bodies, 0, SPAposition(0, 0, 0), 0, KERNEL_BAD_ARGUMENT},
        {"eye not finite", &bodies, 0, SPAposition(nan, 0, 5), 0, KERNEL_BAD_ARGUMENT},
        {"not a body", &withEdge, 0, SPAposition(0, 0, 5), 0, KERNEL_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        // A fresh list for each row, so a count of zero shows that this call appended nothing.
        ENTITY_LIST segments;
        const outcome r = api_ihl_compute(*c.list, c.token, c.eye, SPAposition(0, 0, 0),
                                          c.perspective, 0, 0, 1, 0, segments);
        EXPECT_EQ(r.error_number(), c.error) << c.what;
        EXPECT_EQ(segments.count(), 0) << c.what;
    }
    // No bodies is not an error: the call succeeds and yields no segments.
    ENTITY_LIST none;
    ENTITY_LIST segments;
    EXPECT_TRUE(compute(none, SPAposition(0, 0, 5), segments).ok());
    EXPECT_EQ(segments.count(), 0);
    api_del_entity(e);
    api_del_entity(b);
}

TEST_F(HiddenLineKernelTest, OcclusionJoinsCloseParts_DropsShortOnes_AndLeavesOtherEntities) {
    BODY* other = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    auto* whole = new IHL_SEGMENT(nullptr, SPAposition(0, 0, 0), SPAposition(10, 0, 0));
    auto* split = new IHL_SEGMENT(nullptr, SPAposition(0, 5, 2), SPAposition(10, 5, 2));
    // On a length of 10 a gap of 1e-4 is within 1e-3 and joins; a part of 1e-5 is dropped.
    split->set_visible_parts({{0.0, 0.3}, {0.30001, 0.6}, {0.9, 0.900001}});
    auto* hidden = new IHL_SEGMENT(nullptr, SPAposition(0, 9, 0), SPAposition(10, 9, 0));
    // An explicitly empty set means nothing is visible, unlike `whole`, whose parts are never set
    // and which survives.
    hidden->set_visible_parts({});
    ENTITY_LIST list;
    list.add(whole);
    list.add(other);
    list.add(split);
    list.add(hidden);
    ENTITY_LIST before = list;
    // A negative or NaN tolerance is refused before the list changes: it still has four entries,
    // with `split` in its place.
    EXPECT_EQ(api_ihl_occlusion(list, -1.0).error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_ihl_occlusion(list, std::nan("")).error_number(), KERNEL_BAD_ARGUMENT);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list[2], split);

    ASSERT_TRUE(api_ihl_occlusion(list, 1e-3).ok());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0], whole);
    EXPECT_EQ(list[1], other);
    const IHL_SEGMENT* part = seg(list, 2);
    ASSERT_NE(part, nullptr);
    // The joined part 0 to 0.6 of a length of 10 ends at x = 6.
    EXPECT_TRUE(is(part, 0, 5, 6, 5, 2));
    ASSERT_EQ(part->visible_parts().size(), 1u);
    // The parts are fractions of the segment's own length, so the shortened segment is visible
    // from 0 to 1 again.
    EXPECT_EQ(part->visible_parts()[0].first, 0.0);
    EXPECT_EQ(part->visible_parts()[0].second, 1.0);
    api_del_entity_list(list);
}

}  // namespace
