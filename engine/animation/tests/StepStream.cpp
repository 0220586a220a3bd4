#include "StepStream.h"

#include <cstring>

namespace animtest {

void PutF32(vtest::Bytes& kOut, float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  vtest::PutU32(kOut, uiBits);
}

void PutF32s(vtest::Bytes& kOut, std::initializer_list<float> kValues) {
  for (float fValue : kValues) PutF32(kOut, fValue);
}

vtest::Bytes WrittenBytes(const std::function<void(NiNIFStream&)>& fnWrite) {
  NiMemoryStream kOutput;
  NiNIFStream kStream;
  kStream.SetOutputStream(&kOutput);
  fnWrite(kStream);
  kStream.SetOutputStream(nullptr);
  const auto* pucBytes = static_cast<const uint8_t*>(kOutput.GetBuffer());
  return vtest::Bytes(pucBytes, pucBytes + kOutput.GetSize());
}

}  // namespace animtest
