#pragma once
// Script functions of the new-quest notice: the quests the player may take
// now (of a level, following a quest, or all), the notice's two buttons for
// scenario quests and the others, and the questions its scripts ask every
// tick.
#include <cstdint>
#include <map>

struct lua_State;
class QdQuestInfo;
class lwUIWnd;

namespace NewQuestNoticeGlobals {

void Register(lua_State* L);

// Mode 0: quests of the player's own level; 1: quests following the quest
// iValue; any other: every quest the player may take now. Scenario quests
// (type 2) alone with bScenario. Quests 901 to 903 never; none without a
// player.
std::map<int32_t, const QdQuestInfo*> BuildNewQuestList(int32_t iMode, int32_t iValue, bool bScenario);
// "FRM_NEW_QUEST_NOTICE" with its button 0 for scenario quests and 1 for
// the others, each shown when the list holds such quests; nothing for an
// empty list.
void CheckNewQuestNfy(int32_t iMode, int32_t iValue);
// "SFRM_NEW_QUEST" lists the quests, scenario quests only with bScenario:
// each item its quest, its title (its group's name for its turn), its
// remote-accept button grey unless the quest allows it. An empty list is
// told in a message box.
void CallQuestNfyUI(int32_t iMode, int32_t iValue, bool bScenario);
bool OnTickCheckQuestModify(int32_t iMode, int32_t iValue, bool bScenario);
// Some quest of the list may be taken from afar.
bool CheckRemoteAcceptQuest(int32_t iMode, int32_t iValue, bool bScenario);
// An item of the list "SFRM_NEW_QUEST" chosen: its mark alone, its quest
// for the detail button beside the list; hovered: marked unless chosen.
void OnClickQuestNfyListItem(lwUIWnd kItem);
void OnOverQuestNfyListItem(lwUIWnd kItem);
// An item of a quest in a group shows its title and its group's name in
// turn, each for the interval in seconds.
void OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd kItem, float fInterval);
// The detail button's quest opened in the quest page of the book, the list
// window closed; the book's list scrolled to the quest.
void OnClickDetailQuestView(lwUIWnd kDetail);
// The map an item's quest belongs to: here (icon in colour) or elsewhere.
void CallToolTip_NearQuestIcon(lwUIWnd kIcon);

}  // namespace NewQuestNoticeGlobals
