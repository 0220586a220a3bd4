#pragma once
// The special unlock window: an unlock item opens it, the player places
// locked equipment, the try button spins the view and sends the request
// at the end of the spin, and a success flashes and names the item in the
// chat log. The two items live in the window data registry.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct SItemPos;
struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}
namespace lwUseUnlockItem {
class QdUIData_UseUnlockItem;
}

namespace UnlockItemWnd {

// The window's owner state.
enum EState : int32_t { IDLE = 0, SPINNING = 1, SENT = 2, FLASHING = 3 };

// The item-use code's hand-off of a used unlock item (use kind 200).
void UseSpecialUnlockItem(const SItemPos& kPosition);
void CallSpecialUnlockUI(const SItemPos& kPosition);
// The item the player chose while the window is open.
void RegSpecialUnlockTarget(const SItemPos& kPosition);
bool CheckSpecialUnlockItems(const lwUseUnlockItem::QdUIData_UseUnlockItem& kHolder);
void StartSpecialUnlockEffect(XUI::CXUI_Wnd& kWindow);

void OnClickSpecialUnlockUIAction(lwUIWnd kButton);
void OnUpdateSpecialUnlockUI(lwUIWnd kWindow);
void OnCloseSpecialUnlockUI(lwUIWnd kWindow);
// The answer 17772.
void RecvSpecialUnlockResult(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace UnlockItemWnd
