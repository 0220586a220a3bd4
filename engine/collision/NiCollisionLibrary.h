#pragma once
// Start-up and shut-down of the collision library, run by the static data
// manager: the volume loaders, the pair-test tables and the shared sphere.
class NiSphereBV;

void NiCollisionLibraryInit();
void NiCollisionLibraryShutdown();
bool NiCollisionLibraryIsStarted();
// The sphere GetSharedSphereBV hands out; null while the library is down.
NiSphereBV* NiCollisionLibrarySharedSphere();

// Hands the library to the static data manager while the program starts.
// Every source file that includes this header makes one; the first does it.
class NiCollisionLibraryRegistration {
 public:
  NiCollisionLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiCollisionLibraryRegistration s_kNiCollisionLibraryRegistration;
