/*
 * Keeps the process-wide settings that describe the pretended machine and answers questions from
 * them. The constructor runs Reset, so the first Get already yields the default machine, and a
 * later Reset brings those defaults back. A frame handed to KeepFrame stays in memory until the
 * next one replaces it or Reset drops it, and SaveLastFrame encodes it on demand.
 */
#include "platform/d3d9/D3D9Machine.h"

#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9PngWriter.h"
#include "platform/win32/User32.h"

D3D9Machine& D3D9Machine::Get() {
  static D3D9Machine kMachine;
  return kMachine;
}

void D3D9Machine::Reset() {
  D3D9AdapterSetup kAdapter;
  const uint32_t auiSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
  for (D3DFORMAT eFormat : {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5}) {
    for (const auto& auiSize : auiSizes) {
      for (uint32_t uiRate : {60u, 75u, 85u}) kAdapter.kModes.push_back({auiSize[0], auiSize[1], uiRate, eFormat});
    }
  }
  kAdapter.kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x200, 0x200);
  kAdapter.kRefCaps = D3D9MakeCaps(D3DDEVTYPE_REF, 0x300, 0x300);
  // Leaves exactly one adapter, whatever was added before, with 2 formats x 4 sizes x 3 rates = 24
  // modes.
  m_kAdapters.assign(1, kAdapter);
  m_kRefusedTextureFormats.clear();
  m_kRefusedCubeFormats.clear();
  m_kRefusedVolumeFormats.clear();
  m_kRefusedRenderTargetFormats.clear();
  m_kUnfilterableFormats.clear();
  m_kRefusedDepthFormats.clear();
  m_kRefusedDepthMatches.clear();
  m_kRefusedBackBufferFormats.clear();
  m_kRefusedWindowedFormats.clear();
  m_kMultisampleMasks.clear();
  // Bit t-1 stands for type t, so these are types 1 (non-maskable), 2 and 4.
  m_usDefaultMultisampleMask = 0x1 | 0x2 | 0x8;
  m_uiNonMaskableLevels = 4;
  m_kDeviceRefusals.clear();
  m_uiMaxBackBuffers = 3;
  m_kRefusedResetSizes.clear();
  m_kFaults.Clear();
  m_kWindowSizes.clear();
  m_kFrameFolder.clear();
  m_uiNextFrame = 0;
  m_bKeepLastFrame = false;
  m_kLastFrame.clear();
  m_kBackendFactory = nullptr;
}

void D3D9Machine::KeepFrame(const D3DSURFACE_DESC& kDesc, const uint8_t* pucBits, uint32_t uiPitch) {
  m_kLastFrameDesc = kDesc;
  m_uiLastFramePitch = uiPitch;
  // Copies whole rows with their padding, so the caller's bits may change or go away afterwards.
  m_kLastFrame.assign(pucBits, pucBits + static_cast<size_t>(uiPitch) * kDesc.Height);
}

bool D3D9Machine::SaveLastFrame(const std::string& kPath) const {
  if (m_kLastFrame.empty()) return false;
  return D3D9SavePngPixels(m_kLastFrameDesc, m_kLastFrame.data(), m_uiLastFramePitch, kPath);
}

void D3D9Machine::WindowSize(HWND hWnd, uint32_t& uiWidth, uint32_t& uiHeight) const {
  auto kIt = m_kWindowSizes.find(hWnd);
  if (kIt != m_kWindowSizes.end()) {
    uiWidth = kIt->second.first;
    uiHeight = kIt->second.second;
    return;
  }
  win32::RECT kClient;
  const bool bWindow = win32::GetClientRect(hWnd, &kClient);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  uiWidth = bWindow ? static_cast<uint32_t>(kClient.right) : 640;
  uiHeight = bWindow ? static_cast<uint32_t>(kClient.bottom) : 480;
}
