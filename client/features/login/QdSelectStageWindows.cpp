// The selection stage's windows: character cards, the information and server
// windows, the waiting list and the combine request with its name check.
#include <string>

#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/login/CharacterName.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/SelectStageTexts.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Put in front of a text to style what follows it; the cards use it behind the name and before the
// map name.
constexpr wchar_t kCardStyle[] = L"{C=0xFF333333/T=Font_Text/}";
constexpr int32_t kLevelPrefixText = 224;
constexpr int32_t kClassNameTextBase = 30000;
constexpr int32_t kRenameMark = 0x4;
constexpr int32_t kRenameNeededText = 50507;
constexpr int32_t kWaitingText = 50506;
constexpr int32_t kEmptyNameText = 50520;
constexpr int32_t kRegionTwentyFourHours = 2;
constexpr wchar_t kMapSuffix[] = L"...";
constexpr wchar_t kWaitingList[] = L"LST_REALM_COMBINE_CHAR_INFO";

// Base classes 1 to 4 have a picture of their own and any other value falls back to the first: 3
// gives chaCd03.tga, while 0 and 7 both give chaCd01.tga.
std::wstring CardPicture(int32_t iBaseClass) {
  const int32_t iPicture = iBaseClass >= 1 && iBaseClass <= 4 ? iBaseClass : 1;
  return L"../Data/6_ui/chaMake/chaCd0" + std::to_wstring(iPicture) + L".tga";
}

// Class names lie in the text table at 30000 plus the class, so class 51 reads text 30051.
std::wstring ClassName(int32_t iClass) { return TTW(kClassNameTextBase + iClass); }

// Looks through the spawn slots first, then the waiting slots, and returns null when neither holds
// the guid. The result points into the stage's own map, so use it at once and don't keep it past a
// change of the slots.
const SSelectCharKey* FindKey(const QdSelectStage& kStage, const Kt::GUID& kGuid) {
  for (const QdSelectStage::CONT_SLOT* pkSlots : {&kStage.SpawnSlots(), &kStage.WaitingSlots()}) {
    for (const auto& [iSlot, kKey] : *pkSlots) {
      if (kKey.kGuid == kGuid) return &kKey;
    }
  }
  return nullptr;
}

// The packed year counts from 2000: year 24, month 3, day 5 reads 2024/3/5, with no leading zeros.
std::wstring BirthText(const Kt::PackedTime& kDate) {
  return std::to_wstring(2000 + kDate.Year()) + L"/" + std::to_wstring(kDate.Month()) + L"/" +
         std::to_wstring(kDate.Day());
}

// Empties the edit before the message shows, so the refused name can't be submitted again
// unchanged.
void ShowNameRefusal(XUI::CXUI_Edit& kEdit, int32_t iText) {
  kEdit.SetEditText(std::wstring(), false);
  CallScript("CommonMsgBoxByTextTable", iText, 1);
}

}  // namespace

// A character that can't be found counts as needing a rename, so false means it was found and its
// mark is clear.
bool QdSelectStage::NeedsRename(const Kt::GUID& kGuid) const {
  SSelectCharacter kCharacter;
  return !FindCharacter(kGuid, kCharacter) || (kCharacter.byStateFlags & kRenameMark) != 0;
}

