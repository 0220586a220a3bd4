#pragma once
// The tooltip of an image item: its own form with the item's picture.
#include "base/util/IntKey.h"
#include "base/util/POINT2.h"

class QdBase_Item;
struct ToolTipSource;

// Nothing without a definition or without the "ToolTipSuperGirl" form.
void MakeImageItemToolTip(const QdBase_Item& item, const POINT2& position, const ToolTipSource& source,
                          const IntKey& options);
