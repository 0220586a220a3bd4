#pragma once
// An item's tooltip with, beside it, the tooltip of the item the local
// player wears in the same slot. While both are built the item texts mark
// how the hovered item's attack or defence stands against the worn one.
#include <cstdint>
#include <string>

#include "base/util/IntKey.h"
#include "base/util/POINT2.h"

class QdBase_Item;
struct ToolTipSource;

// True only while ShowItemToolTipCompare builds its tooltips.
extern bool CompareWithEquipped;

void ShowItemToolTipCompare(const QdBase_Item* item, POINT2 position, const IntKey& options);
// The item's tooltip marked against the item the player wears in its slot
// (setFlag 1: an item another character wears), then the worn item's own.
// The source (a shop's goods, say) goes with the hovered item only; the
// worn item is offered nowhere.
void ShowItemToolTipBesideWorn(const QdBase_Item& item, POINT2 position, uint8_t setFlag);
void ShowItemToolTipBesideWorn(const QdBase_Item& item, POINT2 position, uint8_t setFlag,
                               const ToolTipSource& source);
// The tooltip of the item the player wears in the slot of the item number,
// when the player could wear that item; right of the first tooltip while
// the cursor and that tooltip show. The player could wear it when the
// gender limit shares a bit with the player's gender and the class limit
// holds the bit of the player's class.
void ShowWornCompareToolTip(int32_t itemNo);
// The extended text an item tooltip may ask for: there is none, so it
// appends nothing and answers false.
bool MakeItemExtendText(const QdBase_Item& item, std::wstring& body, const ToolTipSource& source,
                        std::wstring& title, bool hideGrade, uint8_t setFlag, const IntKey& options);
