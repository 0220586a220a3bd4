/*
 * Fills the character card windows and the match list from card data. ShowCharacterCard finds the
 * panel in the owner's character window, sets its action button and writes the fields;
 * ShowCharacterCardEntry opens the entry window for creating or changing the own card and extends
 * it with the input frame. Both stop when the background number is refused or a needed control is
 * missing. The action code and the use type stay behind as custom data on the button and the
 * frame. FillMatchUserList refills the result list, best match first.
 */
#include "client/features/community/CharacterCardWindow.h"

#include <algorithm>
#include <string>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/CharacterCardDropList.h"
#include "client/features/community/CharacterCardInput.h"
#include "client/features/community/CharacterCardMatchList.h"
#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/SMatchUserInfo.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/SCharacterCard.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndEvent.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t HELP_TEXT = 51036;
constexpr int32_t OPEN_TEXT = 51020;
constexpr int32_t CLOSED_TEXT = 51017;
constexpr int32_t RECOMMEND_TEXT = 51025;
constexpr int32_t NOBODY_FOUND_TEXT = 51066;
constexpr int32_t NOT_CHOSEN_TEXT = 51023;
constexpr int32_t EDIT_PROMPT_TEXT_BASE = 51004;
constexpr int32_t EDIT_TEXT_CONTROLS = 7;
constexpr int32_t TYPED_AGE_KIND = 1;
// Background numbers from here on are no card backgrounds.
constexpr int32_t BACKGROUND_LIMIT = 506504708;
constexpr int32_t MATCH_CONTACT_KIND = 2;

XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId) {
  return pkWnd != nullptr ? pkWnd->GetControl(pcId) : nullptr;
}

// Text and action are set together because ChangeCardOpenState acts on the custom data alone.
void SetAction(XUI::CXUI_Wnd& kButton, int32_t iTextNo, int32_t iAction) {
  kButton.VSetText(TTW(iTextNo));
  kButton.SetCustomData(&iAction, sizeof(iAction));
}

bool IsMine(const SCharacterCard& kCard) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr && pkRegistry->IsMyPlayer(kCard.CharGuid);
}

// Another player's character window, opened on its card page when it was
// not open.
XUI::CXUI_Wnd* OtherCharInfo(const Kt::GUID& kOther) {
  constexpr const wchar_t* kWindow = L"SFRM_OTHER_CharInfo";
  if (XUI::CXUI_Wnd* pkOpen = GuildWindows::Active(kWindow)) return pkOpen;
  UIEquipViews::ViewOtherEquip(lwGUID(kOther));
  // ViewOtherEquip is called for its effect, so the window has to be looked up again. If none
  // became active, the null passes through both Child calls and ends at the check.
  XUI::CXUI_Wnd* pkWindow = GuildWindows::Active(kWindow);
  XUI::CXUI_Wnd* pkTab = Child(Child(pkWindow, L"SFRM_TAB1"), L"CBTN_TAB");
  if (pkTab == nullptr) return nullptr;
  pkTab->FireEvent(XUI::ON_L_BTN_DOWN);
  return pkWindow;
}

// The card panel of the owner's character window.
XUI::CXUI_Wnd* FindPanel(const SCharacterCard& kCard, bool bMine) {
  // The choice matters beyond the lookup: for another player's card OtherCharInfo can open a
  // window, while for the own card the character window has to be active already.
  return Child(bMine ? GuildWindows::Active(L"CharInfo") : OtherCharInfo(kCard.CharGuid), L"FRM_CHAR_CARD");
}

// The background's image; false when the number names no card background.
bool ShowBackground(XUI::CXUI_Wnd& kCardFrame, int32_t iBgNo) {
  // 0 to 506504707 pass. Any other number puts the default image on FRM_BG and returns false, on
  // which both callers leave the fields unfilled.
  if (iBgNo >= 0 && iBgNo < BACKGROUND_LIMIT) return true;
  if (XUI::CXUI_Wnd* pkBg = kCardFrame.GetControl(L"FRM_BG")) {
    pkBg->SetDefaultImgName(L"../Data/6_ui/card/infoCdbg.tga");
  }
  return false;
}

