#pragma once
// The programs a shader-generating material compiles from HLSL, for one
// program type, one profile and one cache name, kept in memory and in a cache
// file so that later runs load the compiled code instead of compiling again.
// Names whose compilation failed are remembered too.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/material/NiMaterialResource.h"
#include "engine/scene/NiGPUProgram.h"
#include "engine/scene/NiGPUProgramCache.h"
#include "engine/system/NiTArray.h"

class NiBinaryStream;

class NiD3DGPUProgramCache : public NiGPUProgramCache {
 public:
  using VariableArray = NiTObjectArray<NiPointer<NiMaterialResource>>;

  // A program with the variables its material gave it.
  class ProgramEntry : public NiRefObject {
   public:
    NiGPUProgramPtr m_spProgram;
    VariableArray m_kVariables{0, 1};
  };

  static constexpr uint32_t FILE_VERSION = 6;
  // Longest header string or entry name, and longest program class name,
  // with their terminators.
  static constexpr uint32_t NAME_CAPACITY = 512;
  static constexpr uint32_t CLASS_NAME_CAPACITY = 256;

  NiD3DGPUProgramCache(uint32_t uiEntryVersion, const char* pcWorkingDirectory, uint32_t uiProgramType,
                       const NiFixedString& kProfile, const char* pcCacheName, bool bAutoWrite, bool bWriteSource,
                       bool bLocked, bool bLoadNow);
  ~NiD3DGPUProgramCache() override;

  NiFixedString GetPlatform() const override { return NiFixedString("DX9"); }
  const char* GetCodeId() const { return "hlsl"; }

  // The program of that name with its variables appended; bFailed tells a
  // failed name from an unknown one.
  NiGPUProgram* FindCachedProgram(const char* pcName, VariableArray& kVariables, bool& bFailed);
  // Compiles the source; the program is kept with the variables it uses.
  // Null (and the variables cleared) when nothing compiled.
  NiGPUProgram* GenerateProgram(const char* pcName, const char* pcSource, VariableArray& kVariables);
  void AddFailedProgram(const char* pcName);
  // Drops the variables the program has no constant of.
  bool PruneVariables(NiGPUProgram* pkProgram, VariableArray& kVariables);

  const std::vector<NiFixedString>& GetValidProfiles() const { return m_kValidProfiles; }
  const NiFixedString& GetProfile() const { return m_kProfile; }
  const NiFixedString& GetWorkingDirectory() const { return m_kWorkingDirectory; }
  const NiFixedString& GetFilePath() const { return m_kFilePath; }
  // A relative folder is taken from the current directory.
  bool SetWorkingDirectory(const NiFixedString& kPath);
  // Direct3D names and usage codes of vertex semantics ("Position" gives
  // "POSITION" and 0); others give "TEXCOORD" and 6.
  static const char* GetSemanticName(const NiFixedString& kSemantic);
  static uint32_t GetSemanticIndex(const NiFixedString& kSemantic);
  static uint32_t GetMaxSemanticIndex() { return 13; }

  bool Load();
  bool Save();
  bool Clear();
  bool IsLoaded() const { return m_bLoaded; }
  bool IsLocked() const { return m_bLocked; }

  static void SetOverwriteDeprecatedCacheFiles(bool bOverwrite) { ms_bOverwriteDeprecated = bOverwrite; }
  static bool GetOverwriteDeprecatedCacheFiles() { return ms_bOverwriteDeprecated; }

 private:
  void UpdateFilePath();
  bool ValidateDirectory() const;
  void Report(const char* pcMessage) const;
  bool AppendEntry(ProgramEntry* pkEntry, const char* pcName);
  bool SaveEntry(NiBinaryStream& kStream, ProgramEntry* pkEntry, const char* pcName);
  bool LoadEntry(NiBinaryStream& kStream, uint32_t uiFileSize, bool& bDeprecated);
  bool SaveProgram(NiBinaryStream& kStream, NiGPUProgram* pkProgram);
  bool LoadProgram(NiBinaryStream& kStream, uint32_t uiFileSize, const NiFixedString& kName,
                   NiGPUProgramPtr& spProgram, bool bSkip);
  bool WriteSourceFile(const char* pcPath, const std::string& kText);
  // With automatic writing, the entry goes to the cache file; a failure is
  // said, unless there is no cache file at all.
  void AutoWriteEntry(ProgramEntry* pkEntry, const char* pcName);
  void FillValidProfiles();

  static bool ms_bOverwriteDeprecated;

  std::map<std::string, NiPointer<ProgramEntry>> m_kPrograms;
  std::map<std::string, bool> m_kFailedNames;
  NiFixedString m_kFileName;
  NiFixedString m_kWorkingDirectory;
  NiFixedString m_kFilePath;
  NiFixedString m_kProfile;
  std::vector<NiFixedString> m_kValidProfiles;
  uint32_t m_uiEntryVersion;
  bool m_bAutoWrite;
  bool m_bLoaded = false;
  bool m_bLocked;
  uint32_t m_uiProgramType;
  bool m_bWriteSource;
  NiFixedString m_kCacheName;
};

using NiD3DGPUProgramCachePtr = NiPointer<NiD3DGPUProgramCache>;
