// A breakable map object takes its place in the stack of its group GUID
// through the program's hook, and leaves it again.
#include <gtest/gtest.h>

#include "client/actor/ActorServices.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/actor/QdActor.h"
#include "client/world/effects/IBreakableObject.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"
#include "client/world/render/QdCircleShadow.h"
#include "engine/scene/NiNode.h"
#include "rules/units/QdObjectUnit.h"

namespace {

class StackPilot : public QdPilot {
 public:
  explicit StackPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~StackPilot() override { m_pkUnit = nullptr; }
};

class MapObjectHooksTest : public ::testing::Test {
 protected:
  ~MapObjectHooksTest() override {
    object->SetPilot(nullptr);
    QdBreakableObjectGroupMan::Instance().Clear();
  }

  apptest::SavedActorHooks saved;
  QdObjectUnit unit;
  StackPilot pilot{&unit};
  NiPointer<QdObject> object = new QdObject;
};

}  // namespace

TEST_F(MapObjectHooksTest, ALoadedBreakableObjectStandsInItsGroupUntilBroken) {
  InstallMapObjectActorServices(ActorServices::Get());
  const Kt::GUID group = Kt::GUID::Create();
  unit.SetObjectFlag(QdObjectUnit::kBreakable);
  // The group record comes with the unit's creation; its definition is
  // missing here, so the creation reports a failure after taking it.
  SObjectUnitInfo info;
  info.kLink = {group, 3};
  info.iObjectFlag = QdObjectUnit::kBreakable;
  unit.Create(&info);
  pilot.SetWorldObject(object);
  object->SetPilot(&pilot);
  object->BeforeUse();
  ASSERT_EQ(object->GetParentGroupGUID(), group);

  object->DoLoadingComplete();
  const QdBreakableObjectGroupMan::Group* pkGroup = QdBreakableObjectGroupMan::Instance().FindGroup(group);
  ASSERT_NE(pkGroup, nullptr);
  ASSERT_EQ(pkGroup->GetObjects().size(), 1u);
  EXPECT_EQ(pkGroup->GetObjects().front()->GetStackIndex(), 3);
  object->Break();
  EXPECT_TRUE(pkGroup->GetObjects().empty());
  object->BeforeCleanUp();  // already out: nothing to leave
  EXPECT_TRUE(pkGroup->GetObjects().empty());
}

TEST_F(MapObjectHooksTest, AnActorsShadowsHangUnderItsShadowNodesOrUnderItself) {
  InstallMapObjectActorServices(ActorServices::Get());
  auto countShadows = [](NiNode* node) {
    int count = 0;
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i) count += NiDynamicCast<QdCircleShadow>(node->GetAt(i)) != nullptr ? 1 : 0;
    return count;
  };
  // Two shadow nodes: a shadow under each, none for the actor.
  NiPointer<QdActor> marked = new QdActor;
  NiPointer<NiNode> left = new NiNode;
  NiPointer<NiNode> right = new NiNode;
  left->SetName("circle_shadow");
  right->SetName("ladder_shadow");
  marked->AttachChild(left);
  marked->AttachChild(right);
  marked->InitShadow();
  EXPECT_EQ(countShadows(left), 1);
  EXPECT_EQ(countShadows(right), 1);
  EXPECT_EQ(countShadows(marked), 0);

  // None: one shadow of the actor's own, hidden while the flag says so.
  NiPointer<QdActor> plain = new QdActor;
  plain->SetHideShadow(true);
  plain->InitShadow();
  ASSERT_EQ(countShadows(plain), 1);
  for (uint32_t i = 0; i < plain->GetArrayCount(); ++i) {
    if (NiDynamicCast<QdCircleShadow>(plain->GetAt(i)) != nullptr) EXPECT_TRUE(plain->GetAt(i)->GetAppCulled());
  }
}
