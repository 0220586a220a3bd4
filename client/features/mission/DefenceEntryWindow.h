#pragma once
// The defence mission's entry window: the scenario window with its defence
// card alone, the modes the mission offers and the quest that opens the
// one offered.
struct SMissionEntryInfo;

// The defence card as the mission's first two defence modes open it, its
// picture and texts by the scripts, and the quest that opens the only mode
// offered, its card gray until the quest is done.
void FillDefenceModeCard(const SMissionEntryInfo& kInfo);
// The scenario window turned to the defence card: the level cards and the
// card field hidden, the boss picture shown.
void FillDefenceEntry(const SMissionEntryInfo& kInfo);
