/*
 * Tells the player what a finished quest gave. ShowQuestComplete decides whether the quest is
 * announced, BuildRewardLines turns its rewards into text lines, and ShowQuestCompleteWindow opens
 * the window and hands the lines to timers, so that they appear one after another. The choices
 * m_iSelect1 and m_iSelect2 are read while the lines are built, so they must still hold the
 * player's picks at that moment. m_kShownCompletions remembers which quests have had their turn.
 */
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/ClassPromotionAction.h"
#include "client/actor/IActor.h"
#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestMoney.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdTextTable.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kCompleteId = L"SFRM_QUEST_COMPLETE";
constexpr int32_t kGapHeight = 30;
constexpr float kFirstLineDueSeconds = 0.5f;
constexpr float kLineApartSeconds = 0.2f;
constexpr float kLastLineShownSeconds = 2.7f;

// The class promotion plays its own show: no notice over it.
bool InClassPromotion() {
  // Any link from the registry to the actor may be missing; a missing one counts as no promotion,
  // so the notice is still shown.
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
  const auto* pkActor = pkPilot != nullptr ? dynamic_cast<const IActor*>(pkPilot->GetActor()) : nullptr;
  return pkActor != nullptr && IsClassPromotionAction(*pkActor);
}

// Fits the background to a gap of fixed height: IMG_BG2 becomes kGapHeight high and IMG_BG3 moves
// to the height of IMG_BG1 plus that gap, keeping its x and z. With a first image 100 high, the
// last one starts at y 130. Without IMG_BG1 nothing is changed, while either of the other two may
// be absent.
void LayOut(XUI::CXUI_Wnd& kWnd) {
  XUI::CXUI_Wnd* pkFirst = kWnd.GetControl(L"IMG_BG1");
  if (pkFirst == nullptr) return;
  if (XUI::CXUI_Wnd* pkGap = kWnd.GetControl(L"IMG_BG2")) {
    pkGap->VSetSize(POINT2(pkGap->Width(), kGapHeight), true);
    pkGap->SetSize(pkGap->Width(), kGapHeight, false);
  }
  if (XUI::CXUI_Wnd* pkLast = kWnd.GetControl(L"IMG_BG3")) {
    const POINT3INT kAt = pkLast->Location();
    pkLast->VSetLocation3(kAt.x, pkFirst->Height() + kGapHeight, kAt.z, true);
  }
}

// An amount cut by the play-time limit, for a player it applies to.
int32_t PlayTimeRated(const CUnit& kPlayer, int32_t iAmount) {
  // A unit that is not a QdPlayerPlayTime gets its amount back as it came.
  if (const auto* pkRecord = dynamic_cast<const QdPlayerPlayTime*>(&kPlayer)) pkRecord->ApplyMoneyRate(iAmount);
  return iAmount;
}

// Quest kinds told every time they are finished.
bool IsRepeatedNotice(int32_t iType) { return iType == 4 || iType == 13 || iType == 14 || iType == 24; }

// A text that cannot be formatted, or comes out empty, adds no line, so the window gets no blank
// rows.
void AddFormatted(std::vector<std::wstring>& kLines, int32_t iTextNo, const std::wstring& kValue) {
  std::wstring kLine;
  if (QdTextTable::FormatText(kLine, iTextNo, kValue.c_str()) && !kLine.empty()) kLines.push_back(kLine);
}

void AddFormatted(std::vector<std::wstring>& kLines, int32_t iTextNo, int32_t iValue) {
  std::wstring kLine;
  if (QdTextTable::FormatText(kLine, iTextNo, iValue) && !kLine.empty()) kLines.push_back(kLine);
}

// One item of a set: 450013 with its name, 450014 with the name and the
// count; a count of 0 tells nothing.
void AddItemLine(std::vector<std::wstring>& kLines, const tagQuestRewardItem& kItem) {
  IStateWindowPort* pkWindows = Ports().windows;
  std::wstring kName;
  // The count is tested first, so no name is made for an item that is not told. An item without a
  // name is left out too.
  if (kItem.iCount == 0 || pkWindows == nullptr || !pkWindows->MakeItemName(kItem.iItemNo, SEnchantInfo(), kName))
    return;
  std::wstring kLine;
  const bool bMade = kItem.iCount == 1 ? QdTextTable::FormatText(kLine, 450013, kName.c_str())
                                       : QdTextTable::FormatText(kLine, 450014, kName.c_str(), kItem.iCount);
  if (bMade && !kLine.empty()) kLines.push_back(kLine);
}

// A choice of a selection set names its one item (the first for a choice
// past the end); otherwise every item is told.
void AddSetLines(std::vector<std::wstring>& kLines, const tagQuestRewardSet* pkSet, int32_t iChoice) {
  if (pkSet == nullptr || pkSet->kItemList.empty()) return;
  // iChoice counts from 1, and 0 means nothing was chosen. In a set of three, choice 2 takes index
  // 1 and choice 5 falls back to index 0. With 0, or in a set without bSelectOne, the loop at the
  // end tells the whole set.
  if (iChoice != 0 && pkSet->bSelectOne != 0) {
    // The cast turns a negative choice into a huge number, which also ends at index 0.
    const size_t uiAt = static_cast<size_t>(iChoice) <= pkSet->kItemList.size() ? iChoice - 1 : 0;
    AddItemLine(kLines, *std::next(pkSet->kItemList.begin(), static_cast<std::ptrdiff_t>(uiAt)));
    return;
  }
  for (const tagQuestRewardItem& kItem : pkSet->kItemList) AddItemLine(kLines, kItem);
}

}  // namespace

