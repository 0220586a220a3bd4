#pragma once
// Start-up and shut-down of the animation library, run by the static data
// manager: the scene-file loaders of its classes (with the older names of
// three of them), the morph task pool and the shared text-key names.
#include <vector>

#include "engine/system/NiFixedString.h"

void NiAnimationLibraryInit();
void NiAnimationLibraryShutdown();
// The scene-file class names the library registers, in registration order.
std::vector<const char*> NiAnimationLibraryLoaderNames();
// The shared text-key names "start" and "end"; empty while the library is
// not started.
const NiFixedString& NiAnimationStartKeyName();
const NiFixedString& NiAnimationEndKeyName();

// Hands the library to the static data manager while the program starts.
// Every source file that includes this header makes one; the first does it.
class NiAnimationLibraryRegistration {
 public:
  NiAnimationLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiAnimationLibraryRegistration s_kNiAnimationLibraryRegistration;
