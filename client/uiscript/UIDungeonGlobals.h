#pragma once
// Entering instanced dungeons: the list of open dungeon parties with
// joining and sorting, and leaving an instance dungeon.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/uiscript/SDungeonPartyInfo.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

namespace UIDungeonGlobals {

constexpr uint16_t kPartyListPacket = 21252;
constexpr uint16_t kJoinPartyPacket = 21255;

using PartyMap = std::map<uint16_t, std::vector<SDungeonPartyInfo>>;

void Register(lua_State* L);

// The body of packet 21252 after the type: the owner, the list kind and
// the parties by channel. False (nothing kept) when a count exceeds what
// the packet holds or a record ends early.
bool ReadPartyListPacket(Kt::Stream& packet, Kt::GUID& owner, int32_t& kind, PartyMap& parties);
void FillDungeonPartyList(const Kt::GUID& owner, const PartyMap& parties);
void AddDungeonPartyItem(XUI::CXUI_List* list, uint16_t channel, const SDungeonPartyInfo& record);
// Sets a child's text; nothing without the window, the ID or the child.
void SetControlText(XUI::CXUI_Wnd* window, const wchar_t* id, const wchar_t* text);

void OnEnterDungeonParty(lwUIWnd window);
void OnSortDungeonPartyList(lwUIWnd window, int32_t kind);
void ReqExitInstanceDungeon();

}  // namespace UIDungeonGlobals
