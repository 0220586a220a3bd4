/*
 * Holds the registered sound player in an atomic pointer, so it can be read and replaced from
 * different threads; it is never deleted here.
 */
#include "client/world/effects/QdEffectSound.h"

#include <atomic>

#include "base/util/NeutralRegistry.h"

namespace {

std::atomic<QdEffectSound*> g_pkCurrentEffectSound{nullptr};

}  // namespace

QdEffectSound* QdEffectSound::GetCurrent() { return g_pkCurrentEffectSound.load(); }

void QdEffectSound::SetCurrent(QdEffectSound* pkSound) { g_pkCurrentEffectSound.store(pkSound); }

NEUTRAL_HOOK(QdEffectSound, SetCurrent, [] { return QdEffectSound::GetCurrent() != nullptr; });
