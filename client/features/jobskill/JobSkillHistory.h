#pragma once
// The creation history strip of the crafting window: the save indices the
// server last sent (packet 20040), kept until the program ends, shown ten
// positions long through the window's history slots.
#include <cstdint>
#include <deque>

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

constexpr uint16_t PT_M_C_NFY_JOBSKILL3_HISTORYITEM = 20040;

extern std::deque<int32_t> g_kJS3History;
extern int32_t g_iJS3HistoryOffset;

// The body after the type: uint32 count, then count int32 save indices; a
// count past 0x7fffffff or a short body keeps the history.
void OnRecvCreateHistory(Kt::Stream& kPacket);
// Scrolls by step positions; 0 goes back to the start.
void OnHistoryItemChangePage(XUI::CXUI_Wnd* pkWindow, int32_t iStep);
