// The combo advisor follows the registry's local player once the program's
// combo hooks are installed.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientComboHooks.h"
#include "client/app/QdClientComboPlayer.h"
#include "client/app/QdOption.h"
#include "client/app/tests/RegisteredActor.h"
#include "client/ui/QdComboAdvisor.h"
#include "client/world/actions/ActionSeams.h"
#include "engine/system/NiPoint3.h"
#include "rules/units/CUnit.h"

namespace {

// The actor is registered but does not become the player until a test calls BecomePlayer, so a
// test can check the state without a player first. m_kPlayer is never handed the actor; it has to
// find it through the registry.
class ComboPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kActor.IsRegistered());
    // The option store outlives the test, so TearDown puts this value back after a case has
    // overwritten it.
    m_iOldCombo = QdOption::Instance().GetValue("ETC", "USE_OLD_COMBO");
  }
  void TearDown() override {
    QdOption::Instance().SetValue("ETC", "USE_OLD_COMBO", m_iOldCombo, nullptr);
    // GoogleTest runs TearDown before the fixture's members are destroyed, so the registry gives
    // up its player while the actor still exists.
    QdPilotMan::Get().ClearPlayer();
    g_kComboAdvisor.Terminate();
  }
  void BecomePlayer() { ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(m_kActor.Guid())); }
  static void ReadTree() {
    TiXmlDocument kDocument;
    kDocument.Parse("<ROOT><COMBO_TREE_ICON><ACTION ID='a_slash' IconRect='0,0,40,20'/></COMBO_TREE_ICON></ROOT>");
    g_kComboAdvisor.ParseXml(kDocument.RootElement());
  }

  // A monster unit keeps its abilities as set.
  apptest::RegisteredActor m_kActor{UT_MONSTER};
  QdClientComboPlayer m_kPlayer;
  int32_t m_iOldCombo = 0;
};

}  // namespace

TEST_F(ComboPlayerTest, ThePlayerIsTheRegistrysLocalPilotAndItsActor) {
  EXPECT_FALSE(m_kPlayer.HasPilot()) << "no local player yet";
  EXPECT_FALSE(m_kPlayer.HasActor());
  EXPECT_FALSE(m_kPlayer.FacesLeft());
  EXPECT_FALSE(m_kPlayer.IsComboAction("a_slash", true));
  EXPECT_FALSE(m_kPlayer.CanEnter("a_slash"));

  BecomePlayer();
  EXPECT_TRUE(m_kPlayer.HasPilot());
  EXPECT_TRUE(m_kPlayer.HasActor());
  QdPilotMan::Get().GetPlayerUnit()->SetAbil(1, 12);
  EXPECT_EQ(m_kPlayer.AbilityType1(), 12);
  EXPECT_FALSE(m_kPlayer.IsComboAction("a_slash", true)) << "no combo table holds an unknown action";

  // Facing: the z of the path normal crossed with the moving direction.
  m_kActor.Actor().SetPathNormal(NiPoint3(1, 0, 0));
  // (1,0,0) x (0,1,0) has z = 1*1 - 0*0 = 1, which is left; turning the direction to (0,-1,0)
  // gives -1, which is right.
  m_kActor.Actor().SetMovingDir(NiPoint3(0, 1, 0));
  EXPECT_TRUE(m_kPlayer.FacesLeft());
  m_kActor.Actor().SetMovingDir(NiPoint3(0, -1, 0));
  EXPECT_FALSE(m_kPlayer.FacesLeft());

  // The actor counts only while it has its pilot.
  QdPilot* pkPilot = m_kActor.Actor().GetPilot();
  // Just the actor's link is cut. The registry keeps its local pilot, so HasPilot stays true while
  // HasActor turns false.
  m_kActor.Actor().SetPilot(nullptr);
  EXPECT_TRUE(m_kPlayer.HasPilot());
  EXPECT_FALSE(m_kPlayer.HasActor());
  m_kActor.Actor().SetPilot(pkPilot);
}

TEST_F(ComboPlayerTest, TheOldComboModeIsTheOptionAtOne) {
  const struct {
    int32_t value;
    bool old;
  } cases[] = {{0, false}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    // The value 2 tells a comparison with 1 from a test for non-zero.
    QdOption::Instance().SetValue("ETC", "USE_OLD_COMBO", c.value, nullptr);
    EXPECT_EQ(m_kPlayer.UsesOldCombo(), c.old) << c.value;
  }
}

TEST_F(ComboPlayerTest, TheInstalledHooksShowTheLocalPlayersEnteredAction) {
  InstallComboAdvisorHooks();
  g_kComboAdvisor.Init();
  ReadTree();
  const ActionSeams& kSeams = ActionSeams::Get();
  ASSERT_TRUE(kSeams.comboNewActionEnter);
  // The advisor is initialised and has its icon tree by now, so the missing player is what keeps
  // the chain empty.
  kSeams.comboNewActionEnter("a_slash", false);
  EXPECT_TRUE(g_kComboAdvisor.Chain().empty()) << "without a local player's actor nothing is kept";

  BecomePlayer();
  m_kActor.Actor().SetPathNormal(NiPoint3(1, 0, 0));
  m_kActor.Actor().SetMovingDir(NiPoint3(0, -1, 0));
  kSeams.comboNewActionEnter("a_slash", false);
  ASSERT_EQ(g_kComboAdvisor.Chain().size(), 1u);
  EXPECT_EQ(g_kComboAdvisor.Chain().back()->side, 1) << "facing right shows the right key";

  // Ability 10 is the first value that hides the action. The reset drops the entry made above,
  // which would otherwise still be in the chain and fail the empty check.
  QdPilotMan::Get().GetPlayerUnit()->SetAbil(1, 10);
  g_kComboAdvisor.ResetComboAdvisor();
  kSeams.comboNewActionEnter("a_slash", false);
  EXPECT_TRUE(g_kComboAdvisor.Chain().empty()) << "an action outside the combo tables shows below ability 10 only";
}
