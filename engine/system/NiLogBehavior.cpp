/*
 * Holds the current behaviour pointer, which starts at a static default, so Get never returns
 * null.
 */
#include "engine/system/NiLogBehavior.h"

namespace {

NiLogBehavior g_default;
NiLogBehavior* g_behavior = &g_default;

}  // namespace

void NiLogBehavior::Set(NiLogBehavior* behavior) { g_behavior = behavior ? behavior : &g_default; }

NiLogBehavior* NiLogBehavior::Get() { return g_behavior; }
