#pragma once
// The image back-end: loads and frees image resources (opaque non-zero
// handles) for windows, buttons, the cursor and the configuration window.
#include <cstdint>
#include <map>
#include <string>

#include "base/util/POINT2.h"

namespace XUI {

using ResourceHandle = uintptr_t;

class CXUI_Resource_Manager_Base {
 public:
  virtual ~CXUI_Resource_Manager_Base() = default;
  virtual void VPrepareResource(const std::wstring& path) = 0;
  // 0 when the image cannot be loaded.
  virtual ResourceHandle VCreateResource(const std::wstring& path) = 0;
  virtual ResourceHandle VCreateIconResource(int32_t icon) = 0;
  virtual void VReleaseResource(ResourceHandle handle) = 0;
  virtual ResourceHandle VCreateOffscreen(POINT2 size) = 0;

  // Loads and, when that worked, keeps the handle under the path.
  ResourceHandle CreateAndCache(const std::wstring& path);
  ResourceHandle GetResource(const std::wstring& path) { return VCreateResource(path); }
  // Frees the handle and sets the variable to 0.
  bool ReleaseResource(ResourceHandle& handle);

  const std::map<std::wstring, ResourceHandle>& Cache() const { return cache_; }

 private:
  std::map<std::wstring, ResourceHandle> cache_;
};

}  // namespace XUI
