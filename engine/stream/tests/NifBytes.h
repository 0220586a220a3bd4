#pragma once
// Scene files of any version laid out byte by byte from the file format, for
// tests that need layouts no hand-made fixture carries.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace nifbytes {

constexpr uint32_t V4_2_1_0 = 0x04020100;
constexpr uint32_t V5_0_0_1 = 0x05000001;
constexpr uint32_t V5_0_0_6 = 0x05000006;
constexpr uint32_t V10_0_1_8 = 0x0A000108;
constexpr uint32_t V10_1_0_113 = 0x0A010071;
constexpr uint32_t V20_0_0_3 = 0x14000003;
constexpr uint32_t V20_1_0_1 = 0x14010001;
constexpr uint32_t V20_2_0_5 = 0x14020005;
constexpr uint32_t V20_2_0_8 = 0x14020008;

void PutText(vtest::Bytes& kOut, const std::string& kText);
// A u32 length and the characters.
void PutSized(vtest::Bytes& kOut, const std::string& kText);
void PutF32(vtest::Bytes& kOut, float fValue);

// The file of node.nif.hex (node "Root" with transform and one property of
// flags 3) in the given version; from 5.0.0.6 on it has one group of 16
// bytes that the node names as its group.
vtest::Bytes NodeFile(uint32_t uiVersion);

// Fixed offsets of node.nif.hex.
namespace node {
constexpr size_t VERSION = 39;
constexpr size_t ENDIAN = 43;
constexpr size_t USER_VERSION = 44;
constexpr size_t OBJECT_COUNT = 48;
constexpr size_t CLASS_COUNT = 52;
constexpr size_t FIRST_CLASS_NAME = 54;
constexpr size_t CLASS_INDEX_1 = 84;
constexpr size_t BLOCK_SIZE_0 = 86;
constexpr size_t BLOCK_SIZE_1 = 90;
constexpr size_t STRING_COUNT = 94;
constexpr size_t LONGEST_STRING = 98;
constexpr size_t GROUP_COUNT = 110;
constexpr size_t NODE_NAME = 114;
constexpr size_t PROPERTY_COUNT = 170;
constexpr size_t PROPERTY_LINK = 174;
constexpr size_t CHILD_COUNT = 178;
constexpr size_t TOP_COUNT = 184;
constexpr size_t TOP_LINK = 188;
constexpr size_t SIZE = 192;
}  // namespace node

void SetU32(vtest::Bytes& kBytes, size_t stOffset, uint32_t uiValue);

// A stream reading bytes directly, as one object's load step does, with a
// forced file version.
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

// A hand-made file of engine/stream/tests/data.
vtest::Bytes StreamFixture(const std::string& kName);

// The stream's result of loading the whole file.
bool LoadBytes(NiNIFStream& kStream, const vtest::Bytes& kBytes);

// The file the stream writes for its top-level objects.
vtest::Bytes SaveToBytes(NiNIFStream& kStream);

}  // namespace nifbytes
