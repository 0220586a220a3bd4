#pragma once
// The program-wide chat filters (which log list shows which modes) and the
// notice level colours. Main thread only; the chat scripts fill both when
// the chat windows are set up.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/chat/ChatTypes.h"

namespace XUI {
class CXUI_Wnd;
}

namespace QdChatMgrUtil {

// The chat's windows in the program's window manager: any active one of
// the id, and one that is active and not closed; null without a manager.
XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId);
XUI::CXUI_Wnd* FindOpenWindow(const wchar_t* pcId);

using FilterMap = std::map<int32_t, SChatFilter>;
using NoticeLevelMap = std::map<int32_t, SNoticeLevelColor>;

// Mode 0 to 64: sets (clears) bit mode mod 32 of the filter, creating the
// filter when it is missing; a non-empty list id replaces the filter's.
void ChatFilterAdd(int32_t filterId, uint8_t mode, const std::wstring& listId);
void ChatFilterDel(int32_t filterId, uint8_t mode, const std::wstring& listId);
void ChatFilterClear();
const FilterMap& ChatFilters();
// Empties the list control of every filter in the chat output and the
// system output, open or kept closed for their next call.
void ClearFilterLists();

// Lays out "ChatBar", "ChatOut" and "SysChatOut" for a preset's size at
// (x, y) (the chat bar's place; moved only with bMove), after the chat
// station; stops at the first window or control it needs that is missing.
void LayoutChatWindows(int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, bool bMove);

// A level already present keeps its first colours.
void NoticeLevelColor_Add(int32_t level, uint32_t firstColor, uint32_t secondColor, uint8_t flag);
void NoticeLevelColor_Clear();
// The level's colours, level 0's when the level has none; null when
// neither is registered.
const SNoticeLevelColor* FindNoticeLevelColor(int32_t level);

}  // namespace QdChatMgrUtil
