// The quest dialog's lower half: money and experience, the two reward item
// sets, the learned skill, the changed level and the answer buttons.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestDialogRows.h"
#include "client/features/quest/QuestMoney.h"
#include "client/features/quest/QuestRewardImage.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_Icon.h"

namespace Rows = QuestDialogRows;

namespace {

// Compared with GetType(): only a quest of this type fills the changed-class label in
// UpdateReward.
constexpr int32_t kClassChangeQuest = 3;
// The class number is added to this base to get the text number of the class name, so class 5
// reads text 30105.
constexpr int32_t kClassNameTextBase = 30100;
constexpr int32_t kChooseOneText = 400089;
constexpr int32_t kTakeAllText = 400090;
constexpr int32_t kRewardSlots = 5;
constexpr int32_t kNarrowGap = 2;
constexpr int32_t kChangeLevelOffset = 20;
// Compared with the whole state byte, not used as a mask, so a byte with further bits set does not
// count as done.
constexpr uint8_t kAllObjectivesDone = 0xF0;

// Picks the set by the player's gender, ability 3, and class, ability 2, so two players can see
// different rewards for one quest. A set number other than 1 or 2 is logged and gives null, which
// the caller treats like an empty set.
const tagQuestRewardSet* PlayerRewardSet(const QdQuestInfo& kQuest, int32_t iSetNo, const CUnit& kPlayer) {
  const int32_t iGender = kPlayer.GetAbil(3);
  const int32_t iClass = kPlayer.GetAbil(2);
  if (iSetNo == 1) return kQuest.m_kReward.GetRewardSet1(iGender, iClass);
  if (iSetNo == 2) return kQuest.m_kReward.GetRewardSet2(iGender, iClass);
  NiLogger(16, "[ASSERT](%s-%d) 0 && iSetNo\n", "QdQUI_QuestDialog::UpdateRewardIcon", __LINE__);
  return nullptr;
}

// A missing set counts as zero, so callers handle "no set" and "empty set" in one test.
size_t RewardCount(const tagQuestRewardSet* pkSet) { return pkSet != nullptr ? pkSet->kItemList.size() : 0; }

// Joins the parts into the layout's control name: prefix REWARD_ITEM with 1 and 3 gives
// REWARD_ITEM1_3. The result is null when the layout lacks that control.
XUI::CXUI_Wnd* Numbered(XUI::CXUI_Wnd& kItem, const wchar_t* pcPrefix, int32_t iFirst, int32_t iSecond) {
  return kItem.GetControl(pcPrefix + std::to_wstring(iFirst) + L"_" + std::to_wstring(iSecond));
}

void SetDecimalText(XUI::CXUI_Wnd* pkWnd, int64_t i64Value) {
  if (pkWnd != nullptr) pkWnd->VSetText(std::to_wstring(i64Value));
}

}  // namespace

