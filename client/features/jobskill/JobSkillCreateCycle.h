#pragma once
// The crafting window's creation: the OK action gathers the result slots
// into the centre, the request (20042) goes out once 0.9 s later, and the
// server's answer (20043) shows the made item or warns and reselects.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

constexpr uint16_t PT_C_M_REQ_JOBSKILL3_CREATEITEM = 20042;
constexpr uint16_t PT_M_C_ANS_JOBSKILL3_CREATEITEM = 20043;

// Seconds since the creation action started.
extern float g_fJS3SendTimer;

// The image of a result's share of the recipe's total rate, through the
// script's "Get_JS3ResultRateUVIdx" (capped at 6).
std::wstring GetResultRateImage(int32_t iRecipeNo, int32_t iRate);
void JobSkillItem3DoActionCreateItem(XUI::CXUI_Wnd* pkWindow);
// Adds the frame time; past 0.9 s the request is sent, once.
void JobSkillItem3UpdateSendCreateItem(XUI::CXUI_Wnd* pkWindow, float fFrameTime);
void SendCreateItem();
void OnRecvCreateResult(Kt::Stream& kPacket);
