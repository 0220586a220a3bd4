/*
 * Tracks a defence mission on the client and draws its helpers in the world: range circles, zone
 * markers, an install light and a guardian preview. World access goes through World(), which gives
 * null until a loaded world is set, so the drawing methods do nothing before that. Init() empties
 * the store and then looks up the install points, which needs the world, the player's actor and a
 * defence level to be present already. The nearest-point search feeds the preview, which also sets
 * the current install point that the range circle and the purchase requests use. Placed effects
 * are remembered by slot number, and that number is needed to take them off again.
 */
#include "client/features/mission/QdMissionMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/MissionTables.h"
#include "base/text/vstring.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/icon/UIIconToolTips.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Borrowed, not owned: nothing here deletes it, so SetWorld(nullptr) has to come before the world
// object is destroyed. Read it through World(), which also checks that the world is loaded.
IMissionWorld* g_pkMissionWorld = nullptr;

// Starting bound of the nearest-point search; a point this far away or farther is not found.
constexpr float kNoInstallPointNear = 9999999.0f;
constexpr const char* kZoneMarker = "EF_Pattern_mission_guarian_zone";
constexpr float kZoneMarkerScale = 0.28f;
constexpr int32_t kClearQuestText = 8014;
constexpr int32_t kQuestNpcText = 8015;
constexpr float kZoneMarkerLift = 20.0f;
constexpr const char* kInstallLight = "eff_common_defence_light00";
constexpr float kInstallLightScale = 1.2f;
constexpr float kInstallLightLift = 50.0f;
constexpr float kRangeLiftBefore = 20.0f;
constexpr float kRangeLiftAfter = 4.0f;
constexpr uint16_t kDetectRangeAbil = 3003;
// A guardian the player installs shows its detection range for a while.
constexpr int32_t kInstalledRangeSlot = 463743;
constexpr float kInstalledRangeSeconds = 5.0f;
// Numbers the timers that take the installed guardians' range effects off.
int32_t g_iGuardianEffectTimerNo = 0;
// The preview faces down for the red team, up for the other.
constexpr uint8_t kLookDown = 8;
constexpr uint8_t kLookUp = 4;
constexpr int32_t kMgrRedTeam = 1;

// The detection-range effect the scripts name, scaled for the guardian
// class's detection range; false without a name or a size.
bool DetectRangeEffect(int32_t iClassNo, std::string& kId, float& fScale) {
  // Declared outside the inner block so that the script lock is released before the ability table
  // is read.
  float fSize = 0.0f;
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    if (kGuard.GetState() == nullptr) return false;
    // The text belongs to the script state, so it is copied while the lock is held and before the
    // next script call. kId may therefore already be filled when the function returns false.
    const char* pcId = lua_tinker::call<const char*>(kGuard.GetState(), "GuardianDetectRangeEffectName");
    if (pcId != nullptr) kId = pcId;
    fSize = lua_tinker::call<float>(kGuard.GetState(), "GuardianDetectRangeEffectSize");
  }
  // The script's size divides: none, a negative one or no number places nothing.
  if (kId.empty() || !std::isfinite(fSize) || fSize <= 0.0f) return false;
  // A class with a detection range of 600 and a script size of 300 gives a scale of 2.0. A range
  // of 0 gives scale 0 and still counts as success.
  fScale = static_cast<float>(GetGuardianAbil(iClassNo, kDetectRangeAbil)) / fSize;
  return true;
}

// The detection-range circle of the guardian class on the ground.
int32_t PlaceDetectRange(IMissionWorld& kWorld, int32_t iClassNo, const NiPoint3& kPos) {
  std::string kId;
  float fScale = 0.0f;
  // The sentinel goes back to callers as if it were a slot, so they can store the result directly
  // or compare it with kNoSlot.
  if (!DetectRangeEffect(iClassNo, kId, fScale)) return QdMissionMgr::kNoSlot;
  return kWorld.PlaceGroundEffect(kId, fScale, true, kPos, kRangeLiftBefore, kRangeLiftAfter);
}

