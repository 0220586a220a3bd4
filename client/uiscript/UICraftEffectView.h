#pragma once
// The craft and item-trial windows' spin effect, "OnEffectView": called while
// it runs, with the window (its owner state says which effect: 2 the craft,
// any other non-zero value a trial's result) and the name of its UI model
// view. The first call shows "CraftSpin", starts "CraftFlash" and plays the
// effect's sound; a call once 0.53 s (craft) or 0.667 s have passed ends it
// and sets the owner state back to 0. One start time serves every window.
struct lua_State;
class lwUIWnd;

namespace UICraftEffectView {

void Register(lua_State* L);
void OnEffectView(lwUIWnd kWindow, const char* pcView);
// Forgets a running effect.
void Reset();

}  // namespace UICraftEffectView
