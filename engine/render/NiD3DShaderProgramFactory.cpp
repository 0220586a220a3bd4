/*
 * Hands out programs by name, building one through a creator only when the name is not registered
 * yet. The file extension or type key picks the creator from a static table that is separate from
 * the factory instance, so creators can be registered before Create and outlast Destroy. The
 * program maps store plain pointers and take no references. File names are resolved against a
 * directory list that belongs to the instance, and a single cursor serves every walk over that
 * list.
 */
#include "engine/render/NiD3DShaderProgramFactory.h"

#include <cctype>
#include <cstring>
#include <map>

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShaderProgramCreator.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiSprintf.h"

// Holds the one reference taken in Create. It is null before Create and after Destroy, and static
// functions that need the instance test for that.
NiD3DShaderProgramFactory* NiD3DShaderProgramFactory::ms_pkFactory = nullptr;
uint32_t NiD3DShaderProgramFactory::ms_uiUniversalFlags = 0;

namespace {

// Longer keys are cut to this many characters, both when registering and when looking up, so the
// two sides still agree.
constexpr size_t kProgramKeyLimit = 256;
constexpr size_t kProgramPathCapacity = 260;

// Returns a reference to the pointer so that callers can create the table or set it back to null
// in place. Being a function static, it is ready even when a creator registers during static
// initialisation. Readers must expect null, as the table exists only from the first registration
// until ShutdownCreatorTable.
std::map<std::string, NiD3DShaderProgramCreator*>*& ProgramCreatorTable() {
  static std::map<std::string, NiD3DShaderProgramCreator*>* pkTable = nullptr;
  return pkTable;
}

std::string LowerProgramKey(const char* pcKey) {
  std::string kKey(pcKey, strnlen(pcKey, kProgramKeyLimit));
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char above 127 can give.
  for (char& c : kKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return kKey;
}

// Turns forward slashes into backslashes, so "data/fx" and "data\fx" become the same entry, and
// keeps at most 259 characters. A trailing separator is kept, so "data\fx\" counts as a different
// directory from "data\fx".
std::string NormaliseProgramDirectory(const char* pcPath) {
  std::string kPath(pcPath, strnlen(pcPath, kProgramPathCapacity - 1));
  for (char& c : kPath) {
    if (c == '/') c = '\\';
  }
  return kPath;
}

bool SameProgramDirectory(const std::string& kA, const std::string& kB) {
  return kA.size() == kB.size() && strncasecmp(kA.c_str(), kB.c_str(), kA.size()) == 0;
}

bool HasText(const char* pcText) { return pcText && pcText[0]; }

}  // namespace

void NiD3DShaderProgramFactory::Create() {
  if (!ms_pkFactory) {
    ms_pkFactory = new NiD3DShaderProgramFactory;
    ms_pkFactory->IncRefCount();
  }
}

// The instance pointer is cleared before the reference is dropped, so code that runs during the
// teardown already sees no factory. If others still hold references, the object lives on but is no
// longer the instance.
void NiD3DShaderProgramFactory::Destroy() {
  NiD3DShaderProgramFactory* pkFactory = ms_pkFactory;
  ms_pkFactory = nullptr;
  if (pkFactory) pkFactory->DecRefCount();
}

// Covers a factory whose last reference is dropped by something other than Destroy; the instance
// pointer would otherwise dangle. After Destroy the pointer is already null and this does nothing.
NiD3DShaderProgramFactory::~NiD3DShaderProgramFactory() {
  if (ms_pkFactory == this) ms_pkFactory = nullptr;
}

// A key with a dot could not be found again, since GetProgramCreator strips the dot from the
// extension before it searches. Registering a key a second time replaces its creator. The table
// does not own the creators.
bool NiD3DShaderProgramFactory::RegisterProgramCreator(const char* pcKey, NiD3DShaderProgramCreator* pkCreator) {
  if (!pcKey || std::strchr(pcKey, '.')) return false;
  auto*& pkTable = ProgramCreatorTable();
  if (!pkTable) pkTable = new std::map<std::string, NiD3DShaderProgramCreator*>;
  (*pkTable)[LowerProgramKey(pcKey)] = pkCreator;
  return true;
}

// One creator may stand under several keys, so the walk goes on after a match and removes them
// all. The iterator is taken from erase, because the erased one is no longer valid.
void NiD3DShaderProgramFactory::UnregisterProgramCreator(NiD3DShaderProgramCreator* pkCreator) {
  auto* pkTable = ProgramCreatorTable();
  if (!pkTable) return;
  for (auto kIt = pkTable->begin(); kIt != pkTable->end();) {
    kIt = kIt->second == pkCreator ? pkTable->erase(kIt) : std::next(kIt);
  }
}

// "Water.VSH" splits to the extension ".VSH", loses its dot and is searched as "vsh". A bare
// "hlsl" has no extension, so the whole argument becomes the key; this is how the buffer functions
// pass their type key through the same lookup.
NiD3DShaderProgramCreator* NiD3DShaderProgramFactory::GetProgramCreator(const char* pcFileNameOrKey) {
  auto* pkTable = ProgramCreatorTable();
  if (!pkTable || !pcFileNameOrKey) return nullptr;
  std::string kDrive, kDirectory, kName, kExtension;
  NiD3DUtility::SplitPath(pcFileNameOrKey, kDrive, kDirectory, kName, kExtension);
  if (!kExtension.empty() && kExtension[0] == '.') kExtension.erase(0, 1);
  auto kFound = pkTable->find(LowerProgramKey(kExtension.empty() ? pcFileNameOrKey : kExtension.c_str()));
  return kFound == pkTable->end() ? nullptr : kFound->second;
}

// Frees the table but not the creators in it. Lookups then find nothing, and a later registration
// starts a new table.
void NiD3DShaderProgramFactory::ShutdownCreatorTable() {
  delete ProgramCreatorTable();
  ProgramCreatorTable() = nullptr;
}

// The program name alone decides whether an existing program is shared. When it is found, the file
// name, entry point, target, declaration and usage are not compared, so variants built from one
// file need different program names. Null means an empty name, no creator for the extension, or a
// creator that failed.
NiD3DVertexShader* NiD3DShaderProgramFactory::CreateVertexShaderFromFile(
    const char* pcFileName, const char* pcProgramName, const char* pcEntryPoint, const char* pcTarget,
    IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) {
  if (!HasText(pcFileName) || !HasText(pcProgramName)) return nullptr;
  if (NiD3DVertexShader* pkFound = FindVertexShader(pcProgramName)) return pkFound;
  NiD3DShaderProgramCreator* pkCreator = GetProgramCreator(pcFileName);
  if (!pkCreator) return nullptr;
  NiD3DVertexShader* pkProgram = pkCreator->CreateVertexShaderFromFile(
      pcFileName, pcProgramName, pcEntryPoint, pcTarget, pkDeclaration, uiUsage, bSoftwareVP, bRecoverable);
  // Registration uses the name the program itself carries, not pcProgramName. The creator must set
  // that same name, or the next request will not find the program and will build another.
  if (pkProgram) InsertVertexShader(pkProgram);
  return pkProgram;
}

NiD3DPixelShader* NiD3DShaderProgramFactory::CreatePixelShaderFromFile(const char* pcFileName,
                                                                       const char* pcProgramName,
                                                                       const char* pcEntryPoint, const char* pcTarget,
                                                                       bool bRecoverable) {
  if (!HasText(pcFileName) || !HasText(pcProgramName)) return nullptr;
  if (NiD3DPixelShader* pkFound = FindPixelShader(pcProgramName)) return pkFound;
  NiD3DShaderProgramCreator* pkCreator = GetProgramCreator(pcFileName);
  if (!pkCreator) return nullptr;
  NiD3DPixelShader* pkProgram =
      pkCreator->CreatePixelShaderFromFile(pcFileName, pcProgramName, pcEntryPoint, pcTarget, bRecoverable);
  if (pkProgram) InsertPixelShader(pkProgram);
  return pkProgram;
}

// A buffer has no extension, so pcTypeKey chooses the creator. Programs from files and from
// buffers share one registry: a name already loaded from a file is returned here without reading
// the buffer.
NiD3DVertexShader* NiD3DShaderProgramFactory::CreateVertexShaderFromBuffer(
    const void* pvBuffer, uint32_t uiSize, const char* pcTypeKey, const char* pcProgramName, const char* pcEntryPoint,
    const char* pcTarget, IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP,
    bool bRecoverable) {
  if (!pvBuffer || uiSize == 0 || !HasText(pcTypeKey) || !HasText(pcProgramName)) return nullptr;
  if (NiD3DVertexShader* pkFound = FindVertexShader(pcProgramName)) return pkFound;
  NiD3DShaderProgramCreator* pkCreator = GetProgramCreator(pcTypeKey);
  if (!pkCreator) return nullptr;
  NiD3DVertexShader* pkProgram = pkCreator->CreateVertexShaderFromBuffer(
      pvBuffer, uiSize, pcProgramName, pcEntryPoint, pcTarget, pkDeclaration, uiUsage, bSoftwareVP, bRecoverable);
  if (pkProgram) InsertVertexShader(pkProgram);
  return pkProgram;
}

NiD3DPixelShader* NiD3DShaderProgramFactory::CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                                         const char* pcTypeKey,
                                                                         const char* pcProgramName,
                                                                         const char* pcEntryPoint,
                                                                         const char* pcTarget, bool bRecoverable) {
  if (!pvBuffer || uiSize == 0 || !HasText(pcTypeKey) || !HasText(pcProgramName)) return nullptr;
  if (NiD3DPixelShader* pkFound = FindPixelShader(pcProgramName)) return pkFound;
  NiD3DShaderProgramCreator* pkCreator = GetProgramCreator(pcTypeKey);
  if (!pkCreator) return nullptr;
  NiD3DPixelShader* pkProgram =
      pkCreator->CreatePixelShaderFromBuffer(pvBuffer, uiSize, pcProgramName, pcEntryPoint, pcTarget, bRecoverable);
  if (pkProgram) InsertPixelShader(pkProgram);
  return pkProgram;
}

