/*
 * Keeps a map from slot to followed quest in step with the player's quest records and draws it as
 * snapped windows. Add, Remove and LoadFrom change the map and then call Refresh, which goes
 * through SetShow when the count changed and otherwise just updates the items. During a
 * conversation the map may still change, but Refresh, SetShow and UpdateItems return early. Load
 * has to get past its first check before Save writes anything.
 */
#include "client/features/quest/QdMiniQuestList.h"

#include <string>
#include <vector>

#include "base/files/EncodedFile.h"

#include "client/features/quest/QuestStates.h"
#include "client/features/help/BuildUserFolderPath.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestQuickInfo.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/QdSnapGroups.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

const std::wstring kHeadId = L"FRM_QUEST_ING_ITEM_HEAD";
constexpr int32_t kSnapGroup = 1;
using QuestStates::kFailed;
using QuestStates::kFailedText;
constexpr uint8_t kDone = QuestStates::kCompleted;
constexpr int32_t kDoneText = QuestStates::kCompletedText;

std::wstring ItemId(int32_t iSlot) { return L"FRM_QUEST_ING_ITEM_" + std::to_wstring(iSlot); }

using QdQuestManUtil::PlayerQuests;

// Null both when the player's quests are absent and when the quest has no record, so a caller that
// must tell the two apart checks PlayerQuests itself.
const tagUserQuestState* PlayerRecord(int32_t iQuestNo) {
  const QdMyQuest* pkQuests = PlayerQuests();
  return pkQuests != nullptr ? pkQuests->GetIngQuest(iQuestNo) : nullptr;
}

// The character's "QUEST.DAT"; false without the player or its folder.
bool QuestFilePath(std::wstring& kPath) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  Kt::GUID kPlayer;
  if (pkPilots == nullptr || !pkPilots->GetPlayerPilotGuid(kPlayer) || !BuildUserFolderPath(kPlayer, kPath)) return false;
  kPath += L"QUEST.DAT";
  return true;
}

bool InConversation() { return QdQuestMan::Instance().IsInDialog(); }

// An open window is reused, so a redraw does not activate it again.
XUI::CXUI_Wnd* FindOrOpen(XUI::CXUI_Manager& kManager, const std::wstring& kId) {
  XUI::CXUI_Wnd* pkWnd = kManager.FindOpen(kId);
  return pkWnd != nullptr ? pkWnd : kManager.Activate(kId, false, L"");
}

}  // namespace

void QdMiniQuestList::Reset() {
  // Windows already open are not closed here; CloseAll does that. With both counts at 0, the first
  // Refresh that finds items sees a change and shows the list.
  m_bNeedsLoad = true;
  m_iPrevCount = 0;
  m_iCount = 0;
  m_bShown = false;
  m_kItems.clear();
}

void QdMiniQuestList::Load() {
  // While the player's quests are absent the flag stays set, so a later call tries again. Reading
  // the file now would find no records and drop every entry.
  if (!m_bNeedsLoad || PlayerQuests() == nullptr) return;
  // Cleared before the read, so a missing or refused file still counts as read and Save can write
  // a new one.
  m_bNeedsLoad = false;
  std::wstring kPath;
  std::vector<uint8_t> kBytes;
  if (!QuestFilePath(kPath) || !Kt::ReadEncodedFile(kPath, kBytes)) return;
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  if (!LoadFrom(kStream)) NiLogger(12, "[QdMiniQuestList] QUEST.DAT refused: its list is out of bounds\n");
}

bool QdMiniQuestList::LoadFrom(Kt::Stream& kStream) {
  uint32_t uiCount = 0;
  if (!kStream.Pop(uiCount) || uiCount > static_cast<uint32_t>(kMaxItems)) return false;
  // All pairs are gathered here first, so a short stream, a slot out of range or a repeated slot
  // returns before m_kItems is touched.
  std::map<int32_t, int32_t> kRead;
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint32_t uiSlot = 0;
    uint32_t uiQuestNo = 0;
    if (!kStream.Pop(uiSlot) || !kStream.Pop(uiQuestNo) || uiSlot < 1 || uiSlot > static_cast<uint32_t>(kMaxItems) ||
        !kRead.emplace(static_cast<int32_t>(uiSlot), static_cast<int32_t>(uiQuestNo)).second)
      return false;
  }
  for (const auto& [iSlot, iQuestNo] : kRead) {
    const tagUserQuestState* pkRecord = PlayerRecord(iQuestNo);
    // kRead runs in slot order, so a quest listed twice keeps its lower slot: with quest 40 in
    // slots 2 and 5, only slot 2 is taken.
    if (pkRecord != nullptr && !Contains(iQuestNo)) m_kItems.emplace(iSlot, tagMiniQuestItem(*pkRecord));
  }
  // Refresh comes before the snap block is read, so outside a conversation the items have been
  // drawn by then.
  Refresh();
  ReadSnapGroup(kSnapGroup, kStream);
  return true;
}

