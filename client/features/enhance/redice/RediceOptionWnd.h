#pragma once
// The redice option window: a pet item placed in it, the redice item to
// spend found in the bags, a "Progress" animation at whose end the request
// goes out, and the answer's new options beside the old ones after a
// "Success" animation. Its step and animation frame also play the pet
// dyeing effect, which sends nothing.
#include <cstdint>

#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"

class CItemDef;
class QdBase_Item;
struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

namespace RediceOptionWnd {

enum EStep : int32_t { IDLE = 0, TRYING = 1, SUCCESS_SHOWN = 2, FINISHED = 3 };

int32_t Step();

// One row per option line (name, and value when a definition is given);
// the new column's names and values also go to the chat log.
void FillRediceOptionColumn(XUI::CXUI_Wnd& kWindow, const QdBase_Item& kItem, const CItemDef* pkDef,
                            const CONT_OPTION_SLOT_ABIL& kLines, bool bRight);

// The item use of a redice item: opens the window, or closes the open one
// unless a try runs.
void CallRediceItemUI();
bool RediceOptionInit(lwUIWnd kWindow);
// The item chosen while the window is open; true when the window shows it.
bool RegRediceItem(const SItemPos& kPosition);
bool DoActionRediceOption();
void OnEffectViewAndSending_Redice(lwUIWnd kWindow);
void OnCloseRediceOption();
void InitDyeingEffect();
void UpdateDyeingEffect();
void SendRediceOption();
// The answer 17764.
void RecvRediceOptionResult(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace RediceOptionWnd
