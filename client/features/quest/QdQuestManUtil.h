#pragma once
// The mark an NPC shows: of its quests, the one whose state and type rank
// first; the title the quest windows show; and the quest windows found,
// opened and closed.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>

#include "client/features/quest/tagNPCQuestInfo.h"

class QdMyQuest;
class QdQuestInfo;

struct tagQuestFullDialogInfo;
namespace XUI {
class CXUI_Wnd;
}

namespace QdQuestManUtil {

// {mark value, quest number}; {0, 0} when no record ranks. Records whose
// quest does not load are logged and skipped.
std::pair<int32_t, int32_t> QuestOrderByState(const std::list<tagNPCQuestInfo>& kRecords);

// The local player's quest state; null without a player.
const QdMyQuest* PlayerQuests();

// The quest's title text; with the debug-text option on, a blank and the
// quest number follow.
std::wstring ShownTitle(const QdQuestInfo& kQuest);

// The record's speaker (its face id names the actor) in the UI model of
// the name, with its face animation; false without the model. With
// bPlaceCamera a camera position the record gives moves the view's camera
// there instead of standing the speaker at the view's place.
bool ShowModelSpeaker(const char* pcModel, const char* pcActor, const tagQuestFullDialogInfo& kRecord,
                      bool bPlaceCamera);

// The active window of the id, else one activated from its layout; null
// without either.
XUI::CXUI_Wnd* FindOrActivate(const std::wstring& kId);

// The number a window keeps in four bytes of custom data; 0 for a null
// window or data of another size.
int32_t CustomNumber(const XUI::CXUI_Wnd* pkWnd);

// Closes each open window of the list, in order.
void CloseWindows(std::initializer_list<const wchar_t*> kIds);

}  // namespace QdQuestManUtil

// Whether the local player has completed the quest; false without a player.
bool IsPlayerQuestDone(int32_t iQuestNo);
