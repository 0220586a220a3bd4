#pragma once
// The tooltip of a skill-extension card: its own form with the card's
// grade, the skills it extends in slots of icons and lines, and its price.
#include "base/util/IntKey.h"
#include "base/util/POINT2.h"

class QdBase_Item;

// Nothing without the "ToolTipSkillExtend" form or a definition.
void MakeSkillExtendToolTip(const QdBase_Item& item, const POINT2& position, const IntKey& options);
