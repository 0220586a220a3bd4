/*
 * Keeps compiled vertex or pixel shader programs, and the names of those that failed, in two maps
 * and mirrors them in a binary file named after the cache and its profile. Compiling source under
 * a name trims its variable list to what the program uses, appends the result to the file when
 * automatic writing is on, and stores it for later lookups by that name. Loading reads back the
 * same sequence of fields that saving writes, so the paired functions must change together.
 * Directory and file name give the file path, and moving to another path empties both maps.
 */
#include "engine/render/NiD3DGPUProgramCache.h"

#include <cstring>
#include <memory>
#include <strings.h>

#include "engine/render/NiD3DHLSLPixelShader.h"
#include "engine/render/NiD3DHLSLProgramCreator.h"
#include "engine/render/NiD3DHLSLVertexShader.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiSprintf.h"
#include "platform/d3dx/ID3DXBuffer.h"

// Shared by all caches. While true, Load() writes the file again after finding an older file
// version, a deprecated entry or a broken one; while false the file on disk is left as it is.
bool NiD3DGPUProgramCache::ms_bOverwriteDeprecated = true;

namespace {

constexpr unsigned int kCacheFileBuffer = 32768;
constexpr size_t kCachePathCapacity = 260;
// 23 characters and the terminator fill the 24 bytes exactly; Save() writes all of them and Load()
// checks the last one for the terminator.
constexpr char kCacheMagic[24] = "NiGPUProgram Cache File";
// PruneVariables() looks at no more than this many variables; those after them are dropped from
// the list.
constexpr uint32_t kCacheVariableLimit = 1024;
const char kCacheOverwriteText[] =
    "Deprecated cache file will now be overwritten with the current version. To change this behavior, call "
    "NiGPUProgram::SetOverwriteDeprecatedCacheFiles(false);\n";

// The length counts the terminator: "Main" is stored as 5 and five bytes, "" as 1 and one byte. A
// null text is stored as length 0 with no bytes after it.
void PutCacheString(NiBinaryStream& kStream, const char* pcText) {
  const uint32_t uiLength = pcText ? static_cast<uint32_t>(std::strlen(pcText) + 1) : 0;
  kStream.WriteArray(&uiLength, 1);
  if (uiLength) kStream.WriteArray(pcText, uiLength);
}

// A string of at most uiCapacity bytes with its terminator; false for a
// longer one or a short read.
bool GetCacheString(NiBinaryStream& kStream, uint32_t uiCapacity, std::string& kText) {
  // The length is checked against the capacity before the buffer is sized by it, so a damaged file
  // cannot ask for a huge allocation.
  uint32_t uiLength = 0;
  if (kStream.ReadArray(&uiLength, 1) != sizeof(uiLength) || uiLength > uiCapacity) return false;
  // The extra zero byte ends the text even when the stored bytes have no terminator. The assign
  // below stops at the first zero, so lengths 0 and 1 (null and "") both come back as an empty
  // string.
  std::vector<char> kBytes(uiLength + 1, '\0');
  if (uiLength && kStream.ReadArray(kBytes.data(), uiLength) != uiLength) return false;
  kText.assign(kBytes.data());
  return true;
}

// ReadArray answers bytes.
bool ReadCacheU32(NiBinaryStream& kStream, uint32_t& uiValue) {
  return kStream.ReadArray(&uiValue, 1) == sizeof(uiValue);
}

// Five texts, then four 32-bit values. ReadCacheVariable() assigns them by position alone, so the
// order here is part of the file format.
void WriteCacheVariable(NiBinaryStream& kStream, const NiMaterialResource& kVariable) {
  for (const NiFixedString* pkText : {&kVariable.GetType(), &kVariable.GetSemantic(), &kVariable.GetLabel(),
                                      &kVariable.GetVariable(), &kVariable.GetDefaultValue()}) {
    PutCacheString(kStream, *pkText);
  }
  const uint32_t auiValues[4] = {kVariable.GetCount(), kVariable.GetSource(), kVariable.GetExtraData(),
                                 kVariable.GetObjectType()};
  kStream.WriteArray(auiValues, 4);
}

bool ReadCacheVariable(NiBinaryStream& kStream, NiMaterialResource& kVariable) {
  // Everything is read into locals first; a short read returns before kVariable has been touched.
  std::string akTexts[5];
  for (std::string& kText : akTexts) {
    if (!GetCacheString(kStream, NiD3DGPUProgramCache::NAME_CAPACITY, kText)) return false;
  }
  uint32_t auiValues[4];
  if (kStream.ReadArray(auiValues, 4) != sizeof(auiValues)) return false;
  kVariable.SetType(akTexts[0].c_str());
  kVariable.SetSemantic(akTexts[1].c_str());
  kVariable.SetLabel(akTexts[2].c_str());
  kVariable.SetVariable(akTexts[3].c_str());
  kVariable.SetDefaultValue(akTexts[4].c_str());
  kVariable.SetCount(auiValues[0]);
  kVariable.SetSource(auiValues[1]);
  kVariable.SetExtraData(auiValues[2]);
  kVariable.SetObjectType(auiValues[3]);
  return true;
}

// Turns a null string into "", for the callers that pass the text to %s or strcasecmp, neither of
// which may be given null.
const char* CacheText(const NiFixedString& kText) { return kText.Exists() ? static_cast<const char*>(kText) : ""; }

void ReportNoCacheDirectory() {
  NiNIFStream::ReportWarning("NiGPUProgramCache Warning >");
  NiNIFStream::ReportWarning("ValidateDirectory() failed.");
  NiNIFStream::ReportWarning("\n");
}

// A leading separator or a colon in second place counts as absolute: "/x" and "C:\x" do, "x\y"
// does not. The first character is tested before the second is read, so an empty path stays within
// its terminator.
bool IsAbsoluteCachePath(const char* pcPath) {
  return pcPath[0] == '\\' || pcPath[0] == '/' || (pcPath[0] && pcPath[1] == ':');
}

}  // namespace

