#pragma once
// Start-up and shut-down of the particle library, run by the static data
// manager: the scene-file loaders of its classes.
#include <vector>

void NiParticleLibraryInit();
void NiParticleLibraryShutdown();
// The scene-file class names the library registers, in registration order.
std::vector<const char*> NiParticleLibraryLoaderNames();

// Hands the library to the static data manager while the program starts.
// Every source file that includes this header makes one; the first does it.
class NiParticleLibraryRegistration {
 public:
  NiParticleLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiParticleLibraryRegistration s_kNiParticleLibraryRegistration;
