#pragma once
// Making new items from item numbers, and the small item rules many windows
// share.
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"

class CItemDef;
class QdBase_Item;
class QdItem_PetInfo;
class SEnchantInfo;
struct SClassKey;

// Fills a fresh pet from its class definition; the block, when given, takes
// the class's pet options.
Kt::HRESULT CreatePetInfo(const SClassKey& key, QdItem_PetInfo* pet, SEnchantInfo* enchant);
// 0, or E_FAIL with the item not to be used.
Kt::HRESULT CreateSItem(int32_t itemNo, int32_t amount, int32_t optionParam, QdBase_Item& out, bool seal);
void ApplyDefaultEnchant(const CItemDef* def, QdBase_Item& item);
// Appends the items; true when the list holds at least one afterwards.
bool CreateItemsToList(std::vector<QdBase_Item>& list, int32_t itemNo, int32_t amount, int32_t optionParam);
int32_t GetEquipCategory(const CItemDef* def);
int32_t GetEquipCategoryOf(int32_t itemNo);
bool HasTypeFlag32(const QdBase_Item& item);
bool IsRepairableItem(int32_t itemNo);
