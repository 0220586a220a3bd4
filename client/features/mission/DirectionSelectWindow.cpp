/*
 * Runs the window in which a party votes left or right in a defence stage and may spend items on
 * an infallible choice. FillDirectionWindow resets it from the current mission result,
 * SetDirectionCounts shows the votes, and ShowInfallibleSelection shows an item's use.
 * RequestInfallibleSelection goes the other way and sends the player's wish to the server. The
 * code has no variables of its own: windows are looked up on each call, and the item number and
 * counts sit in the controls' custom data. Missing controls end a call early or skip that part.
 */
#include "client/features/mission/DirectionSelectWindow.h"

#include <algorithm>
#include <climits>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdNiFile.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/net/DispatchOutput.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/party/tagPartyMember.h"
#include "rules/tables/DefString.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace DirectionSelectWindow {

namespace {

// The digit images hold the cells of 0 to 9; cell 1 is the digit zero.
constexpr int32_t kMaxShownVotes = 9;
constexpr uint16_t PT_C_M_REQ_DEFENCE_INFALLIBLE_SELECTION = 13481;
constexpr int32_t kNoInfallibleItemText = 403103;
constexpr int32_t kMemberUsedText = 400921;
constexpr int32_t kItemUsedText = 400922;
constexpr int32_t kSuccessLevel = 0;
// The reward box's first two slots show the rewards of chains already
// passed: drawn gray.
constexpr int32_t kFirstReachedReward = 2;
constexpr int32_t kChainText = 400966;
constexpr int32_t kBossText = 400918;
constexpr int32_t kDropRateText = 400919;
constexpr int32_t kMultiplierFormat = 750050;
constexpr size_t kDropRateUnits = 260;
constexpr int32_t kRewardSlots = 5;
// The slot of the next correct choice's reward, whose amount multiplies
// the drop rate.
constexpr int32_t kMultiplierSlot = 2;

// Pointers into the window, looked up afresh for each update and never owned. They may be used
// only after FindControls has returned true.
struct SVoteControls {
  XUI::CXUI_Wnd* pkLeftNumber = nullptr;
  XUI::CXUI_Wnd* pkRightNumber = nullptr;
  XUI::CXUI_Wnd* pkLeftArrow = nullptr;
  XUI::CXUI_Wnd* pkLeftSelect = nullptr;
  XUI::CXUI_Wnd* pkRightArrow = nullptr;
  XUI::CXUI_Wnd* pkRightSelect = nullptr;
  XUI::CXUI_Wnd* pkGo = nullptr;
};

XUI::CXUI_Wnd* FindActive(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(pcId) : nullptr;
}

XUI::CXUI_Wnd* ActiveWindow() { return FindActive(L"FRM_MISSION_SELECT_DIRECTION"); }

XUI::CXUI_Wnd* NumberOf(XUI::CXUI_Wnd& kWindow, const wchar_t* pcCount) {
  XUI::CXUI_Wnd* pkCount = kWindow.GetControl(pcCount);
  return pkCount != nullptr ? pkCount->GetControl(L"IMG_NUMBER") : nullptr;
}

bool FindControls(SVoteControls& kOut) {
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (pkWindow == nullptr) return false;
  kOut.pkLeftNumber = NumberOf(*pkWindow, L"FRM_LEFT_ARROW_COUNT");
  kOut.pkRightNumber = NumberOf(*pkWindow, L"FRM_RIGHT_ARROW_COUNT");
  kOut.pkLeftArrow = pkWindow->GetControl(L"IMG_LEFT_ARROW");
  kOut.pkLeftSelect = pkWindow->GetControl(L"IMG_LEFT_ARROW_SELECT");
  kOut.pkRightArrow = pkWindow->GetControl(L"IMG_RIGHT_ARROW");
  kOut.pkRightSelect = pkWindow->GetControl(L"IMG_RIGHT_ARROW_SELECT");
  kOut.pkGo = pkWindow->GetControl(L"BTN_GO");
  // All seven controls are needed. On false some fields may be set and others null, so the caller
  // must drop the whole struct.
  return kOut.pkLeftNumber && kOut.pkRightNumber && kOut.pkLeftArrow && kOut.pkLeftSelect && kOut.pkRightArrow &&
         kOut.pkRightSelect && kOut.pkGo;
}

// Without a player GUID the answer is false, so the master's rights are never given by default.
bool IsPartyMaster() {
  Kt::GUID kPlayer;
  return QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) && PartyChecks::IsPartyMaster(kPlayer);
}

