#include "client/world/effects/QdEffectSound.h"

#include <atomic>

namespace {

std::atomic<QdEffectSound*> g_pkCurrentEffectSound{nullptr};

}  // namespace

QdEffectSound* QdEffectSound::GetCurrent() { return g_pkCurrentEffectSound.load(); }

void QdEffectSound::SetCurrent(QdEffectSound* pkSound) { g_pkCurrentEffectSound.store(pkSound); }
