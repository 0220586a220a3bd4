#pragma once
// What the content-quest windows share on screen: a quest's line in a list
// (title with its state, colours, image cell, grey drawing, stars) and the
// information panel beside the list (title, description, rewards, buttons).
#include <cstdint>
#include <string>

class CUnit;

namespace XUI {
class CXUI_Wnd;
}

class QdContentQuestView {
 public:
  static constexpr uint32_t kDefaultColor = 0xFF52322E;
  static constexpr uint32_t kSelectedColor = 0xFFFFF1B2;
  static constexpr int kRewardSlots = 8;
  static constexpr int32_t kHiddenText = 401027;

  // A control missing from the layout is skipped.
  static void SetControlText(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcID, const std::wstring& kText);
  // The announcing buttons' blinking, passed to the children.
  static void Blink(XUI::CXUI_Wnd& kButton);
  static void SetQuestListItem(XUI::CXUI_Wnd* pkItem, int32_t iQuestNo, int32_t iState, bool bSelected, bool bShown);
  static void SetQuestInfoPanel(const CUnit* pkPlayer, XUI::CXUI_Wnd* pkWindow, int32_t iQuestNo, int32_t iState,
                                bool bShown, bool bShowReward);

 private:
  static void SetInfoTitle(XUI::CXUI_Wnd& kWindow, const class QdQuestInfo* pkQuest, bool bShown);
  static void SetInfoText(XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest, bool bShown);
  static void SetRewardTitle(const CUnit* pkPlayer, XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest,
                             bool bShowReward);
  static void SetRewardSlots(const CUnit* pkPlayer, XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest,
                             bool bShowReward);
  static void SetButtons(XUI::CXUI_Wnd& kWindow, int32_t iState, bool bShown);
};
