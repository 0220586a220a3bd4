/*
 * Holds four float key channels in an array indexed by the Channel enum and evaluates one of them
 * at a time. It keeps no playback state: the caller passes in the search hint for each channel, so
 * several controllers can read one object at their own times.
 */
#include "engine/animation/NiUVData.h"

#include "engine/animation/NiFloatKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiUVData, NiObject);

// A channel is told its key content when it is built, so the four elements are listed one by one.
NiUVData::NiUVData()
    : m_akChannels{NiKeyChannel(NiAnimationKey::FLOATKEY), NiKeyChannel(NiAnimationKey::FLOATKEY),
                   NiKeyChannel(NiAnimationKey::FLOATKEY), NiKeyChannel(NiAnimationKey::FLOATKEY)} {}

NiUVData::~NiUVData() = default;

void NiUVData::EnsureKeysAt(float fStart, float fEnd) {
  for (NiKeyChannel& kChannel : m_akChannels) {
    // Empty channels stay empty, so Evaluate goes on giving their default.
    if (kChannel.GetNumKeys() > 0) kChannel.EnsureKeysAt(fStart, fEnd);
  }
}

float NiUVData::Evaluate(Channel eChannel, float fTime, uint32_t& uiLastIndex) const {
  const NiKeyChannel& kChannel = m_akChannels[eChannel];
  // The default leaves coordinates as they are, and the caller's hint is not touched.
  if (kChannel.GetNumKeys() == 0) return eChannel == U_TILING || eChannel == V_TILING ? 1.0f : 0.0f;
  return NiFloatKey::InterpolateKeys(fTime, kChannel.GetKeys(), kChannel.GetKeyType(), kChannel.GetNumKeys(),
                                     uiLastIndex, kChannel.GetKeySize());
}

void NiUVData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // The array order is the stored order, so reordering the Channel enum would change which keys
  // each channel reads from existing files.
  for (NiKeyChannel& kChannel : m_akChannels) kChannel.Load(kStream);
}

void NiUVData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  for (const NiKeyChannel& kChannel : m_akChannels) kChannel.Save(kStream);
}

bool NiUVData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiUVData*>(pkOther);
  for (uint32_t i = 0; i < NUM_CHANNELS; ++i) {
    if (!m_akChannels[i].IsEqual(pkData->m_akChannels[i])) return false;
  }
  return true;
}

void NiUVData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  // Listed by axis, U before V, which differs from the stored order.
  kLines.Add(NiMakeDebugString("m_uiNumUOffsetKeys", m_akChannels[U_OFFSET].GetNumKeys()));
  kLines.Add(NiMakeDebugString("m_uiNumUTilingKeys", m_akChannels[U_TILING].GetNumKeys()));
  kLines.Add(NiMakeDebugString("m_uiNumVOffsetKeys", m_akChannels[V_OFFSET].GetNumKeys()));
  kLines.Add(NiMakeDebugString("m_uiNumVTilingKeys", m_akChannels[V_TILING].GetNumKeys()));
}