// Fills one card from the character's data. A null pkName shows the character's own name;
// otherwise the given text stands in its place, which the combine request uses for a name not
// chosen yet. The result is 0 on every path, so it tells nothing about success.
int32_t QdSelectStage::SetCharCard(XUI::CXUI_Wnd* pkCard, const Kt::GUID& kGuid, const std::wstring* pkName) {
  if (!pkCard) return 0;
  // The card is shown before the lookup: when the character is missing or is no player, the card
  // is visible with the contents it had.
  pkCard->VVisible(true);
  SSelectCharacter kCharacter;
  if (!FindCharacter(kGuid, kCharacter) || !kCharacter.bPlayer) return 0;
  const std::wstring kText = (pkName ? *pkName : kCharacter.kName) + L"\n" + kCardStyle + TTW(kLevelPrefixText) +
                             std::to_wstring(kCharacter.iLevel) + L"\n" + ClassName(kCharacter.iClass) + L"\n";
  if (XUI::CXUI_Wnd* pkMap = pkCard->GetControl(L"FRM_MAP_TEXT")) {
    const int32_t iMap = kCharacter.iRecentMap;
    // Map 0 means there is no map to name. The text is then cleared, because a reused card would
    // go on showing the map of the character it held before.
    if (iMap != 0) {
      SetFitTextToWnd(pkMap, kCardStyle + m_pkWorld->MapName(iMap), kMapSuffix, 0);
    } else {
      pkMap->VSetText(std::wstring());
    }
  }
  // The creation date is kept in the slot's key and not in the character data, hence the second
  // lookup. A guid in neither slot map shows the date of a default PackedTime.
  const SSelectCharKey* pkKey = FindKey(*this, kGuid);
  loginui::SetChildText(pkCard, L"FRM_BIRTH_TEXT", BirthText(pkKey ? pkKey->kBirthDate : Kt::PackedTime()));
  pkCard->SetDefaultImgName(CardPicture(kCharacter.iBaseClass));
  pkCard->VSetText(kText);
  if (XUI::CXUI_Wnd* pkIcon = pkCard->GetControl(L"IMG_CLASS")) {
    CallScript("SetMiniClassIconIndex", lwUIWnd(pkIcon), kCharacter.iClass);
  }
  // The empty-slot frame and the disabler are looked up under the card's parent, beside the card
  // and not inside it.
  XUI::CXUI_Wnd* pkParent = pkCard->Parent();
  loginui::ShowChild(pkParent, L"FRM_CHAR_ITEM_EMPTY", false);
  // The disabler carries the character's guid and covers the card only while the rename mark is
  // set. Both are written at each call, so a reused slot doesn't keep the state of its former
  // character.
  if (XUI::CXUI_Wnd* pkDisabler = loginui::Child(pkParent, L"FRM_CARD_DISABLER")) {
    loginui::SetWindowGuid(pkDisabler, kGuid);
    pkDisabler->VVisible((kCharacter.byStateFlags & kRenameMark) != 0);
  }
  return 0;
}

