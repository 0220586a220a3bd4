#pragma once
// The push button ("BUTTON"): a text and a sheet of state cells (normal,
// over, pressed, disabled and two twinkle phases) drawn over the window; the
// text colour can follow the state.
#include <array>
#include <cstdint>
#include <string>

#include "xui/widgets/CXUI_Control.h"

namespace XUI {

class CXUI_Button : public CXUI_Control {
 public:
  CXUI_Button();
  ~CXUI_Button() override;

  CXUI_Wnd* VCreate() override { return new CXUI_Button; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  void VOnClose() override;
  CXUI_Wnd* VClone() override;
  virtual void VDisable(bool disabled);

  void SetButtonImage(const std::wstring& path, int32_t width, int32_t height);
  void ReleaseButtonImage();
  int32_t State() const { return state_; }
  void SetState(int32_t state);
  ResourceHandle ButtonImage() const { return image_; }
  // The image's file name as "BTN_IMG" or SetButtonImage last gave it.
  const std::wstring& ButtonImgName() const { return imagePath_; }
  POINT2 ButtonImageSize() const { return imageSize_; }
  // Text colour of a state 1..6; 0xFFFFFFFF for any other state.
  uint32_t TextColor(int32_t state) const;
  // The colour table's entry 0..5; false for any other index.
  bool SetTextColor(int32_t index, uint32_t colour);
  bool ChangesColor() const { return changeColor_; }
  bool InvertsBold() const { return invertBold_; }

 protected:
  void CopyButtonFrom(CXUI_Button& source);

 private:
  void SetGrid();

  ResourceHandle image_ = 0;
  POINT2 imageSize_;
  int32_t imageDrawIndex_ = -1;
  std::wstring imagePath_;
  int32_t state_ = 1;
  bool changeColor_ = true;
  bool invertBold_ = false;
  bool vertical_ = false;
  int32_t downIndex_ = 3;
  std::array<uint32_t, 6> textColors_;
  int32_t colorType_ = 0;
  bool twinkleImage_ = false;
};

}  // namespace XUI