// The name the NPC's placement gives it, on whichever map; empty for none.
std::wstring NpcName(const Kt::GUID& kNpc) {
  tagNpcPlacement kPlacement;
  Kt::TSingleton<QdWorldNpcMgr>::Instance().FindNpc(kPlacement, kNpc, 0);
  const wchar_t* pwcName = nullptr;
  // The result of FindNpc is not looked at; a placement whose name number is 0 counts as having no
  // name.
  return kPlacement.iNameNo != 0 && GetDefString(kPlacement.iNameNo, pwcName) && pwcName != nullptr
             ? std::wstring(pwcName)
             : std::wstring();
}

// On false kOut is left as it was, so callers must test the result before using the position.
bool PlayerPosition(NiPoint3& kOut) {
  const QdIWorldObject* pkActor = QdPilotMan::Get().GetPlayerActor();
  if (pkActor == nullptr) return false;
  kOut = pkActor->GetWorldTranslate();
  return true;
}

// Quest number 0 means that no quest is set for the level, which counts as done.
bool IsQuestDone(int32_t iQuestNo) { return iQuestNo == 0 || IsPlayerQuestDone(iQuestNo); }

// Only the first quest of a list matters. An empty list gives 0, which IsQuestDone takes as done.
int32_t FirstOf(const std::vector<int32_t>& kList) { return kList.empty() ? 0 : kList.front(); }

}  // namespace

QdMissionMgr& QdMissionMgr::Instance() {
  static QdMissionMgr kMgr;
  return kMgr;
}

void QdMissionMgr::SetWorld(IMissionWorld* pkWorld) { g_pkMissionWorld = pkWorld; }

// Loading is checked on each call, so a pointer obtained earlier should not be kept across frames;
// ask again instead.
IMissionWorld* QdMissionMgr::World() {
  return g_pkMissionWorld != nullptr && g_pkMissionWorld->IsLoaded() ? g_pkMissionWorld : nullptr;
}

// The order matters, since Clear() empties the install point map that the second call fills. There
// is no retry: if the world or the player's actor is absent at this moment, the map stays empty
// until the next Init().
void QdMissionMgr::Init() {
  Clear();
  RegisterInstallPoints();
}

// Resets the records only: no effect is detached and no object is removed from the world here.
// Afterwards ClearRangeEffect() and ClearGuardianPreview() no longer know of anything to take off.
void QdMissionMgr::Clear() {
  m_kPointMap.clear();
  m_kStrategyItems.clear();
  m_kInstallPointMap.clear();
  m_kGuardianMap.clear();
  m_kLearnedSkills.Clear();
  m_iDefenceStage = 0;
  m_iGainedPoint = 0;
  // The install light and the zone markers keep their slots, so that
  // leaving the trigger and the next marking still take them off.
  m_iRangeEffectSlot = kNoSlot;
  m_kCurInstallPoint.clear();
  m_iSelectedGuardianNo = 0;
  m_kGuardianPosList.clear();
  m_iLastPointSum = 0;
  // The preview and its effects went with the world the store was filled in.
  m_kPreviewEffectSlots.clear();
  m_kPreviewGuardian = SDefenceGuardian();
}

void QdMissionMgr::RegisterInstallPoints() {
  IMissionWorld* pkWorld = World();
  NiPoint3 kPlayer;
  // The player's position itself is not used; the call only makes sure that the player's actor
  // exists.
  if (pkWorld == nullptr || !PlayerPosition(kPlayer)) return;
  const int32_t iLevel = pkWorld->GetMissionLevel();
  if (iLevel != kStrategyDefenceLevel && iLevel != kLastDefenceLevel) return;
  // All hundred numbers are tried, because a gap in the numbering must not hide the points after
  // it.
  for (int32_t i = 0; i < 100; ++i) {
    char acName[16];
    // Two digits with a leading zero: 7 gives "Guardian_07" and 42 gives "Guardian_42". That is 11
    // characters and the terminator, which fits the 16 bytes.
    std::snprintf(acName, sizeof(acName), "Guardian_%d%d", i / 10, i % 10);
    NiPoint3 kPos;
    // The trigger's name becomes the key, and the same text is later sent to the server as the
    // install point, so it must not be altered.
    if (pkWorld->GetTriggerPos(acName, kPos)) m_kInstallPointMap[UNI(acName)] = kPos;
  }
}

