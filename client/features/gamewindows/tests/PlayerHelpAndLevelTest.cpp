// The help progress of the player's character goes to its file, then the
// cached level follows the player's unit; without a player nothing does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/app/QdPlayerLevelCache.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/help/tests/HelpFixture.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

std::string FileBytes(const char* pcHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(pcHex);
  return std::string(kBytes.begin(), kBytes.end());
}

class PlayerHelpAndLevelTest : public HelpFixture {
 protected:
  void TearDown() override {
    QdPlayerLevelCache::Clear();
    HelpFixture::TearDown();
  }
};

TEST_F(PlayerHelpAndLevelTest, TheHelpFileIsSavedThenTheLevelCached) {
  Load("<HELP><HELP_OBJECT ID='5' Condition='OpenUI' Value='a'/></HELP>");
  QdPlayerLevelCache::Clear();
  lwNet::SavePlayerHelpAndLevel();
  int32_t iLevel = 0;
  EXPECT_FALSE(QdPlayerLevelCache::GetLevel(iLevel)) << "no player";

  // The player's folder is known once its file was read.
  vtest::WriteFile(Folder("Ash") + "HelpInfo.Dat", "");
  BecomePlayer(23);
  Help().LoadHelpInfoFile(m_kGuid);
  Help().GetHelpObject(5, false)->m_iActivatingCount = 2;
  lwNet::SavePlayerHelpAndLevel();
  ASSERT_TRUE(QdPlayerLevelCache::GetLevel(iLevel));
  EXPECT_EQ(iLevel, 23);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat"), FileBytes("00 00 01 00 05 00 00 00 00 02 00 00 00"));
}

}  // namespace
