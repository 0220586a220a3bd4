// Puppets of an entity scene's actor entities: from a puppet file of the
// XML folder, or from an animation-state file of the data folder. The
// scene's cameras go to the world's camera manager.
#include <algorithm>
#include <cctype>

#include "client/world/QdPuppet.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"

namespace {

// The part after the last occurrence of the marker (any case); the whole
// path when it is no longer than the marker or lacks it.
std::string AfterLastMarker(const std::string& kPath, const std::string& kMarker) {
  // A path of exactly the marker's length is returned whole, even if it equals the marker.
  if (kPath.size() <= kMarker.size()) return kPath;
  std::string kUpper = kPath;
  // Only the copy is raised to upper case; the cut is made in the original, so its case survives.
  // Both have the same length, which keeps the position valid. The marker itself must be given in
  // upper case. Taking unsigned char keeps bytes above 127 from reaching toupper as negative
  // values.
  std::transform(kUpper.begin(), kUpper.end(), kUpper.begin(), [](unsigned char c) { return std::toupper(c); });
  const size_t uiAt = kUpper.rfind(kMarker);
  return uiAt == std::string::npos ? kPath : kPath.substr(uiAt + kMarker.size());
}

}  // namespace

// "C:\Game\Xml\Npc\a.xml" becomes "Npc\a.xml". The marker ends in a backslash, so a path written
// with forward slashes comes back whole.
std::string QdWorld::PuppetXmlPath(const std::string& kPath) { return AfterLastMarker(kPath, "XML\\"); }

// "C:\Game\Data\Npc\a.kfm" becomes "../Data/Npc\a.kfm"; a path without the marker gets the prefix
// in front of all of it.
std::string QdWorld::PuppetKfmPath(const std::string& kPath) { return "../Data/" + AfterLastMarker(kPath, "DATA\\"); }

QdPuppet* QdWorld::AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                  const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup) {
  const std::string kID = kName.Exists() ? static_cast<const char*>(kName) : "";
  const std::string kFile = PuppetXmlPath(kPath.Exists() ? static_cast<const char*>(kPath) : "");
  std::unique_ptr<QdIXmlObject> spMade(QdWorldServices::Get().CreateXmlObjectFromFile(kFile));
  // The unique_ptr keeps ownership until the cast has proved the type, so an object of another
  // type is deleted on the failure return. On success the counted pointer holds the puppet, and
  // release() below stops a second delete.
  NiPointer<QdPuppet> spPuppet = dynamic_cast<QdPuppet*>(spMade.get());
  if (spPuppet == nullptr) {
    client::MessageBox(client::GameTitle(), "Create QdPuppet Failed [%s]", kID.c_str());
    return nullptr;
  }
  spMade.release();
  spPuppet->SetInitialTransform(kTransform);
  spPuppet->SetPlacedFromDefinition(true);
  spPuppet->SetPhysXFlags(bUsePhysX, bFixedGroup);
  spPuppet->SetID(kID);
  spPuppet->SetName(kID.c_str());
  if (NiActorManager* pkManager = spPuppet->GetActorManager()) {
    pkManager->Reset();
    pkManager->SetTargetAnimation(uiSequence);
  }
  // The puppet's own offset from its file is added to the scene's position: (100, 0, 0) and (0, 0,
  // 5) give (100, 0, 5). Rotation and scale are not combined; the scene's values replace the
  // puppet's below.
  NiPoint3 kAt = kTransform.m_Translate + spPuppet->GetTranslate();
  if (!AddObject({Kt::GUID::Create(), spPuppet, &kAt, OGT_PUPPET})) return nullptr;
  spPuppet->SetRotate(kTransform.m_Rotate);
  spPuppet->SetScale(kTransform.m_fScale);
  spPuppet->SetTranslate(kAt);
  // Comes after the transform setters because the scene graph derives world transforms from local
  // ones during an update.
  spPuppet->Update(0.0f, true);
  return spPuppet;
}

// Unlike the XML way, the sequence, transform and physics flags go into the creation call, so they
// are not set again here. The position is the scene's alone, with no offset added.
QdPuppet* QdWorld::AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                  const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup) {
  const std::string kID = kName.Exists() ? static_cast<const char*>(kName) : "";
  const std::string kFile = PuppetKfmPath(kPath.Exists() ? static_cast<const char*>(kPath) : "");
  NiPointer<QdPuppet> spPuppet =
      QdWorldServices::Get().CreatePuppetFromKfm(kID, kFile, uiSequence, kTransform, bUsePhysX, bFixedGroup);
  if (spPuppet == nullptr) {
    client::MessageBox(client::GameTitle(), "Create QdPuppet Failed [%s][%s]", kID.c_str(), kFile.c_str());
    return nullptr;
  }
  spPuppet->SetInitialTransform(kTransform);
  spPuppet->SetPlacedFromDefinition(false);
  NiPoint3 kAt = kTransform.m_Translate;
  if (!AddObject({Kt::GUID::Create(), spPuppet, &kAt, OGT_PUPPET})) return nullptr;
  spPuppet->Update(0.0f, true);
  // The local counted pointer lets go on return, so the caller's raw pointer lives only as long as
  // another reference to the puppet does.
  return spPuppet;
}

// The trigger flag is passed on as the world method's bFixedGroup argument, here and in the XML
// twin below.
QdPuppet* QdWorldSceneLink::AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) {
  return m_kWorld.AddPuppetByKfm(kName, kPath, uiSequence, kTransform, bUsePhysX, bIsTrigger);
}

QdPuppet* QdWorldSceneLink::AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) {
  return m_kWorld.AddPuppetByXml(kName, kPath, uiSequence, kTransform, bUsePhysX, bIsTrigger);
}

void QdWorldSceneLink::AddCamera(const NiFixedString& kName, NiCamera* pkCamera) {
  m_kWorld.GetCameraMan().AddCamera(kName.Exists() ? static_cast<const char*>(kName) : "", pkCamera);
}

void QdWorldSceneLink::SetCamera(NiCamera* pkCamera) { m_kWorld.GetCameraMan().SetCamera(pkCamera); }

// The scene's main camera comes with no actor to follow.
void QdWorldSceneLink::SetCameraMode(uint32_t uiMode, int32_t, NiAVObject* pkActor) {
  // The middle argument is ignored. A null object, or one that is not an action actor, reaches the
  // camera manager as a null actor.
  m_kWorld.GetCameraMan().SetCameraMode(static_cast<int32_t>(uiMode), dynamic_cast<IActionActor*>(pkActor), nullptr);
}
