#pragma once
// The expedition's team windows: the bar of one fighting team during the
// expedition, and the slot list of one team in the expedition window.
#include <cstdint>

class lwUIWnd;

// The list holds exactly that team's members; the bar folds to its
// background or unfolds to its rows as its arrow buttons show.
void UpdateExpeditionMainBarInfo(lwUIWnd kWindow, int32_t iTeam);
void UpdateExpeditionMemberInfo(lwUIWnd kWindow, int32_t iTeam);