void ShowGo(XUI::CXUI_Wnd& kGo, bool bShown, bool bChecked) {
  kGo.VVisible(bShown);
  // The check state is set even when the button is hidden, so it shows no old mark when it comes
  // back. A control that is not a check button only changes its visibility.
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(&kGo)) pkCheck->SetCheckState(bChecked);
}

// When the master decides alone, the master's go button is ready whatever
// the votes.
void RefreshGo(XUI::CXUI_Wnd& kGo, const SDirectionVotes& kVotes) {
  const bool bMaster = IsPartyMaster();
  // A member count of 0, as without a party, is raised to 1, so a player alone gets the button.
  const size_t uiMembers = std::max<size_t>(1, QdClientPartyMgr::Instance().GetMemberCount());
  if (kVotes.byMasterDecides == 1 && bMaster) {
    ShowGo(kGo, true, true);
  } else if (bMaster || uiMembers == 1 || (kVotes.kVotes.size() == 1 && kVotes.byItemUsed != 0)) {
    ShowGo(kGo, true, kVotes.byItemUsed == 1);
  } else {
    ShowGo(kGo, false, false);
  }
}

void Uncheck(XUI::CXUI_Wnd& kButton) {
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(&kButton)) pkCheck->SetCheckState(false);
}

void ShowDigit(XUI::CXUI_Wnd& kNumber, int32_t iVotes) {
  // No votes give cell 1 and 9 votes give cell 10; 12 votes are capped and also show the 9, so the
  // index stays within the digit images.
  kNumber.SetUVIndex(std::min(iVotes, kMaxShownVotes) + 1);
  kNumber.SetInvalidate(true);
}

// The item number the left item slot's icon holds; 0 unless it holds
// exactly one 32-bit value.
int32_t InfallibleItemNo(XUI::CXUI_Wnd& kLeft) {
  XUI::CXUI_Wnd* pkIcon = kLeft.GetControl(L"ICN_SRC");
  int32_t iItemNo = 0;
  // A refused copy sets the number back to 0, in case part of it was already written.
  if (pkIcon != nullptr && !pkIcon->CopyCustomDataTo(&iItemNo, sizeof(iItemNo))) iItemNo = 0;
  return iItemNo;
}

// The player's bags, or null without the player.
const QdInventory* PlayerInventory() {
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
}

void DrawItemIcon(const XUI::CXUI_Wnd& kAt, const CItemDef& kDef, bool bGray) {
  // The control only lends its place on the screen; the icon is drawn there and the control's own
  // picture is not changed.
  UIIconLayers::Icon(kDef.GetResNo(), UIIconLayers::ScreenPosition(kAt), UIIconLayers::kIconSize,
                     UIIconLayers::kIconSize, bGray);
}

// The most infallible items the party may use: one a member, one alone.
size_t MostUses() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (pkUnit != nullptr && pkUnit->GetPartyGuid().IsNotNull()) return QdClientPartyMgr::Instance().GetMemberCount();
  return 1;
}

bool IsEventMission() { return MissionSelection::Get().iEventMission != 0; }

// Two items used in a party of four read "2/4".
std::wstring UsedText(int32_t iUsed) { return std::to_wstring(iUsed) + L"/" + std::to_wstring(MostUses()); }

// The used count of the item buttons against the most the party may use;
// only event missions show it.
void ResetUsedCounts(XUI::CXUI_Wnd& kLeft, XUI::CXUI_Wnd& kRight) {
  XUI::CXUI_Wnd* pkLeftCount = kLeft.GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT");
  XUI::CXUI_Wnd* pkRightCount = kRight.GetControl(L"FRM_R_COUNT_INFALLIBLE_COUNT");
  if (pkLeftCount == nullptr || pkRightCount == nullptr) return;
  const int32_t iUsed = 0;
  const bool bEvent = IsEventMission();
  for (XUI::CXUI_Wnd* pkCount : {pkLeftCount, pkRightCount}) {
    // The count is stored outside event missions too; only the label's text and visibility depend
    // on the event.
    pkCount->SetCustomData(&iUsed, sizeof(iUsed));
    pkCount->VVisible(bEvent);
    if (bEvent) pkCount->VSetText(UsedText(iUsed));
  }
}

