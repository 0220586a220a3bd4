#pragma once
// One tab ("TAB_ELEMENT"): draws the cell of its tab image for its state
// (1 normal, 2 under the pointer, 3 held).
#include "xui/widgets/CXUI_Control.h"

namespace XUI {

class CXUI_Tab_Element : public CXUI_Control {
 public:
  CXUI_Tab_Element();
  ~CXUI_Tab_Element() override;

  CXUI_Wnd* VCreate() override { return new CXUI_Tab_Element; }
  int32_t VType() const override;
  bool VDisplay() override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  CXUI_Wnd* VClone() override;

  int32_t StateCell() const;

 private:
  void LoadTabImage(const std::wstring& path);

  std::wstring tabImagePath_;
  ResourceHandle tabImage_ = 0;
  POINT2 tabImageSize_;
};

}  // namespace XUI