// Fills the reward background, class name, experience and money, starting at height iY and moving
// iY down for the rows below. All controls are checked before the first change, so a layout
// lacking one returns false with nothing touched. A kind of dialog without rewards hides the four
// controls, keeps iY and still counts as success.
bool QdQUI_QuestDialog::UpdateReward(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem,
                                     int32_t& iY) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  XUI::CXUI_Wnd* pkBg = kItem.GetControl(L"FRM_REWARD_BG");
  XUI::CXUI_Wnd* pkClass = kItem.GetControl(L"FRM_CHANGECLASS_BG");
  XUI::CXUI_Wnd* pkExp = kItem.GetControl(L"FRM_EXP");
  XUI::CXUI_Wnd* pkGold = kItem.GetControl(L"FRM_GOLD");
  if (pkPlayer == nullptr || pkBg == nullptr || pkClass == nullptr || pkExp == nullptr || pkGold == nullptr)
    return false;
  if (!Rows::IsQuestDialogKind(kDialog.iType)) {
    for (XUI::CXUI_Wnd* pkWnd : {pkBg, pkClass, pkExp, pkGold}) pkWnd->VVisible(false);
    return true;
  }
  pkBg->VVisible(true);
  Rows::Place(*pkBg, iY);
  // Hidden first because the same controls serve one quest after another. Only a class change
  // whose name has a text brings the label back and takes up room.
  pkClass->VVisible(false);
  if (kQuest.GetType() == kClassChangeQuest) {
    const std::wstring& kClassName = TTW(kClassNameTextBase + kQuest.m_kReward.kChangeClass.iClassNo);
    if (!kClassName.empty()) {
      pkClass->VSetText(kClassName);
      pkClass->VVisible(true);
      Rows::Place(*pkClass, iY, kNarrowGap);
    } else {
      NiLogger(16, "[ASSERT](%s-%d) 0 && \"Can't find Class name\"\n", "QdQUI_QuestDialog::UpdateReward", __LINE__);
    }
  }
  // The quest-reward-by-level table is not among the client's tables, so
  // the fixed reward and money stand.
  const int32_t iExp = QdQuestInfoUtil::GetRewardExp(&kQuest, pkPlayer->GetMyQuest(), 0);
  XUI::CXUI_Wnd* pkExpNum = pkExp->GetControl(L"FRM_EXP_NUM");
  if (iExp != 0 && pkExpNum != nullptr) {
    SetDecimalText(pkExpNum, iExp);
    // Experience is moved to iY without taking up the row, because money, placed next at the same
    // iY, shares the line with it.
    Rows::MoveTo(*pkExp, iY);
    pkExp->VVisible(true);
  } else if (iExp == 0) {
    pkExp->VVisible(false);
  }
  const int32_t iMoney = kQuest.m_kReward.iMoney;
  if (iMoney != 0) {
    std::vector<std::wstring> kParts;
    // The parts are read in the order gold, silver, bronze, so FormatMoneyParts has to leave at
    // least three entries in that order.
    FormatMoneyParts(iMoney, kParts);
    XUI::CXUI_Wnd* apkCoins[] = {pkGold->GetControl(L"FRM_GOLD_NUM"), pkGold->GetControl(L"FRM_SILVER_NUM"),
                                 pkGold->GetControl(L"FRM_BRONZE_NUM")};
    // The three coin numbers are written together or not at all, so a layout lacking one does not
    // show a partial amount.
    if (apkCoins[0] != nullptr && apkCoins[1] != nullptr && apkCoins[2] != nullptr)
      for (size_t i = 0; i < 3; ++i) apkCoins[i]->VSetText(kParts[i]);
    pkGold->VVisible(true);
    Rows::Place(*pkGold, iY, kNarrowGap);
  } else {
    pkGold->VVisible(false);
  }
  // With experience but no money, nothing has claimed the shared row yet, so experience is placed
  // again to move iY on. With both, the money row has done so already; with neither, no row is
  // used.
  if (iExp != 0 && iMoney == 0) Rows::Place(*pkExp, iY, kNarrowGap);
  return true;
}

