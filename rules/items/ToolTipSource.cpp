/*
 * Hands out one function-local static by reference, built on first use.
 */
#include "rules/items/ToolTipSource.h"

const ToolTipSource& EmptyToolTipSource() {
  static const ToolTipSource empty;
  return empty;
}