int32_t QdMissionMgr::GetLevelQuestNo(int32_t iLevel) const {
  if (iLevel == 6) return m_iLevel6QuestNo;
  if (iLevel == 7) return m_iLevel7QuestNo;
  return 0;
}

std::wstring QdMissionMgr::GetLevelQuestName(int32_t iLevel) const {
  const int32_t iQuestNo = GetLevelQuestNo(iLevel);
  const QdQuestInfo* pkQuest = iQuestNo != 0 ? QdQuestMan::Instance().GetQuest(iQuestNo) : nullptr;
  return pkQuest != nullptr ? TTW(pkQuest->GetTitleTextNo()) : std::wstring();
}

bool QdMissionMgr::IsLevel6QuestDone() const { return IsQuestDone(m_iLevel6QuestNo); }
bool QdMissionMgr::IsLevel7QuestDone() const { return IsQuestDone(m_iLevel7QuestNo); }
void QdMissionMgr::SetLevel6QuestNo(const std::vector<int32_t>& kList) { m_iLevel6QuestNo = FirstOf(kList); }
void QdMissionMgr::SetLevel7QuestNo(const std::vector<int32_t>& kList) { m_iLevel7QuestNo = FirstOf(kList); }

std::wstring QdMissionMgr::MakeClearQuestText(int32_t iLevel) const {
  // Level 7 alone has this text; other levels leave the pointer null and end in an empty string.
  const QdQuestInfo* pkQuest = iLevel == 7 ? QdQuestMan::Instance().GetQuest(m_iLevel7QuestNo) : nullptr;
  if (pkQuest == nullptr) return std::wstring();
  Kt::vstring kText(TTW(kClearQuestText));
  kText.Replace(L"#QUESTNAME#", TTW(pkQuest->GetTitleTextNo()));
  Kt::GUID kNpc;
  // From here on a missing piece of information drops only the second line; the quest line is
  // still returned.
  if (!pkQuest->GetFirstClient(kNpc)) return kText.str();
  std::list<int32_t> kMaps;
  // An NPC may stand on several maps and the lowest map number is taken, so 12, 5 and 9 give 5.
  // Dereferencing the minimum relies on a true result coming with at least one map in the list.
  const int32_t iMapNo = Kt::TSingleton<QdWorldMapUI>::Instance().GetGroundMapsOfNpc(kNpc, kMaps)
                             ? *std::min_element(kMaps.begin(), kMaps.end())
                             : 0;
  const std::wstring kName = NpcName(kNpc);
  if (iMapNo == 0 || kName.empty()) return kText.str();
  Kt::vstring kWhere(TTW(kQuestNpcText));
  kWhere.Replace(L"#MAP#", BuildValueText(iMapNo));
  kWhere.Replace(L"#NPC#", kName);
  return kText.str() + L"\n" + kWhere.str();
}

int32_t QdMissionMgr::GetTeamPoint(int32_t iTeam) const {
  // Looked up with find, so asking for a team without points gives 0 and adds no entry.
  const auto kIt = m_kPointMap.find(iTeam);
  return kIt != m_kPointMap.end() ? kIt->second : 0;
}

// Guardians are keyed by install point name, so a point holds one at most and the key's presence
// alone means taken.
bool QdMissionMgr::IsInstallPointTaken(const std::wstring& kName) const { return m_kGuardianMap.count(kName) != 0; }

bool QdMissionMgr::IsGuardianUnit(const Kt::GUID& kGuid) const { return !GetInstallPointOf(kGuid).empty(); }

std::wstring QdMissionMgr::GetInstallPointOf(const Kt::GUID& kGuid) const {
  // The map is keyed by point, so finding a GUID means walking through it. An empty result means
  // no match, which IsGuardianUnit() relies on.
  for (const auto& [kName, kGuardian] : m_kGuardianMap) {
    if (kGuardian.kGuid == kGuid) return kName;
  }
  return std::wstring();
}