bool QdMiniQuestList::Save() const {
  std::wstring kPath;
  if (m_bNeedsLoad || !QuestFilePath(kPath)) return false;
  const Kt::Stream kStream = SaveTo();
  return Kt::WriteEncodedFile(kPath, kStream.Data());
}

Kt::Stream QdMiniQuestList::SaveTo() const {
  Kt::Stream kStream;
  // The order and the 32-bit widths must match what LoadFrom pops.
  kStream.Push(static_cast<uint32_t>(m_kItems.size()));
  for (const auto& [iSlot, kItem] : m_kItems) {
    kStream.Push(static_cast<uint32_t>(iSlot));
    kStream.Push(static_cast<uint32_t>(kItem.kState.iQuestID));
  }
  WriteSnapGroup(kSnapGroup, kStream);
  return kStream;
}

bool QdMiniQuestList::Add(int32_t iQuestNo) {
  const tagUserQuestState* pkRecord = PlayerRecord(iQuestNo);
  if (pkRecord == nullptr || Count() >= kMaxItems || Contains(iQuestNo)) return false;
  const int32_t iSlot = FreeSlot();
  if (iSlot == 0) return false;
  const bool bAdded = m_kItems.emplace(iSlot, tagMiniQuestItem(*pkRecord)).second;
  Refresh();
  return bAdded;
}

bool QdMiniQuestList::Remove(int32_t iQuestNo) {
  for (auto it = m_kItems.begin(); it != m_kItems.end(); ++it) {
    if (it->second.kState.iQuestID != iQuestNo) continue;
    // Closed before the erase, while the slot is still known; UpdateItems visits only slots in the
    // map and would not close this window later.
    CloseItem(it->first);
    m_kItems.erase(it);
    break;
  }
  Refresh();
  return true;
}

bool QdMiniQuestList::Contains(int32_t iQuestNo) const {
  for (const auto& kEntry : m_kItems)
    if (kEntry.second.kState.iQuestID == iQuestNo) return true;
  return false;
}

// Gives the lowest free slot, so gaps are filled first: with 1, 2 and 4 taken it returns 3. A
// result of 0 means that all are taken.
int32_t QdMiniQuestList::FreeSlot() const {
  for (int32_t iSlot = 1; iSlot <= kMaxItems; ++iSlot)
    if (m_kItems.count(iSlot) == 0) return iSlot;
  return 0;
}

bool QdMiniQuestList::Refresh() {
  // The counts are left alone during a conversation, so the first Refresh after it still sees the
  // change.
  if (InConversation()) return false;
  m_iPrevCount = m_iCount;
  m_iCount = Count();
  if (m_iCount != m_iPrevCount) {
    // Any change to a count above 0 shows the list, so following one more quest brings back a list
    // that was switched off.
    SetShow(m_iCount != 0);
    return true;
  }
  UpdateItems();
  return false;
}

void QdMiniQuestList::SetShow(bool bShow) {
  if (InConversation()) return;
  // An empty list cannot be shown, whatever the caller asks.
  m_bShown = bShow && m_iCount != 0;
  if (m_bShown) {
    UpdateItems();
    RestoreSnapGroup(kSnapGroup);
  } else {
    // The arrangement is saved while the windows are still open. A list that has run empty leaves
    // the saved one as it was.
    if (m_iCount > 0) SaveSnapGroup(kSnapGroup);
    CloseAll();
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkList = pkManager != nullptr ? pkManager->FindOpen(L"FORM_MY_QUEST_LIST") : nullptr;
  XUI::CXUI_Wnd* pkFrame = pkList != nullptr ? pkList->GetControl(L"SFRM_MY_QUEST_LIST") : nullptr;
  XUI::CXUI_Wnd* pkInfo = pkFrame != nullptr ? pkFrame->GetControl(L"SFRM_INFO") : nullptr;
  // The check box in the quest list form follows m_bShown; when that form is not open, a null runs
  // through the lookups and the step is skipped.
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkInfo != nullptr ? pkInfo->GetControl(L"CHKBTN_CHK")
                                                                               : nullptr))
    pkCheck->SetCheckState(m_bShown);
}

