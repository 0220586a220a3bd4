#pragma once
// The dressing of the mission windows: the defended unit's hit-point bar,
// the cards' recommended quests, the grayed level pictures of a card, the
// repeated-play bonus texts and the mission pictures.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

// The bonus multiplier of a play count: 1.0 up to 1, a tenth more per play
// up to 14, 2.5 from 15 on.
float GetPlayCountScale(int32_t iPlayCount);
// The window (the hit-point bar window when null) keeps the unit in its
// bar and shows the current mission's defence picture.
void SetMissionDefenceHp(const Kt::GUID& kUnit, XUI::CXUI_Wnd* pkWindow);
// Each card's quest lines show the running quests the card would advance,
// filled from the bottom line up; the card's counters follow.
void MissionUISetQuest(XUI::CXUI_Wnd* pkWindow);
// The level pictures gray when the mission does not offer the level slot.
void SetMissionGray(XUI::CXUI_Wnd* pkWindow, int32_t iMissionNo, int32_t iSlot);
// The bonus texts of the player's next plays of the mission.
void ShowMissionPlayCount(XUI::CXUI_Wnd* pkWindow);
// The player has played the mission again.
bool GetMissionExpUI(int32_t iMissionNo);
// The picture path the mission picture table gives the number, or the
// default mission picture.
std::string GetMissionImgPath(int32_t iPathNo);
