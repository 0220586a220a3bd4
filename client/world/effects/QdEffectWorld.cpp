/*
 * Keeps the current effect world in an atomic pointer that starts null and owns nothing.
 */
#include "client/world/effects/QdEffectWorld.h"

#include <atomic>

namespace {

std::atomic<QdEffectWorld*> g_pkCurrentEffectWorld{nullptr};

}  // namespace

QdEffectWorld* QdEffectWorld::GetCurrent() { return g_pkCurrentEffectWorld.load(); }

void QdEffectWorld::SetCurrent(QdEffectWorld* pkWorld) { g_pkCurrentEffectWorld.store(pkWorld); }
