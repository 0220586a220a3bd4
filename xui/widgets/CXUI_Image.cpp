/*
 * Keeps a list of image layers, each holding a resource handle of its own from the resource
 * manager. AddImage gets the handle, VPrepareDisplay draws the layers in the order they were
 * added, and ClearImages, which the destructor also runs, gives the handles back.
 */
#include "xui/widgets/CXUI_Image.h"

#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

CXUI_Image::~CXUI_Image() { ClearImages(); }

int32_t CXUI_Image::VType() const { return TYPE_IMAGE; }

bool CXUI_Image::AddImage(const std::wstring& path, int32_t width, int32_t height, int32_t columns, int32_t rows,
                          int32_t index) {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (path.empty() || resources == nullptr) return false;
  const ResourceHandle resource = resources->GetResource(path);
  if (resource == 0) return false;
  layers_.push_back(Layer{path, resource, -1, SUVInfo(columns, rows, index), POINT2(width, height)});
  SetInvalidate(true);
  return true;
}

void CXUI_Image::ClearImages() {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  for (Layer& layer : layers_) {
    if (layer.resource != 0 && resources != nullptr) resources->ReleaseResource(layer.resource);
  }
  layers_.clear();
}

bool CXUI_Image::VPrepareDisplay(SDrawRecord& record) {
  CXUI_Renderer_Base* renderer = Globals().renderer;
  bool all = true;
  for (Layer& layer : layers_) {
    if (layer.resource == 0 || renderer == nullptr) {
      all = false;
      continue;
    }
    SDrawRecord copy = record;
    copy.uv = layer.cell;
    copy.imageSize = layer.imageSize;
    // The render call stands before && so that a failed layer does not stop the later ones from
    // being drawn; the result is true only if all succeeded.
    all = renderer->VRenderSprite(layer.resource, layer.drawIndex, copy, true) && all;
  }
  return all;
}

CXUI_Wnd* CXUI_Image::VClone() {
  CXUI_Image* copy = new CXUI_Image;
  copy->CopyFrom(*this);
  for (const Layer& layer : layers_) {
    // Adding by path gives the clone its own handles to release; copying the handle would release
    // it twice.
    copy->AddImage(layer.path, layer.imageSize.x, layer.imageSize.y, layer.cell.U, layer.cell.V, layer.cell.Index);
  }
  return copy;
}

}  // namespace XUI
