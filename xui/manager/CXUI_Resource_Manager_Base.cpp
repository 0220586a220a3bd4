/*
 * Keeps a loaded image's handle under its path, skipping failed loads (0), and zeroes the caller's
 * handle on release.
 */
#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace XUI {

ResourceHandle CXUI_Resource_Manager_Base::VCreateKeptResource(const std::wstring& path) {
  const ResourceHandle handle = VCreateResource(path);
  if (handle != 0) cache_.emplace(path, handle);
  return handle;
}

bool CXUI_Resource_Manager_Base::ReleaseResource(ResourceHandle& handle) {
  VReleaseResource(handle);
  handle = 0;
  return true;
}

}  // namespace XUI
