#pragma once
// The tooltip of a monster card item: its own form with the card's
// picture, levels, slots, card options and the materials it takes.
#include <string>

#include "base/util/IntKey.h"
#include "base/util/POINT2.h"

class CItemDef;
class QdBase_Item;

// Nothing without a definition or without the "ToolTipMonsterCard" form.
void MakeMonsterCardToolTip(const QdBase_Item& item, const POINT2& position, const IntKey& options);
// The two materials (abilities 628/629 and 630/631) under their heading;
// nothing when the card names neither.
void AppendCardMaterialText(const CItemDef& def, std::wstring& text);
