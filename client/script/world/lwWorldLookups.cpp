// The "World" methods that place, find and pick objects, cast rays, and keep
// the marks scripts set on the map (difficulty, boss, monster target).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/world/lwWorld.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

// Text numbers for TTW; the texts they name carry the #YEAR#-style marks that DateTimeText fills
// in.
constexpr int32_t kDateText = 275;
constexpr int32_t kTimeText = 276;
constexpr int32_t kDropBoxKind = 3;
constexpr int32_t kMissionTrigger = 1;
constexpr uint32_t kFloorGroups = 1;
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;

// Formats one number for a date or time mark. Sixteen bytes hold the longest uint32_t, ten digits
// and the terminator, and snprintf would cut anything longer instead of overrunning.
std::wstring Number(const char* pcFormat, uint32_t uiValue) {
  char acText[16];
  std::snprintf(acText, sizeof(acText), pcFormat, uiValue);
  return UNI(acText);
}

// Builds the date, the time or both from the text templates. With both flags set the result is
// empty, which SetServerDateTimeToWnd takes as nothing to show.
std::wstring DateTimeText(const win32::SYSTEMTIME& kTime, bool bNoTime, bool bNoDate) {
  std::wstring kText;
  if (!bNoDate) {
    kText = TTW(kDateText);
    ReplaceAll(kText, L"#YEAR#", Number("%04u", kTime.wYear));
    ReplaceAll(kText, L"#MONTH#", Number("%02u", kTime.wMonth));
    ReplaceAll(kText, L"#DAY#", Number("%02u", kTime.wDay));
  }
  if (!bNoTime) {
    // The space only separates the two parts, so a time on its own does not start with a blank.
    if (!bNoDate) kText += L' ';
    std::wstring kClock = TTW(kTimeText);
    ReplaceAll(kClock, L"#HOUR#", Number("%02u", kTime.wHour));
    ReplaceAll(kClock, L"#MIN#", Number("%02u", kTime.wMinute));
    ReplaceAll(kClock, L"#SEC#", Number("%02u", kTime.wSecond));
    // Milliseconds are not padded, unlike the fields above: 7 gives "7", while 7 seconds gives
    // "07".
    ReplaceAll(kClock, L"#MS#", Number("%u", kTime.wMilliseconds));
    kText += kClock;
  }
  return kText;
}

bool Contains(const std::vector<int32_t>& kList, int32_t iValue) {
  return std::find(kList.begin(), kList.end(), iValue) != kList.end();
}

// True when at least one listed quest is in progress or ended. An empty list gives false, so a
// caller that means "no quest needed" must test for emptiness first, as CheckEventScriptOnEnter
// does.
bool AnyQuestPasses(const std::vector<int32_t>& kQuests, const CUnit& kPlayer) {
  const QdMyQuest* pkQuests = kPlayer.GetMyQuest();
  if (pkQuests == nullptr) return false;
  return std::any_of(kQuests.begin(), kQuests.end(),
                     [&](int32_t iQuest) { return pkQuests->IsIngQuest(iQuest) || pkQuests->IsEndQuest(iQuest); });
}

}  // namespace

