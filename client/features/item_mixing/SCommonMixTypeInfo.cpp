/*
 * Looks up a mix type's texts in a fixed table built on first use; kOut is left untouched for an
 * unlisted type.
 */
#include "client/features/item_mixing/SCommonMixTypeInfo.h"

#include <map>

namespace {

const std::map<int32_t, SCommonMixTypeInfo>& Rows() {
  static const std::map<int32_t, SCommonMixTypeInfo> s_kRows = {
      {0, {L"", 0, 0, 0, 0, 0, 0, 50708, 403078}},
      {1, {L"MonsterCard", 790451, 790452, 790454, 790456, 0, 403078, 50708, 403078}},
      {2, {L"Composite", 790471, 790472, 790473, 790474, 0, 790476, 50708, 403078}},
  };
  return s_kRows;
}

}  // namespace

// Row 0 lets the lookup succeed for a mixer that has taken no recipe yet.
bool FindCommonMixTypeInfo(int32_t iType, SCommonMixTypeInfo& kOut) {
  const auto found = Rows().find(iType);
  if (found == Rows().end()) return false;
  kOut = found->second;
  return true;
}
