#pragma once
// The records of a world event: its shared state (4 bytes on the wire), its
// conditions and its actions.
#include <cstdint>

#include "base/text/vstring.h"

namespace Kt {
class Stream;
}

// Target, condition and action type numbers of the world-event keywords.
enum EWorldEventTargetType : int32_t {
  WETT_WORLD_EVENT = 1,
  WETT_CLIENT_OBJECT = 2,
  WETT_TRIGGER = 3,
  WETT_MON_REGEN_POINT = 4,
  WETT_MON_REGEN_GROUP = 5,
  WETT_OBJECT_REGEN_POINT = 6,
  WETT_SUMMON_NPC_REGEN_POINT = 7,
  WETT_ITEM = 8,
  WETT_QUEST = 9,
  WETT_MON_EFFECT = 10,
  WETT_OBJECT_REGEN_GROUP = 11,
  WETT_MOVE_UNIT = 12,
  WETT_ALIVE_UNIT = 13,
  WETT_UNIT_LEVEL = 14,
  WETT_INDUN_STATE = 15,
  WETT_EVENT_GROUND_STATE = 16,
};

enum EWorldEventConditionType : int32_t {
  WECT_STATUS = 1,
  WECT_ENTER = 2,
  WECT_LEAVE = 3,
  WECT_ACTION = 4,
  WECT_EQUAL = 5,
  WECT_HAVE = 6,
  WECT_OVER = 7,
  WECT_LESS = 8,
  WECT_INTERVAL = 9,
  WECT_ACT_AFTER_TIME = 10,
  WECT_ING = 11,
  WECT_END = 12,
};

enum EWorldEventActionType : int32_t {
  WEAT_STATUS = 1,
  WEAT_ENABLE = 2,
  WEAT_SHOW = 3,
  WEAT_REMOVE = 4,
  WEAT_SCRIPT = 5,
  WEAT_ACTIVE = 6,
};

struct SWorldEventState {
  uint16_t WorldEventID = 0;
  uint8_t Enable = 1;
  // 0 inactive, 1 active.
  uint8_t Status = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

struct SWorldEventAction {
  int32_t TargetType = 0;
  Kt::vstring TargetID;
  int32_t ActionType = 0;
  Kt::vstring Value;

  bool operator==(const SWorldEventAction& other) const;
};

struct SWorldEventCondition {
  int32_t TargetType = 0;
  Kt::vstring TargetID;
  int32_t ConditionType = 0;
  Kt::vstring Value;
  // The last reported result; not part of equality.
  uint8_t Satisfied = 0;

  bool operator==(const SWorldEventCondition& other) const;
};
