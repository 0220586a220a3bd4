#include "client/features/tooltips/legend_help/LegendHelpInstall.h"

#include <cstdint>

#include "client/app/QdXmlObjectFactory.h"
#include "client/features/book/QdBookRecommendItems.h"
#include "client/features/tooltips/legend_help/LegendHowToStep.h"
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"
#include "client/ui/XmlDefinitionReload.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The scripts are not told whether the window opened.
void CallMakeHelpBigUI(int32_t iItemNo) { QdLegendItemMakeHelpMng::Instance().OpenBigUI(iItemNo); }

void CallMakeHelpSmallUI(int32_t iItemNo, int32_t iStepID) {
  QdLegendItemMakeHelpMng::Instance().OpenSmallUI(iItemNo, iStepID);
}

void UpdateItemCount(lwUIWnd kWnd, int32_t iItemNo) {
  QdLegendItemMakeHelpMng::UpdateItemCount(kWnd.GetWnd(), iItemNo);
}

void CallMakeHelpHowToCurrentStep(lwUIWnd kWnd) { legendstep::ShowHowTo(kWnd.GetWnd()); }

// The window carries the legend item whose recommended-item page opens.
void CallMakeHelpDetailDesc(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  int32_t iItemNo = 0;
  if (pkWnd != nullptr) pkWnd->CopyCustomDataTo(&iItemNo, sizeof iItemNo);
  g_iBookRecommendItemNo = iItemNo;
  CallScript("DirectOpenUI", "OPEN_BOOK_RECOMMAND_ITEM");
}

// The reload key reads the help anew, then runs what was hooked before.
InterfaceReloadHook g_pfnReloadBefore = nullptr;

void ReloadLegendHelp() {
  QdLegendItemMakeHelpMng::Instance().ClearItems();
  ReloadXmlDefinition("LEGEND_ITEM_MAKE_HELP");
  if (g_pfnReloadBefore != nullptr) g_pfnReloadBefore();
}

void RegisterLegendHelpScripts(lua_State* L) {
  lua_tinker::def(L, "CallMakeHelpBigUI", &CallMakeHelpBigUI);
  lua_tinker::def(L, "CallMakeHelpSmallUI", &CallMakeHelpSmallUI);
  lua_tinker::def(L, "UpdateItemCount", &UpdateItemCount);
  lua_tinker::def(L, "CallMakeHelpHowToCurrentStep", &CallMakeHelpHowToCurrentStep);
  lua_tinker::def(L, "CallMakeHelpDetailDesc", &CallMakeHelpDetailDesc);
}

}  // namespace

void InstallLegendHelp() {
  // Made here, on the main thread: the start-up reading runs on the loader.
  // The row is program-wide, so a document that reads badly never deletes
  // the help.
  QdLegendItemMakeHelpMng::Instance();
  QdXmlObjectFactory::Instance().Register(
      "LEGEND_ITEM_MAKE_HELP", [] { return static_cast<QdIXmlObject*>(&QdLegendItemMakeHelpMng::Instance()); },
      true);
  AddScriptRegistration(&RegisterLegendHelpScripts);
  if (GetInterfaceReloadHook() != &ReloadLegendHelp) {
    g_pfnReloadBefore = GetInterfaceReloadHook();
    SetInterfaceReloadHook(&ReloadLegendHelp);
  }
}
