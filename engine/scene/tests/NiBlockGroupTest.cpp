/*
 * Checks a use-counted block that hands out consecutive arrays: each successful TakeArray moves
 * the cursor and adds one use, and the ReleaseArray that drops the last use deletes the group.
 */
#include "engine/scene/NiBlockGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(NiBlockGroup, EmptyGroupHasNoBlock) {
  auto* pkGroup = new NiBlockGroup(0);
  EXPECT_EQ(pkGroup->GetBlock(), nullptr);
  EXPECT_EQ(pkGroup->GetCursor(), nullptr);
  EXPECT_EQ(pkGroup->GetUseCount(), 0u);
  EXPECT_EQ(pkGroup->TakeArray(4), nullptr);
  // No array was taken, so no release will delete the group; the test has to.
  delete pkGroup;
}

TEST(NiBlockGroup, ArraysAreConsecutiveAndTheLastReleaseFreesTheGroup) {
  auto* pkGroup = new NiBlockGroup(28);
  const char* pcBlock = pkGroup->GetBlock();
  EXPECT_EQ(pkGroup->TakeArray(12), pcBlock);
  EXPECT_EQ(pkGroup->TakeArray(16), pcBlock + 12);
  EXPECT_EQ(pkGroup->GetCursor(), pcBlock + 28);
  EXPECT_EQ(pkGroup->GetUseCount(), 2u);
  // Nothing is handed out past the block's end.
  EXPECT_EQ(pkGroup->TakeArray(1), nullptr);
  EXPECT_EQ(pkGroup->GetUseCount(), 2u);
  pkGroup->ReleaseArray();
  EXPECT_EQ(pkGroup->GetUseCount(), 1u);
  pkGroup->ReleaseArray();  // deletes the group; the sanitizer checks the rest
}

}  // namespace
