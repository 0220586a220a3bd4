#pragma once
// The catalogue's categories are the window state's category records.
#include "client/features/cashshop/SCashArticle.h"
#include "client/features/trade/tagCashShopCategory.h"

using SCashCategory = tagCashShopCategory;
