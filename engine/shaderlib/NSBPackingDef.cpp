#include "engine/shaderlib/NSBPackingDef.h"

#include "engine/shaderlib/NSBStream.h"

namespace {
constexpr uint32_t ENTRY_WORDS = 7;

const char* const INPUT_NAMES[] = {"NiPosition",  "NiBlendWeight", "NiBlendIndices", "NiNormal",   "NiColor",
                                   "NiTexCoord0", "NiTexCoord1",   "NiTexCoord2",    "NiTexCoord3", "NiTexCoord4",
                                   "NiTexCoord5", "NiTexCoord6",   "NiTexCoord7",    "NiTangent",  "NiBinormal"};
const char* const TYPE_NAMES[] = {"Float1",     "Float2",     "Float3",     "Float4",     "UByteColor",
                                  "UByte4",     "Short1",     "Short2",     "Short3",     "Short4",
                                  "NormShort1", "NormShort2", "NormShort3", "NormShort4", "NormPacked3",
                                  "PByte1",     "PByte2",     "PByte3",     "PByte4",     "Float2H"};
}  // namespace

bool NSBPackingDef::AddPackingEntry(const Entry& entry) {
  if (entry.stream >= MAX_STREAMS) return false;
  m_kEntries.push_back(entry);
  return true;
}

const char* NSBPackingDef::GetInputName(uint32_t input) {
  if (input & 0x80000000u) return "ExtraData";
  return input < sizeof(INPUT_NAMES) / sizeof(INPUT_NAMES[0]) ? INPUT_NAMES[input] : "UNKNOWN";
}

const char* NSBPackingDef::GetTypeName(uint32_t type) {
  return type < sizeof(TYPE_NAMES) / sizeof(TYPE_NAMES[0]) ? TYPE_NAMES[type] : "UNKNOWN";
}

bool NSBPackingDef::LoadBinary(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadString(m_kName) || !stream.ReadBool(m_bFixedFunction) ||
      !stream.ReadCount(count, ENTRY_WORDS * 4)) {
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t words[ENTRY_WORDS];
    if (!stream.ReadU32s(words, ENTRY_WORDS)) return false;
    if (!AddPackingEntry({words[0], words[1], words[2], words[3], words[4], words[5], words[6]})) return false;
  }
  return true;
}

bool NSBPackingDef::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteString(m_kName) || !stream.WriteBool(m_bFixedFunction) ||
      !stream.WriteU32(static_cast<uint32_t>(m_kEntries.size()))) {
    return false;
  }
  for (const Entry& e : m_kEntries) {
    uint32_t words[ENTRY_WORDS] = {e.stream, e.reg, e.input, e.type, e.tesselator, e.usage, e.usageIndex};
    if (!stream.WriteU32s(words, ENTRY_WORDS)) return false;
  }
  return true;
}
