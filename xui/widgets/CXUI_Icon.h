#pragma once
// An icon slot ("ICON") holding the identity of a game object; a press makes
// it the picked icon that the cursor drags and drops.
#include "xui/base/tagIconRecord.h"
#include "xui/widgets/CXUI_Control.h"

namespace XUI {

class CXUI_Icon : public CXUI_Control {
 public:
  using IconRecord = tagIconRecord;

  CXUI_Wnd* VCreate() override { return new CXUI_Icon; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  bool VDisplay() override;
  void VRefresh() override {}
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  CXUI_Wnd* VClone() override;

  bool SetIconInfo(const IconRecord& record);
  const IconRecord& IconInfo() const { return record_; }
  void SetStaticIcon(bool on) { static_ = on; }
  bool IsStaticIcon() const { return static_; }

 private:
  bool static_ = false;
  IconRecord record_;
};

}  // namespace XUI
