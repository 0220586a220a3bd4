// Identity, slots, flow flags, timers and the globals of "Action".
#include "client/script/action/lwActionMethods.h"

#include "client/app/QdOption.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"

namespace {

// The input actions behind GetActionKeyNo's indexes 0, 1 and 2.
constexpr int32_t kActionKeyInputs[] = {1045, 1046, 1044};

// The text of a slot name as the script gets it; empty when the slot is none.
std::string SlotName(const QdAction* action, int32_t slot) {
  // Slot -1 is let through because GetActionName and GetCurrentSlotAnimName ask with it; anything
  // lower is refused before the action is asked. A failed lookup returns a new empty string, so
  // whatever the lookup may have left in name is dropped.
  std::string name;
  if (action == nullptr || slot < -1 || !action->GetActionName(name, slot)) return std::string();
  return name;
}

// The script setters that map to a single action flag go through here, which gives them the same
// rule: without an action the call does nothing.
void SetActionFlag(const lwAction& self, uint32_t flag, bool set) {
  if (QdAction* action = self.Get()) action->SetFlag(flag, set);
}

// False means either that the flag is clear or that there is no action; IsNil tells the two apart.
bool HasActionFlag(const lwAction& self, uint32_t flag) { return self.Get() != nullptr && self.Get()->HasFlag(flag); }

}  // namespace

namespace lwActionMethods {

// The text getters here return an empty string without an action, but this one returns
// "Null_Action". A script that tests for an empty ID will therefore miss a missing action.
std::string GetID(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetID() : "Null_Action"; }

void SetID(const lwAction& self, const char* id) {
  if (self.Get() != nullptr && id != nullptr) self.Get()->SetID(id);
}

bool IsNil(const lwAction& self) { return self.IsNil(); }

bool GetEnable(const lwAction& self) { return self.Get() != nullptr && self.Get()->GetEnable(); }

// Asks for slot -1 just as GetCurrentSlotAnimName does, so both return the same text.
std::string GetActionName(const lwAction& self) { return SlotName(self.Get(), -1); }

std::string GetActionType(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetActionType() : std::string();
}

int32_t GetActionNo(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetActionNo() : 0; }

int32_t GetActionInstanceID(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetActionInstanceID() : 0;
}

void SetActionInstanceID(const lwAction& self) {
  // The caller supplies no number; GetActionInstanceID reads the resulting one.
  if (QdAction* action = self.Get()) action->SetActionInstanceID();
}

int32_t GetEffectNo(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetEffectNo() : 0; }

int32_t GetTimeStamp(const lwAction& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->GetTimeStamp()) : 0;
}

float GetActionEnterTime(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetActionEnterTime() : 0.0f; }

int32_t GetElapsedTime(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetElapsedTime() : 0; }

int32_t GetSlotCount(const lwAction& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->GetSlotCount()) : 0;
}

// Slot 0 is also the answer without an action, so 0 alone does not prove that a slot is active.
int32_t GetCurrentSlot(const lwAction& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->GetCurrentSlot()) : 0;
}

bool SetSlot(const lwAction& self, int32_t index) {
  // A negative index wraps in the cast: -1 reaches the action as 4294967295. Nothing is
  // range-checked here, and the action's own answer is returned.
  return self.Get() != nullptr && self.Get()->SetSlot(static_cast<uint32_t>(index));
}

bool NextSlot(const lwAction& self) { return self.Get() != nullptr && self.Get()->NextSlot(); }

void PrevSlot(const lwAction& self) {
  if (QdAction* action = self.Get()) action->PrevSlot();
}

bool IsSlotLoop(const lwAction& self) { return self.Get() != nullptr && self.Get()->IsSlotLoop(); }

bool IsSlotEventScript(const lwAction& self) { return self.Get() != nullptr && self.Get()->IsSlotEventScript(); }

std::string GetSlotAnimName(const lwAction& self, int32_t slot) { return SlotName(self.Get(), slot); }

std::string GetCurrentSlotAnimName(const lwAction& self) { return SlotName(self.Get(), -1); }

bool IsLoop(const lwAction& self) { return HasActionFlag(self, QdAction::FLAG_LOOP); }

std::string GetNextActionName(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetNextActionName() : std::string();
}

void SetNextActionName(const lwAction& self, const char* name) {
  if (QdAction* action = self.Get()) action->SetNextActionName(name);
}

void ChangeToNextActionOnNextUpdate(const lwAction& self, bool doNotBroadCast, bool doNotPlayAnimation) {
  QdAction* action = self.Get();
  if (action == nullptr) return;
  // This only raises the request; the name of the next action is set separately through
  // SetNextActionName. Both settings below are written on each call, so passing false replaces a
  // true from an earlier call.
  action->ChangeToNextActionOnNextUpdate(true);
  action->SetDoNotBroadCast(doNotBroadCast);
  action->SetDoNotPlayAnimation(doNotPlayAnimation);
}

bool IsChangeToNextActionOnNextUpdate(const lwAction& self) {
  return self.Get() != nullptr && self.Get()->IsChangeToNextActionOnNextUpdate();
}

void SetDoNotPlayAnimation(const lwAction& self, bool set) {
  SetActionFlag(self, QdAction::FLAG_DO_NOT_PLAY_ANIMATION, set);
}