NiD3DGPUProgramCache::NiD3DGPUProgramCache(uint32_t uiEntryVersion, const char* pcWorkingDirectory,
                                           uint32_t uiProgramType, const NiFixedString& kProfile,
                                           const char* pcCacheName, bool bAutoWrite, bool bWriteSource, bool bLocked,
                                           bool bLoadNow)
    : m_uiEntryVersion(uiEntryVersion),
      m_bAutoWrite(bAutoWrite),
      m_bLocked(bLocked),
      m_uiProgramType(uiProgramType),
      m_bWriteSource(bWriteSource),
      m_kCacheName(pcCacheName) {
  char acFileName[kCachePathCapacity];
  // Cache name "Foo" with profile "vs_2_0" gives "Foo_vs_2_0_DX9.cache", so each profile has a
  // file of its own.
  NiSprintf(acFileName, sizeof(acFileName), "%s_%s_%s.cache", pcCacheName ? pcCacheName : "", CacheText(kProfile),
            "DX9");
  m_kFileName = acFileName;
  // Must come after m_kFileName is set, because UpdateFilePath() joins the two and leaves the path
  // empty when either is missing.
  SetWorkingDirectory(NiFixedString(pcWorkingDirectory ? pcWorkingDirectory : ""));
  m_kProfile = kProfile;
  FillValidProfiles();
  // Comes last: Load() needs the file path and compares the profile in the file with m_kProfile.
  if (bLoadNow && pcWorkingDirectory) Load();
}

NiD3DGPUProgramCache::~NiD3DGPUProgramCache() = default;

// Lists the cache's own profile and the lower ones after it in the table, matched without regard
// to case. "vs_2_0" gives vs_2_0 and vs_1_1; a null or unknown profile, or another program type,
// leaves the list empty.
void NiD3DGPUProgramCache::FillValidProfiles() {
  static const char* const apcVertex[] = {"vs_3_0", "vs_2_a", "vs_2_0", "vs_1_1"};
  static const char* const apcPixel[] = {"ps_3_0", "ps_2_a", "ps_2_0", "ps_1_4", "ps_1_3", "ps_1_2", "ps_1_1"};
  const char* pcProfile = m_kProfile;
  if (!pcProfile) return;
  const char* const* ppcList = m_uiProgramType == NiGPUProgram::PROGRAM_VERTEX  ? apcVertex
                               : m_uiProgramType == NiGPUProgram::PROGRAM_PIXEL ? apcPixel
                                                                                : nullptr;
  const size_t stCount = m_uiProgramType == NiGPUProgram::PROGRAM_VERTEX ? 4 : 7;
  if (!ppcList) return;
  size_t stFirst = stCount;
  // ps_2_b is not in the table. It is added by itself, and the list then goes on from index 2,
  // ps_2_0, which leaves out ps_2_a. Setting stFirst also keeps the search loop below from
  // running.
  if (m_uiProgramType == NiGPUProgram::PROGRAM_PIXEL && strcasecmp(pcProfile, "ps_2_b") == 0) {
    m_kValidProfiles.push_back("ps_2_b");
    stFirst = 2;
  }
  for (size_t i = 0; i < stCount && stFirst == stCount; ++i) {
    if (strcasecmp(pcProfile, ppcList[i]) == 0) stFirst = i;
  }
  for (size_t i = stFirst; i < stCount; ++i) m_kValidProfiles.push_back(ppcList[i]);
}

