#include "client/world/scene/stTreeNode.h"

#include "engine/scene/NiNode.h"

void stTreeNode::GroupBySphere(NiAVObject* pkObject, int iDepth) {
  if (pkObject == nullptr || pkObject->GetAppCulled()) return;
  const float fLimit = pkObject->GetWorldBound().m_fRadius / 2.0f;
  if (fLimit < m_kMinRadius()) return;
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr || pkNode->GetArrayCount() <= 1) return;

  NiPointer<NiNode> spLoose = new NiNode(0);
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (NiAVObject* pkChild = pkNode->GetAt(i)) spLoose->AttachChild(pkChild);
  }
  for (uint32_t i = 0; i < spLoose->GetArrayCount(); ++i) {
    NiAVObject* pkChild = spLoose->GetAt(i);
    if (pkChild == nullptr) continue;
    NiNode* pkGroup = FindGroup(pkNode, pkChild, fLimit);
    if (pkGroup == nullptr) {
      pkGroup = new NiNode(0);
      pkNode->AttachChild(pkGroup);
    }
    pkGroup->AttachChild(pkChild);
    pkNode->Update(0.0f, true);
  }
  // Under a point-sized node a group of two or more holds children at one
  // point, which a minimum of 0 or below would regroup the same way without
  // end; the groups of one child stop by themselves.
  if (fLimit <= 0.0f) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) GroupBySphere(pkNode->GetAt(i), iDepth + 1);
}

NiNode* stTreeNode::FindGroup(NiNode* pkNode, NiAVObject* pkChild, float fLimit) {
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    auto* pkGroup = NiDynamicCast<NiNode>(pkNode->GetAt(i));
    if (pkGroup == nullptr) continue;
    NiBound kMerged = pkGroup->GetWorldBound();
    kMerged.Merge(pkChild->GetWorldBound());
    if (kMerged.m_fRadius <= fLimit) return pkGroup;
  }
  return nullptr;
}
