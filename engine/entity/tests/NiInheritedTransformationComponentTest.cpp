/*
 * Exercises a component that takes an entity's translation, rotation and scale from a source
 * entity, either from its properties or from a named node in its scene. The tests mostly wrap each
 * component in an entity of its own, link the two through the source, and read results through the
 * property interface. A search for a named node reports its failures during UpdateFrame, so those
 * tests update the entity before reading. Switching an inherit flag off turns that value into a
 * local one, which can then be written.
 */
#include "engine/entity/NiInheritedTransformationComponent.h"

#include <gtest/gtest.h>

#include "TestComponent.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiNode.h"

namespace {

// Answers "Scene Root Pointer" with a node the test sets.
class RootHolder : public TestComponent {
 public:
  // With an empty name list the base class knows no property, so the override below is what
  // answers for the scene root.
  RootHolder() : TestComponent({}) {}
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t) override {
    if (name != NiEntityNames::SCENE_ROOT_POINTER) return false;
    // A null root still counts as an answer: the call returns true and hands out null, which the
    // test of replaced roots relies on.
    value = root;
    return true;
  }
  NiPointer<NiNode> root;
};

using Inherited = NiInheritedTransformationComponent;

// The tests go on using the raw component pointer they pass in, so the returned entity has to stay
// alive as long as they do.
NiPointer<NiGeneralEntity> InheritedEntityWith(NiComponentInterface* component) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("E", NiTemplateId(), 1);
  entity->AddComponent(component, false);
  return entity;
}

TEST(InheritedTransformation, FreshComponentAnswersLocalDefaults) {
  NiPointer<Inherited> component = new Inherited;
  // The start values differ from the expected defaults, so a getter that returned true without
  // writing would be caught.
  NiPoint3 t(9, 9, 9);
  NiMatrix3 r;
  float s = 0;
  EXPECT_TRUE(component->GetPoint3("Translation", t, 0));
  EXPECT_TRUE(component->GetMatrix3("Rotation", r, 0));
  EXPECT_TRUE(component->GetFloat("Scale", s, 0));
  EXPECT_EQ(t, NiPoint3(0, 0, 0));
  EXPECT_EQ(r, NiMatrix3::IDENTITY);
  EXPECT_EQ(s, 1.0f);
  EXPECT_FALSE(component->GetFloat("Scale", s, 1));
  bool saved = true;
  component->IsPropertySaved("Scale", saved);
  EXPECT_FALSE(saved);
  // A fresh component inherits its translation, and an inherited value refuses to be written.
  EXPECT_FALSE(component->SetPoint3("Translation", NiPoint3(1, 0, 0), 0));
  // With inheritance off the scale is the component's own value, so it now has to be saved.
  component->SetBool("Inherit Scale", false, 0);
  component->IsPropertySaved("Scale", saved);
  EXPECT_TRUE(saved);
}

TEST(InheritedTransformation, MutualInheritanceEndsInEachLocalValue) {
  auto* a = new Inherited;
  auto* b = new Inherited;
  NiPointer<NiGeneralEntity> ea = InheritedEntityWith(a), eb = InheritedEntityWith(b);
  // A local value can be written only while its inherit flag is off, hence off, write, on again.
  // The different x values, 1 and 2, show whose local value a later read ends in.
  a->SetBool("Inherit Translation", false, 0);
  a->SetPoint3("Translation", NiPoint3(1, 0, 0), 0);
  a->SetBool("Inherit Translation", true, 0);
  b->SetBool("Inherit Translation", false, 0);
  b->SetPoint3("Translation", NiPoint3(2, 0, 0), 0);
  b->SetBool("Inherit Translation", true, 0);
  // These two calls close a loop: a reads from eb and b reads from ea. A read must still end, and
  // through ea it gives a's own x of 1, not b's 2.
  a->SetEntityPointer("Source Entity", eb, 0);
  b->SetEntityPointer("Source Entity", ea, 0);
  NiPoint3 t;
  ea->GetPoint3("Translation", t, 0);
  EXPECT_EQ(t, NiPoint3(1, 0, 0));
  eb->GetPoint3("Translation", t, 0);
  EXPECT_EQ(t, NiPoint3(2, 0, 0));
}

