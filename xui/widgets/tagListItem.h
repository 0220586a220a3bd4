#pragma once
// One item of a list: its running number, the key it was added with and its
// window (owned by the list).
#include <cstdint>
#include <string>
#include "base/memory/PoolTypeKeyword.h"

namespace XUI {

class CXUI_Wnd;

struct tagListItem {
  int32_t iNo = 0;
  std::wstring kKey;
  CXUI_Wnd* pWnd = nullptr;
};

}  // namespace XUI

KT_POOLED_STRUCT(XUI::tagListItem);
