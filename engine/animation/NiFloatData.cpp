/*
 * Passes float keys on to the base array only when they come with a real type; for BASEKEY it
 * hands over null instead.
 */
#include "engine/animation/NiFloatData.h"

NiImplementTypeRecord(NiFloatData, NiKeyArrayData);

void NiFloatData::ReplaceKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) {
  NiKeyArrayData::ReplaceKeys(eType != NiAnimationKey::BASEKEY ? pkKeys : nullptr, uiCount, eType);
}

void NiFloatData::SetKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) {
  NiKeyArrayData::SetKeys(eType != NiAnimationKey::BASEKEY ? pkKeys : nullptr, uiCount, eType);
}