TEST(InheritedTransformation, AttachmentPointIsFollowedAndFrozenWhenLetGo) {
  auto* holder = new RootHolder;
  NiPointer<NiGeneralEntity> source = InheritedEntityWith(holder);
  holder->root = new NiNode(1);
  NiPointer<NiNode> hand = new NiNode(0);
  hand->SetName("Hand");
  hand->SetTranslate(NiPoint3(0, 5, 0));
  NiMatrix3 turned;
  turned.SetRotationAboutZ(0.5f);
  hand->SetRotate(turned);
  holder->root->AttachChild(hand);
  // The follower is compared with world transforms, so the tree must be updated after the hand is
  // attached and placed.
  holder->root->Update(0.0f);
  // The node is named "Hand", so the search has to ignore case for the update to stay free of
  // errors.
  auto* follower = new Inherited(source, "hand");
  NiPointer<NiGeneralEntity> entity = InheritedEntityWith(follower);
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  EXPECT_EQ(errors->GetErrorCount(), 0u);
  NiPoint3 t;
  entity->GetPoint3("Translation", t, 0);
  EXPECT_EQ(t, NiPoint3(0, 5, 0));
  EXPECT_FALSE(follower->SetMatrix3("Rotation", NiMatrix3::IDENTITY, 0));
  // Letting go keeps the rotation in effect at that moment: the local value read next equals the
  // hand's world rotation, and from then on it can be replaced.
  EXPECT_TRUE(follower->SetBool("Inherit Rotation", false, 0));
  NiMatrix3 r;
  follower->GetMatrix3("Rotation", r, 0);
  EXPECT_EQ(r, hand->GetWorldRotate());
  EXPECT_TRUE(follower->SetMatrix3("Rotation", NiMatrix3::IDENTITY, 0));
}

TEST(InheritedTransformation, MissingPointReportsOnceAndRenamingSearchesAgain) {
  auto* holder = new RootHolder;
  NiPointer<NiGeneralEntity> source = InheritedEntityWith(holder);
  holder->root = new NiNode(1);
  // Moving the root off the origin tells a fallback to the root (x of 7) apart from a default
  // translation (x of 0).
  holder->root->SetTranslate(NiPoint3(7, 0, 0));
  holder->root->Update(0.0f);
  auto* follower = new Inherited(source, "Missing");
  NiPointer<NiGeneralEntity> entity = InheritedEntityWith(follower);
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  // The failed search is remembered, so this second update adds no error.
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  ASSERT_EQ(errors->GetErrorCount(), 1u);
  EXPECT_STREQ(errors->GetPropertyName(0), "Attachment Point Name");
  NiPoint3 t;
  entity->GetPoint3("Translation", t, 0);
  EXPECT_EQ(t, NiPoint3(7, 0, 0));  // the scene root itself
  // A new name discards the remembered failure; the next update searches again and raises the
  // count from 1 to 2.
  follower->SetString("Attachment Point Name", "Other", 0);
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  EXPECT_EQ(errors->GetErrorCount(), 2u);
}

TEST(InheritedTransformation, ReplacedRootsAndGoneSourcesAreNotUsed) {
  auto* holder = new RootHolder;
  NiPointer<NiGeneralEntity> source = InheritedEntityWith(holder);
  holder->root = new NiNode(0);
  holder->root->SetTranslate(NiPoint3(7, 0, 0));
  holder->root->Update(0.0f);
  auto* follower = new Inherited(source, "Missing");
  NiPointer<NiGeneralEntity> entity = InheritedEntityWith(follower);
  // This update makes the follower fall back to the old root, and shows that the error handler may
  // be null.
  entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  holder->root = nullptr;  // the source reloads its scene: the old root is gone
  NiPoint3 t(1, 1, 1);
  entity->GetPoint3("Translation", t, 0);
  EXPECT_EQ(t, NiPoint3(0, 0, 0));  // no attachment, the source has no Translation
  // The follower holds no owning reference, so this ends the source's life and the property reads
  // as null. The non-null start value of the result proves that the getter wrote it.
  source = nullptr;
  NiEntityInterface* kept = entity;
  follower->GetEntityPointer("Source Entity", kept, 0);
  EXPECT_EQ(kept, nullptr);
}

}  // namespace
