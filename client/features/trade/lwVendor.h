#pragma once
// The personal shop's script functions and its packet handler.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace Kt {
class Stream;
}
struct lua_State;

namespace lwVendor {

void Register(lua_State* L);

void RequestVendorCreate(lwWString kTitle);
void OnOverVendorItemToolTip(lwUIWnd kWnd);
void DrawVendorItemIcon(lwUIWnd kWnd);
bool SetPrice(lwUIWnd kWnd);
void VendorBuyOK(lwUIWnd kButton);
bool CheckVendorRemainTime();
bool CheckVendorGround();

}  // namespace lwVendor

// Types 16173, 16174, 16178, 16182, 16186, 16188, and 16117 after the market.
void RecvVendorPacket(uint16_t wType, Kt::Stream& kPacket);
