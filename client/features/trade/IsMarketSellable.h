#pragma once
// Whether an inventory item may be offered on the market; each refusal
// with a text shows it when asked to.
class CItemDef;
class CUnit;
class QdBase_Item;

bool IsMarketSellable(CUnit* pkPlayer, const QdBase_Item& kItem, const CItemDef* pkDef, bool bShow);
