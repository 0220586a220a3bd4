/*
 * Compiles D3DX effects from files or from text in memory and keeps them in a hash table by name,
 * so that later requests share one file object. A path request looks in the table first, then
 * resolves the path, compiles with the shared macros and flags, and inserts the new file. The
 * device, renderer, effect folder and compile settings are static and can be set before the
 * instance exists; the table and macros belong to the instance. A change of device drops the
 * effects but keeps the entries, and the next path request compiles them again.
 */
#include "engine/shaderlib/NiD3DXEffectFileCache.h"

#include <cstring>

#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiStricmp.h"
#include "engine/system/PathParts.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "platform/d3dx/ID3DXEffectCompiler.h"
#include "engine/system/NiDebugOutput.h"

namespace {
const char* const kMacroValue = "1\n";
// D3DXSHADER_ENABLE_BACKWARDS_COMPATIBILITY, added to every compile.
constexpr uint32_t kBackwardsCompatibility = 0x1000;
}  // namespace

NiD3DXEffectFileCache* NiD3DXEffectFileCache::ms_pkInstance = nullptr;
bool NiD3DXEffectFileCache::ms_bUseFallbacks = true;
uint32_t NiD3DXEffectFileCache::ms_uiCompileFlags = 0;
std::string NiD3DXEffectFileCache::ms_kEffectFolder;
// Holds a counted reference, taken and dropped in SetTemporaryDevice and dropped in
// ShutdownEffects; the renderer below is a plain pointer without one.
IDirect3DDevice9* NiD3DXEffectFileCache::ms_pkDevice = nullptr;
NiRenderer* NiD3DXEffectFileCache::ms_pkRenderer = nullptr;

NiD3DXEffectFileCache* NiD3DXEffectFileCache::GetInstance(bool create) {
  if (!ms_pkInstance && create) ms_pkInstance = new NiD3DXEffectFileCache();
  return ms_pkInstance;
}

void NiD3DXEffectFileCache::ShutdownEffects() {
  // The cache goes first, because its destructor releases the effects made on the device whose
  // reference is dropped next. The fallback switch and the compile flags keep their values for a
  // later start.
  delete ms_pkInstance;
  ms_pkInstance = nullptr;
  if (ms_pkDevice) ms_pkDevice->Release();
  ms_pkDevice = nullptr;
  ms_pkRenderer = nullptr;
  NiD3DXEffectStateRouter::ForgetRenderer();
  ms_kEffectFolder.clear();
}

void NiD3DXEffectFileCache::SetEffectRenderer(NiRenderer* renderer) {
  if (renderer == ms_pkRenderer) return;
  auto* direct3D = NiDynamicCast<NiDX9Renderer>(renderer);
  // A renderer that is not the DX9 one yields no device, and Compile then builds effect compilers
  // instead of device effects.
  SetTemporaryDevice(direct3D ? direct3D->GetD3DDevice() : nullptr);
  ms_pkRenderer = renderer;
  // The effects' states go through the render state of the renderer at hand.
  NiD3DXEffectStateRouter::ForgetRenderer();
}

NiD3DXEffectFileCache::NiD3DXEffectFileCache() : m_kBuckets(BUCKETS) { UpdateMacros(); }

// The files libraries hold stay with them, without their effects.
NiD3DXEffectFileCache::~NiD3DXEffectFileCache() { ReleaseAllEffects(); }

void NiD3DXEffectFileCache::SetUseD3DXFallbacks(bool use) {
  // Stored before the rebuild, since UpdateMacros reads it. Effects already compiled keep the
  // macros they were built with.
  ms_bUseFallbacks = use;
  GetInstance()->UpdateMacros();
}

bool NiD3DXEffectFileCache::GetUseD3DXFallbacks() { return ms_bUseFallbacks; }

void NiD3DXEffectFileCache::UpdateMacros() {
  m_akMacros[0] = {"_DX9", kMacroValue};
  // With fallbacks off this entry is itself the terminator, because D3DX stops at the first entry
  // without a name.
  m_akMacros[1] = ms_bUseFallbacks ? D3DXMACRO{"DEDUDURU_USE_D3DX_FALLBACKS", kMacroValue} : D3DXMACRO{nullptr, nullptr};
  m_akMacros[2] = {nullptr, nullptr};
}

