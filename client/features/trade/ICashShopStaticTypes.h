#pragma once
// The cash-shop types other windows buy through (0 to 14): the text of the
// question a type asks, the item a key of it delivers, and the key a
// caller's value stands for.
#include <cstdint>

class ICashShopStaticTypes {
 public:
  virtual ~ICashShopStaticTypes() = default;
  // 0 for a type the table does not hold.
  virtual int32_t GetCSTypeTextNo(int32_t iType) const = 0;
  // 0 for a type or key the table does not hold.
  virtual int32_t GetCSTypeItemNo(int32_t iType, int32_t iKey) const = 0;
  // Below 0 when the value names no key.
  virtual int32_t GetCSTypeKey(int32_t iType, int32_t iValue) const = 0;
};
