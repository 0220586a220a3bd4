/*
 * Binds Lua functions to the character card windows, the match search and the card requests. A
 * function checks the window behind the script's wrapper, finds related controls through its
 * parent where needed, and hands most of the work to the input, drop list or match list code.
 * Recommendations, the open state and comments go through CharacterCardInput::AskToSend and wait
 * for the player's yes, while the match search is sent at once. The own card is shared through
 * QdCharacterCardMgr, and choices made in the windows are carried as custom data or an owner GUID.
 */
#include "client/features/community/CharacterCardScript.h"

#include <algorithm>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "base/text/TextConvert.h"
#include "client/features/community/CharacterCardDropList.h"
#include "client/features/community/CharacterCardInput.h"
#include "client/features/community/CharacterCardMatchList.h"
#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/CharacterCardWindow.h"
#include "client/features/community/CheckCardResultCode.h"
#include "client/features/community/RecvCharacterCardPacket.h"
#include "client/features/help/HelpWindows.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/InterfaceText.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/SCharacterCard.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint16_t PT_COMMENT = 16965;
constexpr uint16_t PT_RECOMMEND = 16967;
constexpr uint16_t PT_OPEN_STATE = 16969;
constexpr uint16_t PT_MATCH_SEARCH = 16974;
constexpr int32_t RECOMMEND_ASK_TEXT = 51026;
constexpr int32_t COMMENT_ASK_TEXT = 51029;
constexpr int32_t OPEN_STATE_ASK_TEXT = 51030;
constexpr int32_t LEVEL_ABIL = 1;
constexpr int32_t RECOMMEND_LEVEL = 6;
constexpr int32_t LEVEL_TOO_LOW = static_cast<int32_t>(0x8000401E);
constexpr int32_t NONE_LEFT = static_cast<int32_t>(0x8000401C);

const QdPlayer* Player() { return dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit()); }

int32_t CustomValue(const XUI::CXUI_Wnd& kWnd) {
  // Starts at 0 so that the result is defined even if nothing is copied.
  int32_t iValue = 0;
  kWnd.CopyCustomDataTo(&iValue, sizeof(iValue));
  return iValue;
}

bool CheckRecommendLevel() {
  const QdPlayer* pkPlayer = Player();
  return pkPlayer != nullptr && pkPlayer->GetAbil(LEVEL_ABIL) >= RECOMMEND_LEVEL;
}

// The checks run from the player's own state to the target: level 6, points left, then a pilot
// found for the GUID. The first two failures are reported through CheckCardResultCode without a
// request; a target the registry does not find ends the call silently.
void Recommend(const Kt::GUID& kTarget) {
  const QdPlayer* pkPlayer = Player();
  if (pkPlayer == nullptr) return;
  if (!CheckRecommendLevel()) {
    CheckCardResultCode(LEVEL_TOO_LOW);
    return;
  }
  if (pkPlayer->GetRecommendPoints() == 0) {
    CheckCardResultCode(NONE_LEFT);
    return;
  }
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // The pilot is needed for the name in the question; the packet itself carries just the GUID.
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kTarget) : nullptr;
  if (pkPilot == nullptr) return;
  // Clamped before the cast so a large count cannot turn negative: 3000000000 becomes 2147483647.
  const int32_t iLeft = static_cast<int32_t>(std::min<uint32_t>(pkPlayer->GetRecommendPoints(), INT32_MAX));
  std::wstring kText;
  // Without a question text there is nothing to confirm, so no packet is built.
  if (!FormatRecommendText(RECOMMEND_ASK_TEXT, pkPilot->GetName(), iLeft, kText)) return;
  Kt::Stream kPacket(PT_RECOMMEND);
  kPacket.Push(kTarget);
  CharacterCardInput::AskToSend(kText, kPacket);
}

void RecommendTarget(lwGUID kTarget) { Recommend(kTarget.GetGUID()); }

// The window's parent carries the card owner's GUID.
void RecommendTargetInUI(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkParent = kWindow.GetWnd() != nullptr ? kWindow.GetWnd()->Parent() : nullptr;
  Kt::GUID kTarget;
  if (pkParent == nullptr || !pkParent->CopyCustomDataTo(&kTarget, sizeof(kTarget))) return;
  Recommend(kTarget);
}

