#pragma once
// The market lines' item icons and item tooltips.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace lwMarketIcons {

void Register(lua_State* L);

// The icon of the item number in the first four of twelve bytes of the
// image's custom data.
void DrawIconImage(lwUIWnd kImage);
// The icon of the item held in packet form in the image's custom data,
// with the experience-card mark beside it.
void DrawMarketItemIcon(lwUIWnd kImage);
// The tooltip of the item a line holds in packet form, right of the line.
void OnOverMarketItemToolTip(lwUIWnd kLine);
// The tooltip of the own shop's article (registration tab) or sold entry
// (sold tab) whose GUID the window's parent holds.
void DrawMarketItemTooltip(lwUIWnd kWnd);

}  // namespace lwMarketIcons
