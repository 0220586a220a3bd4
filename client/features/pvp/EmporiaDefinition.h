#pragma once
// What the game tables define of an emporia: the limit of its challenge
// cost, and the rewards it offers, an item number for each of the four
// tournament places and each of the five grades, 0 where there is none.
// The cost is the definition's first value after its GUID; the rewards are
// in its last field as 12-byte entries whose first 32-bit value is the
// item, the tournament places first, then the grades. Each grade has its
// table of the functions (buildings) it may build, each with its unit cost:
// the second 16-bit value of the function's record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace Kt {
class GUID;
}

struct EmporiaDefinition {
  static constexpr size_t kTournamentPlaces = 4;
  static constexpr size_t kGrades = 5;

  // False when the tables hold no definition of the emporia.
  static bool Find(const Kt::GUID& emporia, EmporiaDefinition& out);

  // The unit cost of the function at the grade (1 to 5); false when the
  // grade is none of them or may not build it.
  bool FunctionCost(int32_t grade, uint16_t function, int16_t& cost) const;

  int32_t iChallengeLimitCost = 0;
  std::array<int32_t, kTournamentPlaces> aiTournament{};
  std::array<int32_t, kGrades> aiGrade{};
  std::array<std::map<uint16_t, int16_t>, kGrades> akFunctionCost{};
};