Kt::GUID QdMissionMgr::GetCurGuardianGuid() const {
  const auto kIt = m_kGuardianMap.find(m_kCurInstallPoint);
  // An empty GUID stands for both no current point and a current point without a guardian.
  return kIt != m_kGuardianMap.end() ? kIt->second.kGuid : Kt::GUID();
}

// Strictly nearer only: of equal distances the earlier name stays.
bool QdMissionMgr::NearestInstallPoint(CONT_INSTALL_POINT::const_iterator& kOut) const {
  NiPoint3 kPlayer;
  if (!PlayerPosition(kPlayer)) return false;
  float fBound = kNoInstallPointNear;
  // Set only once the player's position is known; after an early false the iterator must not be
  // used. A found iterator points into the install point map and becomes invalid when Clear()
  // empties it.
  kOut = m_kInstallPointMap.end();
  for (auto kIt = m_kInstallPointMap.begin(); kIt != m_kInstallPointMap.end(); ++kIt) {
    const float fDistance = (kIt->second - kPlayer).Length();
    // With distances 12, 8 and 8 in name order the second point wins. The distance is measured in
    // three dimensions, so height counts too.
    if (fDistance < fBound) {
      fBound = fDistance;
      kOut = kIt;
    }
  }
  return kOut != m_kInstallPointMap.end();
}

std::wstring QdMissionMgr::GetNearestInstallPoint() const {
  CONT_INSTALL_POINT::const_iterator kIt;
  return NearestInstallPoint(kIt) ? kIt->first : std::wstring();
}

NiPoint3 QdMissionMgr::GetNearestInstallPos() const {
  CONT_INSTALL_POINT::const_iterator kIt;
  return NearestInstallPoint(kIt) ? kIt->second : NiPoint3::ZERO;
}

bool QdMissionMgr::IsNearestInstallPointTaken() const {
  NiPoint3 kPlayer;
  // Also false without a player actor or without install points, so false alone does not prove
  // that a free point is near.
  return PlayerPosition(kPlayer) && IsInstallPointTaken(GetNearestInstallPoint());
}

int32_t QdMissionMgr::GetStrategyItem(int32_t iIndex) const {
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_kStrategyItems.size()) return 0;
  return m_kStrategyItems[static_cast<size_t>(iIndex)];
}

// Slot 0 is a real slot; only the sentinel means none.
void QdMissionMgr::ClearRangeEffect() {
  if (m_iRangeEffectSlot != kNoSlot) {
    if (IMissionWorld* pkWorld = World()) pkWorld->DetachParticle(m_iRangeEffectSlot);
  }
  // Forgotten even when no world is loaded, so that an old slot number is not used on the next
  // world.
  m_iRangeEffectSlot = kNoSlot;
}

void QdMissionMgr::ShowRangeEffectAtInstallPoint(XUI::CXUI_Wnd* pkWindow) {
  IMissionWorld* pkWorld = World();
  if (pkWorld == nullptr || !pkWorld->IsLoaded()) return;
  // Comes before the checks on the window and the point, so that their early returns leave no old
  // circle behind.
  ClearRangeEffect();
  if (pkWindow == nullptr || m_kCurInstallPoint.empty()) return;
  const auto kPoint = m_kInstallPointMap.find(m_kCurInstallPoint);
  // The zero position is treated as no position, so nothing is drawn for such a point.
  if (kPoint == m_kInstallPointMap.end() || kPoint->second == NiPoint3::ZERO) return;
  GuardianPanels::SChoiceData kData;
  // The copy fails when the window holds data of another kind, and a class number below 1 names no
  // guardian.
  if (!pkWindow->CopyCustomDataTo(&kData, sizeof(kData)) || kData.iClassNo < 1) return;
  m_iRangeEffectSlot = PlaceDetectRange(*pkWorld, kData.iClassNo, kPoint->second);
}

