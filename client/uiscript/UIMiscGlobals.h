#pragma once
// Small window-layer globals over other parts of the client: text lookups,
// the layout's local name, the clock, web pages, leaving the client or a
// shop, the cast gauge's cool-down and the force-enchant help text.
#include <cstdint>
#include <string>

#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

// Appends the names of the equip positions set in the bits, "/" between.
void MakeEquipLimitText(uint32_t bits, std::wstring& text);

namespace UIMiscGlobals {

void Register(lua_State* L);

// The definition string in a buffer kept until the next call; nil for
// n <= 0 or a missing string.
const char* GetDefString(int32_t number);
lwWString GetTT(int32_t number);
lwWString GetLocalName();
void SetLocalName(const char* name);
uint32_t GetLocalTime();
int32_t CompNum(float a, float b);
// Only http and https addresses reach the opener; others are refused and
// logged. Whether the opener took the address.
bool OpenWebPage(const char* address);
void OpenURL(const char* address);
void ExitClient();
void ExitShop();
// The stone counter: the world's stones in the text of 400424 (grey while
// none is left), or the stone items carried.
void ChangeShineStoneCount(lwUIWnd window, int32_t itemNo);
void MakeForceInchantUIText(lwUIWnd window);
void RecvPickupItem(lwPacket packet);
void DoNothing();

}  // namespace UIMiscGlobals
