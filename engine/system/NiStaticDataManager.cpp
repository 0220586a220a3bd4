/*
 * Starts and stops the engine around one file-wide state: a table of library function pairs, one
 * main pair, two hooks and the options in use. Init brings the engine system up before any library
 * init runs, and Shutdown walks the same steps backwards. Registrations survive Shutdown, so a
 * later Init starts the same libraries again. Nothing here takes a lock.
 */
#include "engine/system/NiStaticDataManager.h"

#include <cstdlib>

#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiLogBehavior.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiSystemDescription.h"

namespace {

using LibraryFunction = NiStaticDataManager::LibraryFunction;

struct Library {
  LibraryFunction init;
  LibraryFunction shutdown;
};

Library g_libraries[NiStaticDataManager::MAX_LIBRARIES];
int g_libraryCount = 0;
Library g_mainLibrary = {nullptr, nullptr};
NiStaticDataManager::HookFunction g_preStart = nullptr;
NiStaticDataManager::HookFunction g_postShutdown = nullptr;
bool g_initialized = false;
bool g_systemStarted = false;
const NiEngineStartOptions* g_options = nullptr;
// True when Init made g_options itself, so that Shutdown deletes it; a caller's object is left
// alone.
bool g_createdOptions = false;

void Call(LibraryFunction function) {
  if (function != nullptr) function();
}

void StartEngineSystem() {
  if (g_systemStarted) return;
  g_systemStarted = true;
  NiLogger::CloseAllLogFiles();
  NiLogBehavior::Get()->Initialize();
  NiMemoryStartup(g_options->GetAllocator());
  NiSystemDescription::Create();
}

void StopEngineSystem() {
  if (!g_systemStarted) return;
  g_systemStarted = false;
  NiSystemDescription::Destroy();
  NiMemoryShutdown();
  NiLogger::CloseAllLogFiles();
}

}  // namespace

void NiStaticDataManager::Init(const NiEngineStartOptions* options) {
  if (g_initialized) return;
  // A program that leaves without Shutdown still shuts down before any
  // static object goes: the libraries' static objects give their memory back
  // to the allocator, whose own static pools may otherwise go first.
  static const bool s_bShutdownAtExit = std::atexit(&NiStaticDataManager::Shutdown) == 0;
  (void)s_bShutdownAtExit;
  g_createdOptions = options == nullptr;
  g_options = options ? options : new NiEngineStartOptions;
  StartEngineSystem();
  Call(g_preStart);
  Call(g_mainLibrary.init);
  // g_initialized is still false here, so AddLibrary called from an init does not start the new
  // library itself; the loop rereads the count and reaches the new entry.
  for (int i = 0; i < g_libraryCount; ++i) Call(g_libraries[i].init);
  g_initialized = true;
  NiDebugOutput("NiStaticDataManager Initialized\n");
}

void NiStaticDataManager::Shutdown() {
  if (!g_initialized) return;
  for (int i = g_libraryCount - 1; i >= 0; --i) Call(g_libraries[i].shutdown);
  Call(g_mainLibrary.shutdown);
  // Runs while the engine system is still up, because StopEngineSystem follows.
  Call(g_postShutdown);
  StopEngineSystem();
  if (g_createdOptions) delete g_options;
  g_options = nullptr;
  g_initialized = false;
  NiDebugOutput("NiStaticDataManager Shutdown\n");
}

bool NiStaticDataManager::IsInitialized() { return g_initialized; }

bool NiStaticDataManager::AddLibrary(LibraryFunction init, LibraryFunction shutdown) {
  if (g_libraryCount == MAX_LIBRARIES) {
    NiDebugOutput("NiStaticDataManager: the library table is full\n");
    return false;
  }
  g_libraries[g_libraryCount++] = {init, shutdown};
  if (g_initialized) Call(init);
  return true;
}

void NiStaticDataManager::RemoveLibrary(LibraryFunction init, LibraryFunction shutdown) {
  for (int i = 0; i < g_libraryCount; ++i) {
    if (g_libraries[i].init != init || g_libraries[i].shutdown != shutdown) continue;
    // Closing the gap keeps the registration order, on which start and shut-down order rest. Only
    // the first matching pair goes.
    for (int j = i + 1; j < g_libraryCount; ++j) g_libraries[j - 1] = g_libraries[j];
    --g_libraryCount;
    if (g_initialized) Call(shutdown);
    return;
  }
}

void NiStaticDataManager::SetMainLibrary(LibraryFunction init, LibraryFunction shutdown) {
  // Only stores the pair: when set after Init, its init waits for the next start, but Shutdown
  // already calls its shutdown.
  g_mainLibrary = {init, shutdown};
}

void NiStaticDataManager::SetHooks(HookFunction preStart, HookFunction postShutdown) {
  g_preStart = preStart;
  g_postShutdown = postShutdown;
}