void QdMissionMgr::ShowGuardianPreview(XUI::CXUI_Wnd* pkIcon) {
  IMissionWorld* pkWorld = World();
  if (pkIcon == nullptr || pkWorld == nullptr || !pkWorld->IsLoaded() || !pkWorld->HasPlayerActor()) return;
  lwUIWnd kIcon(pkIcon);
  // Shown before the guardian checks, so an icon without a guardian class or with no point near
  // still gets its tooltip.
  UIIconToolTips::CallIconToolTip(kIcon);
  GuardianPanels::SChoiceData kData;
  if (!pkIcon->CopyCustomDataTo(&kData, sizeof(kData)) || kData.iClassNo < 1) return;
  CONT_INSTALL_POINT::const_iterator kNearest;
  if (!NearestInstallPoint(kNearest)) return;
  // Set even if no preview is placed below, for instance on a taken point: an install request sent
  // afterwards goes to this point.
  m_kCurInstallPoint = kNearest->first;
  if (kNearest->second == NiPoint3::ZERO) return;
  // Must run before the GUID is replaced, because that GUID is the only handle for removing the
  // earlier preview.
  ClearGuardianPreview();
  m_kPreviewGuardian.iGuardianNo = kData.iClassNo;
  // A new GUID for each preview keeps the delayed removal of the earlier one from hitting its
  // successor.
  m_kPreviewGuardian.kGuid = Kt::GUID::Create();
  // On a taken point the earlier preview is already gone and no new one is added.
  if (IsNearestInstallPointTaken()) return;
  const uint8_t byLook = GetDefenceTeam() == kMgrRedTeam ? kLookDown : kLookUp;
  NiPoint3 kStands;
  if (!pkWorld->AddGuardianPreview(m_kPreviewGuardian.kGuid, kData.iClassNo, kNearest->second, byLook,
                                   GetGuardianScale(kData.iClassNo), kStands)) {
    return;
  }
  // The circle goes where the world really stood the preview, which it reports in kStands, and not
  // at the trigger's position.
  const int32_t iSlot = PlaceDetectRange(*pkWorld, kData.iClassNo, kStands);
  if (iSlot != kNoSlot) m_kPreviewEffectSlots.push_back(iSlot);
}

// The preview's GUID stays: a later clear asks again for its removal, which
// the world ignores for an object it no longer has.
void QdMissionMgr::ClearGuardianPreview() {
  IMissionWorld* pkWorld = World();
  // Without a world the slots stay listed, and a later call with a loaded world detaches them.
  if (pkWorld == nullptr) return;
  if (m_kPreviewGuardian.kGuid != Kt::GUID()) pkWorld->RemoveObjectOnNextUpdate(m_kPreviewGuardian.kGuid);
  for (int32_t iSlot : m_kPreviewEffectSlots) pkWorld->DetachParticle(iSlot);
  m_kPreviewEffectSlots.clear();
}

void QdMissionMgr::EndGuardianPreview() {
  CloseToolTip(nullptr, 0);
  ClearGuardianPreview();
}

void QdMissionMgr::ShowFreeInstallPoints() {
  IMissionWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  for (int32_t iSlot : m_kFreePointEffectSlots) pkWorld->DetachParticle(iSlot);
  m_kFreePointEffectSlots.clear();
  for (const auto& [kName, kPos] : m_kInstallPointMap) {
    // Taken points are judged at the time of the call; a guardian installed later keeps its marker
    // until this runs again.
    if (IsInstallPointTaken(kName)) continue;
    const int32_t iSlot = pkWorld->PlaceGroundEffect(kZoneMarker, kZoneMarkerScale, true, kPos, kZoneMarkerLift, 0.0f);
    // A marker that could not be placed is not listed, so the detach loop sees real slots only.
    if (iSlot != kNoSlot) m_kFreePointEffectSlots.push_back(iSlot);
  }
}

// A light shown before is not detached: each enter is followed by its leave.
void QdMissionMgr::ShowInstallLight(const std::wstring& kName, const NiPoint3& kPos) {
  IMissionWorld* pkWorld = World();
  if (pkWorld == nullptr || IsInstallPointTaken(kName)) return;
  m_iInstallLightSlot =
      pkWorld->PlaceGroundEffect(kInstallLight, kInstallLightScale, false, kPos, kInstallLightLift, 0.0f);
}

