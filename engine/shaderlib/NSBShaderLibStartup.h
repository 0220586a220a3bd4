#pragma once
// Start-up and shut-down of the binary shader library, run by the static
// data manager; each runs its body at most once per start.
void NSBShaderLibInit();
void NSBShaderLibShutdown();
bool NSBShaderLibIsStarted();

// Hands the library to the static data manager while the program starts;
// the first source file that includes this header does it.
class NSBShaderLibRegistration {
 public:
  NSBShaderLibRegistration();

 private:
  static int ms_iConstructions;
};

static NSBShaderLibRegistration s_kNSBShaderLibRegistration;