bool NiD3DShaderProgramFactory::RecreateVertexShader(NiD3DVertexShader* pkProgram) {
  return pkProgram && pkProgram->RestoreDeviceShader();
}

bool NiD3DShaderProgramFactory::RecreatePixelShader(NiD3DPixelShader* pkProgram) {
  return pkProgram && pkProgram->RestoreDeviceShader();
}

// The registry holds no reference, so an entry has to be taken out before its program is deleted.
// The lookup goes by the program's current name; a program renamed after it was inserted is not
// found under the old one.
void NiD3DShaderProgramFactory::ReleaseVertexShader(NiD3DVertexShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetName()) return;
  auto kFound = m_kVertexShaders.find(pkProgram->GetName());
  // Only the program's own entry goes: another of the same name stays.
  if (kFound != m_kVertexShaders.end() && kFound->second == pkProgram) m_kVertexShaders.erase(kFound);
}

void NiD3DShaderProgramFactory::ReleasePixelShader(NiD3DPixelShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetName()) return;
  auto kFound = m_kPixelShaders.find(pkProgram->GetName());
  if (kFound != m_kPixelShaders.end() && kFound->second == pkProgram) m_kPixelShaders.erase(kFound);
}

NiD3DVertexShader* NiD3DShaderProgramFactory::FindVertexShader(const char* pcName) const {
  if (!HasText(pcName)) return nullptr;
  auto kFound = m_kVertexShaders.find(pcName);
  return kFound == m_kVertexShaders.end() ? nullptr : kFound->second;
}

