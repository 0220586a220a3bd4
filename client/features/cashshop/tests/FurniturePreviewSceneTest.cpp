// The furniture preview's scene: each geometry lit by one emissive white
// material and a vertex-colour property that ignores vertex colours, and
// the physics nodes gone at any depth; the preview's refusals.
#include "client/features/cashshop/QdFurniturePreviewScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/features/cashshop/QdCashShopFitting.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"

namespace {

// Makes a named node and hangs it below the parent, which then keeps it alive. Without a parent
// the caller has to hold the result in a NiPointer.
NiNode* Node(const char* pcName, NiNode* pkParent) {
  auto* pkNode = new NiNode;
  pkNode->SetName(pcName);
  if (pkParent != nullptr) pkParent->AttachChild(pkNode);
  return pkNode;
}

// Gathers all properties of the type, not just the first, so a count of 1 shows that the old one
// is gone and not merely joined by the new one.
std::vector<NiProperty*> PropertiesOf(const NiAVObject& kObject, uint32_t uiType) {
  std::vector<NiProperty*> kFound;
  const NiAVObject::PropertyList& kList = kObject.GetPropertyList();
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos != nullptr; kPos = kList.GetNextPos(kPos)) {
    if (kList.Get(kPos)->GetPropertyType() == uiType) kFound.push_back(kList.Get(kPos));
  }
  return kFound;
}

// Lists names in the order of the scene walk. An unnamed object's name converts to null, which
// std::string cannot take, so it is listed as an empty string.
std::vector<std::string> Names(NiAVObject* pkRoot) {
  std::vector<std::string> kNames;
  ForEachSceneObject(pkRoot, [&kNames](NiAVObject& kObject) {
    kNames.emplace_back(static_cast<const char*>(kObject.GetName()) ? static_cast<const char*>(kObject.GetName()) : "");
  });
  return kNames;
}

// A table with a lit, vertex-coloured top, a "PhysX" node holding its own
// "physx" child, and a "physX" node two levels down.
TEST(FurniturePreviewScene, GeometryIsRelitAndPhysicsNodesGoAtAnyDepth) {
  // This pointer keeps the whole tree alive; the raw pointers below stay valid only while their
  // nodes hang in it.
  NiPointer<NiNode> spRoot = Node("table", nullptr);
  NiNode* pkBody = Node("body", spRoot);
  auto* pkTop = new NiTriShape;
  pkTop->SetName("top");
  auto* pkOldMaterial = new NiMaterialProperty;
  // The old emittance, source mode and lighting mode all differ from what Prepare sets, so a
  // property left in place would fail the checks below.
  pkOldMaterial->SetEmittance(NiColor(0.2f, 0.2f, 0.2f));
  pkTop->AttachProperty(pkOldMaterial);
  auto* pkOldColour = new NiVertexColorProperty;
  pkOldColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  pkOldColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
  pkTop->AttachProperty(pkOldColour);
  pkBody->AttachChild(pkTop);
  // This node and its child both match the name, so the child is still waiting in Prepare's list
  // when its parent is detached. The spellings differ in case to show that the match ignores it.
  NiNode* pkPhysics = Node("PhysX", spRoot);
  Node("physx", pkPhysics);
  NiNode* pkLegs = Node("legs", pkBody);
  Node("physX", Node("feet", pkLegs));

  QdFurniturePreviewScene::Prepare(spRoot);

  // "feet" stays although its only child is gone: a match takes away the node and what hangs below
  // it, never its parent.
  EXPECT_EQ(Names(spRoot), (std::vector<std::string>{"table", "body", "top", "legs", "feet"}));
  const std::vector<NiProperty*> kMaterials = PropertiesOf(*pkTop, NiProperty::MATERIAL);
  ASSERT_EQ(kMaterials.size(), 1u);
  auto* pkMaterial = static_cast<NiMaterialProperty*>(kMaterials.front());
  EXPECT_NE(pkMaterial, pkOldMaterial);
  EXPECT_EQ(pkMaterial->GetAmbientColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(pkMaterial->GetDiffuseColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(pkMaterial->GetEmittance(), NiColor(1.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(pkMaterial->GetAlpha(), 1.0f);
  const std::vector<NiProperty*> kColours = PropertiesOf(*pkTop, NiProperty::VERTEX_COLOR);
  ASSERT_EQ(kColours.size(), 1u);
  auto* pkColour = static_cast<NiVertexColorProperty*>(kColours.front());
  EXPECT_EQ(pkColour->GetSourceMode(), NiVertexColorProperty::SOURCE_IGNORE);
  EXPECT_EQ(pkColour->GetLightingMode(), NiVertexColorProperty::LIGHTING_E);
  EXPECT_TRUE(PropertiesOf(*pkBody, NiProperty::MATERIAL).empty()) << "nodes keep what they have";

  // Passes if the call simply returns.
  QdFurniturePreviewScene::Prepare(nullptr);
}

// No item or an item that is no furniture: no preview, and clearing
// leaves an empty article.
TEST(FurniturePreviewScene, ThePreviewNeedsAFurnitureItem) {
  // A local object instead of the shared Instance(), so the preview state starts out new.
  QdCashShopFitting kFitting;
  SCashArticle kArticle;
  kArticle.iGoodsNo = 8;
  EXPECT_FALSE(kFitting.SetFurniturePreview(kArticle));
  // The first refusal was for the empty item list; now there is an item, but this test defines
  // none under that number.
  kArticle.kItems.emplace_back(987654, 1);
  EXPECT_FALSE(kFitting.SetFurniturePreview(kArticle));
  EXPECT_EQ(kFitting.GetFurniturePreview(), nullptr);
  kFitting.ClearFurniturePreview();
  // The refused article's number 8 must not show up here.
  EXPECT_EQ(kFitting.GetFurnitureArticle().iGoodsNo, 0);
}

}  // namespace
