/*
 * Holds the constants of one program in separate lists: a general one under platform 0 and one
 * each for DX9, Xenon and PS3. ListIndex turns a platform into a list position, and the lookups,
 * counts and walks go through it, so an unknown platform gives null, 0 or -1. Adding checks for an
 * existing key first, by a looser rule for the general list than for the platform lists. Loading
 * and saving handle the program type and then the lists in a fixed order, with the stream's
 * version deciding which lists are present.
 */
#include "engine/shaderlib/NSBConstantMap.h"

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBStream.h"

namespace {
// Smallest file form of an entry: three lengths and six numbers.
constexpr uint32_t CONSTANT_MIN_ENTRY_BYTES = 32;

// Accepts one platform at a time, not a mask of several. The positions returned also index the
// cursors and match the order in which the lists are saved, so renumbering them would change the
// file form.
int ListIndex(uint32_t platform) {
  switch (platform) {
    case 0: return 0;
    case NSBConstantMap::NSB_DX9: return 1;
    case NSBConstantMap::NSB_XENON: return 2;
    case NSBConstantMap::NSB_PS3: return 3;
    default: return -1;
  }
}
}  // namespace

NSBConstantMap* NSBConstantMap::Create(uint32_t programType) {
  NSBConstantMap* map = new NSBConstantMap();
  map->SetProgramType(programType);
  return map;
}

const NSBConstantMap::EntryList* NSBConstantMap::GetList(uint32_t platform) const {
  int index = ListIndex(platform);
  return index < 0 ? nullptr : &m_kLists[index];
}

NSBConstantMap::EntryList* NSBConstantMap::GetList(uint32_t platform) {
  int index = ListIndex(platform);
  return index < 0 ? nullptr : &m_kLists[index];
}

bool NSBConstantMap::AddEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                              uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                              uint32_t dataStride, const void* data) {
  NSBConstantEntry* existing = GetEntryByKey(key);
  // Only a match in key, flags and extra is refused. The same key with other flags or another
  // extra is added as a further entry, and a lookup by key still returns the earlier one.
  if (existing != nullptr && existing->GetFlags() == flags && existing->GetExtra() == extra) {
    NiShaderFactory::ReportError(1, true,
                                 "* ERROR: NSBConstantMap::AddEntry\n    Failed to add entry %s\n"
                                 "    It already exists!\n",
                                 key.c_str());
    return false;
  }
  m_kLists[0].push_back(std::make_unique<NSBConstantEntry>(key, flags, extra, firstRegister, registerCount,
                                                           variable, dataSize, dataStride, data));
  return true;
}

bool NSBConstantMap::AddPlatformSpecificEntry(uint32_t platforms, const std::string& key, uint32_t flags,
                                              uint32_t extra, uint32_t firstRegister, uint32_t registerCount,
                                              const std::string& variable, uint32_t dataSize, uint32_t dataStride,
                                              const void* data) {
  bool result = true;
  // Each platform in the mask is tried even after one fails, and successful adds are not undone.
  // If the key is already in the DX9 list and the mask names DX9 and PS3, PS3 still gets its entry
  // and the result is false. A mask with none of the three bits adds nothing and returns true.
  for (uint32_t platform : {NSB_DX9, NSB_XENON, NSB_PS3}) {
    if ((platforms & platform) == 0) continue;
    if (!AddToPlatformList(platform, key, flags, extra, firstRegister, registerCount, variable, dataSize, dataStride,
                           data)) {
      result = false;
    }
  }
  return result;
}

bool NSBConstantMap::AddDX9Entry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                                 uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                                 uint32_t dataStride, const void* data) {
  return AddToPlatformList(NSB_DX9, key, flags, extra, firstRegister, registerCount, variable, dataSize, dataStride,
                           data);
}

bool NSBConstantMap::AddXenonEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                                   uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                                   uint32_t dataStride, const void* data) {
  return AddToPlatformList(NSB_XENON, key, flags, extra, firstRegister, registerCount, variable, dataSize,
                           dataStride, data);
}

bool NSBConstantMap::AddPS3Entry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                                 uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                                 uint32_t dataStride, const void* data) {
  return AddToPlatformList(NSB_PS3, key, flags, extra, firstRegister, registerCount, variable, dataSize, dataStride,
                           data);
}

bool NSBConstantMap::AddToPlatformList(uint32_t platform, const std::string& key, uint32_t flags, uint32_t extra,
                                       uint32_t firstRegister, uint32_t registerCount, const std::string& variable,
                                       uint32_t dataSize, uint32_t dataStride, const void* data) {
  // Here the key alone decides: a repeat is refused whatever its flags, and without an error
  // report. The lookup also returns null for an unknown platform, for which GetList has no list to
  // add to, so callers must pass one of the three platform constants.
  if (GetEntryByKey(key, platform) != nullptr) return false;
  // Every list gets its own entry with its own copy of the data, so adding for several platforms
  // shares nothing between them.
  GetList(platform)->push_back(std::make_unique<NSBConstantEntry>(key, flags, extra, firstRegister, registerCount,
                                                                  variable, dataSize, dataStride, data));
  return true;
}

