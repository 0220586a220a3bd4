#pragma once
// One quest the mini list follows: the player's record as last drawn and
// the objectives whose counters changed last.
#include <cstdint>

#include "rules/quest/tagUserQuestState.h"

struct tagMiniQuestItem {
  // A new item: the copy zeroed, then taken from the record; snapped under
  // the head when its window is first drawn.
  explicit tagMiniQuestItem(const tagUserQuestState& kRecord);
  // The first counter that differs marks its objective changed; then the
  // copy takes the record.
  void Update(const tagUserQuestState& kRecord);

  int32_t iPrevChanged = 0;
  int32_t iChanged = 0;
  tagUserQuestState kState;
  bool bSnap = true;
};
