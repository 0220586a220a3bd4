#pragma once
// An older time controller of scene files that only keeps keyframe
// sequences by name: stored in the same file or loaded from KF files while
// the scene loads. Its update does nothing.
#include <cstdint>
#include <vector>

#include "engine/animation/NiSequence.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiPointer.h"

class NiKeyframeManager : public NiTimeController {
  NiDeclareTypeRecord

 public:
  NiKeyframeManager();
  ~NiKeyframeManager() override;

  // Files the sequence under its name; one of the same name is replaced
  // in its place.
  bool InsertSequence(NiSequence* pkSequence);
  // Sequence number uiIndex of the KF file, renamed when a name is given.
  bool InsertSequenceFromFile(const char* pcFileName, const char* pcName, uint32_t uiIndex);
  NiSequence* GetSequence(const char* pcName) const;
  uint32_t GetSequenceCount() const { return static_cast<uint32_t>(m_kSequences.size()); }

  void Update(float) override {}
  bool TargetIsRequiredType() const override;

  // Keyframe data are shared: the clone is the object itself.
  NiObject* CreateClone(NiCloneContext&) override { return this; }
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  // The form the load reads: every sequence as a link, in the order they
  // were filed, so that a loaded file is written back as it was.
  void SaveToStream(NiNIFStream& kStream) override;

 private:
  std::vector<NiPointer<NiSequence>> m_kSequences;
  uint32_t m_uiLinkedSequences = 0;
};
