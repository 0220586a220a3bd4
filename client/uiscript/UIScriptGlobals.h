#pragma once
// The window layer's global script functions built here, under their
// script names.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace UIScriptGlobals {

// Hands a script-made packet to the received-packet queue, only in a
// developer build with its debug switch on; a packet without a stream is
// refused.
void AddTestPacket(lwPacket packet);
void ExitApp();
// The display name of the key bound to a UKey: interface text 420000 + the
// key number, empty when unbound.
lwWString GetUKeynoToKeyStr(int32_t uKey);
void ItemTreeClear();
bool IsGemStoreItemTree(int32_t first, int32_t second);
int32_t GetBadWordFilterProcessType();
int32_t GetBlockNickFilterProcessType();
// Modes 1 and 2 only.
void SetBadWordFilterProcessType(int32_t type);
void SetBlockNickFilterProcessType(int32_t type);
void SetLastAttackTarget(lwGUID target);
bool PreCheckItemMaking(int32_t makingNo, int32_t count);
// An item's icon, 40 pixels a cell, on an image window; 0 clears it.
void SetSimpleItemIcon(lwUIWnd window, int32_t itemNo);
void SetGemStoreItemTree(int32_t first, int32_t second);
void OnClickGemStoreBeginPage(lwUIWnd button);
void OnClickGemStoreEndPage(lwUIWnd button);
void OnClickGemStoreJumpPrevPage(lwUIWnd button);
void OnClickGemStoreJumpNextPage(lwUIWnd button);
void OnClickGemStorePage(lwUIWnd button);
// Sends packet 19011 when the player may play the emotion now.
void SendEmotion(int32_t emotion);

}  // namespace UIScriptGlobals
