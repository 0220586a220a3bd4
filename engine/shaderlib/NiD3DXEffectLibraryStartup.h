#pragma once
// Start-up and shut-down of the effect library, run by the static data
// manager; each runs its body at most once per start.
void NiD3DXEffectLibraryInit();
void NiD3DXEffectLibraryShutdown();
bool NiD3DXEffectLibraryIsStarted();

// Hands the library to the static data manager while the program starts;
// the first source file that includes this header does it.
class NiD3DXEffectLibraryRegistration {
 public:
  NiD3DXEffectLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiD3DXEffectLibraryRegistration s_kNiD3DXEffectLibraryRegistration;
