#include "client/features/community/CharacterCardScript.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/CharacterCardWindow.h"
#include "client/features/community/RecvCharacterCardPacket.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/SCharacterCard.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint16_t PT_MATCH_SEARCH = 16974;

const QdPlayer* Player() { return dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit()); }

void CallCharacterCardUI(lwGUID kGuid) { SendCharacterCardRequest(kGuid.GetGUID()); }

// A player with a card asks for it; one without keeps his name and GUID on
// the blank card the card windows fill in.
void GetMyCharacterCardInfo() {
  const QdPlayer* pkPlayer = Player();
  if (pkPlayer == nullptr) return;
  if (pkPlayer->GetCharacterCardFlag() == 1) {
    SendCharacterCardRequest(pkPlayer->GetID());
    return;
  }
  SCharacterCard& kCard = QdCharacterCardMgr::Instance().Card();
  if (!kCard.Name.empty()) return;
  kCard.Name = pkPlayer->GetName();
  kCard.CharGuid = pkPlayer->GetID();
}

bool CheckExistCharacterCard(lwGUID kGuid) {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kGuid.GetGUID()) : nullptr;
  const auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<const QdPlayer*>(pkPilot->GetUnit()) : nullptr;
  return pkPlayer != nullptr && pkPlayer->GetCharacterCardFlag() != 0;
}

void ShowNumber(lwUIWnd kWindow, int64_t iValue) {
  if (XUI::CXUI_Wnd* pkWnd = kWindow.GetWnd()) pkWnd->VSetText(std::to_wstring(iValue));
}

void DisplayPopularPoint(lwUIWnd kWindow) { ShowNumber(kWindow, QdCharacterCardMgr::Instance().Card().TotalPopular); }

void DisplayToDayPopularPoint(lwUIWnd kWindow) { ShowNumber(kWindow, QdCharacterCardMgr::Instance().Card().Popular); }

int32_t CustomValue(const XUI::CXUI_Wnd& kWnd) {
  int32_t iValue = 0;
  kWnd.CopyCustomDataTo(&iValue, sizeof(iValue));
  return iValue;
}

// The typed age as a bracket of ten years; anything but digits counts as 0.
uint8_t AgeBracket(const std::wstring& kTyped) {
  if (kTyped.empty() || kTyped.size() > 3 || kTyped.find_first_not_of(L"0123456789") != std::wstring::npos) return 0;
  return static_cast<uint8_t>(std::stoi(kTyped) / 10);
}

void SendMatchUser(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkParent = kWindow.GetWnd() != nullptr ? kWindow.GetWnd()->Parent() : nullptr;
  if (pkParent == nullptr) return;
  XUI::CXUI_Wnd* pkSex = pkParent->GetControl(L"SFRM_SEX");
  XUI::CXUI_Wnd* pkAge = pkParent->GetControl(L"SFRM_AGE");
  XUI::CXUI_Wnd* pkRegion = pkParent->GetControl(L"SFRM_REGION");
  auto* pkAgeEdit = pkAge != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkAge->GetControl(L"EDT_AGE")) : nullptr;
  if (pkSex == nullptr || pkRegion == nullptr || pkAgeEdit == nullptr) return;
  Kt::Stream kPacket(PT_MATCH_SEARCH);
  kPacket.Push(static_cast<uint8_t>(CustomValue(*pkSex)));
  kPacket.Push(AgeBracket(pkAgeEdit->EditText()));
  kPacket.Push(CustomValue(*pkRegion));
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

void RegisterCharacterCardScript(lua_State* L) {
  lua_tinker::def(L, "CallCharacterCardUI", &CallCharacterCardUI);
  lua_tinker::def(L, "GetMyCharacterCardInfo", &GetMyCharacterCardInfo);
  lua_tinker::def(L, "SetMyCharacterCard", &SetMyCharacterCard);
  lua_tinker::def(L, "CheckExistCharacterCard", &CheckExistCharacterCard);
  lua_tinker::def(L, "DisplayPopularPoint", &DisplayPopularPoint);
  lua_tinker::def(L, "DisplayToDayPopularPoint", &DisplayToDayPopularPoint);
  lua_tinker::def(L, "SendMatchUser", &SendMatchUser);
}
