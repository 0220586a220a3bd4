#pragma once
// How the vertex data of a geometry is laid out for an implementation's
// vertex programs: one entry per engine vertex input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBPackingEntry.h"

class NiD3DShaderDeclaration;
class NiDX9Renderer;
class NSBStream;

class NSBPackingDef {
 public:
  // Vertex streams are numbered below this.
  static constexpr uint32_t MAX_STREAMS = 64;


  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  bool GetFixedFunction() const { return m_bFixedFunction; }
  void SetFixedFunction(bool fixedFunction) { m_bFixedFunction = fixedFunction; }
  // Refused for a stream of 64 or more. An entry of the same stream and
  // register is overwritten in its place, with a warning.
  bool AddPackingEntry(const NSBPackingEntry& entry);
  // A new vertex declaration of the renderer laid out as the entries say;
  // null when the renderer cannot make one. Entries of one stream are
  // expected next to each other.
  NiD3DShaderDeclaration* GetD3DDeclaration(NiDX9Renderer* renderer) const;
  // The device's declaration type of a packing type; 0xFFFFFFFF for none.
  static uint32_t ToD3DDeclarationType(uint32_t type);
  const std::vector<NSBPackingEntry>& GetEntries() const { return m_kEntries; }
  // The entries in insertion order through the definition's one cursor:
  // null past the last. One walk at a time.
  const NSBPackingEntry* GetFirstEntry();
  const NSBPackingEntry* GetNextEntry();

  static const char* GetInputName(uint32_t input);
  static const char* GetTypeName(uint32_t type);

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::string m_kName;
  bool m_bFixedFunction = false;
  std::vector<NSBPackingEntry> m_kEntries;
  size_t m_stCursor = 0;
};
