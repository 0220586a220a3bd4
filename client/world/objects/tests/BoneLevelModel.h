/*
 * Builds a small skinned scene by hand, marks its parts with string tags and has
 * NiBoneLODController make its controllers from them. The bones, the tags and the skin must be in
 * place before that call; the finished scene then goes to an actor manager, which is returned.
 */
#pragma once
// A model whose skeleton has three bone levels of detail: Root > B0 (up to
// level 2) > B1 (1) > B2 (0), with a three-vertex skin, one vertex on each
// bone, shown at every level. Two levels: B0 and B1 up to level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiPointer.h"

namespace bonelevels {

// Lets the function below make a manager straight from a tool object, with the second base
// argument fixed to false.
class DetailActorManager : public NiActorManager {
 public:
  explicit DetailActorManager(NiKFMTool* tool) : NiActorManager(tool, false) {}
};

inline void Tag(NiObjectNET* object, const char* text) {
  object->AddExtraData(new NiStringExtraData(NiFixedString(text)));
}

inline NiPointer<NiActorManager> ModelWithBoneLevels(int levels = 3) {
  NiPointer<NiNode> scene = new NiNode;
  NiNode* root = new NiNode;
  root->SetName("Root");
  Tag(root, "NiBoneLOD#BoneRoot#");
  scene->AttachChild(root);
  NiAVObject* bones[3] = {};
  NiNode* parent = root;
  for (int i = 0; i < 3; ++i) {
    NiNode* bone = new NiNode;
    // With 3 levels the tags end in 2, 1 and 0; with 2 they end in 1, 0 and 0, as max keeps the
    // last from becoming -1.
    Tag(bone, ("NiBoneLOD#Bone#" + std::to_string(std::max(levels - 1 - i, 0))).c_str());
    parent->AttachChild(bone);
    bones[i] = bone;
    parent = bone;
  }
  auto* vertices = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0)};
  auto* skin = new NiTriShape(3, vertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  // The skin's range runs from 0 to the highest level, "0#2#" for 3 levels.
  Tag(skin, ("NiBoneLOD#Skin#0#" + std::to_string(levels - 1) + "#").c_str());
  root->AttachChild(skin);
  auto* records = new NiSkinData::BoneRecord[3];
  // Bone i carries vertex i alone with the full weight of 1, so each vertex follows a single bone.
  for (uint16_t i = 0; i < 3; ++i) {
    records[i].m_usVerts = 1;
    records[i].m_pkBoneVertData = new NiSkinData::VertexWeight[1];
    records[i].m_pkBoneVertData[0].m_usVert = i;
    records[i].m_pkBoneVertData[0].m_fWeight = 1.0f;
  }
  skin->SetSkinInstance(new NiSkinInstance(new NiSkinData(3, records, NiTransform(), vertices), root, bones));
  EXPECT_TRUE(NiBoneLODController::CreateBoneLODControllers(scene));
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  // The name must be the one given to the root node above.
  tool->SetModelRoot(NiFixedString("Root"));
  NiPointer<NiActorManager> manager = new DetailActorManager(tool);
  EXPECT_TRUE(manager->ChangeNIFRoot(scene));
  return manager;
}

}  // namespace bonelevels
