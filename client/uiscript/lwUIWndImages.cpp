// Images, image cells, icon slots and the cursor window.
#include "client/uiscript/lwUIWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/text/TextConvert.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

void lwUIWnd::ChangeImage(const char* path, bool bar) {
  if (path == nullptr) return;
  if (window_ == nullptr) {
    NiLogger(9, "[ChangeImage] Can't find self ImgPath = %s\n", path);
    return;
  }
  if (!bar) {
    window_->SetDefaultImgName(UNI(path));
    return;
  }
  auto* aniBar = As<XUI::CXUI_AniBar>();
  if (aniBar == nullptr) {
    NiLogger(9, "[ChangeImage] Not AniBar ImgPath=%s\n", path);
    return;
  }
  aniBar->SetBarImage(UNI(path));
}

void lwUIWnd::SetButtonTextColor(int32_t state, double colour) {
  auto* button = As<XUI::CXUI_Button>();
  if (button == nullptr) return;
  // Through 64 bits: ARGB values above 0x7FFFFFFF do not fit an int. A
  // number no 64-bit integer holds (NaN, infinite, huge) counts as 0.
  const bool bFits = std::isfinite(colour) && std::fabs(colour) < 9.0e18;
  button->SetTextColor(std::min(std::max(state, 0), 3),
                       bFits ? static_cast<uint32_t>(static_cast<int64_t>(colour)) : 0u);
}

void lwUIWnd::ButtonChangeImage(const char* path, int32_t width, int32_t height) {
  auto* button = As<XUI::CXUI_Button>();
  if (button != nullptr && path != nullptr) {
    button->SetButtonImage(UNI(path), width, height);
  } else {
    NiLogger(9, "[ButtonChangeImage] Can't find self ID = %s\n", path != nullptr ? path : "(null)");
  }
  NiLogger(16, "[ASSERT](%s-%d) 0\n", "lwUIWnd::ButtonChangeImage", __LINE__);
}

lwWString lwUIWnd::GetDefaultImgName() const {
  return window_ != nullptr ? lwWString(UNI(MB(window_->ImgName()))) : lwWString();
}

lwPoint2 lwUIWnd::GetImgSize() const { return window_ != nullptr ? lwPoint2(window_->ImgSize()) : lwPoint2(); }

int32_t lwUIWnd::GetUVIndex() const {
  if (window_ == nullptr) {
    LogNoSelf("GetUVIndex");
    return 0;
  }
  return window_->UVInfo().Index;
}

int32_t lwUIWnd::GetMaxUVIndex() const {
  if (window_ == nullptr) {
    LogNoSelf("GetMaxUVIndex");
    return 0;
  }
  return window_->UVInfo().U * window_->UVInfo().V;
}

bool lwUIWnd::IsGrayScale() const { return window_ != nullptr && window_->GrayScale(); }

bool lwUIWnd::IsIcon() const { return As<XUI::CXUI_Icon>() != nullptr; }

int32_t lwUIWnd::IconGrp() const {
  const auto* icon = As<XUI::CXUI_Icon>();
  return icon != nullptr ? icon->IconInfo().group : 0;
}

int32_t lwUIWnd::IconKey() const {
  const auto* icon = As<XUI::CXUI_Icon>();
  return icon != nullptr ? static_cast<int32_t>(icon->IconInfo().key) : 0;
}

bool lwUIWnd::IsStaticIcon() const {
  const auto* icon = As<XUI::CXUI_Icon>();
  return icon != nullptr && icon->IsStaticIcon();
}

int32_t lwUIWnd::GetCursorState() const {
  const auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  return cursor != nullptr ? cursor->CursorState() : 0;
}
