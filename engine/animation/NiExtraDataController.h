#pragma once
// Base of the controllers that animate an extra-data object of their
// target, found by name when the target is set (and after loading).
#include <string>

#include "engine/animation/NiSingleInterpController.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiExtraData;

class NiExtraDataController : public NiSingleInterpController {
  NiDeclareTypeRecord

 public:
  ~NiExtraDataController() override;

  const NiFixedString& GetExtraDataName() const { return m_kExtraDataName; }
  // The target's extra data of the name, or null.
  NiExtraData* GetExtraData() const { return m_spExtraData; }

  const char* GetControllerID() const override { return m_kExtraDataName; }
  // A named object that carries extra data of the name.
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  void SetTarget(NiObjectNET* pkTarget) override;

  // The name: a string-table entry from 20.1.0.1 on, inline before.
  void LoadFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // The copy drives the copy of the extra data.
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  explicit NiExtraDataController(const NiFixedString& kName = NiFixedString());
  void CopyMembers(NiExtraDataController* pkDest, NiCloneContext& kContext);
  void FindExtraData();
  // "name[index]", made once into kCache; null without a name.
  const char* IndexedControllerID(int32_t iIndex, std::string& kCache) const;

  NiFixedString m_kExtraDataName;
  NiPointer<NiExtraData> m_spExtraData;
};