// Shows one reward set as a caption and a row of up to five icons. The slots are hidden first and
// then turned on one by one, so icons of a quest shown earlier do not remain. An empty set hides
// its caption as well and leaves iY alone.
bool QdQUI_QuestDialog::UpdateRewardIcon(int32_t iSetNo, const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                                         XUI::CXUI_Wnd& kItem, int32_t& iY) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr) return false;
  const tagQuestRewardSet* pkSet = PlayerRewardSet(kQuest, iSetNo, *pkPlayer);
  const bool bChooseOne = pkSet != nullptr && pkSet->bSelectOne != 0;
  XUI::CXUI_Wnd* pkCaption = kItem.GetControl(L"SELECT_ONE" + std::to_wstring(iSetNo));
  XUI::CXUI_Wnd* pkOver = kItem.GetControl(L"IMG_OVER" + std::to_wstring(iSetNo));
  if (pkCaption == nullptr || pkOver == nullptr) return false;
  pkOver->VVisible(false);
  std::array<XUI::CXUI_Wnd*, kRewardSlots> apkIcons{}, apkFrames{}, apkButtons{};
  // Controls are numbered from 1 and the arrays from 0, so REWARD_ITEM1_1 lands in apkIcons[0].
  // The fill loop below relies on all five being present.
  for (int32_t k = 0; k < kRewardSlots; ++k) {
    apkIcons[k] = Numbered(kItem, L"REWARD_ITEM", iSetNo, k + 1);
    apkFrames[k] = Numbered(kItem, L"SFRM_REWARD_BG", iSetNo, k + 1);
    apkButtons[k] = Numbered(kItem, L"BTN_REWARD", iSetNo, k + 1);
    if (apkIcons[k] == nullptr || apkFrames[k] == nullptr || apkButtons[k] == nullptr) return false;
    for (XUI::CXUI_Wnd* pkWnd : {apkIcons[k], apkFrames[k], apkButtons[k]}) pkWnd->VVisible(false);
  }
  if (RewardCount(pkSet) == 0) {
    pkCaption->VVisible(false);
    return true;
  }
  pkCaption->VSetText(TTW(bChooseOne ? kChooseOneText : kTakeAllText));
  Rows::Place(*pkCaption, iY, kNarrowGap);
  pkCaption->VVisible(true);
  int32_t k = 0;
  for (const tagQuestRewardItem& kEntry : pkSet->kItemList) {
    if (k == kRewardSlots) break;
    // The slot advances even for an entry that is then skipped, so a control's number stays the
    // entry's position in the set. With three entries and an empty second one, slots 1 and 3 show
    // and slot 2 stays hidden.
    const size_t uiSlot = static_cast<size_t>(k++);
    if (kEntry.iItemNo == 0 || kEntry.iCount == 0) continue;
    const QuestRewardEntry kBytes = QuestRewardEntryOf(kEntry);
    XUI::CXUI_Wnd& kIcon = *apkIcons[uiSlot];
    Rows::MoveTo(kIcon, iY + 1);
    kIcon.SetCustomData(kBytes.data(), kBytes.size());
    // A single item gets no number; a stack of 5 shows "5".
    kIcon.VSetText(kEntry.iCount < 2 ? std::wstring() : std::to_wstring(kEntry.iCount));
    // This call is given nothing but the window, so the reward entry has to be stored on the icon
    // before it.
    OnCallQuestRewardItemImage(lwUIWnd(&kIcon));
    kIcon.VVisible(true);
    Rows::MoveTo(*apkFrames[uiSlot], iY);
    apkFrames[uiSlot]->VVisible(true);
    // Choice buttons appear only when the quest is being completed and the set allows one pick. In
    // the other dialogs the same icons are for display only.
    if (kDialog.iType == Rows::kDialogComplete && bChooseOne) {
      XUI::CXUI_Wnd& kButton = *apkButtons[uiSlot];
      // The button takes its x from the frame it covers and keeps its own z.
      kButton.VSetLocation3(apkFrames[uiSlot]->Location().x, iY, kButton.Location().z, true);
      kButton.SetCustomData(kBytes.data(), kBytes.size());
      kButton.VVisible(true);
    }
  }
  // The row counts as one icon high however many slots were filled.
  iY += apkIcons[0]->Height() + Rows::kGap;
  return true;
}

// The learned skill uses the controls named like slot 1 of a third set. Skill number 0 means no
// such reward: the three controls are hidden and iY stays where it was.
bool QdQUI_QuestDialog::UpdateSkillReward(const QdQuestInfo& kQuest, XUI::CXUI_Wnd& kItem, int32_t& iY) {
  XUI::CXUI_Wnd* pkCaption = kItem.GetControl(L"SELECT_ONE3");
  XUI::CXUI_Wnd* pkIcon = kItem.GetControl(L"REWARD_ITEM3_1");
  XUI::CXUI_Wnd* pkFrame = kItem.GetControl(L"SFRM_REWARD_BG3_1");
  if (pkCaption == nullptr || pkIcon == nullptr || pkFrame == nullptr) return false;
  const int32_t iSkillNo = kQuest.m_kReward.iLearnSkill;
  if (iSkillNo != 0) {
    // The caption is placed first because it moves iY down; frame and icon then share the new
    // height, the icon one unit lower, and iY passes them only at the end.
    Rows::Place(*pkCaption, iY, kNarrowGap);
    Rows::MoveTo(*pkFrame, iY);
    Rows::MoveTo(*pkIcon, iY + 1);
    const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
    auto* pkSkillIcon = dynamic_cast<XUI::CXUI_Icon*>(pkIcon);
    if (pkDef != nullptr && pkSkillIcon != nullptr) {
      // The icon's record is copied and only key and icon are replaced, so its other fields keep
      // their values.
      XUI::tagIconRecord kRecord = pkSkillIcon->IconInfo();
      kRecord.key = static_cast<uint32_t>(iSkillNo);
      kRecord.icon = pkDef->GetResNo();
      pkSkillIcon->SetIconInfo(kRecord);
    }
    iY += pkFrame->Height() + kNarrowGap;
  }
  for (XUI::CXUI_Wnd* pkWnd : {pkCaption, pkIcon, pkFrame}) pkWnd->VVisible(iSkillNo != 0);
  return true;
}