NiD3DPixelShader* NiD3DShaderProgramFactory::FindPixelShader(const char* pcName) const {
  if (!HasText(pcName)) return nullptr;
  auto kFound = m_kPixelShaders.find(pcName);
  return kFound == m_kPixelShaders.end() ? nullptr : kFound->second;
}

// An entry of the same name is overwritten, and the program that stood there is neither released
// nor told. A program without a name is left out silently.
void NiD3DShaderProgramFactory::InsertVertexShader(NiD3DVertexShader* pkProgram) {
  if (pkProgram && pkProgram->GetName()) m_kVertexShaders[pkProgram->GetName()] = pkProgram;
}

void NiD3DShaderProgramFactory::InsertPixelShader(NiD3DPixelShader* pkProgram) {
  if (pkProgram && pkProgram->GetName()) m_kPixelShaders[pkProgram->GetName()] = pkProgram;
}

// Drops the device objects while the programs and their compiled code stay, so that
// RestoreAllDeviceShaders can make them again, as around a device reset. Only programs still in
// the registry are reached.
void NiD3DShaderProgramFactory::ReleaseAllDeviceShaders() {
  for (auto& kEntry : m_kVertexShaders) kEntry.second->ReleaseDeviceShader();
  for (auto& kEntry : m_kPixelShaders) kEntry.second->ReleaseDeviceShader();
}

