/*
 * Collects the worn-out equipment, makes one list text of it and opens that at the given point,
 * unless the collector counts nothing.
 */
#include "client/features/tooltips/RepairToolTip.h"

#include <string>

#include "client/features/tooltips/ItemListText.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/tooltips/TooltipLookups.h"

void CallToolTipRepair(POINT2 point) {
  WornOutEquips items;
  if (CollectWornOutEquips(items, nullptr) == 0) return;
  std::wstring text;
  MakeItemListText(text, items);
  CallMutableToolTipText(text, point, 0, nullptr, true);
}
