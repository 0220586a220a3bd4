#pragma once
// A call as the stand-in's core hands it on, before any backend keeps it:
// views of the caller's name and numbers, valid for the hand-over only, so
// that a call no backend keeps costs no allocation.
#include <initializer_list>

struct PhysicsCallSite {
  const char* name;
  const void* object;  // the SDK object called, when there is one
  std::initializer_list<float> values;
};
