#pragma once
// Script functions of the quest windows that stand on the quest manager: the
// quest talk request of a selective list, the answer chosen in a quest
// dialog, whether a quest may show in the
// in-progress list, fitted window texts, the realm quest request, and a
// quest shared with the party or completed from afar.
#include <cstdint>

struct lua_State;
class lwGUID;
class lwUIWnd;
class lwWString;

namespace QuestListGlobals {

constexpr uint16_t PT_C_M_REQ_QUEST_TALK = 12435;
constexpr uint16_t PT_C_M_REQ_REALM_QUEST_INFO = 19504;

void Register(lua_State* L);

void OnQuestItemSelected_From_SelectiveQuestList(int32_t iQuestNo, lwGUID kNpc, bool bRemoteAccept);
// The answer to the dialog shown, with the rewards chosen; refused while a
// needed reward is not chosen.
void OnItemSelected_From_QuestInfo(lwUIWnd kWnd, int32_t iNextDialog);
// The reward the player picked in the conversation's quest panel, marked
// with the set's highlight over the picked frame.
void OnRewardItemSelected_From_QuestInfo(lwUIWnd kWnd, int32_t iSetNo, int32_t iChoice);
// The quest list window: closed by 0 while it shows, else opened and
// rebuilt with the quest selected.
void Show_IngQuestInterface(int32_t iQuestNo);
// The line's quest, from its custom data, shown in the open quest list.
void OnQuestItemSelected_From_MyQuestList(lwUIWnd kWnd);
void OnCheckBoxClick_From_MyQuestList(lwUIWnd kWnd);
// The mini list: how many quests it follows, its state applied again, and
// its windows' places kept and put back.
int32_t Get_MiniQuestList_ShowCount();
void OnShowMiniQuestList();
// The hovered item's quest, from its four bytes of custom data, told in the
// quick info beside it.
void CallQuestMiniIngToolTip(lwUIWnd kWnd);
void SaveMiniIngQuestSnapInfo();
void LoadMiniIngQuestSnapInfo();
bool IsCanShowIngQuestList(int32_t iQuestNo);
void SetCutedTextLimitLength(lwUIWnd kWnd, lwWString kText, lwWString kSuffix, int32_t iWidth);
void SendReqRealmQuestInfo(const char* pcEventID);
// The level a reward window holds (text 460098), as a tooltip at it; a
// level of 0 shows nothing.
void OnCallQuestRewardLevelToolTip(lwUIWnd kWnd);
// The give-up box said yes: the in-progress list's shown quest is given
// up, with its sound, and the new-quest list closes.
void OnGiveUpQuestConfirmed();
// The button's quest shared with the party (12554), when the quest may be
// shared, the party has another member and the player is on the quest;
// each refusal is told in the chat's box lines.
void ReqQuestShareToParty(lwUIWnd kWnd);
// The button's quest completed from afar (12558) when it allows that; the
// daily kinds are refused, and told, on grounds that forbid it.
void ReqQuestRemoteComplete(lwUIWnd kWnd);

}  // namespace QuestListGlobals
