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

// The quest order of two windows (true when the first comes first); the
// quest list sets it. Without one the order stays.
using SnapQuestOrder = std::function<bool(XUI::CXUI_Wnd* pkFirst, XUI::CXUI_Wnd* pkSecond)>;
void SetSnapQuestOrder(SnapQuestOrder kOrder);
void SortBySnapQuestOrder(std::list<std::wstring>& kIDs);
