#include "StepStream.h"

namespace animtest {

// Appends floats in list order, each through PutF32.
void PutF32s(vtest::Bytes& kOut, std::initializer_list<float> kValues) {
  for (float fValue : kValues) PutF32(kOut, fValue);
}

}  // namespace animtest