// Relative paths are made absolute before they are compared and stored. When that conversion fails
// the old directory stays in force and the result is false; an empty path is accepted and leaves
// the cache without a file.
bool NiD3DGPUProgramCache::SetWorkingDirectory(const NiFixedString& kPath) {
  const char* pcPath = kPath;
  NiFixedString kStored = kPath;
  if (pcPath && pcPath[0] && !IsAbsoluteCachePath(pcPath)) {
    char acAbsolute[kCachePathCapacity];
    if (NiPath::ConvertToAbsolute(acAbsolute, sizeof(acAbsolute), pcPath, nullptr) == 0) return false;
    kStored = acAbsolute;
  }
  // Setting the same directory again changes nothing, so the programs already in memory are kept.
  if (kStored != m_kWorkingDirectory) {
    m_kWorkingDirectory = kStored;
    UpdateFilePath();
  }
  return true;
}

void NiD3DGPUProgramCache::UpdateFilePath() {
  // Without a directory or a file name there is no file to read or append to. The programs in
  // memory stay, and can still be found by name.
  if (m_kWorkingDirectory.GetLength() == 0 || m_kFileName.GetLength() == 0) {
    m_kFilePath = NiFixedString();
    m_bLoaded = false;
    return;
  }
  char acPath[kCachePathCapacity];
  NiSprintf(acPath, sizeof(acPath), "%s\\%s", static_cast<const char*>(m_kWorkingDirectory),
            static_cast<const char*>(m_kFileName));
  NiFixedString kPath(acPath);
  if (kPath == m_kFilePath) return;
  m_kFilePath = kPath;
  // The maps mirror the file at the old path, so they are emptied; m_bLoaded goes false with them,
  // which lets Load() read the new file.
  Clear();
}

// More than a test: a missing directory is created here, parents included. Load(), Save() and
// WriteSourceFile() call it before they open a file.
bool NiD3DGPUProgramCache::ValidateDirectory() const {
  const char* pcDirectory = m_kWorkingDirectory;
  if (!pcDirectory || !pcDirectory[0]) return false;
  return NiFile::DirectoryExists(pcDirectory) || NiFile::CreateDirectoryRecursive(pcDirectory);
}

void NiD3DGPUProgramCache::Report(const char* pcMessage) const {
  NiNIFStream::ReportWarning("NiGPUProgramCache Warning >");
  NiNIFStream::ReportWarning(pcMessage);
  NiNIFStream::ReportWarning("\"");
  NiNIFStream::ReportWarning(CacheText(m_kFilePath));
  NiNIFStream::ReportWarning("\"\n");
}

// A null pkEntry records pcName as failed. A failed append is only reported; the caller goes on
// with the program it has in memory.
void NiD3DGPUProgramCache::AutoWriteEntry(ProgramEntry* pkEntry, const char* pcName) {
  // Without a cache file (no program folder) the append fails and says so.
  if (!m_bAutoWrite || AppendEntry(pkEntry, pcName)) return;
  NiNIFStream::ReportWarning("Failed to write cache entry, \"");
  NiNIFStream::ReportWarning(pcName);
  NiNIFStream::ReportWarning("\", to cache file: \"");
  NiNIFStream::ReportWarning(CacheText(m_kFilePath));
  NiNIFStream::ReportWarning("\"\n");
}

