#pragma once
// The guide over the additional bag's rows the player has not opened: the
// worn pet and the two worn value items open rows by their ability 12110.
namespace XUI {
class CXUI_Wnd;
}

// Missing frames end it silently; all 24 extra slots open hide the guide.
void UpdateExtendInvGuide(XUI::CXUI_Wnd* window);
