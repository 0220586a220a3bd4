/*
 * Checks the entity model: when components may join or leave, how an entity passes property calls
 * to its components, and what cloning and setting a master do. Test components with chosen
 * property names, required names and template ids stand in for real ones. An entity answers a
 * property through the first component that has it. Masters link entities to entities and
 * components to components, the latter matched by template id.
 */
#include "engine/entity/NiGeneralEntity.h"

#include <gtest/gtest.h>

#include "TestComponent.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiRenderContext.h"

namespace {

// An entity holding the given components, held by the test.
NiPointer<NiGeneralEntity> GeneralEntityWith(std::initializer_list<NiComponentInterface*> components) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity(NiFixedString("e"), NiTemplateId(), 0);
  // Passing false skips the join rules. FirstComponentAnswersANameBothWays depends on this,
  // because its second component repeats "A" and a checked add would refuse the clash.
  for (NiComponentInterface* component : components) entity->AddComponent(component, false);
  return entity;
}

TEST(EntityModel, JoinRules) {
  struct Case {
    const char* what;
    std::vector<const char*> present;  // names of the entity's one component
    std::vector<const char*> names, required;
    bool joins;
  };
  // Joining needs two things: none of the new names may already be on the entity, and each
  // required name must be. "plane without Scale" fails on the second, since Scale is missing from
  // the two names present.
  const Case cases[] = {
      {"clash", {"BoxSize"}, {"BoxSize"}, {}, false},
      {"portal without PlaneSize", {"Translation"}, {"Room"}, {"PlaneSize"}, false},
      {"room with BoxSize", {"BoxSize"}, {"Portals"}, {"BoxSize"}, true},
      {"plane with transform", {"Translation", "Rotation", "Scale"}, {"PlaneSize"}, {"Translation", "Rotation", "Scale"}, true},
      {"plane without Scale", {"Translation", "Rotation"}, {"PlaneSize"}, {"Translation", "Rotation", "Scale"}, false},
      {"nothing asked, empty entity", {}, {"A"}, {}, true},
      {"something asked, empty entity", {}, {"A"}, {"B"}, false},
  };
  for (const Case& c : cases) {
    NiPointer<NiGeneralEntity> entity = GeneralEntityWith({});
    // A component without names would still be a component, so the empty cases add none at all.
    if (!c.present.empty()) entity->AddComponent(new TestComponent(c.present), false);
    // Held by a smart pointer because a refused add leaves the entity holding nothing.
    NiPointer<NiComponentInterface> joining = new TestComponent(c.names, c.required);
    // Asked before the add, while the component's own names are not yet on the entity to clash
    // with.
    EXPECT_EQ(joining->CanJoinEntity(entity), c.joins) << c.what;
    EXPECT_EQ(entity->AddComponent(joining, true), c.joins) << c.what;
  }
}

TEST(EntityModel, LeaveRules) {
  auto* plane = new TestComponent({"PlaneSize"});
  auto* portal = new TestComponent({"Room"}, {"PlaneSize"});
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({plane, portal});
  // portal requires PlaneSize, which plane provides, so plane is stuck until portal has gone. That
  // is why the removals below take portal first.
  EXPECT_FALSE(plane->CanLeaveEntity(entity));
  EXPECT_FALSE(entity->RemoveComponent(plane, true));
  EXPECT_TRUE(portal->CanLeaveEntity(entity));
  NiPointer<NiComponentInterface> stranger = new TestComponent({"X"});
  // A component that is not on the entity can't leave it, even though nothing depends on it.
  EXPECT_FALSE(stranger->CanLeaveEntity(entity));
  EXPECT_TRUE(entity->RemoveComponent(portal, true));
  EXPECT_TRUE(entity->RemoveComponent(plane, true));
}