bool NiD3DGPUProgramCache::Clear() {
  m_kPrograms.clear();
  m_kFailedNames.clear();
  m_bLoaded = false;
  return true;
}

// Three outcomes: a program, with its variables appended to kVariables; null with bFailed true for
// a name recorded as failed; null with bFailed false for a name not known here. kVariables is not
// emptied first. The pointer returned is plain, while the cache entry holds the reference.
NiGPUProgram* NiD3DGPUProgramCache::FindCachedProgram(const char* pcName, VariableArray& kVariables, bool& bFailed) {
  bFailed = false;
  if (!pcName) return nullptr;
  auto kFound = m_kPrograms.find(pcName);
  if (kFound != m_kPrograms.end()) {
    const VariableArray& kOwn = kFound->second->m_kVariables;
    for (uint32_t i = 0; i < kOwn.GetSize(); ++i) kVariables.Add(kOwn.GetAt(i));
    return kFound->second->m_spProgram;
  }
  auto kFailed = m_kFailedNames.find(pcName);
  if (kFailed != m_kFailedNames.end()) bFailed = kFailed->second;
  return nullptr;
}

// GenerateProgram() does not record its own failures; a name counts as failed only through this
// call or through a failed entry in the file.
void NiD3DGPUProgramCache::AddFailedProgram(const char* pcName) {
  if (!pcName) return;
  m_kFailedNames[pcName] = true;
  AutoWriteEntry(nullptr, pcName);
}

// Keeps the variables whose name matches a constant of the compiled program, case included. With
// variables A, B and C and constants A and C, B is removed and the order of the others stays.
// pkProgram must not be null.
bool NiD3DGPUProgramCache::PruneVariables(NiGPUProgram* pkProgram, VariableArray& kVariables) {
  // The survivors are gathered in a second array, so kVariables is not changed while it is being
  // walked.
  VariableArray kKept(0, 1);
  const uint32_t uiExamined = std::min<uint32_t>(kVariables.GetSize(), kCacheVariableLimit);
  for (uint32_t i = 0; i < uiExamined; ++i) {
    NiMaterialResource* pkVariable = kVariables.GetAt(i);
    const char* pcName = pkVariable ? static_cast<const char*>(pkVariable->GetVariable()) : nullptr;
    for (uint32_t uiConstant = 0; pcName && uiConstant < pkProgram->GetConstantCount(); ++uiConstant) {
      const char* pcConstant = pkProgram->GetConstantName(uiConstant);
      if (pcConstant && std::strcmp(pcConstant, pcName) == 0) {
        kKept.Add(pkVariable);
        break;
      }
    }
  }
  kVariables.RemoveAll();
  for (uint32_t i = 0; i < kKept.GetSize(); ++i) kVariables.Add(kKept.GetAt(i));
  return true;
}

NiGPUProgram* NiD3DGPUProgramCache::GenerateProgram(const char* pcName, const char* pcSource,
                                                    VariableArray& kVariables) {
  // A locked cache compiles nothing new, but its lookups and Load() work as before.
  if (m_bLocked || !pcName || !pcSource) return nullptr;
  const char* pcSuffix = m_uiProgramType == NiGPUProgram::PROGRAM_VERTEX  ? "V"
                         : m_uiProgramType == NiGPUProgram::PROGRAM_PIXEL ? "P"
                                                                          : nullptr;
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  NiGPUProgramPtr spProgram;
  if (pcSuffix) {
    char acPath[kCachePathCapacity];
    // A vertex program "abc" of cache "Foo" goes to "<directory>\Foo\abc-V." followed by the code
    // id. The path names the source for the compiler and is also where WriteSourceFile() puts it.
    NiSprintf(acPath, sizeof(acPath), "%s\\%s\\%s-%s.%s", CacheText(m_kWorkingDirectory),
              CacheText(m_kCacheName), pcName, pcSuffix, GetCodeId());
    std::string kText = std::string("#line 2 \"") + acPath + "\"\n" + pcSource;
    const uint32_t uiLength = static_cast<uint32_t>(kText.size());
    const char* pcProfile = m_kProfile;
    if (pkFactory && m_uiProgramType == NiGPUProgram::PROGRAM_VERTEX) {
      spProgram = pkFactory->CreateVertexShaderFromBuffer(kText.c_str(), uiLength, acPath, acPath, "Main", pcProfile,
                                                          nullptr, 0, false, true);
    } else if (pkFactory) {
      spProgram = pkFactory->CreatePixelShaderFromBuffer(kText.c_str(), uiLength, acPath, acPath, "Main", pcProfile,
                                                         true);
    }
    // Done before the result is tested, so that source which fails to compile is on disk too.
    if (m_bWriteSource) WriteSourceFile(acPath, kText);
  }
  // The null test must stay first, because PruneVariables() uses the program at once. On failure
  // the caller gets an empty variable list.
  if (!spProgram || !PruneVariables(spProgram, kVariables)) {
    kVariables.RemoveAll();
    return nullptr;
  }
  NiPointer<ProgramEntry> spEntry = new ProgramEntry;
  spEntry->m_spProgram = spProgram;
  for (uint32_t i = 0; i < kVariables.GetSize(); ++i) spEntry->m_kVariables.Add(kVariables.GetAt(i));
  // Written before it joins the map: when the file does not exist yet, AppendEntry() calls Save(),
  // which writes the whole map, and an entry already in it would be written a second time by the
  // append.
  AutoWriteEntry(spEntry, pcName);
  m_kPrograms[pcName] = spEntry;
  return spEntry->m_spProgram;
}

