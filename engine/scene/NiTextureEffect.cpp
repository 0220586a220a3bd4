#include "engine/scene/NiTextureEffect.h"

NiImplementTypeRecord(NiTextureEffect, NiDynamicEffect);

NiObject* NiTextureEffect::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTextureEffect;
  CopyMembers(pkClone, kContext);
  pkClone->m_eTextureType = m_eTextureType;
  return pkClone;
}
