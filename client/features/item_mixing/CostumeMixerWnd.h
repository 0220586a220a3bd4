#pragma once
// The costume mixer, offered by an NPC: two costumes of one kind (and an
// optional third item) dropped on its slots, a 1.5 s mix, then the request;
// its answer shows the made costume.
#include <cstdint>
#include <string>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

class QdBase_Item;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}
namespace lwItemMix {
class QdUIData_CostumeMix;
}

void CallCostumeMixNpcMenu(lwGUID kNpc);
void CallCostumeMixUI(lwUIWnd kMenu);
void OnDragDropCostumeMixItem(lwUIWnd kIcon, int32_t iSlot);
void StartCostumeMixing(lwUIWnd kWindow);
void UpdateCostumeMixUI(lwUIWnd kWindow);

// Null takes the open mixer, and nothing happens without one.
void ResetCostumeMixerUI(XUI::CXUI_Wnd* pkWindow);
void ShowCostumeMixNotice(const std::wstring& kText);
// The costume against the one in the other slot; false, with its notice,
// when the two do not make a pair.
bool CheckCostumePair(int32_t iSlot, const QdBase_Item& kItem, const lwItemMix::QdUIData_CostumeMix& kRecord);
void ShowCostumeMixResult(uint16_t usType, Kt::Stream& kPacket);
