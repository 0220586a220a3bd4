#pragma once
// Base of every object a device creates: it keeps the device informed of
// what lives (the reset rule counts default-pool resources) and forgets the
// device when the device goes first. Its last release leaves the device's
// list before anything of it is destroyed, so that the device, on another
// thread, never meets it half destroyed.
#include <cstdint>

#include "platform/d3d9/D3D9Object.h"

class IDirect3DDevice9;

class IDirect3DResource9 : public D3D9Object {
 public:
  uint32_t GetPool() const { return m_uiPool; }
  uint32_t GetUsage() const { return m_uiUsage; }
  // Null once the device is destroyed.
  IDirect3DDevice9* GetDeviceRaw() const { return m_pkDevice; }
  void ForgetDevice() { m_pkDevice = nullptr; }
  // Default-pool resources that must be released before a reset; the
  // device's own back buffer and depth surface are not.
  virtual bool BlocksReset() const { return m_uiPool == 0; }

 protected:
  IDirect3DResource9(IDirect3DDevice9* pkDevice, uint32_t uiPool, uint32_t uiUsage);
  ~IDirect3DResource9() override;
  void Destroy() override;

 private:
  IDirect3DDevice9* m_pkDevice;
  uint32_t m_uiPool;
  uint32_t m_uiUsage;
};
