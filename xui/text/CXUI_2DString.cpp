/*
 * Answers every pick with false, leaving the output character untouched.
 */
#include "xui/text/CXUI_2DString.h"

namespace XUI {

bool CXUI_2DString::PickChar(int32_t, int32_t, tagStyleChar&) { return false; }

}  // namespace XUI
