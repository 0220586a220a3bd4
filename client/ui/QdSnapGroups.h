#pragma once
// The snap groups: the open windows of each group, and the layouts saved
// for restoring (also through a byte stream, for the quest list).
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "base/text/Stream.h"

namespace XUI {
class CXUI_Wnd;
}

void GetSnapGroupMembers(int32_t iGroup, std::list<std::wstring>& kOut);
void RegistSnapGroupMember(int32_t iGroup, const std::wstring& kID);
void UnregistSnapGroupMember(int32_t iGroup, const std::wstring& kID);
void SaveSnapGroup(int32_t iGroup);
void RestoreSnapGroup(int32_t iGroup);
void WriteSnapGroup(int32_t iGroup, Kt::Stream& kStream);
// A layout already saved for the group stays; a bad stream restores it alone.
void ReadSnapGroup(int32_t iGroup, Kt::Stream& kStream);
// Forgets every group and saved layout.
void ClearSnapGroups();

// The open window of an id, or null: the window manager's active windows
// unless a finder is set (tests set their own; an empty finder restores).
using SnapWindowFinder = std::function<XUI::CXUI_Wnd*(const std::wstring& kID)>;
void SetSnapWindowFinder(SnapWindowFinder kFinder);
XUI::CXUI_Wnd* FindSnapOpenWnd(const std::wstring& kID);

// What the quest order needs of a window's quest: the local player's state
// of it and its definition's type and ordering value.
struct SnapQuestEntry {
  uint8_t uiState = 0;
  int32_t iType = 0;
  int32_t iOrder = 0;
};
// The entry of a quest number; false when the player has no record of the
// quest or it has no definition. The quest list sets it.
using SnapQuestLookup = std::function<bool(int32_t iQuestNo, SnapQuestEntry& kOut)>;
void SetSnapQuestLookup(SnapQuestLookup kLookup);
// Windows carry their quest number in 4 bytes of custom data. Windows
// without a complete entry come first; then finished quests (state 0xF0),
// then quests of type 2, then the smaller ordering value.
bool SnapQuestBefore(const XUI::CXUI_Wnd* pkFirst, const XUI::CXUI_Wnd* pkSecond);
// Stable: windows that compare equal keep their order.
void SortBySnapQuestOrder(std::list<std::wstring>& kIDs);
