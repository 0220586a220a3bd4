/*
 * Holds the event quest's record, the collected counts and the complete flag in one object shared
 * by the whole client. A notify packet replaces the record, UpdateEventQuestItems recounts the
 * player's bags against it and tells what changed, and completion freezes the counts. Reading a
 * new record does not touch the counts, so they can still belong to the earlier record until the
 * next update.
 */
#include "client/features/eventquest/QdEventQuestMan.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/quest/QdQuestMan.h"
#include "rules/items/QdInventory.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr size_t kTitleText = 0;
constexpr size_t kPrologueText = 1;
constexpr size_t kInformationText = 2;
// The quest-out kinds of a count still short of its asked number and of
// the whole collection reached.
constexpr int32_t kCountNotice = 3;
constexpr int32_t kCompleteNotice = 240;

}  // namespace

QdEventQuestMan& QdEventQuestMan::Instance() {
  static QdEventQuestMan s_kInstance;
  return s_kInstance;
}

void QdEventQuestMan::ClearEventQuest() {
  m_kInfo.Clear();
  m_kCollected.clear();
  m_bComplete = false;
}

bool QdEventQuestMan::ReadEventQuestNotify(Kt::Stream& kPacket) {
  uint8_t ucHasState = 0;
  uint8_t ucComplete = 0;
  // The first byte says whether a flag byte follows: "01 01" raises the flag, "01 00" lowers it,
  // and "00" goes straight on to the record.
  if (!kPacket.Pop(ucHasState) || (ucHasState != 0 && !kPacket.Pop(ucComplete))) return false;
  // The body is read into a local record first, so a refused packet returns before either the flag
  // or m_kInfo is touched.
  QdEventQuestInfo kRead;
  if (!kRead.ReadFromPacket(kPacket, QdEventQuestInfo::FORM_CORE)) return false;
  if (ucHasState != 0) m_bComplete = ucComplete != 0;
  m_kInfo = kRead;
  return true;
}

std::wstring QdEventQuestMan::ItemName(int32_t iItemNo) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  const wchar_t* pcName = nullptr;
  if (pkDef == nullptr || !GetDefString(pkDef->GetNameNo(), pcName) || pcName == nullptr) return std::wstring();
  return pcName;
}

// The record has no running flag of its own. One of its first three texts is enough, while NPC
// talk texts alone do not count.
bool QdEventQuestMan::IsNowEventQuest() const {
  return !m_kInfo.kTexts[kTitleText].empty() || !m_kInfo.kTexts[kPrologueText].empty() ||
         !m_kInfo.kTexts[kInformationText].empty();
}

bool QdEventQuestMan::IsEventQuestItem(int32_t iItemNo) const { return m_kInfo.kRequiredItems.count(iItemNo) != 0; }

// With no asked items the loop has nothing to check and the answer is true, so such a quest never
// plays the completion sound.
bool QdEventQuestMan::IsEventQuestItemsComplete() const {
  for (const auto& [iItemNo, iRequired] : m_kInfo.kRequiredItems) {
    const auto kFound = m_kCollected.find(iItemNo);
    if (kFound == m_kCollected.end() || kFound->second < iRequired) return false;
  }
  return true;
}

void QdEventQuestMan::RecountEventQuestItems() {
  m_kCollected.clear();
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  // Without a player or bags the counts stay absent rather than zero, and the next count then has
  // no old value to differ from.
  if (pkInventory == nullptr) return;
  for (const auto& kRequired : m_kInfo.kRequiredItems) {
    m_kCollected[kRequired.first] = pkInventory->GetTotalCount(kRequired.first, true);
  }
}

void QdEventQuestMan::UpdateEventQuestItems() {
  if (m_bComplete) return;
  // Both the old completeness and the old counts must be taken before the recount overwrites them.
  // With three asked, going from 2 to 3 is told as completed; going from 3 to 4 is not, since it
  // was complete before.
  const bool bWasComplete = IsEventQuestItemsComplete();
  const std::map<int32_t, int32_t> kOld = m_kCollected;
  RecountEventQuestItems();
  AnnounceShortCounts(kOld);
  if (bWasComplete || !IsEventQuestItemsComplete()) return;
  if (auto* pkActor = NiDynamicCast<QdActor>(QdPilotMan::Get().GetPlayerActor())) {
    pkActor->AttachToSound(0, "QUEST_Complete1", 0.0f, 80.0f, 180.0f);
  }
  QdQuestMan::Instance().AddQuestOutLine({kCompleteNotice, m_kInfo.kTexts[kTitleText], 0, 0});
}

// A count reaching its asked number is told by the completion line instead.
void QdEventQuestMan::AnnounceShortCounts(const std::map<int32_t, int32_t>& kOld) const {
  for (const auto& [iItemNo, iCount] : m_kCollected) {
    const auto kWas = kOld.find(iItemNo);
    if (kWas == kOld.end() || kWas->second == iCount) continue;
    // The recount has just filled m_kCollected from the asked items, so at() finds each key. A
    // drop is told too: from 4 to 2 of 3 gives a line for 2.
    const int32_t iRequired = m_kInfo.kRequiredItems.at(iItemNo);
    if (iCount >= iRequired) continue;
    QdQuestMan::Instance().AddQuestOutLine({kCountNotice, ItemName(iItemNo), iCount, iRequired});
  }
}

void QdEventQuestMan::CompleteEventQuest() {
  m_bComplete = true;
  CloseInfoWindow();
}

void QdEventQuestMan::CloseInfoWindow() { XUI::CXUI_Manager::Instance().Close(L"FRM_EVENT_QUEST"); }

void QdEventQuestMan::CloseMiniButton() { XUI::CXUI_Manager::Instance().Close(L"BTN_EVENT_QUEST_MINI"); }
