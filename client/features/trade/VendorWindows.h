#pragma once
// The personal shop's windows: the shop window "SFRM_VENDOR_INV" with its
// 24 article slots and the buy dialog "SFRM_VENDOR_BUY".
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

// "No article is chosen."
constexpr int32_t kNoVendorArticleText = 799446;

void CallVendor();
void OpenVendorBuyDialog(const Kt::GUID& kOwner, const Kt::GUID& kArticle, int32_t iCount);
// Refuses counts a 16-bit count cannot carry instead of cutting them.
void SendVendorBuy(const Kt::GUID& kOwner, const Kt::GUID& kArticle, int32_t iCount);
void SetItemIconWithCount(XUI::CXUI_Wnd* pkWnd, const std::wstring& kId, const QdBase_Item& kItem);
// Game money split into coins in the first control, cash whole in the second.
void SetMoneyDisplay(XUI::CXUI_Wnd* pkWnd, const std::wstring& kSplitId, const std::wstring& kPlainId,
                     uint8_t byMoneyType, int64_t i64Amount);
