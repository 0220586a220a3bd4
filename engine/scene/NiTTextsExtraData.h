#pragma once
// The array kinds of text extra data: a count and an owned engine-heap array
// of owned texts, each possibly absent; the array is absent when the count
// is 0. Derived names its type record.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

template <class Derived>
class NiTTextsExtraData : public NiExtraData {
 public:
  NiTTextsExtraData() = default;
  // Copies every text (a missing or empty one is none); a count of 0 or no
  // texts leave no array.
  NiTTextsExtraData(uint32_t uiSize, const char* const* ppcValues) { SetArray(uiSize, ppcValues); }
  ~NiTTextsExtraData() override { FreeTexts(); }
  NiTTextsExtraData(const NiTTextsExtraData&) = delete;
  NiTTextsExtraData& operator=(const NiTTextsExtraData&) = delete;

  uint32_t GetSize() const { return m_uiSize; }
  void SetArray(uint32_t uiSize, const char* const* ppcValues) {
    char** ppcCopy = nullptr;
    if (uiSize && ppcValues) ppcCopy = static_cast<char**>(NiMemAlloc(static_cast<size_t>(uiSize) * sizeof(char*)));
    for (uint32_t i = 0; ppcCopy && i < uiSize; ++i) ppcCopy[i] = CopyText(ppcValues[i]);
    FreeTexts();
    m_ppcValue = ppcCopy;
    m_uiSize = ppcCopy ? uiSize : 0;
  }
  // The text, or none past the end.
  const char* GetValue(uint32_t uiIndex) const { return uiIndex < m_uiSize ? m_ppcValue[uiIndex] : nullptr; }
  // False past the end; an empty or missing text leaves none.
  bool SetValue(uint32_t uiIndex, const char* pcValue) {
    if (uiIndex >= m_uiSize) return false;
    NiMemFree(m_ppcValue[uiIndex]);
    m_ppcValue[uiIndex] = CopyText(pcValue);
    return true;
  }

  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Derived;
    pkClone->NiTTextsExtraData::SetArray(m_uiSize, m_ppcValue);
    CopyMembers(pkClone, kContext);
    return pkClone;
  }

  // Count, then that many sized texts; a length of 0 (or a negative one)
  // loads as none.
  void LoadFromStream(NiNIFStream& kStream) override {
    NiExtraData::LoadFromStream(kStream);
    SetArray(0, nullptr);
    uint32_t uiCount = 0;
    // Every text takes at least its 4-byte length.
    if (!kStream.ReadValue(uiCount) || uiCount == 0 || !kStream.CheckArraySize(uiCount, 4)) return;
    m_ppcValue = static_cast<char**>(NiMemAlloc(static_cast<size_t>(uiCount) * sizeof(char*)));
    if (m_ppcValue == nullptr) {
      kStream.SetDamaged("Cannot allocate extra data texts.");
      return;
    }
    m_uiSize = uiCount;
    for (uint32_t i = 0; i < uiCount; ++i) m_ppcValue[i] = kStream.LoadCString();
  }

  void SaveToStream(NiNIFStream& kStream) override {
    NiExtraData::SaveToStream(kStream);
    kStream.WriteValue(m_uiSize);
    for (uint32_t i = 0; m_ppcValue && i < m_uiSize; ++i) kStream.SaveCString(m_ppcValue[i]);
  }

  // Compares the texts only, not the names.
  bool IsEqual(const NiObject* pkOther) const override {
    const auto* pkData = NiDynamicCast<const Derived>(pkOther);
    if (!pkData || pkData->m_uiSize != m_uiSize || (pkData->m_ppcValue == nullptr) != (m_ppcValue == nullptr)) {
      return false;
    }
    for (uint32_t i = 0; m_ppcValue && i < m_uiSize; ++i) {
      const char* pcText = m_ppcValue[i];
      const char* pcOther = pkData->m_ppcValue[i];
      if ((pcText == nullptr) != (pcOther == nullptr) || (pcText && std::strcmp(pcText, pcOther) != 0)) return false;
    }
    return true;
  }

  void AddDebugStrings(NiDebugStringArray& kLines) const override {
    NiExtraData::AddDebugStrings(kLines);
    kLines.Add(NiMakeDebugHeaderString(Derived::ms_kTypeRecord.GetName()));
    kLines.Add(NiMakeDebugString("m_uiSize", m_uiSize));
    for (uint32_t i = 0; m_ppcValue && i < m_uiSize; ++i) {
      char acName[32];
      std::snprintf(acName, sizeof(acName), "m_ppcValue[%u]", i);
      kLines.Add(NiMakeDebugString(acName, static_cast<const char*>(m_ppcValue[i])));
    }
  }

 private:
  // An empty text is kept as none, the form a file gives it back in.
  static char* CopyText(const char* pcText) { return pcText && pcText[0] ? NiMemStrDup(pcText) : nullptr; }
  void FreeTexts() {
    for (uint32_t i = 0; m_ppcValue && i < m_uiSize; ++i) NiMemFree(m_ppcValue[i]);
    NiMemFree(m_ppcValue);
    m_ppcValue = nullptr;
    m_uiSize = 0;
  }

  uint32_t m_uiSize = 0;
  char** m_ppcValue = nullptr;
};
