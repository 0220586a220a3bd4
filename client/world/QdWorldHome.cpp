#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"

namespace {

// Ground attributes of a house interior.
constexpr int32_t kHouseGround = 0x81;

}  // namespace

void QdWorld::HomeDeleter::operator()(QdHome* pkHome) const { delete pkHome; }

QdHome* QdWorld::CreateHome() {
  if (m_pkHome) return m_pkHome.get();
  m_pkHome.reset(new QdHome(this));
  m_pkHome->Initialize();
  if (IsGroundAttr(kHouseGround)) AttachToObjectGroup(OGT_HOME, m_pkHome->GetRoot(), false);
  return m_pkHome.get();
}

void QdWorld::ReleaseHome() {
  if (!m_pkHome) return;
  if (IsGroundAttr(kHouseGround)) DetachFromObjectGroup(OGT_HOME, m_pkHome->GetRoot());
  m_pkHome->Terminate();
  m_pkHome.reset();
}
