/*
 * Maps a score type to a child of the score form and acts on it, and gives the layout's scripts
 * their entry points. The form is looked up afresh on each action and no window pointer is kept,
 * so an inactive form, an absent child or a type other than 1 and 2 simply has no effect.
 */
#include "client/features/gamewindows/QdMissionScoreUIMgr.h"

#include "base/memory/TSingleton.h"
#include "client/features/gamewindows/QdMissionFormAnimatedMoveWnd.h"
#include "client/script/LuaClass.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

XUI::CXUI_Wnd* ScoreFormChild(const wchar_t* pcId) {
  const XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MISSION_SCORE");
  return pkForm != nullptr ? pkForm->GetControl(pcId) : nullptr;
}

const wchar_t* ScoreChildOfType(int32_t iType, const wchar_t* pcSense, const wchar_t* pcAbility) {
  return iType == 1 ? pcSense : iType == 2 ? pcAbility : nullptr;
}

}  // namespace

QdMissionScoreUIMgr& QdMissionScoreUIMgr::Instance() { return Kt::TSingleton<QdMissionScoreUIMgr>::Instance(); }

void QdMissionScoreUIMgr::StartAddEffect(int32_t iType) {
  const wchar_t* pcId = ScoreChildOfType(iType, L"FRM_ADD_SENSE", L"FRM_ADD_ABILITY");
  // The cast also yields null for a child of another window class, so one check covers an unknown
  // type, an absent form and a wrong control.
  auto* pkBadge = pcId != nullptr ? dynamic_cast<QdMissionFormAnimatedMoveWnd*>(ScoreFormChild(pcId)) : nullptr;
  if (pkBadge == nullptr) return;
  pkBadge->SetAddType(iType);
  pkBadge->Start();
}

void QdMissionScoreUIMgr::ShowNoScore(int32_t iType) {
  const wchar_t* pcId = ScoreChildOfType(iType, L"IMG_TIME_NOSCORE", L"IMG_HIT_NOSCORE");
  if (XUI::CXUI_Wnd* pkMark = pcId != nullptr ? ScoreFormChild(pcId) : nullptr) pkMark->VVisible(true);
}

// The form fills itself from its layout's scripts: drawing changes nothing.
void QdMissionScoreUIMgr::RegisterScoreScripts(lua_State* L) {
  // The plus turns a captureless lambda into a plain function pointer; Instance() runs when the
  // script calls, not at registration.
  lua_tinker::def(L, "UpdateMissionScoreStart", +[](int32_t iType) { Instance().StartAddEffect(iType); });
  lua_tinker::def(L, "UpdateMissionScoreUI", +[] { Instance().SetUpdate(); });
  lua_tinker::def(L, "DrawMissionScoreUI", +[] {});
  lua_tinker::def(L, "MissionScoreTypeClear", +[] { Instance().ClearTypeFlags(); });
}
