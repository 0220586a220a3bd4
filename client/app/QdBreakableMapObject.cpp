/*
 * Forwards the stack's calls to the wrapped QdObject, which is held by reference and must outlive
 * this adapter.
 */
#include "client/app/QdBreakableMapObject.h"

#include "client/actor/QdObject.h"
#include "client/world/actions/QdAction.h"

int32_t QdBreakableMapObject::GetStackIndex() const { return m_kObject.GetVerticalLocation(); }

float QdBreakableMapObject::GetStackHeight() const { return m_kObject.GetHeight(); }

float QdBreakableMapObject::GetRootScale() const {
  const NiAVObject* pkRoot = m_kObject.GetNIFRoot();
  // An object without a NIF root counts as unscaled.
  return pkRoot != nullptr ? pkRoot->GetScale() : 1.0f;
}

NiPoint3 QdBreakableMapObject::GetPos() const { return m_kObject.GetPos(false); }

void QdBreakableMapObject::SetPosition(const NiPoint3& kPos) { m_kObject.SetPosition(kPos); }

void QdBreakableMapObject::ReserveTransitAction(const std::string& kAction, const NiPoint3& kPoint) {
  // The reservation may yield no action; then the point is dropped silently. Otherwise it becomes
  // the action's parameter 0.
  if (QdAction* pkAction = m_kObject.ReserveTransitAction(kAction, 0)) pkAction->SetParamAsPoint(0, kPoint);
}
