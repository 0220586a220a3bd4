#pragma once
// A legend item's help: its texts and its steps by id.
#include <cstdint>
#include <map>

#include "client/features/tooltips/legend_help/SLegendMakeStep.h"

struct SLegendHelpItem {
  int32_t iItemNo = 0;
  int32_t iDescText = 0;
  // Below 1: the item's own name is the title.
  int32_t iTitleText = 0;
  std::map<int32_t, SLegendMakeStep> kSteps;
};
