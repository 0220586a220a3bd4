#include "client/script/action/IStatusEffectMan.h"

namespace {

IStatusEffectMan* g_pkCurrentStatusEffectMan = nullptr;

}  // namespace

IStatusEffectMan* IStatusEffectMan::GetCurrent() { return g_pkCurrentStatusEffectMan; }

void IStatusEffectMan::SetCurrent(IStatusEffectMan* manager) { g_pkCurrentStatusEffectMan = manager; }
