#include "client/features/pvp/EmporiaDefinition.h"

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

// 32-bit values per 12-byte entry.
constexpr size_t kEntryValues = 3;

}  // namespace

bool EmporiaDefinition::Find(const Kt::GUID& emporia, EmporiaDefinition& out) {
  const CONT_DEF_EMPORIA& definitions = Kt::TSingleton<CTableDataManager>::Instance().Table<99>();
  const auto found = definitions.find(emporia);
  if (found == definitions.end()) return false;
  out.iChallengeLimitCost = found->second.f2;
  const auto& entries = found->second.f8;
  static_assert(sizeof(entries) / sizeof(entries[0]) >= (kTournamentPlaces + kGrades) * kEntryValues);
  for (size_t i = 0; i < kTournamentPlaces; ++i) out.aiTournament[i] = entries[i * kEntryValues];
  for (size_t j = 0; j < kGrades; ++j) out.aiGrade[j] = entries[(kTournamentPlaces + j) * kEntryValues];
  return true;
}
