// Arrays of smart pointers in one engine block.
#include "engine/scene/NiPointerArray.h"

#include <gtest/gtest.h>

#include "engine/scene/NiNode.h"

namespace {

TEST(NiPointerArray, HoldsOneReferencePerElementAndReleasesThemAll) {
  // A count of zero still returns a real block that must be deleted; null is kept for failure.
  NiPointer<NiNode>* pkEmpty = NewPointerArray<NiNode>(0);
  ASSERT_TRUE(pkEmpty);
  EXPECT_EQ(GetPointerArrayCount(pkEmpty), 0u);
  DeletePointerArray(pkEmpty);

  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiNode>* pkArray = NewPointerArray<NiNode>(3);
  ASSERT_TRUE(pkArray);
  EXPECT_EQ(GetPointerArrayCount(pkArray), 3u);
  EXPECT_FALSE(pkArray[2]);
  pkArray[0] = spNode;
  pkArray[2] = spNode;
  // One reference is spNode's own and two come from the slots.
  EXPECT_EQ(spNode->GetRefCount(), 3u);
  DeletePointerArray(pkArray);
  EXPECT_EQ(spNode->GetRefCount(), 1u);
  DeletePointerArray<NiNode>(nullptr);
  // With 4-byte pointers this count needs 2^32 bytes, which wraps to 0 in 32 bits.
  EXPECT_EQ(NewPointerArray<NiNode>(0x40000000u), nullptr);
}

}  // namespace
