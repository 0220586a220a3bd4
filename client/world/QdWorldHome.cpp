/*
 * Creates, hands out and tears down the one house a world holds in m_pkHome. CreateHome builds it
 * on the first call and returns the same one after that, and ReleaseHome undoes those steps in
 * reverse order.
 */
#include "client/world/QdWorld.h"
#include "client/actor/QdPilot.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"

namespace {

// Ground attributes of a house interior.
constexpr int32_t kHouseGround = 0x81;

}  // namespace

// Defined where QdHome.h is included, so that delete sees the complete type and runs its
// destructor.
void QdWorld::HomeDeleter::operator()(QdHome* pkHome) const { delete pkHome; }

QdHome* QdWorld::CreateHome() {
  if (m_pkHome) return m_pkHome.get();
  m_pkHome.reset(new QdHome(this));
  m_pkHome->Initialize();
  if (IsGroundAttr(kHouseGround)) AttachToObjectGroup(OGT_HOME, m_pkHome->GetRoot(), false);
  return m_pkHome.get();
}

void QdWorld::LetGoOfHouseUnit(const QdIWorldObject& kObject) {
  const QdPilot* pkPilot = kObject.GetPilot();
  if (!m_pkHome || pkPilot == nullptr || m_pkHome->GetMyHome() == nullptr) return;
  if (pkPilot->GetUnit() != m_pkHome->GetMyHome()) return;
  // Arranging is cancelled while the house still has its unit; only then is the unit cleared.
  m_pkHome->CancelArrange();
  m_pkHome->SetMyHome(nullptr);
}

void QdWorld::ReleaseHome() {
  if (!m_pkHome) return;
  if (IsGroundAttr(kHouseGround)) DetachFromObjectGroup(OGT_HOME, m_pkHome->GetRoot());
  m_pkHome->Terminate();
  m_pkHome.reset();
}
