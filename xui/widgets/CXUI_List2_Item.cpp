#include "xui/widgets/CXUI_List2_Item.h"

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

CXUI_List2_Item::~CXUI_List2_Item() { delete window_; }

}  // namespace XUI
