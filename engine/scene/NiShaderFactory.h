#pragma once
// The process-wide registry through which shaders are found by name: the
// loaded shader libraries, the table of named global shader constants, and
// the three functions through which the application plugs in the shader
// library loader, the shader-file parser and an error sink. The device's
// factory derives from it, creates the singleton and implements the shader
// and library registries.
#include <cstdint>
#include <unordered_map>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiGlobalConstantEntry;
class NiRenderer;
class NiShader;
class NiShaderLibrary;

class NiShaderFactory : public NiRefObject {
 public:
  // Error code of the factory's own reports.
  static constexpr uint32_t ERROR_UNKNOWN = 1;
  // The implementation that leaves the choice to the factory.
  static constexpr uint32_t DEFAULT_IMPLEMENTATION = 0xFFFFFFFF;

  using LibraryCreateFunction = bool (*)(const char* pcArgument, NiRenderer* pkRenderer, int iDirectoryCount,
                                         const char* const* apcDirectories, bool bRecurse,
                                         NiShaderLibrary** ppkLibrary);
  using ParserFunction = uint32_t (*)(const char* pcArgument, NiRenderer* pkRenderer, const char* pcDirectory,
                                      bool bRecurse);
  using ErrorFunction = uint32_t (*)(const char* pcText, uint32_t uiCode, bool bRecoverable);

  NiShaderFactory() = default;
  // Empties the shader and library registries and the constant table.
  ~NiShaderFactory() override;

  // The shader of that name and implementation, built by the libraries when
  // it is not registered yet; null here.
  virtual NiShader* RetrieveShader(const NiFixedString& kName, uint32_t uiImplementation, bool bReportNotFound);
  // The registered shader, or null.
  virtual NiShader* FindShader(const NiFixedString&, uint32_t) { return nullptr; }
  virtual bool ReleaseShader(NiShader*) { return false; }
  virtual bool ReleaseShader(const NiFixedString&, uint32_t) { return false; }
  virtual void InsertShader(NiShader*, uint32_t) {}
  virtual void RemoveShader(const NiFixedString&, uint32_t) {}
  virtual void RemoveAllShaders() {}
  // Whether the shader may serve when any implementation will do.
  virtual bool IsDefaultImplementation(NiShader*) { return false; }
  virtual void InsertLibrary(NiShaderLibrary*) {}
  virtual NiShaderLibrary* FindLibrary(const NiFixedString&) { return nullptr; }
  virtual bool RemoveLibrary(const NiFixedString&) { return false; }
  virtual void RemoveAllLibraries() {}
  virtual NiShaderLibrary* GetFirstLibrary() { return nullptr; }
  virtual NiShaderLibrary* GetNextLibrary() { return nullptr; }
  // Shader version words: major in bits 8-15, minor in bits 0-7; 0 here.
  virtual uint32_t GetMinorPixelShaderVersion(uint32_t) const { return 0; }
  virtual uint32_t GetMajorPixelShaderVersion(uint32_t) const { return 0; }
  virtual uint32_t CreatePixelShaderVersion(uint32_t, uint32_t) const { return 0; }
  virtual uint32_t GetMinorVertexShaderVersion(uint32_t) const { return 0; }
  virtual uint32_t GetMajorVertexShaderVersion(uint32_t) const { return 0; }
  virtual uint32_t CreateVertexShaderVersion(uint32_t, uint32_t) const { return 0; }

  // The singleton, null until the device's factory makes itself one.
  static NiShaderFactory* GetInstance() { return ms_pkShaderFactory; }
  // Deletes the singleton.
  static void Destroy();

  // Without a factory these answer false (or 0) and do nothing.
  static bool SetLibraryCreateFunction(LibraryCreateFunction pfnFunction);
  static bool SetParserFunction(ParserFunction pfnFunction);
  static bool SetErrorFunction(ErrorFunction pfnFunction);
  // Loads a library with the installed function and registers it.
  static bool LoadAndRegisterShaderLibrary(const char* pcArgument, int iDirectoryCount,
                                           const char* const* apcDirectories, bool bRecurse);
  static uint32_t RunParserFunction(const char* pcArgument, const char* pcDirectory, bool bRecurse);
  // Puts the library in place of the one of the same name.
  static void ReplaceLibraryOfSameName(NiShaderLibrary* pkLibrary);
  static void DropLibraryOf(NiShaderLibrary* pkLibrary);

  // To the installed error function, else to the debugger and the engine's
  // message callback.
  static uint32_t ReportError(uint32_t uiCode, bool bRecoverable, const char* pcFormat, ...)
      __attribute__((format(printf, 3, 4)));

  // Global constants. Registering a name again adds a registration when the
  // type code is the same and fails otherwise; the last unregistration
  // removes it.
  static bool RegisterGlobalValue(const NiFixedString& kName, uint32_t uiType, uint32_t uiSize, const void* pvData);
  static bool UnregisterGlobalValue(const NiFixedString& kName);
  static bool GetGlobalValue(const NiFixedString& kName, uint32_t& uiSize, const void*& pvData);
  static bool SetGlobalValue(const NiFixedString& kName, uint32_t uiSize, const void* pvData);
  static NiGlobalConstantEntry* FindGlobalValue(const NiFixedString& kName);

 protected:
  static NiShaderFactory* ms_pkShaderFactory;

 private:
  bool Unregister(const NiFixedString& kName);

  // Keyed by the name handle: equal names share one handle.
  std::unordered_map<const char*, NiGlobalConstantEntry*> m_kGlobalConstants;
  LibraryCreateFunction m_pfnLibraryCreate = nullptr;
  ParserFunction m_pfnParser = nullptr;
  ErrorFunction m_pfnError = nullptr;
};
