#pragma once
// An image control ("IMG") that draws further image layers added by game
// code together with its own image.
#include <cstdint>
#include <string>
#include <vector>

#include "xui/widgets/CXUI_Control.h"

namespace XUI {

class CXUI_Image : public CXUI_Control {
 public:
  struct Layer {
    std::wstring path;
    ResourceHandle resource = 0;
    int32_t drawIndex = -1;
    SUVInfo cell;
    POINT2 imageSize;
  };

  ~CXUI_Image() override;

  CXUI_Wnd* VCreate() override { return new CXUI_Image; }
  int32_t VType() const override;
  bool VPrepareDisplay(SDrawRecord& record) override;
  CXUI_Wnd* VClone() override;

  bool AddImage(const std::wstring& path, int32_t width, int32_t height, int32_t columns, int32_t rows, int32_t index);
  void ClearImages();
  const std::vector<Layer>& Layers() const { return layers_; }

 private:
  std::vector<Layer> layers_;
};

}  // namespace XUI
