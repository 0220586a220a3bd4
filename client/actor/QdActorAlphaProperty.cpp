// The actor's one alpha property, shared by its geometry so that SetAlpha
// and the fades reach everything drawn for it.
#include "client/actor/QdActor.h"
#include "engine/scene/NiNode.h"

void QdActor::AttachAlphaProperty(NiAVObject* pkObject) {
  if (!m_bLoadingDone || pkObject == nullptr || m_spAlphaProperty == nullptr) return;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) AttachAlphaProperty(pkNode->GetAt(i));
    return;
  }
  if (auto* pkOwn = static_cast<NiAlphaProperty*>(pkObject->FindProperty(NiProperty::ALPHA))) {
    pkOwn->SetExtraValue(1);
    return;
  }
  pkObject->AttachProperty(m_spAlphaProperty);
}

void QdActor::DetachAlphaProperty(NiAVObject* pkObject) {
  if (!m_bLoadingDone || pkObject == nullptr || m_spAlphaProperty == nullptr) return;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) DetachAlphaProperty(pkNode->GetAt(i));
    return;
  }
  if (pkObject->FindProperty(NiProperty::ALPHA) == m_spAlphaProperty) pkObject->DetachProperty(m_spAlphaProperty);
}
