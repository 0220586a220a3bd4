#pragma once
// The event view window: the chain of requests that fills it, its two lists
// of running events and coupon events, the shown entry with its rewards,
// and the reward claim.
#include <cstdint>
#include <string>

#include "base/text/PackedTime.h"
#include "base/text/Stream.h"

struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace EventView {

enum EEventKind : int32_t { kEventKind = 0, kCouponKind = 1 };

// Types 86, 17162 and 17164 as the dispatcher forwards them.
void ProcessEventViewPacket(uint16_t usType, Kt::Stream& kPacket);
// Fills both lists; the lowest running event's number, 0 without one.
uint32_t BuildEventLists(XUI::CXUI_Wnd& kWindow);
// Shows the entry of that number and kind; false when it is not found or
// the window lacks a part.
bool ShowEventInfo(uint32_t iNumber, XUI::CXUI_Wnd& kWindow, int32_t iKind);
// "year-month-day hour:minute", no leading zeros.
std::wstring FormatEventDate(const Kt::PackedTime& kTime);
void RegisterScripts(lua_State* L);

}  // namespace EventView
