#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/features/dispatch/DispatchActor.h"
#include "rules/player/QdPet.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/WorldFixture.h"

namespace {

TEST(DispatchActorTest, ANamePlateCallReachesTheActor) {
  NiPointer<NameRecordingActor> actor = new NameRecordingActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  port.UpdateName(L"");
  port.UpdateName(L"Rex");
  EXPECT_EQ(actor->names, (std::vector<std::wstring>{L"", L"Rex"}));
}

TEST(DispatchActorTest, SoundsPlayOnTheActorAndAnUnknownParticleIsNotAttached) {
  struct Played {
    int32_t kind;
    std::string id;
    float volume, nearDistance, farDistance;
    NiAVObject* object;
  };
  std::vector<Played> played;
  worldobject::Seams().playSound = [&played](int32_t kind, const std::string& id, float volume, float nearDistance,
                                             float farDistance, NiAVObject* object) {
    played.push_back({kind, id, volume, nearDistance, farDistance, object});
    return true;
  };
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);

  port.AttachToSound("Com_lvup", 0.0f, 80.0f, 180.0f);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].kind, 0);
  EXPECT_EQ(played[0].id, "Com_lvup");
  EXPECT_EQ(played[0].volume, 0.0f);
  EXPECT_EQ(played[0].nearDistance, 80.0f);
  EXPECT_EQ(played[0].farDistance, 180.0f);
  EXPECT_EQ(played[0].object, actor);

  EXPECT_FALSE(port.AttachParticle("no_such_particle", 8382, "char_root", 1.0f));
  EXPECT_FALSE(port.AttachParticleToPoint("no_such_particle", 8382, POINT3(1.0f, 2.0f, 3.0f), 1.0f));
  EXPECT_TRUE(actor->GetAttachedObjects().empty());
  worldobject::Seams() = WorldObjectSeams();
  // The manager's cache goes before the engine's static data does.
  QdParticleMan::Instance().Release();
}

// A pilot over the test's pet unit, which it lets go unreleased.
class ColourPetPilot : public QdPilot {
 public:
  explicit ColourPetPilot(CUnit* unit) { m_pkUnit = unit; }
  ~ColourPetPilot() override { m_pkUnit = nullptr; }
};

TEST(DispatchActorTest, AColourChangeReachesOnlyAPet) {
  QdPet unit;
  ColourPetPilot pilot(&unit);
  NiPointer<QdActorPet> pet = new QdActorPet;
  pet->SetPilot(&pilot);
  pet->SetPetKind(1);
  pet->GetTextureMapToEdit()["pet_body.dds"] = "pet_07.dds";
  DispatchActor port;
  port.Bind(pet, nullptr);
  port.ApplyColor();
  EXPECT_EQ(unit.GetAbil(QdActorPet::kAbilColor), 7) << "read from its texture name";
  pet->SetPilot(nullptr);

  NiPointer<QdActor> plain = new QdActor;
  port.Bind(plain, nullptr);
  port.ApplyColor();
  port.SetMPBarValue(10, 20);  // no gauge: nothing
}

}  // namespace
