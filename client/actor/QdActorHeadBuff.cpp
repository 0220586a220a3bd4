/*
 * Borrows a row of buff icons for the actor and draws it above the name. The row is taken and
 * given back through ActorServices hooks, and changes and drawing go through
 * ChangeableHeadBuffIconList, which yields it just while icons are enabled.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/IHeadBuffIconList.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr float kHeadBuffRaise = 20.0f;

}  // namespace

void QdActor::TakeHeadBuffIconList() {
  // A row still held goes back first; otherwise its pointer would be overwritten and the row could
  // not be returned from here.
  GiveBackHeadBuffIconList();
  const ActorServices& kServices = ActorServices::Get();
  if (kServices.createHeadBuffIconList) m_pkHeadBuffIconList = kServices.createHeadBuffIconList();
}

void QdActor::GiveBackHeadBuffIconList() {
  if (m_pkHeadBuffIconList == nullptr) return;
  const ActorServices& kServices = ActorServices::Get();
  if (kServices.removeHeadBuffIconList) kServices.removeHeadBuffIconList(m_pkHeadBuffIconList);
  m_pkHeadBuffIconList = nullptr;
}

IHeadBuffIconList* QdActor::ChangeableHeadBuffIconList() const {
  if (m_pkHeadBuffIconList == nullptr) return nullptr;
  const ActorServices& kServices = ActorServices::Get();
  // A missing hook counts as disabled. Adds and removals made meanwhile are skipped, not queued
  // for later.
  return kServices.headBuffIconsEnabled && kServices.headBuffIconsEnabled() ? m_pkHeadBuffIconList : nullptr;
}

void QdActor::AddHeadBuffIcon(int32_t iEffectNo) {
  if (IHeadBuffIconList* pkList = ChangeableHeadBuffIconList()) pkList->AddIcon(iEffectNo);
}

void QdActor::RemoveHeadBuffIcon(int32_t iEffectNo) {
  if (IHeadBuffIconList* pkList = ChangeableHeadBuffIconList()) pkList->RemoveIcon(iEffectNo);
}

void QdActor::RemoveAllHeadBuffIcons() {
  if (IHeadBuffIconList* pkList = ChangeableHeadBuffIconList()) pkList->RemoveAllIcon();
}

// Once the manager has stopped, its rows are gone: the actor's row is not
// touched again.
void QdActor::DrawHeadBuffIconList(NiRenderer* pkRenderer, NiCamera* pkCamera) {
  IHeadBuffIconList* pkList = ChangeableHeadBuffIconList();
  if (pkList == nullptr) return;
  AssertModelRoot("QdActor::DrawHeadBuffIconList");
  // The position is worked out anew for each draw, so the row follows the name.
  pkList->SetPosition(AboveName(kHeadBuffRaise));
  pkList->Draw(pkRenderer, pkCamera);
}
