/*
 * Renders named 3D models into a texture and draws that texture as a flat picture in the window
 * layer. Models come as actor managers, plain scene nodes, or player and pet actors, each kind in
 * its own table. Adding one usually moves it to the origin and may fit the camera on it. Update
 * then advances the visible models, Render draws them into the texture and notes the screen place,
 * and Draw only puts the finished picture there. Player and pet actors live in the world, so their
 * slots keep a guid and are looked up again before use.
 */
#include "client/ui/QdUIModel.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "client/actor/IActor.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr float kModelDegrees = 3.1415927f / 180.0f;

// Takes degrees: 90 about axis 2 becomes 1.5708 radians about z. The axis must be 0, 1 or 2, as no
// other value sets a rotation.
NiMatrix3 AxisTurn(int iAxis, float fDegrees) {
  NiMatrix3 kTurn;
  if (iAxis == 0) kTurn.SetRotationAboutX(fDegrees * kModelDegrees);
  if (iAxis == 1) kTurn.SetRotationAboutY(fDegrees * kModelDegrees);
  if (iAxis == 2) kTurn.SetRotationAboutZ(fDegrees * kModelDegrees);
  return kTurn;
}

void CullAndDrawModel(QdRenderer* pkRenderer, NiCamera* pkCamera, NiAVObject* pkRoot) {
  if (!pkRoot) return;
  NiVisibleArray kVisible(1024);
  pkRenderer->CullScene(pkCamera, pkRoot, kVisible, true);
  NiDrawVisibleSet(pkCamera, kVisible);
}

// The first element of the name, depth first through siblings and the
// children of elements of other names.
const TiXmlElement* FindModelElement(const TiXmlNode* pkNode, const char* pcName) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (!pkElement) continue;
    // The element's own name is tested before its children, so an outer match wins over an inner
    // one.
    if (std::string(pkElement->Value()) == pcName) return pkElement;
    if (const TiXmlElement* pkFound = FindModelElement(pkElement->FirstChild(), pcName)) return pkFound;
  }
  return nullptr;
}

// Texture replacements of an actor definition: each "SRC" attribute of a
// "TEXTURE" element (and of the elements following its children) with the
// element's text as the new file.
std::vector<std::pair<std::string, std::string>> TextureReplacements(const TiXmlDocument& kDocument) {
  std::vector<std::pair<std::string, std::string>> kPairs;
  auto kRead = [&kPairs](const TiXmlElement* pkElement) {
    if (!pkElement) return;
    const char* pcText = pkElement->GetText();
    for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next())
      if (std::string(pkAttr->Name()) == "SRC") kPairs.emplace_back(pkAttr->Value(), pcText ? pcText : "");
  };
  for (const TiXmlElement* pkTop = kDocument.FirstChildElement(); pkTop; pkTop = pkTop->NextSiblingElement()) {
    for (const TiXmlElement* pkTexture = pkTop->FirstChildElement("TEXTURE"); pkTexture;
         pkTexture = pkTexture->NextSiblingElement("TEXTURE")) {
      kRead(pkTexture);
      // Each child stands for the sibling after it. With a text followed by elements A and B, A
      // and B are read, while the first child itself is not. A sibling that is no element gives
      // null, which kRead skips.
      for (const TiXmlNode* pkChild = pkTexture->FirstChild(); pkChild; pkChild = pkChild->NextSibling())
        if (const TiXmlNode* pkNext = pkChild->NextSibling()) kRead(pkNext->ToElement());
    }
  }
  return kPairs;
}

// Walks down to the geometries and swaps the base texture of those whose file name equals the
// first half of a pair exactly. Geometries without a source texture stay as they are.
void ReplaceModelTextures(NiAVObject* pkObject, const std::vector<std::pair<std::string, std::string>>& kPairs) {
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ReplaceModelTextures(pkNode->GetAt(i), kPairs);
    return;
  }
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  if (!pkGeometry) return;
  auto* pkTexturing = static_cast<NiTexturingProperty*>(pkGeometry->FindProperty(NiProperty::TEXTURING));
  auto* pkSource = pkTexturing ? NiDynamicCast<NiSourceTexture>(pkTexturing->GetBaseTexture()) : nullptr;
  if (!pkSource) return;
  for (const auto& kPair : kPairs) {
    const char* pcFile = pkSource->GetFilename();
    if (!pcFile || kPair.first != pcFile) continue;
    if (NiSourceTexture* pkNew = QdNifMan::Instance().GetTexture(kPair.second)) pkTexturing->SetBaseTexture(pkNew);
    // The first matching pair ends the search, even when its new texture cannot be had. With the
    // pairs a to b and b to c, a model using a therefore gets b and not c.
    return;
  }
}

}  // namespace

