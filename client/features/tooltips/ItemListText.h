#pragma once
// A list of items, one line each with its name, its count and the most it
// can hold, closed by the list's end text.
#include <string>

#include "client/features/tooltips/TooltipLookups.h"

// Items without a definition or a name are left out.
void MakeItemListText(std::wstring& text, const WornOutEquips& items);
