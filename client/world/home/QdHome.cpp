/*
 * Sets up and takes down a house interior and answers questions about its owner and furniture bag.
 * Initialize makes the roots; Terminate, which the destructor also calls, drops them together with
 * pieces, surfaces and tiles. The answers come through the house unit, which is not owned and may
 * be null, giving null GUIDs or false.
 */
#include "client/world/home/QdHome.h"

#include "client/world/home/HomeItems.h"

#include "client/app/QdOption.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdRenderMan.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr int32_t kPostboxKind = 67;
constexpr int32_t kSafeboxKind = 68;

constexpr const char* kAntiAlias = "ANTI_ALIAS";

// The option store and the renderer are told separately; both calls are needed to keep the two in
// step.
void SetAntiAlias(int32_t iValue) {
  QdOption::Instance().SetGraphicValue(kAntiAlias, iValue);
  QdRenderMan::GetInstance().ApplyGraphicOption(kAntiAlias, iValue);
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
  // The interior's thin walls and tiles need smoothed edges; the player's
  // choice comes back when the interior ends.
  if (QdOption::Instance().GetGraphicValue(kAntiAlias) != 1) {
    // Set only when the value is really changed here, so a player who already had 1 keeps it after
    // Terminate.
    m_bAntiAliasKept = false;
    SetAntiAlias(1);
  }
  m_kWaitList.clear();
  m_kRemoveQueue.clear();
}

void QdHome::Terminate() {
  // The held piece goes first, then the placed ones, while the surfaces and roots they hang on
  // still exist.
  CancelArrange();
  RemoveAllFurnitureOnlyClient();
  RemoveWall();
  homeitems::DetachFromParent(m_spRoot);
  m_spRoot = nullptr;
  homeitems::DetachFromParent(m_spWallRoot);
  m_spWallRoot = nullptr;
  for (NiPointer<QdFurniture>* pspTile : {&m_spFloorTile, &m_spWallTile}) {
    // The member still holds a reference during this call, so the tile is freed no earlier than
    // the reset that follows.
    QdFurniture::DeleteWorldObject(*pspTile);
    *pspTile = nullptr;
  }
  // The flag lets this run once, so the destructor's repeated Terminate does not touch the option
  // again.
  if (!m_bAntiAliasKept) {
    m_bAntiAliasKept = true;
    SetAntiAlias(0);
  }
}

bool QdHome::IsMyHome() const {
  // A house without owner (or before its unit arrived) is no one's, even
  // while the local player's GUID is still unset.
  const Kt::GUID kOwner = GetOwnerGuid();
  return !kOwner.IsNull() && QdWorldServices::Get().IsMyPlayer(kOwner);
}

Kt::GUID QdHome::GetOwnerGuid() const { return m_pkMyHome != nullptr ? m_pkMyHome->GetOwnerGuid() : Kt::GUID(); }

Kt::GUID QdHome::GetHomeGuid() const { return m_pkMyHome != nullptr ? m_pkMyHome->GetID() : Kt::GUID(); }

bool QdHome::IsHavePostbox() const { return HasFurnitureOfKind(kPostboxKind); }

bool QdHome::IsHaveSafebox() const { return HasFurnitureOfKind(kSafeboxKind); }

// Looks at what lies in the bag, not at what is placed: an item counts even without a piece in the
// room. Slots that cannot be read, are empty or have no definition are passed over.
bool QdHome::HasFurnitureOfKind(int32_t iKind) const {
  if (m_pkMyHome == nullptr) return false;
  const QdInventory* pkBag = m_pkMyHome->GetInven();
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  const int32_t iSlots = pkBag->GetMaxIDX(homeitems::kFurnitureBag);
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    if (pkBag->GetItem(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot), kItem) != 0 || kItem.IsEmpty()) continue;
    const CItemDef* pkDef = kDefs.GetDef(kItem.ItemNo());
    if (pkDef != nullptr && pkDef->GetAbil(homeitems::kAbilUseKind) == iKind) return true;
  }
  return false;
}