// A new card shows its prompts in place of the values.
bool FillFields(XUI::CXUI_Wnd& kCardFrame, const SCharacterCard& kCard, bool bMine, bool bNew = false) {
  const std::wstring kNotChosen = bNew ? TTW(NOT_CHOSEN_TEXT) : std::wstring();
  const struct {
    const wchar_t* pcId;
    std::wstring kText;
  } kFields[] = {
      {L"FRM_NAME", kCard.Name},
      {L"FRM_SEX", bNew ? kNotChosen : GetCardSexText(kCard.Sex)},
      {L"FRM_AGE", bNew ? std::wstring() : std::to_wstring(kCard.Age)},
      {L"FRM_REGION", bNew ? kNotChosen : GetCardRegionText(kCard.Region)},
      {L"FRM_TOTAL_POPULAR", std::to_wstring(kCard.TotalPopular)},
      {L"FRM_POPULAR", std::to_wstring(kCard.Popular)},
      {L"FRM_BLOOD", bNew ? kNotChosen : GetCardAttrText(1, kCard.Blood)},
      {L"FRM_CONSTELLATION", bNew ? kNotChosen : GetCardAttrText(2, kCard.Constellation)},
      {L"FRM_INTEREST", bNew ? kNotChosen : GetCardAttrText(3, kCard.Interest)},
      {L"FRM_STYLE", bNew ? kNotChosen : GetCardAttrText(4, kCard.Style)},
  };
  // All controls are looked up before the first text is written, so a frame that lacks one stays
  // unchanged instead of half filled. The indexes match those of kFields.
  XUI::CXUI_Wnd* pkControls[std::size(kFields)] = {};
  for (size_t i = 0; i < std::size(kFields); ++i) {
    pkControls[i] = kCardFrame.GetControl(kFields[i].pcId);
    if (pkControls[i] == nullptr) return false;
  }
  // The own panel is asked for EDT_COMMENT, other uses for FRM_COMMENT; the cast below decides
  // which setter writes the text.
  XUI::CXUI_Wnd* pkComment = kCardFrame.GetControl(bMine ? L"EDT_COMMENT" : L"FRM_COMMENT");
  if (pkComment == nullptr) return false;
  for (size_t i = 0; i < std::size(kFields); ++i) {
    pkControls[i]->VSetText(kFields[i].kText);
    // Data attached earlier would outlive the text it belonged to, so it is dropped too.
    pkControls[i]->ClearCustomData();
  }
  const std::wstring kComment = bNew ? std::wstring() : kCard.Comment;
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkComment);
  if (pkEdit != nullptr) {
    pkEdit->SetEditText(kComment, false);
  } else {
    pkComment->VSetText(kComment);
  }
  return true;
}

// The input frame under the card, the window as high as both and centred
// on the screen's height.
void OpenEditFrame(XUI::CXUI_Wnd& kCardFrame, int32_t iUseType) {
  XUI::CXUI_Wnd* pkRecommend = kCardFrame.GetControl(L"BTN_RECOMMEND");
  XUI::CXUI_Wnd* pkEdit = kCardFrame.GetControl(L"FRM_CHAR_CARD_EDIT");
  XUI::CXUI_Wnd* pkBg = kCardFrame.GetControl(L"FRM_BG");
  if (pkRecommend == nullptr || pkEdit == nullptr || pkBg == nullptr) return;
  pkEdit->VVisible(true);
  pkRecommend->VVisible(false);
  ResetCardEditFrame(*pkEdit);
  // The frame itself remembers whether the entry creates or changes a card.
  kCardFrame.SetCustomData(&iUseType, sizeof(iUseType));
  // The size comes first because the centring uses the new height: a screen 1080 high and a frame
  // of 700 give a y of 190.
  kCardFrame.VSetSize(POINT2(kCardFrame.Width(), pkBg->Height() + pkEdit->Height()), true);
  const int32_t iY = static_cast<int32_t>((XUI::Globals().ScreenExtent().y - kCardFrame.Height()) * 0.5);
  kCardFrame.VSetLocation(kCardFrame.Location().x, iY, true);
}

