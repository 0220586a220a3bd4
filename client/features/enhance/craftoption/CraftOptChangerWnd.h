#pragma once
// The craft option changer: the placed equipment's four soul option sets
// are rolled again for soul items (use kind 104), as many as its rarity
// grade costs. The action button spins the view, the request goes at the
// end of the spin, and the answer shows the new options beside the old.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

class QdBase_Item;
class SEnchantInfo;
struct SItemPos;
struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

namespace CraftOptChangerWnd {

// The window's owner state.
enum EState : int32_t { IDLE = 0, SPINNING = 1, FLASHING = 2 };

// Opens or refreshes the window for the item at the position; the empty
// position opens it empty.
void RegSoulOptionItem(const SItemPos& kPosition);
// 0, or the code whose warning is text code + 5813.
int32_t FillSoulOptionWnd(XUI::CXUI_Wnd& kWindow, const SItemPos& kPosition, const QdBase_Item& kItem,
                          bool bResult);
int32_t CheckSoulOptionChange(const SItemPos& kTarget, const SItemPos& kSoul);
void ApplySoulOptionChangeResult(const SEnchantInfo& kInfo);
// The answer 17762.
void RecvSoulOptionChangePacket(uint16_t usType, Kt::Stream& kPacket);

void OnClickCraftOptChangeAction(lwUIWnd kButton);
void OnEffectViewAndSending(lwUIWnd kWindow);
void CloseCraftOptChanger(lwUIWnd kWindow);
void UnRegCraftOptItem(lwUIWnd kWindow);

void RegisterScript(lua_State* L);

}  // namespace CraftOptChangerWnd