void NiD3DShaderProgramFactory::RestoreAllDeviceShaders() {
  for (auto& kEntry : m_kVertexShaders) kEntry.second->RestoreDeviceShader();
  for (auto& kEntry : m_kPixelShaders) kEntry.second->RestoreDeviceShader();
}

// A path that is already listed keeps its place; adding it again does not move it to the front. To
// raise its priority, remove it first. A real addition also ends any walk in progress.
void NiD3DShaderProgramFactory::AddProgramDirectory(const char* pcPath) {
  if (!HasText(pcPath)) return;
  std::string kPath = NormaliseProgramDirectory(pcPath);
  for (const std::string& kListed : m_kDirectories) {
    if (SameProgramDirectory(kListed, kPath)) return;
  }
  m_kDirectories.push_front(kPath);
  m_kDirectoryCursor = m_kDirectories.end();
}

void NiD3DShaderProgramFactory::RemoveProgramDirectory(const char* pcPath) {
  if (!HasText(pcPath)) return;
  std::string kPath = NormaliseProgramDirectory(pcPath);
  for (auto kIt = m_kDirectories.begin(); kIt != m_kDirectories.end(); ++kIt) {
    if (SameProgramDirectory(*kIt, kPath)) {
      // Erasing invalidates kIt, so the loop must stop here. One match is enough, since
      // AddProgramDirectory admits no duplicates.
      m_kDirectories.erase(kIt);
      break;
    }
  }
  // The cursor may have pointed at the erased entry. Moving it to the end is valid in either case
  // and makes the next GetNextProgramDirectory return null.
  m_kDirectoryCursor = m_kDirectories.end();
}

void NiD3DShaderProgramFactory::RemoveAllProgramDirectories() {
  m_kDirectories.clear();
  m_kDirectoryCursor = m_kDirectories.end();
}

const char* NiD3DShaderProgramFactory::GetFirstProgramDirectory() {
  m_kDirectoryCursor = m_kDirectories.begin();
  return m_kDirectoryCursor == m_kDirectories.end() ? nullptr : m_kDirectoryCursor->c_str();
}

// The first test keeps a finished or unstarted walk from stepping past the end, so repeated calls
// go on returning null. The returned text belongs to the list and lasts until that entry is
// removed.
const char* NiD3DShaderProgramFactory::GetNextProgramDirectory() {
  if (m_kDirectoryCursor == m_kDirectories.end() || ++m_kDirectoryCursor == m_kDirectories.end()) return nullptr;
  return m_kDirectoryCursor->c_str();
}

// A file that exists as given needs no factory; the directory list is consulted only after that.
// pcOut also serves as the work buffer for each candidate, so its text means something only when
// the result is true.
bool NiD3DShaderProgramFactory::ResolveProgramFileName(const char* pcFileName, char* pcOut, size_t stOutSize) {
  if (!pcFileName || !pcOut || stOutSize == 0) return false;
  // A path cut to fit the room would name another file: it is refused.
  if (NiFile::FileExists(pcFileName)) {
    return std::strlen(pcFileName) < stOutSize &&
           NiD3DUtility::CopyText(pcOut, pcFileName, static_cast<uint32_t>(stOutSize));
  }
  if (!ms_pkFactory) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "No valid shader program factory\n");
    return false;
  }
  std::string kDrive, kDirectory, kName, kExtension;
  // The drive and directory of the request are dropped for the search: "old\water.vsh" is looked
  // for as "water.vsh" in each listed directory.
  NiD3DUtility::SplitPath(pcFileName, kDrive, kDirectory, kName, kExtension);
  for (const std::string& kListed : ms_pkFactory->m_kDirectories) {
    if (kListed.empty()) {
      NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "Invalid or no shader program directory\n");
      continue;
    }
    const char cLast = kListed.back();
    // Adds a separator only where the directory lacks one: "fx" and "fx\" both give
    // "fx\water.vsh". The extension brings its own dot.
    const char* pcFormat = cLast == '/' || cLast == '\\' ? "%s%s%s" : "%s\\%s%s";
    // A negative result means the path was not formatted, so it counts as a miss and is not tested
    // on disk.
    if (NiSprintf(pcOut, stOutSize, pcFormat, kListed.c_str(), kName.c_str(), kExtension.c_str()) >= 0 &&
        NiFile::FileExists(pcOut)) {
      return true;
    }
    // Reported as recoverable for each directory that misses, even if a later one holds the file.
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, true,
                                 "Shader program file not found %s in directory %s\n", pcFileName, kListed.c_str());
  }
  return false;
}
