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

  // Old files chain the entries of one owner; the owner's post-link step
  // takes each entry's successor, which unlinks it.
  NiExtraData* TakeOldChainNext();

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 5.0.0.11 carry a chain link and a payload instead of a
  // name; a plain entry with a payload becomes binary extra data.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiExtraData* pkDest, NiCloneContext& kContext);

 private:
  void LoadOldPayload(NiNIFStream& kStream);

  NiFixedString m_kName;
  // Between link and the owner's post-link step in old files; the stream's
  // object table keeps the entry alive.
  NiExtraData* m_pkOldChainNext = nullptr;
};
