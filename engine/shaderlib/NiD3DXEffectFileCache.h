#pragma once
// The process-wide cache of compiled effect files by name, with the compile
// settings (macros, flags, effect folder) and the device effects are made
// on. The cache holds a reference on every file it keeps, so a file handed
// to several libraries lives while any of them or the cache holds it.
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/NiPointer.h"
#include "platform/d3dx/D3DXEffectTypes.h"

class ID3DXBaseEffect;
class IDirect3DDevice9;
class NiD3DXEffectFile;
class NiRenderer;

class NiD3DXEffectFileCache {
 public:
  // With `create`, made on first use.
  static NiD3DXEffectFileCache* GetInstance(bool create = true);
  // Releases the cache (and with it the files no library holds), the device
  // and the effect folder.
  static void ShutdownEffects();

  // Settings.
  static void SetUseD3DXFallbacks(bool use);
  static bool GetUseD3DXFallbacks();
  static void SetEffectCompileFlags(uint32_t flags) { ms_uiCompileFlags = flags; }
  static uint32_t GetEffectCompileFlags() { return ms_uiCompileFlags; }
  // An empty text clears it.
  static void SetEffectFolder(const std::string& folder) { ms_kEffectFolder = folder; }
  static const std::string& GetEffectFolder() { return ms_kEffectFolder; }
  // A new device releases every cached effect.
  static void SetTemporaryDevice(IDirect3DDevice9* device);
  // Effects are made on the renderer's device from now on; the same
  // renderer again changes nothing.
  static void SetEffectRenderer(NiRenderer* renderer);
  static NiRenderer* GetEffectRenderer() { return ms_pkRenderer; }
  static IDirect3DDevice9* GetTemporaryDevice() { return ms_pkDevice; }

  // The file of a path, compiled when not cached (or cached without a
  // linked effect while a device is set).
  NiD3DXEffectFile* GetEffectFile(const std::string& path);
  bool LoadEffectFromFile(const std::string& path, NiD3DXEffectFile*& file);
  // The path as given when it exists, else the file name in the effect
  // folder; false when neither exists.
  bool ResolveEffectPath(const std::string& path, std::string& resolved) const;
  NiD3DXEffectFile* CreateEffectFromMemory(const std::string& name, const std::string& text);
  bool CompileFromMemory(const std::string& name, const std::string& text, NiD3DXEffectFile*& file);
  void ReleaseAllEffects();
  // Each event id reaches every linked effect once.
  void HandleLostDevice(uint32_t eventId);
  void HandleResetDevice(uint32_t eventId);

  NiD3DXEffectFile* Find(const std::string& name) const;
  // Keyed by a copy of the file's name; a file without a name is not kept.
  void Insert(NiD3DXEffectFile* file);
  void Remove(const std::string& name);

  // The macros handed to every compile, ending with an empty entry.
  const D3DXMACRO* GetMacros() const { return m_akMacros; }

 private:
  static constexpr uint32_t BUCKETS = 59;
  using Bucket = std::list<std::pair<std::string, NiPointer<NiD3DXEffectFile>>>;

  NiD3DXEffectFileCache();
  ~NiD3DXEffectFileCache();
  static uint32_t Hash(const std::string& name);
  void UpdateMacros();
  // The renderer's universal shader flags, the effect compile flags and
  // backwards compatibility.
  static uint32_t CompileFlags();
  bool Compile(const std::string& name, const std::string* text, const std::string& path, ID3DXBaseEffect*& effect);
  template <class Visit>
  void ForEachFile(Visit visit) const;

  static NiD3DXEffectFileCache* ms_pkInstance;
  static bool ms_bUseFallbacks;
  static uint32_t ms_uiCompileFlags;
  static std::string ms_kEffectFolder;
  static IDirect3DDevice9* ms_pkDevice;
  static NiRenderer* ms_pkRenderer;

  std::vector<Bucket> m_kBuckets;
  D3DXMACRO m_akMacros[3];
  uint32_t m_uiLastLost = 0xFFFFFFFF;
  uint32_t m_uiLastReset = 0xFFFFFFFF;
};