void lwWorld::RegisterLookupMethods(lua_State* L) {
  // Registered with def, not AddMethod: scripts call it as a plain function, without a World
  // value, and it reads nothing from the world.
  lua_tinker::def(L, "SetServerDateTimeToWnd", &lwWorld::SetServerDateTimeToWnd);
  lua_tinker::AddMethod<lwWorld>(L, "GetDifficultyLevel", &lwWorld::GetDifficultyLevel);
  lua_tinker::AddMethod<lwWorld>(L, "SetDifficultyLevel", &lwWorld::SetDifficultyLevel);
  lua_tinker::AddMethod<lwWorld>(L, "GetServerElapsedTime", &lwWorld::GetServerElapsedTime);
  lua_tinker::AddMethod<lwWorld>(L, "SetActivaingWorldMap", &lwWorld::SetActivaingWorldMap);
  lua_tinker::AddMethod<lwWorld>(L, "AddActor", &lwWorld::AddActor);
  lua_tinker::AddMethod<lwWorld>(L, "AddDropBox", &lwWorld::AddDropBox);
  lua_tinker::AddMethod<lwWorld>(L, "FindActor", &lwWorld::FindActor);
  lua_tinker::AddMethod<lwWorld>(L, "PickActor", &lwWorld::PickActor);
  lua_tinker::AddMethod<lwWorld>(L, "GetOldMouseOverObject", &lwWorld::GetOldMouseOverObject);
  lua_tinker::AddMethod<lwWorld>(L, "ThrowRay", &lwWorld::ThrowRay);
  lua_tinker::AddMethod<lwWorld>(L, "FindActorFloorPos", &lwWorld::FindActorFloorPos);
  lua_tinker::AddMethod<lwWorld>(L, "GetMissionTrigIDOnThisMap", &lwWorld::GetMissionTrigIDOnThisMap);
  lua_tinker::AddMethod<lwWorld>(L, "ResetShineStone", &lwWorld::ResetShineStone);
  lua_tinker::AddMethod<lwWorld>(L, "GetWorldActionMan", &lwWorld::GetWorldActionMan);
  lua_tinker::AddMethod<lwWorld>(L, "GetBossGUID", &lwWorld::GetBossGUID);
  lua_tinker::AddMethod<lwWorld>(L, "SetBossGUID", &lwWorld::SetBossGUID);
  lua_tinker::AddMethod<lwWorld>(L, "SetMonsterTarget", &lwWorld::SetMonsterTarget);
  lua_tinker::AddMethod<lwWorld>(L, "GetMonsterTarget_MonGUID", &lwWorld::GetMonsterTarget_MonGUID);
  lua_tinker::AddMethod<lwWorld>(L, "GetMonsterTarget_TargetGUID", &lwWorld::GetMonsterTarget_TargetGUID);
  lua_tinker::AddMethod<lwWorld>(L, "CheckEventScriptOnEnter", &lwWorld::CheckEventScriptOnEnter);
  lua_tinker::AddMethod<lwWorld>(L, "MapMoveCompleteFade", &lwWorld::MapMoveCompleteFade);
  lua_tinker::AddMethod<lwWorld>(L, "IsMapMoveCompleteFade", &lwWorld::IsMapMoveCompleteFade);
  lua_tinker::AddMethod<lwWorld>(L, "RaisePortalUpdate", &lwWorld::RaisePortalUpdate);
  lua_tinker::AddMethod<lwWorld>(L, "IsExistMiniMapData", &lwWorld::IsExistMiniMapData);
}

void lwWorld::SetServerDateTimeToWnd(lwUIWnd kWnd, bool bGameTime, bool bNoTime, bool bNoDate) {
  if (kWnd.GetWnd() == nullptr) return;
  QdGameClock& kClock = Kt::TSingleton<QdGameClock>::Instance();
  win32::SYSTEMTIME kTime{};
  // When the chosen clock cannot give a time, the window keeps the text it has.
  if (!(bGameTime ? kClock.GetGameTime(&kTime) : kClock.GetLocalTime(&kTime))) return;
  const std::wstring kText = DateTimeText(kTime, bNoTime, bNoDate);
  if (!kText.empty()) kWnd.SetStaticTextW(lwWString(kText));
}

// Without a world the answer is 0, which a script cannot tell from a stored level of 0.
int32_t lwWorld::GetDifficultyLevel() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetDifficultyLevel() : 0;
}

// The world takes the level before the script function runs, so a script that calls
// GetDifficultyLevel from there finds the new value already set. Without a world neither step
// happens.
void lwWorld::SetDifficultyLevel(int32_t iLevel) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  pkWorld->SetDifficultyLevel(iLevel);
  CallScript("SetMissionDifficultyLevel", iLevel);
}

// Divides the clock's count by 1000, so 2500 becomes 2.5. The cast to float comes first, and a
// float holds whole numbers exactly only up to 16777216; larger counts lose their last digits.
float lwWorld::GetServerElapsedTime() const {
  if (World() == nullptr) return 0.0f;
  return static_cast<float>(Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime()) / 1000.0f;
}

void lwWorld::SetActivaingWorldMap(bool bActive) {
  if (QdWorld* pkWorld = World()) pkWorld->SetActivaingWorldMap(bActive);
}

