/*
 * Exposes the pilot manager to Lua as the class "PilotMan". Functions from NewPilot to
 * IsLockMyInput ignore the script value and go straight to the QdPilotMan singleton, while those
 * from GetHyperJumpGuid on use the manager held by the value and answer neutrally if it holds
 * none. The jumping functions combine the manager's event number with a base class supplied
 * through the SelectedBaseClass hook. SetJumpingSelectIdx turns a list index into a class and
 * stores it for SelectedJumpingClass to read.
 */
#include "client/script/actor/lwPilotManMethods.h"

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/actor/lwPilotMethods.h"
#include "rules/content/QdJumpingCharEventMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"

namespace lwPilotManMethods {

namespace {

// Shared by all PilotMan values, since it belongs to no object. It is 0 until SetJumpingSelectIdx,
// its only writer, stores a class.
int32_t g_iSelectedJumpingClass = 0;

const QdJumpingCharEventMgr& JumpingEvents() { return Kt::TSingleton<QdJumpingCharEventMgr>::Instance(); }

// An object that is no QdActor, or null, becomes an lwActor over none.
lwActor ActorOf(QdIWorldObject* object) { return lwActor(dynamic_cast<QdActor*>(object)); }

// The event's entries (the classes, in order) that the base class may take.
std::vector<int32_t> Entries(const QdPilotMan& pilots, int32_t baseClass) {
  std::vector<int32_t> classes;
  // Event numbers of 0 or below mean that no event runs; the list then stays empty and callers see
  // a count of 0.
  if (pilots.GetJumpingEventNo() > 0) JumpingEvents().GetClassList(pilots.GetJumpingEventNo(), baseClass, classes);
  return classes;
}

QdPlayer* PlayerOf(const QdPilotMan& pilots) { return dynamic_cast<QdPlayer*>(pilots.GetPlayerUnit()); }

// The first call tests whether a function is installed, and the second runs it. Calling an empty
// std::function would throw, so without one the base class is 0.
int32_t SelectedBase() { return SelectedBaseClass() ? SelectedBaseClass()() : 0; }

int ConstructPilotMan(lua_State* L) {
  // Called through the class itself, which sits at stack position 1, so the script's own argument
  // is at 2. Passing a PilotMan copies it; anything else yields a default value.
  const lwPilotMan* found = lua_tinker::FindSelf<lwPilotMan>(L, 2);
  lua_tinker::push(L, found != nullptr ? *found : lwPilotMan());
  return 1;
}

}  // namespace

// Returned by reference so that another part of the program can assign the function. The local
// static is built on first use, which makes it usable even during static initialization.
std::function<int32_t()>& SelectedBaseClass() {
  static std::function<int32_t()> selected;
  return selected;
}

int32_t SelectedJumpingClass() { return g_iSelectedJumpingClass; }

lwPilotMan GetPilotMan() { return lwPilotMan(&QdPilotMan::Get()); }

lwPilot NewPilot(const lwPilotMan&, lwGUID guid, int32_t classNo, int32_t gender, const char* text) {
  return lwPilot(QdPilotMan::Get().NewPilot(guid.GetGUID(), classNo, gender, text));
}

lwPilot FindPilot(const lwPilotMan&, lwGUID guid) { return lwPilot(QdPilotMan::Get().FindPilot(guid.GetGUID())); }

lwPilot FindPilotByName(const lwPilotMan&, lwWString name, bool skipMe) {
  return lwPilot(QdPilotMan::Get().FindPilotByName(name.GetWString(), skipMe));
}

lwPilot FindPilotInRange(const lwPilotMan&, int32_t unitType, lwPoint3 point, int32_t range) {
  // The script's whole number becomes a float radius, so fractions of a unit cannot be asked for.
  // A negative type wraps to a large unsigned value.
  return lwPilot(QdPilotMan::Get().FindPilotInRange(static_cast<uint32_t>(unitType), point(), static_cast<float>(range)));
}

lwActor FindActorByClassNo(const lwPilotMan&, int32_t classNo) {
  return ActorOf(QdPilotMan::Get().FindActorByClassNo(classNo));
}

bool IsReservedPilot(const lwPilotMan&, lwGUID guid) { return QdPilotMan::Get().IsReservedPilot(guid.GetGUID()); }

bool RemovePilot(const lwPilotMan&, lwGUID guid) { return QdPilotMan::Get().RemovePilot(guid.GetGUID()); }

// The second argument is fixed, so scripts have no say in it.
bool RemoveReservedPilot(const lwPilotMan&, lwGUID guid) { return QdPilotMan::Get().RemoveReservedPilot(guid.GetGUID(), true); }

lwPilot GetPlayerPilot(const lwPilotMan&) { return lwPilot(QdPilotMan::Get().GetPlayerPilot()); }

lwUnit GetPlayerUnit(const lwPilotMan&) { return lwUnit(QdPilotMan::Get().GetPlayerUnit()); }

void SetPlayerPilotGuid(const lwPilotMan&, lwGUID guid) { QdPilotMan::Get().SetPlayerPilot(guid.GetGUID()); }

lwGUID GetPlayerPilotGuid(const lwPilotMan&) {
  Kt::GUID guid;
  // The local guid is used only if the manager reports that it filled it in; otherwise the script
  // gets a default lwGUID.
  return QdPilotMan::Get().GetPlayerPilotGuid(guid) ? lwGUID(guid) : lwGUID();
}

bool InsertPilot(const lwPilotMan&, lwGUID guid, lwPilot pilot) {
  // The manager takes only a full QdPilot. Any other pilot, or none, fails the cast and returns
  // false without reaching it.
  QdPilot* full = dynamic_cast<QdPilot*>(pilot.Get());
  return full != nullptr && QdPilotMan::Get().InsertPilot(guid.GetGUID(), full);
}

lwActor GetPlayerActor(const lwPilotMan&) { return ActorOf(QdPilotMan::Get().GetPlayerActor()); }

bool IsMyPlayer(const lwPilotMan&, lwGUID guid) { return QdPilotMan::Get().IsMyPlayer(guid.GetGUID()); }

bool IsLockMyInput(const lwPilotMan&) { return QdPilotMan::Get().IsInputLocked(); }

lwGUID GetHyperJumpGuid(const lwPilotMan& self) {
  // Needs both a manager and a player unit that is a QdPlayer; if either is missing the guid is a
  // default one.
  const QdPlayer* player = self.Get() != nullptr ? PlayerOf(*self.Get()) : nullptr;
  return player != nullptr ? lwGUID(player->GetHyperMove().kAuthGuid) : lwGUID();
}

void ClearHyperJumpGuid(const lwPilotMan& self) {
  if (QdPlayer* player = self.Get() != nullptr ? PlayerOf(*self.Get()) : nullptr) player->ClearHyperMove();
}

bool BroadcastDirection(const lwPilotMan& self, lwPilot pilot, int32_t direction) {
  QdPilot* full = lwPilotMethods::FullPilot(pilot);
  // The direction is cut to one byte, so 0x101 is sent as 1. Both null tests come first and
  // prevent the broadcast.
  return self.Get() != nullptr && full != nullptr && self.Get()->BroadcastDirection(full, static_cast<uint8_t>(direction));
}

bool IsPremiumService(const lwPilotMan& self) { return self.Get() != nullptr && self.Get()->GetPremiumServiceNo() != 0; }

int32_t GetPremiumGrade(const lwPilotMan& self) {
  if (self.Get() == nullptr) return 0;
  const SPremiumServiceDef* def =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr().GetDef(self.Get()->GetPremiumServiceNo());
  // A service number without a definition counts as grade 0, so a premium player can still read 0
  // here while IsPremiumService is true.
  return def != nullptr ? def->Grade : 0;
}

bool IsJumpingEvent(const lwPilotMan& self) { return self.Get() != nullptr && self.Get()->GetJumpingEventNo() > 0; }

// Counts for the base class the hook reports, whereas IsCreateJumpingCharClass checks the one
// passed in. The two can differ while another class is selected.
int32_t GetJumpingCreateCharCount(const lwPilotMan& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(Entries(*self.Get(), SelectedBase()).size()) : 0;
}

int32_t GetJumpingRemainCount(const lwPilotMan& self) {
  return self.Get() != nullptr ? self.Get()->GetJumpingEventRemaining() : 0;
}

bool IsCreateJumpingCharClass(const lwPilotMan& self, int32_t baseClass) {
  return self.Get() != nullptr && !Entries(*self.Get(), baseClass).empty();
}

// The index counts within the classes open to the selected base class, not within the whole event.
// GetCreateJumpingCharLevel uses the same event and base, so one index gives a matching class and
// level as long as the selection stays put.
int32_t GetCreateJumpingCharClass(const lwPilotMan& self, int32_t index) {
  if (self.Get() == nullptr || self.Get()->GetJumpingEventNo() <= 0) return 0;
  return JumpingEvents().GetNthClass(self.Get()->GetJumpingEventNo(), SelectedBase(), index);
}

int32_t GetCreateJumpingCharLevel(const lwPilotMan& self, int32_t index) {
  if (self.Get() == nullptr || self.Get()->GetJumpingEventNo() <= 0) return 0;
  return JumpingEvents().GetNthLevel(self.Get()->GetJumpingEventNo(), SelectedBase(), index);
}

void SetJumpingSelectIdx(const lwPilotMan& self, int32_t index) {
  // Stores the class found, not the index, so a later change of base class does not alter the
  // choice. With no event running the lookup gives 0, which clears an earlier choice.
  if (self.Get() != nullptr) g_iSelectedJumpingClass = GetCreateJumpingCharClass(self, index);
}

void NotUseJumpingEvent(const lwPilotMan& self) {
  if (self.Get() != nullptr) self.Get()->NotUseJumpingEvent(false);
}

void SetHideBalloon(const lwPilotMan& self, bool hide) {
  if (self.Get() != nullptr) self.Get()->SetHideBalloon(hide);
}

bool RegisterWrapper(lua_State* L) {
  // Lua names are separate literals here, so renaming a C++ function leaves the script name alone.
  // SetCall makes PilotMan(...) construct a value.
  lua_tinker::ClassChain<lwPilotMan>(L, "PilotMan")
      .SetCall(&ConstructPilotMan)
      .AddFunction<&NewPilot>("NewPilot")
      .AddFunction<&FindPilot>("FindPilot")
      .AddFunction<&FindPilotByName>("FindPilotByName")
      .AddFunction<&FindPilotInRange>("FindPilotInRange")
      .AddFunction<&FindActorByClassNo>("FindActorByClassNo")
      .AddFunction<&IsReservedPilot>("IsReservedPilot")
      .AddFunction<&RemovePilot>("RemovePilot")
      .AddFunction<&RemoveReservedPilot>("RemoveReservedPilot")
      .AddFunction<&GetPlayerPilot>("GetPlayerPilot")
      .AddFunction<&GetPlayerUnit>("GetPlayerUnit")
      .AddFunction<&SetPlayerPilotGuid>("SetPlayerPilotGuid")
      .AddFunction<&GetPlayerPilotGuid>("GetPlayerPilotGuid")
      .AddFunction<&InsertPilot>("InsertPilot")
      .AddFunction<&GetPlayerActor>("GetPlayerActor")
      .AddFunction<&IsMyPlayer>("IsMyPlayer")
      .AddFunction<&IsLockMyInput>("IsLockMyInput")
      .AddFunction<&GetHyperJumpGuid>("GetHyperJumpGuid")
      .AddFunction<&ClearHyperJumpGuid>("ClearHyperJumpGuid")
      .AddFunction<&BroadcastDirection>("BroadcastDirection")
      .AddFunction<&IsPremiumService>("IsPremiumService")
      .AddFunction<&GetPremiumGrade>("GetPremiumGrade")
      .AddFunction<&IsJumpingEvent>("IsJumpingEvent")
      .AddFunction<&GetJumpingCreateCharCount>("GetJumpingCreateCharCount")
      .AddFunction<&GetJumpingRemainCount>("GetJumpingRemainCount")
      .AddFunction<&IsCreateJumpingCharClass>("IsCreateJumpingCharClass")
      .AddFunction<&GetCreateJumpingCharClass>("GetCreateJumpingCharClass")
      .AddFunction<&GetCreateJumpingCharLevel>("GetCreateJumpingCharLevel")
      .AddFunction<&SetJumpingSelectIdx>("SetJumpingSelectIdx")
      .AddFunction<&NotUseJumpingEvent>("NotUseJumpingEvent")
      .AddFunction<&SetHideBalloon>("SetHideBalloon");
  // Nothing above reports failure, so the result is true on every call.
  return true;
}

}  // namespace lwPilotManMethods

// The probe checks only whether a function is installed and does not run it. While it is false,
// SelectedBase answers 0.
NEUTRAL_HOOK(lwPilotManMethods, SelectedBaseClass,
             [] { return static_cast<bool>(lwPilotManMethods::SelectedBaseClass()); });