bool NiD3DGPUProgramCache::WriteSourceFile(const char* pcPath, const std::string& kText) {
  if (!ValidateDirectory()) return false;
  // The file goes into a subfolder named after the cache, which ValidateDirectory() does not
  // create; the path is cut at its last separator and that folder is made here.
  std::string kFolder(pcPath);
  size_t stSeparator = kFolder.find_last_of("\\/");
  if (stSeparator != std::string::npos) {
    kFolder.resize(stSeparator);
    if (!NiFile::DirectoryExists(kFolder.c_str()) && !NiFile::CreateDirectoryRecursive(kFolder.c_str())) return false;
  }
  NiDebugOutput(pcPath);
  NiDebugOutput("(0)\n");
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(pcPath, NiFile::WRITE_ONLY, kCacheFileBuffer));
  if (!spFile || !spFile->IsGood()) return false;
  spFile->WriteArray(kText.data(), static_cast<unsigned int>(kText.size()));
  return true;
}

bool NiD3DGPUProgramCache::Load() {
  if (!ValidateDirectory()) {
    ReportNoCacheDirectory();
    return false;
  }
  // Loading happens once per path; Clear() resets the flag.
  if (m_bLoaded) return true;
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(m_kFilePath, NiFile::READ_ONLY, kCacheFileBuffer));
  if (!spFile || !spFile->IsGood()) {
    Report("NiFile creation failed. Cache file does not exist and therefore cannot be loaded: ");
    return false;
  }
  char acMagic[24] = {};
  // The last byte is tested before the comparison, so strcasecmp is sure to find a terminator
  // within the 24 bytes.
  if (spFile->ReadArray(acMagic, 24) != 24 || acMagic[23] != '\0' || strcasecmp(acMagic, kCacheMagic) != 0) {
    Report("Cache is not the correct file type and will not be loaded: ");
    return false;
  }
  uint8_t ucMarker = 0;
  uint32_t uiVersion = 0;
  if (spFile->ReadArray(&ucMarker, 1) != 1 || !ReadCacheU32(*spFile, uiVersion) || uiVersion < FILE_VERSION) {
    Report("Cache file is older version and will not be loaded: ");
    // Closes the file before Save() opens the same path for writing. Save() then replaces the old
    // contents with what the maps hold now.
    spFile.reset();
    if (ms_bOverwriteDeprecated) {
      NiDebugOutput(kCacheOverwriteText);
      Save();
    }
    return false;
  }
  // The same three texts, in the same order, as in the header that Save() writes. A null profile
  // is stored with length 0 and read back as "", which is what CacheText() gives here.
  const char* apcExpected[3] = {"DX9", GetCodeId(), CacheText(m_kProfile)};
  const char* apcRefusals[3] = {"Cache is not the correct platform and will not be loaded: ",
                                "Cache is not the correct code id and will not be loaded: ",
                                "Cache is not the correct shader profile and will not be loaded: "};
  for (int i = 0; i < 3; ++i) {
    std::string kText;
    if (!GetCacheString(*spFile, NAME_CAPACITY, kText) || strcasecmp(kText.c_str(), apcExpected[i]) != 0) {
      Report(apcRefusals[i]);
      return false;
    }
  }
  const uint32_t uiFileSize = spFile->GetFileSize();
  bool bDeprecated = false;
  // The file holds no entry count; entries follow one another to its end. That is why
  // AppendEntry() can add one without touching the header.
  while (spFile->GetPosition() < uiFileSize) {
    if (!LoadEntry(*spFile, uiFileSize, bDeprecated)) {
      Report("Load Entry failed. Cache file will not be loaded: ");
      // A broken entry (an over-long text, an impossible size) would fail
      // every run: the file is written again from what loaded.
      spFile.reset();
      if (ms_bOverwriteDeprecated) Save();
      return false;
    }
  }
  spFile.reset();
  m_bLoaded = true;
  // Deprecated programs were read past but not put in the map, so writing the file again leaves
  // them out.
  if (bDeprecated && ms_bOverwriteDeprecated) {
    NiDebugOutput(kCacheOverwriteText);
    Save();
  }
  return true;
}

