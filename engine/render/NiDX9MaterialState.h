#pragma once
// The fixed-function material of the material properties drawn: one device
// material per property, rebuilt only when the property changed, sent only
// when another one (or a changed one) becomes current and its values differ
// from those the device holds (clones of one material share them).
#include <cstdint>
#include <unordered_map>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class NiMaterialProperty;

class NiDX9MaterialState {
 public:
  void SetMaterial(const NiMaterialProperty& kProperty);
  // Sends the current material when the device holds other values.
  void ApplyMaterial(IDirect3DDevice9& kDevice);
  void ReleaseMaterial(const NiMaterialProperty& kProperty);
  // Forgets what the device holds: after a reset, or when another (an
  // effect) set its material.
  void Forget() { m_pkOnDevice = nullptr; }
  const D3DMATERIAL9* GetCurrent() const;

 private:
  struct Record {
    D3DMATERIAL9 kMaterial{};
    uint32_t uiRevision = 0;
  };
  // Hashed: a frame of many render states looks up as many materials, and
  // the records stay where they are when the table grows.
  std::unordered_map<const NiMaterialProperty*, Record> m_kRecords;
  const Record* m_pkCurrent = nullptr;
  // The record whose values the device holds: null once the record is
  // rebuilt or released, or the device forgotten.
  const Record* m_pkOnDevice = nullptr;
};
