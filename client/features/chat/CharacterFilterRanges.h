#pragma once
// The character filter every typed text is checked against (chat lines,
// names, notices) takes its code ranges from the game tables at start-up.
#include <vector>

#include "rules/tables/Records066To117.h"

namespace Kt {
class QdUnicodeFilter;
}

// Adds each row's range to the filter in table order: the row's filter
// types, first and last code, and its list (0 allowed, any other blocked).
// A range the chosen list already holds is skipped.
void FeedCharacterFilter(const std::vector<tagTblDefTable086>& kRows, Kt::QdUnicodeFilter& kFilter);

// The same from the program's tables into the program's filter.
bool LoadCharacterFilter();
