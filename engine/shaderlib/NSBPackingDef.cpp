/*
 * Keeps a vertex layout as a list of entries, stores it in a stream and builds the renderer's
 * vertex declaration from it. AddPackingEntry and LoadBinary both reject a stream number of
 * MAX_STREAMS or more, and GetD3DDeclaration relies on that when it counts per stream. List order
 * matters: it is the order of saving and of the cursor walk, and it decides the element index in
 * the declaration.
 */
#include "engine/shaderlib/NSBPackingDef.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBStream.h"
#include "engine/system/NiDebugOutput.h"

namespace {
// Size of an entry in the file, in 32-bit words: stream, reg, input, type, tesselator, usage,
// usageIndex. LoadBinary and SaveBinary must keep this order.
constexpr uint32_t ENTRY_WORDS = 7;

const char* const INPUT_NAMES[] = {"NiPosition",  "NiBlendWeight", "NiBlendIndices", "NiNormal",   "NiColor",
                                   "NiTexCoord0", "NiTexCoord1",   "NiTexCoord2",    "NiTexCoord3", "NiTexCoord4",
                                   "NiTexCoord5", "NiTexCoord6",   "NiTexCoord7",    "NiTangent",  "NiBinormal"};
const char* const TYPE_NAMES[] = {"Float1",     "Float2",     "Float3",     "Float4",     "UByteColor",
                                  "UByte4",     "Short1",     "Short2",     "Short3",     "Short4",
                                  "NormShort1", "NormShort2", "NormShort3", "NormShort4", "NormPacked3",
                                  "PByte1",     "PByte2",     "PByte3",     "PByte4",     "Float2H"};
}  // namespace

bool NSBPackingDef::AddPackingEntry(const NSBPackingEntry& entry) {
  if (entry.stream >= MAX_STREAMS) return false;
  for (NSBPackingEntry& existing : m_kEntries) {
    if (existing.stream != entry.stream || existing.reg != entry.reg) continue;
    char text[512];
    std::snprintf(text, sizeof(text), "WARNING> PackingDef %s - Entry stream %d register %d being written over!\n",
                  m_kName.c_str(), static_cast<int>(entry.stream), static_cast<int>(entry.reg));
    NiOutputDebugString(text);
    NiShaderFactory::ReportError(1, true,
                                 "* WARNING: NSBPackingDef::AddPackingEntry\n    %s - overwriting stream %d, register %d\n",
                                 m_kName.c_str(), static_cast<int>(entry.stream), static_cast<int>(entry.reg));
    // Replacing in place keeps the entry next to its neighbours of the same stream, which
    // GetD3DDeclaration depends on.
    existing = entry;
    return true;
  }
  m_kEntries.push_back(entry);
  return true;
}

// Indexed by packing type: 7 gives 6, 6 gives 0xFFFFFFFF, and 27 or more lies past the table and
// gives 0xFFFFFFFF as well.
uint32_t NSBPackingDef::ToD3DDeclarationType(uint32_t type) {
  static const uint32_t types[] = {0,          1,          2,          3,          4,          5,
                                   0xFFFFFFFF, 6,          0xFFFFFFFF, 7,          0xFFFFFFFF, 9,
                                   0xFFFFFFFF, 10,         0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFFFFFFF, 0xFFFFFFFF, 8,          11,         12,         13,
                                   14,         15,         16};
  return type < sizeof(types) / sizeof(types[0]) ? types[type] : 0xFFFFFFFF;
}

NiD3DShaderDeclaration* NSBPackingDef::GetD3DDeclaration(NiDX9Renderer* renderer) const {
  uint32_t perStream[MAX_STREAMS] = {};
  // Create needs both totals before any entry is defined. Three entries in stream 0 and one in
  // stream 2 give largest 3 and streams 2.
  for (const NSBPackingEntry& entry : m_kEntries) ++perStream[entry.stream];
  uint32_t streams = 0;
  uint32_t largest = 0;
  for (uint32_t count : perStream) {
    if (count == 0) continue;
    ++streams;
    largest = std::max(largest, count);
  }
  NiD3DShaderDeclaration* declaration = NiDX9VertexDeclaration::Create(renderer, largest, streams);
  if (!declaration) return nullptr;
  uint32_t index = 0;
  uint32_t previousStream = 0xFFFFFFFF;
  for (const NSBPackingEntry& entry : m_kEntries) {
    // Restarts whenever the stream changes: streams 0, 0, 1 get indices 0, 1, 0. Coming back to
    // stream 0 later would hand out index 0 again, hence the need for grouped entries.
    index = entry.stream == previousStream ? index + 1 : 0;
    previousStream = entry.stream;
    uint32_t type = ToD3DDeclarationType(entry.type);
    auto input = static_cast<int32_t>(entry.input);
    // This usage takes a call that carries no usage, usage index or tesselator, so those fields of
    // the entry are dropped.
    if (entry.usage == 14) {
      declaration->SetEntryByInput(index, entry.reg, input, type, entry.stream);
    } else {
      declaration->DefineEntry(entry.stream, index, entry.reg, input, type, entry.usage, entry.usageIndex,
                               entry.tesselator);
    }
  }
  return declaration;
}

const char* NSBPackingDef::GetInputName(uint32_t input) {
  // Tested first, so the default input 0xFFFFFFFF reads as ExtraData and not as UNKNOWN.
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
    // Entries are kept as read, repeated ones included.
    if (words[0] >= MAX_STREAMS) return false;
    m_kEntries.push_back({words[0], words[1], words[2], words[3], words[4], words[5], words[6]});
  }
  return true;
}

bool NSBPackingDef::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteString(m_kName) || !stream.WriteBool(m_bFixedFunction) ||
      !stream.WriteU32(static_cast<uint32_t>(m_kEntries.size()))) {
    return false;
  }
  for (const NSBPackingEntry& e : m_kEntries) {
    uint32_t words[ENTRY_WORDS] = {e.stream, e.reg, e.input, e.type, e.tesselator, e.usage, e.usageIndex};
    if (!stream.WriteU32s(words, ENTRY_WORDS)) return false;
  }
  return true;
}

const NSBPackingEntry* NSBPackingDef::GetFirstEntry() {
  m_stCursor = 0;
  return GetNextEntry();
}

// The cursor is an index, so an entry appended during a walk is still reached; the returned
// pointer, though, may dangle once the vector grows.
const NSBPackingEntry* NSBPackingDef::GetNextEntry() {
  if (m_stCursor >= m_kEntries.size()) return nullptr;
  return &m_kEntries[m_stCursor++];
}