QdUIModel::QdUIModel(int32_t iWidth, int32_t iHeight) : m_iWidth(iWidth), m_iHeight(iHeight) {}

// Clear still asks the overlay services to take the view's copies out of the current world, so
// those services must outlive a view that holds copies.
QdUIModel::~QdUIModel() {
  m_spCamera = nullptr;
  m_spTarget = nullptr;
  m_spTexture = nullptr;
  m_spScreenTexture = nullptr;
  Clear();
}

// The caller owns the view returned. Null means that there was no renderer, a size of 0 or less,
// or no texture.
QdUIModel* QdUIModel::Create(const POINT2& kSize, bool bUpdateEnabled, bool bOrthographic) {
  auto* pkView = new QdUIModel(kSize.x, kSize.y);
  if (!pkView->Init(bOrthographic)) {
    delete pkView;
    return nullptr;
  }
  pkView->m_bUpdateEnabled = bUpdateEnabled;
  return pkView;
}

bool QdUIModel::Init(bool bOrthographic) {
  m_spCamera = new NiCamera;
  NiViewFrustum kFrustum = m_spCamera->GetViewFrustum();
  kFrustum.m_fNear = 0.0f;
  kFrustum.m_fFar = 1500.0f;
  if (bOrthographic) {
    kFrustum.m_bOrtho = true;
    // One unit is one pixel, with the origin in the middle: a 200 x 100 view spans -100 to 100
    // across and -50 to 50 upwards.
    kFrustum.m_fLeft = -static_cast<float>(m_iWidth) * 0.5f;
    kFrustum.m_fRight = static_cast<float>(m_iWidth) * 0.5f;
    kFrustum.m_fTop = static_cast<float>(m_iHeight) * 0.5f;
    kFrustum.m_fBottom = -static_cast<float>(m_iHeight) * 0.5f;
  }
  m_spCamera->SetViewFrustum(kFrustum);
  m_spCamera->Update(0.0f);
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(QdRenderer::Instance());
  if (!pkRenderer || m_iWidth <= 0 || m_iHeight <= 0) return false;
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eAlphaFmt = 2;
  kPrefs.m_eMipMapped = 0;
  m_spTexture = NiRenderedTexture::Create(static_cast<uint32_t>(m_iWidth), static_cast<uint32_t>(m_iHeight),
                                          pkRenderer, kPrefs);
  if (!m_spTexture) return false;
  // Remembered so that Draw can tell when the texture has been given new renderer data and its
  // picture must be rendered again.
  m_pvRendererData = m_spTexture->GetRendererData();
  m_spTarget = NiRenderTargetGroup::Create(m_spTexture->GetBuffer(), pkRenderer, false, true);
  m_spScreenTexture = new NiScreenTexture(m_spTexture);
  m_spScreenTexture->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  return true;
}

NiRenderedTexture* QdUIModel::RenderedTexture() const { return m_spTexture; }

NiScreenTexture* QdUIModel::GetScreenTexture() const { return m_spScreenTexture; }

void QdUIModel::SetCamera(NiCamera* pkCamera) { m_spCamera = pkCamera; }

// Bounds of 0 would collapse the view: zooming waits until both are set.
void QdUIModel::SetOrthoZoomMinMax(float fMinimum, float fMaximum) {
  m_fZoomMin = fMinimum;
  m_fZoomMax = fMaximum;
}

// The upper bound is applied last. With bounds 0.5 and 2, a zoom of 1.9 and a step of 0.3 give
// 2.2, which is cut to 2.
void QdUIModel::Zoom(float fStep) { m_fOrthoZoom = std::min(std::max(m_fOrthoZoom + fStep, m_fZoomMin), m_fZoomMax); }

NiActorManager* QdUIModel::GetActor(const std::string& kName) const {
  const auto kFound = m_kActors.find(kName);
  return kFound == m_kActors.end() ? nullptr : static_cast<NiActorManager*>(kFound->second);
}

NiAVObject* QdUIModel::ActorRoot(const std::string& kName) {
  NiActorManager* pkManager = GetActor(kName);
  return pkManager ? pkManager->GetNIFRoot() : nullptr;
}

NiNode* QdUIModel::GetNIF(const std::string& kName) const {
  const auto kFound = m_kNIFs.find(kName);
  return kFound == m_kNIFs.end() ? nullptr : static_cast<NiNode*>(kFound->second);
}