// Refills the information window for m_kSelectedGuid. Without a player character it still runs
// through the fields and blanks them, so nothing of the last selection stays visible.
void QdSelectStage::SetCharInfo() {
  XUI::CXUI_Wnd* pkInfo = XUI::CXUI_Manager::Instance().Call(L"SFRM_CHARACTOR_INFO", false, std::wstring());
  if (!pkInfo) return;
  SSelectCharacter kCharacter;
  const bool bCharacter = FindCharacter(m_kSelectedGuid, kCharacter) && kCharacter.bPlayer;
  // Takes the place of the value when there is no character, so the level, class and gender lines
  // keep their labels.
  const std::wstring kNone = L" ";
  loginui::SetChildText(pkInfo, L"FRM_ID_TEXT", bCharacter ? kCharacter.kName : std::wstring());
  loginui::SetChildText(pkInfo, L"FRM_LEVEL_TEXT",
                        ReplaceMark(TTW(791500), L"#LEVEL#", bCharacter ? std::to_wstring(kCharacter.iLevel) : kNone));
  loginui::SetChildText(pkInfo, L"FRM_CLASS_TEXT",
                        ReplaceMark(TTW(791513), L"#CLASS#", bCharacter ? ClassName(kCharacter.iClass) : kNone));
  // Gender 1 takes text 600501 and every other value 600502. Without a character the word is
  // worked out but kNone is shown.
  const std::wstring kGender = kCharacter.iGender == 1 ? TTW(600501) : TTW(600502);
  loginui::SetChildText(pkInfo, L"FRM_SEX_TEXT", ReplaceMark(TTW(791514), L"#SEX#", bCharacter ? kGender : kNone));
  QdRealm kRealm(0, std::wstring());
  // GetRealm reports success with 0. On failure the server line keeps its former text.
  if (QdLoginRoad::Instance().RealmManager().GetRealm(g_kNetwork.GetConnectedRealm(), kRealm) == 0) {
    loginui::SetChildText(pkInfo, L"FRM_SERVER_TEXT", ReplaceMark(TTW(791501), L"#SERVER#", kRealm.GetName()));
  }
  const bool bMap = bCharacter && kCharacter.iRecentMap != 0 && m_pkWorld;
  if (XUI::CXUI_Wnd* pkMap = pkInfo->GetControl(L"FRM_MAP_TEXT")) {
    if (bMap) {
      SetFitTextToWnd(pkMap, ReplaceMark(TTW(791502), L"#LOCATION#", m_pkWorld->MapName(kCharacter.iRecentMap)),
                      kMapSuffix, 0);
    } else {
      pkMap->VSetText(std::wstring());
    }
  }
  int64_t llHours = 0;
  int64_t llMinutes = 0;
  // Without a character the time counts as 0 and the line reads 0 hours and 0 minutes. A play time
  // of 7380 seconds gives 2 hours and 3 minutes.
  PlayTimeParts(bCharacter ? kCharacter.llPlayTime : 0, llHours, llMinutes);
  loginui::SetChildText(pkInfo, L"FRM_PLAY_TIME_TEXT",
                        ReplaceMark(ReplaceMark(TTW(791503), L"#HOUR#", std::to_wstring(llHours)), L"#MIN#",
                                    std::to_wstring(llMinutes)));
  if (XUI::CXUI_Wnd* pkIcon = pkInfo->GetControl(L"IMG_CLASS")) {
    pkIcon->VVisible(bCharacter);
    if (bCharacter) CallScript("SetMiniClassIconIndex", lwUIWnd(pkIcon), kCharacter.iClass);
  }
  XUI::CXUI_Wnd* pkRank = pkInfo->GetControl(L"FRM_EXP");
  if (bCharacter && QdOption::Instance().IsLevelRank()) {
    // The rank is the number of spawn slots with a strictly higher level; waiting characters don't
    // count. With levels 50, 40, 40 and 10, both characters of level 40 get 1 and the one of level
    // 10 gets 3. The highest gets 0, which hides the frame, and so does a selected slot that isn't
    // in the map.
    const auto kSelected = m_kSpawnSlots.find(m_iSelectedSlot);
    int32_t iAbove = 0;
    for (const auto& [iSlot, kKey] : m_kSpawnSlots) {
      if (kSelected != m_kSpawnSlots.end() && kKey.sLevel > kSelected->second.sLevel) ++iAbove;
    }
    if (pkRank) pkRank->VVisible(iAbove > 0);
    if (pkRank && iAbove > 0) pkRank->SetUVIndex(iAbove);
  } else {
    if (pkRank) pkRank->VVisible(false);
    loginui::ShowChild(pkInfo, L"FRM_INFO", false);
  }
  if (!bCharacter) return;
  // Classes 51 and 52 count as new only while they have neither play time nor a recent map. The
  // script is told false as well, so selecting another character takes the earlier setting back.
  const bool bNewRace = (kCharacter.iClass == 51 || kCharacter.iClass == 52) && kCharacter.llPlayTime == 0 &&
                        kCharacter.iRecentMap == 0;
  CallScript("SetNewRaceLoadingImg", bNewRace);
}

// Writes the connected realm's display name followed by text 400437. When the realm isn't found,
// the window's text stays as it was.
void QdSelectStage::GetRealmName(XUI::CXUI_Wnd* pkWnd) {
  QdRealm kRealm(0, std::wstring());
  if (!pkWnd || QdLoginRoad::Instance().RealmManager().GetRealm(g_kNetwork.GetConnectedRealm(), kRealm) != 0) return;
  pkWnd->VSetText(QdLoginRoad::GetRealmDisplayName(kRealm.GetName()) + TTW(400437));
}

void QdSelectStage::SetServerInfo() {
  // A window that is already active is refilled in place; it is called up only when there is none.
  XUI::CXUI_Wnd* pkInfo = loginui::ActiveWindow(L"SFRM_SERVER_INFO");
  if (!pkInfo) pkInfo = XUI::CXUI_Manager::Instance().Call(L"SFRM_SERVER_INFO", false, std::wstring());
  if (!pkInfo) return;
  GetRealmName(pkInfo->GetControl(L"FRM_NAME"));
  const int16_t nChannel = g_kNetwork.GetConnectedChannel();
  // Channel 0 leaves the channel line untouched.
  if (nChannel != 0) loginui::SetChildText(pkInfo, L"FRM_CHENNEL", ReplaceMark(TTW(791504), L"#CHENNEL#", std::to_wstring(nChannel)));
  XUI::CXUI_Wnd* pkLast = pkInfo->GetControl(L"FRM_LAST_CONNECT_INFO");
  if (!pkLast) return;
  // Service region 2 reads the time on the 24-hour clock, all others on the 12-hour one.
  pkLast->VSetText(LastConnectText(QdPlayTimeUI::Instance().GetServerInfoTime(),
                                   CurrentServiceRegion() == kRegionTwentyFourHours));
}

