#pragma once
// One compiled effect file: its name and the effect the runtime made of it,
// linked when it was made on a device.
#include <string>

class ID3DXEffect;
class IDirect3DDevice9;

class NiD3DXEffectFile {
 public:
  explicit NiD3DXEffectFile(const std::string& name) : m_kName(name) {}
  // Leaves the cache and releases the effect.
  ~NiD3DXEffectFile();
  NiD3DXEffectFile(const NiD3DXEffectFile&) = delete;
  NiD3DXEffectFile& operator=(const NiD3DXEffectFile&) = delete;

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  ID3DXEffect* GetEffect() const { return m_pkEffect; }
  bool IsLinked() const { return m_bLinked; }
  bool IsParsed() const { return m_bParsed; }

  // Takes the effect (its reference); false for the effect already held.
  // Without a device the file is parsed but not linked.
  bool SetEffect(ID3DXEffect* effect, IDirect3DDevice9* device);
  bool Parse(IDirect3DDevice9* device);
  bool LinkHandles();
  void ReleaseEffect();
  void OnLostDevice();
  void OnResetDevice();

 private:
  std::string m_kName;
  ID3DXEffect* m_pkEffect = nullptr;
  bool m_bLinked = false;
  bool m_bParsed = false;
};
