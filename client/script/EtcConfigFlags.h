#pragma once
// Program-wide display and pick-up switches copied from the ETC options
// each time the configuration is applied; actors, gauges and the packet
// dispatcher read them every frame.

extern bool g_bShowNamePC;
extern bool g_bShowNameNPC;
extern bool g_bAutoItemMoney;
extern bool g_bAutoItemEquip;
extern bool g_bAutoItemConsume;
extern bool g_bAutoItemEtc;
extern bool g_bDisplayBattleHPBar;
extern bool g_bDisplayPetMPBar;

void SetShowNamePC(bool on);
void SetShowNameNPC(bool on);
void SetAutoItemMoney(bool on);
void SetAutoItemEquip(bool on);
void SetAutoItemConsume(bool on);
void SetAutoItemEtc(bool on);
