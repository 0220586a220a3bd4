#pragma once
// The NPCs of the book's world page: the list of the NPCs standing on a
// map, the details of a picked one, and the lookup the model preview uses.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/world/objects/tagNpcPlacement.h"

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

namespace QdBookNpcs {

// The NPC of the GUID on any map; false for the null GUID and for an NPC
// the world map does not know.
bool FindNpc(const Kt::GUID& kGuid, tagNpcPlacement& kOut);
// The map's NPCs that have a portrait, two a row; an NPC without a name
// string keeps its slot with an empty text and no GUID.
void FillNpcList(XUI::CXUI_List& kList, int32_t iMapNo);
// The picked entry's NPC on its page: name, description and portrait.
void OnClickBookNPC(XUI::CXUI_Wnd* pkEntry);

}  // namespace QdBookNpcs
