#pragma once
// The machine the stand-in pretends to be: its adapters with their modes and
// device capabilities, which formats, depth formats and multisample types
// work, window sizes, the failures tests arm and where presented frames are
// saved. One per process; Direct3DCreate9 and every device read it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9Faults.h"
#include "platform/d3d9/D3D9Types.h"

class D3D9Backend;

struct D3D9AdapterSetup {
  std::string kDescription = "Vaelorn headless adapter";
  std::vector<D3DDISPLAYMODE> kModes;
  D3DDISPLAYMODE kDesktop = {1024, 768, 60, D3DFMT_X8R8G8B8};
  // What DirectDraw tells of its video memory.
  uint32_t uiVideoMemoryMB = 256;
  // DeviceType 0 means the device type is absent.
  D3DCAPS9 kHalCaps{};
  D3DCAPS9 kRefCaps{};
};

// CreateDevice refuses a device type with vertex-processing bits (0 for any).
struct D3D9DeviceRefusal {
  uint32_t uiDeviceType;
  uint32_t uiVertexProcessing;
};

class D3D9Machine {
 public:
  static D3D9Machine& Get();
  // One adapter with a HAL (shader model 2.0) and a REF device, 640x480 to
  // 1280x1024 modes at 60, 75 and 85 Hz in X8R8G8B8 and R5G6B5, every format
  // supported, multisample types 2 and 4 and a non-maskable type with 4
  // quality levels, no failures armed, no frames saved.
  void Reset();

  std::vector<D3D9AdapterSetup> m_kAdapters;
  // Formats refused by CheckDeviceFormat, by usage kind.
  std::set<D3DFORMAT> m_kRefusedTextureFormats;
  std::set<D3DFORMAT> m_kRefusedCubeFormats;
  std::set<D3DFORMAT> m_kRefusedVolumeFormats;
  std::set<D3DFORMAT> m_kRefusedRenderTargetFormats;
  // Formats whose textures cannot be filtered (D3DUSAGE_QUERY_FILTER).
  std::set<D3DFORMAT> m_kUnfilterableFormats;
  std::set<D3DFORMAT> m_kRefusedDepthFormats;
  // (render-target format, depth format) pairs that do not match.
  std::set<std::pair<D3DFORMAT, D3DFORMAT>> m_kRefusedDepthMatches;
  // Back-buffer formats CheckDeviceType refuses, always or only windowed.
  std::set<D3DFORMAT> m_kRefusedBackBufferFormats;
  std::set<D3DFORMAT> m_kRefusedWindowedFormats;
  // Multisample types (bit t-1 for type t) per format, and the quality levels
  // of the non-maskable type.
  std::map<D3DFORMAT, uint16_t> m_kMultisampleMasks;
  uint16_t m_usDefaultMultisampleMask = 0;
  uint32_t m_uiNonMaskableLevels = 4;

  std::vector<D3D9DeviceRefusal> m_kDeviceRefusals;
  // CreateDevice lowers a larger back-buffer count to this and fails.
  uint32_t m_uiMaxBackBuffers = 3;
  // Reset fails for these back-buffer sizes.
  std::set<std::pair<uint32_t, uint32_t>> m_kRefusedResetSizes;
  D3D9Faults m_kFaults;

  // Client sizes of windows; a window not listed has its client size when it
  // is a window of the window core, else 640x480.
  std::map<HWND, std::pair<uint32_t, uint32_t>> m_kWindowSizes;
  void WindowSize(HWND hWnd, uint32_t& uiWidth, uint32_t& uiHeight) const;

  // When not empty, every Present saves the back buffer there as
  // "frame-NNNNN.png", numbered from 0 after each Reset.
  std::string m_kFrameFolder;
  uint32_t m_uiNextFrame = 0;
  // When set, every Present keeps a copy of the back buffer in place of the
  // one kept before, for SaveLastFrame: a run that wants only its last frame
  // does not encode each one.
  bool m_bKeepLastFrame = false;
  void KeepFrame(const D3DSURFACE_DESC& kDesc, const uint8_t* pucBits, uint32_t uiPitch);
  // Writes the last kept frame as a PNG; false when no frame was kept or the
  // file cannot be written.
  bool SaveLastFrame(const std::string& kPath) const;

  // When set, CreateDevice gives each new device a backend from it instead
  // of the recording one.
  std::function<std::unique_ptr<D3D9Backend>()> m_kBackendFactory;

 private:
  D3D9Machine() { Reset(); }

  D3DSURFACE_DESC m_kLastFrameDesc{};
  uint32_t m_uiLastFramePitch = 0;
  std::vector<uint8_t> m_kLastFrame;
};
