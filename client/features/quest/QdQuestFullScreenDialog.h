#pragma once
// The conversation the quest manager shows in "FRM_QUEST_FULLSCREEN" (the
// wanted and board kinds in their own windows): the content, its text split
// into pages at each "%%", the page shown, and the rewards the player chose
// for the answer.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "client/features/quest/tagNpcFace.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"

class QdQuestInfo;
namespace XUI {
class CXUI_Wnd;
}
struct tagQuestDialog;

class QdQuestFullScreenDialog {
 public:
  QdQuestFullScreenDialog();

  void SetDialog(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest, const tagQuestDialog* pkDialog);
  void ShowBoard(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest, const tagQuestDialog* pkDialog);
  // False on the last page.
  bool NextPage();
  bool IsLastPage() const { return m_iCurPage == m_iLastPage; }
  void Clear();

  const tagQuestFullDialogInfo& GetContent() const { return m_kContent; }
  int32_t GetCurPage() const { return m_iCurPage; }
  int32_t GetLastPage() const { return m_iLastPage; }
  // The page shown; empty when the text has none.
  std::wstring GetPageText() const;
  const QdQuestInfo* ShownQuest() const { return m_pkQuest; }
  const tagQuestDialog* ShownDialog() const { return m_pkDialog; }
  // Whether the last refresh put up a talk menu.
  bool IsMenuShown() const { return m_bMenuShown; }
  // Reads the face table anew; a file that does not load keeps the old one.
  bool ParseXmlForNpcFace(const char* pcPath);
  // False, and an empty face, for an id not in the table.
  bool GetNpcFace(const std::wstring& kID, tagNpcFace& kOut) const;

  // 1-based entries of the two reward sets; 0 = none chosen.
  int32_t m_iSelect1 = 0;
  int32_t m_iSelect2 = 0;

 private:
  void UpdateDialog();
  void ShowTitle(XUI::CXUI_Wnd* pkWnd, bool bScenario) const;
  void ShowStitchImage(XUI::CXUI_Wnd* pkWnd) const;
  void ShowName(XUI::CXUI_Wnd* pkMain, bool bScenario) const;
  // The room the face leaves to the text.
  int32_t ShowFace(XUI::CXUI_Wnd* pkWnd, bool bScenario) const;
  void ShowContents(XUI::CXUI_Wnd* pkMain, bool bScenario, int32_t iFaceMargin) const;
  // Up to five actors of the conversation in the "QuestDepend" model.
  void ShowDependActors(XUI::CXUI_Wnd* pkWnd) const;
  // The quest dialog in "FRM_QUEST_REQ" for a prologue or completion.
  void ShowQuestPanel(XUI::CXUI_Wnd* pkWnd) const;
  bool ShowTalkMenu(XUI::CXUI_Wnd* pkWnd) const;

  int32_t m_iCurPage = 0;
  int32_t m_iLastPage = 0;
  tagQuestFullDialogInfo m_kContent;
  const QdQuestInfo* m_pkQuest = nullptr;
  const tagQuestDialog* m_pkDialog = nullptr;
  std::map<int32_t, std::wstring> m_kPages;
  bool m_bMenuShown = false;
  std::map<std::wstring, tagNpcFace> m_kFaces;
  mutable std::mutex m_kFaceLock;
};
