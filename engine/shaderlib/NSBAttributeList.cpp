/*
 * Keeps attribute entries in insertion order, owns them, and reads and writes them as a counted
 * sequence. The typed adds share one path: NewEntry refuses a taken name and makes a named entry,
 * the add sets its value, then its range, and AddEntry takes it over. The value has to come first
 * because it gives the entry the type that the range setters check. Pointers handed out by the
 * lookups and the walk still belong to the list.
 */
#include "engine/shaderlib/NSBAttributeList.h"

#include "engine/shaderlib/NSBStream.h"
#include "engine/system/NiStricmp.h"

namespace {
// Smallest file form of an entry: two lengths, flags and type.
constexpr uint32_t MIN_ENTRY_BYTES = 16;

// Decides whether a point's upper bound asks for a range: {0, 0, 5} does and {0, 0, 0} does not. A
// negative component counts as non-zero.
bool AnyNonZero(const float* values, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    if (values[i] != 0.0f) return true;
  }
  return false;
}
}  // namespace

// Names are not compared here, so an entry added directly can repeat a name already in the list;
// only the typed adds refuse that.
bool NSBAttributeList::AddEntry(std::unique_ptr<NSBAttributeEntry> entry) {
  if (!entry) return false;
  m_kEntries.push_back(std::move(entry));
  return true;
}

// Searches from the front, so with repeated names the earliest entry wins.
NSBAttributeEntry* NSBAttributeList::FindEntry(const std::string& name) const {
  for (const auto& entry : m_kEntries) {
    if (NiStricmp(entry->GetName().c_str(), name.c_str()) == 0) return entry.get();
  }
  return nullptr;
}

NSBAttributeEntry* NSBAttributeList::GetEntry(uint32_t index) const {
  return index < m_kEntries.size() ? m_kEntries[index].get() : nullptr;
}

// The new entry is not in the list yet. A null result means the name is taken, and each typed add
// then returns false with the list unchanged.
std::unique_ptr<NSBAttributeEntry> NSBAttributeList::NewEntry(const std::string& name, bool hidden) const {
  if (FindEntry(name) != nullptr) return nullptr;
  auto entry = std::make_unique<NSBAttributeEntry>();
  entry->SetName(name);
  entry->SetHidden(hidden);
  return entry;
}

bool NSBAttributeList::AddAttribute_Bool(const std::string& name, bool hidden, bool value) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Bool(value);
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_String(const std::string& name, bool hidden, const std::string& value,
                                           uint32_t high) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_String(value);
  // A high of 0 means no range, and the setter is then not called. Otherwise the ranged flag
  // follows the setter's result, so the flag is not set for a refused range.
  entry->SetRanged(high != 0 && entry->SetRange_UnsignedInt(0, high));
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_UnsignedInt(const std::string& name, bool hidden, uint32_t value, uint32_t low,
                                                uint32_t high) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_UnsignedInt(value);
  entry->SetRanged(high != 0 && entry->SetRange_UnsignedInt(low, high));
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Float(const std::string& name, bool hidden, float value, float low, float high) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Float(value);
  // Only the high value is tested: 0 to 1 is kept, while -1 to 0 counts as no range.
  entry->SetRanged(high != 0.0f && entry->SetRange_Float(low, high));
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Point(const std::string& name, bool hidden, uint32_t count, const float* value,
                                          const float* low, const float* high) {
  // Checked before anything is read, because the count also sets how many floats are taken from
  // each pointer.
  if (count < 2 || count > 4) return false;
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Point(value, count);
  // The upper bound is read even when no range is wanted, so it must point to count floats; pass
  // zeros for no range, not null as for a colour.
  entry->SetRanged(AnyNonZero(high, count) && entry->SetRange_Point(low, high, count));
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Matrix3(const std::string& name, bool hidden, const float* value) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Matrix3(value);
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Matrix4(const std::string& name, bool hidden, const float* value) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Matrix4(value);
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Color(const std::string& name, bool hidden, uint32_t components,
                                          const float* value, const float* low, const float* high) {
  if (components != 3 && components != 4) return false;
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  bool rgb = components == 3;
  rgb ? entry->SetValue_ColorRGB(value) : entry->SetValue_ColorRGBA(value);
  // For colours the presence of both bounds decides, not their values, so an upper bound of all
  // zeros still gives a range.
  bool ranged = low != nullptr && high != nullptr;
  if (ranged) rgb ? entry->SetRange_ColorRGB(low, high) : entry->SetRange_ColorRGBA(low, high);
  entry->SetRanged(ranged);
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Texture(const std::string& name, bool hidden, uint32_t slot,
                                            const std::string& texture) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  entry->SetValue_Texture(slot, texture);
  return AddEntry(std::move(entry));
}

bool NSBAttributeList::AddAttribute_Array(const std::string& name, bool hidden, uint32_t elementType,
                                          uint32_t count, const float* values) {
  auto entry = NewEntry(name, hidden);
  if (!entry) return false;
  // The element size comes from the type, so the caller gives only the number of elements: three
  // elements of type 6 are 3 x 12 = 36 bytes, or nine floats.
  entry->SetValue_Array(values, elementType, ArrayElementSize(elementType), count);
  return AddEntry(std::move(entry));
}

// Types 4 to 9 are numbered as in the entry's Type enum, at four bytes a float: a 3x3 matrix is 9
// x 4 = 36. Types 12 and 13 have no name in that enum. An unlisted type gives 0.
uint32_t NSBAttributeList::ArrayElementSize(uint32_t elementType) {
  switch (elementType) {
    case 4: return 4;
    case 5: return 8;
    case 6: return 12;
    case 7: return 16;
    case 8: return 36;
    case 9: return 64;
    case 12: return 32;
    case 13: return 48;
    default: return 0;
  }
}

// Entries are appended to what the list already holds, without a check for repeated names. An
// entry that fails to load is kept too, so positions still match the file, and only the result
// tells the caller.
bool NSBAttributeList::LoadBinary(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_ENTRY_BYTES)) return false;
  uint32_t good = 0;
  for (uint32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<NSBAttributeEntry>();
    if (entry->LoadBinary(stream)) ++good;
    m_kEntries.push_back(std::move(entry));
  }
  return good == count;
}

// The count goes out before the entries, so a failure part way leaves a stream that announces more
// entries than were written whole. The remaining entries are still attempted.
bool NSBAttributeList::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteU32(GetEntryCount())) return false;
  uint32_t good = 0;
  for (const auto& entry : m_kEntries) {
    if (entry->SaveBinary(stream)) ++good;
  }
  return good == GetEntryCount();
}

NSBAttributeEntry* NSBAttributeList::GetFirstEntry() {
  m_stCursor = 0;
  return GetNextEntry();
}

// The cursor is an index, not a pointer, so entries appended during a walk are reached as well.
// Past the end it stays put and keeps returning null until GetFirstEntry resets it.
NSBAttributeEntry* NSBAttributeList::GetNextEntry() {
  if (m_stCursor >= m_kEntries.size()) return nullptr;
  return m_kEntries[m_stCursor++].get();
}
