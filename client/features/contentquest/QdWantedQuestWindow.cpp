/*
 * Drives the wanted quest window and the button that announces it, and sends the build, accept and
 * report requests. Opening the window sorts a copy of the player's quests, fills one item control
 * per quest and stores the item index and quest number in that item's custom data. Selecting an
 * item and sending a request both read the quest back from this record, so the records must be
 * written first. Between calls only the index of the selected item is kept here; windows, player
 * and quest states are looked up anew each time, and a missing one ends the call without a
 * message.
 */
#include "client/features/contentquest/QdWantedQuestWindow.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/contentquest/QdContentQuestView.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/SetIconFromNpcIcon.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestMoney.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIModel.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/scene/NiCamera.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CMonsterDef.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr const wchar_t* kWantedWindowID = L"FRM_WANTED_QUEST";
constexpr const wchar_t* kWantedButtonID = L"BTN_WANTED_QUEST";
constexpr const wchar_t* kItemPrefix = L"FRM_WANTED_QUEST_ITEM";
// Ground flag tested by CallWantedQuestBtn. On such ground that call does nothing at all, so it
// neither opens nor closes the button.
constexpr int32_t kNoButtonGround = 0x80;
// The ability that holds the player's class, which decides the reward column in SelectWantedQuest.
constexpr uint16_t kClassAbil = 4009;
// Dialog numbers looked up in the quest: 901 gives the info text, 101 the actor shown until the
// quest is completed, 601 the actor shown afterwards.
constexpr int32_t kInfoDialog = 901;
constexpr int32_t kHuntDialog = 101;
constexpr int32_t kHuntedDialog = 601;
constexpr const char* kWantedModel = "QuestWanted";
constexpr const char* kWantedActor = "WantedActor";
// Dialog types, compared with tagQuestDialog::iType. The 101 here is a type and has nothing to do
// with kHuntDialog, which is a dialog number of the same value.
constexpr int32_t kAttackDialogType = 100;
constexpr int32_t kDeathDialogType = 101;
// Height given to the actor's root when the dialog sets no camera position.
constexpr float kActorDrop = -25.0f;

// The pose of a dialog that names no animation: the first attack slot the
// actor defines, or its death.
int32_t PoseOf(int32_t iDialogType, const std::string& kActorID) {
  if (iDialogType == kDeathDialogType) return QdUIModel::GetSlotAnimation(kActorID, "die_01");
  if (iDialogType != kAttackDialogType) return 0;
  // The order is the preference. A slot number of 0 means the actor lacks that slot, so an actor
  // with only "shot_01" gets 0 twice and then its shot animation.
  for (const char* pcSlot : {"attk_01_02", "attk_02_02", "shot_01"}) {
    if (const int32_t iAnimation = QdUIModel::GetSlotAnimation(kActorID, pcSlot)) return iAnimation;
  }
  return 0;
}

// The seven values of the quest's wanted row; null without one.
const int32_t* WantedRow(int32_t iQuestNo) {
  // Callers use three of the columns: 1 is the number of clears asked for, 2 the reward item, and
  // 5 the reward item for classes 51 and 52.
  const auto& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<79>();
  const auto kRow = kRows.find(tagTBL_KEY<int>(iQuestNo));
  return kRow != kRows.end() ? kRow->second.value : nullptr;
}

// Puts one colour tag before the text and another behind it. The second tag is needed because a
// colour holds for whatever follows, such as the "[F1]" that AcceptText appends.
std::wstring Coloured(const wchar_t* pwcColor, int32_t iTextNo, const wchar_t* pwcAfter) {
  return std::wstring(L"{C=") + pwcColor + L"/}" + TTW(iTextNo) + L"{C=" + pwcAfter + L"/}";
}

// The item's state line; empty for a state it does not name.
std::wstring StateText(int32_t iState) {
  switch (iState) {
    case QdContentQuestState::kAcceptable: return Coloured(L"0xFF00FF00", 19997, L"0xFFFFFFFF");
    case QdContentQuestState::kInProgress: return Coloured(L"0xFFFFFF00", 19999, L"0xFFFFFFFF");
    case QdContentQuestState::kFailed: return Coloured(L"0xFFFF0000", 20002, L"0xFFFFFFFF");
    case QdContentQuestState::kReady: return Coloured(L"0xFF00FFFF", 20001, L"0xFFFFFFFF");
    case QdContentQuestState::kCompleted: return Coloured(L"0xFF009CFF", 19998, L"0xFFFFFFFF");
    default: return std::wstring();
  }
}

