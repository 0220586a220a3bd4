#include "client/features/help/HelpInstall.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/PilotSeams.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/help/BuildUserFolderPath.h"
#include "client/features/help/HelpWindows.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/help/lwHelpObject.h"
#include "client/features/help/lwHelpSystem.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/world/skill/QdSkillOptionMan.h"

namespace {

bool RealmNameOf(uint16_t usRealmNo, std::wstring& kName) {
  QdRealm kRealm(0, std::wstring());
  if (QdLoginRoad::Instance().RealmManager().GetRealm(static_cast<int16_t>(usRealmNo), kRealm) != 0) return false;
  kName = kRealm.GetName();
  return true;
}

// A character's skill options live in its folder, beside its help file.
std::string SkillOptionFolderOf(const Kt::GUID& kPlayer) {
  std::wstring kFolder;
  return BuildUserFolderPath(kPlayer, kFolder) ? MB(kFolder) : std::string();
}

void PresentToScripts(QdHelpSystem& kSystem, QdHelpObject& kObject) {
  CallScript("HelpSystem_OnActivateObject", lwHelpSystem(&kSystem), lwHelpObject(&kObject));
}

}  // namespace

void InstallHelp() {
  AddScriptRegistration(&lwHelpSystem::RegisterWrapper);
  AddScriptRegistration(&HelpWindows::RegisterScripts);
  g_kHelpSystem.SetPresenter(&PresentToScripts);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    g_kHelpSystem.Initialize();
    return true;
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::HELP_SYSTEM, [] { g_kHelpSystem.TerminateSystem(); });
  // The disconnect flush forgets the local player first, which saves the
  // progress; then the counts go.
  QdResetRegistry::Instance().Add(QdResetRegistry::HELP_PLAYER, [] { g_kHelpSystem.ResetActivatingCount(); });
  SetRealmNameLookup(&RealmNameOf);
  QdSkillOptionMan::UserDataFolder() = &SkillOptionFolderOf;
  PilotSeams& kPilots = Kt::TSingleton<PilotSeams>::Instance();
  // The realm is taken while the channels are chosen: by the time the
  // player is set, entering has forgotten the selection.
  QdLoginRoad::Instance().Hooks().channelListShown = [](uint16_t usRealm) { g_kHelpSystem.SetRealmNo(usRealm); };
  kPilots.playerSet = [](const Kt::GUID& kPlayer) { g_kHelpSystem.LoadHelpInfoFile(kPlayer); };
  kPilots.playerForgotten = [](const Kt::GUID& kPlayer) { g_kHelpSystem.SaveHelpInfoFile(kPlayer); };
  ActorUtilSeams::Get().guideGuid = [] { return g_kHelpSystem.GetHelperGuid(); };
}