void QdMiniQuestList::UpdateItems() {
  // Without the player's quests each lookup below would give null and the loop would drop the
  // whole list.
  if (InConversation() || PlayerQuests() == nullptr) return;
  for (auto it = m_kItems.begin(); it != m_kItems.end();) {
    const tagUserQuestState* pkRecord = PlayerRecord(it->second.kState.iQuestID);
    if (pkRecord == nullptr) {
      CloseItem(it->first);
      // m_iCount keeps the old number here, so the next Refresh outside a conversation notices the
      // drop and hides a list that has run empty.
      it = m_kItems.erase(it);
      continue;
    }
    it->second.Update(*pkRecord);
    DrawItem(it->first, it->second);
    // Cleared after the draw, so the window is attached under the head once and later redraws do
    // not attach it again.
    it->second.bSnap = false;
    ++it;
  }
  // Sorted once after the loop, when dropped items are closed and the remaining ones drawn.
  if (auto* pkHead = dynamic_cast<QdFormSnapedHeadWnd*>(FindOpenSnapedWnd(kHeadId))) pkHead->SortSnapChild(SnapPT_Bottom);
}

void QdMiniQuestList::ShowQuickInfo(int32_t iQuestNo, XUI::CXUI_Wnd* pkItem) const {
  if (iQuestNo == 0) {
    XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
    if (XUI::CXUI_Wnd* pkOpen = pkManager != nullptr ? pkManager->FindOpen(L"SFRM_QUEST_QUICK_INFO") : nullptr)
      pkOpen->SetCustomData(&iQuestNo, sizeof iQuestNo);
    return;
  }
  const tagUserQuestState* pkRecord = PlayerRecord(iQuestNo);
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkRecord == nullptr || pkQuest == nullptr) return;
  QdQuestQuickInfo kInfo;
  for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i) {
    // An objective gets a line only if it has both a text and a target count.
    if (pkQuest->GetObjectText(i) == 0 || pkQuest->GetObjectCount(i) == 0) continue;
    kInfo.AddObjectiveLine(TTW(pkQuest->GetObjectText(i)), pkRecord->byParam[i], pkQuest->GetObjectCount(i));
  }
  kInfo.Show(pkItem, pkQuest);
}

void QdMiniQuestList::CloseItem(int32_t iSlot) {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(ItemId(iSlot));
}

void QdMiniQuestList::CloseAll() {
  // Goes over all slots and not just those in the map, so a window whose item is already gone
  // closes too. The head closes after the items snapped under it.
  for (int32_t iSlot = kMaxItems; iSlot >= 1; --iSlot) CloseItem(iSlot);
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(kHeadId);
}

void QdMiniQuestList::DrawItem(int32_t iSlot, tagMiniQuestItem& kItem) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  // The head is opened first because an item may be attached under it a few steps below.
  FindOrOpen(*pkManager, kHeadId);
  XUI::CXUI_Wnd* pkWnd = FindOrOpen(*pkManager, ItemId(iSlot));
  if (pkWnd == nullptr) return;
  if (auto* pkSub = dynamic_cast<QdFormSnapedSubWnd*>(pkWnd); pkSub != nullptr && kItem.bSnap) pkSub->AttachUnderHead();
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(kItem.kState.iQuestID);
  if (pkQuest == nullptr) return;
  const int32_t iQuestNo = pkQuest->GetQuestID();
  pkWnd->SetCustomData(&iQuestNo, sizeof iQuestNo);
  if (XUI::CXUI_Wnd* pkTitle = pkWnd->GetControl(L"FRM_TITLE")) DrawTitle(*pkTitle, *pkQuest, kItem.kState.byQuestState);
  int32_t iShown = kItem.iChanged;
  // The objective that changed last is shown; if it has no text, objective 0 stands in. If that
  // has none either, only the title is drawn and the size and counters stay as they were.
  if (pkQuest->GetObjectText(iShown) == 0) iShown = 0;
  if (pkQuest->GetObjectText(iShown) == 0) return;
  const bool bDone = kItem.kState.byQuestState == kDone;
  // A completed quest is 20 high, as DrawCounters hides its counter and objective line; others are
  // 40.
  pkWnd->VSetSize(POINT2(pkWnd->Width(), bDone ? 20 : 40), true);
  pkWnd->SetInvalidate(true);
  DrawCounters(*pkWnd, *pkQuest, kItem, iShown, bDone);
}

