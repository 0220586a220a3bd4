#pragma once
// The demo character's job skills as its record holds them: the herb
// gathering and the eight job skills of the view window, each with its
// expertness (in 1/10000), and the exhaustion used so far; and the
// item-change event (101) that raises one expertness.
#include <cstdint>

#include "rules/items/QdItemChangeEvent.h"

class QdJobSkillExpertness;

namespace testserver {

class DemoJobSkills {
 public:
  // Below the copper ore's 20000, which the herb gathering's rise reaches.
  static constexpr int32_t kHerbExpertness = 10000;
  static constexpr int32_t kHerbRise = 10000;
  static constexpr int32_t kExhaustionUsed = 35;

  // The record read from the server's own form of it: the server keeps no
  // job-skill table, which the record's setters ask.
  static bool Fill(QdJobSkillExpertness& record);
  static QdItemChangeEvent ExpertnessRise(int32_t skill, int32_t amount);
};

}  // namespace testserver