IActor* QdUIModel::GetPlayerActor(const std::string& kName) const {
  const auto kFound = m_kPlayers.find(kName);
  return kFound == m_kPlayers.end() ? nullptr : LiveActor(kFound->second);
}

IActor* QdUIModel::GetPetActor(const std::string& kName) const {
  const auto kFound = m_kPets.find(kName);
  return kFound == m_kPets.end() ? nullptr : LiveActor(kFound->second);
}

// The glow switch is set once the model's property states are pushed down:
// it reaches every geometry through its state.
bool QdUIModel::AddActor(const std::string& kName, NiActorManager* pkManager, bool bClone, bool bGlow) {
  if (kName.empty() || !pkManager) return false;
  // Without a clone the view shares the caller's manager, and the reset below moves the caller's
  // own model to the origin.
  NiPointer<NiActorManager> spManager = bClone ? pkManager->Clone() : NiPointer<NiActorManager>(pkManager);
  if (!spManager || !spManager->GetNIFRoot()) {
    NiLogger(8, "[%s] NiActorManager Add Faild %s\n", "QdUIModel::AddActor", kName.c_str());
    return false;
  }
  // Also fits the camera on the new actor, so the actor added last decides the view.
  ResetModelTransform(spManager->GetNIFRoot(), true);
  QdRenderUtil::SetGlowMapEnable(spManager->GetNIFRoot(), bGlow);
  spManager->Update(0.0f);
  spManager->SetTargetAnimation(IDLE_ANIMATION);
  m_kActors[kName] = spManager;
  // SetTargetAnimation and IsAnimationDone refuse a name without an entry here.
  m_kAnimations[kName] = IDLE_ANIMATION;
  return true;
}

bool QdUIModel::AddActorByID(const std::string& kName, const std::string& kID, bool bGlow) {
  const TiXmlDocument* pkDocument = client::XmlDocumentById(kID);
  if (!pkDocument) return false;
  if (const TiXmlElement* pkPath = FindModelElement(pkDocument->FirstChild(), "KFMPATH")) {
    NiPointer<NiActorManager> spManager(OverlayServices().LoadActorManager(pkPath->GetText() ? pkPath->GetText() : ""));
    // The glow is left off here and set below, once the model's root is known to be there.
    AddActor(kName, spManager, false, false);
  }
  const auto kPairs = TextureReplacements(*pkDocument);
  NiAVObject* pkRoot = ActorRoot(kName);
  if (!pkRoot) {
    NiLogger(8, "[%s] Nif Add Faild Name :%s ID : %s \n", "QdUIModel::AddActorByID", kName.c_str(), kID.c_str());
    return false;
  }
  QdRenderUtil::SetGlowMapEnable(pkRoot, bGlow);
  if (!kPairs.empty() && IWorld::GetCurrent()) ReplaceModelTextures(pkRoot, kPairs);
  return true;
}

bool QdUIModel::AddNIF(const std::string& kName, NiNode* pkNode, bool bClone, bool bFit, bool bGlow) {
  if (kName.empty() || !pkNode) return false;
  NiPointer<NiNode> spNode = bClone ? NiDynamicCast<NiNode>(pkNode->Clone()) : pkNode;
  if (!spNode) {
    NiLogger(8, "[%s] Nif Add Faild %s\n", "QdUIModel::AddNIF", kName.c_str());
    return false;
  }
  // The reset comes before the glow switch, as it pushes the property states down to the
  // geometries that the switch reaches.
  ResetModelTransform(spNode, bFit);
  QdRenderUtil::SetGlowMapEnable(spNode, bGlow);
  NiTimeController::StartAnimations(spNode, 0.0f);
  // A node already held under the name is replaced.
  m_kNIFs[kName] = spNode;
  return true;
}

bool QdUIModel::AddPlayerActor(const std::string& kName, IActor* pkSource, bool bCreateCopy, bool bFit) {
  return AddActorCopy(m_kPlayers, kName, pkSource, bCreateCopy, bFit, false);
}

bool QdUIModel::AddPetActor(const std::string& kName, IActor* pkSource, bool bCreateCopy, bool bFit) {
  return AddActorCopy(m_kPets, kName, pkSource, bCreateCopy, bFit, true);
}