// The accept button's caption; empty for a state it does not name.
std::wstring AcceptText(int32_t iState) {
  switch (iState) {
    // The key hint stands on the acceptable and ready captions alone, the two states for which
    // SendReqWantedQuestFunc has a packet.
    case QdContentQuestState::kAcceptable: return Coloured(L"0xFF482E26", 20000, L"0xFF9e2100") + L"[F1]";
    case QdContentQuestState::kInProgress: return Coloured(L"0xFF482E26", 19999, L"0xFF9e2100");
    case QdContentQuestState::kReady: return Coloured(L"0xFF482E26", 20001, L"0xFF9e2100") + L"[F1]";
    case QdContentQuestState::kCompleted: return Coloured(L"0xFF482E26", 19998, L"0xFF9e2100");
    default: return std::wstring();
  }
}

// An empty text means the state has no wording, and the control then keeps the text it has instead
// of being cleared.
void SetStateText(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcID, const std::wstring& kText) {
  if (!kText.empty()) QdContentQuestView::SetControlText(kWindow, pwcID, kText);
}

// Takes the first entry of the quest's monster events. The result is 0 for an unknown quest or one
// without such events, and FillItem looks that 0 up like any other number.
int32_t FirstMonster(const QdQuestInfo* pkQuest) {
  if (pkQuest == nullptr || pkQuest->m_kMonsterEvent.empty()) return 0;
  return pkQuest->m_kMonsterEvent.begin()->second.iMonsterNo;
}

// Looks a control up in two steps, parent first, and gives null when either is missing, so callers
// need a single check.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcParent, const wchar_t* pwcID) {
  XUI::CXUI_Wnd* pkParent = kWindow.GetControl(pwcParent);
  return pkParent != nullptr ? pkParent->GetControl(pwcID) : nullptr;
}

}  // namespace

// An item index, not a quest number: SendReqWantedQuestFunc appends it to kItemPrefix to find the
// item and reads the quest from there.
int32_t QdWantedQuestWindow::s_iSelected = 0;

// Building is possible once, while the feature is open and no list exists. A built list turns this
// false and IsCanRunWantedQuest true, so for the same quest data the two never hold together.
bool QdWantedQuestWindow::IsCanBuildWantedQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && pkQuests->IsWantedQuestOpen() && !pkQuests->IsWantedQuestBuilt();
}

bool QdWantedQuestWindow::IsCanRunWantedQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && pkQuests->IsWantedQuestBuilt();
}

bool QdWantedQuestWindow::IsAllQuestCompleted(const std::vector<int32_t>& kQuests) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  return std::all_of(kQuests.begin(), kQuests.end(), [&](int32_t iQuestNo) {
    return QdContentQuestState::GetQuestDisplayState(pkPlayer, iQuestNo) == QdContentQuestState::kCompleted;
  });
}

bool QdWantedQuestWindow::HasActionableQuest(const std::vector<int32_t>& kQuests) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  return std::any_of(kQuests.begin(), kQuests.end(), [&](int32_t iQuestNo) {
    const int32_t iState = QdContentQuestState::GetQuestDisplayState(pkPlayer, iQuestNo);
    return iState == QdContentQuestState::kAcceptable || iState == QdContentQuestState::kReady;
  });
}

void QdWantedQuestWindow::CallWantedQuestBtn(bool bFlash) {
  if (QdContentQuestState::IsOnGround(kNoButtonGround)) return;
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests == nullptr || !pkQuests->IsWantedQuestBuilt()) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (!HasActionableQuest(pkQuests->GetWantedQuest())) {
    // With nothing left to accept or report the button goes away, even when the caller asked for a
    // flash.
    kManager.Close(kWantedButtonID);
    return;
  }
  // A button that is already up is reused, so repeated calls do not activate a second one, and
  // bFlash blinks old and new buttons alike.
  XUI::CXUI_Wnd* pkButton = kManager.FindActive(kWantedButtonID);
  if (pkButton == nullptr) pkButton = kManager.Activate(kWantedButtonID, false, L"");
  if (pkButton != nullptr && bFlash) QdContentQuestView::Blink(*pkButton);
}

void QdWantedQuestWindow::CallWantedQuestUI() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests == nullptr) return;
  const std::vector<int32_t> kQuests = pkQuests->GetWantedQuest();
  // An empty list counts as completed, so the window does not open for it either.
  if (!IsAllQuestCompleted(kQuests)) ShowWantedQuestWindow(kQuests);
}

