#pragma once
// The notifier's windows: the status window suggesting one achievement
// with the nearly done ones as icons, in a big and a small form; the list
// of the new level's achievements; the next-goal alerts and the info
// window they open; the completion pop-up's close.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// Fills and opens the status window when the player has a suggestion.
void CheckAchieveStatusNfy();
void SwitchAchieveStatus(XUI::CXUI_Wnd* pkStatus, bool bBig);
// The list of the last level-up check; closed when it is empty.
void OpenRecommandAchieveInfo();
// The next goal of the counter the clicked alert keeps.
void OpenAchievementInfo(XUI::CXUI_Wnd* pkAlert);
// After a change of a counter (61001 to 65000): an alert line for the goal
// after the one just reached.
void AddAchieveAlert(int32_t iAbilType);
// Closes the open pop-up and drops the head of the pop-up queue.
void CloseAchievePopup();
// The status window's remembered form (true: big).
bool& AchieveStatusBigForm();
