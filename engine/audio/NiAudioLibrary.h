#pragma once
// Start-up and shut-down of the audio plug-in, run by the static data
// manager: the scene-file loaders of the audio classes and the one audio
// system over the sound system.
#include <vector>

void NiAudioLibraryInit();
void NiAudioLibraryShutdown();
// The class names the plug-in registers, in registration order.
std::vector<const char*> NiAudioLibraryLoaderNames();

// Hands the plug-in to the static data manager while the program starts;
// the first source file that includes this header does it.
class NiAudioLibraryRegistration {
 public:
  NiAudioLibraryRegistration();

 private:
  static int ms_iConstructions;
};

static NiAudioLibraryRegistration s_kNiAudioLibraryRegistration;