NSBConstantEntry* NSBConstantMap::GetEntryByKey(const std::string& key, uint32_t platform) const {
  int index = GetEntryIndexByKey(key, platform);
  // GetList cannot be null at this point, because an index of 0 or more was found in that same
  // list.
  return index < 0 ? nullptr : (*GetList(platform))[index].get();
}

// Keys are compared exactly, including letter case, and the first match wins. The result -1 covers
// both an unknown platform and an absent key.
int NSBConstantMap::GetEntryIndexByKey(const std::string& key, uint32_t platform) const {
  const EntryList* list = GetList(platform);
  if (list == nullptr) return -1;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i]->GetKey() == key) return static_cast<int>(i);
  }
  return -1;
}

uint32_t NSBConstantMap::GetEntryCount(uint32_t platform) const {
  const EntryList* list = GetList(platform);
  return list == nullptr ? 0 : static_cast<uint32_t>(list->size());
}

NSBConstantEntry* NSBConstantMap::GetEntry(uint32_t index, uint32_t platform) const {
  const EntryList* list = GetList(platform);
  return list == nullptr || index >= list->size() ? nullptr : (*list)[index].get();
}

uint32_t NSBConstantMap::GetTotalEntryCount() const {
  uint32_t total = 0;
  for (const EntryList& list : m_kLists) total += static_cast<uint32_t>(list.size());
  return total;
}

// Each list has its own cursor, so walks over two different platforms can run side by side, but
// two walks over the same one disturb each other.
NSBConstantEntry* NSBConstantMap::GetFirstEntry(uint32_t platform) {
  int index = ListIndex(platform);
  if (index < 0) return nullptr;
  m_astCursors[index] = 0;
  return GetNextEntry(platform);
}

NSBConstantEntry* NSBConstantMap::GetNextEntry(uint32_t platform) {
  int index = ListIndex(platform);
  if (index < 0 || m_astCursors[index] >= m_kLists[index].size()) return nullptr;
  // Returns the entry under the cursor and then moves on, so a walk begins with GetFirstEntry and
  // ends at the first null.
  return m_kLists[index][m_astCursors[index]++].get();
}

// The lists are not cleared first: loaded entries are added behind those the map already holds.
bool NSBConstantMap::LoadBinary(NSBStream& stream) {
  return stream.ReadU32(m_uiProgramType) && LoadEntries(stream);
}

bool NSBConstantMap::SaveBinary(NSBStream& stream) const {
  return stream.WriteU32(m_uiProgramType) && SaveEntries(stream);
}

// Versions 0x10004 to 0x10007 hold two lists of retired platforms, read and
// dropped: one before the DX9 list and one after it.
bool NSBConstantMap::LoadEntries(NSBStream& stream) {
  uint32_t version = stream.GetVersion();
  if (!LoadList(stream, &m_kLists[0])) return false;
  // The oldest versions hold the general list only, so the platform lists gain nothing.
  if (version <= 0x00010003) return true;
  bool retired = version <= 0x00010007;
  if (retired && !LoadList(stream, nullptr)) return false;
  if (!LoadList(stream, &m_kLists[1])) return false;
  // The third list after the general one is the second retired list up to 0x10007 and the Xenon
  // list from 0x10008. A 0x10005 file thus reads general, dropped, DX9, dropped, and a 0x10008
  // file reads general, DX9, Xenon.
  if (!LoadList(stream, retired ? nullptr : &m_kLists[2])) return false;
  // Below 0x10012 there is no PS3 list and loading ends here with success; reading one anyway
  // would consume whatever follows the map.
  return version < 0x00010012 || LoadList(stream, &m_kLists[3]);
}

bool NSBConstantMap::SaveEntries(NSBStream& stream) const {
  // Writes every list, an empty one as a count of 0, since LoadEntries tells the lists apart by
  // position alone. This is the order it expects from version 0x10012 on.
  for (const EntryList& list : m_kLists) {
    if (!SaveList(stream, list)) return false;
  }
  return true;
}

// A null list means read and drop. The entries must still be parsed in full, because their strings
// and data vary in length and the next list starts right after the last one.
bool NSBConstantMap::LoadList(NSBStream& stream, EntryList* list) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, CONSTANT_MIN_ENTRY_BYTES)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<NSBConstantEntry>();
    // Stops at the first bad entry, unlike the attribute list, which reads on. Entries loaded
    // before it stay in the list.
    if (!entry->LoadBinary(stream)) return false;
    if (list != nullptr) list->push_back(std::move(entry));
  }
  return true;
}

bool NSBConstantMap::SaveList(NSBStream& stream, const EntryList& list) {
  if (!stream.WriteU32(static_cast<uint32_t>(list.size()))) return false;
  for (const auto& entry : list) {
    if (!entry->SaveBinary(stream)) return false;
  }
  return true;
}