void QdMiniQuestList::DrawTitle(XUI::CXUI_Wnd& kTitle, const QdQuestInfo& kQuest, uint8_t byState) {
  const int32_t iType = kQuest.GetType();
  if (iType == 2) {
    kTitle.SetUVIndex(2);
    kTitle.SetOutlineColor(0xFFFFAB78);
  } else if (iType == 8 || iType == 9) {
    kTitle.SetUVIndex(4);
    kTitle.SetOutlineColor(0xFFFFAB78);
  } else {
    kTitle.SetUVIndex(1);
    kTitle.SetOutlineColor(0xFFAED9E6);
  }
  std::wstring kText = TTW(kQuest.GetTitleTextNo());
  // A failed or completed quest gets its state in brackets before the title, starts at the left
  // edge and loses the outline colour set above. Both branches set the font flag, position and
  // colour because the window is reused, and a quest that changes state would otherwise keep the
  // old look.
  if (byState == kFailed || byState == kDone) {
    kTitle.SetFontColor(byState == kFailed ? 0xFFC0C0C0 : 0xFF00FF00);
    kTitle.SetOutlineColor(0xFF000000);
    kTitle.SetFontFlag(kTitle.FontFlags() & ~static_cast<uint32_t>(XUI::FONT_CENTER));
    kTitle.SetTextPos(POINT2(0, kTitle.TextPos().y));
    kText = L"[" + TTW(byState == kFailed ? kFailedText : kDoneText) + L"] " + kText;
  } else {
    kTitle.SetFontFlag(kTitle.FontFlags() | XUI::FONT_CENTER);
    kTitle.SetTextPos(POINT2(73, kTitle.TextPos().y));
    kTitle.SetFontColor(0xFF000000);
  }
  SetFitTextToWnd(&kTitle, kText, L"...", 0);
}

void QdMiniQuestList::DrawCounters(XUI::CXUI_Wnd& kWnd, const QdQuestInfo& kQuest, const tagMiniQuestItem& kItem,
                                   int32_t iShown, bool bDone) {
  XUI::CXUI_Wnd* pkCount = kWnd.GetControl(L"FRM_RIGHT_COUNT");
  if (pkCount != nullptr) {
    // A counter of 3 with a target of 5 reads "3/5", the 3 in its own colour.
    const std::wstring kCount = L"{C=0xFFFFF200/}" + std::to_wstring(kItem.kState.byParam[iShown]) +
                                L"{C=0xFFFFFFFF/}/" + std::to_wstring(kQuest.GetObjectCount(iShown));
    SetFitTextToWnd(pkCount, kCount, L"...", 0);
    pkCount->VVisible(!bDone);
  }
  XUI::CXUI_Wnd* pkSub = kWnd.GetControl(L"FRM_SUB_ITEM");
  if (pkSub == nullptr) return;
  // Counts the objectives still below their target: counters 2, 5 and 0 against targets 5, 5 and 3
  // give 2. One that has reached its target is not counted.
  uint32_t uiOpen = 0;
  for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i)
    if (kItem.kState.byParam[i] < kQuest.GetObjectCount(i)) ++uiOpen;
  // Measured after the counter's text is set above. The counter's width plus 2 is taken off the
  // line, so with a window 200 wide and a counter 30 wide the objective text is fitted to 168.
  const int32_t iCountWidth = pkCount != nullptr ? pkCount->StyleTextSize().x + 2 : 2;
  SetFitTextToWnd(pkSub, L"(" + std::to_wstring(uiOpen) + L") " + TTW(kQuest.GetObjectText(iShown)), L"...",
                  kWnd.Width() - iCountWidth);
  pkSub->VVisible(!bDone);
}
