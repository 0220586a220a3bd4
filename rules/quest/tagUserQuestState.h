#pragma once
// The state of one quest in progress: 14 bytes, the same on the wire and in
// the database.
#include <cstdint>

#include "base/text/PackedTime.h"
#include "base/memory/PoolTypeKeyword.h"

#pragma pack(push, 1)
struct tagUserQuestState {
  static constexpr uint8_t kInvalidState = 0xFF;
  static constexpr int kParamCount = 5;

  tagUserQuestState() = default;
  // Zero counters and the current local time.
  tagUserQuestState(int32_t questId, uint8_t state);

  int32_t iQuestID = 0;
  uint8_t byQuestState = 0;
  uint8_t byParam[kParamCount] = {};
  Kt::PackedTime kTime;
};
KT_POOLED_STRUCT(tagUserQuestState);
#pragma pack(pop)
static_assert(sizeof(tagUserQuestState) == 14);
