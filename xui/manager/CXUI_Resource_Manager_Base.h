#pragma once
// The image back-end: loads and frees image resources (opaque non-zero
// handles) for windows, buttons, the cursor and the configuration window,
// icon cells of the game's icon sheets and render targets of offscreen
// images.
#include <cstdint>
#include <map>
#include <string>

#include "base/util/POINT2.h"

namespace XUI {

using ResourceHandle = uintptr_t;

// One icon cell drawn into an inclusive screen rectangle.
struct SIconRect {
  int32_t resourceNo = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool grayscale = false;
};

class CXUI_Resource_Manager_Base {
 public:
  virtual ~CXUI_Resource_Manager_Base() = default;
  // Whether the image can be loaded.
  virtual bool VPrepareResource(const std::wstring& path) = 0;
  // 0 when the image cannot be loaded.
  virtual ResourceHandle VCreateResource(const std::wstring& path) = 0;
  virtual ResourceHandle VCreateIconResource(const SIconRect& icon) = 0;
  // Frees the handle and sets it to 0.
  virtual bool VReleaseResource(ResourceHandle& handle) = 0;
  // A render target of the size, its one rectangle in the colour's RGB and
  // the alpha; 0 for an empty size or the identifier -1.
  virtual ResourceHandle VCreateOffscreen(POINT2 size, int32_t identifier, uint32_t color, float alpha) = 0;
  // Forgets an icon handle (its pool keeps the object).
  virtual bool VReleaseIconResource(ResourceHandle& handle) = 0;

  // Loads and, when that worked, keeps the handle under the path.
  virtual ResourceHandle VCreateKeptResource(const std::wstring& path);
  ResourceHandle GetResource(const std::wstring& path) { return VCreateResource(path); }
  // Frees the handle and sets the variable to 0.
  bool ReleaseResource(ResourceHandle& handle);

  const std::map<std::wstring, ResourceHandle>& Cache() const { return cache_; }

 private:
  std::map<std::wstring, ResourceHandle> cache_;
};

}  // namespace XUI
