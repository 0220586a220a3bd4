#pragma once
// The array kinds of numeric extra data: a count and an owned engine-heap
// array of 4-byte numbers, absent when the count is 0. Derived names its
// type record and the field name its debug lines show.
#include <cstdint>
#include <cstdio>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"

template <class Derived, class T>
class NiTValuesExtraData : public NiExtraData {
  static_assert(sizeof(T) == 4, "values are streamed as 4-byte elements");

 public:
  NiTValuesExtraData() = default;
  // Copies the values; a count of 0 or no values leave no array.
  NiTValuesExtraData(uint32_t uiSize, const T* pValues) { SetArray(uiSize, pValues); }
  ~NiTValuesExtraData() override { NiMemFree(m_pValue); }
  NiTValuesExtraData(const NiTValuesExtraData&) = delete;
  NiTValuesExtraData& operator=(const NiTValuesExtraData&) = delete;

  uint32_t GetSize() const { return m_uiSize; }
  const T* GetValues() const { return m_pValue; }
  void SetArray(uint32_t uiSize, const T* pValues) {
    T* pCopy = nullptr;
    if (uiSize && pValues) pCopy = static_cast<T*>(NiMemAlloc(static_cast<size_t>(uiSize) * sizeof(T)));
    const size_t stBytes = static_cast<size_t>(uiSize) * sizeof(T);
    if (pCopy && NiMemcpy(pCopy, stBytes, pValues, stBytes) != 0) {
      NiMemFree(pCopy);
      pCopy = nullptr;
    }
    NiMemFree(m_pValue);
    m_pValue = pCopy;
    m_uiSize = pCopy ? uiSize : 0;
  }
  // 0 past the end.
  T GetValue(uint32_t uiIndex) const { return uiIndex < m_uiSize ? m_pValue[uiIndex] : 0; }
  // False past the end.
  bool SetValue(uint32_t uiIndex, T value) {
    if (uiIndex >= m_uiSize) return false;
    m_pValue[uiIndex] = value;
    return true;
  }

  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Derived;
    pkClone->SetArray(m_uiSize, m_pValue);
    CopyMembers(pkClone, kContext);
    return pkClone;
  }

  // Count, then the values; count 0 loads as no array.
  void LoadFromStream(NiNIFStream& kStream) override {
    NiExtraData::LoadFromStream(kStream);
    SetArray(0, nullptr);
    uint32_t uiCount = 0;
    if (!kStream.ReadValue(uiCount) || uiCount == 0 || !kStream.CheckArraySize(uiCount, sizeof(T))) return;
    m_pValue = static_cast<T*>(NiMemAlloc(static_cast<size_t>(uiCount) * sizeof(T)));
    if (m_pValue == nullptr) {
      kStream.SetDamaged("Cannot allocate extra data values.");
      return;
    }
    m_uiSize = uiCount;
    kStream.ReadValues(m_pValue, uiCount);
  }

  void SaveToStream(NiNIFStream& kStream) override {
    NiExtraData::SaveToStream(kStream);
    kStream.WriteValue(m_uiSize);
    if (m_pValue) kStream.WriteValues(m_pValue, m_uiSize);
  }

  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override {
    const auto* pkData = NiDynamicCast<const Derived>(pkOther);
    if (!pkData || pkData->m_uiSize != m_uiSize || (pkData->m_pValue == nullptr) != (m_pValue == nullptr)) return false;
    for (uint32_t i = 0; m_pValue && i < m_uiSize; ++i) {
      if (pkData->m_pValue[i] != m_pValue[i]) return false;
    }
    return true;
  }

  void AddDebugStrings(NiDebugStringArray& kLines) const override {
    NiExtraData::AddDebugStrings(kLines);
    kLines.Add(NiMakeDebugHeaderString(Derived::ms_kTypeRecord.GetName()));
    kLines.Add(NiMakeDebugString("m_uiSize", m_uiSize));
    for (uint32_t i = 0; m_pValue && i < m_uiSize; ++i) {
      char acName[32];
      std::snprintf(acName, sizeof(acName), "%s[%u]", Derived::VALUE_NAME, i);
      kLines.Add(NiMakeDebugString(acName, m_pValue[i]));
    }
  }

 private:
  uint32_t m_uiSize = 0;
  T* m_pValue = nullptr;
};
