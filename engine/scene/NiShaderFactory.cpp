/*
 * Routes the static calls to the one instance in ms_pkShaderFactory, which holds the installed
 * functions and the table of global constants. Shader and library storage is reached through
 * virtual methods that a deriving factory supplies. The reference count of a constant's entry
 * doubles as its number of registrations, so registering and unregistering must stay paired.
 */
#include "engine/scene/NiShaderFactory.h"

#include <cstdarg>

#include "engine/scene/NiGlobalConstantEntry.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiSprintf.h"

NiShaderFactory* NiShaderFactory::ms_pkShaderFactory = nullptr;

NiShaderFactory::~NiShaderFactory() {
  if (ms_pkShaderFactory) {
    ms_pkShaderFactory->RemoveAllShaders();
    ms_pkShaderFactory->RemoveAllLibraries();
  }
  while (!m_kGlobalConstants.empty()) Unregister(m_kGlobalConstants.begin()->second->GetName());
  // Destroying a factory that is not the singleton leaves the singleton's pointer in place.
  if (ms_pkShaderFactory == this) ms_pkShaderFactory = nullptr;
}

NiShader* NiShaderFactory::RetrieveShader(const NiFixedString&, uint32_t, bool) { return nullptr; }

void NiShaderFactory::Destroy() {
  // Deletes directly, whatever the reference count says. A second call deletes null, which does
  // nothing.
  delete ms_pkShaderFactory;
  ms_pkShaderFactory = nullptr;
}

// The function is stored in the instance, so it can be installed only once a factory exists, and
// it is gone when that factory is destroyed. The same holds for the parser and error functions.
bool NiShaderFactory::SetLibraryCreateFunction(LibraryCreateFunction pfnFunction) {
  if (!ms_pkShaderFactory) return false;
  ms_pkShaderFactory->m_pfnLibraryCreate = pfnFunction;
  return true;
}

bool NiShaderFactory::SetParserFunction(ParserFunction pfnFunction) {
  if (!ms_pkShaderFactory) return false;
  ms_pkShaderFactory->m_pfnParser = pfnFunction;
  return true;
}

bool NiShaderFactory::SetErrorFunction(ErrorFunction pfnFunction) {
  if (!ms_pkShaderFactory) return false;
  ms_pkShaderFactory->m_pfnError = pfnFunction;
  return true;
}

bool NiShaderFactory::LoadAndRegisterShaderLibrary(const char* pcArgument, int iDirectoryCount,
                                                   const char* const* apcDirectories, bool bRecurse) {
  if (!ms_pkShaderFactory) return false;
  if (!ms_pkShaderFactory->m_pfnLibraryCreate) {
    ReportError(ERROR_UNKNOWN, false, "LoadAndRegisterShaderLibrary: No valid ClassCreate call\n");
    return false;
  }
  NiShaderLibrary* pkLibrary = nullptr;
  bool bResult = ms_pkShaderFactory->m_pfnLibraryCreate(pcArgument, NiRenderer::GetRenderer(), iDirectoryCount,
                                                        apcDirectories, bRecurse, &pkLibrary);
  // The create function's result is passed on unchanged: true without a library still counts as
  // success, but registers nothing.
  if (bResult && pkLibrary) ms_pkShaderFactory->InsertLibrary(pkLibrary);
  return bResult;
}

// A result of 0 may mean no factory, no parser, or a parser that itself returned 0.
uint32_t NiShaderFactory::RunParserFunction(const char* pcArgument, const char* pcDirectory, bool bRecurse) {
  if (!ms_pkShaderFactory) return 0;
  if (!ms_pkShaderFactory->m_pfnParser) {
    ReportError(ERROR_UNKNOWN, false, "LoadAndRegisterShaderLibrary: No valid RunParser call\n");
    return 0;
  }
  return ms_pkShaderFactory->m_pfnParser(pcArgument, NiRenderer::GetRenderer(), pcDirectory, bRecurse);
}

void NiShaderFactory::ReplaceLibraryOfSameName(NiShaderLibrary* pkLibrary) {
  if (!ms_pkShaderFactory || !pkLibrary) return;
  // The old library lives until the new one has its place.
  NiPointer<NiShaderLibrary> spOld = ms_pkShaderFactory->FindLibrary(pkLibrary->GetName());
  // Nothing is removed explicitly: putting the new library in the old one's place is left to
  // InsertLibrary. spOld gives up its reference on return.
  ms_pkShaderFactory->InsertLibrary(pkLibrary);
}

