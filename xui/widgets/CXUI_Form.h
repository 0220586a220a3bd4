#pragma once
// The plain form window ("FORM"), base of lists, trees, dialogs and the
// game's forms. Its background flag is cleared by NO_BG.
#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Form : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Form; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  CXUI_Wnd* VClone() override;

  bool HasBackground() const { return background_; }

 protected:
  void CopyFormFrom(CXUI_Form& source);

 private:
  bool background_ = true;
};

}  // namespace XUI