void ShowPlusOption(XUI::CXUI_Wnd& kCardFrame, const SCharacterCard& kCard) {
  XUI::CXUI_Wnd* pkOption = Child(kCardFrame.Parent(), L"SFRM_PLUS_OPTION");
  int32_t iAbilType = 0;
  int16_t sValue = 0;
  std::wstring kText;
  if (pkOption == nullptr || !kCard.GetPlusOption(iAbilType, sValue)) return;
  // Checked before the narrowing cast, which would turn 65536 into 0 and so name another ability.
  if (iAbilType < 0 || iAbilType > UINT16_MAX) return;
  if (MakeCardPlusAbilText(static_cast<uint16_t>(iAbilType), sValue, kText)) pkOption->VSetText(kText);
}

bool FillMatchItem(XUI::CXUI_Wnd& kItem, const SMatchUserInfo& kEntry) {
  XUI::CXUI_Wnd* pkSex = kItem.GetControl(L"ITEM_SEX");
  XUI::CXUI_Wnd* pkName = kItem.GetControl(L"ITEM_NAME");
  XUI::CXUI_Wnd* pkAge = kItem.GetControl(L"ITEM_AGE");
  XUI::CXUI_Wnd* pkMatch = kItem.GetControl(L"ITEM_MATCH");
  XUI::CXUI_Wnd* pkSelect = kItem.GetControl(L"IMG_SELECT");
  // Nothing is written and no chat contact added unless the item has all five controls.
  if (pkSex == nullptr || pkName == nullptr || pkAge == nullptr || pkMatch == nullptr || pkSelect == nullptr) {
    return false;
  }
  QdChatMgrClient::Instance().AddUserInfo(MATCH_CONTACT_KIND, kEntry.kName, kEntry.kCharGuid);
  // OnClickSelectMatchUser copies this GUID to the talk button.
  kItem.SetOwnerGuid(kEntry.kCharGuid);
  pkSex->VSetText(GetCardSexText(kEntry.bySex));
  pkName->VSetText(kEntry.kName);
  pkAge->VSetText(std::to_wstring(kEntry.byAge));
  pkMatch->VSetText(std::to_wstring(kEntry.iMatchValue));
  // Items are reused from one search to the next, so an old mark has to be cleared.
  pkSelect->SetUVIndex(CharacterCardMatchList::kNormalCell);
  return true;
}

}  // namespace

// Whether the card is the player's own decides the window, the button's action and the comment
// control. The panel and its buttons are set up even without a card; the fields are written just
// when there is one.
void ShowCharacterCard(const SCharacterCard& kCard, bool bHasCard) {
  const bool bMine = IsMine(kCard);
  XUI::CXUI_Wnd* pkPanel = FindPanel(kCard, bMine);
  if (pkPanel == nullptr) return;
  if (XUI::CXUI_Wnd* pkMatch = Child(Child(pkPanel, L"FRM_BG"), L"FRM_MATCH_INFO_BG_SD")) pkMatch->VVisible(bHasCard);
  if (XUI::CXUI_Wnd* pkSearch = pkPanel->GetControl(L"BTN_SEARCH")) pkSearch->SetEnable(bHasCard);
  XUI::CXUI_Wnd* pkCardFrame = pkPanel->GetControl(L"FRM_CARD_INFO");
  if (pkCardFrame == nullptr) return;
  // A recommendation from the action button takes its target from here, through the button's
  // parent.
  pkPanel->SetOwnerGuid(kCard.CharGuid);
  pkCardFrame->VVisible(bHasCard);
  if (XUI::CXUI_Wnd* pkNoCard = pkPanel->GetControl(L"FRM_NOCARD")) pkNoCard->VVisible(!bHasCard);
  if (XUI::CXUI_Wnd* pkAction = pkPanel->GetControl(L"BTN_ACTION")) {
    pkAction->VVisible(true);
    if (!bHasCard) return SetAction(*pkAction, HELP_TEXT, CARD_ACTION_HELP);
    if (bMine) {
      pkAction->VVisible(false);
      SetAction(*pkAction, kCard.Flag ? OPEN_TEXT : CLOSED_TEXT, CARD_ACTION_OPEN_STATE);
    } else {
      SetAction(*pkAction, RECOMMEND_TEXT, CARD_ACTION_RECOMMEND);
    }
  } else if (!bHasCard) {
    // Without an action button the case of no card has not returned yet, so it ends here.
    return;
  }
  if (!ShowBackground(*pkCardFrame, kCard.BgNo) || !FillFields(*pkCardFrame, kCard, bMine)) return;
  if (bMine) ShowPlusOption(*pkCardFrame, kCard);
}