void QdMissionMgr::HideInstallLight() {
  IMissionWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  // Leaving a taken point comes here without a light having been placed; the sentinel then makes
  // the call do nothing.
  if (m_iInstallLightSlot != kNoSlot) pkWorld->DetachParticle(m_iInstallLightSlot);
  m_iInstallLightSlot = kNoSlot;
}

int32_t GetDefenceTeam() {
  IMissionWorld* pkWorld = QdMissionMgr::World();
  // Decided before the unit is asked, so the answer on this level does not depend on the player
  // unit being there.
  if (pkWorld != nullptr && pkWorld->GetMissionLevel() == QdMissionMgr::kStrategyDefenceLevel) return 1;
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetAbil(QdMissionMgr::kTeamAbility) : 0;
}

// The amount that the price checks for skills and new guardians compare against.
int32_t GetDefencePoint() { return QdMissionMgr::Instance().GetTeamPoint(GetDefenceTeam()); }

NEUTRAL_HOOK(QdMissionMgr, SetWorld, [] { return g_pkMissionWorld != nullptr; });

void QdMissionMgr::ShowInstalledRangeEffect(const std::wstring& kPoint, const SDefenceGuardian& kGuardian) {
  const auto kAt = m_kInstallPointMap.find(kPoint);
  // An unknown point becomes the zero position, so the check below covers both an unknown point
  // and one without a place.
  const NiPoint3 kPos = kAt != m_kInstallPointMap.end() ? kAt->second : NiPoint3::ZERO;
  IMissionWorld* pkWorld = World();
  if (pkWorld == nullptr || kPos == NiPoint3::ZERO || kGuardian.iGuardianNo == 0) return;
  // The installed guardian carries its definition number, while the detection range is listed by
  // class number, so it is translated first.
  const int32_t iClassNo = GetGuardianDef(kGuardian.iGuardianNo).ClassNo();
  if (QdPilotMan::Get().FindActor(kGuardian.kGuid) == nullptr || iClassNo <= 0) return;
  std::string kId;
  float fScale = 0.0f;
  if (!DetectRangeEffect(iClassNo, kId, fScale)) return;
  // The slot number is fixed and must be the same one that the timer detaches below.
  pkWorld->AttachGroundEffectToActor(kGuardian.kGuid, kInstalledRangeSlot, kId, fScale, kPos, kRangeLiftBefore,
                                     kRangeLiftAfter);
  // The actor lets the effect go once the five seconds are over, if it is
  // still there. The timer detaches it itself: the client publishes no
  // world object to the scripts for a script text to find the actor
  // through, so such a text would fail and the effect would stay on the
  // guardian for good.
  ++g_iGuardianEffectTimerNo;
  // The counter makes each timer name unique, so two guardians installed within five seconds each
  // keep their own timer.
  const std::string kName = "EVENT_MODE7_DETACHPARTICLE_GUARDIANINSTALL" + std::to_string(g_iGuardianEffectTimerNo);
  // The GUID is captured and not the actor, since the guardian may be gone before the timer fires.
  const Kt::GUID kActor = kGuardian.kGuid;
  tagTimerEvent kTimer;
  kTimer.SetAction(
      kInstalledRangeSeconds,
      [kActor] {
        // The world is asked for again when the timer fires, because it may have been unloaded in
        // the meantime.
        if (IMissionWorld* pkNow = World()) pkNow->DetachFromActor(kActor, kInstalledRangeSlot);
      },
      1);
  // The world's own timer where a world is loaded, so that the world's end
  // takes it away.
  std::string kWorldID;
  if (QdEventTimer::CurrentWorldScope(kWorldID)) {
    QdEventTimer::Instance().AddTimer(kName.c_str(), kTimer, false);
  } else {
    QdEventTimer::Instance().AddGlobalTimer(kName.c_str(), kTimer, false);
  }
}
