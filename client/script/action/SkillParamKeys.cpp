/*
 * Reads and writes the skill library's state in an action's own parameter store, addressed by
 * number. The accessors put the null-action rule in one place and build on each other: bools go
 * through SetInt, GUIDs through SetText. The key functions at the end turn a slot, group or list
 * index into a key by plain arithmetic and check no range.
 */
#include "client/script/action/SkillParamKeys.h"

#include "base/text/TextConvert.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"

namespace {

bool IsListEntry(int32_t n) { return n >= 0 && n < skillparam::MAX_LIST_ENTRIES; }

}  // namespace

namespace skillparam {

int32_t GetInt(const QdAction* action, int32_t key) { return action != nullptr ? action->GetParamInt(key) : 0; }

void SetInt(QdAction* action, int32_t key, int32_t value) {
  if (action != nullptr) action->SetParamInt(key, value);
}

float GetFloat(const QdAction* action, int32_t key) { return action != nullptr ? action->GetParamFloat(key) : 0.0f; }

void SetFloat(QdAction* action, int32_t key, float value) {
  if (action != nullptr) action->SetParamFloat(key, value);
}

bool GetBool(const QdAction* action, int32_t key) { return GetInt(action, key) > 0; }

void SetBool(QdAction* action, int32_t key, bool value) { SetInt(action, key, value ? 1 : 0); }

std::string GetText(const QdAction* action, int32_t key) {
  if (action == nullptr) return std::string();
  std::string text = action->GetParam(key);
  // The text "null" counts as absent, so it cannot be stored as a value and read back.
  return text == "null" ? std::string() : text;
}

bool SetText(QdAction* action, int32_t key, const char* text) {
  return action != nullptr && text != nullptr && action->SetParam(key, text);
}

NiPoint3 GetPoint(const QdAction* action, int32_t key) {
  return action != nullptr ? action->GetParamAsPoint(key) : NiPoint3(0.0f, 0.0f, 0.0f);
}

void SetPoint(QdAction* action, int32_t key, const NiPoint3& point) {
  if (action != nullptr) action->SetParamAsPoint(key, point);
}

void SetHitCount(QdAction* action, int32_t count) { nativestate::SkillHelpFunc_SetDividedHitCount(action, count); }

void SetNextSavedTarget(QdAction* action, int32_t index) {
  // SAVED_TARGET_COUNT must be written first. With a count of 3, index 5 is stored as 2; with a
  // count of 0 it is stored as -1.
  const int32_t last = GetInt(action, SAVED_TARGET_COUNT) - 1;
  SetInt(action, NEXT_SAVED_TARGET, index > last ? last : index);
}

void SetGuid(QdAction* action, int32_t key, const Kt::GUID& guid) {
  // A null GUID writes nothing, so a GUID stored earlier under the key stays readable.
  if (guid.IsNotNull()) SetText(action, key, MB(guid.str()).c_str());
}

Kt::GUID GetGuid(const QdAction* action, int32_t key) {
  const std::string text = GetText(action, key);
  return text.empty() ? Kt::GUID() : Kt::GUID(text);
}

bool SetOrderToSC(QdAction* action, int32_t n, bool toSC) {
  // ListKey does not check n: without this test n = -1 would give 11020 and overwrite
  // ORDER_ACTION_COUNT.
  if (action == nullptr || !IsListEntry(n)) return false;
  SetBool(action, ListKey(ORDER_ACTION_TO_SC, n), toSC);
  return true;
}

bool SetOrderEvent(QdAction* action, int32_t n, int32_t eventKind) {
  if (action == nullptr || !IsListEntry(n)) return false;
  SetInt(action, ListKey(ORDER_ACTION_EVENT, n), eventKind);
  return true;
}

bool SetOrderActionName(QdAction* action, int32_t n, const char* name) {
  // SetText covers the null action and the null name.
  return IsListEntry(n) && SetText(action, ListKey(ORDER_ACTION_NAME, n), name);
}

int32_t ListKey(EKey base, int32_t n) { return base + n; }

// Groups count from 1: group 1 starts at 100400, group 2 at 100410.
int32_t EffPosGroupKey(int32_t group) { return EFFPOS_EFFECTS + 10 * (group - 1); }

// Slots count from 0: slot 2 starts at 200200.
int32_t SlotEffectKey(int32_t slot) { return SLOT_EFFECTS + 100 * slot; }

int32_t SlotMeetFloorKey(int32_t slot) { return SLOT_MEET_FLOOR_THEN_NEXT + 100 * slot; }

// Slot 2 keeps its repeat at 21120 and its repeats done at 21121, so both families share the step
// of 10.
int32_t SlotRepeatKey(int32_t slot) { return SLOT_REPEAT + 10 * slot; }

int32_t SlotRepeatsDoneKey(int32_t slot) { return SLOT_REPEATS_DONE + 10 * slot; }

int32_t GroupEffectKey(int32_t base, int32_t i) { return base + i; }

}  // namespace skillparam
