#include "xui/widgets/CXUI_List2_Item.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndDisposal.h"

namespace XUI {

CXUI_List2_Item::~CXUI_List2_Item() { WndDisposal::Dispose(window_); }

}  // namespace XUI
