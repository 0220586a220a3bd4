/*
 * Serves the Lua scripts of the entry windows with values and texts of the chosen mission. Nearly
 * all functions read or write the one shared MissionSelection, so a script sets the mission first
 * and asks for its texts afterwards. The two level-range functions may themselves replace the
 * chosen mission with the current map's first one, unless the ground keeps its choice. Indexes and
 * slots come from scripts and may be out of range, which the functions answer with a neutral
 * result.
 */
#include "client/features/mission/MissionLevelGlobals.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/MissionLevelText.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/ui/QdTextTable.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kSlotRangeText = 8007;
constexpr int32_t kAnyLevelText = 8008;
// The base number of the slot texts: slot 2 uses text 9012.
constexpr int32_t kLevelSlotText = 9010;
// Slots from here on are the defence modes', whose text the entry windows
// make.
constexpr int32_t kDefenceSlots = 6;
constexpr int32_t kScenarioMapCount = 5;

MissionSelection& Selection() { return MissionSelection::Get(); }

const IMissionWorld* LoadedWorld() {
  const IMissionWorld* pkWorld = QdMissionMgr::World();
  // Null stands both for no world and for one not yet loaded, so callers need one test.
  return pkWorld != nullptr && pkWorld->IsLoaded() ? pkWorld : nullptr;
}

// The current map's first mission becomes the chosen one; false when the
// map has a definition without missions (the choice is then 0).
bool TakeMapMission(const IMissionWorld& kWorld) {
  std::vector<int32_t> kMissions;
  // When the lookup fails the choice stays as it was and the result is still true, so callers go
  // on with the mission already chosen.
  if (!GetMapMissions(kWorld.GetMapNo(), kMissions)) return true;
  Selection().iMissionNo = kMissions.empty() ? 0 : kMissions.front();
  return !kMissions.empty();
}

int32_t RecommendAt(const int32_t (&aiCounts)[2], int32_t iIndex) {
  // -1 marks a bad index and so differs from a true count of 0.
  return iIndex == 0 || iIndex == 1 ? aiCounts[iIndex] : -1;
}

void SetMissionNo(int32_t iMissionNo) {
  Selection().iMissionNo = iMissionNo;
  const int32_t iKey = GetMissionKey(iMissionNo);
  // The number is taken over in any case, but a mission without a key (-1) leaves the earlier key
  // standing.
  if (iKey != -1) Selection().iMissionKey = iKey;
}

// The level slot is 1-based; without the level's record five maps.
void SetScenarioMissionMapCount(int32_t iMissionNo, int32_t iLevel) {
  Selection().iMissionNo = iMissionNo;
  // The default is set first and replaced only when both lookups below succeed, so a count from an
  // earlier mission does not linger.
  Selection().iMapCount = kScenarioMapCount;
  int32_t iLevelNo = 0;
  SMissionLevelRecord kRecord;
  // Level 3 becomes slot 2, while 1, 0 and negative levels all become slot 0. The order matters:
  // the first lookup supplies the iLevelNo that the second one reads.
  if (GetMissionLevelNo(iMissionNo, iLevel > 1 ? iLevel - 1 : 0, iLevelNo) && GetMissionLevelRecord(iLevelNo, kRecord)) {
    Selection().iMapCount = kRecord.iMapCount;
  }
}

int32_t RecommendMissionQuestCount(int32_t iIndex) { return RecommendAt(Selection().aiRecommendQuests, iIndex); }
int32_t RecommendMissionAchievementCount(int32_t iIndex) {
  return RecommendAt(Selection().aiRecommendAchievements, iIndex);
}

bool CheckHaveMissionEnterItem(int32_t iIndex) {
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  const QdInventory* pkInven = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInven == nullptr) return false;
  const std::vector<int32_t>& kItems = Selection().kRequiredItems;
  // As an unsigned value -1 becomes 4294967295, so the one size test below catches negative
  // indexes as well as those past the end.
  const auto uiIndex = static_cast<uint32_t>(iIndex);
  const int32_t iItemNo = uiIndex < kItems.size() ? kItems[uiIndex] : 0;
  SItemPos kPos;
  // A place without a required item counts as fulfilled. Without an inventory the answer was
  // already false above, even when nothing is required.
  return iItemNo <= 0 || pkInven->GetFirstItem(iItemNo, kPos, false, false) == Kt::S_OK;
}

bool GetMissionLevelArea(int32_t iSlot) {
  int32_t iLevelNo = 0;
  // The slot must be found and also carry a level number above 0; a slot found with 0 is not
  // offered.
  return Selection().iMissionNo != 0 && GetMissionLevelNo(Selection().iMissionNo, iSlot, iLevelNo) && iLevelNo > 0;
}

std::wstring RangeText(int32_t iMin, int32_t iMax) {
  std::wstring kText;
  QdTextTable::FormatText(kText, kSlotRangeText, iMin, iMax);
  return kText;
}

