#pragma once
// The big map's object list: a window of the map's NPCs, three to a row,
// each with its icon and name, and the search target the minimap
// "MiniMap_Whole" marks when one is pointed at. Every function does nothing
// without that minimap.
#include <vector>

#include "client/features/maps/QdAlwaysMiniMap.h"

struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace MiniMapObjectList {

// Under the window given, else under the open big map.
void Call(XUI::CXUI_Wnd* pkWindow);
void Close();
void ClearIconInfo();
// The slot's id (its custom data) becomes the search target; a click then
// teleports there in centre-map mode.
void OnOverItem(XUI::CXUI_Wnd* pkSlot);
void OnClickItem(XUI::CXUI_Wnd* pkSlot);
bool ShowObjectList(XUI::CXUI_Wnd* pkAnchor, const std::vector<QdAlwaysMiniMap::SObjectListEntry>& kList);
// The loaded world's NPCs kept on the minimap, listed under the window.
void ShowWorldNpcList(XUI::CXUI_Wnd* pkWindow);
void FillActorSlot(XUI::CXUI_Wnd& kSlot, const QdAlwaysMiniMap::SObjectListEntry& kEntry);

void Register(lua_State* L);

}  // namespace MiniMapObjectList