// The name of the current stage's infallible-selection item; empty without
// the item or its name.
std::wstring InfallibleItemName() {
  // The item is looked up by mission, party size and the stage number the script reports, so the
  // name can change from stage to stage.
  const int32_t iItemNo = GetDefenceStageCashItem(MissionSelection::Get().iMissionNo, GetDefencePartySize(),
                                                  CallScriptInt("GetDefenceStageNo"));
  const wchar_t* pcName = nullptr;
  return iItemNo != 0 && GetItemName(iItemNo, pcName) && pcName != nullptr ? pcName : L"";
}

// Who used the item, as the chat says it: the player, a party member by
// name, or nobody the player knows (empty).
std::wstring UsedByText(const Kt::GUID& kUser) {
  Kt::vstring kItem(TTW(kItemUsedText));
  kItem.Replace(L"#ITEM#", InfallibleItemName());
  Kt::GUID kPlayer;
  // The player's own use gives the item sentence alone. If the player's GUID cannot be read, the
  // user is looked for among the party members like anyone else.
  if (QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) && kPlayer == kUser) return kItem.str();
  tagPartyMember kMember;
  if (!QdClientPartyMgr::Instance().FindMember(kUser, kMember)) return L"";
  Kt::vstring kWho(TTW(kMemberUsedText));
  kWho.Replace(L"#NAME#", kMember.Name);
  // The member's sentence goes in front of the item sentence; the two texts are joined without a
  // space, so any gap must be in the texts themselves.
  return kWho.str() + kItem.str();
}

// The drop rate of the reward box's item, and text 750050 with the
// multiplier.
std::wstring DropRateText(int32_t iDropRate, int32_t iMultiplier) {
  Kt::vstring kText(TTW(kDropRateText));
  kText.Replace(L"#DROP_RATE#", std::to_wstring(iDropRate));
  return kText.str() + FormatTTWOrEmpty(kMultiplierFormat, kDropRateUnits, iMultiplier);
}

// The direction reward of the stage at the chain count; false for a count
// past 32 bits or a chain without a reward.
bool RewardAt(int32_t iStage, int64_t iChain, SDirectionReward& kOut) {
  // The range is checked before the cast: a success count of 2147483647 plus 1 would otherwise
  // wrap round to a negative chain and could find the wrong reward.
  return iChain >= INT32_MIN && iChain <= INT32_MAX && GetDirectionReward(iStage, static_cast<int32_t>(iChain), kOut);
}

// The boss picture of the next correct choice's reward; hidden without it
// or when its file is missing.
void ShowBossPicture(XUI::CXUI_Wnd& kIcon, int32_t iStage, int32_t iSuccess) {
  SDirectionReward kReward;
  const bool bShown =
      RewardAt(iStage, int64_t{iSuccess} + 1, kReward) && QdNiFile::FileExists(kReward.kImagePath.c_str());
  if (bShown) kIcon.SetDefaultImgName(UNI(kReward.kImagePath));
  kIcon.VVisible(bShown);
}

