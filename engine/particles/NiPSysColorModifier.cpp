/*
 * Gives each live particle a colour by interpolating the colour keys at its age as a fraction of
 * its life span. SetColorData stores the key data together with its first and last key times; the
 * named constructor, cloning and stream linking go through it, so the two stay in step. Update
 * holds the age within those times and writes straight into the colour array of the particle data.
 */
#include "engine/particles/NiPSysColorModifier.h"

#include <algorithm>

#include "engine/animation/NiColorData.h"
#include "engine/animation/NiColorKey.h"
#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysColorModifier, NiPSysModifier);

NiPSysColorModifier::NiPSysColorModifier() : NiPSysModifier(nullptr, ORDER_GENERAL) {}

NiPSysColorModifier::NiPSysColorModifier(const char* pcName, NiColorData* pkColorData)
    : NiPSysModifier(pcName, ORDER_GENERAL) {
  SetColorData(pkColorData);
}

NiPSysColorModifier::~NiPSysColorModifier() = default;

void NiPSysColorModifier::SetColorData(NiColorData* pkColorData) {
  m_spColorData = pkColorData;
  // The range goes to 0 first, so null or empty data does not leave the previous keys' times
  // behind. The keys must be in time order, and a key time edited later is not seen until this
  // runs again.
  m_fLoKeyTime = m_fHiKeyTime = 0.0f;
  if (!pkColorData || pkColorData->GetNumKeys() == 0) return;
  m_fLoKeyTime = pkColorData->GetKeyAt(0)->m_fTime;
  m_fHiKeyTime = pkColorData->GetKeyAt(pkColorData->GetNumKeys() - 1)->m_fTime;
}

void NiPSysColorModifier::Update(float, NiPSysData* pkData) {
  NiColorA* pkColors = pkData->GetColors();
  if (!pkColors || !m_spColorData || m_spColorData->GetNumKeys() == 0) return;
  uint32_t uiCount = 0;
  NiAnimationKey::KeyType eType;
  uint8_t ucSize = 0;
  const NiAnimationKey* pkKeys = m_spColorData->GetKeys(uiCount, eType, ucSize);
  const NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // 0 / 0 would give no relative age at all.
    float fRelative = pkInfo[i].m_fLifeSpan > 0.0f ? pkInfo[i].m_fAge / pkInfo[i].m_fLifeSpan : m_fHiKeyTime;
    // Age 3 of life span 4 gives 0.75; with keys from 0 to 0.5 it is held at 0.5.
    fRelative = std::min(std::max(fRelative, m_fLoKeyTime), m_fHiKeyTime);
    // Starts at 0 for each particle, as neighbouring slots have unrelated ages.
    uint32_t uiLastIndex = 0;
    pkColors[i] = NiColorKey::InterpolateKeys(fRelative, pkKeys, eType, uiCount, uiLastIndex, ucSize);
  }
}

NiObject* NiPSysColorModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysColorModifier;
  CopyMembers(pkClone, kContext);
  // The clone shares the key data rather than getting its own copy.
  pkClone->SetColorData(m_spColorData);
  return pkClone;
}

void NiPSysColorModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

void NiPSysColorModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  // The key times are not in the stream, so they are taken here, once the link is resolved.
  SetColorData(kStream.ResolveLinkIDAs<NiColorData>());
}

bool NiPSysColorModifier::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPSysModifier::RegisterForSave(kStream)) return false;
  if (m_spColorData) m_spColorData->RegisterForSave(kStream);
  return true;
}

void NiPSysColorModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.SaveLinkID(m_spColorData);
}

bool NiPSysColorModifier::IsEqual(const NiObject* pkOther) const {
  return NiPSysModifier::IsEqual(pkOther) &&
         NiSameObjects(m_spColorData, static_cast<const NiPSysColorModifier*>(pkOther)->m_spColorData);
}

void NiPSysColorModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_spColorData) m_spColorData->AddDebugStrings(kLines);
}
