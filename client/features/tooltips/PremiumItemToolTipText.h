#pragma once
// The tooltip text of an item that grants a premium service: its name and
// grade, level range, equip position, the base options of a graded item,
// its limits, description and price.
#include <string>

class QdBase_Item;
struct ToolTipSource;

// Appends nothing for an item without a definition.
void MakePremiumServiceItemToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                       const ToolTipSource& source);
