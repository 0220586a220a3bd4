#include "client/world/home/QdHome.h"

#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "rules/player/QdMyHome.h"

namespace {

void DetachFromParent(NiNode* pkNode) {
  if (pkNode != nullptr && pkNode->GetParent() != nullptr) pkNode->GetParent()->DetachChild(pkNode);
}

}  // namespace

QdHome::QdHome(QdWorld* pkWorld) : m_pkWorld(pkWorld) {
  if (m_pkWorld == nullptr) client::AssertLine("QdHome::QdHome", __LINE__, "pkWorld");
}

QdHome::~QdHome() {
  Terminate();
  ScriptBorrowRegistry::Leave(this);
}

void QdHome::Initialize() {
  if (m_spRoot == nullptr) m_spRoot = new NiNode;
  if (m_spWallRoot == nullptr) m_spWallRoot = new NiNode;
  if (m_spWallRoot->GetParent() != m_spRoot) m_spRoot->AttachChild(m_spWallRoot, true);
}

void QdHome::Terminate() {
  DetachFromParent(m_spRoot);
  m_spRoot = nullptr;
  DetachFromParent(m_spWallRoot);
  m_spWallRoot = nullptr;
}

bool QdHome::IsMyHome() const {
  // A house without owner (or before its unit arrived) is no one's, even
  // while the local player's GUID is still unset.
  const Kt::GUID kOwner = GetOwnerGuid();
  return !kOwner.IsNull() && QdWorldServices::Get().IsMyPlayer(kOwner);
}

Kt::GUID QdHome::GetOwnerGuid() const { return m_pkMyHome != nullptr ? m_pkMyHome->GetOwnerGuid() : Kt::GUID(); }

Kt::GUID QdHome::GetHomeGuid() const { return m_pkMyHome != nullptr ? m_pkMyHome->GetID() : Kt::GUID(); }