// The boss and the rewards of the stage's chains from the choice before the
// next one on; the third slot's amount multiplies the drop rate.
void FillRewardBox(const QdMission_ResultC& kResult, int32_t iStage) {
  XUI::CXUI_Wnd* pkBox = FindActive(L"FRM_REWARD_ITEM_BOX");
  const CMonsterDef* pkBoss = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(
      kResult.GetBossMonsterNo());
  XUI::CXUI_Wnd* pkBossIcon = pkBox != nullptr ? pkBox->GetControl(L"IMG_BOSS_ICON") : nullptr;
  // Without the boss's definition the whole box is left as it was, rewards and drop rate included.
  if (pkBoss == nullptr || pkBossIcon == nullptr) return;
  ShowBossPicture(*pkBossIcon, iStage, kResult.GetSuccessCount());
  if (XUI::CXUI_Wnd* pkExplain = pkBox->GetControl(L"FRM_MONSTER_EXPLAIN")) {
    std::wstring kName;
    // A boss without a name puts a blank in place of #MON_NAME#, so the placeholder itself does
    // not reach the screen.
    if (!MonsterDefName(pkBoss, kName)) kName = L" ";
    Kt::vstring kText(TTW(kBossText));
    kText.Replace(L"#MON_NAME#", kName);
    pkExplain->VSetText(kText.str());
  }
  int32_t iMultiplier = 1;
  for (int32_t j = 0; j < kRewardSlots; ++j) {
    // With 3 correct choices the five slots stand for chains 2 to 6, and slot 2 is chain 4, the
    // next one. With none they run from -1 to 3, and the numbers of the first two stay blank. The
    // sum is done in 64 bits so that it cannot overflow.
    const int64_t iChain = int64_t{kResult.GetSuccessCount()} - 1 + j;
    if (XUI::CXUI_Wnd* pkIcon = pkBox->GetControl(L"ICN_ITEM" + std::to_wstring(j))) {
      // Made anew for each slot, so a chain without a reward cannot show the reward of the slot
      // before it.
      SDirectionReward kReward;
      RewardAt(iStage, iChain, kReward);
      // At least 1, so a missing reward leaves the drop rate as it is instead of multiplying it by
      // nothing.
      if (j == kMultiplierSlot) iMultiplier = std::max(1, kReward.iAmount);
      pkIcon->SetCustomData(&kReward.iItemNo, sizeof(kReward.iItemNo));
      pkIcon->VSetText(kReward.iAmount > 0 ? std::to_wstring(kReward.iAmount) : L"");
    }
    if (XUI::CXUI_Wnd* pkNumber = pkBox->GetControl(L"FRM_NUMBER" + std::to_wstring(j)))
      pkNumber->VSetText(iChain > 0 ? std::to_wstring(iChain) : L"");
  }
  // Comes after the loop because the multiplier is found there, in the third slot.
  if (XUI::CXUI_Wnd* pkRate = pkBox->GetControl(L"FRM_ITEM_EXPLAIN")) {
    pkRate->VSetText(DropRateText(kResult.GetDropRate(), iMultiplier));
  }
}

}  // namespace

// Prepares the window for a new stage: item buttons, used counts, chain text and reward box. The
// four controls are checked before anything is written, so the window is either reset or left
// untouched; FRM_TEXT_EXPLAIN must exist as well, though no text is set on it here.
void FillDirectionWindow(int32_t iStage) {
  const QdMission_ResultC kResult = QdMissionComplete::Instance().GetResult();
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkChain = pkWindow->GetControl(L"FRM_TEXT_CORRECT_CHAIN");
  XUI::CXUI_Wnd* pkLeft = pkWindow->GetControl(L"BTN_USE_ITEM_LEFT");
  XUI::CXUI_Wnd* pkRight = pkWindow->GetControl(L"BTN_USE_ITEM_RIGHT");
  if (pkChain == nullptr || pkWindow->GetControl(L"FRM_TEXT_EXPLAIN") == nullptr || pkLeft == nullptr ||
      pkRight == nullptr)
    return;
  // A flag of 1 makes each use cost three items; every other value means one.
  const int32_t iPerUse = kResult.GetItemsPerUseFlag() == 1 ? 3 : 1;
  for (XUI::CXUI_Wnd* pkButton : {pkLeft, pkRight}) {
    // Both sides start checked, and a choice later unchecks the opposite one. This must be undone
    // for each stage, or the last stage's choice would still show.
    if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkButton)) pkCheck->SetCheckState(true);
    XUI::CXUI_Wnd* pkIcon = pkButton->GetControl(L"ICN_SRC");
    if (XUI::CXUI_Wnd* pkCount = pkIcon != nullptr ? pkIcon->GetControl(L"ITEM_COUNT") : nullptr)
      pkCount->VSetText(std::to_wstring(iPerUse));
    pkButton->SetCustomData(&iPerUse, sizeof(iPerUse));
  }
  ResetUsedCounts(*pkLeft, *pkRight);
  Kt::vstring kText(TTW(kChainText));
  kText.Replace(L"#SUCCESS_COUNT#", std::to_wstring(kResult.GetSuccessCount()));
  pkChain->VSetText(kText.str());
  FillRewardBox(kResult, iStage);
}

