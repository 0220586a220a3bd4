#pragma once
// A message item as its form keeps it: the form's custom data.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

#pragma pack(push, 1)
struct tagSMSItemInfo {
  static constexpr int32_t kEventForm = 2;
  static constexpr int32_t kTwoNameForm = 3;

  Kt::GUID kItemGuid;
  int32_t iItemNo = 0;
  // The definition's ability 5020.
  int32_t iIconKind = 0;
  // The definition's ability 5023: the event or two-name form, else the plain one.
  int32_t iFormKind = 0;
  SItemPos kItemPos;
};
#pragma pack(pop)
static_assert(sizeof(tagSMSItemInfo) == 30, "the message-item record is 30 bytes");
