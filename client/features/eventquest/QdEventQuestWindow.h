#pragma once
// The event quest's windows: the information window "FRM_EVENT_QUEST"
// (title, prologue, information, reward line and seven reward slots) and
// the small button "BTN_EVENT_QUEST_MINI".
#include <string>

namespace XUI {
class CXUI_Wnd;
}
struct SEventQuestItem;

class QdEventQuestWindow {
 public:
  // The button and the window in line with the event quest's state.
  static void CheckEventQuest();
  // Shows or refreshes the information window; once complete, a chat line
  // says so instead.
  static void CallEventQuestInfoUI();

 private:
  static void ShowEventQuestMiniButton();
  static void SetEventQuestListText(XUI::CXUI_Wnd* pkList, const std::wstring& kText);
  static void SetEventQuestRewardSlot(XUI::CXUI_Wnd& kWindow, int iIndex, const SEventQuestItem& kReward);
};
