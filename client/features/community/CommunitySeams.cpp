/*
 * Holds the single shared set of hooks and reports the empty ones under the name CommunitySeams.
 */
#include "client/features/community/CommunitySeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

CommunitySeams& CommunitySeams::Get() { return Kt::TSingleton<CommunitySeams>::Instance(); }

std::vector<std::string> CommunitySeams::NeutralEntries() const {
  // A new hook must be named here too, or it goes unreported.
  return NEUTRAL_ENTRIES_OF(CommunitySeams, openPrivateChat);
}

NEUTRAL_TABLE(CommunitySeams, "CommunitySeams", [] { return CommunitySeams::Get().NeutralEntries(); });
