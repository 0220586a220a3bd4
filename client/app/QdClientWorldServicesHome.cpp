#include "base/text/TextConvert.h"
#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUISound.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "xui/manager/CXUI_Manager.h"

// The item infos and the exterior record of the house unit have no reader in
// the program, and the world has no minimap camera or lights to lend: those
// hooks stay empty, and the interior finds no placement and the default
// tiles, and moves and lights nothing.
void QdClientWorldServices::InstallHomeSeam() {
  HomeServices& kHome = HomeServices::Get();
  kHome.closeWindow = [](const char* pcWindow) { XUI::CXUI_Manager::Instance().Close(UNI(pcWindow)); };
  kHome.callWindow = [](const char* pcWindow) { XUI::CXUI_Manager::Instance().Call(UNI(pcWindow), false, L""); };
  kHome.isWindowActive = [](const char* pcWindow) {
    return XUI::CXUI_Manager::Instance().FindActive(UNI(pcWindow)) != nullptr;
  };
  kHome.callScript = [](const char* pcFunction) { CallScript(pcFunction); };
  kHome.textTableBox = [](int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, true); };
  kHome.playUiSound = [](const char* pcSound) { QdUISound::PlaySoundByIDScript(pcSound); };
}

void QdClientWorldServices::OfferInputToHome(QdHome& kHome, QdInput& kInput) { kHome.ProcessInput(&kInput); }
