#pragma once
// What the game tables define of an emporia: the limit of its challenge
// cost, and the rewards it offers, an item number for each of the four
// tournament places and each of the five grades, 0 where there is none.
// The cost is the definition's first value after its GUID; the rewards are
// in its last field as 12-byte entries whose first 32-bit value is the
// item, the tournament places first, then the grades.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Kt {
class GUID;
}

struct EmporiaDefinition {
  static constexpr size_t kTournamentPlaces = 4;
  static constexpr size_t kGrades = 5;

  // False when the tables hold no definition of the emporia.
  static bool Find(const Kt::GUID& emporia, EmporiaDefinition& out);

  int32_t iChallengeLimitCost = 0;
  std::array<int32_t, kTournamentPlaces> aiTournament{};
  std::array<int32_t, kGrades> aiGrade{};
};