void ShowCharacterCardEntry(int32_t iUseType, int32_t iBgNo) {
  if (iUseType != CharacterCardInput::kCreateUseType && iUseType != CharacterCardInput::kChangeUseType) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkCardFrame =
      pkManager != nullptr ? pkManager->Activate(L"FRM_CHAR_CARD", false, std::wstring()) : nullptr;
  if (pkCardFrame == nullptr || !ShowBackground(*pkCardFrame, iBgNo)) return;
  const SCharacterCard& kCard = QdCharacterCardMgr::Instance().Card();
  // bMine is passed as false although the card is the player's own, so the comment goes to
  // FRM_COMMENT; the new one is typed in the input frame. Creating shows the prompts, changing
  // shows the present values.
  if (!FillFields(*pkCardFrame, kCard, false, iUseType == CharacterCardInput::kCreateUseType)) return;
  OpenEditFrame(*pkCardFrame, iUseType);
}

void ResetCardEditFrame(XUI::CXUI_Wnd& kEditFrame) {
  for (int32_t i = 0; i < EDIT_TEXT_CONTROLS; ++i) {
    XUI::CXUI_Wnd* pkText = kEditFrame.GetControl(CharacterCardDropList::TextControlId(i));
    if (pkText == nullptr) continue;
    // The prompt follows the control's build index, not the loop counter: index 2 gives text
    // 51006.
    pkText->VSetText(TTW(EDIT_PROMPT_TEXT_BASE + pkText->BuildIndex()));
    pkText->ClearCustomData();
    // The age is typed into its edit instead.
    if (i == TYPED_AGE_KIND) pkText->VVisible(false);
  }
  if (XUI::CXUI_Wnd* pkDrop = kEditFrame.GetControl(L"BTN_DROP1")) pkDrop->VVisible(false);
  for (const wchar_t* pcEdit : {L"EDT_AGE", L"EDT_COMMENT"}) {
    auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(kEditFrame.GetControl(pcEdit));
    if (pkEdit != nullptr) pkEdit->SetEditText(std::wstring(), false);
  }
}

void SetMyCharacterCard() {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  if (pkPlayer == nullptr) return;
  ShowCharacterCard(QdCharacterCardMgr::Instance().Card(), pkPlayer->GetCharacterCardFlag() != 0);
}

void FillMatchUserList(std::vector<SMatchUserInfo> kEntries) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(
      Child(Child(GuildWindows::Active(L"CharInfo"), L"FRM_CHAR_CARD"), L"LST_MATCH_INFO"));
  if (pkList == nullptr) return;
  // Existing items are kept and just the difference in number is added or removed: with 5 items
  // and 3 entries the first 2 items go. The break prevents an endless loop when an item cannot be
  // added.
  while (pkList->VGetItemCount() < static_cast<int32_t>(kEntries.size())) {
    if (pkList->AddItem(std::wstring(), 0) == nullptr) break;
  }
  while (pkList->VGetItemCount() > static_cast<int32_t>(kEntries.size()) && pkList->FirstItem() != nullptr) {
    pkList->DeleteItem(pkList->FirstItem());
  }
  // By now the list has been emptied, so old results do not stay behind the message.
  if (kEntries.empty()) return CallScript("CommonMsgBoxByTextTable", NOBODY_FOUND_TEXT, 1);
  // The sort is stable, so equal values keep the order they came in: A 80, B 95, C 80 becomes B,
  // A, C. kEntries is passed by value, which leaves the caller's order alone.
  std::stable_sort(kEntries.begin(), kEntries.end(), [](const SMatchUserInfo& a, const SMatchUserInfo& b) {
    return a.iMatchValue > b.iMatchValue;
  });
  XUI::tagListItem* pkItem = pkList->FirstItem();
  for (const SMatchUserInfo& kEntry : kEntries) {
    // Items and entries advance together. A list left short by a failed AddItem, or an item that
    // lacks a control, ends the filling, and the items already written stay.
    if (pkItem == nullptr || pkItem->pWnd == nullptr || !FillMatchItem(*pkItem->pWnd, kEntry)) return;
    pkItem = pkList->NextItem(pkItem);
  }
}
