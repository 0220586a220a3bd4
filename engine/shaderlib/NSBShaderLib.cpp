/*
 * Loads ".NSB" shader files folder by folder into a library and hands out Direct3D 9 shaders by
 * name. Create sends each folder through LoadNSBShaders, where a collector scans it, loads the
 * files and passes the results to InsertNSBShader, which also extends the library description.
 * GetShader and ReleaseShader later look the shader up by name on each call. The collector is a
 * single shared instance that lives for one folder only.
 */
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/shaderlib/NSBShaderLibStartup.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/ShaderDirectoryScan.h"
#include "engine/system/NiLogger.h"
#include "engine/system/PathParts.h"
#include "platform/win32/DebugOutput.h"

NSBShaderLib::NSBShaderLib() : NiShaderLibrary(NiFixedString("NSBShaderLib")) {}

NSBShaderLib::~NSBShaderLib() { win32::DebugOutput::WriteNarrow("Releasing Binary Shaders!\n"); }

NSBShaderLib* NSBShaderLib::Create(int directoryCount, const char* const* directories, bool recurse) {
  auto* library = new NSBShaderLib();
  // The array pointer is tested in the loop condition, so a null array gives no passes whatever
  // the count says. A folder that fails is logged and the next one is still tried.
  for (int i = 0; i < directoryCount && directories; ++i) {
    if (!library->LoadNSBShaders(directories[i], recurse)) {
      NiD3DUtility::Log("LoadNSBShaders failed on %s\n", directories[i] ? directories[i] : "");
    }
  }
  if (library->GetShaderCount() == 0) {
    delete library;
    return nullptr;
  }
  return library;
}

bool NSBShaderLib::LoadNSBShaders(const char* directory, bool recurse) {
  NSBFileCollector* collector = NSBFileCollector::GetInstance();
  bool loaded = collector->LoadShaderFiles(*this, directory, recurse);
  // Destroying the collector drops its file list, so the next folder begins with an empty one.
  NSBFileCollector::DestroyInstance();
  return loaded;
}

bool NSBShaderLib::InsertNSBShader(NSBShader* shader) {
  if (!shader) return false;
  // This compares the name the shader itself reports, whereas LoadAllFiles tests the file name
  // before it loads anything.
  if (GetNSBShader(shader->GetName())) {
    NiD3DUtility::Log("Shader %s already in list??\n", shader->GetName().c_str());
    return false;
  }
  m_kShaders.push_back(shader);
  // The description is created with the first accepted shader, so GetShaderLibraryDesc gives null
  // until then.
  if (!m_spDescription) m_spDescription = new NiShaderLibraryDescription;
  NiShaderDescription* description = shader->BuildShaderDesc();
  m_spDescription->AddShaderDescription(description);
  m_spDescription->AddRequirements(*description);
  return true;
}

NiShader* NSBShaderLib::GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) {
  // GetNSBShader takes a std::string, which must not be built from a null pointer, hence the test
  // first.
  NSBShader* shader = name ? GetNSBShader(name) : nullptr;
  auto* d3dRenderer = NiDynamicCast<NiDX9Renderer>(renderer);
  if (!shader || !d3dRenderer) return nullptr;
  // The implementation that built it keeps it alive until released.
  NiPointer<NiBinaryShader> binary = shader->GetD3DShader(d3dRenderer, static_cast<int32_t>(implementation));
  return binary;
}

bool NSBShaderLib::ReleaseShader(const char* name, uint32_t implementation) {
  NSBShader* shader = name ? GetNSBShader(name) : nullptr;
  NSBImplementation* built = shader ? shader->GetImplementation(implementation) : nullptr;
  return built && built->ReleaseLastShader();
}

// The pointer serves only as a key: its name and implementation number select what the library
// releases.
bool NSBShaderLib::ReleaseShader(NiShader* shader) {
  return shader && ReleaseShader(shader->GetName(), shader->GetImplementation());
}

NSBShader* NSBShaderLib::GetNSBShader(const std::string& name) const {
  for (const NSBShaderPtr& shader : m_kShaders) {
    if (shader->GetName() == name) return shader;
  }
  return nullptr;
}

NSBFileCollector* NSBFileCollector::ms_pkInstance = nullptr;

NSBFileCollector* NSBFileCollector::GetInstance() {
  if (!ms_pkInstance) ms_pkInstance = new NSBFileCollector();
  return ms_pkInstance;
}

void NSBFileCollector::DestroyInstance() {
  delete ms_pkInstance;
  ms_pkInstance = nullptr;
}

bool NSBFileCollector::LoadShaderFiles(NSBShaderLib& library, const char* directory, bool recurse) {
  ShaderDirectoryScan::ScanDirectory(directory, ".NSB", recurse, m_kFiles, ShaderDirectoryScan::LOG_BINARY);
  return LoadAllFiles(library);
}

// Loaded at least one, or nothing failed (files already loaded are no
// failure).
bool NSBFileCollector::LoadAllFiles(NSBShaderLib& library) {
  bool success = true;
  uint32_t loaded = 0;
  for (const std::string& path : m_kFiles) {
    // An empty path ends the walk; entries after it are not looked at.
    if (path.empty()) break;
    PathParts parts(path.c_str());
    // Testing before the load spares reading the file again, and the skip leaves both success and
    // the count untouched.
    if (library.GetNSBShader(parts.m_acFname)) {
      NiLogger("%s (%s) already loaded?\n", parts.m_acFname, path.c_str());
      continue;
    }
    NiLogger("Attempting to load %s\n", path.c_str());
    NSBShaderPtr shader = new NSBShader();
    if (!shader->Load(path.c_str())) {
      NiLogger("Failed to load %s\n", path.c_str());
      success = false;
      continue;
    }
    NiLogger("Loaded %s\n", path.c_str());
    library.InsertNSBShader(shader);
    ++loaded;
  }
  // With three files of which two fail, loaded is 1 and the result is true; with two files that
  // both fail it is false. A scan that finds no files also gives true.
  return loaded > 0 || success;
}
