// The in-memory kernel file: reads give what they copied, whatever the position or the buffer.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "realbody/CRLModelFileBridge.h"

namespace {

using KAVO::GeometryBodyResource::CRLModelFileBridge;

TEST(ModelFileBridge, ReadsCopyOnlyWhatIsThere) {
    CRLModelFileBridge bridge;
    char out[8] = {};
    EXPECT_EQ(bridge.read(out, sizeof out, 0), 0u);  // no flat buffer
    ASSERT_TRUE(bridge.PrepareReadBuffer(5));
    std::memcpy(bridge.FlatBuffer(), "abcde", 5);
    EXPECT_EQ(bridge.read(nullptr, 3, 0), 0u);
    EXPECT_EQ(bridge.read(out, 0, 0), 0u);
    EXPECT_EQ(bridge.read(out, 3, 0), 3u);
    EXPECT_EQ(std::string(out, 3), "abc");
    EXPECT_EQ(bridge.set_mark(), 3);
    EXPECT_EQ(bridge.read(out, sizeof out, 0), 2u);  // the rest only
    EXPECT_EQ(std::string(out, 2), "de");
    EXPECT_EQ(bridge.read(out, sizeof out, 0), 0u);
    // Marks past either end are held there; reads past the end copy nothing.
    bridge.goto_mark(100);
    EXPECT_EQ(bridge.read(out, sizeof out, 0), 0u);
    bridge.goto_mark(FilePosition(INT_MAX) + 10);
    EXPECT_EQ(bridge.set_mark(), INT_MAX);
    EXPECT_EQ(bridge.read(out, sizeof out, 0), 0u);
    bridge.goto_mark(-4);
    EXPECT_EQ(bridge.set_mark(), 0);
    EXPECT_EQ(bridge.read(out, 1, 0), 1u);
    EXPECT_EQ(out[0], 'a');
}

TEST(ModelFileBridge, PreparingAndCopyingBuffers) {
    CRLModelFileBridge bridge;
    EXPECT_FALSE(bridge.PrepareReadBuffer(0));
    EXPECT_FALSE(bridge.PrepareReadBuffer(-1));
    EXPECT_FALSE(bridge.PrepareReadBuffer(INT_MIN));
    EXPECT_EQ(bridge.FlatBuffer(), nullptr);
    EXPECT_EQ(bridge.FlatLength(), 0);
    // Nothing written: no flat buffer.
    EXPECT_TRUE(bridge.CopyWrittenToBuffer());
    EXPECT_EQ(bridge.FlatBuffer(), nullptr);
    bridge.write(nullptr, 4, 0);
    bridge.write("x", 0, 0);
    EXPECT_TRUE(bridge.CopyWrittenToBuffer());
    EXPECT_EQ(bridge.FlatBuffer(), nullptr);
    // Writes append whatever the position.
    bridge.write("abc", 3, 0);
    bridge.goto_mark(0);
    bridge.write("de", 2, 0);
    ASSERT_TRUE(bridge.CopyWrittenToBuffer());
    ASSERT_EQ(bridge.FlatLength(), 5);
    EXPECT_EQ(std::string(bridge.FlatBuffer(), 5), "abcde");
    const std::unique_ptr<char[]> taken(bridge.ReleaseFlatBuffer());
    EXPECT_EQ(bridge.FlatBuffer(), nullptr);
    EXPECT_FALSE(bridge.Overflowed());
}

}  // namespace
