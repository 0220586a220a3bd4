/*
 * Registers the buff scripts and fills three hooks, through which added and removed effects and
 * the login road's clear request reach the one BuffList. Each lambda fetches the instance when
 * called, so setting the hooks does not create it.
 */
#include "client/features/buffs/BuffInstall.h"

#include "client/app/QdClientHooks.h"
#include "client/features/buffs/BuffList.h"
#include "client/features/buffs/BuffScripts.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/ScriptRegistrations.h"

void InstallBuffs() {
  AddScriptRegistration(&RegisterBuffScripts);
  ClientHooks().addBuff = [](int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int64_t iStart,
                             int64_t iEnd) {
    BuffList::Instance().BuffAdd(iKey, iEffectNo, iValue, bRestart, iStart, iEnd);
  };
  ClientHooks().removeBuff = [](int32_t iEffectNo) { BuffList::Instance().DeleteBuff(iEffectNo); };
  QdLoginRoad::Instance().Hooks().clearBuffList = [] { BuffList::Instance().ClearBuffList(); };
}
