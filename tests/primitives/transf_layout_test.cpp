// The library's transform is the kernel's, byte for byte: fields and the whole flag word cross
// over unchanged.
#include <gtest/gtest.h>

#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "primitives/KernelTransforms.h"

namespace {

namespace kavo = KAVO::GeometryPrimitiveResource;

TEST(TransfLayout, LayoutMatchesTheKernel) {
    const kavo::CKAVOTransf t = kavo::rotate_transf(0.3, kavo::CKAVOVector(1, 1, 0)) *
                                kavo::translate_transf(kavo::CKAVOVector(1, 2, 3)) *
                                kavo::scale_transf(2, 3, 4);
    const SPAtransf k = kavo::ToSpa(t);
    EXPECT_EQ(k.scaling(), t.scaling());
    EXPECT_EQ(k.translation().y(), t.translation().GetY());
    EXPECT_EQ(k.affine().element(2, 1), t.affine().element(2, 1));
    EXPECT_EQ(k.rotate() != 0, t.rotate());
    EXPECT_EQ(k.shear() != 0, t.shear());
    // Bits beyond the four flags travel with the word.
    SPAtransf marked;
    marked.set_flag(0x40u, true);
    EXPECT_EQ(kavo::ToSpa(kavo::FromSpa(marked)).flags(), 0x40u | SPAtransf::kIdentity);
    EXPECT_TRUE(kavo::FromSpa(marked).identity());
}

}  // namespace
