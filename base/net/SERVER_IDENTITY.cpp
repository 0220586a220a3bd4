/*
 * Orders, compares and prints server identities, with both operators working on the same four
 * fields.
 */
#include "base/net/SERVER_IDENTITY.h"

#include <tuple>

bool SERVER_IDENTITY::operator<(const SERVER_IDENTITY& other) const {
  // The first differing field decides: {1,0,5,2} sorts before {1,2,1,1} because channel 0 is below
  // 2, whatever the server numbers.
  return std::tie(nRealm, nChannel, nServerNo, nServerType) <
         std::tie(other.nRealm, other.nChannel, other.nServerNo, other.nServerType);
}

bool SERVER_IDENTITY::operator==(const SERVER_IDENTITY& other) const {
  return std::tie(nRealm, nChannel, nServerNo, nServerType) ==
         std::tie(other.nRealm, other.nChannel, other.nServerNo, other.nServerType);
}

std::wstring SERVER_IDENTITY::str() const {
  return L" SERVER.ID[R:" + std::to_wstring(nRealm) + L",C:" + std::to_wstring(nChannel) + L",S:" +
         std::to_wstring(nServerNo) + L",T:" + std::to_wstring(nServerType) + L"]";
}