// A copy is the view's own (a pet copy is not advanced with the world); a
// world actor only lent to the view is drawn as it stands.
bool QdUIModel::AddActorCopy(std::map<std::string, ActorSlot>& kTable, const std::string& kName, IActor* pkSource,
                             bool bCreateCopy, bool bFit, bool bPet) {
  // Makes the entry when the name is new, so a failure further down has to deal with an entry that
  // already exists.
  ActorSlot& kSlot = kTable[kName];
  if (bCreateCopy) {
    IActor* pkCopy = pkSource ? OverlayServices().CopyActorForView(*pkSource, bPet) : nullptr;
    if (!pkCopy && bPet) {
      // A failed pet copy leaves no entry, whereas a failed player copy leaves one with a null
      // actor, which LiveActor answers as absent. The slot reference is dead after the erase,
      // hence the return at once.
      kTable.erase(kName);
      return false;
    }
    kSlot = ActorSlot{pkCopy, !bPet, true, pkCopy ? pkCopy->GetPilotGuid() : Kt::GUID()};
  } else {
    kSlot = ActorSlot{pkSource, false, false, pkSource ? pkSource->GetPilotGuid() : Kt::GUID()};
  }
  if (!kSlot.actor) return false;
  // Only a copy is moved and fitted. A lent actor keeps its place in the world, and the camera
  // stays where it was.
  if (kSlot.madeHere) {
    kSlot.actor->SetPosition(NiPoint3(0, 0, 0));
    NiAVObject* pkRoot = OverlayServices().ActorRoot(*kSlot.actor);
    StandAtOrigin(pkRoot);
    ResetModelTransform(pkRoot, bFit);
  }
  return true;
}

// An actor its world has removed since is gone with its pilot.
IActor* QdUIModel::LiveActor(const ActorSlot& kSlot) {
  // The stored pointer may be stale, so it is only compared and never followed until the guid has
  // led to the same actor.
  return kSlot.actor && OverlayServices().FindActor(kSlot.guid) == kSlot.actor ? kSlot.actor : nullptr;
}

// Answers true for an unknown name too. The entry in m_kAnimations stays, but its readers ask for
// the manager first, and adding the name again overwrites it.
bool QdUIModel::DelActor(const std::string& kName) {
  m_kActors.erase(kName);
  return true;
}

bool QdUIModel::DelNIF(const std::string& kName) {
  m_kNIFs.erase(kName);
  return true;
}

bool QdUIModel::DelSlot(std::map<std::string, ActorSlot>& kTable, const std::string& kName) {
  const auto kFound = kTable.find(kName);
  if (kFound == kTable.end()) return false;
  const ActorSlot& kSlot = kFound->second;
  // A lent actor belongs to the world and is left there. The removal goes by guid because the
  // actor itself may already be gone.
  if (kSlot.actor && kSlot.madeHere && IWorld::GetCurrent()) OverlayServices().RemoveFromWorld(kSlot.guid);
  // The name passed in may be this entry's own key, as it is when Clear calls, so it must not be
  // read after this.
  kTable.erase(kFound);
  return true;
}

bool QdUIModel::DelPlayerActor(const std::string& kName) { return DelSlot(m_kPlayers, kName); }

bool QdUIModel::DelPetActor(const std::string& kName) { return DelSlot(m_kPets, kName); }

void QdUIModel::Clear() {
  m_kActors.clear();
  m_kNIFs.clear();
  while (!m_kPlayers.empty()) DelSlot(m_kPlayers, m_kPlayers.begin()->first);
  while (!m_kPets.empty()) DelSlot(m_kPets, m_kPets.begin()->first);
}

bool QdUIModel::SetTargetAnimation(const std::string& kName, int32_t iSequence) {
  NiActorManager* pkManager = GetActor(kName);
  const auto kAnimation = m_kAnimations.find(kName);
  if (!pkManager || kAnimation == m_kAnimations.end()) return false;
  // The manager is reset and brought to time 0 before the new target is set, so the sequence does
  // not start out of the old one's state.
  pkManager->Reset();
  pkManager->Update(0.0f);
  pkManager->SetTargetAnimation(static_cast<uint32_t>(iSequence));
  kAnimation->second = iSequence;
  return true;
}

// Tells whether the sequence last asked for has played out. It is false for an unknown name, a
// missing sequence or a looping one, which has no end.
bool QdUIModel::IsAnimationDone(const std::string& kName) {
  NiActorManager* pkManager = GetActor(kName);
  const auto kAnimation = m_kAnimations.find(kName);
  if (!pkManager || kAnimation == m_kAnimations.end()) return false;
  const auto uiSequence = static_cast<uint32_t>(kAnimation->second);
  NiControllerSequence* pkSequence = pkManager->GetSequence(uiSequence);
  if (!pkSequence || pkSequence->GetCycleType() == NiControllerSequence::LOOP) return false;
  const float fEnd = pkManager->GetNextEventTime(NiActorManager::END_OF_SEQUENCE, uiSequence);
  // While the sequence still has an end ahead of it, the manager gives that time. Once none is
  // left it answers INVALID_TIME. The target must also still be the recorded sequence.
  return pkManager->GetTargetAnimation() == uiSequence && fEnd == NiActorManager::INVALID_TIME;
}

