#pragma once
// The player's quests in progress ("QUEST_LIST_PANNEL"): scenario quests in
// one list, the others under headers of their groups in another, each line
// with its highlight and the box that follows it in the mini list; the
// selected quest shows in the info panel "MY_QUEST_INFO". The counters show
// the quests of each kind against 3 and 10.
#include <cstdint>

#include "client/features/quest/QdQuestUI.h"

class QdQuestInfo;
struct tagUserQuestState;

class QdQUI_IngQuestList : public QdQuestUI {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new QdQUI_IngQuestList; }

  void Show(int32_t iQuestNo);
  void Build();
  // Nothing when the quest is selected already.
  void SelectQuest(int32_t iQuestNo);
  // Follows or lets go the box's quest; a refusal is told in the chat log.
  void OnCheckBoxClick(XUI::CXUI_Wnd* pkWnd);
  void UpdateLine(XUI::CXUI_Wnd* pkLine, const tagUserQuestState& kState, const QdQuestInfo* pkQuest);
  int32_t SelectedQuest() const { return m_iSelected; }

 private:
  void ChooseSelected();
  void AddLine(XUI::CXUI_Wnd& kScenarioList, XUI::CXUI_Wnd& kNormalList, const tagUserQuestState& kState,
               const QdQuestInfo& kQuest, int32_t& iScenarios, int32_t& iNormals);
  void RedrawLine(XUI::CXUI_Wnd* pkLine);

  int32_t m_iSelected = 0;
};
