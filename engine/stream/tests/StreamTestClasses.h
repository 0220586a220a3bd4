#pragma once
// Small streamable classes for the stream's tests: a named node with a
// transform, property links and child links, and a property with a flags
// word. Their blocks follow the object-stream conventions (base first,
// references as link ids, names through the string table).
#include <cstdint>
#include <vector>

#include "engine/scene/NiBlockGroup.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class TestProperty : public NiObject {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new TestProperty; }
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  uint16_t m_usFlags = 0;
};

class TestNode : public NiObject {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new TestNode; }
  ~TestNode() override;
  // Keeps its group and takes one 4-byte array from it, as geometry data do.
  NiBlockGroup* GetGroup() const override { return m_pkGroup; }
  void SetGroup(NiBlockGroup* pkGroup) override { m_pkGroup = pkGroup; }
  uint32_t GetBlockAllocationSize() const override { return m_pvGroupArray ? 4 : 0; }
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  NiFixedString m_kName;
  float m_afTransform[13] = {};  // rotation rows, translation, scale
  std::vector<NiPointer<TestProperty>> m_kProperties;
  std::vector<NiPointer<TestNode>> m_kChildren;
  NiBlockGroup* m_pkGroup = nullptr;
  void* m_pvGroupArray = nullptr;
};

// A property whose block may be passed over by readers that lack it.
class TestSkippable : public TestProperty {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new TestSkippable; }
  bool CanSkip() const override { return true; }
};

// Registers the test classes under their names.
void RegisterTestLoaders();
void UnregisterTestLoaders();
