// A world joining the render manager's scenes, with the parts the program
// installs to hear of it: the event scripts keep the world's id, and the
// status effects still waiting for actors of the map before are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/join/ClientJoin.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/render/QdRenderMan.h"

namespace {

TEST(WorldJoiningJoinTest, TheEventScriptsKeepItsIdAndTheWaitingStatusEffectsGo) {
  JoinClientParts();
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  const Kt::GUID kGuid = Kt::GUID::Create();
  SStatusEffectAddInfo kWaiting;
  kWaiting.kTargetGuid = kGuid;
  kWaiting.iEffectID = 7;
  kEffects.ReserveAddEffect(kWaiting);
  kEffects.ReserveRemoveEffect(kGuid, 8);
  ASSERT_EQ(kEffects.ReservedCount(), 2u);
  QdRenderMan& kScenes = QdRenderMan::GetInstance();
  const std::vector<std::string> kNeutral = kScenes.NeutralEntries();
  EXPECT_EQ(std::find(kNeutral.begin(), kNeutral.end(), "SetWorldAddedHook"), kNeutral.end());
  const QdRenderMan::SceneFactory kProgramFactory = kScenes.GetSceneFactory();
  kScenes.SetSceneFactory([](const char*, bool, QdRenderMan*, bool& bOwned) -> QdIXmlObject* {
    bOwned = true;
    return new QdWorld;
  });

  ASSERT_NE(kScenes.AddScene("w_join", false), nullptr);
  EXPECT_TRUE(kScenes.InvalidateSceneContainer());
  EXPECT_EQ(kEffects.ReservedCount(), 0u);

  kScenes.RemoveScene("w_join");
  kScenes.InvalidateSceneContainer();
  kScenes.SetSceneFactory(kProgramFactory);
}

}  // namespace
