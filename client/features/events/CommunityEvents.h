#pragma once
// Community events: the list of open events, the event the player is in,
// the test whether the player may enter an event, the entry request and the
// event's course as the server reports it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/features/events/SCommunityEventDef.h"

class CUnit;
struct lua_State;

namespace Kt {
class Stream;
}

// The event the player is in; 0 before any.
extern int32_t g_iCommunityEventNo;
extern std::vector<int32_t> g_kOpenCommunityEvents;

namespace communityevent {

// Why the unit may not enter; 0 when it may.
enum EConditionBit : uint32_t {
  LOW_LEVEL = 0x1,
  HIGH_LEVEL = 0x2,
  SMALL_GROUP = 0x4,
  CLASS_A = 0x8,
  CLASS_B = 0x10,
  NOT_BEGUN = 0x20,
  ENDED = 0x40,
  NOT_TODAY = 0x80,
  QUEST = 0x100,
  ITEM = 0x200,
  UNTESTABLE = 0x8000,
};

// Open events, events the player may enter, events it may not.
using EventGroups = std::map<int32_t, std::vector<SCommunityEventDef>>;

}  // namespace communityevent

// Fewer members in the unit's expedition, else its party, than the minimum;
// alone, any minimum above 1.
bool CommunityEventGroupTooSmall(const CUnit& kUnit, int32_t iMinimum);
bool FindCommunityEventDef(int32_t iEventNo, SCommunityEventDef& kOut);
bool GetCurCommunityEventDef(SCommunityEventDef& kOut);
uint32_t CheckCommunityEventCondition(CUnit* pkUnit, const SCommunityEventDef& kDef);
// Personal refusals before date refusals; an untestable one shows nothing.
void ShowCommunityEventConditionMsg(uint32_t uiMask);
void SendReqCommunityEventEnter(int32_t iEventNo);
void SendReqEventProgressInfo();
// Needs the table and the player; else the groups stay empty.
void BuildCommunityEventGroups(communityevent::EventGroups& kOut);
// The red colour shadow on every shown member of the player's group.
void AttachCommunityEventColorShadow();
// After any pilot's death: the event's failure window when the player's
// whole group is down on an event ground.
void CheckCommunityEventWipe();
// The warning of a defence's time left: minutes, seconds, then the notice
// naming the monster.
std::wstring CommunityEventDefenceLine(uint32_t uiSeconds, const std::wstring& kMonster);
// True for the types it handles.
bool RecvCommunityEventPacket(uint16_t usType, Kt::Stream& kPacket);
void RegisterCommunityEventScript(lua_State* L);
