/*
 * Defines the switches with the values they have until something sets them: names and both bars
 * on, the four automatic item switches off. The two bars have no setter function here.
 */
#include "client/script/EtcConfigFlags.h"

bool g_bShowNamePC = true;
bool g_bShowNameNPC = true;
bool g_bAutoItemMoney = false;
bool g_bAutoItemEquip = false;
bool g_bAutoItemConsume = false;
bool g_bAutoItemEtc = false;
bool g_bDisplayBattleHPBar = true;
bool g_bDisplayPetMPBar = true;

void SetShowNamePC(bool on) { g_bShowNamePC = on; }
void SetShowNameNPC(bool on) { g_bShowNameNPC = on; }
void SetAutoItemMoney(bool on) { g_bAutoItemMoney = on; }
void SetAutoItemEquip(bool on) { g_bAutoItemEquip = on; }
void SetAutoItemConsume(bool on) { g_bAutoItemConsume = on; }
void SetAutoItemEtc(bool on) { g_bAutoItemEtc = on; }
