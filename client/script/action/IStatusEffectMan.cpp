/*
 * Keeps the current manager in one file-local pointer, null until SetCurrent is called; the
 * manager is not owned or deleted here.
 */
#include "client/script/action/IStatusEffectMan.h"

#include "base/util/NeutralRegistry.h"

namespace {

IStatusEffectMan* g_pkCurrentStatusEffectMan = nullptr;

}  // namespace

IStatusEffectMan* IStatusEffectMan::GetCurrent() { return g_pkCurrentStatusEffectMan; }

void IStatusEffectMan::SetCurrent(IStatusEffectMan* manager) { g_pkCurrentStatusEffectMan = manager; }

NEUTRAL_HOOK(IStatusEffectMan, SetCurrent, [] { return IStatusEffectMan::GetCurrent() != nullptr; });