bool QdQUI_QuestDialog::UpdateChangeLevel(const QdQuestInfo& kQuest, XUI::CXUI_Wnd& kItem, int32_t& iY) {
  XUI::CXUI_Wnd* pkLevel = kItem.GetControl(L"SFRM_REWARD_CHANGE_LEVEL");
  XUI::CXUI_Wnd* pkCaption = kItem.GetControl(L"GET_ONE");
  // Unlike the other reward rows, a layout without these controls counts as success, so the row is
  // optional.
  if (pkLevel == nullptr || pkCaption == nullptr) return true;
  const int32_t iLevel = kQuest.m_kReward.iChangeLevel;
  // Levels below 1 mean the quest changes no level; the row is then hidden and iY kept.
  pkLevel->VVisible(iLevel >= 1);
  pkCaption->VVisible(iLevel >= 1);
  if (iLevel < 1) return true;
  pkLevel->SetCustomData(&iLevel, sizeof iLevel);
  Rows::MoveTo(*pkCaption, iY);
  Rows::MoveTo(*pkLevel, iY + kChangeLevelOffset);
  SetDecimalText(pkLevel->GetControl(L"FRM_LV_TEXT"), iLevel);
  iY += pkLevel->Height() + Rows::kGap;
  return true;
}

// Gives the dialog's first two answers to the buttons its kind uses, and hides those of the other
// kinds. Each filled button carries its answer's number as custom data. For an info dialog the
// choice of buttons also depends on m_kState, which has to be current before this runs.
bool QdQUI_QuestDialog::UpdateAnswerButtons(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                                            XUI::CXUI_Wnd& kItem, int32_t& iY) {
  const auto Control = [&kItem](const wchar_t* pcId) { return kItem.GetControl(pcId); };
  std::array<XUI::CXUI_Wnd*, 2> apkSlots{};
  std::vector<const wchar_t*> kHidden;
  bool bRemote = false;
  switch (kDialog.iType) {
    case Rows::kDialogComplete:
      apkSlots = {Control(L"BTN_COMPLETE"), Control(L"SELECT_2")};
      kHidden = {L"BTN_ACCEPT", L"BTN_REJECT"};
      break;
    case Rows::kDialogProlog:
      apkSlots = {Control(L"BTN_ACCEPT"), Control(L"BTN_REJECT")};
      kHidden = {L"BTN_COMPLETE", L"SELECT_2"};
      break;
    case Rows::kDialogInfo: {
      // Remote completion needs both: all objectives done and a quest that permits it. FORM_REMOTE
      // then replaces the ordinary give-up button.
      bRemote = m_kState.byQuestState == kAllObjectivesDone && kQuest.m_bRemoteAccept != 0;
      if (bRemote)
        kHidden = {L"Giveup", L"SELECT_2"};
      else
        apkSlots = {Control(L"Giveup"), Control(L"SELECT_2")};
      kHidden.insert(kHidden.end(), {L"BTN_ACCEPT", L"BTN_REJECT", L"BTN_COMPLETE", L"SELECT_2"});
      XUI::CXUI_Wnd* pkRemote = Control(L"FORM_REMOTE");
      Rows::SetVisible(pkRemote, bRemote);
      XUI::CXUI_Wnd* pkComplete = pkRemote != nullptr ? pkRemote->GetControl(L"BTN_COMPLETE_REMOTE") : nullptr;
      if (pkComplete != nullptr && bRemote) {
        // The remote complete button carries the quest number instead of an answer number, and the
        // dialog's first answer goes to the remote give-up button.
        const int32_t iQuestNo = kQuest.GetQuestID();
        pkComplete->SetCustomData(&iQuestNo, sizeof iQuestNo);
        apkSlots[0] = pkRemote->GetControl(L"BTN_GIVEUP_REMOTE");
      } else if (pkComplete != nullptr) {
        // Drops the quest number that an earlier remote dialog may have stored on this button.
        pkComplete->ClearCustomData();
      }
      break;
    }
    default:
      break;
  }
  for (size_t i = 0; i < apkSlots.size(); ++i) {
    XUI::CXUI_Wnd* pkSlot = apkSlots[i];
    if (pkSlot == nullptr) continue;
    // With one answer, slot 0 passes the test (1 < 1 is false) and is filled, while slot 1 fails
    // it (1 < 2) and is hidden. This also keeps the std::next below within the list.
    if (kDialog.kSelectList.size() < i + 1) {
      pkSlot->VVisible(false);
      continue;
    }
    const tagQuestSelect& kSelect = *std::next(kDialog.kSelectList.begin(), static_cast<std::ptrdiff_t>(i));
    pkSlot->SetCustomData(&kSelect.iSelectID, sizeof kSelect.iSelectID);
    // The remote give-up button keeps the caption from its layout; only the answer number is set
    // on it.
    if (!bRemote) {
      // The text is copied because the parser rewrites its argument in place.
      std::wstring kText = TTW(kSelect.iTextNo);
      Quest::lwQuestTextParser(kText, &kQuest);
      pkSlot->VSetText(kText);
    }
    pkSlot->VVisible(true);
  }
  // Hiding comes after filling, so a button named in both lists ends up hidden, as SELECT_2 does
  // in an info dialog.
  for (const wchar_t* pcHidden : kHidden) Rows::SetVisible(Control(pcHidden), false);
  iY += kNarrowGap;
  return true;
}

