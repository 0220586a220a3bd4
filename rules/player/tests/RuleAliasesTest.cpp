// The other names of the game rules reach the same code.
#include "rules/player/RuleAliases.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(RuleAliases, NamesAgree) {
  static_assert(std::is_same_v<SPlayerBaseInfo, SPlayerBasicInfo>);
  static_assert(std::is_same_v<QdEmporiaRequirement, SMercenaryLimit>);
  static_assert(std::is_same_v<SPvPRankingEntry, SPvPRankingUser>);
  EXPECT_TRUE(QdQuestInfoUtil::IsQuestResultCause(8));
  EXPECT_FALSE(QdQuestInfoUtil::IsValidQuestType(99));
  EXPECT_TRUE(QdQuestInfoUtil::IsValidQuestType(1));
  QdJobSkillLocationMgr spots;
  EXPECT_EQ(spots.Size(), 0u);
}

}  // namespace
