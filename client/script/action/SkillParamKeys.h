#pragma once
// The numeric parameter keys through which the skill library keeps its
// per-action state, with their accessors. Every action has its own store; a
// null action reads 0, 0.0, an empty text, the null GUID or (0, 0, 0) and
// takes no writes. Bool values are stored as 1 and 0 and read as "above 0".
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class QdAction;

namespace skillparam {

enum EKey : int32_t {
  END_MARKER = 1,  // text "end" once the skill has finished
  DIRECTION_BROADCAST_TIME = 30,
  USE_TARGET_LIST_MODIFY = 10000,
  STOP_JUMP = 10001,
  SPIN_DEG_PER_SEC = 10002,
  SLOT_WAITS_FOR_FLOOR = 10003,
  USE_DMG_EFFECT = 10004,
  MOVE_SYNC_INPUT_DIR = 10005,
  ANI_SPEED_FACTOR = 10007,
  HIT_COUNT = 10008,  // at least 1
  HITS_DONE = 10009,
  CANCEL_TYPE = 10010,
  CANCEL_ACTION_NAME = 10011,  // + n, text
  TRANSIT_CHECK_TYPE = 10120,
  TRANSIT_CHECK_PREV_ACTION_NAME = 10121,  // + n, text
  CANCEL_ACTION_EFFECT_NO = 10221,         // + n
  CAM_EVENT_COUNT = 10500,
  USE_TRAIL = 10800,
  TRAILS_STARTED = 10801,
  LINKAGE_EFFECT_SHOWN = 10802,
  SEE_FRONT = 10810,
  ALPHA_EVENT_COUNT = 10811,
  DRAW_ACTOR_FILTER = 10812,
  CLEAR_DRAW_ACTOR_FILTER = 10813,
  BAN_USER_INPUT_SC_SKILL = 10814,
  WORLD_FOCUS_TARGET = 10821,
  WORLD_FOCUS_COLOR = 10822,
  WORLD_FOCUS_START_ALPHA = 10823,
  WORLD_FOCUS_END_ALPHA = 10824,
  WORLD_FOCUS_TOTAL_TIME = 10825,
  WORLD_FOCUS_EVENT = 10826,
  WORLD_FOCUS_KEEP = 10827,
  CCAM_EVENT_COUNT = 10900,
  CCAM_TYPE = 10901,
  CCAM_KEEP = 10902,
  UI_EVENT_COUNT = 10960,
  SKILL_MOVE_FIRST = 11000,  // to SKILL_MOVE_LAST: the skill movement's own keys
  SKILL_MOVE_TARGET_GUID = 11011,  // GUID text
  SKILL_MOVE_LAST = 11016,
  ORDER_ACTION_COUNT = 11020,
  ORDER_ACTION_TO_SC = 11021,         // + n
  ORDER_ACTION_EVENT = 11031,         // + n
  ORDER_ACTION_NAME = 11041,          // + n, text
  SAVED_TARGET_COUNT = 11100,
  NEXT_SAVED_TARGET = 11101,  // at most SAVED_TARGET_COUNT - 1
  SAVED_TARGET_GUID = 11200,  // + i, GUID text
  ATTACK_TIMER_EVENT = 12000,
  SLOT_START_DUE = 20000,
  SLOT_MEET_FLOOR_THEN_NEXT = 20101,  // + 100 s
  SLOT_REPEAT = 21100,                // + 10 s
  SLOT_REPEATS_DONE = 21101,          // + 10 s
  DECO_ACTOR_CLASS = 30000,
  DECO_ACTOR_OFFSET = 30001,  // point
  DECO_ACTOR_ACTION = 30002,  // text
  DECO_ACTOR_EVENT = 30003,
  DECO_ACTOR_TYPE = 30005,
  USE_COMBO = 40000,
  COMBO_INPUT_OPEN = 40001,
  USE_COMBO_CHARGE = 40003,
  COMBO_DIRECTION_CANCEL = 40004,
  CAMERA_ZOOM_STEP = 40005,
  COMBO_FROM_ACTION = 40006,
  COMBO_NEXT_SKILL = 40007,
  USE_MOVE_CONTROL = 40008,
  SUB_PLAYER_SKILL = 40009,
  CASTER_EFFECTS = 100000,  // group bases: the count here, effect i at base + i
  CLEANUP_CASTER_EFFECTS = 100100,
  FIRE_EFFECTS = 100200,
  FIRE_EVENT_COUNT = 100299,
  HIT_EFFECTS = 100300,
  EFFPOS_EFFECTS = 100400,  // + 10 (g - 1)
  EFFPOS_EVENT_COUNT = 100499,
  SLOT_EFFECTS = 200000,  // + 100 s
  TRAP_SKILL_REACTION = 210100,
  MOVE_START_EFFECTS = 300000,
  MOVE_END_EFFECTS = 400000,
  MONSTER_MELEE_NOT_APPLIED = 20110615,
};

// The most entries of the indexed lists (n from 0).
constexpr int32_t MAX_LIST_ENTRIES = 11;

int32_t GetInt(const QdAction* action, int32_t key);
void SetInt(QdAction* action, int32_t key, int32_t value);
float GetFloat(const QdAction* action, int32_t key);
void SetFloat(QdAction* action, int32_t key, float value);
bool GetBool(const QdAction* action, int32_t key);
void SetBool(QdAction* action, int32_t key, bool value);
// Empty when absent.
std::string GetText(const QdAction* action, int32_t key);
// A null text is refused.
bool SetText(QdAction* action, int32_t key, const char* text);
NiPoint3 GetPoint(const QdAction* action, int32_t key);
void SetPoint(QdAction* action, int32_t key, const NiPoint3& point);

// Keys with rules of their own.
void SetHitCount(QdAction* action, int32_t count);
void SetNextSavedTarget(QdAction* action, int32_t index);
// The GUID keys (SKILL_MOVE_TARGET_GUID, SAVED_TARGET_GUID + i) store the
// text only for a GUID that is not null; absent reads as the null GUID.
void SetGuid(QdAction* action, int32_t key, const Kt::GUID& guid);
Kt::GUID GetGuid(const QdAction* action, int32_t key);
// The list entries refuse n outside 0 to 10, and the name a null text.
bool SetOrderToSC(QdAction* action, int32_t n, bool toSC);
bool SetOrderEvent(QdAction* action, int32_t n, int32_t eventKind);
bool SetOrderActionName(QdAction* action, int32_t n, const char* name);

// Keys of the indexed families.
int32_t ListKey(EKey base, int32_t n);
int32_t EffPosGroupKey(int32_t group);
int32_t SlotEffectKey(int32_t slot);
int32_t SlotMeetFloorKey(int32_t slot);
int32_t SlotRepeatKey(int32_t slot);
int32_t SlotRepeatsDoneKey(int32_t slot);
// Effect i (from 1) of the group at base.
int32_t GroupEffectKey(int32_t base, int32_t i);

}  // namespace skillparam
