/*
 * Answers questions about key arrays without holding any: the channel getters that derived classes
 * supply give count, type, size and array, and the methods here combine them. GetChannelKeyData
 * gathers the four in one call and the time range, derived values and size all start from it. Work
 * that depends on the key kind goes through the family table, looked up by content and type.
 */
#include "engine/animation/NiKeyBasedInterpolator.h"

#include <algorithm>

#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiKeyBasedInterpolator, NiInterpolator);

namespace {

// The start values are the wrong way round on purpose, so the first channel with keys replaces
// both.
constexpr float NO_BEGIN = 3.4028235e38f;
constexpr float NO_END = -3.4028235e38f;

}  // namespace

void NiKeyBasedInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  fBegin = NO_BEGIN;
  fEnd = NO_END;
  for (uint16_t usChannel = 0; usChannel < GetChannelCount(); ++usChannel) {
    uint32_t uiCount = 0;
    KeyType eType;
    uint8_t ucSize = 0;
    NiAnimationKey* pkKeys = GetChannelKeyData(usChannel, uiCount, eType, ucSize);
    if (!pkKeys || uiCount == 0) continue;
    // Reads just the first and last key, so each array must be sorted by time. Channels spanning
    // 0.5 to 2 and 1 to 3 give 0.5 to 3.
    fBegin = std::min(fBegin, pkKeys->m_fTime);
    fEnd = std::max(fEnd, NiAnimationKey::KeyAt(pkKeys, uiCount - 1, ucSize)->m_fTime);
  }
  // Both start values survive when no channel had keys; the range is then 0 to 0.
  if (fBegin == NO_BEGIN && fEnd == NO_END) fBegin = fEnd = 0.0f;
}

void NiKeyBasedInterpolator::FillDerivedValues(uint16_t usChannel) {
  uint32_t uiCount = 0;
  KeyType eType;
  uint8_t ucSize = 0;
  NiAnimationKey* pkKeys = GetChannelKeyData(usChannel, uiCount, eType, ucSize);
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(GetChannelKeyContent(usChannel), eType);
  if (pkKeys && pkKind && pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(pkKeys, uiCount, ucSize);
}

uint32_t NiKeyBasedInterpolator::GetChannelAllocatedSize(uint16_t usChannel) const {
  uint32_t uiCount = 0;
  KeyType eType;
  uint8_t ucSize = 0;
  NiAnimationKey* pkKeys = GetChannelKeyData(usChannel, uiCount, eType, ucSize);
  if (eType != NiAnimationKey::EULERANGLEKEY) return uiCount * ucSize;
  if (!pkKeys) return 0;
  return static_cast<const NiEulerRotKey*>(pkKeys)->GetAllocatedSize();
}

NiAnimationKey* NiKeyBasedInterpolator::GetChannelKeyData(uint16_t usChannel, uint32_t& uiCount, KeyType& eType,
                                                          uint8_t& ucSize) const {
  uiCount = GetChannelKeyCount(usChannel);
  eType = GetChannelKeyType(usChannel);
  ucSize = GetChannelKeySize(usChannel);
  return GetChannelKeys(usChannel);
}

NiAnimationKey* NiKeyBasedInterpolator::GetChannelKeyAt(uint32_t uiIndex, uint16_t usChannel) const {
  // Keys are stepped by the channel's key size in bytes, since the base type's size says nothing
  // about the kind stored.
  return NiAnimationKey::KeyAt(GetChannelKeys(usChannel), uiIndex, GetChannelKeySize(usChannel));
}

void NiKeyBasedInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