void QdUIModel::StartNIFAnimation(const std::string& kName) {
  if (NiNode* pkNode = GetNIF(kName)) NiTimeController::StartAnimations(pkNode, 0.0f);
}

bool QdUIModel::DoPetAction(const std::string& kName, const std::string& kAction) {
  IActor* pkPet = GetPetActor(kName);
  return pkPet && OverlayServices().StartActorAction(*pkPet, kAction);
}

// Follows the first ACTOR, WORLDOBJECT, SLOT and ITEM down the definition, then looks through that
// item and its siblings for the NAME. The answer 0 also stands for a missing document, item or
// ANIMATION, so callers cannot tell these from sequence 0.
int32_t QdUIModel::GetSlotAnimation(const std::string& kID, const std::string& kSlot) {
  const TiXmlDocument* pkDocument = client::XmlDocumentById(kID);
  const TiXmlElement* pkItem = pkDocument ? pkDocument->FirstChildElement("ACTOR") : nullptr;
  for (const char* pcStep : {"WORLDOBJECT", "SLOT", "ITEM"}) pkItem = pkItem ? pkItem->FirstChildElement(pcStep) : nullptr;
  for (; pkItem; pkItem = pkItem->NextSiblingElement()) {
    const char* pcName = pkItem->Attribute("NAME");
    const char* pcAnimation = pkItem->Attribute("ANIMATION");
    if (pcName && kSlot == pcName) return pcAnimation ? std::atoi(pcAnimation) : 0;
  }
  return 0;
}

void QdUIModel::SetActorVisible(const std::string& kName, bool bVisible) {
  // Removing first keeps a name in the list at most once. The list holds names and not models, so
  // a name can be hidden before its model is added and stays hidden after the model is deleted.
  m_kHiddenActors.remove(kName);
  if (!bVisible) m_kHiddenActors.push_back(kName);
}

void QdUIModel::SetModelVisible(const std::string& kName, bool bVisible) {
  m_kHiddenNIFs.remove(kName);
  if (!bVisible) m_kHiddenNIFs.push_back(kName);
}

bool QdUIModel::IsHidden(const std::list<std::string>& kHidden, const std::string& kName) const {
  return std::find(kHidden.begin(), kHidden.end(), kName) != kHidden.end();
}

void QdUIModel::SetAutoRotate(bool bOn, float x, float y, float z) {
  m_bAutoRotate = bOn;
  m_kAutoSpeeds = NiPoint3(x, y, z);
}

// Turns all models held here by the given degrees, while lent actors keep their heading. An
// argument of 0 leaves its axis out, and a limit holds the summed angle between minus and plus
// that limit.
void QdUIModel::Rotate(float x, float y, float z) {
  const float afArgs[3] = {x, y, z};
  float* afAngles[3] = {&m_kAngles.x, &m_kAngles.y, &m_kAngles.z};
  const float afLimits[3] = {m_kLimits.x, m_kLimits.y, m_kLimits.z};
  NiMatrix3 kTurn;
  kTurn.MakeIdentity();
  bool bTurned = false;
  for (int i = 0; i < 3; ++i) {
    if (afArgs[i] == 0.0f) continue;
    // An axis without a limit turns freely and leaves its angle as it is,
    // so a limit set later counts from there, not from the free turns.
    float& fAngle = *afAngles[i];
    const float fLimit = afLimits[i];
    float fStep = afArgs[i];
    if (fLimit != 0.0f) {
      fAngle += afArgs[i];
      if (fAngle < -fLimit) {
        // Only the part up to the limit is turned. With a limit of 30, an angle of -25 and a step
        // of -10, the sum is -35, so the step becomes -5 and the angle -30.
        fStep = afArgs[i] - (fAngle + fLimit);
        fAngle = -fLimit;
      } else if (fAngle > fLimit) {
        fStep = afArgs[i] - (fAngle - fLimit);
        fAngle = fLimit;
      }
    }
    // The last axis turned is the one applied.
    kTurn = AxisTurn(i, fStep);
    bTurned = true;
  }
  if (!bTurned) return;
  auto kTurnNode = [&kTurn](NiAVObject* pkNode) {
    if (!pkNode) return;
    // The turn is multiplied in front of the present rotation, so it goes about the fixed axes and
    // not about the model's own, already turned ones.
    pkNode->SetRotate(kTurn * pkNode->GetWorldTransform().m_Rotate);
    pkNode->Update(0.0f);
  };
  for (auto& kEntry : m_kActors) kTurnNode(kEntry.second->GetNIFRoot());
  for (auto& kEntry : m_kNIFs) kTurnNode(kEntry.second);
  for (auto* pkTable : {&m_kPlayers, &m_kPets})
    for (auto& kEntry : *pkTable)
      if (IActor* pkActor = LiveActor(kEntry.second); pkActor && kEntry.second.madeHere)
        OverlayServices().TurnActorInView(*pkActor, kTurn);
}

