#pragma once
// Accumulated experience cards: using a card switches it on or off (a full
// one opens the window that spends it with its book), the card that is on
// shows its fill rate in a small window, and the three requests' answers.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

class QdBase_Item;
struct SExpCardInfo;
struct SItemPos;
struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

namespace AccumExpCardWnd {

// The fill rate in whole percent (100 is full); 0 for a maximum of 0 or
// below.
int32_t FillRate(const SExpCardInfo& kInfo);
// The text number of a refusal; the unreadable answer (E_FAIL) has its own.
int32_t ResultText(int32_t iResult);

// The item-use code's hand-off of a used card (use kind 59).
void UseAccumulateExpCard(const SItemPos& kPosition);
void CallFullAccumulateCardUse(lwGUID kCard);
// The card-in-use window of the card, when it is the card that is on.
void UdateAccumulateCardUsing(lwGUID kCard);
void OnClickFullAccumulateCardUseOK(lwUIWnd kButton);
void OnClickFullAccumulateCardUseRealOK(lwUIWnd kButton);
void CheckUsingExpCard();
void CheckExpCardPercentText(lwUIWnd kWindow);
// An icon slot's card overlay: the parent's "FRM_EXPCARD" (followed by the
// slot's build index when asked) keeps the card shown, and the slot's
// toggle image, when asked for, marks the card that is on.
void UpdateExpCardIconForm(XUI::CXUI_Wnd* pkSlot, const QdBase_Item& kItem, bool bAppendIndex, bool bToggle);
// The answers 17192, 17194 and 17196.
void RecvAccumulateExpCardPacket(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace AccumExpCardWnd
