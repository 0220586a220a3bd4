#include "client/features/quest/QdQuestFullScreenDialog.h"

#include "client/features/quest/QdLetterDialog.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestTextParser.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdTextTypistWnd.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kScenarioQuest = 2;
constexpr int32_t kPrologDialog = 2;
constexpr int32_t kScenarioTextWidth = 600;
// The text keeps this much room for the face beside it; no face is shown yet.
constexpr int32_t kNoFaceTextMargin = 200;
constexpr int32_t kPlayerNameText = 401172;

XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

void Show(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd != nullptr) pkWnd->VVisible(bShow);
}

// The speaker as shown: the part in "[...]" of a name that has one, and
// the player's own name for "%name%".
std::wstring SpeakerName(std::wstring kName) {
  const size_t uiClose = kName.find(L']');
  if (uiClose != std::wstring::npos) {
    const size_t uiOpen = kName.find(L'[');
    const size_t uiFrom = uiOpen == std::wstring::npos || uiOpen > uiClose ? 0 : uiOpen + 1;
    kName = kName.substr(uiFrom, uiClose - uiFrom);
  }
  if (kName.find(L"%name%") == std::wstring::npos) return kName;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  std::wstring kText = TTW(kPlayerNameText);
  ReplaceAll(kText, L"#NAME#", Kt::vstring(pkPlayer != nullptr ? pkPlayer->GetName() : std::wstring()));
  return kText;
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
  m_bMenuShown = false;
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
  XUI::CXUI_Wnd* pkWnd = pcWindow != nullptr ? QdQuestMan::OpenQuestCompleteWindow(pcWindow) : nullptr;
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
  XUI::CXUI_Wnd* pkWnd = QdQuestMan::OpenQuestCompleteWindow(L"FRM_QUEST_FULLSCREEN");
  if (pkWnd == nullptr) return;
  const bool bScenario = m_pkQuest != nullptr && m_pkQuest->GetType() == kScenarioQuest;
  CallScript("OnSet_FullScreenUIShow", "SCENARIO", bScenario);
  pkWnd->VVisible(true);
  Show(pkWnd->GetControl(L"IMG_BLACK_BG_NORMAL"), false);
  Show(pkWnd->GetControl(L"IMG_BLACK_BG_SCENARIO"), bScenario);
  XUI::CXUI_Wnd* pkMain = pkWnd->GetControl(L"FRM_MAIN");
  for (const wchar_t* pcId : {L"FRM_MODEL", L"FRM_STITCH_IMAGE_BG", L"FRM_QUEST_REQ", L"FRM_GUILD_MENU", L"FRM_QUEST_MENU"})
    Show(pkWnd->GetControl(pcId), false);
  for (const wchar_t* pcId : {L"FRM_NAME_NORMAL", L"FRM_NAME_SCENARIO", L"IMG_NAME_BG_NORMAL"})
    Show(Child(pkMain, pcId), false);
  Show(pkWnd->GetControl(L"IMG_SKIP"), true);
  ShowName(pkMain, bScenario);
  ShowContents(pkMain, bScenario);
  ShowQuestPanel(pkWnd);
  pkWnd->SetInvalidate(true);
  m_bMenuShown = ShowTalkMenu(pkWnd);
  if (m_pkDialog != nullptr && m_pkDialog->iType == tagQuestFullDialogInfo::kComplete) {
    m_iSelect1 = 0;
    m_iSelect2 = 0;
  }
}

void QdQuestFullScreenDialog::ShowName(XUI::CXUI_Wnd* pkMain, bool bScenario) const {
  XUI::CXUI_Wnd* pkName = Child(pkMain, bScenario ? L"FRM_NAME_SCENARIO" : L"FRM_NAME_NORMAL");
  XUI::CXUI_Wnd* pkNameBg = Child(pkMain, L"IMG_NAME_BG_NORMAL");
  if (pkName == nullptr || Child(pkMain, L"FRM_NAME_NORMAL") == nullptr || pkNameBg == nullptr) return;
  const std::wstring kName = SpeakerName(m_kContent.kName);
  if (!kName.empty()) pkName->VSetText(kName);
  pkName->VVisible(!kName.empty());
  pkNameBg->VVisible(!kName.empty() && !bScenario);
}