void NiD3DXEffectFileCache::SetTemporaryDevice(IDirect3DDevice9* device) {
  if (device == ms_pkDevice) return;
  if (ms_pkDevice) ms_pkDevice->Release();
  ms_pkDevice = device;
  if (ms_pkDevice) ms_pkDevice->AddRef();
  if (ms_pkInstance) ms_pkInstance->ReleaseAllEffects();
}

// h = 33 h + c over the name's bytes taken as signed, wrapping in 32 bits.
uint32_t NiD3DXEffectFileCache::Hash(const std::string& name) {
  uint32_t hash = 0;
  // For "ab" the hash is 97 * 33 + 98 = 3299, which lands in bucket 3299 % 59 = 54.
  for (char c : name) hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
  return hash % BUCKETS;
}

NiD3DXEffectFile* NiD3DXEffectFileCache::Find(const std::string& name) const {
  for (const auto& entry : m_kBuckets[Hash(name)]) {
    if (entry.first == name) return entry.second;
  }
  return nullptr;
}

void NiD3DXEffectFileCache::Insert(NiD3DXEffectFile* file) {
  if (!file || file->GetName().empty()) return;
  Bucket& bucket = m_kBuckets[Hash(file->GetName())];
  for (auto& entry : bucket) {
    if (entry.first == file->GetName()) {
      // The same name again replaces the pointer in place, which keeps one entry per name;
      // NiPointer drops the reference on the old file.
      entry.second = file;
      return;
    }
  }
  bucket.emplace_front(file->GetName(), file);
}

void NiD3DXEffectFileCache::Remove(const std::string& name) {
  m_kBuckets[Hash(name)].remove_if([&](const auto& entry) { return entry.first == name; });
}

template <class Visit>
void NiD3DXEffectFileCache::ForEachFile(Visit visit) const {
  for (const Bucket& bucket : m_kBuckets) {
    for (const auto& entry : bucket) visit(*entry.second);
  }
}

void NiD3DXEffectFileCache::ReleaseAllEffects() {
  ForEachFile([](NiD3DXEffectFile& file) { file.ReleaseEffect(); });
}

void NiD3DXEffectFileCache::HandleLostDevice(uint32_t eventId) {
  // Just the latest id is remembered: ids 5, 5, 6 reach the files twice, at the first 5 and at 6.
  if (eventId == m_uiLastLost) return;
  ForEachFile([](NiD3DXEffectFile& file) { file.OnLostDevice(); });
  m_uiLastLost = eventId;
}

void NiD3DXEffectFileCache::HandleResetDevice(uint32_t eventId) {
  if (eventId == m_uiLastReset) return;
  ForEachFile([](NiD3DXEffectFile& file) { file.OnResetDevice(); });
  m_uiLastReset = eventId;
}

bool NiD3DXEffectFileCache::ResolveEffectPath(const std::string& path, std::string& resolved) const {
  if (NiFile::Access(path.c_str(), NiFile::READ_ONLY)) {
    resolved = path;
    return true;
  }
  if (ms_kEffectFolder.empty()) {
    NiShaderFactory::ReportError(1, false, "Invalid or no D3D Effect directory\n");
    return false;
  }
  PathParts parts(path.c_str());
  char last = ms_kEffectFolder.back();
  // The directories of the path are dropped: folder "fx" and path "a/b/glow.fx" give "fx\glow.fx".
  std::string joined = ms_kEffectFolder + (last == '/' || last == '\\' ? "" : "\\") + parts.m_acFname + parts.m_acExt;
  // A joined path of 259 characters is still tried; a longer one is refused before the file is
  // looked for.
  if (joined.size() > 259 || !NiFile::Access(joined.c_str(), NiFile::READ_ONLY)) {
    NiShaderFactory::ReportError(1, false, "D3D Effect file not found %s\n", joined.c_str());
    return false;
  }
  resolved = joined;
  return true;
}

uint32_t NiD3DXEffectFileCache::CompileFlags() {
  return NiD3DShaderProgramFactory::GetUniversalShaderCreationFlags() | ms_uiCompileFlags | kBackwardsCompatibility;
}