// Adds a script's actor to the world under the given GUID, with iKind as its group. False means
// there is no world, the value holds no actor, the actor is not a QdIWorldObject, or the world
// refused it.
bool lwWorld::AddActor(lwGUID kGuid, lwActor kActor, lwPoint3 kPosition, int32_t iKind) {
  QdWorld* pkWorld = World();
  auto* pkObject = dynamic_cast<QdIWorldObject*>(kActor.Get());
  if (pkWorld == nullptr || pkObject == nullptr) return false;
  client::OutputDebug("+%s\n", MB(kGuid.GetGUID().str()).c_str());
  // kInfo carries a pointer to the position, so the point needs a local that lives until AddObject
  // returns; it is gone once this method ends.
  NiPoint3 kAt = kPosition();
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = kGuid.GetGUID();
  kInfo.pkObject = pkObject;
  kInfo.pkPosition = &kAt;
  kInfo.iGroup = iKind;
  return pkWorld->AddObject(kInfo);
}

// Works as AddActor does, but the group is fixed and success also moves the ownership of the box.
bool lwWorld::AddDropBox(lwGUID kGuid, lwDropBox kBox, lwPoint3 kPosition) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || kBox.Get() == nullptr) return false;
  client::OutputDebug("+%s\n", MB(kGuid.GetGUID().str()).c_str());
  NiPoint3 kAt = kPosition();
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = kGuid.GetGUID();
  kInfo.pkObject = kBox.Get();
  kInfo.pkPosition = &kAt;
  kInfo.iGroup = kDropBoxKind;
  // A refused box leaves here before Release, so ScriptMadeObjects still has it. Releasing first
  // would leave a refused box with no owner.
  if (!pkWorld->AddObject(kInfo)) return false;
  // The world owns a box a script made from now on.
  ScriptMadeObjects::Instance().Release(kBox.Get());
  return true;
}

lwActor lwWorld::FindActor(lwGUID kGuid) const {
  QdWorld* pkWorld = World();
  return lwActor(pkWorld != nullptr ? pkWorld->FindActor(kGuid.GetGUID()) : nullptr);
}

// The world may pick an object that is not an IActionActor; the cast then gives null and the
// script gets an lwActor without an actor, the same as when there is no world.
lwActor lwWorld::PickActor(int32_t iMode) {
  QdWorld* pkWorld = World();
  return lwActor(pkWorld != nullptr ? dynamic_cast<IActionActor*>(pkWorld->PickActor(iMode)) : nullptr);
}

// With no world or no remembered object the script gets a default GUID, so it should check the
// value before looking anything up with it.
lwGUID lwWorld::GetOldMouseOverObject() const {
  QdWorld* pkWorld = World();
  const QdIWorldObject* pkObject = pkWorld != nullptr ? pkWorld->GetOldMouseOverObject() : nullptr;
  return lwGUID(pkObject != nullptr ? pkObject->GetGuid() : Kt::GUID());
}

lwPoint3 lwWorld::ThrowRay(lwPoint3 kStart, lwPoint3 kDirection, float fDistance, int32_t iRayKind,
                           int32_t iGroups) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return lwPoint3();
  // Ray kinds other than 2 and 3 fall back to 1, so 0 or 7 from a script casts kind 1.
  const int32_t iKind = iRayKind == 2 || iRayKind == 3 ? iRayKind : 1;
  // A group value of 0 is passed on as -1, which has all bits set; other values go through
  // unchanged.
  return lwPoint3(pkWorld->ThrowRay(kStart(), kDirection(), fDistance, iKind, iGroups == 0 ? -1 : iGroups));
}

lwPoint3 lwWorld::FindActorFloorPos(lwPoint3 kPosition) const {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return lwPoint3();
  return lwPoint3(pkWorld->FindActorFloorPos(kPosition(), kFloorGroups));
}

// Gives the ID of a mission trigger only when the map's mission triggers agree on one parameter.
// Parameters 5 and 5 give the ID of the first trigger met; 5 and 7 give an empty string, as do a
// map without mission triggers and a missing world.
std::string lwWorld::GetMissionTrigIDOnThisMap() const {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return std::string();
  std::vector<const QdTrigger*> kMissions;
  for (const auto& kEntry : pkWorld->GetTriggers()) {
    if (kEntry.second->GetTriggerType() == kMissionTrigger) kMissions.push_back(kEntry.second);
  }
  // front() below needs at least one entry, so the empty list must leave here.
  if (kMissions.empty()) return std::string();
  const int32_t iMission = kMissions.front()->GetParamInt();
  const bool bOneMission = std::all_of(kMissions.begin(), kMissions.end(),
                                       [&](const QdTrigger* pkTrigger) { return pkTrigger->GetParamInt() == iMission; });
  return bOneMission ? kMissions.front()->GetID() : std::string();
}

