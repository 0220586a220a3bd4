#pragma once
// The notices of a received item: "FRM_GET_ITEM" with its message and the
// item's icon for a while, and "FRM_GET_ITEM2" naming the item in its
// message.
#include <cstdint>
#include <string>

namespace UIGetItemNotices {

// A y of 0 keeps the y the notice had when first shown in the run; the
// notice closes itself after the alive time (ms).
void CallGetItemWnd(const std::wstring& message, int32_t itemNo, uint32_t aliveTime, int32_t y);
// Every "%s" of the message becomes the item's name.
void CallGetItemWnd2(const std::wstring& message, int32_t itemNo);

}  // namespace UIGetItemNotices
