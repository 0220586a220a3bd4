#pragma once
// A controller of a particle system that drives one parameter of one of
// its modifiers, found by the modifier's name. The modifier pointer is a
// plain back reference, bound when the controller gets its target and after
// a load; a modifier added, removed or renamed later is noticed at the next
// binding only.
#include "engine/animation/NiSingleInterpController.h"
#include "engine/system/NiFixedString.h"

class NiParticleSystem;
class NiPSysModifier;

class NiPSysModifierCtlr : public NiSingleInterpController {
  NiDeclareTypeRecord

      public : const NiFixedString&
               GetModifierName() const {
    return m_kModifierName;
  }
  void SetModifierName(const NiFixedString& kName) { m_kModifierName = kName; }
  NiPSysModifier* GetModifier() const { return m_pkModifier; }

  // Unbinds, joins the target, then binds to the target's modifier of the
  // name.
  void SetTarget(NiObjectNET* pkTarget) override;
  // A particle system holding a modifier of the name, once the controller
  // has a target.
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  const char* GetControllerID() const override { return m_kModifierName; }

  // The base fields, then the modifier's name.
  void LoadFromStream(NiNIFStream& kStream) override;
  // The name goes into the file's strings even when no modifier of it is
  // saved along.
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  // The clone drives the clone of the modifier when that was cloned too.
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysModifierCtlr() = default;
  explicit NiPSysModifierCtlr(const NiFixedString& kModifierName) : m_kModifierName(kModifierName) {}
  // The name; the clone starts unbound.
  void CopyMembers(NiPSysModifierCtlr* pkDest, NiCloneContext& kContext);
  // The candidate's first modifier of the name, when the candidate is a
  // particle system.
  NiPSysModifier* FindNamedModifier(NiObjectNET* pkCandidate) const;
  // The bound modifier when it is of the kind (tested through the type
  // records), else null.
  template <class M>
  M* BoundModifierAs() const;

 private:
  void BindModifier();

  NiFixedString m_kModifierName;
  NiPSysModifier* m_pkModifier = nullptr;
};

template <class M>
M* NiPSysModifierCtlr::BoundModifierAs() const {
  return NiIsKindOf(&M::ms_kTypeRecord, m_pkModifier) ? static_cast<M*>(m_pkModifier) : nullptr;
}
