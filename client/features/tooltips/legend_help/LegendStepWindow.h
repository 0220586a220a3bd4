#pragma once
// Writes one legend step into a window of the help: its number, its how-to
// button, the three item icons, the counts needed and the count windows
// whose scripts show the counts held.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}
struct SLegendMakeStep;

namespace legendstep {

// The item number as the window's 4-byte custom data.
void SetItemNo(XUI::CXUI_Wnd& kWnd, int32_t iItemNo);

// Missing children are skipped; an icon, count or held-count group is
// written only when all three of its windows are there.
void Fill(XUI::CXUI_Wnd& kWnd, const SLegendMakeStep& kStep);
// The step's kind and its two extra values (12 bytes), which the how-to
// action of a step row reads.
void SetHowToData(XUI::CXUI_Wnd& kWnd, const SLegendMakeStep& kStep);

}  // namespace legendstep