// Brings the waiting list in line with m_kWaitingSlots. An empty map closes the list, otherwise
// the list is opened, its row count is adjusted and the rows are refilled in slot order.
void QdSelectStage::OnCallDeleteWait() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (m_kWaitingSlots.empty()) {
    XUI::CXUI_Wnd* pkActive = loginui::ActiveWindow(kWaitingList);
    // With no list on screen there is nothing to leave, so OnSelectUI is called only when a list
    // was active.
    if (!pkActive) return;
    if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkActive)) pkList->ClearList();
    kManager.Close(kWaitingList);
    CallScript("OnSelectUI");
    return;
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kManager.Call(kWaitingList, false, std::wstring()));
  if (!pkList) return;
  // A list counts as shown even when closed, so it stays listed as active and
  // a call finds it closed: it opens again here.
  if (pkList->IsClosed()) pkList->VOnCall();
  // Rows are added or removed only by the difference, and the existing ones are reused. Surplus
  // rows go from the front: with 5 rows and 3 wanted, the first two are deleted. Which ones go
  // doesn't matter, since the rest are filled anew below. A failing AddItem ends the loop, which
  // would otherwise never finish.
  const int32_t iWanted = GetDeleteSlotCount();
  while (pkList->VGetItemCount() < iWanted && pkList->AddItem(std::wstring(), 0)) {
  }
  while (pkList->VGetItemCount() > iWanted && pkList->FirstItem()) pkList->DeleteItem(pkList->FirstItem());
  XUI::tagListItem* pkItem = pkList->FirstItem();
  // Map and list advance together, so the first waiting slot fills the first row. The walk ends
  // with whichever runs out first.
  for (auto kIt = m_kWaitingSlots.begin(); kIt != m_kWaitingSlots.end() && pkItem;
       ++kIt, pkItem = pkList->NextItem(pkItem)) {
    XUI::CXUI_Wnd* pkWnd = pkItem->pWnd;
    if (!pkWnd) continue;
    const Kt::GUID& kGuid = kIt->second.kGuid;
    // The card is filled and tagged with its guid before the buttons are looked at, so a row that
    // lacks one of them still shows its character.
    SetCharCard(pkWnd, kGuid, nullptr);
    loginui::SetWindowGuid(pkWnd, kGuid);
    SSelectCharacter kCharacter;
    XUI::CXUI_Wnd* pkRename = pkWnd->GetControl(L"BTN_CHANGE_NAME");
    XUI::CXUI_Wnd* pkCombine = pkWnd->GetControl(L"BTN_COMBINE");
    XUI::CXUI_Wnd* pkDelete = pkWnd->GetControl(L"BTN_DELETE");
    XUI::CXUI_Wnd* pkDisabler = pkWnd->GetControl(L"FRM_CARD_DISABLER");
    if (!FindCharacter(kGuid, kCharacter) || !kCharacter.bPlayer || !pkRename || !pkCombine || !pkDelete ||
        !pkDisabler) {
      continue;
    }
    // A character that needs a new name offers only the rename button; combine and delete show
    // once the mark is gone. The disabler's text gives the matching reason.
    const bool bRename = (kCharacter.byStateFlags & kRenameMark) != 0;
    pkRename->VVisible(bRename);
    pkCombine->VVisible(!bRename);
    pkDelete->VVisible(!bRename);
    pkDisabler->VSetText(TTW(bRename ? kRenameNeededText : kWaitingText));
  }
}

