#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kSet = 7;

// Set 7 has two particles for "p_ef_star" and serves effect kinds 1 and 4.
class ItemSetTest : public ActorTest {
 protected:
  ItemSetTest() {
    ActorServices& services = ActorServices::Get();
    services.setParticles = [](int32_t setNo) {
      return setNo == kSet ? std::vector<std::pair<std::string, std::string>>{{"p_ef_star", "ef_a"},
                                                                              {"p_ef_star", "ef_b"}}
                           : std::vector<std::pair<std::string, std::string>>{};
    };
    services.particle = [this](const std::string& name) -> NiAVObject* {
      made.push_back(name);
      return new NiNode;
    };
    services.setItemEffect = [](int32_t setNo, SItemEffect& out) {
      out.iFlags = 5;
      out.kTexts[0] = "set";
      return setNo == kSet;
    };
  }

  ActorCharacter character;
  std::vector<std::string> made;
};

}  // namespace

TEST_F(ItemSetTest, ASetAttachesItsParticlesOnceAndTakesThemAway) {
  QdActor& actor = *character.actor;
  actor.AddSetItemEffect(kSet);
  actor.AddSetItemEffect(kSet);
  EXPECT_EQ(made, (std::vector<std::string>{"ef_a", "ef_b"}));
  ASSERT_EQ(actor.GetEffectMap().at(kSet), (std::vector<int32_t>{500001, 500002}));
  EXPECT_EQ(actor.GetItemEffectMap().size(), 2u);
  EXPECT_EQ(actor.GetItemEffectMap().count(1), 1u);
  EXPECT_EQ(actor.GetItemEffectMap().count(4), 1u);

  actor.RemoveSetItemEffect(kSet);
  EXPECT_EQ(actor.GetEffectMap().count(kSet), 0u);
  EXPECT_TRUE(actor.GetItemEffectMap().empty());
}

TEST_F(ItemSetTest, EffectSerialsGoRoundButPassOverSlotsASetHolds) {
  QdActor& actor = *character.actor;
  actor.AddSetItemEffect(kSet);  // holds 500001 and 500002
  int32_t serial = 0;
  for (int32_t i = 500003; i <= QdActor::kLastEffectSerial; ++i) serial = actor.MakeEffectSerial();
  EXPECT_EQ(serial, QdActor::kLastEffectSerial);
  EXPECT_EQ(actor.MakeEffectSerial(), 500000);
  EXPECT_EQ(actor.MakeEffectSerial(), 500003);
}
