#pragma once
// A form designed for a fixed size that, without a parent, scales itself to
// cover the whole screen and centres itself.
#include <vector>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Full_Form : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Full_Form; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VScale(float factor) override;
  void VAlign() override;
  void VOnCall() override;
  void VSetLocation3(int32_t x, int32_t y, int32_t z, bool notify) override;
  using CXUI_Wnd::VSetLocation3;

  POINT2 DesignSize() const { return designSize_; }

 private:
  // Where the layout put a window below the form, and its size there.
  struct ChildDesign {
    const CXUI_Wnd* window;
    POINT3INT location;
    POINT2 size;
  };

  void RestoreChildDesign();
  void RestoreDesignBelow(CXUI_Wnd& window, std::vector<ChildDesign>& seen);

  POINT2 designSize_;
  POINT2 designLocation_;
  std::vector<ChildDesign> childDesign_;
};

}  // namespace XUI