// Takes the list by value because it sorts it; the player's own list keeps its order.
void QdWantedQuestWindow::ShowWantedQuestWindow(std::vector<int32_t> kQuests) {
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kWantedWindowID);
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kWantedWindowID, false, L"");
  if (pkWindow == nullptr) return;
  // Sorting has to come before filling: the position in the sorted list becomes the item index in
  // the control name and in the record.
  QdContentQuestState::SortQuestList(kQuests);
  for (size_t i = 0; i < kQuests.size(); ++i) {
    // One false ends the whole rebuild, so the selection below runs only after every quest has got
    // its item.
    if (!FillItem(*pkWindow, static_cast<int32_t>(i), kQuests[i])) return;
  }
  // Covers a window without a first item; otherwise SelectWantedQuest sets the index again from
  // the item's record.
  s_iSelected = 0;
  if (XUI::CXUI_Wnd* pkFirst = pkWindow->GetControl(kItemPrefix + std::to_wstring(0)))
    SelectWantedQuest(lwUIWnd(pkFirst));
}

// The icon of the monster's actor: the actor file of the monster's number
// and the icon that file registers; nothing shows without either.
void QdWantedQuestWindow::SetMonsterIcon(XUI::CXUI_Wnd& kIcon, int32_t iMonsterNo) {
  QdPilotMan::CLASS_PATH kActor;
  if (!QdPilotMan::Get().GetClassPath(iMonsterNo, 0, kActor)) return;
  const QdXmlLoader* pkLoader = QdXmlLoader::Get();
  const char* pcPath = pkLoader != nullptr ? pkLoader->GetPathByID(kActor.first.c_str()) : nullptr;
  QdResourceIcon::Icon kIconInfo;
  QdResourceIcon::IconImage kImage;
  // The path is tested first, so a null path never reaches the conversion.
  if (pcPath == nullptr || !GetIconInfoByActorPath(kIconInfo, kImage, UNI(pcPath))) return;
  SetIconFromNpcIcon(kIcon,
                     iMonsterNo,
                     XUI::SUVInfo(static_cast<int32_t>(kImage.uiMaxX), static_cast<int32_t>(kImage.uiMaxY),
                                  kIconInfo.iIndex),
                     kImage.kPath);
}

// Fills the item numbered iIndex. It is made visible last, so an item that fails on the way is not
// shown by this call.
bool QdWantedQuestWindow::FillItem(XUI::CXUI_Wnd& kWindow, int32_t iIndex, int32_t iQuestNo) {
  XUI::CXUI_Wnd* pkItem = kWindow.GetControl(kItemPrefix + std::to_wstring(iIndex));
  if (pkItem == nullptr) return false;
  // SelectWantedQuest and SendReqWantedQuestFunc learn the quest from this record alone.
  ContentQuestRecords::WriteWantedQuestRecord(pkItem, {iIndex, iQuestNo});
  const int32_t iMonsterNo = FirstMonster(QdQuestMan::Instance().GetQuest(iQuestNo));
  const CMonsterDef* pkMonster = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iMonsterNo);
  if (pkMonster == nullptr) return false;
  if (XUI::CXUI_Wnd* pkIcon = pkItem->GetControl(L"ICN_MONSTER")) SetMonsterIcon(*pkIcon, iMonsterNo);
  const std::wstring* pkName = nullptr;
  if (GetDefString(pkMonster->GetNameNo(), pkName) && pkName != nullptr)
    QdContentQuestView::SetControlText(*pkItem, L"FRM_MONSTER_NAME", *pkName);
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  SetStateText(*pkItem, L"FRM_QUEST_STATE", StateText(QdContentQuestState::GetQuestDisplayState(pkPlayer, iQuestNo)));
  const int32_t* piRow = WantedRow(iQuestNo);
  // The cast gives null both for a missing control and for one that is no bar.
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkItem->GetControl(L"ANB_PERCENT"));
  // A count of 0 sets no goal, so there is no progress to show and the bar is left alone.
  // FillRewards words such a quest differently too.
  if (piRow != nullptr && piRow[1] != 0 && pkBar != nullptr) {
    const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
    const int32_t iCleared = pkQuests != nullptr ? pkQuests->GetClearCount(iQuestNo) : 0;
    pkBar->SetMax(piRow[1]);
    pkBar->SetNow(iCleared);
    // The cleared count goes in before the goal: with a text of "%d/%d", 3 clears out of 10 read
    // "3/10".
    pkBar->VSetText(FormatTTWOrEmpty(406152, 0, iCleared, piRow[1]));
  }
  pkItem->VVisible(true);
  return true;
}