void ChangeCardOpenState(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkButton = kWindow.GetWnd();
  if (pkButton == nullptr) return;
  // The action is the custom data that SetAction wrote on the button when the card was shown, so
  // one button serves three purposes.
  switch (CustomValue(*pkButton)) {
    case CARD_ACTION_HELP:
      HelpWindows::OnClickDetailHelpViewMainByID(g_kHelpSystem.GetObjectIdByCondition("CharCard", ""), false);
      return;
    case CARD_ACTION_RECOMMEND:
      // ShowCharacterCard sets the card owner's GUID on the panel in which it finds this button.
      if (pkButton->Parent() != nullptr) Recommend(pkButton->Parent()->OwnerGuid());
      return;
    case CARD_ACTION_OPEN_STATE: {
      Kt::Stream kPacket(PT_OPEN_STATE);
      // The request carries the wanted state, the reverse of the current one: a set Flag sends 0,
      // a clear one sends 1. The local card is not changed here.
      kPacket.Push(static_cast<uint8_t>(QdCharacterCardMgr::Instance().Card().Flag ? 0 : 1));
      CharacterCardInput::AskToSend(TTW(OPEN_STATE_ASK_TEXT), kPacket);
      return;
    }
    default:
      return;
  }
}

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
  // A name means the card was filled before, so it is left as it is.
  if (!kCard.Name.empty()) return;
  kCard.Name = pkPlayer->GetName();
  kCard.CharGuid = pkPlayer->GetID();
}

// Looks at the unit of a pilot in the registry, so a player the registry does not find counts as
// having no card.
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

// The typed age as a bracket of ten years.
uint8_t AgeBracket(const std::wstring& kTyped) {
  // 27 gives 2 and 9 gives 0; input that TypedAge turns down is 0 and lands in bracket 0 as well.
  // With three digits at most the result is 99 or less and fits the byte.
  return static_cast<uint8_t>(CharacterCardInput::TypedAge(kTyped) / 10);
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
  // The packet holds a byte for the sex, a byte for the age bracket and a 32-bit region, in this
  // order. Sex and region come from the custom data of the text controls, the age from what was
  // typed.
  kPacket.Push(static_cast<uint8_t>(CustomValue(*pkSex)));
  kPacket.Push(AgeBracket(pkAgeEdit->EditText()));
  kPacket.Push(CustomValue(*pkRegion));
  g_kNetwork.SendPacket(kPacket);
}

void OpenDropList(XUI::CXUI_Wnd* pkParent, const std::wstring& kTextId, const char* pcFormId, int32_t iKind) {
  XUI::CXUI_Wnd* pkText = pkParent != nullptr ? pkParent->GetControl(kTextId) : nullptr;
  if (pkText == nullptr || pcFormId == nullptr) return;
  CharacterCardDropList::Open(*pkText, UNI(pcFormId), iKind);
}

// The drop button's index is the kind of the text control beside it.
void CallCardDropList(lwUIWnd kWindow, const char* pcFormId) {
  XUI::CXUI_Wnd* pkButton = kWindow.GetWnd();
  if (pkButton == nullptr) return;
  // One index picks both the text control to fill and the kind of list to open, which keeps the
  // two in step.
  const int32_t iKind = pkButton->BuildIndex();
  OpenDropList(pkButton->Parent(), CharacterCardDropList::TextControlId(iKind), pcFormId, iKind);
}

void CallCardDropListByTextWndID(lwUIWnd kWindow, const char* pcTextId, const char* pcFormId, int32_t iKind) {
  if (kWindow.GetWnd() == nullptr || pcTextId == nullptr) return;
  OpenDropList(kWindow.GetWnd()->Parent(), UNI(pcTextId), pcFormId, iKind);
}

void SelectedDropItem(lwUIWnd kItem) {
  if (kItem.GetWnd() != nullptr) CharacterCardDropList::Select(*kItem.GetWnd());
}