// False means the entry could not be read and ends the whole load. A deprecated or duplicate
// program returns true, but its bytes must still be consumed, since nothing else marks where the
// next entry starts.
bool NiD3DGPUProgramCache::LoadEntry(NiBinaryStream& kStream, uint32_t uiFileSize, bool& bDeprecated) {
  uint32_t uiEntryVersion = 0;
  std::string kNameText;
  if (!ReadCacheU32(kStream, uiEntryVersion) || !GetCacheString(kStream, NAME_CAPACITY, kNameText)) return false;
  NiFixedString kName(kNameText.c_str());
  bool bSkip = false;
  if (uiEntryVersion != m_uiEntryVersion) {
    NiNIFStream::ReportWarning("NiGPUProgramCache Warning >");
    NiNIFStream::ReportWarning(("Deprecated entry found: \"" + kNameText + "\" in file \"").c_str());
    NiNIFStream::ReportWarning(CacheText(m_kFilePath));
    NiNIFStream::ReportWarning("\". It will not be loaded.\n");
    bSkip = true;
    bDeprecated = true;
  }
  // The program in memory wins over the one in the file; bDeprecated is left alone, so a duplicate
  // by itself does not cause a rewrite.
  if (m_kPrograms.count(kNameText)) {
    NiNIFStream::ReportWarning("NiGPUProgramCache Warning >");
    NiNIFStream::ReportWarning(("Attempting to load duplicate entry: \"" + kNameText + "\" in file \"").c_str());
    NiNIFStream::ReportWarning(CacheText(m_kFilePath));
    NiNIFStream::ReportWarning("\". Version already in memory will be used instead.\n");
    bSkip = true;
  }
  uint8_t ucFailed = 0;
  if (kStream.ReadArray(&ucFailed, 1) != 1) return false;
  // A failed entry ends after this byte, with no code or variables to read.
  if (ucFailed == 1) {
    m_kFailedNames[kNameText] = true;
    return true;
  }
  NiPointer<ProgramEntry> spEntry = bSkip ? nullptr : new ProgramEntry;
  NiGPUProgramPtr spProgram;
  if (!LoadProgram(kStream, uiFileSize, kName, spProgram, bSkip)) return false;
  if (spEntry) spEntry->m_spProgram = spProgram;
  uint32_t uiCount = 0;
  if (!ReadCacheU32(kStream, uiCount)) return false;
  // Each variable is read even when there is no entry to keep it, to bring the stream to the next
  // entry.
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiPointer<NiMaterialResource> spVariable = new NiMaterialResource;
    if (!ReadCacheVariable(kStream, *spVariable)) return false;
    if (spEntry) spEntry->m_kVariables.Add(spVariable);
  }
  // LoadProgram() may succeed without giving a program, when none could be created from the code.
  // Such an entry is read through but not stored, so its name stays unknown to lookups.
  if (spEntry && spEntry->m_spProgram) m_kPrograms[kNameText] = spEntry;
  return true;
}

