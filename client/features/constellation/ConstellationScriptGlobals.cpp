/*
 * Exposes the constellation manager to the window scripts as plain global functions. Each script
 * call lands in a thin wrapper that unpacks window, GUID or number arguments and passes them to
 * the one manager instance, which holds the state. RegisterConstellationScript binds the wrappers
 * to their script names and has to run on a script state before scripts there can call them.
 */
#include "client/features/constellation/ConstellationScriptGlobals.h"

#include <string>

#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// With the end value 12 below, a script loop visits positions 1 to 11.
constexpr int32_t kMinDungeon = 1;
// One past the last position: the scripts loop up to it.
constexpr int32_t kMaxDungeon = 12;

QdConstellationEnterUIMgr& Mgr() { return QdConstellationEnterUIMgr::Instance(); }

void ReqEnterConstellation(int32_t iPosition, int32_t iDifficulty) { Mgr().ReqEnter(iPosition, iDifficulty); }
void ReqEnterConstellationBoss() { Mgr().ReqEnterBoss(); }
bool IsInDayConstellation(int32_t iPosition) { return Mgr().IsInDay(iPosition); }
bool ConstellationEnable(int32_t iPosition, int32_t iDifficulty) {
  return Mgr().IsDungeonEnable(iPosition, iDifficulty);
}
void UpdateConstellationInfo(int32_t iPosition, int32_t iDifficulty) {
  Mgr().UpdateDungeonInfo(iPosition, iDifficulty);
}

void ReqConstellationPartyList(lwUIWnd kWnd) {
  // A script may hand over a wrapper with no window behind it; the request is then dropped without
  // reaching the manager.
  if (kWnd.GetWnd() != nullptr) Mgr().ReqPartyList(kWnd.GetWnd());
}
void OnEnterConstellationParty(lwUIWnd kWnd) { QdConstellationEnterUIMgr::EnterSelectedParty(kWnd.GetWnd()); }
void FakeUpdateConstellationPartyList(lwUIWnd kWnd) {
  if (kWnd.GetWnd() != nullptr) Mgr().RefillPartyList(kWnd.GetWnd());
}

void InitConstellationCashItem() { Mgr().ReleaseEntranceCashItem(); }
void InitConstellationUI(lwUIWnd kWnd) {
  if (kWnd.GetWnd() != nullptr) Mgr().InitDungeonUI(kWnd.GetWnd());
}
bool CheckConditionCashItem() { return Mgr().IsEntranceCashItemRegistered(); }
bool UseConstellationCashItem(lwUIWnd kWnd, bool bUse) {
  // The window is tested first, so without one the manager is not called and the script gets
  // false, the same answer as a refused use.
  return kWnd.GetWnd() != nullptr && Mgr().UseEntranceCashItem(kWnd.GetWnd(), bUse);
}
int32_t GetMinConstellationDungeon() { return kMinDungeon; }
int32_t GetMaxConstellationDungeon() { return kMaxDungeon; }
void ReqConstellationMission() { Mgr().ReqMission(); }
bool RequestAddReward() { return Mgr().RequestAddReward(); }
void UpdateResult() { Mgr().UpdateResult(); }
void ConstellationResultClose() { QdConstellationEnterUIMgr::ClearResultWindow(); }
void DifficultyName(int32_t iPosition, int32_t iDifficulty) { Mgr().DifficultyName(iPosition, iDifficulty); }
void DifficultyStory(int32_t iPosition, int32_t iDifficulty) { Mgr().DifficultyStory(iPosition, iDifficulty); }

lwWString GetConstellationPartyListToolTip(lwGUID kMaster) {
  std::wstring kText;
  // When the lookup fails the text is emptied, so nothing half written reaches the tooltip and the
  // script gets an empty string, not nil.
  if (!Mgr().GetPartyToolTip(kMaster.GetGUID(), kText)) kText.clear();
  return lwWString(kText);
}

bool GetDifficultyLegend(int32_t iPosition) { return Mgr().GetDifficultyLegend(iPosition); }

}  // namespace

// The quoted names are what scripts call, and several differ from the C++ names by an underscore,
// as in IsInDay_Constellation. Renaming a wrapper is harmless to scripts; changing a quoted name
// breaks them. The argument and result types are taken from the function pointer, so altering a
// wrapper's signature alters what scripts must pass.
void RegisterConstellationScript(lua_State* L) {
  using lua_tinker::def;
  def(L, "ReqEnterConstellation", &ReqEnterConstellation);
  def(L, "ReqEnterConstellation_Boss", &ReqEnterConstellationBoss);
  def(L, "IsInDay_Constellation", &IsInDayConstellation);
  def(L, "ConstellationEnable", &ConstellationEnable);
  def(L, "UpdateConstellationInfo", &UpdateConstellationInfo);
  def(L, "ReqConstellationPartyList", &ReqConstellationPartyList);
  def(L, "FakeUpdateConstellationPartyList", &FakeUpdateConstellationPartyList);
  def(L, "OnEnter_ConstellationParty", &OnEnterConstellationParty);
  def(L, "InitConstellationCashItem", &InitConstellationCashItem);
  def(L, "Init_ConstellationUI", &InitConstellationUI);
  def(L, "CheckCondition_CashItem", &CheckConditionCashItem);
  def(L, "UseConstellationCashItem", &UseConstellationCashItem);
  def(L, "GetMinConstellationDungeon", &GetMinConstellationDungeon);
  def(L, "GetMaxConstellationDungeon", &GetMaxConstellationDungeon);
  def(L, "ReqConstellationMission", &ReqConstellationMission);
  def(L, "UpdateResult", &UpdateResult);
  def(L, "RequestAddReward", &RequestAddReward);
  def(L, "ConstellationResultClose", &ConstellationResultClose);
  def(L, "DifficultyName", &DifficultyName);
  def(L, "DifficultyStory", &DifficultyStory);
  def(L, "GetConstellationPartyListToolTip", &GetConstellationPartyListToolTip);
  def(L, "GetDifficultyLegend", &GetDifficultyLegend);
}
