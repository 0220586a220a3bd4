#include "platform/fxruntime/FxObject.h"

#include "engine/scene/NiCamera.h"
#include "platform/fxruntime/FxEffectRecord.h"
#include "platform/fxruntime/FxManager.h"

NiImplementTypeRecord(FxObject, NiNode);

FxObject::FxObject(FxIntegrationContext* pkContext, FxStudio::Manager* pkManager, const char* pcEffectName,
                   NiCamera* pkCamera)
    : m_pkContext(pkContext), m_kEffectName(pcEffectName ? pcEffectName : ""), m_spCamera(pkCamera) {
  if (pkManager) m_pkRecord = pkManager->StartEffect(m_kEffectName, this);
}

FxObject::~FxObject() {
  if (m_pkRecord) m_pkRecord->pkManager->EndEffect(m_pkRecord);
}

bool FxObject::IsFinished() const { return !m_pkRecord || m_pkRecord->bFinished; }

NiObject* FxObject::CreateClone(NiCloneContext& kContext) {
  auto* pkClone =
      new FxObject(m_pkContext, m_pkRecord ? m_pkRecord->pkManager : nullptr, m_kEffectName.c_str(), m_spCamera);
  CopyMembers(pkClone, kContext);
  return pkClone;
}
