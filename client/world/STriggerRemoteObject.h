#pragma once
// A puppet a trigger sets going when something enters it: its name, the
// animations it starts with and goes on to (lower case), a delay in
// milliseconds and whether the start is random.
#include <cstdint>
#include <string>

struct STriggerRemoteObject {
  std::string kTargetName;
  std::string kStartAniID;
  std::string kNextAniID;
  int32_t iStartTime = 0;
  bool bRandomStart = false;
};