lwWString GetMissionLevelingText(int32_t iSlot) {
  const IMissionWorld* pkWorld = LoadedWorld();
  // A slot from the script whose text number would pass the 32 bits has none.
  if (pkWorld == nullptr || iSlot < 0 || iSlot > std::numeric_limits<int32_t>::max() - kLevelSlotText) {
    return lwWString(std::wstring());
  }
  // An empty map is logged but does not end the call. The choice is 0 by then, so the range stays
  // empty and the slot's text is made without it. On a ground that keeps its mission
  // TakeMapMission is not called at all.
  if (!pkWorld->IsGroundAttr(kKeepsChosenMissionAttr) && !TakeMapMission(*pkWorld)) {
    QdError("lwGetMissionLevelingText", "[lwGetMissionLevelingText] pDefMap->kContMissionNo empty!");
  }
  std::wstring kRange;
  int32_t iMin = 0, iMax = 0;
  if (Selection().iMissionNo != 0 && GetMissionLevelRange(Selection().iMissionNo, iSlot, iMin, iMax)) {
    kRange = RangeText(iMin, iMax);
  }
  std::wstring kText;
  QdTextTable::FormatText(kText, kLevelSlotText + iSlot, kRange.c_str());
  return lwWString(kText);
}

// Scripts hold windows as lwUIWnd, so this unwraps the pointer for the function shared with C++
// code, which checks it for null.
void ScriptSetMissionLevelingText(lwUIWnd kWindow, int32_t iSlot) { SetMissionLevelingText(kWindow.GetWnd(), iSlot); }

lwWString SetMissionSelectMapName(int32_t iLevelSlot, int32_t iStage) {
  int32_t iLevelNo = 0;
  SMissionLevelRecord kRecord;
  // Negative slots are read as slot 0, but a stage out of range gives an empty text. The stage
  // must be tested before it is used as an index below.
  if (!GetMissionLevelNo(Selection().iMissionNo, std::max(iLevelSlot, 0), iLevelNo) ||
      !GetMissionLevelRecord(iLevelNo, kRecord) || iStage < 0 || iStage >= SMissionLevelRecord::kStages) {
    return lwWString(std::wstring());
  }
  const int32_t iMapNo = kRecord.aiMapNo[iStage];
  return lwWString(iMapNo > 0 ? BuildValueText(iMapNo) : std::wstring());
}

}  // namespace

void SetMissionLevelingText(XUI::CXUI_Wnd* pkWindow, int32_t iSlot) {
  const IMissionWorld* pkWorld = LoadedWorld();
  if (pkWindow == nullptr || pkWorld == nullptr) return;
  // Defence slots leave before the map's mission is taken, so asking for their text does not
  // change the chosen mission.
  if (iSlot >= kDefenceSlots) {
    FillMissionLevelText(pkWindow, iSlot);
    return;
  }
  // The automatic level keeps the choice too, which GetMissionLevelingText does not look at.
  // Without missions on the map this function stops here and leaves the window as it was.
  if (!pkWorld->IsGroundAttr(kKeepsChosenMissionAttr) && !Selection().bAutoLevel && !TakeMapMission(*pkWorld)) {
    NiLogger(9, "[%s] Cannot find Mission in the Map[%d]\n", "lwSetMissionLevelingText", pkWorld->GetMapNo());
    return;
  }
  int32_t iLevelNo = 0, iMin = 0, iMax = 0;
  // A failed lookup leaves the window untouched, unlike a slot that is found but not offered,
  // which hides it below.
  if (Selection().iMissionNo == 0 || !GetMissionLevelNo(Selection().iMissionNo, iSlot, iLevelNo) ||
      !GetMissionLevelRange(Selection().iMissionNo, iSlot, iMin, iMax)) {
    return;
  }
  if (iLevelNo <= 0) {
    pkWindow->VVisible(false);
    return;
  }
  // An earlier call may have hidden the window for another mission, so it is shown again here.
  pkWindow->VVisible(true);
  // A range of 0 to 0 means no limit and gets its own text; 10 to 20 is formatted with both
  // numbers.
  pkWindow->VSetText(iMin == 0 && iMax == 0 ? TTW(kAnyLevelText) : RangeText(iMin, iMax));
}

void RegisterMissionLevelGlobals(lua_State* L) {
  using lua_tinker::def;
  // The strings are the names scripts call, so renaming a C++ function must leave them as they
  // are.
  def(L, "SetMissionNo", &SetMissionNo);
  def(L, "GetMissionKey", &GetMissionKey);
  def(L, "SetScenarioMissionMapCount", &SetScenarioMissionMapCount);
  def(L, "RecommendMissionQuestCount", &RecommendMissionQuestCount);
  def(L, "RecommendMissionAchievementCount", &RecommendMissionAchievementCount);
  def(L, "CheckHaveMissionEnterItem", &CheckHaveMissionEnterItem);
  def(L, "GetMissionLevelArea", &GetMissionLevelArea);
  def(L, "GetMissionLevelingText", &GetMissionLevelingText);
  def(L, "SetMissionLevelingText", &ScriptSetMissionLevelingText);
  def(L, "SetMissionSelectMapName", &SetMissionSelectMapName);
}
