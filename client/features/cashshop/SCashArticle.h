#pragma once
// The catalogue speaks of articles and their prices; the window state keeps
// them as goods and buy options, and both are the same records.
#include "client/features/trade/tagCashShopArticle.h"
#include "client/features/trade/tagCashShopGoods.h"

using SCashArticle = tagCashShopGoods;
using SCashPrice = tagCashShopArticle;
