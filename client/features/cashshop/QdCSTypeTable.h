#pragma once
// The cash-shop types other features buy through (0 to 14), each mapping its
// keys to item numbers, read from "CSTypeToItemNo.xml" at start-up.
#include <cstdint>
#include <vector>

#include "client/features/cashshop/SCSTypeEntry.h"
#include "client/features/trade/ICashShopStaticTypes.h"

class QdCSTypeTable : public ICashShopStaticTypes {
 public:
  static constexpr int32_t kTypeCount = 15;

  static QdCSTypeTable& Instance();

  // A file that does not load leaves the table as it was.
  bool ParseCSTypeToItemNo();
  // 0 for a type the table does not hold.
  int32_t GetCSTypeTextNo(int32_t iType) const override;
  // 0 for a type or key the table does not hold.
  int32_t GetCSTypeItemNo(int32_t iType, int32_t iKey) const override;
  // Types 6 and 11 turn the value 1 into the first key whose item is
  // defined (else -1); other types give the value back; -1 without a table.
  int32_t GetCSTypeKey(int32_t iType, int32_t iValue) const override;

  void Clear() { m_kTypes.clear(); }

 private:
  const SCSTypeEntry* Find(int32_t iType) const;

  std::vector<SCSTypeEntry> m_kTypes;
};
