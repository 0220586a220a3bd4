#pragma once
// One object's stream steps run directly over bytes, with a chosen file
// version, and little-endian builders for the fixtures of those steps.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace animtest {

constexpr uint32_t V10_1_0_103 = 0x0A010067;
constexpr uint32_t V10_1_0_109 = 0x0A01006D;
constexpr uint32_t V10_1_0_110 = 0x0A01006E;
constexpr uint32_t V20_0_0_5 = 0x14000005;
constexpr uint32_t V20_2_0_8 = 0x14020008;

using scenetest::PutF32;
void PutF32s(vtest::Bytes& kOut, std::initializer_list<float> kValues);

class StepReader {
 public:
  explicit StepReader(vtest::Bytes kBytes, uint32_t uiVersion = NiNIFStream::CURRENT_VERSION)
      : m_kBytes(std::move(kBytes)), m_kInput(m_kBytes.data(), static_cast<uint32_t>(m_kBytes.size())) {
    m_kStream.SetInputStream(&m_kInput);
    m_kStream.SetFileVersion(uiVersion);
  }
  ~StepReader() { m_kStream.SetInputStream(nullptr); }

  NiNIFStream& Stream() { return m_kStream; }
  uint32_t BytesRead() const { return m_kInput.GetPosition(); }

 private:
  vtest::Bytes m_kBytes;
  NiMemoryStream m_kInput;
  NiNIFStream m_kStream;
};

// The bytes that fnWrite writes through a stream of the current version.
inline vtest::Bytes WrittenBytes(const std::function<void(NiNIFStream&)>& fnWrite) {
  return scenetest::Written(fnWrite);
}

}  // namespace animtest
