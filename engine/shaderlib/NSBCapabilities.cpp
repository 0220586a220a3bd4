#include "engine/shaderlib/NSBCapabilities.h"

#include <initializer_list>

void NSBCapabilities::Normalize() {
  for (Range* range : {&pixel, &vertex, &user}) {
    if (range->current > range->highest) range->current = range->highest;
  }
}
