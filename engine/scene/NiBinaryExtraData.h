#pragma once
// A named block of bytes attached to an object. The block is owned: freed
// with the object, copied on clone and replaced on load.
#include <cstdint>

#include "engine/scene/NiExtraData.h"

class NiBinaryExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiBinaryExtraData; }

  NiBinaryExtraData() = default;
  // Takes over a block from NiMemAlloc.
  NiBinaryExtraData(uint32_t uiSize, char* pcData) : m_pcBinaryData(pcData), m_uiSize(pcData ? uiSize : 0) {}
  ~NiBinaryExtraData() override;

  const char* GetData() const { return m_pcBinaryData; }
  uint32_t GetSize() const { return m_uiSize; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Equal sizes and bytes; the names are not compared.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void SetData(uint32_t uiSize, const char* pcSource);

  char* m_pcBinaryData = nullptr;
  uint32_t m_uiSize = 0;
};
