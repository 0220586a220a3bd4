/*
 * Streams, compares and prints two key channels, one of float keys for the birth rate and one of
 * bool keys for the emitter's active state. Loading and saving both run the base class first, then
 * the birth-rate channel, then the active channel, so that order is the file layout and has to
 * change in both or in neither.
 */
#include "engine/particles/NiPSysEmitterCtlrData.h"

#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterCtlrData, NiObject);

NiPSysEmitterCtlrData::NiPSysEmitterCtlrData()
    : m_kBirthRateKeys(NiAnimationKey::FLOATKEY), m_kEmitterActiveKeys(NiAnimationKey::BOOLKEY) {}

void NiPSysEmitterCtlrData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  m_kBirthRateKeys.Load(kStream);
  m_kEmitterActiveKeys.Load(kStream, kStream.GetFileVersion() >= NiPSysVersions::V10_1_0_104, NiAnimationKey::HOLDKEY);
}

void NiPSysEmitterCtlrData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  m_kBirthRateKeys.Save(kStream);
  m_kEmitterActiveKeys.Save(kStream);
}

bool NiPSysEmitterCtlrData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  // static_cast checks nothing at run time, so the base comparison has to come first.
  const auto* pkData = static_cast<const NiPSysEmitterCtlrData*>(pkOther);
  return m_kBirthRateKeys.IsEqual(pkData->m_kBirthRateKeys) &&
         m_kEmitterActiveKeys.IsEqual(pkData->m_kEmitterActiveKeys);
}

void NiPSysEmitterCtlrData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Num Birth Rate Keys", m_kBirthRateKeys.GetNumKeys()));
  kLines.Add(NiMakeDebugString("Birth Rate Key Type", NiAnimationKey::GetTypeName(m_kBirthRateKeys.GetKeyType())));
  kLines.Add(NiMakeDebugString("Num Emitter Active Keys", m_kEmitterActiveKeys.GetNumKeys()));
}