void lwWorld::ResetShineStone() {
  if (QdWorld* pkWorld = World()) pkWorld->ResetShineStone();
}

lwWorldActionMan lwWorld::GetWorldActionMan() const {
  QdWorld* pkWorld = World();
  return lwWorldActionMan(pkWorld != nullptr ? pkWorld->GetWorldActionMan() : nullptr);
}

lwGUID lwWorld::GetBossGUID() const {
  QdWorld* pkWorld = World();
  return lwGUID(pkWorld != nullptr ? pkWorld->GetBossGUID() : Kt::GUID());
}

void lwWorld::SetBossGUID(lwGUID kGuid) {
  if (QdWorld* pkWorld = World()) pkWorld->SetBossGUID(kGuid.GetGUID());
}

void lwWorld::SetMonsterTarget(lwGUID kMonster, lwGUID kTarget) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  pkWorld->SetMonsterTarget(kMonster.GetGUID(), kTarget.GetGUID());
}

// The world hands out monster and target together; this getter and the next each keep one half.
// Without a world both locals stay at their default, and that is what the script gets.
lwGUID lwWorld::GetMonsterTarget_MonGUID() const {
  Kt::GUID kMonster;
  Kt::GUID kTarget;
  if (QdWorld* pkWorld = World()) pkWorld->GetMonsterTarget(kMonster, kTarget);
  return lwGUID(kMonster);
}

lwGUID lwWorld::GetMonsterTarget_TargetGUID() const {
  Kt::GUID kMonster;
  Kt::GUID kTarget;
  if (QdWorld* pkWorld = World()) pkWorld->GetMonsterTarget(kMonster, kTarget);
  return lwGUID(kTarget);
}

// Decides whether the map's entry script may run for the local player. The limits are checked in
// turn and the first one that fails gives false.
bool lwWorld::CheckEventScriptOnEnter() const {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return false;
  const auto& kLimits = pkWorld->GetFileSettings().GetEventScriptOnEnter();
  const CUnit* pkPlayer = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  // With no event script set, or no player unit yet, there is nothing to hold against the limits
  // and the answer is true; only a missing world gives false before this.
  if (kLimits.iEventScriptNo == 0 || pkPlayer == nullptr) return true;
  // An empty class list admits every class; the quest list below follows the same rule.
  if (!kLimits.kAllowedClasses.empty() && !Contains(kLimits.kAllowedClasses, pkPlayer->GetAbil(kAbilClass))) {
    return false;
  }
  if (!kLimits.kRequiredQuests.empty() && !AnyQuestPasses(kLimits.kRequiredQuests, *pkPlayer)) return false;
  const int32_t iLevel = pkPlayer->GetAbil(kAbilLevel);
  // Both level bounds are inclusive and 0 switches a bound off: with 10 and 20, levels 10 and 20
  // pass while 9 and 21 fail.
  if (kLimits.iMaxLevel != 0 && iLevel > kLimits.iMaxLevel) return false;
  if (kLimits.iMinLevel != 0 && iLevel < kLimits.iMinLevel) return false;
  // Asked last, so the script function runs only for a player who meets the other limits, and its
  // answer becomes the result.
  if (kLimits.bPlayOnce) return CallScriptBool("GetVisitFirstMap");
  return true;
}

void lwWorld::MapMoveCompleteFade() {
  if (QdWorld* pkWorld = World()) pkWorld->MapMoveCompleteFade();
}

bool lwWorld::IsMapMoveCompleteFade() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr && pkWorld->IsMapMoveCompleteFade();
}

// Lets a script set a gate's guild tag through the same world call the map-entry notice uses. A
// missing object name ends the call, while a missing guild name becomes an empty one.
void lwWorld::RaisePortalUpdate(const char* pcObject, int32_t iMark, const char* pcGuildName) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || pcObject == nullptr) return;
  QdWorld::SEmporiaGateInfo kInfo;
  kInfo.kGuild = Kt::GUID::Create();
  kInfo.kGuildName = UNI(pcGuildName != nullptr ? pcGuildName : "");
  // Only the low eight bits of the mark are kept: 255 stays 255, but 256 becomes 0.
  kInfo.byMarkIndex = static_cast<uint8_t>(iMark);
  pkWorld->RaisePortalUpdate(pcObject, kInfo);
}

// The world is tested first, so the UI services are not asked when there is none.
bool lwWorld::IsExistMiniMapData() const { return World() != nullptr && UIScriptServices().WorldHasMiniMapImage(); }
