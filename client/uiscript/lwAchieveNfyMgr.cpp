/*
 * Binds the achievement notifier's functions to global script names, so window layouts can call
 * them. Most window calls pass through small adapters that take the script's window value and hand
 * its raw pointer to the client function. The status check and the settings load go to the one
 * shared notifier instead. RegisterScript must have run on a Lua state before a layout on that
 * state uses the names.
 */
#include "client/uiscript/lwAchieveNfyMgr.h"

#include "client/script/LuaClass.h"
#include "client/ui/AchieveNews.h"
#include "client/ui/AchieveWindows.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// GetWnd may give null here: the adapters do not test it, so the called function receives whatever
// the script's value holds.
void SwitchStatus(lwUIWnd kWindow, bool bBig) { SwitchAchieveStatus(kWindow.GetWnd(), bBig); }
void AchieveStatusInit() { QdAchieveNfyMgr::Instance().RequestStatusCheck(); }
void OpenInfo(lwUIWnd kWindow) { OpenAchievementInfo(kWindow.GetWnd()); }
void UpdateSlideTextViewUI(lwUIWnd kWindow) { ShowNextAchieveNews(kWindow.GetWnd()); }
void OnClickAddon(lwUIWnd kWindow) { OnClickAddonButton(kWindow.GetWnd()); }
void SendGreeting(lwUIWnd kWindow) { SendAchieveGreetMessage(kWindow.GetWnd()); }
void SettingXmlLoad() { QdAchieveNfyMgr::Instance().ParseXml("Setting.xml"); }

}  // namespace

void lwAchieveNfyMgr::RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CheckAchieveStatusNfy", &CheckAchieveStatusNfy);
  lua_tinker::def(L, "SwitchAchieveStatus", &SwitchStatus);
  lua_tinker::def(L, "AchieveStatusInit", &AchieveStatusInit);
  lua_tinker::def(L, "OpenRecommandAchieveInfo", &OpenRecommandAchieveInfo);
  lua_tinker::def(L, "OpenAchievementInfo", &OpenInfo);
  lua_tinker::def(L, "UpdateSlideTextViewUI", &UpdateSlideTextViewUI);
  lua_tinker::def(L, "OnClickAddonButton", &OnClickAddon);
  lua_tinker::def(L, "SendAchieveGreetMessage", &SendGreeting);
  lua_tinker::def(L, "Close_FRM_ACHIEVEMENT_POPUP", &CloseAchievePopup);
  lua_tinker::def(L, "SettingXmlLoad", &SettingXmlLoad);
}