// Makes the item the current one and shows its quest. The index and the button caption are set
// first because they need only the record and the state; everything after them depends on the
// wanted row.
void QdWantedQuestWindow::SelectWantedQuest(lwUIWnd kItem) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kWantedWindowID);
  if (pkPlayer == nullptr || pkWindow == nullptr || kItem.GetWnd() == nullptr) return;
  const SWantedQuestRecord kRecord = ContentQuestRecords::ReadWantedQuestRecord(kItem.GetWnd());
  s_iSelected = kRecord.iItemIndex;
  const int32_t iState = QdContentQuestState::GetQuestDisplayState(pkPlayer, kRecord.iQuestNo);
  SetStateText(*pkWindow, L"BTN_ACCEPT", AcceptText(iState));
  const int32_t* piRow = WantedRow(kRecord.iQuestNo);
  if (piRow == nullptr) return;
  const int32_t iClass = pkPlayer->GetAbil(kClassAbil);
  // Classes 51 and 52 are rewarded with the item in column 5, every other class with the one in
  // column 2.
  const int32_t iRewardItem = iClass == 51 || iClass == 52 ? piRow[5] : piRow[2];
  if (kItem.GetWnd()->Parent() == nullptr) return;
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(kRecord.iQuestNo);
  const tagQuestDialog* pkActorDialog = nullptr;
  // A completed quest shows its monster through the second dialog, normally in another pose.
  const int32_t iActorDialog = iState == QdContentQuestState::kCompleted ? kHuntedDialog : kHuntDialog;
  if (pkQuest != nullptr && pkQuest->GetDialog(iActorDialog, pkActorDialog)) ShowWantedActor(*pkActorDialog);
  // Visibility is written for both outcomes, so moving from a completed quest to an open one hides
  // the mark again.
  if (XUI::CXUI_Wnd* pkMark = pkWindow->GetControl(L"FRM_MARK"))
    pkMark->VVisible(iState == QdContentQuestState::kCompleted);
  const tagQuestDialog* pkInfo = nullptr;
  // The list is checked for entries before its front is read.
  if (pkQuest != nullptr && pkQuest->GetDialog(kInfoDialog, pkInfo) && !pkInfo->kTextList.empty())
    QdContentQuestView::SetControlText(*pkWindow, L"FRM_QUEST_INFO", TTW(pkInfo->kTextList.front().iTextNo));
  // The reward controls lie beside the items, so they are looked up in the item's parent.
  FillRewards(*kItem.GetWnd()->Parent(), kRecord.iQuestNo, iRewardItem, piRow[1]);
}

void QdWantedQuestWindow::ShowWantedActor(const tagQuestDialog& kDialog) {
  UIModelView* pkModel = UIScriptServices().FindUIModel(kWantedModel);
  if (pkModel == nullptr || kDialog.kTextList.empty()) return;
  const tagQuestDialogText& kEntry = kDialog.kTextList.front();
  // The entry's face field holds the actor's ID, which the model view and the slot lookup take as
  // a narrow string.
  const std::string kActorID = MB(kEntry.kFace);
  if (!pkModel->AddActorByID(kWantedActor, kActorID, false)) return;
  // An animation named by the entry wins over the pose derived from the dialog type. If both give
  // 0, the actor keeps the animation it was added with.
  const int32_t iAnimation = kEntry.iFaceAni != 0 ? kEntry.iFaceAni : PoseOf(kDialog.iType, kActorID);
  if (iAnimation != 0) pkModel->SetTargetAnimation(kWantedActor, iAnimation);
  const POINT3& kAt = kEntry.kCamPos;
  NiCamera* pkCamera = pkModel->Camera();
  // A position of 0/0/0 counts as not given. With 10/20/30 the camera moves there and the actor
  // stays where it is; with zeros the camera stays and the actor is lowered by 25 instead.
  if (pkCamera != nullptr && (kAt.x != 0.0f || kAt.y != 0.0f || kAt.z != 0.0f)) {
    pkCamera->SetTranslate(NiPoint3(kAt.x, kAt.y, kAt.z));
    // Setting the translation changes only the camera's local transform; the update carries it
    // into the world transform used for drawing.
    pkCamera->Update(0.0f, true);
    return;
  }
  if (NiAVObject* pkRoot = pkModel->ActorRoot(kWantedActor)) pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, kActorDrop));
}

