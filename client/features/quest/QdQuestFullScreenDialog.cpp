#include "client/features/quest/QdQuestFullScreenDialog.h"

#include "client/features/quest/QdLetterDialog.h"
#include "client/features/quest/QuestTextParser.h"
#include "rules/quest/tagQuestDialog.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kCompleteDialog = 3;

XUI::CXUI_Wnd* FindOrOpen(const std::wstring& kId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return nullptr;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindActive(kId);
  return pkWnd != nullptr ? pkWnd : pkManager->Activate(kId, false, L"");
}

const wchar_t* BoardWindow(int32_t iKind) {
  switch (iKind) {
    case tagQuestFullDialogInfo::kWanted: return L"FRM_QUEST_WANTED";
    case tagQuestFullDialogInfo::kWantedComplete: return L"FRM_QUEST_WANTED_COMPLETE";
    case tagQuestFullDialogInfo::kBoard: return L"FRM_VILLAGE_BOARD";
    default: return nullptr;
  }
}

}  // namespace

QdQuestFullScreenDialog::QdQuestFullScreenDialog() { Clear(); }

void QdQuestFullScreenDialog::Clear() {
  m_iCurPage = 0;
  m_iLastPage = 0;
  m_kPages.clear();
  m_kContent = tagQuestFullDialogInfo();
  m_pkQuest = nullptr;
  m_pkDialog = nullptr;
}

void QdQuestFullScreenDialog::SetDialog(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest,
                                        const tagQuestDialog* pkDialog) {
  Clear();
  m_kContent = kInfo;
  m_pkQuest = pkQuest;
  m_pkDialog = pkDialog;
  if (m_kContent.iKind == tagQuestFullDialogInfo::kMovie) return;
  std::wstring kText = m_kContent.kText;
  Quest::lwQuestTextParser(kText, nullptr);
  m_kPages = QdLetterDialog::SplitTextPages(kText);
  m_iLastPage = m_kPages.empty() ? 0 : static_cast<int32_t>(m_kPages.size()) - 1;
  UpdateDialog();
}

void QdQuestFullScreenDialog::ShowBoard(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest,
                                        const tagQuestDialog* pkDialog) {
  if (pkQuest == nullptr || pkDialog == nullptr) return;
  m_kContent = kInfo;
  m_pkQuest = pkQuest;
  m_pkDialog = pkDialog;
  const wchar_t* pcWindow = BoardWindow(kInfo.iKind);
  XUI::CXUI_Wnd* pkWnd = pcWindow != nullptr ? FindOrOpen(pcWindow) : nullptr;
  if (pkWnd != nullptr) pkWnd->VVisible(true);
}

bool QdQuestFullScreenDialog::NextPage() {
  if (IsLastPage()) return false;
  ++m_iCurPage;
  UpdateDialog();
  return true;
}

std::wstring QdQuestFullScreenDialog::GetPageText() const {
  const auto kFound = m_kPages.find(m_iCurPage);
  return kFound != m_kPages.end() ? kFound->second : std::wstring();
}

void QdQuestFullScreenDialog::UpdateDialog() {
  XUI::CXUI_Wnd* pkWnd = FindOrOpen(L"FRM_QUEST_FULLSCREEN");
  if (pkWnd == nullptr) return;
  pkWnd->VVisible(true);
  if (XUI::CXUI_Wnd* pkEnter = pkWnd->GetControl(L"IMG_ENTER")) pkEnter->VVisible(!IsLastPage());
  if (m_pkDialog != nullptr && m_pkDialog->iType == kCompleteDialog) {
    m_iSelect1 = 0;
    m_iSelect2 = 0;
  }
}
