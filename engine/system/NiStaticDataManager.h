#pragma once
// Brings the engine up and down: logs, allocator and machine description,
// then each engine library's start-up in registration order, and everything
// in reverse at shut-down.
class NiEngineStartOptions;

class NiStaticDataManager {
 public:
  using LibraryFunction = void (*)();
  using HookFunction = void (*)();
  static constexpr int MAX_LIBRARIES = 16;

  // With null options the manager makes default ones (a standard allocator)
  // and destroys them at shut-down. Nothing happens when already started.
  static void Init(const NiEngineStartOptions* options = nullptr);
  static void Shutdown();
  static bool IsInitialized();

  // A library registered after start-up starts at once. False, with a debug
  // text, when the table is full.
  static bool AddLibrary(LibraryFunction init, LibraryFunction shutdown);
  // Runs the library's shut-down when the engine is started; an absent pair
  // changes nothing.
  static void RemoveLibrary(LibraryFunction init, LibraryFunction shutdown);
  // The core library: started before the registered libraries and shut down
  // after them.
  static void SetMainLibrary(LibraryFunction init, LibraryFunction shutdown);
  // Called after the engine system starts and after everything has shut down.
  static void SetHooks(HookFunction preStart, HookFunction postShutdown);
};
