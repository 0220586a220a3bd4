#pragma once
// The quantity calculator "SFRM_CALCULATOR": the player types how many
// to buy, sell or move; confirming hands the number to the feature
// that opened it (the request's kind).
#include <cstdint>

struct lua_State;
struct tagCalculatorInfo;

// The number typed so far, its maximum, and whether the next key starts over.
extern int32_t g_iCalcValue;
extern int32_t g_iCalcMax;
extern bool g_bCalcRestart;

void CallCalculator(const tagCalculatorInfo& kInfo);
// "CalcValue": one key; the display is the scripts' to refresh.
void CalcValue(int32_t iKey);
// "SetCalcDigit": the number and its total price.
void SetCalcDigit();
// "DoCalcuratorAction": the kind's confirm action with the number.
void DoCalcuratorAction();
void RegisterCalculatorScripts(lua_State* L);
// The confirm action of a kind another feature owns (3, the lottery's
// materials); null takes it away. Answers the action it replaces (null for
// none), so that whoever sets one for a while can put the old one back.
using CalculatorAction = void (*)(const tagCalculatorInfo& kInfo, int32_t iNumber);
CalculatorAction SetCalculatorAction(int32_t iKind, CalculatorAction pfAction);
