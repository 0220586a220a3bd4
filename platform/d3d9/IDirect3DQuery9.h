#pragma once
// An occlusion query: Issue(BEGIN) and Issue(END) bracket draws, GetData
// answers how many pixels passed. The stand-in counts no pixels: each
// GetData takes the next answer scripted on the device (a result code and a
// pixel count), else answers S_OK with 0 pixels; a lost device answers
// DEVICELOST.
#include <cstdint>

#include "platform/d3d9/D3D9Object.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;

class IDirect3DQuery9 : public D3D9Object {
 public:
  uint32_t GetType() const { return m_uiType; }
  HRESULT Issue(uint32_t uiFlags);
  // pvData of uiSize bytes (4 for an occlusion query, or 0 to poll).
  HRESULT GetData(void* pvData, uint32_t uiSize, uint32_t uiFlags);

 private:
  friend class IDirect3DDevice9;
  IDirect3DQuery9(IDirect3DDevice9& kDevice, uint32_t uiType) : m_kDevice(kDevice), m_uiType(uiType) {}

  IDirect3DDevice9& m_kDevice;
  uint32_t m_uiType;
};
