#pragma once
// The quick-slot bar's pages and the bag-like container views: safe and
// guild inventory pages, the additional bag and the rental time of a page.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIQuickSlotGlobals {

constexpr uint16_t kPageChangePacket = 12359;

void Register(lua_State* L);

bool GetExtendSlotView();
void SetExtendSlotView(bool show);
int32_t ChangeQuickSlotViewPage(int32_t direction);
int32_t GetQuickSlotViewPage();
bool IsQuickSkillSlotActive(int32_t position);
void CallSafeAdditionUI(const char* id, bool onlyIfOpen);
void ChangeCashBoxViewGroup(lwUIWnd window, int32_t group);
void ChangeGuildInvViewGroup(int32_t group);
void DrawInvRemainTime(lwUIWnd window, bool refreshWhenExpired);

}  // namespace UIQuickSlotGlobals