// Draws the infallible item on both buttons, gray when the bags hold none. The item number comes
// from the left button's icon for both sides, so the two cannot differ.
void DisplayInfallibleIcons() {
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  XUI::CXUI_Wnd* pkLeft = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_LEFT") : nullptr;
  XUI::CXUI_Wnd* pkRight = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_RIGHT") : nullptr;
  XUI::CXUI_Wnd* pkLeftIcon = pkLeft != nullptr ? pkLeft->GetControl(L"ICN_SRC") : nullptr;
  XUI::CXUI_Wnd* pkRightIcon = pkRight != nullptr ? pkRight->GetControl(L"ICN_SRC") : nullptr;
  const QdInventory* pkInven = PlayerInventory();
  if (pkLeftIcon == nullptr || pkRightIcon == nullptr || pkInven == nullptr) return;
  const int32_t iItemNo = InfallibleItemNo(*pkLeft);
  const CItemDef* pkDef = UIIconLayers::ItemDefinition(iItemNo);
  // An icon without an item number gives 0 here; when no definition is found nothing is drawn.
  if (pkDef == nullptr) return;
  const bool bGray = pkInven->GetTotalCountInBags(iItemNo) == 0;
  DrawItemIcon(*pkLeftIcon, *pkDef, bGray);
  DrawItemIcon(*pkRightIcon, *pkDef, bGray);
}

// Slots 0 and 1 are drawn gray and slots 2 to 4 in colour. The player's bags must exist, though
// nothing is read from them.
void DisplayRewardIcon(int32_t iSlot, int32_t iItemNo) {
  XUI::CXUI_Wnd* pkBox = FindActive(L"FRM_REWARD_ITEM_BOX");
  XUI::CXUI_Wnd* pkIcon = pkBox != nullptr ? pkBox->GetControl(L"ICN_ITEM" + std::to_wstring(iSlot)) : nullptr;
  const CItemDef* pkDef = UIIconLayers::ItemDefinition(iItemNo);
  if (pkIcon == nullptr || PlayerInventory() == nullptr || pkDef == nullptr) return;
  DrawItemIcon(*pkIcon, *pkDef, iSlot < kFirstReachedReward);
}

void SetDirectionCounts(const SDirectionVotes& kVotes) {
  SVoteControls kControls;
  if (!FindControls(kControls)) return;
  RefreshGo(*kControls.pkGo, kVotes);
  const int32_t iLeft = kVotes.CountOf(SDirectionVotes::kLeft);
  const int32_t iRight = kVotes.CountOf(SDirectionVotes::kRight);
  // Each arrow is a pair of pictures with opposite conditions, so exactly one of the two shows. At
  // 3 to 1 the left one is highlighted; at 2 to 2 neither is, because the test is strictly
  // greater.
  kControls.pkLeftSelect->VVisible(iLeft > iRight);
  kControls.pkLeftArrow->VVisible(iLeft <= iRight);
  kControls.pkRightSelect->VVisible(iRight > iLeft);
  kControls.pkRightArrow->VVisible(iRight <= iLeft);
  ShowDigit(*kControls.pkLeftNumber, iLeft);
  ShowDigit(*kControls.pkRightNumber, iRight);
}

