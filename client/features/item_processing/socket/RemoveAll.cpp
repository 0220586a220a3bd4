/*
 * Deletes a search text by replacing it with an empty one; the returning overload passes its
 * copies to the other.
 */
#include "client/features/item_processing/socket/RemoveAll.h"

#include "base/text/vstring.h"

void RemoveAll(const std::wstring& kSource, const std::wstring& kSearch, std::wstring& kOut) {
  ReplaceAll(kSource, kSearch, std::wstring(), kOut);
}

std::wstring RemoveAll(std::wstring kSource, std::wstring kSearch) {
  std::wstring kOut;
  RemoveAll(kSource, kSearch, kOut);
  return kOut;
}
