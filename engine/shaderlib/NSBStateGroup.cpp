/*
 * Keeps an ordered list of state settings in engine codes and translates them to device codes when
 * they are applied. The Set methods search by state and update in place, while AddEntry and
 * LoadBinary append, so a state can occur twice; FindState then gives the first one and the apply
 * methods pass on both in list order. The apply methods skip an entry they cannot translate and
 * carry on with the next.
 */
#include "engine/shaderlib/NSBStateGroup.h"

#include "engine/render/NiD3DRenderStateGroup.h"
#include "engine/render/NiD3DTextureStageGroup.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBStateNames.h"
#include "engine/shaderlib/NSBStream.h"

namespace {
// Three numbers and a name length.
constexpr uint32_t STATE_MIN_ENTRY_BYTES = 16;
}  // namespace

void NSBStateGroup::SetState(uint32_t state, uint32_t value, bool save, bool useMapValue) {
  for (NSBStateEntry& entry : m_kEntries) {
    if (entry.state != state) continue;
    NiD3DUtility::Log(
        "Warning: NSBStateGroup::SetState> Overwriting  State 0x%08x - original value 0x%08x - NiNew value 0x%08x\n",
        state, entry.value, value);
    NiShaderFactory::ReportError(1, true,
                                 "* WARNING: NSBStateGroup::SetState\n    Overwriting State 0x%08x\n"
                                 "    Original Value = 0x%08x\n    New Value      = 0x%08x\n",
                                 state, entry.value, value);
    entry.value = value;
    // Only the map bit survives, so a state that came from an attribute goes back to its literal
    // value. Flags of 0x6 with save set become 0x4 | 0x1 = 0x5.
    entry.flags = (entry.flags & FLAG_USE_MAP_VALUE) | (save ? FLAG_SAVE : 0);
    return;
  }
  NSBStateEntry entry;
  entry.flags = (save ? FLAG_SAVE : 0) | (useMapValue ? FLAG_USE_MAP_VALUE : 0);
  entry.state = state;
  entry.value = value;
  m_kEntries.push_back(entry);
}

void NSBStateGroup::SetStateFromAttribute(uint32_t state, const std::string& attribute, bool save,
                                          bool useMapValue) {
  for (NSBStateEntry& entry : m_kEntries) {
    if (entry.state != state) continue;
    entry.attribute = attribute;
    // The map bit and the stored value stay as they were; the useMapValue argument counts only for
    // a new entry. Flags of 0x5 with save off become 0x4 | 0x2 = 0x6.
    entry.flags = (entry.flags & ~FLAG_SAVE) | (save ? FLAG_SAVE : 0) | FLAG_USE_ATTRIBUTE;
    return;
  }
  NSBStateEntry entry;
  entry.flags = (save ? FLAG_SAVE : 0) | FLAG_USE_ATTRIBUTE | (useMapValue ? FLAG_USE_MAP_VALUE : 0);
  entry.state = state;
  entry.attribute = attribute;
  m_kEntries.push_back(entry);
}

const NSBStateEntry* NSBStateGroup::FindState(uint32_t state) const {
  for (const NSBStateEntry& entry : m_kEntries) {
    if (entry.state == state) return &entry;
  }
  return nullptr;
}

bool NSBStateGroup::ApplyToRenderStates(NiD3DRenderStateGroup& set) const {
  if (m_kEntries.empty()) return false;
  for (const NSBStateEntry& entry : m_kEntries) {
    uint32_t state = 0;
    uint32_t value = 0;
    // The value lookup gets the engine's state code, not the converted one, because the meaning of
    // a value code depends on its state.
    if ((entry.flags & FLAG_USE_ATTRIBUTE) || !NSBStateNames::ToD3DRenderState(entry.state, state) ||
        !NSBStateNames::ToD3DRenderStateValue(entry.state, entry.value, value)) {
      continue;
    }
    set.SetRenderState(state, value, (entry.flags & FLAG_SAVE) != 0);
  }
  // This is reached even when each entry was skipped, so true does not prove that a state was
  // written.
  return true;
}

bool NSBStateGroup::ApplyToStageStates(NiD3DTextureStageGroup& block) const {
  if (m_kEntries.empty()) return false;
  for (const NSBStateEntry& entry : m_kEntries) {
    uint32_t state = 0;
    uint32_t value = 0;
    if ((entry.flags & FLAG_USE_ATTRIBUTE) || !NSBStateNames::ToD3DStageState(entry.state, state) ||
        !NSBStateNames::ToD3DStageStateValue(entry.state, entry.value, value)) {
      continue;
    }
    block.SetStageState(state, value, (entry.flags & FLAG_SAVE) != 0);
  }
  return true;
}

bool NSBStateGroup::ApplyToSamplerStates(NiD3DTextureStageGroup& block) const {
  if (m_kEntries.empty()) return false;
  for (const NSBStateEntry& entry : m_kEntries) {
    if (entry.flags & FLAG_USE_ATTRIBUTE) continue;
    bool useMapValue = (entry.flags & FLAG_USE_MAP_VALUE) != 0;
    uint32_t value = 0x7FFFFFFF;
    // A map-value entry bypasses the lookup because its stored value is not used. Unlike the other
    // two apply methods, this one passes the state code on unconverted.
    if (!useMapValue && !NSBStateNames::ToD3DSamplerStateValue(entry.state, entry.value, value)) continue;
    block.SetSamplerState(entry.state, value, (entry.flags & FLAG_SAVE) != 0, useMapValue);
  }
  return true;
}

// The list is not cleared first, so a load adds to what is there, and a failure midway leaves the
// entries read so far in place.
bool NSBStateGroup::LoadBinary(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, STATE_MIN_ENTRY_BYTES)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    NSBStateEntry entry;
    if (!stream.ReadU32(entry.flags) || !stream.ReadU32(entry.state) || !stream.ReadU32(entry.value) ||
        !stream.ReadString(entry.attribute)) {
      return false;
    }
    m_kEntries.push_back(entry);
  }
  return true;
}

// The field order of flags, state, value and attribute has to match LoadBinary.
bool NSBStateGroup::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteU32(GetStateCount())) return false;
  for (const NSBStateEntry& entry : m_kEntries) {
    if (!stream.WriteU32(entry.flags) || !stream.WriteU32(entry.state) || !stream.WriteU32(entry.value) ||
        !stream.WriteString(entry.attribute)) {
      return false;
    }
  }
  return true;
}

const NSBStateEntry* NSBStateGroup::GetFirstState() {
  m_stCursor = 0;
  return GetNextState();
}

// The cursor stays at the end once it gets there, so further calls keep giving null until
// GetFirstState resets it. The pointer leads into the vector, so adding an entry during a walk can
// leave it dangling.
const NSBStateEntry* NSBStateGroup::GetNextState() {
  if (m_stCursor >= m_kEntries.size()) return nullptr;
  return &m_kEntries[m_stCursor++];
}