bool NiD3DGPUProgramCache::LoadProgram(NiBinaryStream& kStream, uint32_t uiFileSize, const NiFixedString& kName,
                                       NiGPUProgramPtr& spProgram, bool bSkip) {
  spProgram = nullptr;
  std::string kClass;
  if (!GetCacheString(kStream, CLASS_NAME_CAPACITY, kClass)) return false;
  const bool bVertex = strcasecmp(kClass.c_str(), "NiD3DHLSLVertexShader") == 0;
  if (!bVertex && strcasecmp(kClass.c_str(), "NiD3DHLSLPixelShader") != 0) return false;
  // With a file of 1000 bytes and the position at 900, a size of 100 passes and 101 is refused.
  // Taking the smaller of file size and position keeps the unsigned subtraction from wrapping.
  uint32_t uiSize = 0;
  if (!ReadCacheU32(kStream, uiSize)) return false;
  // The code lies in the file: a size past its end is refused.
  if (uiSize > uiFileSize - std::min(uiFileSize, kStream.GetPosition())) return false;
  if (bSkip) {
    // Passes over the code, so that the variable count is read next.
    kStream.Seek(static_cast<int>(uiSize));
    return true;
  }
  ID3DXBuffer* pkCode = nullptr;
  if (D3DXCreateBuffer(uiSize, &pkCode) != D3D_OK) return false;
  if (uiSize && kStream.ReadArray(static_cast<uint8_t*>(pkCode->GetBufferPointer()), uiSize) != uiSize) {
    pkCode->Release();
    return false;
  }
  auto* pkCreator = static_cast<NiD3DHLSLProgramCreator*>(NiD3DShaderProgramFactory::GetProgramCreator("hlsl"));
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  const char* pcProfile = m_kProfile;
  if (pkCreator && bVertex) {
    NiD3DVertexShader* pkVertex =
        pkCreator->CreateVertexShaderFromCompiled(pkCode, uiSize, kName, "Main", pcProfile, nullptr, 0, false, false);
    // Programs made from cached code are also handed to the factory, as the creator is called
    // directly here and not through the factory's own create functions.
    if (pkVertex && pkFactory) pkFactory->InsertVertexShader(pkVertex);
    spProgram = pkVertex;
  } else if (pkCreator) {
    NiD3DPixelShader* pkPixel = pkCreator->CreatePixelShaderFromCompiled(pkCode, uiSize, kName, "Main", pcProfile,
                                                                         false);
    if (pkPixel && pkFactory) pkFactory->InsertPixelShader(pkPixel);
    spProgram = pkPixel;
  }
  // Gives up this function's reference to the buffer, whether or not a program was made.
  pkCode->Release();
  return true;
}

// Writes the whole file from memory: magic, marker byte, file version, then platform, code id and
// profile, then programs and failed names. Load() checks the header in this order.
bool NiD3DGPUProgramCache::Save() {
  if (!ValidateDirectory()) {
    ReportNoCacheDirectory();
    return false;
  }
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(m_kFilePath, NiFile::WRITE_ONLY, kCacheFileBuffer));
  if (!spFile || !spFile->IsGood()) {
    Report("NiFile creation failed. Cache file will not be loaded: ");
    return false;
  }
  spFile->WriteArray(kCacheMagic, 24);
  const uint8_t ucMarker = 1;
  spFile->WriteArray(&ucMarker, 1);
  spFile->WriteArray(&FILE_VERSION, 1);
  PutCacheString(*spFile, "DX9");
  PutCacheString(*spFile, GetCodeId());
  PutCacheString(*spFile, m_kProfile);
  for (auto& kEntry : m_kPrograms) {
    if (!SaveEntry(*spFile, kEntry.second, kEntry.first.c_str())) Report("SaveEntry failed. Cache file will not be saved: ");
  }
  for (auto& kEntry : m_kFailedNames) {
    if (!SaveEntry(*spFile, nullptr, kEntry.first.c_str())) Report("SaveEntry failed. Cache file will not be saved: ");
  }
  return true;
}