// Checks the pick against the dialog on show and stores it in the quest manager. Quest and dialog
// are looked up again from the stored numbers, and the sets are chosen by the same gender and
// class as for the icons. A refused pick leaves the earlier selection unchanged.
bool QdQUI_QuestDialog::OnRewardItemSelected_From_QuestInfo(int32_t iSetNo, uint32_t uiChoice) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const QdQuestInfo* pkQuest = kQuestMan.GetQuest(m_sQuestID);
  const tagQuestDialog* pkDialog = nullptr;
  if (pkPlayer == nullptr || pkQuest == nullptr || !pkQuest->GetDialog(m_sDialogID, pkDialog)) return false;
  if (pkDialog->iType != Rows::kDialogComplete) {
    NiLogger(16, "it is not a Complete Quest Dialog !!!");
    return false;
  }
  const int32_t iGender = pkPlayer->GetAbil(3);
  const int32_t iClass = pkPlayer->GetAbil(2);
  const size_t uiCount1 = RewardCount(pkQuest->m_kReward.GetRewardSet1(iGender, iClass));
  const size_t uiCount2 = RewardCount(pkQuest->m_kReward.GetRewardSet2(iGender, iClass));
  // Choices count from 1: with three rewards, 1 to 3 pass while 0 and 4 are refused. An empty set
  // accepts nothing.
  const auto bInSet = [uiChoice](size_t uiCount) { return uiChoice != 0 && uiChoice <= uiCount; };
  if (iSetNo == 1 && bInSet(uiCount1)) {
    kQuestMan.m_iSelect1 = static_cast<int32_t>(uiChoice);
    return true;
  }
  if (iSetNo == 2 && bInSet(uiCount2)) {
    kQuestMan.m_iSelect2 = static_cast<int32_t>(uiChoice);
    return true;
  }
  // Reaching this point means the choice was out of range or the set number unknown; the branches
  // differ only in what they log.
  if (iSetNo == 1)
    NiLogger(16, "[ASSERT](%s-%d) 0 && \"Invalid select reward 1\"\n", "QdQUI_QuestDialog::OnRewardItemSelected",
             __LINE__);
  else if (iSetNo == 2)
    NiLogger(16, "[ASSERT](%s-%d) 0 && \"Invalid select reward 2\"\n", "QdQUI_QuestDialog::OnRewardItemSelected",
             __LINE__);
  else
    NiLogger(16, "Invalid reward type");
  return false;
}
