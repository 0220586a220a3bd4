// The program's installation joins the help system: the local player's
// progress is read when the player is set, from the folder of the realm
// whose channel list was shown at log-in, and saved when the player is forgotten (also by the
// disconnect flush, which then resets it); the world's
// happenings reach the help objects; the guide GUID is the help system's.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/join/ClientJoin.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/TempDir.h"

namespace {

// What the test sets in the program-wide parts goes back, whatever its
// outcome.
class HelpJoinTest : public ::testing::Test {
 protected:
  void TearDown() override {
    g_kHelpSystem.ResetActivatingCount();
    g_kHelpSystem.SetHelperGuid(Kt::GUID::NullData());
    if (QdPilotMan::Get().FindPilot(m_kGuid) != nullptr) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(m_kGuid);
    }
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    QdLoginRoad::Instance().RealmManager().Clear();
    g_kHelpSystem.SetRealmNo(0);
    g_iUseAddUnitThread = 0;
    ::unsetenv("XDG_DOCUMENTS_DIR");
  }

  // The program joined, one help object (ID 5, "Trigger" "gate"), the
  // channels of realm 4 "Ember" shown and the player "Mira" set, with the documents folder in
  // the test folder.
  void EnterPlayer(const vtest::TempDir& kDir) {
    JoinClientParts();
    ::setenv("XDG_DOCUMENTS_DIR", (kDir / "docs").c_str(), 1);
    CONT_REALM_ROW kRealms;
    kRealms[4] = SRealmRow{4, L"Ember"};
    ASSERT_TRUE(QdLoginRoad::Instance().RealmManager().Init(kRealms, CONT_SERVER_LIST()));
    // The realm's channel list, as the realm window shows it.
    ASSERT_TRUE(QdLoginRoad::Instance().Hooks().channelListShown);
    QdLoginRoad::Instance().Hooks().channelListShown(4);
    TiXmlDocument kObjects;
    kObjects.Parse("<HELP><HELP_OBJECT ID='5' Condition='Trigger' Value='gate'/></HELP>");
    g_kHelpSystem.Initialize(&kObjects, nullptr);
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, m_kGuid));
    pkPilot->SetName(L"Mira");
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(QdPilotMan::Get().InsertPilot(m_kGuid, pkPilot));
    g_iUseAddUnitThread = 0;
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(m_kGuid));
  }

  const Kt::GUID m_kGuid = Kt::GUID::Create();
};

}  // namespace

TEST_F(HelpJoinTest, ThePlayersProgressFollowsThePilotRegistry) {
  vtest::TempDir kDir;
  ASSERT_NO_FATAL_FAILURE(EnterPlayer(kDir));
  const Kt::GUID& kGuid = m_kGuid;
  EXPECT_EQ(g_kHelpSystem.GetLoadedPlayerGuid(), kGuid);

  QdClientWorldServices kWorld;
  kWorld.NotifyHelp("Trigger", "GATE");
  EXPECT_EQ(g_kHelpSystem.GetHelpObject(5, false)->m_iActivatingCount, 1);
  const Kt::GUID kGuide = Kt::GUID::Create();
  g_kHelpSystem.SetHelperGuid(kGuide);
  EXPECT_EQ(ActorUtilSeams::Get().guideGuid(), kGuide);

  QdPilotMan::Get().ClearPlayer();
  const std::string kFile = kDir / "docs/Vaelorn/Users/Mira_Ember/HelpInfo.Dat";
  EXPECT_EQ(vtest::ReadFile(kFile), std::string("\x00\x00\x01\x00\x05\x00\x00\x00\x00\x01\x00\x00\x00", 13));

  ASSERT_TRUE(QdShutDownRegistry::Instance().IsFilled(QdShutDownRegistry::HELP_SYSTEM));
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::HELP_SYSTEM);
  EXPECT_TRUE(g_kHelpSystem.GetObjects().empty());
}

// The disconnect flush forgets the local player (which saves the progress)
// before the help system forgets its player and the counts.
TEST_F(HelpJoinTest, TheDisconnectFlushSavesTheProgressThenForgetsIt) {
  vtest::TempDir kDir;
  ASSERT_NO_FATAL_FAILURE(EnterPlayer(kDir));
  QdClientWorldServices().NotifyHelp("Trigger", "gate");
  ASSERT_TRUE(QdResetRegistry::Instance().IsFilled(QdResetRegistry::HELP_PLAYER));
  QdResetRegistry::Instance().RunRange(QdResetRegistry::LOCAL_PLAYER, QdResetRegistry::HELP_PLAYER);
  const std::string kFile = kDir / "docs/Vaelorn/Users/Mira_Ember/HelpInfo.Dat";
  EXPECT_EQ(vtest::ReadFile(kFile), std::string("\x00\x00\x01\x00\x05\x00\x00\x00\x00\x01\x00\x00\x00", 13))
      << "saved with the count";
  EXPECT_EQ(g_kHelpSystem.GetHelpObject(5, false)->m_iActivatingCount, 0);
  EXPECT_EQ(g_kHelpSystem.GetLoadedPlayerGuid(), Kt::GUID::NullData());
}
