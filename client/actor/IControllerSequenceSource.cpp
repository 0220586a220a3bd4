/*
 * Keeps the registered source in one atomic pointer, so threads can read and replace it without a
 * lock; it owns nothing, and the hook's check tells whether one is set.
 */
#include "client/actor/IControllerSequenceSource.h"

#include <atomic>

#include "base/util/NeutralRegistry.h"
#include "engine/animation/NiControllerSequence.h"

namespace {

std::atomic<IControllerSequenceSource*> g_pkSequenceSource{nullptr};

}  // namespace

IControllerSequenceSource* IControllerSequenceSource::GetCurrent() { return g_pkSequenceSource.load(); }

void IControllerSequenceSource::SetCurrent(IControllerSequenceSource* source) { g_pkSequenceSource.store(source); }

NEUTRAL_HOOK(IControllerSequenceSource, SetCurrent, [] { return IControllerSequenceSource::GetCurrent() != nullptr; });
