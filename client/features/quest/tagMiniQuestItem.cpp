/*
 * Keeps a copy of a quest record, comparing counters before each overwrite to learn which moved.
 */
#include "client/features/quest/tagMiniQuestItem.h"

#include <cstring>

tagMiniQuestItem::tagMiniQuestItem(const tagUserQuestState& kRecord) {
  std::memset(static_cast<void*>(&kState), 0, sizeof kState);
  // Against the zeroed copy, the first nonzero counter counts as changed.
  Update(kRecord);
}

void tagMiniQuestItem::Update(const tagUserQuestState& kRecord) {
  for (int32_t i = 0; i < tagUserQuestState::kParamCount; ++i) {
    if (kState.byParam[i] == kRecord.byParam[i]) continue;
    // Counter 2 changing twice running leaves both fields at 2.
    iPrevChanged = iChanged;
    iChanged = i;
    break;
  }
  kState = kRecord;
}
