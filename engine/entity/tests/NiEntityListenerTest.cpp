// Listeners hear of the entities they hold, and only of those, also when
// entities and listeners go on different threads.
#include "engine/entity/NiEntityListener.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiPortalComponent.h"

namespace {

class HeardEntities : public NiEntityListener {
 public:
  // Listening has to stop here and not in the base destructor: by then kHeard is gone and a call
  // to EntityGone would no longer reach this class.
  ~HeardEntities() override { StopListening(); }
  void Hold(NiEntityInterface* entity) { Watch(entity); }
  void Drop(NiEntityInterface* entity) { Unwatch(entity); }
  void EntityGone(NiEntityInterface* entity) override { kHeard.push_back(entity); }
  // These entities are on their way out, so the pointers serve for comparison only and must not be
  // followed later.
  std::vector<NiEntityInterface*> kHeard;
};

TEST(NiEntityListener, HearsOnlyTheEntitiesItHolds) {
  HeardEntities kFirst, kSecond;
  NiPointer<NiGeneralEntity> spHeldTwice = new NiGeneralEntity("A", NiTemplateId(), 0);
  NiPointer<NiGeneralEntity> spShared = new NiGeneralEntity("B", NiTemplateId(), 0);
  NiPointer<NiGeneralEntity> spNobodys = new NiGeneralEntity("C", NiTemplateId(), 0);
  // The plain pointers are taken while the entities live, since the smart ones are set to null
  // below and the addresses are still needed for the comparison.
  NiEntityInterface* pkHeldTwice = spHeldTwice;
  NiEntityInterface* pkShared = spShared;
  kFirst.Hold(pkHeldTwice);
  // Holds are counted: after two, one Drop leaves the listener still listening. When the entity
  // goes, it is reported once.
  kFirst.Hold(pkHeldTwice);
  kFirst.Hold(pkShared);
  kSecond.Hold(pkShared);

  spNobodys = nullptr;
  EXPECT_TRUE(kFirst.kHeard.empty());
  kFirst.Drop(pkHeldTwice);  // still held once
  spHeldTwice = nullptr;
  EXPECT_EQ(kFirst.kHeard, std::vector<NiEntityInterface*>{pkHeldTwice});
  EXPECT_TRUE(kSecond.kHeard.empty());

  // This was the first listener's only hold on the shared entity, so now only the second one hears
  // of it.
  kFirst.Drop(pkShared);
  spShared = nullptr;
  EXPECT_EQ(kFirst.kHeard.size(), 1u);
  EXPECT_EQ(kSecond.kHeard, std::vector<NiEntityInterface*>{pkShared});
}

// A listener gone before its entity is not called; a clone holds what its
// original held.
TEST(NiEntityListener, AListenerThatGoesFirstIsForgotten) {
  NiPointer<NiGeneralEntity> spRoom = new NiGeneralEntity("Room", NiTemplateId(), 0);
  NiPointer<NiPortalComponent> spPortal = new NiPortalComponent;
  spPortal->SetEntityPointer("Room", spRoom, 0);
  NiPointer<NiLightComponent> spLight = new NiLightComponent;
  spLight->SetEntityPointer("Affected Entities", spRoom, 0);
  // The clone is made while the room lives and has to listen on its own account, because the light
  // it came from goes before the room does.
  NiPointer<NiComponentInterface> spLightClone = spLight->Clone(false);
  spPortal = nullptr;
  spLight = nullptr;
  spRoom = nullptr;
  NiEntityInterface* pkAffected = nullptr;
  uint32_t uiCount = 9;
  spLightClone->GetElementCount("Affected Entities", uiCount);
  // The list shrinks to nothing when its entity goes. Reading index 0 still succeeds but gives
  // null, so callers must check the pointer as well as the result.
  EXPECT_EQ(uiCount, 0u);
  EXPECT_TRUE(spLightClone->GetEntityPointer("Affected Entities", pkAffected, 0));
  EXPECT_EQ(pkAffected, nullptr);
}

// Entities go on one thread while the components holding them go on
// another.
TEST(NiEntityListener, EntitiesAndListenersMayGoOnDifferentThreads) {
  // Many pairs make it likely that an entity and the portal holding it go at the same moment.
  constexpr int PAIRS = 400;
  std::vector<NiPointer<NiGeneralEntity>> kEntities;
  std::vector<NiPointer<NiPortalComponent>> kPortals;
  for (int i = 0; i < PAIRS; ++i) {
    kEntities.push_back(new NiGeneralEntity("Room", NiTemplateId(), 0));
    kPortals.push_back(new NiPortalComponent);
    kPortals.back()->SetEntityPointer("Room", kEntities.back(), 0);
  }
  // Each thread touches only its own vector. What they share is the record of who listens to whom,
  // and that is what must stand up to both sides changing it.
  std::thread kEntityThread([&kEntities] {
    for (NiPointer<NiGeneralEntity>& spEntity : kEntities) spEntity = nullptr;
  });
  std::thread kPortalThread([&kPortals] {
    for (NiPointer<NiPortalComponent>& spPortal : kPortals) spPortal = nullptr;
  });
  // Both threads use vectors that live on this stack frame, so they must be joined before it ends.
  kEntityThread.join();
  kPortalThread.join();
  // A fresh listener and entity show that the record still works after the two-sided teardown.
  HeardEntities kLater;
  NiPointer<NiGeneralEntity> spLast = new NiGeneralEntity("Last", NiTemplateId(), 0);
  kLater.Hold(spLast);
  NiEntityInterface* pkLast = spLast;
  spLast = nullptr;
  EXPECT_EQ(kLater.kHeard, std::vector<NiEntityInterface*>{pkLast});
}

}  // namespace