// Opens the combine request for the character on the card. A card without custom data holds no
// guid and is ignored.
void QdSelectStage::OnClickCombineCharacter(XUI::CXUI_Wnd* pkCard) {
  if (!pkCard || pkCard->GetCustomDataSize() == 0) return;
  const Kt::GUID kGuid = loginui::WindowGuid(pkCard);
  SSelectCharacter kCharacter;
  if (!FindCharacter(kGuid, kCharacter) || !kCharacter.bPlayer) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (!kManager.Activate(L"BarrierForDeleteConfirm", false, std::wstring())) return;
  XUI::CXUI_Wnd* pkRequest = kManager.Activate(L"SFRM_COMBINE_REQUEST", false, std::wstring());
  if (!pkRequest) return;
  XUI::CXUI_Wnd* pkBefore = pkRequest->GetControl(L"FRM_CARD_BEFORE");
  XUI::CXUI_Wnd* pkAfter = pkRequest->GetControl(L"FRM_CARD_AFTER");
  XUI::CXUI_Wnd* pkBackground = pkRequest->GetControl(L"FRM_BG_SM");
  XUI::CXUI_Wnd* pkRenameOK = pkRequest->GetControl(L"BTN_RENAME_OK");
  XUI::CXUI_Wnd* pkOK = pkRequest->GetControl(L"BTN_OK");
  auto* pkName = dynamic_cast<XUI::CXUI_Edit*>(pkRequest->GetControl(L"EDT_NAME"));
  if (!pkBefore || !pkAfter || !pkBackground || !pkRenameOK || !pkOK || !pkName) return;
  // The request shows two cards of the same character: before, with the present name, and after,
  // with the name it will have.
  SetCharCard(pkBefore, kGuid, nullptr);
  // The OK button carries the request: its owner guid is the character and its custom data is the
  // name. OnClickCombineOK reads both back from the button, so a change to either must be made in
  // both places.
  pkOK->SetOwnerGuid(kGuid);
  const bool bRename = (kCharacter.byStateFlags & kRenameMark) != 0;
  pkRenameOK->SetEnable(bRename);
  pkRenameOK->VVisible(bRename);
  pkBackground->VVisible(bRename);
  pkName->VVisible(bRename);
  // The new name isn't known yet, so the after card gets a blank in its place.
  // OnInputCombineChangeName puts the entered name on the OK button later.
  if (bRename) {
    pkName->SetEditText(std::wstring(), false);
    const std::wstring kBlank = L" ";
    SetCharCard(pkAfter, kGuid, &kBlank);
    return;
  }
  // Without a rename there is nothing to enter: OK is enabled at once and the present name goes
  // along as the request's name.
  pkOK->SetEnable(true);
  SetCharCard(pkAfter, kGuid, nullptr);
  pkOK->SetCustomDataAsStr(kCharacter.kName);
}

// Checks the entered name in the client first, so an empty or filtered one is refused without
// asking the server.
void QdSelectStage::OnInputCombineChangeName(XUI::CXUI_Wnd* pkWnd) {
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkWnd);
  if (!pkEdit) return;
  // The typed text is the edit's own: its shown text is drawn from it.
  const std::wstring kName = pkEdit->EditText();
  if (kName.empty()) {
    ShowNameRefusal(*pkEdit, kEmptyNameText);
    return;
  }
  // Only the filters refuse here; the server checks the rest (4123).
  if (m_pkWorld && m_pkWorld->IsNameFiltered(kName)) {
    ShowNameRefusal(*pkEdit, kNameRefusedText);
    return;
  }
  g_kNetwork.SendPacket(MakeCheckNamePacket(kName));
  // The name is stored without waiting for the server's answer, and the button isn't enabled here.
  // OK is looked up beside the edit, under the same parent.
  if (XUI::CXUI_Wnd* pkOK = loginui::Child(pkEdit->Parent(), L"BTN_OK")) pkOK->SetCustomDataAsStr(kName);
}

// Sends the guid and name that the button holds, then closes the window around it by its ID. The
// window closes without waiting for an answer.
void QdSelectStage::OnClickCombineOK(XUI::CXUI_Wnd* pkButton) {
  if (!pkButton) return;
  std::wstring kName;
  pkButton->GetCustomDataAsStr(kName);
  g_kNetwork.SendPacket(MakeRenameCombinePacket(pkButton->OwnerGuid(), kName));
  if (XUI::CXUI_Wnd* pkParent = pkButton->Parent()) XUI::CXUI_Manager::Instance().Close(pkParent->ID());
}
