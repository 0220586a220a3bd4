/*
 * Answers which targets a material can become, and at what rate, from two tables of the table
 * manager. Antique look-ups build one 64-bit key and find a single row, under a reader lock that
 * lasts for the call; results are copied out, so no caller keeps a pointer into the table. Trade
 * look-ups walk the stores' trades through ForEachTradeOf instead, and the callback's return value
 * decides whether the walk ends at a trade or goes on.
 */
#include "client/features/enhance/antique/ExchangeTables.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SDefTableSet.h"

namespace ExchangeTables {
namespace {

using STradeKey = tagTblDefTable113ElemKey;
using STrade = tagTblDefTable113Elem;

// The key's target and exchange kind.
int32_t TargetOf(const STradeKey& kKey) { return kKey.f1[0]; }
int32_t KindOf(const STradeKey& kKey) { return kKey.f1[1]; }

// The result points into the trade itself, so it is good only as long as that table row is. If an
// item were listed twice, the first entry would count.
const tagTblDefTable113ElemElem* FindMaterial(const STrade& kTrade, int32_t iItemNo) {
  const auto it = std::find_if(kTrade.f4.begin(), kTrade.f4.end(),
                               [iItemNo](const tagTblDefTable113ElemElem& kMaterial) { return kMaterial.m0 == iItemNo; });
  return it != kTrade.f4.end() ? &*it : nullptr;
}

// The antique table is read under the table manager's reader lock, which a
// set of no table groups holds while it lives.
class AntiqueReading {
 public:
  // The lock lasts as long as this object, so callers keep it in a named local until they are done
  // with the reference from Table.
  AntiqueReading() { Kt::TSingleton<CTableDataManager>::Instance().GetDefTableSet(m_kLock, 0); }
  const CONT_ANTIQUE& Table() const { return Kt::TSingleton<CTableDataManager>::Instance().Table<114>(); }

 private:
  SDefTableSet m_kLock;
};

const CONT_STORE_TRADE& StoreTrades() { return Kt::TSingleton<CTableDataManager>::Instance().Table<113>(); }

// Calls f with each trade of the kind that lists the material until f
// answers true; true when it did.
template <typename F>
bool ForEachTradeOf(const CONT_STORE_TRADE& kTable, int32_t iItemNo, int32_t iKind, F&& f) {
  for (const auto& kStore : kTable) {
    for (const auto& [kKey, kTrade] : kStore.second.elems) {
      if (KindOf(kKey) != iKind) continue;
      // A callback that answers false does not end the walk; the next trade is tried. It is called
      // at most once for a trade, with the first entry that matches.
      if (const auto* pkMaterial = FindMaterial(kTrade, iItemNo); pkMaterial != nullptr && f(kKey, kTrade, *pkMaterial)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int64_t AntiqueKey(int32_t iStoreKind, int32_t iItemNo) {
  // Both halves pass through uint32_t so that a negative item number cannot spread its sign bits
  // over the store kind. Kind 6 with item 9101 gives 6 * 4294967296 + 9101 = 25769812877.
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(iStoreKind)) << 32 |
                              static_cast<uint32_t>(iItemNo));
}

bool IsAntiqueMaterial(int32_t iStoreKind, int32_t iItemNo) {
  const AntiqueReading kReading;
  const CONT_ANTIQUE& kTable = kReading.Table();
  return kTable.find(AntiqueKey(iStoreKind, iItemNo)) != kTable.end();
}

std::vector<int32_t> AntiqueTargets(int32_t iStoreKind, int32_t iItemNo) {
  const AntiqueReading kReading;
  const CONT_ANTIQUE& kTable = kReading.Table();
  std::vector<int32_t> kTargets;
  const auto it = kTable.find(AntiqueKey(iStoreKind, iItemNo));
  if (it == kTable.end()) return kTargets;
  for (const auto& kTarget : it->second.f3) kTargets.push_back(kTarget.first);
  return kTargets;
}

bool AntiqueRate(int32_t iStoreKind, int32_t iMaterialNo, int32_t iTargetNo, int32_t& iUnit,
                 std::optional<int64_t>& kGiven) {
  const AntiqueReading kReading;
  const CONT_ANTIQUE& kTable = kReading.Table();
  const auto it = kTable.find(AntiqueKey(iStoreKind, iMaterialNo));
  if (it == kTable.end()) return false;
  // The row's first number is the material a change takes; the second is
  // read by nobody here.
  iUnit = it->second.f1[0];
  // A row that lacks the target still returns true, with kGiven emptied, so callers must test
  // both. Without a row the function has already returned false and left iUnit and kGiven as they
  // were.
  const auto kTarget = it->second.f3.find(iTargetNo);
  kGiven = kTarget != it->second.f3.end() ? std::optional<int64_t>(kTarget->second) : std::nullopt;
  return true;
}

bool IsExchangeMaterial(int32_t iItemNo, int32_t iKind) { return IsExchangeMaterialIn(&StoreTrades(), iItemNo, iKind); }

bool IsExchangeMaterialIn(const CONT_STORE_TRADE* pkTable, int32_t iItemNo, int32_t iKind) {
  // A null table counts as one without trades; otherwise the first match settles the answer.
  return pkTable != nullptr && ForEachTradeOf(*pkTable, iItemNo, iKind, [](const auto&, const auto&, const auto&) {
           return true;
         });
}

bool FindExchangeTarget(int32_t iItemNo, int32_t& iTarget, int32_t iKind) {
  return ForEachTradeOf(StoreTrades(), iItemNo, iKind, [&iTarget](const STradeKey& kKey, const auto&, const auto&) {
    // The output is written only on a match, so it keeps its old value when the result is false.
    iTarget = TargetOf(kKey);
    return true;
  });
}

bool GetExchangeEntryInfo(int32_t iMaterialNo, int32_t iTarget, int32_t& iCountNeeded, int32_t& iResultCount,
                          int32_t iKind) {
  return ForEachTradeOf(StoreTrades(), iMaterialNo, iKind,
                        [&](const STradeKey& kKey, const STrade& kTrade, const tagTblDefTable113ElemElem& kMaterial) {
                          // Passing over other targets keeps the walk going. If a material has
                          // trades for 10 and then 30, asking for 30 skips the first and takes
                          // both counts from the second.
                          if (TargetOf(kKey) != iTarget) return false;
                          iCountNeeded = kMaterial.m4;
                          iResultCount = kTrade.f1[2];
                          return true;
                        });
}

void CollectExchangeTargets(const CONT_STORE_TRADE& kTable, int32_t iMaterialNo, int32_t iKind,
                            std::map<int32_t, int32_t>& kTargets) {
  // Old entries go even when no trade matches, so the map never mixes two materials.
  kTargets.clear();
  ForEachTradeOf(kTable, iMaterialNo, iKind, [&](const STradeKey& kKey, const auto&, const auto&) {
    // emplace ignores a target already present, so several stores offering it yield one entry.
    // Answering false makes the walk visit every trade.
    kTargets.emplace(TargetOf(kKey), iMaterialNo);
    return false;
  });
}

}  // namespace ExchangeTables