// From text when given, else from the file at `path`: an effect on the
// temporary device, or a compiler without one. The error text is reported
// whole.
bool NiD3DXEffectFileCache::Compile(const std::string& name, const std::string* text, const std::string& path,
                                    ID3DXBaseEffect*& effect) {
  std::string errors;
  const uint32_t flags = CompileFlags();
  HRESULT result;
  if (ms_pkDevice) {
    ID3DXEffect* deviceEffect = nullptr;
    result = text ? D3DXCreateEffect(ms_pkDevice, *text, name, m_akMacros, nullptr, &deviceEffect, &errors, flags)
                  : D3DXCreateEffectFromFile(ms_pkDevice, path, m_akMacros, &deviceEffect, &errors, flags);
    effect = deviceEffect;
  } else {
    ID3DXEffectCompiler* compiler = nullptr;
    result = text ? D3DXCreateEffectCompiler(*text, name, m_akMacros, nullptr, flags, &compiler, &errors)
                  : D3DXCreateEffectCompilerFromFile(path, m_akMacros, flags, &compiler, &errors);
    effect = compiler;
  }
  if (SUCCEEDED(result)) return true;
  if (errors.empty()) NiDebugOutput("No Error Reported\n");
  NiShaderFactory::ReportError(1, false, "Failed to compile D3D Effect using Temp Device:\n %s\n", errors.c_str());
  effect = nullptr;
  return false;
}

// `file` goes both ways: null asks for a new file object, and an existing one has its effect
// replaced. A wrong extension or a failed compile sets it to null, whereas an empty or unresolved
// path leaves it as it was.
bool NiD3DXEffectFileCache::LoadEffectFromFile(const std::string& path, NiD3DXEffectFile*& file) {
  if (path.empty()) {
    NiShaderFactory::ReportError(1, false, "Missing D3D Effect file name\n");
    return false;
  }
  PathParts parts(path.c_str());
  bool fx = NiStricmp(parts.m_acExt, ".fx") == 0;
  bool fxl = ms_bUseFallbacks && NiStricmp(parts.m_acExt, ".fxl") == 0;
  if (!fx && !fxl) {
    file = nullptr;
    NiShaderFactory::ReportError(1, false, "Invalid D3D Effect file %s\n", path.c_str());
    return false;
  }
  std::string resolved;
  if (!ResolveEffectPath(path, resolved)) {
    NiShaderFactory::ReportError(1, false, "Failed to find D3D Effect file %s\n", path.c_str());
    return false;
  }
  ID3DXBaseEffect* effect = nullptr;
  if (!Compile(resolved, nullptr, resolved, effect)) {
    file = nullptr;
    return false;
  }
  // Named after the path as requested, not the resolved one, so that Find in GetEffectFile matches
  // the next request.
  if (!file) file = new NiD3DXEffectFile(path);
  file->SetEffect(effect, ms_pkDevice);
  return true;
}

NiD3DXEffectFile* NiD3DXEffectFileCache::GetEffectFile(const std::string& path) {
  if (path.empty()) return nullptr;
  NiD3DXEffectFile* file = Find(path);
  if (file) {
    // A linked file with an effect is complete. Without a device even an incomplete one is
    // returned as it is, since there is nothing to make a device effect on.
    if ((file->IsLinked() && file->GetEffect()) || !ms_pkDevice) return file;
    LoadEffectFromFile(path, file);
    return file;
  }
  if (!LoadEffectFromFile(path, file)) return nullptr;
  // An effect that did not link is dropped, yet the file is still cached, so a later request with
  // a device compiles it again.
  if (!file->IsLinked()) file->ReleaseEffect();
  Insert(file);
  return file;
}

NiD3DXEffectFile* NiD3DXEffectFileCache::CreateEffectFromMemory(const std::string& name, const std::string& text) {
  if (name.empty()) return nullptr;
  // A cached name wins without a look at the text, so new text under a used name needs Remove
  // first.
  if (NiD3DXEffectFile* cached = Find(name)) return cached;
  if (!ms_pkDevice) {
    NiShaderFactory::ReportError(1, false, "No D3D device exists for creating D3D Effects\n");
    return nullptr;
  }
  NiD3DXEffectFile* file = nullptr;
  if (!CompileFromMemory(name, text, file)) return nullptr;
  Insert(file);
  return file;
}

bool NiD3DXEffectFileCache::CompileFromMemory(const std::string& name, const std::string& text,
                                              NiD3DXEffectFile*& file) {
  ID3DXBaseEffect* effect = nullptr;
  // The name doubles as the path argument, which Compile ignores when text is given.
  if (!Compile(name, &text, name, effect)) {
    file = nullptr;
    return false;
  }
  if (!file) file = new NiD3DXEffectFile(name);
  file->SetEffect(effect, ms_pkDevice);
  return true;
}