// Appends to kLines without clearing it, and the order here is the order on screen. Returns false
// without a player or its quest list, and also when kLines is still empty, so the caller opens no
// window with nothing to tell.
bool QdQuestMan::BuildRewardLines(const QdQuestInfo& kQuest, std::vector<std::wstring>& kLines) const {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkQuests == nullptr) return false;
  // The level bonus table is not among the client's tables: the quest's own
  // experience and gold stand.
  const int32_t iExp = QdQuestInfoUtil::GetRewardExp(&kQuest, pkQuests, 0);
  // The zero test looks at the amount before the play-time rate; the rate is applied as the line
  // is made.
  if (iExp != 0) AddFormatted(kLines, 450011, PlayTimeRated(*pkPlayer, iExp));
  const int32_t iValue2 = QdQuestInfoUtil::GetRewardValue2(&kQuest, pkQuests, 0);
  if (iValue2 != 0) AddFormatted(kLines, 450270, PlayTimeRated(*pkPlayer, iValue2));
  if (kQuest.m_kReward.iMoney != 0) {
    std::wstring kMoney;
    // Money is turned into text first, which is why it takes the string form of AddFormatted and
    // not the number form.
    FormatMoneyText(PlayTimeRated(*pkPlayer, kQuest.m_kReward.iMoney), kMoney);
    AddFormatted(kLines, 450012, kMoney);
  }
  const int32_t iSkillNo = kQuest.m_kReward.iLearnSkill;
  const CSkillDef* pkSkill =
      iSkillNo != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo) : nullptr;
  const wchar_t* pcSkillName = nullptr;
  // A skill number without a definition, or a definition without a name, leaves the skill line out
  // and the other rewards go on.
  if (pkSkill != nullptr && GetDefString(pkSkill->GetNameNo(), pcSkillName)) AddFormatted(kLines, 450264, pcSkillName);
  if (kQuest.m_kReward.iChangeLevel != 0) {
    std::wstring kLevel = TTW(460099);
    ReplaceAll(kLevel, L"#LEVEL#", Kt::vstring(std::to_wstring(kQuest.m_kReward.iChangeLevel)));
    if (!kLevel.empty()) kLines.push_back(kLevel);
  }
  // The item sets differ by gender and class, so both are read from the player now. m_iSelect1
  // belongs to the first set and m_iSelect2 to the second.
  const int32_t iGender = pkPlayer->GetAbil(3);
  const int32_t iClass = pkPlayer->GetAbil(2);
  AddSetLines(kLines, kQuest.m_kReward.GetRewardSet1(iGender, iClass), m_iSelect1);
  AddSetLines(kLines, kQuest.m_kReward.GetRewardSet2(iGender, iClass), m_iSelect2);
  return !kLines.empty();
}

void QdQuestMan::ShowQuestComplete(int32_t iQuestNo) {
  const QdQuestInfo* pkQuest = GetQuest(iQuestNo);
  if (pkQuest == nullptr) return;
  // For other kinds insert fails on a number already in the set, which ends a second announcement.
  // The repeated kinds skip the insert altogether and never enter the set through this line.
  if (!IsRepeatedNotice(pkQuest->GetType()) && !m_kShownCompletions.insert(iQuestNo).second) return;
  std::vector<std::wstring> kLines;
  if (!BuildRewardLines(*pkQuest, kLines)) return;
  ShowQuestCompleteWindow(kLines);
  // -1 stands for no script. The script also starts when the class promotion kept the window
  // closed, as ShowQuestCompleteWindow reports nothing back.
  if (pkQuest->m_iCompleteEventScriptID != -1) QdEventScriptSystem::Instance().ActivateEvent(pkQuest->m_iCompleteEventScriptID);
}

void QdQuestMan::ShowQuestCompleteWindow(const std::vector<std::wstring>& kLines) {
  if (InClassPromotion()) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->Activate(kCompleteId, false, L"") : nullptr;
  if (pkWnd == nullptr) return;
  LayOut(*pkWnd);
  QdEventTimer& kTimer = QdEventTimer::Instance();
  for (size_t i = 0; i < kLines.size(); ++i) {
    // The line goes to the script as a text argument, never into script code.
    tagTimerEvent kLine;
    // Line i is due at i * 0.2 + 0.5 seconds: the first at 0.5, the third at 0.9. The index in the
    // timer's name keeps the lines of one notice apart.
    kLine.SetCall(static_cast<float>(i) * kLineApartSeconds + kFirstLineDueSeconds, "Add_SFRM_QUEST_COMPLETE_Item",
                  MB(kLines[i]), 1);
    kTimer.AddGlobalTimer(("EVENT_SFRM_QUEST_COMPLETE_" + std::to_string(i)).c_str(), kLine, false);
  }
  tagTimerEvent kEnd;
  // The end is counted from the number of lines, so it falls after the last of them. Three lines
  // give 0.6 + 0.5 + 2.7 = 3.8 seconds, which is 2.9 after the third line came up. Changing one of
  // the timing constants moves this with it.
  kEnd.Set(static_cast<float>(kLines.size()) * kLineApartSeconds + kFirstLineDueSeconds + kLastLineShownSeconds,
           "End_SFRM_QUEST_COMPLETE() End_After_SFRM_QUEST_COMPLETE()", 1);
  kTimer.AddGlobalTimer("EVENT_END_SFRM_QUEST_COMPLETE", kEnd, false);
}
