#pragma once
// One quest in one of its dialogs ("FORM_QUEST_INFO"): title, explanation,
// objectives with the player's progress, rewards and answer buttons, stacked
// top to bottom in the first item of "QUEST_LIST". Shown in the player's
// quest list (info mode) and as the panel of a conversation's dialog. The
// quest is looked up on every refresh, never kept.
#include <cstdint>

#include "client/features/quest/QdQuestUI.h"
#include "rules/quest/tagUserQuestState.h"

class CUnit;
class QdQuestInfo;
struct tagQuestDialog;
struct tagQuestRewardSet;

class QdQUI_QuestDialog : public QdQuestUI {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new QdQUI_QuestDialog; }

  // A quest of the player's list (info mode; its INFO dialog is found), or
  // a dialog a conversation opened.
  void Show(bool bInfoMode, int32_t iQuestNo, int32_t iDialogId);
  void UpdateControl();
  // True when the player has the quest in progress.
  bool UpdateQuestState(int32_t iQuestNo);
  void ClearDialog();
  // The reward the player chose in set 1 or 2 of a completion dialog,
  // counted from 1.
  bool OnRewardItemSelected_From_QuestInfo(int32_t iSetNo, uint32_t uiChoice);
  void GiveUpShownQuest();

  int32_t ShownQuestNo() const { return m_sQuestID; }
  int32_t ShownDialogId() const { return m_sDialogID; }

 private:
  bool UpdateShareButton(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateTitle(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateContents(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateObjectives(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateReward(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateRewardIcon(int32_t iSetNo, const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                        XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateSkillReward(const QdQuestInfo& kQuest, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateChangeLevel(const QdQuestInfo& kQuest, XUI::CXUI_Wnd& kItem, int32_t& iY);
  bool UpdateAnswerButtons(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem,
                           int32_t& iY);

  bool m_bInfoMode = false;
  int32_t m_sQuestID = 0;
  int32_t m_sDialogID = 0;
  tagUserQuestState m_kState;
};
