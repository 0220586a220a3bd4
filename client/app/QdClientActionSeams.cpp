/*
 * Fills the shared ActionSeams table with functions that lead from the actions into the
 * application, options, input, chat and camera. The hooks capture nothing and look up their
 * targets at each call, so a hook called while the application or XML loader is absent falls back
 * to false, 0 or no effect.
 */
#include "client/app/QdClientActionSeams.h"

#include "client/app/QdOskavel.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/app/QdResourceMonitor.h"
#include "client/app/QdXmlLoader.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/skill/SkillStartUp.h"

void InstallActionSeams() {
  // Key skills, learned levels and shown searches are the skill tree's and
  // the caster areas'.
  StartUpSkills();
  ActionSeams& kActions = ActionSeams::Get();
  kActions.singleMode = [] { return g_pkApp && g_pkApp->IsSingleMode(); };
  kActions.frameNumber = [] { return g_pkApp != nullptr ? static_cast<int32_t>(g_pkApp->GetFrameCount()) : 0; };
  kActions.releaseXmlDocument = [](const std::string& kID) {
    if (QdXmlLoader* pkLoader = QdXmlLoader::Get()) pkLoader->ReleaseXmlDocumentInCacheByID(kID.c_str());
  };
  kActions.increaseResourceCounter = [](const std::string& kName, int32_t iType) {
    QdResourceMonitor::Instance().IncreaseResourceCounter(kName, iType);
  };
  kActions.graphicValue = [](const std::string& kKey) { return QdOption::Instance().GetGraphicValue(kKey); };
  kActions.boundKeyDown = [](uint32_t uiUKey) {
    // The local manager must exist before its keyboard is asked for; without either one the key
    // reads as up.
    const NiInputKeyboard* pkKeyboard = QdLocalManager::GetSelf() != nullptr ? QdLocalManager::LocalKeyboard() : nullptr;
    const int32_t iKey = QdOption::Instance().GetBoundKey(static_cast<int32_t>(uiUKey));
    // A bound key of 0 means nothing is bound, so it never reads as down.
    return pkKeyboard != nullptr && iKey != 0 && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKey));
  };
  // Unlike boundKeyDown, this passes the key on directly, without the option's key binding.
  kActions.keyIsDown = [](uint32_t uiUKey) { return UIWindowGlobals::KeyIsDown(static_cast<int32_t>(uiUKey), false); };
  // A line about the player's own unit goes in marked as his (the line's
  // alternate mark).
  kActions.addChatLog = [](int32_t iMode, const std::wstring& kText, bool bOwn) {
    // The mode is narrowed to eight bits, so only 0 to 255 arrive unchanged; 256 would become 0.
    SChatLog kLine(static_cast<uint8_t>(iMode));
    kLine.alternate = bOwn;
    AddChatLine(kLine, kText);
  };
  kActions.addModeChatLine = [](const std::wstring& kText, int32_t iMode, bool bFlag1, bool bFlag2) {
    AddModeChatLine(kText, static_cast<uint8_t>(iMode), bFlag1, bFlag2);
  };
  kActions.useCameraHeightAdjust = [](bool bOn) { QdCameraMan::Settings().m_bHeightAdjust = bOn; };
}