// Layout: entry version, name, failed byte and, for a program only, its class name, code size,
// code, variable count and variables. LoadEntry() and LoadProgram() read exactly this.
bool NiD3DGPUProgramCache::SaveEntry(NiBinaryStream& kStream, ProgramEntry* pkEntry, const char* pcName) {
  kStream.WriteArray(&m_uiEntryVersion, 1);
  PutCacheString(kStream, pcName);
  const uint8_t ucFailed = pkEntry ? 0 : 1;
  kStream.WriteArray(&ucFailed, 1);
  if (!pkEntry) return true;
  if (!SaveProgram(kStream, pkEntry->m_spProgram)) return false;
  const uint32_t uiCount = pkEntry->m_kVariables.GetSize();
  kStream.WriteArray(&uiCount, 1);
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiPointer<NiMaterialResource> spVariable = pkEntry->m_kVariables.GetAt(i);
    // The count is already in the file, so an empty slot is written as a blank resource; skipping
    // it would shift everything after it.
    if (!spVariable) spVariable = new NiMaterialResource;
    WriteCacheVariable(kStream, *spVariable);
  }
  return true;
}

bool NiD3DGPUProgramCache::SaveProgram(NiBinaryStream& kStream, NiGPUProgram* pkProgram) {
  auto* pkD3DProgram = NiDynamicCast<NiD3DShaderProgram>(pkProgram);
  if (!pkD3DProgram) return false;
  // The class name tells LoadProgram() whether to create a vertex or a pixel shader; it accepts
  // only the two HLSL class names.
  PutCacheString(kStream, pkProgram->GetTypeRecord()->GetName());
  const uint32_t uiSize = pkD3DProgram->GetCodeSize();
  kStream.WriteArray(&uiSize, 1);
  if (uiSize) kStream.WriteArray(static_cast<const uint8_t*>(pkD3DProgram->GetCode()), uiSize);
  return true;
}

bool NiD3DGPUProgramCache::AppendEntry(ProgramEntry* pkEntry, const char* pcName) {
  if (m_kFilePath.GetLength() == 0) return false;
  // When the file cannot be read but the path may be written, Save() first lays down the header
  // and the entries in memory; the new entry then goes after them.
  if (!NiFile::Access(m_kFilePath, NiFile::READ_ONLY) &&
      (!NiFile::Access(m_kFilePath, NiFile::WRITE_ONLY) || !Save())) {
    return false;
  }
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(m_kFilePath, NiFile::APPEND_ONLY, kCacheFileBuffer));
  if (!spFile || !spFile->IsGood()) return false;
  return SaveEntry(*spFile, pkEntry, pcName);
}

namespace {

// The material semantics in index order, each with its shader spelling.
constexpr const char* kCacheSemantics[][2] = {
    {"Position", "POSITION"},   {"BlendWeight", "BLENDWEIGHT"}, {"BlendIndices", "BLENDINDICES"},
    {"Normal", "NORMAL"},       {"PSize", "PSIZE"},             {"TexCoord", "TEXCOORD"},
    {"Tangent", "TANGENT"},     {"Binormal", "BINORMAL"},       {"TessFactor", "TESSFACTOR"},
    {"PositionT", "POSITIONT"}, {"Color", "COLOR"},             {"Fog", "FOG"},
    {"Depth", "DEPTH"},         {"Sample", "SAMPLE"}};
constexpr int kCacheSemanticCount = static_cast<int>(sizeof(kCacheSemantics) / sizeof(kCacheSemantics[0]));

// Returns the row whose first column equals the text, case included: "Normal" gives 3. Null or an
// unknown text gives -1.
int FindCacheSemantic(const NiFixedString& kSemantic) {
  const char* pcSemantic = kSemantic;
  for (int i = 0; pcSemantic && i < kCacheSemanticCount; ++i) {
    if (std::strcmp(pcSemantic, kCacheSemantics[i][0]) == 0) return i;
  }
  return -1;
}

}  // namespace

// "Color" gives "COLOR"; null or an unknown semantic is spelled as a texture coordinate.
const char* NiD3DGPUProgramCache::GetSemanticName(const NiFixedString& kSemantic) {
  const int iFound = FindCacheSemantic(kSemantic);
  return iFound < 0 ? "TEXCOORD" : kCacheSemantics[iFound][1];
}

// For a known semantic the result is its row in kCacheSemantics, so moving or inserting rows
// changes the numbers callers get.
uint32_t NiD3DGPUProgramCache::GetSemanticIndex(const NiFixedString& kSemantic) {
  const int iFound = FindCacheSemantic(kSemantic);
  return iFound < 0 ? 6 : static_cast<uint32_t>(iFound);
}
