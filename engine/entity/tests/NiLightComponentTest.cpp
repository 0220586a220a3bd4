/*
 * Checks how the light component builds a scene light from its properties and keeps it in step
 * with them. The light is created in UpdateFrame, so the tests set properties, update the entity
 * and then inspect the light; a change of type drops it until the next update. Affected entities
 * sit in an array that may hold nulls, and their scene nodes reach the light in an update made
 * after those entities have built nodes of their own.
 */
#include "engine/entity/NiLightComponent.h"

#include <gtest/gtest.h>

#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"

namespace {

// An entity with a transformation and a light component.
struct Lamp {
  Lamp() : entity(new NiGeneralEntity("Lamp", NiTemplateId(), 2)), light(new NiLightComponent) {
    // Supplies the placement that the light looks for in its entity; the last test shows the three
    // errors raised without it.
    entity->AddComponent(new NiTransformationComponent, false);
    entity->AddComponent(light, false);
  }
  NiPointer<NiGeneralEntity> entity;
  // A plain pointer into the entity, valid only while the entity keeps the component.
  NiLightComponent* light;
};

TEST(LightComponent, DefaultBuildsASpotLightWithItsSettings) {
  Lamp lamp;
  NiPoint3 direction(1, 1, 1);
  // The direction can be asked for before any light exists and then reads as the zero vector.
  EXPECT_TRUE(lamp.light->GetPoint3("Direction", direction, 0));
  EXPECT_EQ(direction, NiPoint3(0, 0, 0));
  lamp.entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  auto* spot = NiDynamicCast<NiSpotLight>(lamp.light->GetLight());
  // Stops the test on a light of another kind, before the checks below would follow a null
  // pointer.
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetDimmer(), 1.0f);
  EXPECT_EQ(spot->GetAmbientColor(), NiColor(0, 0, 0));
  EXPECT_EQ(spot->GetDiffuseColor(), NiColor(1, 1, 1));
  EXPECT_EQ(spot->GetConstantAttenuation(), 1.0f);
  EXPECT_EQ(spot->GetSpotAngle(), 22.5f);
  EXPECT_EQ(spot->GetInnerSpotAngle(), 21.5f);
  EXPECT_EQ(spot->GetSpotExponent(), 1.0f);
  NiObject* root = nullptr;
  EXPECT_TRUE(lamp.entity->GetObjectPointer("Scene Root Pointer", root, 0));
  // The light itself serves as the scene root; there is no node around it.
  EXPECT_EQ(root, spot);
  bool saved = true;
  lamp.light->IsPropertySaved("Direction", saved);
  EXPECT_FALSE(saved);
}

TEST(LightComponent, TypeChangeRebuildsAndSpotAngleSetsBothCones) {
  Lamp lamp;
  lamp.entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  // One write sets both cones: the outer angle becomes 30 and the inner one 0, in place of the
  // defaults 22.5 and 21.5.
  EXPECT_TRUE(lamp.light->SetFloat("Spot Angle", 30.0f, 0));
  float outer = 0, inner = 1;
  lamp.light->GetFloat("Spot Angle (Outer)", outer, 0);
  lamp.light->GetFloat("Spot Angle (Inner)", inner, 0);
  EXPECT_EQ(outer, 30.0f);
  EXPECT_EQ(inner, 0.0f);
  // An unknown type name is refused, so the light keeps its type.
  EXPECT_FALSE(lamp.light->SetString("Light Type", "Torch", 0));
  EXPECT_TRUE(lamp.light->SetString("Light Type", "Point", 0));
  // The old light is let go as soon as the type changes, and the getter gives null until the next
  // update builds the new one.
  EXPECT_EQ(lamp.light->GetLight(), nullptr);
  lamp.entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  auto* point = NiDynamicCast<NiPointLight>(lamp.light->GetLight());
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(NiDynamicCast<NiSpotLight>(lamp.light->GetLight()), nullptr);
  EXPECT_EQ(point->GetConstantAttenuation(), 1.0f);
}

TEST(LightComponent, AffectedEntitiesGrowTrimAndAreBounded) {
  NiPointer<NiLightComponent> light = new NiLightComponent;
  NiPointer<NiGeneralEntity> target = new NiGeneralEntity;
  // Writing at index 3 of an empty array makes it four long, with nulls at 0 to 2.
  EXPECT_TRUE(light->SetEntityPointer("Affected Entities", target, 3));
  uint32_t count = 0;
  light->GetElementCount("Affected Entities", count);
  EXPECT_EQ(count, 4u);
  NiEntityInterface* entry = target;
  EXPECT_TRUE(light->GetEntityPointer("Affected Entities", entry, 1));
  EXPECT_EQ(entry, nullptr);
  // The direct accessors see the same array, null entries and all.
  EXPECT_EQ(light->GetAffectedEntityCount(), 4u);
  EXPECT_EQ(light->GetAffectedEntityAt(3), target);
  EXPECT_EQ(light->GetAffectedEntityAt(1), nullptr);
  // An index past the end gives null instead of reading outside the array.
  EXPECT_EQ(light->GetAffectedEntityAt(4), nullptr);
  // Clearing the last entry leaves nothing but nulls, and trailing nulls are trimmed, so the count
  // falls from 4 straight to 0.
  EXPECT_TRUE(light->SetEntityPointer("Affected Entities", nullptr, 3));
  EXPECT_EQ(light->GetAffectedEntityCount(), 0u);
  light->GetElementCount("Affected Entities", count);
  EXPECT_EQ(count, 0u);
  // The array grows to whatever index is written, so an upper limit keeps one call from creating
  // tens of thousands of empty slots.
  EXPECT_FALSE(light->SetEntityPointer("Affected Entities", target, 70000));
  light->SetEntityPointer("Affected Entities", target, 0);
  target = nullptr;  // the entity goes: the light forgets it
  light->GetElementCount("Affected Entities", count);
  EXPECT_EQ(count, 0u);
}

TEST(LightComponent, AffectsTheNodesOfItsEntitiesOnceTheyExist) {
  Lamp lamp;
  NiPointer<NiGeneralEntity> door = new NiGeneralEntity("Door", NiTemplateId(), 2);
  door->AddComponent(new NiTransformationComponent, false);
  auto* plane = new NiPlaneComponent;
  door->AddComponent(plane, false);
  lamp.light->SetEntityPointer("Affected Entities", door, 0);
  lamp.entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);  // the door has no node yet
  EXPECT_EQ(lamp.light->GetLight()->GetAffectedNodeList().GetSize(), 0u);
  // The plane builds its node in the door's own update, so the door must be updated before the
  // lamp can pick that node up.
  door->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  lamp.entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  ASSERT_EQ(lamp.light->GetLight()->GetAffectedNodeList().GetSize(), 1u);
  const auto& nodes = lamp.light->GetLight()->GetAffectedNodeList();
  EXPECT_EQ(nodes.Get(nodes.GetHeadPos()), plane->GetSceneRoot());
  // Removing an entity takes its node off the light at once, with no update in between.
  lamp.light->SetEntityPointer("Affected Entities", nullptr, 0);
  EXPECT_EQ(lamp.light->GetLight()->GetAffectedNodeList().GetSize(), 0u);
}

TEST(LightComponent, MissingPlacementIsReportedPerProperty) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Bare", NiTemplateId(), 1);
  entity->AddComponent(new NiLightComponent, false);
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  // The missing translation, rotation and scale each get an error of their own.
  EXPECT_EQ(errors->GetErrorCount(), 3u);
}

}  // namespace
