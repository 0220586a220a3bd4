#pragma once
// The strategy defence's centre window: the red (team 1) and blue (team 2)
// defence points, handed to the client script's "SetDefencePoint" with the
// window's point controls.
namespace XUI {
class CXUI_Wnd;
}

namespace DefenceCenterInfo {

// Nothing without a window; a point control missing anywhere in the window
// is logged and passed on as an empty wrapper.
void DisplayStrategicPoint(XUI::CXUI_Wnd* pkWindow);
// The points of the active centre window and the guardians of the active
// install window, after every point notice.
void Refresh();

}  // namespace DefenceCenterInfo
