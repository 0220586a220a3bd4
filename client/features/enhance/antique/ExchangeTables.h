#pragma once
// The look-ups of the antique table (the targets a material of a store kind
// can become) and of the store trade table (the trades of each store, by
// exchange kind), for the antique and item exchange windows and for the
// icon logic that marks their materials.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "rules/tables/DefTables.h"

namespace ExchangeTables {

using CONT_STORE_TRADE = TableType<113>;
using CONT_ANTIQUE = TableType<114>;

// The antique table's key: the store kind in the upper half, so that keys
// order by store kind first, then by item number.
int64_t AntiqueKey(int32_t iStoreKind, int32_t iItemNo);

bool IsAntiqueMaterial(int32_t iStoreKind, int32_t iItemNo);
// The targets of the material in ascending order; empty when it is none.
std::vector<int32_t> AntiqueTargets(int32_t iStoreKind, int32_t iItemNo);

// The material's row: the material one change takes and, when the row
// lists the target, what one change gives of it; false without the row.
bool AntiqueRate(int32_t iStoreKind, int32_t iMaterialNo, int32_t iTargetNo, int32_t& iUnit,
                 std::optional<int64_t>& kGiven);

bool IsExchangeMaterial(int32_t iItemNo, int32_t iKind);
bool IsExchangeMaterialIn(const CONT_STORE_TRADE* pkTable, int32_t iItemNo, int32_t iKind);
// The target of the first trade of the kind listing the material, stores
// and trades in key order.
bool FindExchangeTarget(int32_t iItemNo, int32_t& iTarget, int32_t iKind);
// The first trade of the kind giving the target for the material: how many
// of the material it needs and how many of the target it gives.
bool GetExchangeEntryInfo(int32_t iMaterialNo, int32_t iTarget, int32_t& iCountNeeded, int32_t& iResultCount,
                          int32_t iKind);
// Every target a trade of the kind gives for the material, once each, to
// the material.
void CollectExchangeTargets(const CONT_STORE_TRADE& kTable, int32_t iMaterialNo, int32_t iKind,
                            std::map<int32_t, int32_t>& kTargets);

}  // namespace ExchangeTables
