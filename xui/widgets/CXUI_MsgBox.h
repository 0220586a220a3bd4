#pragma once
// A message box ("MSG_BOX") with the call record the game fills when it
// opens one: box kind and two GUIDs.
#include <cstdint>

#include "base/text/GUID.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_MsgBox : public CXUI_Wnd {
 public:
  struct CallRecord {
    int32_t kind = 0;
    Kt::GUID owner;
    Kt::GUID second;
  };

  CXUI_Wnd* VCreate() override { return new CXUI_MsgBox; }
  int32_t VType() const override { return TYPE_MSG_BOX; }
  CXUI_Wnd* VClone() override {
    CXUI_MsgBox* copy = new CXUI_MsgBox;
    copy->CopyFrom(*this);
    copy->record_ = record_;
    return copy;
  }

  CallRecord& Record() { return record_; }
  const CallRecord& Record() const { return record_; }

 private:
  CallRecord record_;
};

}  // namespace XUI
