/*
 * Carries the window scripts' calls about the character panels and the actor views. Filling and
 * refreshing the panels go through two functions that InstallCharInfo stores in one shared pair,
 * and until they are set those calls do nothing. The view calls need no install: they go straight
 * to QdMyActorViewMgr, which finds the view by its name.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/login/QdMyActorViewMgr.h"

namespace {

struct SCharInfoFunctions {
  QdClientUIScriptServices::CharInfoFill fnFill;
  QdClientUIScriptServices::CharPanelsRefresh fnRefresh;
};

// The pair is built on first use, so an install made during static initialization still meets
// constructed functions.
SCharInfoFunctions& CharInfoFunctions() {
  static SCharInfoFunctions s_kFunctions;
  return s_kFunctions;
}

}  // namespace

void QdClientUIScriptServices::SetCharInfoToUI(XUI::CXUI_Wnd* pkWindow, const Kt::GUID& kPlayer) {
  if (CharInfoFunctions().fnFill) CharInfoFunctions().fnFill(pkWindow, kPlayer);
}

void QdClientUIScriptServices::SetCharAbilInfo(XUI::CXUI_Wnd* pkCharInfo) {
  if (CharInfoFunctions().fnRefresh) CharInfoFunctions().fnRefresh(pkCharInfo);
}

void QdClientUIScriptServices::ResetActorView(const std::string& kView) {
  QdMyActorViewMgr::Instance().DeleteActor(kView);
}

void QdClientUIScriptServices::ShowUnitInActorView(const std::string& kView, const Kt::GUID& kUnit) {
  QdMyActorViewMgr::Instance().UpdateActorView(kView, kUnit);
}

void QdClientUIScriptServices::ShowPetInActorView(const std::string& kView, const Kt::GUID& kPet) {
  QdMyActorViewMgr::Instance().UpdatePetView(kView, kPet);
}

void QdClientUIScriptServices::PlayActorViewAction(const std::string& kView, const std::string& kAction) {
  QdMyActorViewMgr::Instance().PlayActorAction(kView, kAction);
}

void QdClientUIScriptServices::InstallCharInfo(CharInfoFill fnFill, CharPanelsRefresh fnRefresh) {
  CharInfoFunctions().fnFill = std::move(fnFill);
  CharInfoFunctions().fnRefresh = std::move(fnRefresh);
}

// The condition holds only with both functions set; one alone does not count as installed.
NEUTRAL_HOOK(QdClientUIScriptServices, InstallCharInfo,
             [] { return CharInfoFunctions().fnFill && CharInfoFunctions().fnRefresh; });
