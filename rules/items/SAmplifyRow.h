#pragma once
// One row of the amplify table: what the next amplify level of an item
// costs.
#include "rules/tables/Records164To208.h"

using SAmplifyRow = tagTblDefTable174;
