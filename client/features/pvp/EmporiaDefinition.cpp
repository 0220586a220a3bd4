/*
 * Copies one emporia's row of the game tables into a plain struct, which then answers cost
 * questions without going back to the tables.
 */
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
  // Leaves before anything is written, so the caller's struct keeps its old values.
  if (found == definitions.end()) return false;
  out.iChallengeLimitCost = found->second.f2;
  const auto& entries = found->second.f8;
  // Nine entries of three values need at least 27, checked at compile time so that the loops below
  // stay inside the array.
  static_assert(sizeof(entries) / sizeof(entries[0]) >= (kTournamentPlaces + kGrades) * kEntryValues);
  for (size_t i = 0; i < kTournamentPlaces; ++i) out.aiTournament[i] = entries[i * kEntryValues];
  // The first grade comes after the four places, at value (4 + 0) * 3 = 12.
  for (size_t j = 0; j < kGrades; ++j) out.aiGrade[j] = entries[(kTournamentPlaces + j) * kEntryValues];
  for (size_t k = 0; k < kGrades; ++k) {
    // Cleared first, or a struct used again would keep functions of the emporia before.
    out.akFunctionCost[k].clear();
    for (const auto& [function, record] : found->second.f7[k]) {
      out.akFunctionCost[k][static_cast<uint16_t>(function)] = record.m0[1];
    }
  }
  return true;
}

bool EmporiaDefinition::FunctionCost(int32_t grade, uint16_t function, int16_t& cost) const {
  // Grades count from 1 and the array from 0. On false the cost is left untouched.
  if (grade < 1 || grade > static_cast<int32_t>(kGrades)) return false;
  const auto& functions = akFunctionCost[static_cast<size_t>(grade - 1)];
  const auto found = functions.find(function);
  if (found == functions.end()) return false;
  cost = found->second;
  return true;
}
