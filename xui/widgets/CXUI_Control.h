#pragma once
// Base of the controls (button, edit): a window with nothing added.
#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Control : public CXUI_Wnd {};

}  // namespace XUI
