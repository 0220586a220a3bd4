/*
 * Forwards the window scripts' gem store calls to one installed port. The port pointer is the only
 * state kept here; the store's type, selection, page and item tree are all asked of the port or
 * set through it. Each call tests the pointer first, so before the install the commands do nothing
 * and the questions answer 0 or false.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/IGemStoreScriptPort.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

// Gives the pointer itself by reference, so InstallGemStorePort can assign through it. Nothing
// here deletes the port: its owner must keep it alive while it is installed, or install null
// before it goes.
IGemStoreScriptPort*& GemStorePort() {
  static IGemStoreScriptPort* s_pkPort = nullptr;
  return s_pkPort;
}

}  // namespace

void QdClientUIScriptServices::InstallGemStorePort(IGemStoreScriptPort* pkPort) { GemStorePort() = pkPort; }

NEUTRAL_HOOK(QdClientUIScriptServices, InstallGemStorePort, [] { return GemStorePort() != nullptr; });

void QdClientUIScriptServices::SetGemStoreNpc(const Kt::GUID& kNpc, bool bClassFilter) {
  if (GemStorePort() != nullptr) GemStorePort()->SetGemStoreNpc(kNpc, bClassFilter);
}

// A 0 may be the port's own answer or mean that no port is installed; the caller cannot tell the
// two apart.
int32_t QdClientUIScriptServices::GemStoreType() {
  return GemStorePort() != nullptr ? GemStorePort()->GemStoreType() : 0;
}

void QdClientUIScriptServices::SetGemStoreType(int32_t iType) {
  if (GemStorePort() != nullptr) GemStorePort()->SetGemStoreType(iType);
}

void QdClientUIScriptServices::ClearGemStore() {
  if (GemStorePort() != nullptr) GemStorePort()->ClearGemStore();
}

// False covers both a missing port and a port that answers false. The && stops at a null pointer,
// so the port is not called then.
bool QdClientUIScriptServices::SendGemTrade(bool bTree) {
  return GemStorePort() != nullptr && GemStorePort()->SendGemTrade(bTree);
}

int32_t QdClientUIScriptServices::GemStoreTitleMenu() {
  return GemStorePort() != nullptr ? GemStorePort()->GemStoreTitleMenu() : 0;
}

void QdClientUIScriptServices::SelectGemStoreEntry(int32_t iItemNo, int32_t iSlot) {
  if (GemStorePort() != nullptr) GemStorePort()->SelectGemStoreEntry(iItemNo, iSlot);
}

void QdClientUIScriptServices::DeselectGemStoreEntry() {
  if (GemStorePort() != nullptr) GemStorePort()->DeselectGemStoreEntry();
}

void QdClientUIScriptServices::TurnGemStorePage(UIGemStorePage ePage, XUI::CXUI_Wnd* pkButton) {
  if (GemStorePort() != nullptr) GemStorePort()->TurnGemStorePage(ePage, pkButton);
}

bool QdClientUIScriptServices::DefGemStoreHasMenu(const Kt::GUID& kNpc, int32_t iType) {
  return GemStorePort() != nullptr && GemStorePort()->DefGemStoreHasMenu(kNpc, iType);
}

void QdClientUIScriptServices::DrawGemStoreIconImage(XUI::CXUI_Wnd* pkIcon) {
  if (GemStorePort() != nullptr) GemStorePort()->DrawGemStoreIconImage(pkIcon);
}

void QdClientUIScriptServices::DrawGemStoreIconTooltip(XUI::CXUI_Wnd* pkIcon) {
  if (GemStorePort() != nullptr) GemStorePort()->DrawGemStoreIconTooltip(pkIcon);
}

bool QdClientUIScriptServices::IsGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) {
  return GemStorePort() != nullptr && GemStorePort()->IsGemStoreItemTree(iItemNo, iOrderIndex);
}

void QdClientUIScriptServices::ItemTreeClear() {
  if (GemStorePort() != nullptr) GemStorePort()->ItemTreeClear();
}

void QdClientUIScriptServices::SetGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) {
  if (GemStorePort() != nullptr) GemStorePort()->SetGemStoreItemTree(iItemNo, iOrderIndex);
}