void QdQuestFullScreenDialog::ShowContents(XUI::CXUI_Wnd* pkMain, bool bScenario) const {
  const std::wstring kPage = GetPageText();
  XUI::CXUI_Wnd* pkTextBg = Child(pkMain, L"FRM_TEXT_BG");
  XUI::CXUI_Wnd* pkText = Child(pkTextBg, L"FRM_TEXT");
  if (pkText != nullptr) {
    const int32_t iWidth =
        bScenario ? kScenarioTextWidth : pkMain->VGetSize().x - pkTextBg->Location().x - kNoFaceTextMargin;
    pkText->VSetSize(POINT2(iWidth, pkText->VGetSize().y), true);
    if (dynamic_cast<QdTextTypistWnd*>(pkText) != nullptr) pkText->VSetText(kPage);
  }
  CallScript("OnSet_FullScreenUIShow", "CONTENTS", !kPage.empty());
}

void QdQuestFullScreenDialog::ShowQuestPanel(XUI::CXUI_Wnd* pkWnd) const {
  auto* pkPanel = dynamic_cast<QdQUI_QuestDialog*>(pkWnd->GetControl(L"FRM_QUEST_REQ"));
  const int32_t iType = m_pkDialog != nullptr ? m_pkDialog->iType : 0;
  const bool bShown = pkPanel != nullptr && m_pkQuest != nullptr &&
                      (iType == kPrologDialog || iType == tagQuestFullDialogInfo::kComplete);
  if (bShown) pkPanel->Show(false, m_pkQuest->GetQuestID(), m_pkDialog->iDialogID);
  if (pkPanel != nullptr) pkPanel->VVisible(bShown);
  // The marker follows the pages with or without a panel in the layout.
  Show(pkWnd->GetControl(L"IMG_ENTER"), !IsLastPage());
  CallScript("OnSet_FullScreenUIShow", "INFO", bShown);
}

bool QdQuestFullScreenDialog::ShowTalkMenu(XUI::CXUI_Wnd* pkWnd) const {
  if (!IsLastPage()) {
    CallScript("OffAllSubMenu", lwUIWnd(pkWnd));
    return false;
  }
  const int32_t iKind = m_kContent.iKind;
  const wchar_t* pcMenu = iKind == tagQuestFullDialogInfo::kMenu        ? L"FRM_QUEST_MENU"
                          : iKind == tagQuestFullDialogInfo::kGuildMenu ? L"FRM_GUILD_MENU"
                                                                        : nullptr;
  if (pcMenu == nullptr) return CallScriptBool("ShowNpcTalkMenu", lwUIWnd(pkWnd), iKind, lwGUID(m_kContent.kGuid));
  XUI::CXUI_Wnd* pkMenu = pkWnd->GetControl(pcMenu);
  if (pkMenu == nullptr) return true;
  CallScript("OffAllSubMenu", lwUIWnd(pkWnd));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkMenu->GetControl(L"LIST_COMMAND"));
  if (pkList == nullptr || m_pkDialog == nullptr) return true;
  pkList->ClearList();
  for (const tagQuestSelect& kSelect : m_pkDialog->kSelectList)
    CallScript("AddTalkMenuItem", lwUIWnd(pkList), kSelect.iTextNo, kSelect.iSelectID, lwGUID(m_kContent.kGuid), false);
  if (m_pkDialog->kSelectList.empty()) return false;
  CallScript("CommonMenuSetter", lwUIWnd(pkMenu), lwUIWnd(pkList));
  return true;
}
