/*
 * Passes the world's requests on to the client's options, background sound, texts, warnings,
 * balloons and actors. Most calls go straight to one manager. Those for an actor receive a generic
 * world object and reach its actor side through one shared cast, so an object without that side is
 * skipped or gives an empty answer.
 */
#include "client/actor/QdActorUtil.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOption.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/net/DispatchOutput.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdActorOverlays.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

// Null for an object that is no action actor; the callers below test for it.
IActionActor* ActorOf(QdIWorldObject& kObject) { return dynamic_cast<IActionActor*>(&kObject); }

}  // namespace

int32_t QdClientWorldServices::GetGraphicOption(const std::string& kName) {
  return QdOption::Instance().GetGraphicValue(kName);
}

void QdClientWorldServices::StopBgSound(bool bImmediately) { QdSoundMan::Instance().StopBgSound(bImmediately); }

void QdClientWorldServices::UnloadBgSound() { QdSoundMan::Instance().UnloadBgSound(); }

void QdClientWorldServices::PlayBgSound(const std::string& kName, float fVolume, bool bLoop) {
  // The last argument is inverted against bLoop: looping passes 0 and a single play passes 1.
  QdSoundMan::Instance().PlayBgSoundByPath(kName, fVolume, bLoop ? 0 : 1);
}

// An empty text stands for a text table that is not loaded yet, so callers can ask at any time.
std::wstring QdClientWorldServices::GetText(int32_t iTextNo) {
  return g_pkTT != nullptr ? g_pkTT->GetTextW(iTextNo) : std::wstring();
}

void QdClientWorldServices::AddWarning(const std::wstring& kText, int32_t iLevel) {
  AddWarnData(kText, iLevel, false);
}

bool QdClientWorldServices::IsInQuestDialog() { return OverlayServices().IsInQuestDialog(); }

bool QdClientWorldServices::OfferClickToBalloons() { return OfferWorldClickToBalloons(); }

void QdClientWorldServices::DrawBalloons(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  g_kBalloonMan3D.Draw(pkRenderer, pkCamera, fFrameTime);
}

// An object that is no actor gives an empty string, which looks the same as a parameter whose
// value is empty.
std::string QdClientWorldServices::GetActorParam(QdIWorldObject& kActor, const std::string& kName) {
  IActionActor* pkActor = ActorOf(kActor);
  return pkActor != nullptr ? pkActor->GetParam(kName) : std::string();
}

void QdClientWorldServices::SetActorParam(QdIWorldObject& kActor, const std::string& kName,
                                          const std::string& kValue) {
  if (IActionActor* pkActor = ActorOf(kActor)) pkActor->SetParam(kName, kValue);
}

void QdClientWorldServices::SetHideShadow(QdIWorldObject& kActor, bool bHide) {
  if (IActionActor* pkActor = ActorOf(kActor)) pkActor->SetHideShadow(bHide);
}

void QdClientWorldServices::UpdateColorShadow(QdIWorldObject& kActor) {
  if (IActionActor* pkActor = ActorOf(kActor)) QdActorUtil::UpdateColorShadowOf(pkActor, true);
}

// Hands the object to the worker group for memory instead of deleting it in this call. The caller
// must not use or delete the object afterwards. Null is ignored.
void QdClientWorldServices::DeleteObjectLater(NiAVObject* pkObject) {
  if (pkObject != nullptr) QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
}
