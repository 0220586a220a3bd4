#pragma once
// Start-up and shut-down of the engine core library, run by the static data
// manager (NiStaticDataManager::SetMainLibrary): the shared-string table, the
// default render properties that every property state falls back on, the
// default image converter, the scene-file loaders, the fast square-root
// table and the batch transform routines.
#include <vector>

void NiMainLibraryInit();
void NiMainLibraryShutdown();
// The scene-file class names the library registers, in registration order.
std::vector<const char*> NiMainLibraryLoaderNames();
// The shader-constant name and type tables belong to the material library,
// which hands over how to build and free them while the program starts:
// the start-up builds them right after the string table, the shut-down
// frees them with the texture-effect names. Handed over while the library
// runs, they are built at once.
void NiMainLibrarySetShaderConstantTables(void (*pfnCreate)(), void (*pfnDestroy)());

// Hands the library to the static data manager while the program starts.
// Every source file that includes this header makes one; the first does it,
// so a program that uses the library's classes starts it with the engine.
class NiMainLibraryRegistration {
 public:
  NiMainLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiMainLibraryRegistration s_kNiMainLibraryRegistration;
