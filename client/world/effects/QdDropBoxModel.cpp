// The item's own model shown on the box in place of the definition's.
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/ClientServices.h"

namespace {

// Box models are the unisex, classless build of the item.
constexpr int32_t kBoxModelGender = 1;
constexpr int32_t kBoxModelClass = 0;

}  // namespace

void QdDropBox::TakeItemModel() {
  IActorItemModels* pkModels = Hooks().itemModels != nullptr ? Hooks().itemModels() : nullptr;
  if (pkModels == nullptr) return;
  // Zero and negative numbers load as item 0, and the same value serves the comparison below.
  const int32_t iItemNo = m_iItemNo > 0 ? m_iItemNo : 0;
  // A repeated mesh setup for the same item keeps its model, without loading or attaching it
  // again.
  if (m_pkItemModel != nullptr && m_pkItemModel->GetItemNo() == iItemNo) return;
  ReleaseItemModel();
  m_pkItemModel = pkModels->Load(iItemNo, kBoxModelGender, kBoxModelClass);
  NiAVObject* pkRoot = m_pkItemModel != nullptr ? m_pkItemModel->GetMeshRoot() : nullptr;
  if (pkRoot == nullptr) return;
  // Clears the box's children only once the new root is known, so a failed load does not strip
  // them.
  for (uint32_t i = 0; i < GetArrayCount(); ++i) DetachAt(i);
  NiNode::Update(0.0f, true);
  const std::string kTargetName = m_pkItemModel->GetTargetNodeName();
  if (NiAVObject* pkTarget = kTargetName.empty() ? nullptr : pkRoot->FindByName(kTargetName.c_str())) {
    // Centres the target node, cancelling any offset the model gives it from its parent.
    pkTarget->SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  } else {
    client::AssertLine("QdDropBox::SetOriginMesh", __LINE__, "pTarget");
  }
  pkRoot->SetScale(m_kTransform.fScale);
  pkRoot->SetRotate(m_kTransform.kRotation);
  AttachChild(pkRoot, true);
  // Has to follow AttachChild so that the particle's node can be found under the box.
  AttachParticle();
  NiAVObject::UpdateProperties();
  NiAVObject::UpdateEffects();
  NiNode::Update(0.0f, true);
}

void QdDropBox::ReleaseItemModel() {
  if (m_pkItemModel == nullptr) return;
  // The root is detached only while this box is still its parent; the model then goes back to the
  // provider's cache.
  if (NiAVObject* pkRoot = m_pkItemModel->GetMeshRoot(); pkRoot != nullptr && pkRoot->GetParent() == this) {
    DetachChild(pkRoot);
  }
  IActorItemModels* pkModels = Hooks().itemModels != nullptr ? Hooks().itemModels() : nullptr;
  if (pkModels != nullptr) pkModels->Cache(m_pkItemModel);
  m_pkItemModel = nullptr;
}

NiActorManager* QdDropBox::GetActorManager() const {
  // The box's own manager wins; the item model's is the fallback.
  if (NiActorManager* pkManager = QdIWorldObject::GetActorManager()) return pkManager;
  return m_pkItemModel != nullptr ? m_pkItemModel->GetActorManager() : nullptr;
}
