#include <gtest/gtest.h>

#include <vector>

#include "client/ui/SSnapedWndState.h"

namespace {

Kt::Stream StreamOf(const std::vector<uint8_t>& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// One window "Q1" under "H", snapped, at (10, 20, 0), no children.
const std::vector<uint8_t> kOneWindow = {
    0x01, 0x00, 0x00, 0x00,                          // one entry
    0x02, 0x00, 0x00, 0x00, 0x51, 0x00, 0x31, 0x00,  // "Q1"
    0x01, 0x00, 0x00, 0x00, 0x48, 0x00,              // holder "H"
    0x01,                                            // snapped
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // top, bottom
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // left, right
    0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

TEST(SnapLayout, AHandMadeGroupReads) {
  ASSERT_EQ(kOneWindow.size(), 47u);
  Kt::Stream stream = StreamOf(kOneWindow);
  SnapGroupLayout layout;
  ASSERT_TRUE(ReadSnapGroupLayout(stream, layout));
  ASSERT_EQ(layout.size(), 1u);
  const SSnapedWndState& state = layout.at(L"Q1");
  EXPECT_EQ(state.kHolderID, L"H");
  EXPECT_TRUE(state.bSnapped);
  for (const auto& children : state.akChildren) EXPECT_TRUE(children.empty());
  EXPECT_EQ(state.kLocation.x, 10);
  EXPECT_EQ(state.kLocation.y, 20);
  EXPECT_EQ(state.kLocation.z, 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
}

TEST(SnapLayout, WritingGivesTheSameBytes) {
  SnapGroupLayout layout;
  SSnapedWndState& state = layout[L"Q1"];
  state.kHolderID = L"H";
  state.bSnapped = true;
  state.kLocation = POINT3INT(10, 20, 0);
  Kt::Stream stream;
  WriteSnapGroupLayout(stream, layout);
  std::vector<uint8_t> written(stream.Size());
  ASSERT_TRUE(stream.Pop(written.data(), written.size()));
  EXPECT_EQ(written, kOneWindow);
}

TEST(SnapLayout, BadOrCutStreamsKeepNothing) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a huge count with ten bytes left", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"cut in the location", std::vector<uint8_t>(kOneWindow.begin(), kOneWindow.end() - 1)},
      {"a child count past the end",
       {0x01, 0, 0, 0, 0x00, 0, 0, 0, 0x00, 0, 0, 0, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kt::Stream stream = StreamOf(c.bytes);
    SnapGroupLayout layout;
    layout[L"kept"].kHolderID = L"before";
    EXPECT_FALSE(ReadSnapGroupLayout(stream, layout));
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout.begin()->second.kHolderID, L"before");
  }
}

TEST(SnapLayout, AnEmptyGroupIsACountOfZero) {
  Kt::Stream stream;
  WriteSnapGroupLayout(stream, {});
  EXPECT_EQ(stream.Size(), 4u);
  SnapGroupLayout layout;
  EXPECT_TRUE(ReadSnapGroupLayout(stream, layout));
  EXPECT_TRUE(layout.empty());
}

}  // namespace
