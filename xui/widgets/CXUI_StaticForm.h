#pragma once
// A frame of any size ("STATIC_FORM") drawn as nine pieces from four image
// sheets (body, top/bottom edges, left/right edges, corners), from its own
// attributes or from a numbered style of the skin.
#include <array>
#include <cstdint>
#include <string>

#include "xui/widgets/CXUI_Form.h"

namespace XUI {

class CXUI_StaticForm : public CXUI_Form {
 public:
  enum Sheet { BODY, EDGE_TB, EDGE_LR, CORNER, SHEETS };

  CXUI_StaticForm();
  ~CXUI_StaticForm() override;

  CXUI_Wnd* VCreate() override { return new CXUI_StaticForm; }
  int32_t VType() const override;
  bool VDisplay() override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  CXUI_Wnd* VClone() override;

  ResourceHandle SheetImage(Sheet sheet) const { return images_[sheet]; }
  POINT2 SheetSize(Sheet sheet) const { return sizes_[sheet]; }
  // STATIC_NUM: the skin's numbered style of the form, 0 for its own images.
  int32_t StaticNum() const { return style_; }
  void SetStaticNum(int32_t number) { style_ = number; }

 private:
  void LoadImages();
  void ReleaseImages();

  int32_t style_ = 0;
  std::array<std::wstring, SHEETS> paths_;
  std::array<POINT2, SHEETS> sizes_{};
  std::array<ResourceHandle, SHEETS> images_{};
  std::array<int32_t, 9> drawIndices_;
};

}  // namespace XUI
