#include "platform/fxruntime/FxEffectHandle.h"

#include "platform/fxruntime/FxEffectRecord.h"

void FxEffectHandle::SetPerInstanceFlag(int32_t iValue) {
  if (m_pkRecord) m_pkRecord->iPerInstanceFlag = iValue;
}

int32_t FxEffectHandle::GetPerInstanceFlag() const { return m_pkRecord ? m_pkRecord->iPerInstanceFlag : 0; }

void FxEffectHandle::Finish() {
  if (m_pkRecord) m_pkRecord->bFinished = true;
}