// The actor's own move waits for its next update, and the camera is fitted
// on the copy before that: the node holding its model goes there at once.
void QdUIModel::StandAtOrigin(NiAVObject* pkRoot) {
  NiNode* pkHolder = pkRoot != nullptr ? pkRoot->GetParent() : nullptr;
  if (pkHolder == nullptr) return;
  pkHolder->SetTranslate(NiPoint3(0, 0, 0));
  pkHolder->Update(0.0f, false);
}

// Puts the model at its parent's origin without rotation. The update has to precede the fitting,
// since the bound is measured with world transforms.
void QdUIModel::ResetModelTransform(NiAVObject* pkNode, bool bFit) {
  if (!pkNode) return;
  pkNode->SetTranslate(NiPoint3(0, 0, 0));
  NiMatrix3 kIdentity;
  kIdentity.MakeIdentity();
  pkNode->SetRotate(kIdentity);
  pkNode->UpdateProperties();
  pkNode->UpdateEffects();
  pkNode->Update(0.0f);
  if (bFit) PlaceCamera(pkNode, NiPoint3(0.5f, -1.5f, 1.0f), NiPoint3(0, 0, 0));
}

// Stands the camera at the direction times the model's radius, counted from the world origin, and
// looks at the model with z up. A radius of 10 and the direction (0.5, -1.5, 1) give (5, -15, 10).
// Both node and camera must be there.
void QdUIModel::PlaceCamera(NiAVObject* pkNode, const NiPoint3& kDirection, const NiPoint3& kOffset) {
  const float r = ModelBound(pkNode).m_fRadius;
  m_spCamera->SetTranslate(kDirection * r);
  m_spCamera->Update(0.0f);
  m_spCamera->LookAtWorldPoint(pkNode->GetWorldTranslate() + kOffset, NiPoint3(0, 0, 1));
  m_spCamera->Update(0.0f);
  // The turn limits count from this new view on.
  m_kAngles = NiPoint3(0, 0, 0);
}

// Measures the sphere around a model in world space from the vertices of its geometries, merging
// the children's spheres up the tree. The world transforms must be up to date.
NiBound QdUIModel::ModelBound(NiAVObject* pkObject) {
  NiBound kBound;
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    NiGeometryData* pkData = pkGeometry->GetModelData();
    NiBound kModel;
    if (pkData) kModel.ComputeFromData(pkData->GetVertexCount(), pkData->GetVertices());
    kBound.Update(kModel, pkGeometry->GetWorldTransform());
    return kBound;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  bool bFirst = true;
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i) {
    const NiBound kChild = ModelBound(pkNode->GetAt(i));
    // Empty branches have no radius. Merging them would stretch the sphere towards a point where
    // nothing is drawn.
    if (kChild.m_fRadius <= 0.0f) continue;
    // The first real child replaces the default bound instead of being merged with it, for the
    // same reason.
    if (bFirst) kBound = kChild;
    else kBound.Merge(kChild);
    bFirst = false;
  }
  return kBound;
}

// Moves the plain node models along the camera's line of sight, away from the camera for a
// positive distance. Actors, players and pets stay in place.
void QdUIModel::ShiftModel(float fDistance) {
  if (!m_spCamera) return;
  const NiPoint3 kStep = m_spCamera->GetWorldDirection() * fDistance;
  for (auto& [kName, spNode] : m_kNIFs) {
    if (!spNode) continue;
    spNode->SetTranslate(spNode->GetTranslate() + kStep);
    spNode->Update(0.0f);
  }
}

