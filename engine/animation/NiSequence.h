#pragma once
// The older sequence of KF files before 5.0.0.0: a name, one time
// controller per target text, and text keys. Old sequences are only read
// and converted into controller sequences, never written.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/scene/NiObject.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiSequence : public NiObject {
  NiDeclareTypeRecord

 public:
  explicit NiSequence(const char* pcName = nullptr);
  ~NiSequence() override;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const char* pcName) { m_kName = NiFixedString(pcName); }
  uint32_t GetPairCount() const { return static_cast<uint32_t>(m_kTargetNames.size()); }
  const char* GetTargetName(uint32_t uiIndex) const { return m_kTargetNames[uiIndex].c_str(); }
  NiTimeController* GetController(uint32_t uiIndex) const { return m_kControllers[uiIndex]; }
  uint32_t AddNameControllerPair(const char* pcTarget, NiTimeController* pkController);
  NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
  void SetTextKeys(NiTextKeyExtraData* pkKeys) { m_spTextKeys = pkKeys; }
  uint32_t GetSequenceValue() const { return m_uiSequenceValue; }
  void SetSequenceValue(uint32_t uiValue) { m_uiSequenceValue = uiValue; }

  // The old sequence at the index of a loaded KF stream (renamed when a new
  // name is given); files before 4.1.0.3 carry it in a stream helper.
  static NiPointer<NiSequence> CreateFromKFFile(NiNIFStream& kStream, uint32_t uiIndex,
                                                const char* pcNewName = nullptr);
  static NiPointer<NiSequence> CreateFromKFFile(const char* pcFileName, uint32_t uiIndex,
                                                const char* pcNewName = nullptr);
  // The sequence a stream helper of a file before 4.1.0.3 carries; the
  // helper is left without extra data.
  static NiPointer<NiSequence> ConvertSequence(NiNIFStream& kStream, uint32_t uiIndex, const char* pcNewName = nullptr);

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  // The form the load reads, so that a keyframe manager's file reads back.
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;

 private:
  NiFixedString m_kName;
  std::vector<std::string> m_kTargetNames;
  std::vector<NiPointer<NiTimeController>> m_kControllers;
  NiPointer<NiTextKeyExtraData> m_spTextKeys;
  uint32_t m_uiSequenceValue = 0;
};
