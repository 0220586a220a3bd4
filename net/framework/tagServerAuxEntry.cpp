#include "net/framework/tagServerAuxEntry.h"

#include <tuple>

bool tagServerAuxEntry::operator<(const tagServerAuxEntry& other) const {
  // Copies: the packed 32-bit field cannot be bound to a reference.
  const int32_t value4 = iValue4;
  const int32_t otherValue4 = other.iValue4;
  return std::make_tuple(nRealm, nValue2, nValue3, value4) <
         std::make_tuple(other.nRealm, other.nValue2, other.nValue3, otherValue4);
}