TEST(EntityModel, KindsNamesAndUnknownProperties) {
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({});
  NiPointer<NiComponentInterface> component = new TestComponent({"A"});
  EXPECT_EQ(entity->GetInterfaceKind(), NiFixedString("Entity Interface"));
  EXPECT_EQ(component->GetInterfaceKind(), NiFixedString("Component Interface"));
  EXPECT_EQ(entity->GetTypeName(), NiFixedString("NiGeneralEntity"));
  PropertyNameList names;
  entity->GetPropertyNames(names);
  EXPECT_TRUE(names.empty());
  float value = 7;
  EXPECT_FALSE(entity->GetFloat("A", value, 0));
  // An unknown name must leave the caller's value untouched.
  EXPECT_EQ(value, 7);
  bool saved = true;
  EXPECT_FALSE(entity->IsPropertySaved("A", saved));
}

TEST(EntityModel, SavedIsOwnAndWritable) {
  auto* component = new TestComponent({"A"});
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({component});
  bool saved = false;
  EXPECT_TRUE(entity->IsPropertySaved("A", saved));
  EXPECT_TRUE(saved);
  // saved is still true from the call above, so the false below must have been written by the
  // second query.
  component->readOnly = true;
  EXPECT_TRUE(entity->IsPropertySaved("A", saved));
  EXPECT_FALSE(saved);
}

TEST(GeneralEntity, FirstComponentAnswersANameBothWays) {
  auto* first = new TestComponent({"A"});
  auto* second = new TestComponent({"A", "B"});
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({first, second});
  EXPECT_TRUE(entity->SetFloat("A", 3, 0));
  float value = 0;
  EXPECT_TRUE(first->GetFloat("A", value, 0));
  EXPECT_EQ(value, 3);
  EXPECT_TRUE(second->GetFloat("A", value, 0));
  // The write of 3 stopped at first; second has an "A" too but keeps its 0.
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(entity->SetFloat("B", 4, 0));
  bool is = false;
  EXPECT_TRUE(entity->IsComponentProperty("B", is));
  EXPECT_TRUE(is);
  is = false;
  EXPECT_FALSE(entity->IsComponentProperty("C", is));
  EXPECT_FALSE(is);
}

TEST(GeneralEntity, RemovingMovesTheLastIntoTheGap) {
  auto *a = new TestComponent({"A"}), *b = new TestComponent({"B"}), *c = new TestComponent({"C"});
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({a, b, c});
  // The order goes from a, b, c to c, b: the last component fills the hole, so indexes held across
  // a removal may name a different component.
  EXPECT_TRUE(entity->RemoveComponentAt(0, false));
  ASSERT_EQ(entity->GetComponentCount(), 2u);
  EXPECT_EQ(entity->GetComponentAt(0), c);
  EXPECT_EQ(entity->GetComponentAt(1), b);
  EXPECT_EQ(entity->GetComponentAt(2), nullptr);
  EXPECT_FALSE(entity->RemoveComponentAt(5, false));
}

TEST(GeneralEntity, HiddenEntitiesStillUpdateButAddNothing) {
  auto* component = new TestComponent({"A"});
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({component});
  entity->SetHidden(true);
  NiRenderContext context;
  entity->AddToVisibleSet(context, nullptr);
  entity->UpdateFrame(nullptr, 1.0f, nullptr, nullptr);
  EXPECT_EQ(component->visibleCalls, 0);
  EXPECT_EQ(component->updates, 1);
  // Components are given the entity itself as parent. The casts bring both sides to the same
  // pointer type for the comparison.
  EXPECT_EQ(component->lastParent, static_cast<NiPropertyInterface*>(entity.operator NiGeneralEntity*()));
}

