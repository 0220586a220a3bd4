#pragma once
// One validated call into the stand-in, as its backend receives it.
#include <string>
#include <vector>

struct PhysicsCall {
  std::string name;
  const void* object = nullptr;  // the SDK object called, when there is one
  std::vector<float> values;     // the call's numbers in argument order
};