void NiShaderFactory::DropLibraryOf(NiShaderLibrary* pkLibrary) {
  // Removal goes by the library's name, not by its pointer.
  if (ms_pkShaderFactory && pkLibrary) ms_pkShaderFactory->RemoveLibrary(pkLibrary->GetName());
}

uint32_t NiShaderFactory::ReportError(uint32_t uiCode, bool bRecoverable, const char* pcFormat, ...) {
  if (!ms_pkShaderFactory) return 0;
  char acText[2048];
  va_list kArgs;
  va_start(kArgs, pcFormat);
  NiVsprintf(acText, sizeof(acText), pcFormat, kArgs);
  va_end(kArgs);
  // An installed error function replaces the debug output entirely, and its return value becomes
  // the result. Without one the result is 0.
  if (ms_pkShaderFactory->m_pfnError) {
    return ms_pkShaderFactory->m_pfnError(acText, uiCode, bRecoverable);
  }
  NiDebugOutput("ERROR: ");
  NiDebugOutput(acText);
  // The pieces join to "Error is recoverable!" or "Error is NOT recoverable!".
  NiDebugOutput("Error is ");
  if (!bRecoverable) NiDebugOutput("NOT ");
  NiDebugOutput("recoverable!\n");
  return 0;
}

bool NiShaderFactory::RegisterGlobalValue(const NiFixedString& kName, uint32_t uiType, uint32_t uiSize,
                                          const void* pvData) {
  if (!ms_pkShaderFactory) return false;
  auto& kTable = ms_pkShaderFactory->m_kGlobalConstants;
  // The map hashes and compares the handle's address, not its characters, so the lookup must start
  // from a NiFixedString; another pointer to the same text would not match.
  auto kFound = kTable.find(kName);
  if (kFound != kTable.end()) {
    if (kFound->second->GetType() != uiType) return false;
    // Only the type is compared. The size and data of a repeated registration are ignored and the
    // present value stays; SetGlobalValue changes it.
    kFound->second->IncRefCount();
    return true;
  }
  auto* pkEntry = new NiGlobalConstantEntry(kName, uiType, uiSize, pvData);
  // This reference stands for the first registration; Unregister relies on it when it takes a
  // count of 1 as the last one.
  pkEntry->IncRefCount();
  kTable[pkEntry->GetName()] = pkEntry;
  return true;
}

bool NiShaderFactory::UnregisterGlobalValue(const NiFixedString& kName) {
  return ms_pkShaderFactory && ms_pkShaderFactory->Unregister(kName);
}

bool NiShaderFactory::Unregister(const NiFixedString& kName) {
  auto kFound = m_kGlobalConstants.find(kName);
  if (kFound == m_kGlobalConstants.end()) return false;
  NiGlobalConstantEntry* pkEntry = kFound->second;
  // The slot is erased before the last registration's reference is dropped, so the table never
  // points at a released entry. With two registrations the count is 2: the first call lowers it to
  // 1 and keeps the slot, the second erases it. The destructor repeats this call until the table
  // is empty.
  if (pkEntry->GetRefCount() == 1) m_kGlobalConstants.erase(kFound);
  pkEntry->DecRefCount();
  return true;
}

// On false both outputs keep their former values. On true pvData is the pointer the entry hands
// out; nothing is copied into the caller's storage.
bool NiShaderFactory::GetGlobalValue(const NiFixedString& kName, uint32_t& uiSize, const void*& pvData) {
  NiGlobalConstantEntry* pkEntry = FindGlobalValue(kName);
  if (!pkEntry) return false;
  uiSize = pkEntry->GetDataSize();
  pvData = pkEntry->GetData();
  return true;
}

// Never creates a constant: an unregistered name gives false. No type is checked here, so the
// caller must supply data that fits the registered type.
bool NiShaderFactory::SetGlobalValue(const NiFixedString& kName, uint32_t uiSize, const void* pvData) {
  NiGlobalConstantEntry* pkEntry = FindGlobalValue(kName);
  if (!pkEntry) return false;
  pkEntry->SetData(uiSize, pvData);
  return true;
}

// Adds no reference, so a caller that keeps the entry beyond its last unregistration needs one of
// its own.
NiGlobalConstantEntry* NiShaderFactory::FindGlobalValue(const NiFixedString& kName) {
  if (!ms_pkShaderFactory) return nullptr;
  auto& kTable = ms_pkShaderFactory->m_kGlobalConstants;
  auto kFound = kTable.find(kName);
  return kFound == kTable.end() ? nullptr : kFound->second;
}