bool GetDoNotPlayAnimation(const lwAction& self) { return HasActionFlag(self, QdAction::FLAG_DO_NOT_PLAY_ANIMATION); }

int32_t GetCurrentStage(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetCurrentStage() : 0; }

void NextStage(const lwAction& self) {
  if (QdAction* action = self.Get()) action->NextStage();
}

void SetActionTerm(const lwAction& self, int32_t term) {
  // The cast wraps a negative term: -1 becomes 4294967295.
  if (QdAction* action = self.Get()) action->SetActionTerm(static_cast<uint32_t>(term));
}

int32_t GetDirection(const lwAction& self) {
  // The cast to int8_t gives the script a signed direction: a byte of 255 reads as -1, and 1 stays
  // 1.
  return self.Get() != nullptr ? static_cast<int8_t>(self.Get()->GetDirection()) : 0;
}

void SetDirection(const lwAction& self, int32_t direction) {
  // Only the low byte is kept, which is how a negative direction fits: -1 becomes 255, which
  // GetDirection's cast turns into -1 again. A value outside one byte loses its upper bits, so 257
  // becomes 1.
  if (QdAction* action = self.Get()) action->SetDirection(static_cast<uint8_t>(direction & 0xFF));
}

bool IsLeft(const lwAction&) { return true; }

bool CanBreakFall(const lwAction& self) { return HasActionFlag(self, QdAction::FLAG_BREAK_FALL); }

void SetCanChangeActorPos(const lwAction& self, bool set) {
  SetActionFlag(self, QdAction::FLAG_CAN_CHANGE_ACTOR_POS, set);
}

void SetIgnoreNotActionShift(const lwAction& self, bool set) {
  SetActionFlag(self, QdAction::FLAG_IGNORE_NOT_ACTION_SHIFT, set);
}

void SetThrowRayStatus(const lwAction& self, bool set) {
  // The action takes a number here, so a script can set only the states 0 and 1.
  if (QdAction* action = self.Get()) action->SetThrowRayStatus(set ? 1 : 0);
}

void EnableSyncRun(const lwAction& self, bool enable) {
  if (QdAction* action = self.Get()) action->EnableSyncRun(enable);
}

bool IsSyncRunEnabled(const lwAction& self) { return self.Get() != nullptr && self.Get()->IsSyncRunEnabled(); }

lwPoint3 GetSyncStartPos(const lwAction& self) {
  // The origin also stands for "no action", so a script that must tell it from a real position at
  // (0, 0, 0) has to ask IsNil first.
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetSyncStartPos()) : lwPoint3(0.0f, 0.0f, 0.0f);
}

lwPoint3 GetActionStartPos(const lwAction& self) {
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetActionStartPos()) : lwPoint3(0.0f, 0.0f, 0.0f);
}

lwInputSlotInfo GetInputSlotInfo(const lwAction& self) {
  // The slot stays the pilot's: scripts only read it.
  const SInputSlotInfo* slot = self.Get() != nullptr ? self.Get()->GetInputSlotInfo() : nullptr;
  // The wrapper's constructor takes a non-const pointer, hence the cast. Without an action, or
  // when the action has no slot info, the result is a value over nothing.
  return lwInputSlotInfo(const_cast<SInputSlotInfo*>(slot));
}

void SetNextActionInputSlotInfo(const lwAction& self, lwInputSlotInfo info) {
  // The pointer inside info is handed over as it is, so a value over nothing passes null to the
  // action.
  if (QdAction* action = self.Get()) action->SetNextActionInputSlotInfo(info.GetObject().pointer);
}

bool CheckCanEnter(const lwAction& self, lwActor actor, const char* actionName, bool flag) {
  // self must name an action although the check below does not use it: the static call looks only
  // at the actor, the name and the flag. Through a value over nothing the answer is thus false for
  // every action name.
  if (self.Get() == nullptr || actionName == nullptr) return false;
  return QdAction::CheckCanEnterByName(actor.Get(), actionName, flag);
}

int32_t GetActionKeyNo(const lwAction&, int32_t index) {
  // The bounds match the three entries of kActionKeyInputs and must change together with them.
  if (index < 0 || index > 2) return 0;
  // The table is not in numeric order, so its order matters: index 0 looks up input 1045, 1 looks
  // up 1046 and 2 looks up 1044. The key comes from the options at the time of the call, so a
  // script that keeps the number misses a later rebinding.
  return QdOption::Instance().GetBoundKey(kActionKeyInputs[index]);
}

bool StartTimer(const lwAction& self, float totalTime, float interval, int32_t timerID) {
  // False without an action; otherwise the action's own answer. The timerID given here is the one
  // to pass to DeleteTimer.
  return self.Get() != nullptr && self.Get()->StartTimer(totalTime, interval, timerID);
}

void DeleteTimer(const lwAction& self, int32_t timerID) {
  if (QdAction* action = self.Get()) action->DeleteTimer(timerID);
}

void Act_Idle_DoAutoFire(lwActor actor) { nativestate::Act_Idle_DoAutoFire(actor.Get()); }

// A value over nothing for scripts that need an Action to pass on: IsNil is true for it, and GetID
// gives "Null_Action".
lwAction GetDummyAction() { return lwAction(nullptr); }

// The whole effect is Destroy on the shared action pool; no XML is read in this function.
void InitActionXML() { QdActionPool::Instance().Destroy(); }

}  // namespace lwActionMethods
