#pragma once
// The crafting window's results and creation: the row of possible results
// follows every change of the recipe or the materials, the OK action
// gathers the result slots into the centre, the request (20042) goes out
// once 0.9 s later, and the server's answer (20043) shows the made item or
// warns and reselects.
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
// The recipe whose result row the next tick rebuilds; 0: none.
extern int32_t g_iJS3PendingRecipe;
// The row was sent to the centre and the rebuild waits for it.
extern bool g_bJS3Collapsed;

void SetPendingPreview(int32_t iRecipeNo);
// The recipe's possible results for the registered materials, fanning out
// from the centre of "DMY_TRG_ITEM".
void BuildResultSlots(XUI::CXUI_Wnd* pkWindow, int32_t iRecipeNo);
// Every frame: a changed row collapses into the centre, then is rebuilt.
void JobSkillItem3Tick(XUI::CXUI_Wnd* pkWindow);

// The image of a result's share of the recipe's total rate, through the
// script's "Get_JS3ResultRateUVIdx" (capped at 6).
std::wstring GetResultRateImage(int32_t iRecipeNo, int32_t iRate);
void JobSkillItem3DoActionCreateItem(XUI::CXUI_Wnd* pkWindow);
// Adds the frame time; past 0.9 s the request is sent, once.
void JobSkillItem3UpdateSendCreateItem(XUI::CXUI_Wnd* pkWindow, float fFrameTime);
void SendCreateItem();
void OnRecvCreateResult(Kt::Stream& kPacket);