void UpdateEditInputInfo(lwUIWnd kWindow, int32_t iField) {
  // The cast also covers a null window: dynamic_cast of null gives null, just as for a window of
  // another class, and both are ignored.
  if (auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(kWindow.GetWnd())) {
    CharacterCardInput::UpdateEditInputInfo(*pkEdit, iField);
  }
}

void SaveCardEditInfo(lwUIWnd kWindow) {
  if (kWindow.GetWnd() != nullptr) CharacterCardInput::SaveCardEditInfo(*kWindow.GetWnd());
}

void ChangeComment(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkParent = kWindow.GetWnd() != nullptr ? kWindow.GetWnd()->Parent() : nullptr;
  auto* pkEdit = pkParent != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkParent->GetControl(L"EDT_COMMENT")) : nullptr;
  if (pkEdit == nullptr || pkEdit->EditText().empty()) return;
  // RefuseComment has by now emptied the edit and told the player, so there is nothing left to
  // send.
  if (CharacterCardInput::RefuseComment(*pkEdit)) return;
  Kt::Stream kPacket(PT_COMMENT);
  kPacket.Push(pkEdit->EditText());
  CharacterCardInput::AskToSend(TTW(COMMENT_ASK_TEXT), kPacket);
}

void OnClickSelectMatchUser(lwUIWnd kItem) {
  if (kItem.GetWnd() != nullptr) CharacterCardMatchList::OnClickSelectMatchUser(*kItem.GetWnd());
}

void OnOverSelectMatchUser(lwUIWnd kItem) {
  if (kItem.GetWnd() != nullptr) CharacterCardMatchList::OnOverSelectMatchUser(*kItem.GetWnd());
}

void OnClickManToManTalk(lwUIWnd kTalk) {
  if (kTalk.GetWnd() != nullptr) CharacterCardMatchList::OnClickManToManTalk(*kTalk.GetWnd());
}

void MatchDefaultInfo(lwUIWnd kSearch) {
  if (kSearch.GetWnd() != nullptr) CharacterCardMatchList::MatchDefaultInfo(*kSearch.GetWnd());
}

}  // namespace

// The strings are the names scripts call, so changing one breaks its callers, while the C++ names
// are free to change. lua_tinker takes the argument conversion from each function's signature, so
// a changed parameter type also changes what a script has to pass.
void RegisterCharacterCardScript(lua_State* L) {
  lua_tinker::def(L, "CallCharacterCardUI", &CallCharacterCardUI);
  lua_tinker::def(L, "GetMyCharacterCardInfo", &GetMyCharacterCardInfo);
  lua_tinker::def(L, "SetMyCharacterCard", &SetMyCharacterCard);
  lua_tinker::def(L, "CheckExistCharacterCard", &CheckExistCharacterCard);
  lua_tinker::def(L, "DisplayPopularPoint", &DisplayPopularPoint);
  lua_tinker::def(L, "DisplayToDayPopularPoint", &DisplayToDayPopularPoint);
  lua_tinker::def(L, "SendMatchUser", &SendMatchUser);
  lua_tinker::def(L, "CheckRecommendLevel", &CheckRecommendLevel);
  lua_tinker::def(L, "RecommendTarget", &RecommendTarget);
  lua_tinker::def(L, "RecommendTargetInUI", &RecommendTargetInUI);
  lua_tinker::def(L, "ChangeCardOpenState", &ChangeCardOpenState);
  lua_tinker::def(L, "CallCardDropList", &CallCardDropList);
  lua_tinker::def(L, "CallCardDropListByTextWndID", &CallCardDropListByTextWndID);
  lua_tinker::def(L, "SelectedDropItem", &SelectedDropItem);
  lua_tinker::def(L, "UpdateEditInputInfo", &UpdateEditInputInfo);
  lua_tinker::def(L, "SaveCardEditInfo", &SaveCardEditInfo);
  lua_tinker::def(L, "ChangeComment", &ChangeComment);
  lua_tinker::def(L, "OnClickSelectMatchUser", &OnClickSelectMatchUser);
  lua_tinker::def(L, "OnClickManToManTalk", &OnClickManToManTalk);
  lua_tinker::def(L, "OnOverSelectMatchUser", &OnOverSelectMatchUser);
  lua_tinker::def(L, "MatchDefaultInfo", &MatchDefaultInfo);
}
