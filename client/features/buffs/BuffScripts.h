/*
 * RegisterBuffScripts must run on a Lua state before its scripts can call the others.
 */
#pragma once
// The buff list's script functions.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

void SetBuffWnd(lwUIWnd kWindow);
void DeleteBuff(int32_t iEffectNo);
void UpdateBuffWnd();
int32_t GetBuffEffectNo(int32_t iPosition);

void RegisterBuffScripts(lua_State* L);