TEST(GeneralEntity, CloneResetsTheMakersAttributes) {
  NiPointer<NiGeneralEntity> source = GeneralEntityWith({new TestComponent({"A"}, {}, 1)});
  source->SetHidden(true);
  source->SetObjectType("Tree");
  source->SetUsePhysX(true);
  source->SetRandomAni(true);
  // The source's changed attributes must not carry over in either mode: "Tree" becomes "Object"
  // and the flags are cleared. inherit decides the links alone: with true, the clone and its
  // component get masters; with false, neither does.
  for (bool inherit : {true, false}) {
    NiPointer<NiEntityInterface> clone = source->Clone("copy", inherit);
    EXPECT_EQ(clone->GetName(), NiFixedString("copy"));
    EXPECT_EQ(clone->GetMaster(), inherit ? static_cast<NiEntityInterface*>(source.operator NiGeneralEntity*()) : nullptr);
    EXPECT_FALSE(clone->IsHidden());
    EXPECT_EQ(clone->GetObjectType(), NiFixedString("Object"));
    EXPECT_EQ(clone->GetOptimization(), NiFixedString("0"));
    EXPECT_EQ(clone->GetAlphaGroup(), NiFixedString("0"));
    EXPECT_EQ(clone->GetPostfixTexture(), NiFixedString(""));
    EXPECT_FALSE(clone->GetUsePhysX());
    EXPECT_FALSE(clone->GetRandomAni());
    ASSERT_EQ(clone->GetComponentCount(), 1u);
    EXPECT_EQ(clone->GetComponentAt(0)->GetMaster() != nullptr, inherit);
  }
}

TEST(GeneralEntity, FactoryEntityStartsWithNullTexts) {
  NiPointer<NiPropertyInterface> made = NiComponentFactory::Get()->Create("NiGeneralEntity");
  ASSERT_NE(made, nullptr);
  // static_cast does no run-time check, so this relies on the factory name giving exactly this
  // type.
  auto* entity = static_cast<NiGeneralEntity*>(static_cast<NiPropertyInterface*>(made));
  // Unlike a clone, which starts with "Object" and "0", an entity from the factory has null texts,
  // so readers must handle both.
  EXPECT_FALSE(entity->GetObjectType().Exists());
  EXPECT_FALSE(entity->GetOptimization().Exists());
  EXPECT_EQ(NiComponentFactory::Get()->Create("nigeneralentity"), nullptr);
}

TEST(GeneralEntity, SetMasterPairsComponentsByTemplateId) {
  auto* masterA = new TestComponent({"A"}, {}, 1);
  auto* masterB = new TestComponent({"B"}, {}, 2);
  NiPointer<NiGeneralEntity> master = GeneralEntityWith({masterA, masterB});
  auto* ownA = new TestComponent({"A"}, {}, 1);
  auto* ownC = new TestComponent({"C"}, {}, 3);
  NiPointer<NiGeneralEntity> entity = GeneralEntityWith({ownA, ownC});
  // Template id 1 is on both sides, so ownA stays and gets masterA as its master. Id 3 has no
  // partner in the master, so ownC is dropped and must not be used afterwards. Id 2 is missing
  // here, so a new component linked to masterB is added, giving two in all.
  entity->SetMaster(master);
  EXPECT_EQ(entity->GetMaster(), static_cast<NiEntityInterface*>(master.operator NiGeneralEntity*()));
  ASSERT_EQ(entity->GetComponentCount(), 2u);
  EXPECT_EQ(entity->GetComponentAt(0), ownA);
  EXPECT_EQ(ownA->GetMaster(), masterA);
  EXPECT_EQ(entity->GetComponentAt(1)->GetMaster(), masterB);
  // Written after linking, to show that the added component reads through to masterB rather than
  // holding an early copy.
  masterB->SetFloat("B", 9, 0);
  float value = 0;
  EXPECT_TRUE(entity->GetFloat("B", value, 0));
  EXPECT_EQ(value, 9);
  // Clearing the master cuts the links of the entity and ownA but removes no components.
  entity->SetMaster(nullptr);
  EXPECT_EQ(entity->GetComponentCount(), 2u);
  EXPECT_EQ(ownA->GetMaster(), nullptr);
  EXPECT_EQ(entity->GetMaster(), nullptr);
}

}  // namespace
