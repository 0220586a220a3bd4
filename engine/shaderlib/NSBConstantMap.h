#pragma once
// The constants one vertex or pixel program needs: a list for every platform
// and one list per platform (DX9, Xenon, PS3).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/shaderlib/NSBConstantEntry.h"
#include "engine/system/NiPointer.h"

class NSBStream;
class NiD3DShaderConstantMap;
class NiDX9Renderer;
class NiShaderDescription;

class NSBConstantMap : public NiRefObject {
 public:
  static constexpr uint32_t NSB_DX9 = 0x2;
  static constexpr uint32_t NSB_XENON = 0x8;
  static constexpr uint32_t NSB_PS3 = 0x10;

  // A new empty map for a program type (0 vertex, 1 pixel).
  static NSBConstantMap* Create(uint32_t programType);

  uint32_t GetProgramType() const { return m_uiProgramType; }
  void SetProgramType(uint32_t type) { m_uiProgramType = type; }

  // Refused (with a report) when the key is there with the same flags and
  // extra value.
  virtual bool AddEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                        uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                        uint32_t dataStride, const void* data);
  // Adds to each named platform list that does not hold the key yet; false
  // when any named list refused it.
  bool AddPlatformSpecificEntry(uint32_t platforms, const std::string& key, uint32_t flags, uint32_t extra,
                                uint32_t firstRegister, uint32_t registerCount, const std::string& variable,
                                uint32_t dataSize, uint32_t dataStride, const void* data);

  // One platform's list; refused when that list holds the key already
  // (flags and extra are not compared there).
  bool AddDX9Entry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                   uint32_t registerCount, const std::string& variable, uint32_t dataSize, uint32_t dataStride,
                   const void* data);
  bool AddXenonEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                     uint32_t registerCount, const std::string& variable, uint32_t dataSize, uint32_t dataStride,
                     const void* data);
  bool AddPS3Entry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                   uint32_t registerCount, const std::string& variable, uint32_t dataSize, uint32_t dataStride,
                   const void* data);

  // Platform 0 is the all-platform list; any other value than 0, 2, 8, 16
  // has no list.
  NSBConstantEntry* GetEntryByKey(const std::string& key, uint32_t platform = 0) const;
  int GetEntryIndexByKey(const std::string& key, uint32_t platform = 0) const;
  uint32_t GetEntryCount(uint32_t platform = 0) const;
  NSBConstantEntry* GetEntry(uint32_t index, uint32_t platform = 0) const;
  uint32_t GetTotalEntryCount() const;
  // A list in order through that list's own cursor: null past the last, or
  // for a platform without a list. One walk per list at a time.
  NSBConstantEntry* GetFirstEntry(uint32_t platform = 0);
  NSBConstantEntry* GetNextEntry(uint32_t platform = 0);

  // The renderer's constant map of the all-platform and DX9 entries (a
  // failed entry is reported and skipped); null without a renderer, for the
  // other program type or when the map has no entries at all. Attribute
  // values come from the description.
  virtual NiD3DShaderConstantMap* GetVertexConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const;
  virtual NiD3DShaderConstantMap* GetPixelConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const;
  virtual bool LoadBinary(NSBStream& stream);
  virtual bool SaveBinary(NSBStream& stream) const;

 protected:
  using EntryList = std::vector<std::unique_ptr<NSBConstantEntry>>;

  bool LoadEntries(NSBStream& stream);
  bool SaveEntries(NSBStream& stream) const;
  const EntryList* GetList(uint32_t platform) const;
  EntryList* GetList(uint32_t platform);
  EntryList& GetAllPlatformList() { return m_kLists[0]; }

 private:
  NiD3DShaderConstantMap* ToEngineMap(NiDX9Renderer* renderer, NiShaderDescription* desc, uint32_t programType,
                                      const char* caller) const;
  bool AddToPlatformList(uint32_t platform, const std::string& key, uint32_t flags, uint32_t extra,
                         uint32_t firstRegister, uint32_t registerCount, const std::string& variable,
                         uint32_t dataSize, uint32_t dataStride, const void* data);
  static bool LoadList(NSBStream& stream, EntryList* list);
  static bool SaveList(NSBStream& stream, const EntryList& list);

  uint32_t m_uiProgramType = 0;
  // All platforms, DX9, Xenon, PS3.
  EntryList m_kLists[4];
  size_t m_astCursors[4] = {};
};

using NSBConstantMapPtr = NiPointer<NSBConstantMap>;
