// What the pilots ask of the local input and of the custom summoner
// window: the key sequences of the player's slots, and the window's open
// state and direction choice.
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdLocalManager.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kSummonerWindow = L"FRM_CUSTOMUI_SUMMONER";

XUI::CXUI_Wnd* OpenSummonerWindow() {
  XUI::CXUI_Wnd* pkWindow = nullptr;
  return XUI::CXUI_Manager::Instance().IsActivate(kSummonerWindow, pkWindow) ? pkWindow : nullptr;
}

}  // namespace

void InstallInputActorServices(ActorServices& kServices) {
  // The local input's registered keys are its key sequences: all off, then
  // those of the slots on.
  kServices.registerInputKeys = [](const std::vector<int32_t>& kUKeys) {
    QdLocalManager* pkInput = QdLocalManager::GetSelf();
    if (pkInput == nullptr) return;
    pkInput->DisableAllSlotEx();
    for (int32_t iUKey : kUKeys) pkInput->SetSlotExEnable(static_cast<uint32_t>(iUKey), true);
  };
  kServices.summonerOpen = [] { return OpenSummonerWindow() != nullptr; };
  kServices.summonerSelect = [](int32_t iDirection) {
    if (XUI::CXUI_Wnd* pkWindow = OpenSummonerWindow()) CallScript("CustomUISelect", lwUIWnd(pkWindow), iDirection);
  };
}
