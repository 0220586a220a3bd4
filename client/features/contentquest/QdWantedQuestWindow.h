#pragma once
// The wanted quests about named monsters in "FRM_WANTED_QUEST": one item
// per quest with its monster's name, state and clear progress, the selected
// quest's rewards and texts, the button that announces a quest to take or
// report, and the build, accept and report requests.
#include <cstdint>
#include <vector>

#include "client/uiscript/lwUIWnd.h"

struct tagQuestDialog;

class QdWantedQuestWindow {
 public:
  static constexpr uint16_t PT_C_M_REQ_BUILD_WANTED_QUEST = 15128;
  static constexpr uint16_t PT_C_M_REQ_ACCEPT_WANTED_QUEST = 15129;
  static constexpr uint16_t PT_C_M_REQ_REPORT_WANTED_QUEST = 15130;
  static constexpr int32_t kWantedType = 13;

  static bool IsCanBuildWantedQuest();
  static bool IsCanRunWantedQuest();
  // Every quest completed; true for an empty list.
  static bool IsAllQuestCompleted(const std::vector<int32_t>& kQuests);
  // Some quest to accept or to report.
  static bool HasActionableQuest(const std::vector<int32_t>& kQuests);

  static void CallWantedQuestUI();
  static void CallWantedQuestBtn(bool bFlash);
  static void SelectWantedQuest(lwUIWnd kItem);
  static void SendReqBuildWantedQuest();
  static void SendReqWantedQuestFunc();
  // No item selected, as at start.
  static void Reset() { s_iSelected = 0; }

 private:
  static void ShowWantedQuestWindow(std::vector<int32_t> kQuests);
  // False when the item or its monster is missing: the rebuild stops.
  static bool FillItem(XUI::CXUI_Wnd& kWindow, int32_t iIndex, int32_t iQuestNo);
  static void SetMonsterIcon(XUI::CXUI_Wnd& kIcon, int32_t iMonsterNo);
  // The quest's monster in the view "QuestWanted", posed by the dialog's
  // first entry.
  static void ShowWantedActor(const tagQuestDialog& kDialog);
  static void FillRewards(XUI::CXUI_Wnd& kWindow, int32_t iQuestNo, int32_t iRewardItem, int32_t iCount);

  // The item last selected; 0 after every rebuild.
  static int32_t s_iSelected;
};
