#pragma once
// Start-up and shut-down of the portal library, run by the static data
// manager: the scene-file loaders of portals, rooms, room groups and old walls.
void NiPortalLibraryInit();
void NiPortalLibraryShutdown();

// Hands the library to the static data manager while the program starts.
// Every source file that includes this header makes one; the first does it.
class NiPortalLibraryRegistrar {
 public:
  NiPortalLibraryRegistrar();

 private:
  static int ms_iConstructions;
};

static NiPortalLibraryRegistrar s_kNiPortalLibraryRegistrar;
