/*
 * Holds the installed source as a plain pointer it does not own; the installer must replace it or
 * pass null before destroying the object.
 */
#include "client/features/community/IPartyWindowSource.h"

#include "base/util/NeutralRegistry.h"

namespace {

IPartyWindowSource* g_pkSource = nullptr;

}  // namespace

IPartyWindowSource* IPartyWindowSource::Installed() { return g_pkSource; }

void IPartyWindowSource::Install(IPartyWindowSource* pkSource) { g_pkSource = pkSource; }

NEUTRAL_HOOK(IPartyWindowSource, Install, [] { return IPartyWindowSource::Installed() != nullptr; });