// Writes experience, money, item and clear count into the controls below kParent. Experience and
// money of 0 are not written, while a clear count of 0 is.
void QdWantedQuestWindow::FillRewards(XUI::CXUI_Wnd& kParent, int32_t iQuestNo, int32_t iRewardItem, int32_t iCount) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  const int32_t iExp = QdQuestInfoUtil::GetRewardExp(pkQuest, pkQuests, 0);
  if (XUI::CXUI_Wnd* pkExp = Child(kParent, L"FRM_EXP", L"FRM_EXP_NUM"); pkExp != nullptr && iExp != 0)
    pkExp->VSetText(std::to_wstring(iExp));
  std::vector<std::wstring> kMoney;
  // Exactly three parts are required because the loop below pairs them by position with gold,
  // silver and bronze.
  if (pkQuest != nullptr && pkQuest->m_kReward.iMoney != 0 && FormatMoneyParts(pkQuest->m_kReward.iMoney, kMoney) &&
      kMoney.size() == 3) {
    const wchar_t* apwcCoins[] = {L"FRM_GOLD_NUM", L"FRM_SILVER_NUM", L"FRM_BRONZE_NUM"};
    for (size_t i = 0; i < 3; ++i) {
      if (XUI::CXUI_Wnd* pkCoin = Child(kParent, L"FRM_GOLD", apwcCoins[i])) pkCoin->VSetText(kMoney[i]);
    }
  }
  if (XUI::CXUI_Wnd* pkItem = kParent.GetControl(L"FRM_ITEM")) {
    // The icon receives the item number as raw bytes of custom data, not as text.
    if (XUI::CXUI_Wnd* pkIcon = pkItem->GetControl(L"ICN_ITEM"))
      pkIcon->SetCustomData(&iRewardItem, sizeof(iRewardItem));
    // A count of 0 takes a fixed text without a number; any other count is put into the second
    // text, so "x%d" with 5 reads "x5".
    QdContentQuestView::SetControlText(*pkItem, L"FRM_ITEM_DESC",
                                       iCount == 0 ? TTW(406159) : FormatTTWOrEmpty(406149, 0, iCount));
  }
  const int32_t iCleared = pkQuests != nullptr ? pkQuests->GetClearCount(iQuestNo) : 0;
  QdContentQuestView::SetControlText(kParent, L"FRM_CLEAR_COUNT", FormatTTWOrEmpty(406147, 0, iCleared));
}

void QdWantedQuestWindow::SendReqBuildWantedQuest() {
  // The packet consists of its number alone, as there is no quest to name yet.
  if (IPilotRegistry::CurrentPlayerUnit() != nullptr) g_kNetwork.SendPacket(Kt::Stream(PT_C_M_REQ_BUILD_WANTED_QUEST));
}

// Accepts or reports the selected quest, whichever its state allows. The state is asked for again
// here, so a change since the item was selected decides the packet, not the caption on the button.
void QdWantedQuestWindow::SendReqWantedQuestFunc() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kWantedWindowID);
  if (pkPlayer == nullptr || pkWindow == nullptr) return;
  // A missing item or record reads as quest 0, which then has to pass the lookup and the type
  // check below.
  const int32_t iQuestNo =
      ContentQuestRecords::ReadWantedQuestRecord(pkWindow->GetControl(kItemPrefix + std::to_wstring(s_iSelected)))
          .iQuestNo;
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkQuest == nullptr || pkQuest->GetType() != kWantedType) return;
  const int32_t iState = QdContentQuestState::GetQuestDisplayState(pkPlayer, iQuestNo);
  // 0 stands for nothing to send. Quests in progress, failed or completed keep it, and the window
  // stays open.
  uint16_t usPacket = 0;
  if (iState == QdContentQuestState::kAcceptable) usPacket = PT_C_M_REQ_ACCEPT_WANTED_QUEST;
  if (iState == QdContentQuestState::kReady) {
    // Only reporting is barred on this ground. The player gets a chat line, and the window stays
    // open for a later try.
    if (QdContentQuestState::IsOnGround(QdContentQuestState::kNoReportGround)) {
      AddChatLineTT(19936, SChatLog(QdContentQuestState::kChatLogType));
      return;
    }
    usPacket = PT_C_M_REQ_REPORT_WANTED_QUEST;
  }
  if (usPacket == 0) return;
  // The quest number is already in a local, so closing the window that holds its record does not
  // affect the packet.
  kManager.Close(kWantedWindowID);
  g_kNetwork.SendPacket(Kt::Stream(usPacket, iQuestNo));
}