void QdUIModel::FitCamera(NiAVObject* pkNode, const FitSettings& kSettings, float fZoom) {
  if (!pkNode || !m_spCamera) return;
  m_kFit = kSettings;
  const NiBound kBound = ModelBound(pkNode);
  // The size setting is a margin added to the radius. The settings kept in m_kFit hold the sum,
  // not the margin the caller gave.
  const float s = kBound.m_fRadius + kSettings.size;
  m_kFit.size = s;
  NiViewFrustum kFrustum = m_spCamera->GetViewFrustum();
  const float fAspect = static_cast<float>(m_iWidth) / static_cast<float>(m_iHeight);
  if (kFrustum.m_bOrtho) {
    // The view is 2.2 radii high, a little more than the model's diameter. With s = 50 in a 200 x
    // 100 view, d is 110 and e is 220; centres of 0.5 then give -110 to 110 across and -55 to 55
    // upwards. The zoom argument has no part in this branch.
    const float d = s * 2.2f, e = d * fAspect;
    kFrustum.m_fLeft = -e * kSettings.centreX;
    kFrustum.m_fRight = (1 - kSettings.centreX) * e;
    kFrustum.m_fTop = d * kSettings.centreY;
    kFrustum.m_fBottom = -(1 - kSettings.centreY) * d;
    kFrustum.m_fNear = 1.0f;
    kFrustum.m_fFar = 10000.0f;
    m_spCamera->SetViewFrustum(kFrustum);
    // Mode 1 takes the height of the model's own origin, mode 2 a height of s, and any other mode
    // 0.
    const float z = kSettings.mode == 1 ? pkNode->GetWorldTranslate().z : kSettings.mode == 2 ? s : 0.0f;
    m_spCamera->SetTranslate(NiPoint3(0, -3 * s, z));
  } else {
    const float t = 0.57735f;
    // The shorter side of the picture gets t and the longer one proportionally more: 200 x 100
    // gives 1.1547 by 0.57735, and 100 x 200 the reverse. A larger zoom widens the view, so the
    // model looks smaller.
    const float fHorizontal = (m_iWidth > m_iHeight ? t * fAspect : t) * fZoom;
    const float fVertical = (m_iWidth > m_iHeight ? t : t / fAspect) * fZoom;
    kFrustum.m_fLeft = -fHorizontal * kSettings.centreX;
    kFrustum.m_fRight = (1 - kSettings.centreX) * fHorizontal;
    kFrustum.m_fTop = fVertical * kSettings.centreY;
    kFrustum.m_fBottom = -(1 - kSettings.centreY) * fVertical;
    kFrustum.m_fNear = 0.01f;
    const NiPoint3& c = kBound.m_kCenter;
    const NiPoint3 kPlace(c.x, c.y - 2 * s, c.z);
    // Reaches well behind the model: a radius of 10 and a margin of 2 give s = 12, a distance of
    // 24 and a far plane at 64. The 5 below serves a model without any extent, where this would be
    // 0.
    const float fFar = 4 * kBound.m_fRadius + (kPlace - c).Length();
    kFrustum.m_fFar = fFar > 0.0f ? fFar : 5.0f;
    kFrustum.m_bOrtho = false;
    m_spCamera->SetViewFrustum(kFrustum);
    m_spCamera->Update(0.0f);
    m_spCamera->SetTranslate(kPlace);
  }
  m_spCamera->Update(0.0f);
  // The camera aims at the model's origin and not at the centre of its bound, so it may tilt when
  // the two differ.
  m_spCamera->LookAtWorldPoint(pkNode->GetWorldTranslate(), NiPoint3(0, 0, 1));
  m_spCamera->Update(0.0f);
  m_kAngles = NiPoint3(0, 0, 0);
}

bool QdUIModel::Update(float fAccumTime, float fFrameTime) {
  if (!m_bUpdateEnabled) return true;
  // The speeds are degrees per call, not per second, so the turning follows the frame rate.
  if (m_bAutoRotate) Rotate(m_kAutoSpeeds.x, m_kAutoSpeeds.y, m_kAutoSpeeds.z);
  for (auto& kEntry : m_kActors) {
    // A hidden model is not advanced either, which saves its update.
    if (IsHidden(m_kHiddenActors, kEntry.first)) continue;
    if (NiAVObject* pkRoot = kEntry.second->GetNIFRoot()) pkRoot->Update(fAccumTime);
    kEntry.second->Update(fAccumTime);
  }
  for (auto& kEntry : m_kNIFs)
    if (!IsHidden(m_kHiddenNIFs, kEntry.first)) kEntry.second->Update(fAccumTime);
  IWorld* pkWorld = IWorld::GetCurrent();
  for (auto* pkTable : {&m_kPlayers, &m_kPets})
    for (auto& kEntry : *pkTable)
      if (IActor* pkActor = LiveActor(kEntry.second); pkWorld && kEntry.second.owns && pkActor)
        OverlayServices().UpdateActorInView(*pkActor, pkWorld->GetAccumTime(), fFrameTime);
  return true;
}

