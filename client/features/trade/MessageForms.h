#pragma once
// The message items' forms: a plain message "SFRM_SMS", an event message
// with a name "FRM_EVT_SMS" and the two-name message
// "SFRM_FIRE_OF_LOVE_SMS"; confirming sends the text as packet 14125.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;
struct tagSMSItemInfo;

void CallSMSForm(const tagSMSItemInfo& kInfo);
// "DoSMSAction": checks and sends a plain or event message.
void DoSMSAction(lwUIWnd kForm);
// "SendFireOfLoveSMS": checks and sends a two-name message.
void SendFireOfLoveSMS(lwUIWnd kForm);
// "CallMegaPhone": the plain form of the player's megaphone of the kind
// (the last item number in the bags that fits), else the shop offers one.
void CallMegaPhone(int32_t iKind);
void RegisterMessageFormScripts(lua_State* L);
