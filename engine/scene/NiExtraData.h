#pragma once
// A small named record attached to a named object, which keeps its extra
// data sorted by name.
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiExtraData : public NiObject {
  NiDeclareTypeRecord

 public:
  NiExtraData() = default;
  explicit NiExtraData(const NiFixedString& kName) : m_kName(kName) {}

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }

  // Whether the owner saves this entry with itself.
  virtual bool IsStreamable() const { return true; }
  // Whether the owner's clone receives a clone of this entry.
  virtual bool IsCloneable() const { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiExtraData* pkDest, NiCloneContext& kContext);

 private:
  NiFixedString m_kName;
};
