#pragma once
// Start-up and shut-down of the collision library, run by the static data
// manager: the volume loaders, the pair-test tables and the shared sphere.
class NiSphereBV;

void NiCollisionLibraryInit();
void NiCollisionLibraryShutdown();
bool NiCollisionLibraryIsStarted();
// The sphere GetSharedSphereBV hands out; null while the library is down.
NiSphereBV* NiCollisionLibrarySharedSphere();

// Hands the library to the static data manager on its first call; later
// calls only count. Every source file that includes this header calls it
// once from a static initialiser.
void NiCollisionLibraryRegister();

class NiCollisionLibraryRegistration {
 public:
  NiCollisionLibraryRegistration();

 private:
  friend void NiCollisionLibraryRegister();
  static int ms_iConstructions;
};

static NiCollisionLibraryRegistration s_kNiCollisionLibraryRegistration;
