#pragma once
// Trade bookkeeping, names to the clipboard, event coupons, notices and the
// anti-macro call-order window.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIEventGlobals {

void Register(lua_State* L);

// Asks the NPC's gem store (store type 0) or event store (10).
void SendReqGemStore(lwGUID npc, int32_t storeType);
void SendReqDefGemStore(lwGUID npc, int32_t menu, bool defence);
void NewTradeStart(lwGUID trade, lwGUID other);
lwGUID GetTradeGuid();
bool CopyPlayerNameToClipBoard(lwGUID guid);
const char* GetCoupleName();
// The coupon typed into the coupon window moves on when it has 8 to 32
// characters; the text shown as "EDT_COUPON" is what is checked and sent.
void RecvCouponWord(lwWString coupon);
void SendEventCoupon();
void SendEventNameCoupon();
void NoticeShow(lwWString text, int32_t level, bool flag);
int32_t GetNextIngameNoticeShowTimeInSec();
int32_t CallMacroCheckUI_IfNotComplete(int32_t elapsedMs);
bool IsOnMacroCheck();
void SendOrderPassward(int32_t answer);
void SendOrderTimer(lwUIWnd window);
void CloseOrderUI();

}  // namespace UIEventGlobals