void QdUIModel::DrawSlots(const std::map<std::string, ActorSlot>& kTable, bool bPets) {
  for (const auto& kEntry : kTable) {
    IActor* pkActor = LiveActor(kEntry.second);
    if (!pkActor) continue;
    // The view's copies stand in the world but stay hidden there, so they are shown just for this
    // drawing. A lent actor keeps its own visibility.
    if (kEntry.second.madeHere) pkActor->SetHide(false);
    OverlayServices().DrawActorInView(*pkActor, m_spCamera, bPets);
    if (kEntry.second.madeHere) pkActor->SetHide(true);
  }
}

// A render called outside the frame makes its own, which it ends without
// presenting: the picture on screen waits for the frame's own present.
int32_t QdUIModel::Render(QdRenderer* pkRenderer, const POINT2& kPosition) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!m_spScreenTexture || !pkEngine || !m_spTarget) return 0;
  IWorld* pkWorld = IWorld::GetCurrent();
  const bool bSpotLight = pkWorld && pkWorld->IsSpotLightOn();
  // The world's spot light must not fall on the view's models. It is switched on again at the end,
  // if it was on.
  if (bSpotLight) pkWorld->SetSpotLight(false);
  m_spScreenTexture->RemoveAllScreenRects();
  // The rectangle takes top before left, hence y first. It is where Draw will place the picture.
  m_spScreenTexture->AddScreenRect(static_cast<int16_t>(kPosition.y), static_cast<int16_t>(kPosition.x),
                                   static_cast<uint16_t>(m_iWidth), static_cast<uint16_t>(m_iHeight), 0, 0,
                                   NiColorA(1, 1, 1, 1));
  m_spScreenTexture->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  NiPointer<NiRenderTargetGroup> spPrevious = pkEngine->GetRenderTargetGroupInUse();
  const bool bOwnFrame = !spPrevious && pkEngine->BeginFrame();
  // The group in use has to be ended before the view's own can begin, and it is taken up again
  // afterwards. The pointer held in spPrevious keeps it alive meanwhile.
  if (spPrevious) pkEngine->EndUsingRenderTargetGroup();
  // An alpha of 0 keeps the picture see-through where no model covers it. The background goes back
  // to an alpha of 1 after the models are drawn.
  pkEngine->SetBackgroundColor(NiColorA(0.5f, 0.5f, 0.5f, 0.0f));
  if (pkEngine->BeginUsingRenderTargetGroup(m_spTarget, 7)) {
    for (auto& kEntry : m_kActors)
      if (!IsHidden(m_kHiddenActors, kEntry.first)) CullAndDrawModel(pkRenderer, m_spCamera, kEntry.second->GetNIFRoot());
    for (auto& kEntry : m_kNIFs)
      if (!IsHidden(m_kHiddenNIFs, kEntry.first)) CullAndDrawModel(pkRenderer, m_spCamera, kEntry.second);
    DrawSlots(m_kPlayers, false);
    DrawSlots(m_kPets, true);
    pkEngine->EndUsingRenderTargetGroup();
  }
  pkEngine->SetBackgroundColor(NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
  if (spPrevious) pkEngine->BeginUsingRenderTargetGroup(spPrevious, 0);
  if (bOwnFrame) {
    pkEngine->EndFrame();
    pkEngine->DisplayFrame();
  }
  if (bSpotLight) pkWorld->SetSpotLight(true);
  return 1;
}

void QdUIModel::Draw(QdRenderer* pkContext) {
  if (!pkContext || !m_spScreenTexture) return;
  // New renderer data means that the picture drawn earlier is not in it, so the models are
  // rendered once more before the texture is shown.
  if (m_spTexture && m_spTexture->GetRendererData() != m_pvRendererData) {
    m_pvRendererData = m_spTexture->GetRendererData();
    // Copied and not referenced, because Render removes all rectangles before it adds the new one
    // at the same place.
    const NiScreenTexture::ScreenRect kRect =
        m_spScreenTexture->GetNumScreenRects() ? m_spScreenTexture->GetScreenRect(0) : NiScreenTexture::ScreenRect();
    Render(pkContext, POINT2(kRect.m_sPixLeft, kRect.m_sPixTop));
  }
  Qd2DString::DrawToRenderer(pkContext, m_spScreenTexture, 0, Qd2DString::DrawInfo());
}