// Reports an item's use and brings the window into line with it. The chat line comes first and
// does not need the window; an unknown user gives an empty text and no line, but the counts and
// buttons are still updated.
void ShowInfallibleSelection(const Kt::GUID& kUser, uint8_t bySide, int32_t iCount, bool bDone) {
  const std::wstring kText = UsedByText(kUser);
  if (!kText.empty()) AddChatLine(0, kText);
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  XUI::CXUI_Wnd* pkLeft = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_LEFT") : nullptr;
  XUI::CXUI_Wnd* pkRight = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_RIGHT") : nullptr;
  if (pkLeft == nullptr || pkRight == nullptr) {
    // Without the window the use still shows on the warning line.
    if (!kText.empty()) AddWarnData(kText, kSuccessLevel, false);
    return;
  }
  XUI::CXUI_Wnd* pkLeftCount = pkLeft->GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT");
  XUI::CXUI_Wnd* pkRightCount = pkRight->GetControl(L"FRM_R_COUNT_INFALLIBLE_COUNT");
  if (pkLeftCount != nullptr && pkRightCount != nullptr) {
    // Stored even when the labels are hidden, so the custom data matches the last reported count.
    for (XUI::CXUI_Wnd* pkCount : {pkLeftCount, pkRightCount}) pkCount->SetCustomData(&iCount, sizeof(iCount));
    // ResetUsedCounts shows the labels in event missions only; visibility and mission are both
    // tested before the text is changed.
    if (pkLeftCount->VIsVisible() && pkRightCount->VIsVisible() && IsEventMission()) {
      for (XUI::CXUI_Wnd* pkCount : {pkLeftCount, pkRightCount}) pkCount->VSetText(UsedText(iCount));
    }
  }
  // The side chosen stays as it is and the other loses its mark. A value that is neither left nor
  // right changes nothing.
  if (bySide == SDirectionVotes::kLeft) Uncheck(*pkRight);
  if (bySide == SDirectionVotes::kRight) Uncheck(*pkLeft);
  XUI::CXUI_Wnd* pkGo = pkWindow->GetControl(L"BTN_GO");
  // While the selection is not done, an item's use makes the master's button ready; other members'
  // buttons are not touched here.
  if (pkGo != nullptr && IsPartyMaster() && !bDone) ShowGo(*pkGo, true, true);
  SetInfallibleDropRateText(iCount);
}

void SetInfallibleDropRateText(int32_t iUsed) {
  XUI::CXUI_Wnd* pkBox = FindActive(L"FRM_REWARD_ITEM_BOX");
  XUI::CXUI_Wnd* pkRate = pkBox != nullptr ? pkBox->GetControl(L"FRM_ITEM_EXPLAIN") : nullptr;
  if (pkRate == nullptr) return;
  const QdMission_ResultC kResult = QdMissionComplete::Instance().GetResult();
  SDirectionReward kReward;
  // Looks at the next correct choice, the same chain as the reward box's third slot. Without a
  // reward there the text keeps its last value.
  if (!RewardAt(CallScriptInt("GetDefenceStageNo"), int64_t{kResult.GetSuccessCount()} + 1, kReward)) return;
  // A used count and an amount from the server and the tables: their
  // product stops at the 32 bits the text shows.
  const int64_t iTimes = int64_t{iUsed} * std::max(1, kReward.iAmount);
  const auto iShown = static_cast<int32_t>(std::clamp<int64_t>(iTimes, INT32_MIN, INT32_MAX));
  pkRate->VSetText(DropRateText(kResult.GetDropRate(), iShown));
}

// Asks the server to use an item on one side. Nothing is counted or announced here; that is the
// work of ShowInfallibleSelection.
void RequestInfallibleSelection(uint8_t byDirection) {
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  XUI::CXUI_Wnd* pkLeft = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_LEFT") : nullptr;
  XUI::CXUI_Wnd* pkRight = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_USE_ITEM_RIGHT") : nullptr;
  // The left icon is required because it holds the item number; without it the search below would
  // run with 0.
  if (pkLeft == nullptr || pkRight == nullptr || pkLeft->GetControl(L"ICN_SRC") == nullptr) return;
  const int32_t iItemNo = InfallibleItemNo(*pkLeft);
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  const QdInventory* pkInven = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInven == nullptr) return;
  SItemPos kPos;
  // The search also yields the place in the bags, which is what the packet carries. Without the
  // item the player gets a warning, the buttons keep their state and nothing is sent.
  if (pkInven->GetFirstItem(iItemNo, kPos, false, false) != Kt::S_OK) {
    AddWarnDataTT(kNoInfallibleItemText, false);
    return;
  }
  // The opposite button is unchecked as soon as the item is found, before any answer has come.
  if (byDirection == SDirectionVotes::kLeft) Uncheck(*pkRight);
  if (byDirection == SDirectionVotes::kRight) Uncheck(*pkLeft);
  Kt::Stream kPacket(PT_C_M_REQ_DEFENCE_INFALLIBLE_SELECTION);
  // Direction first, then the item's place: the order of the pushes is the packet's layout and
  // must match what the server reads.
  kPacket.Push(byDirection);
  kPacket.Push(kPos);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace DirectionSelectWindow
