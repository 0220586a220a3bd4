#pragma once
// Process-wide routines the renderer and the shader libraries share: the
// requirement versions, a text and a number value, length-prefixed strings
// and blocks on the engine's streams, an optional log, the current device
// and the names of Direct3D results.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/NiFixedString.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class NiBinaryStream;
class NiDX9Renderer;

class NiD3DUtility {
 public:
  using LogCallback = void (*)(const char* pcText);

  // "PSVERSION", "VSVERSION" and "USERVERSION", any case; 0x7FFFFFFF for
  // other names, which SetVersion ignores.
  static uint32_t GetVersion(const char* pcName);
  static void SetVersion(const char* pcName, uint32_t uiValue);

  // Null or empty text leaves none.
  static void SetText(const char* pcText);
  static const char* GetText();
  static void SetValue(uint32_t uiValue) { ms_uiValue = uiValue; }
  static uint32_t GetValue() { return ms_uiValue; }

  // Each answers true when every byte moved.
  static bool WriteBytes(NiBinaryStream& kStream, const void* pvBuffer, uint32_t uiSize);
  // u32 size, then the bytes.
  static bool WriteBlock(NiBinaryStream& kStream, const void* pvBuffer, uint32_t uiSize);
  // u32 length (0 for null), then the characters without terminator.
  static bool WriteString(NiBinaryStream& kStream, const char* pcText);
  // u32 size, then that many bytes; a size the stream does not hold fails
  // without reserving it.
  static bool ReadBlock(NiBinaryStream& kStream, std::vector<uint8_t>& kBlock);
  // Into a caller buffer; a larger stored size reports itself in
  // uiCapacity and fails.
  static bool ReadBlockInto(NiBinaryStream& kStream, void* pvBuffer, uint32_t& uiCapacity);
  // u32 length, then the characters; length 0 gives an empty text.
  // uiLength receives the length with the terminator.
  static bool ReadString(NiBinaryStream& kStream, std::string& kText, uint32_t& uiLength);
  // Into a caller buffer with the terminator; a length that does not fit
  // reports the capacity it needs (at most 0xFFFFFFFF) and fails.
  static bool ReadStringInto(NiBinaryStream& kStream, char* pcBuffer, uint32_t& uiCapacity);

  // At most uiCapacity - 1 characters and a terminator; false for null
  // arguments or no room.
  static bool CopyText(char* pcDestination, const char* pcSource, uint32_t uiCapacity);
  // Copies the source into the caller's text (new[] memory) of that
  // capacity, reallocating it at the source's length + 1 when it is too
  // small or missing; a null or empty source frees the text. The capacity
  // now held (0 when freed).
  static uint32_t ReplaceText(char*& rpcText, uint32_t uiCapacity, const char* pcSource);
  // Conversions in the system code page into uiCapacity elements, the last
  // forced to 0; true when anything was written.
  static bool ToWide(wchar_t* pwcDestination, const char* pcSource, uint32_t uiCapacity);
  static bool ToNarrow(char* pcDestination, const wchar_t* pwcSource, uint32_t uiCapacity);
  // Drive (3), directory (260), name and extension (256 each) of a path,
  // each cut to its size.
  static void SplitPath(const char* pcPath, std::string& kDrive, std::string& kDirectory, std::string& kName,
                        std::string& kExtension);
  static bool GetExtension(const char* pcPath, char* pcDestination, uint32_t uiCapacity);
  // False when the name and extension with a terminator do not fit.
  static bool GetFileName(const char* pcPath, char* pcDestination, uint32_t uiCapacity);
  // Drive and directory; false when they do not fit.
  static bool GetDirectory(const char* pcPath, char* pcDestination, uint32_t uiCapacity);

  static void SetLogEnabled(bool bEnabled) { ms_bLogEnabled = bEnabled; }
  static bool IsLogEnabled() { return ms_bLogEnabled; }
  static void SetLogCallback(LogCallback pfnCallback) { ms_pfnLogCallback = pfnCallback; }
  // A finished text to the debugger output and the log callback.
  static void Report(const char* pcText);
  // When on: formatted into 1024 characters and reported.
  static void Log(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));
  // The shader trace (off unless switched on): formatted into 1024
  // characters for the debugger output and the engine's message callback.
  static void SetTraceEnabled(bool bEnabled) { ms_bTraceEnabled = bEnabled; }
  static bool IsTraceEnabled() { return ms_bTraceEnabled; }
  static void Trace(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));

  // Holds one reference on the device.
  static void SetDevice(IDirect3DDevice9* pkDevice);
  static IDirect3DDevice9* GetDevice() { return ms_pkDevice; }
  // Remembers the renderer and holds its device (null lets it go).
  static void SetCurrentRenderer(NiDX9Renderer* pkRenderer);
  static NiDX9Renderer* GetCurrentRenderer() { return ms_pkRenderer; }

  // "D3DERR_DEVICELOST" and the like; "UNKNOWN!" for other codes.
  static const char* GetD3DErrorName(HRESULT hr);

  // The Direct3D shader system: the renderer library's creators and
  // factories, and the name of the per-geometry constant cache. Starting
  // twice, or stopping what is not started, does nothing. Stopping also
  // forgets the current renderer and releases the Direct3D object.
  static void StartShaderSystem();
  static void StopShaderSystem();
  static bool IsShaderSystemStarted() { return ms_bShaderSystemStarted; }
  // The constant maps' lookup cache name while the shader system runs, else
  // empty.
  static const NiFixedString& GetConstantCacheName() { return ms_kConstantCacheName; }

 private:
  static uint32_t ms_auiVersions[3];
  static std::string ms_kText;
  static uint32_t ms_uiValue;
  static bool ms_bLogEnabled;
  static bool ms_bTraceEnabled;
  static LogCallback ms_pfnLogCallback;
  static IDirect3DDevice9* ms_pkDevice;
  static NiDX9Renderer* ms_pkRenderer;
  static bool ms_bShaderSystemStarted;
  static NiFixedString ms_kConstantCacheName;
};
