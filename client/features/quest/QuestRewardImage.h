#pragma once
// A reward item as its icon and choose button carry it (24 bytes: item
// number, count, rarity, seal byte and three padding bytes, time kind,
// time), and the icon and tooltip drawn from it.
#include <array>
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct tagQuestRewardItem;

using QuestRewardEntry = std::array<uint8_t, 24>;

QuestRewardEntry QuestRewardEntryOf(const tagQuestRewardItem& kItem);
// The item's icon picture on the window from its reward entry; an entry
// naming no item leaves the window as it is.
void OnCallQuestRewardItemImage(lwUIWnd kWnd);
// The item's tooltip at the window, made as the entry's seal byte and time
// limit say, its grade hidden.
void OnCallQuestRewardItemToolTip(lwUIWnd kWnd);
