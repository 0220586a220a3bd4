/*
 * Keeps a short queue of quest news and draws it into a small window. A change of quest state is
 * turned into coloured lines, each stamped with the running time as it enters m_kQuestOut. Drawing
 * works on the same queue: it fills the window's rows, removes lines that have had their time and
 * closes the window once none are left.
 */
#include <string>

#include "client/features/quest/QuestStates.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagUserQuestState.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Travels in the same field as kCompleted and kFailed, so it must differ from both.
constexpr int32_t kProgressLine = 3;
using QuestStates::kCompleted;
using QuestStates::kCompletedText;
using QuestStates::kFailed;
using QuestStates::kFailedText;
using QuestStates::kInProgress;
constexpr size_t kMaxQuestOutLines = 3;
constexpr float kLineLifeSeconds = 6.0f;

}  // namespace

void QdQuestMan::UpdateQuestOut(const tagUserQuestState& kOld, const tagUserQuestState& kNew) {
  if (kNew.iQuestID == 0 || (kOld.byQuestState == kCompleted && kNew.byQuestState == kCompleted)) return;
  const QdQuestInfo* pkQuest = GetQuest(kNew.iQuestID);
  if (pkQuest == nullptr) return;
  const bool bProgress = kOld.byQuestState == kInProgress && kNew.byQuestState == kInProgress;
  // Besides a step within a running quest, only completion and failure are news; accepting a
  // quest, for example, adds nothing.
  if (!bProgress && kNew.byQuestState != kCompleted && kNew.byQuestState != kFailed) return;
  for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i) {
    // An objective without text is skipped, as is one whose count did not move. The loop also runs
    // on completion, so a last step from 9 to 10 of 10 gives its [10/10] line before the title's
    // line.
    if (pkQuest->GetObjectText(i) == 0 || kOld.byParam[i] == kNew.byParam[i]) continue;
    AddQuestOutLine({kProgressLine, TTW(pkQuest->GetObjectText(i)), kNew.byParam[i], pkQuest->GetObjectCount(i)});
  }
  if (kNew.byQuestState == kCompleted || kNew.byQuestState == kFailed)
    AddQuestOutLine({kNew.byQuestState, TTW(pkQuest->GetTitleTextNo()), 0, 0});
}

void QdQuestMan::AddQuestOutLine(const tagQuestOutRequest& kRequest) {
  std::wstring kLine;
  if (kRequest.iKind == kFailed) {
    kLine = L"{C=0xFFFF7D00/}" + kRequest.kText + L" [" + TTW(kFailedText) + L"]";
  } else if (kRequest.iKind == kCompleted) {
    kLine = L"{C=0xFF00FF00/}" + kRequest.kText + L" [" + TTW(kCompletedText) + L"]";
  } else {
    kLine = L"{C=0xFFffff00/}" + kRequest.kText + L" [" + std::to_wstring(kRequest.iCount) + L"/" +
            std::to_wstring(kRequest.iRequired) + L"]";
  }
  AddQuestOutEntry(kLine);
}

// Returns the queue's length after the call. Empty text is not queued. Past three lines the oldest
// goes. During a dialog the line is queued but the window is not called up, and its time runs on
// all the same.
int32_t QdQuestMan::AddQuestOutEntry(const std::wstring& kText) {
  if (kText.empty()) return static_cast<int32_t>(m_kQuestOut.size());
  m_kQuestOut.push_back({RuntimeGlobals::GetAccumTime(), kText});
  if (m_kQuestOut.size() > kMaxQuestOutLines) m_kQuestOut.pop_front();
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (!IsInDialog() && pkManager != nullptr) pkManager->Call(L"QuestOut", false, L"");
  return static_cast<int32_t>(m_kQuestOut.size());
}

int32_t QdQuestMan::DrawQuestOut(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return 0;
  const float fNow = RuntimeGlobals::GetAccumTime();
  int32_t iY = 0;
  auto it = m_kQuestOut.begin();
  for (int32_t iRow = 1; iRow <= static_cast<int32_t>(kMaxQuestOutLines); ++iRow) {
    XUI::CXUI_Wnd* pkRow = pkWnd->GetControl(L"FRM_QuestOut" + std::to_wstring(iRow));
    if (pkRow == nullptr) continue;
    if (it == m_kQuestOut.end()) {
      pkRow->VSetText(std::wstring());
    } else if (fNow - it->fTime >= kLineLifeSeconds) {
      pkRow->VSetText(std::wstring());
      it = m_kQuestOut.erase(it);
    } else {
      pkRow->VSetText(it->kText);
      pkRow->VSetLocation3(pkRow->Location().x, iY, pkRow->Location().z, true);
      ++it;
    }
    // Blank rows add their height too, so the lines below keep their distance.
    iY += pkRow->StyleTextSize().y;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // 1 is returned only when the queue is empty and the window was closed by this call.
  if (!m_kQuestOut.empty() || pkManager == nullptr) return 0;
  return pkManager->Close(pkWnd->ID()) ? 1 : 0;
}
