/*
 * Owns the state sets and makes their elements. Init fills a factory shared by all managers and
 * has to run before AddMapStateSet, which builds a set with one element of each kind. The
 * program's own manager is also reached by the frame drawers, through a bridge that passes their
 * calls to Instance(). Being the current set is only a number kept here: updates and draws go to
 * every set.
 */
#include "client/world/effects/QdEnvironmentMan.h"

#include <loki/Factory.h>
#include <loki/Singleton.h>

#include <algorithm>
#include <vector>

#include "client/world/effects/QdEnvElementKinds.h"
#include "client/world/effects/QdEnvStateSet.h"
#include "client/world/render/QdEnvironmentDrawing.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"

namespace {

// Never destroyed: its creators live in Loki's small-object allocator,
// which may go first at exit.
using EnvElementFactory =
    Loki::SingletonHolder<Loki::Factory<QdEnvElement, QdEnvElement::ENV_ELEMENT_TYPE, Loki::NullType>,
                          Loki::CreateUsingNew, Loki::NoDestroy>;

// Shared by all managers and not reset, so an id kept from before a Clear finds nothing instead of
// a newer set.
int32_t g_iNextStateSetID = 0;

struct QdEnvElementSnowCreator {
  QdEnvElement* operator()() const { return new QdEnvElementSnow(); }
};
struct QdEnvElementSakuraCreator {
  QdEnvElement* operator()() const { return new QdEnvElementSakura(); }
};
struct QdEnvElementSunflowerCreator {
  QdEnvElement* operator()() const { return new QdEnvElementSunflower(); }
};
struct QdEnvElementIceCreamCreator {
  QdEnvElement* operator()() const { return new QdEnvElementIceCream(); }
};

// The frame drawers' calls, handed on to the manager.
class EnvironmentDrawingBridge : public QdEnvironmentDrawing::Elements {
 public:
  void Clear() override { QdEnvironmentMan::Instance().Clear(); }
  void DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override {
    QdEnvironmentMan::Instance().Draw(QdRenderer::GetRenderer(pkRenderer), pkCamera, fFrameTime);
  }
  void DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override {
    QdEnvironmentMan::Instance().DrawOverlay(QdRenderer::GetRenderer(pkRenderer), pkCamera, fFrameTime);
  }
};

}  // namespace

QdEnvironmentMan& QdEnvironmentMan::Instance() {
  static QdEnvironmentMan kInstance;
  return kInstance;
}

QdEnvironmentMan::QdEnvironmentMan() = default;

QdEnvironmentMan::~QdEnvironmentMan() { Clear(); }

void QdEnvironmentMan::Init() {
  m_iCurrentStateSet = -1;
  auto& kFactory = EnvElementFactory::Instance();
  // Loki keeps the first creator of an id, so a second Init leaves the factory as it was.
  kFactory.Register(QdEnvElement::ENV_ELEMENT_SNOW, QdEnvElementSnowCreator());
  kFactory.Register(QdEnvElement::ENV_ELEMENT_SAKURA, QdEnvElementSakuraCreator());
  kFactory.Register(QdEnvElement::ENV_ELEMENT_SUNFLOWER, QdEnvElementSunflowerCreator());
  kFactory.Register(QdEnvElement::ENV_ELEMENT_ICECREAM, QdEnvElementIceCreamCreator());
  // The bridge always calls Instance(), so another manager must not install it: the drawers would
  // then draw the program's sets, not its own.
  if (this == &Instance()) QdEnvironmentDrawing::Instance().SetElements(std::make_unique<EnvironmentDrawingBridge>());
}

void QdEnvironmentMan::Terminate() {
  // The bridge is taken out before the sets go, so the drawers no longer hold a way in when the
  // manager is emptied.
  if (this == &Instance()) QdEnvironmentDrawing::Instance().SetElements(nullptr);
  Clear();
}

QdEnvElement* QdEnvironmentMan::CreateElement(QdEnvElement::ENV_ELEMENT_TYPE eType) {
  auto& kFactory = EnvElementFactory::Instance();
  const std::vector<QdEnvElement::ENV_ELEMENT_TYPE> kKinds = kFactory.RegisteredIds();
  if (std::find(kKinds.begin(), kKinds.end(), eType) == kKinds.end()) return nullptr;
  // The new element has no owner yet; the caller has to put it into an NiPointer, as
  // AddMapStateSet does.
  return kFactory.CreateObject(eType);
}

int32_t QdEnvironmentMan::AddMapStateSet() {
  const QdEnvElement::ENV_ELEMENT_TYPE aeKinds[] = {QdEnvElement::ENV_ELEMENT_SNOW, QdEnvElement::ENV_ELEMENT_SAKURA,
                                                    QdEnvElement::ENV_ELEMENT_SUNFLOWER,
                                                    QdEnvElement::ENV_ELEMENT_ICECREAM};
  Clear();
  std::vector<NiPointer<QdEnvElement>> kElements;
  // All elements are made before the set is added. If one kind is missing, the vector releases
  // those already made and the manager stays empty, without a half-filled set.
  for (QdEnvElement::ENV_ELEMENT_TYPE eKind : aeKinds) {
    kElements.emplace_back(CreateElement(eKind));
    if (kElements.back() == nullptr) return -1;
  }
  const int32_t iID = AddStateSet();
  QdEnvStateSet* pkSet = FindStateSet(iID);
  for (const NiPointer<QdEnvElement>& spElement : kElements) pkSet->AddElement(spElement);
  // A duration of 0 applies the target inside this call. The new set is not made current here; the
  // caller uses the returned id for that and for later intensity changes.
  pkSet->SetElementIntensity(QdEnvElement::ENV_ELEMENT_SNOW, 0.0f, 0.0f, 0.0f);
  return iID;
}

void QdEnvironmentMan::Clear() {
  m_iCurrentStateSet = -1;
  m_kStateSets.clear();
}

int32_t QdEnvironmentMan::AddStateSet() {
  const int32_t iID = g_iNextStateSetID++;
  // The list holds pointers, so a set found earlier stays where it is when others are added or
  // removed, until it is removed itself or Clear runs.
  m_kStateSets.push_back(std::make_unique<QdEnvStateSet>(iID));
  return iID;
}

QdEnvStateSet* QdEnvironmentMan::FindStateSet(int32_t iID) const {
  for (const std::unique_ptr<QdEnvStateSet>& spSet : m_kStateSets) {
    if (spSet->GetID() == iID) return spSet.get();
  }
  return nullptr;
}

bool QdEnvironmentMan::RemoveStateSet(int32_t iID) {
  // With no current set the number is -1, so asking to remove -1 then also gives false.
  if (iID == m_iCurrentStateSet) return false;
  m_kStateSets.remove_if([iID](const std::unique_ptr<QdEnvStateSet>& spSet) { return spSet->GetID() == iID; });
  return true;
}

bool QdEnvironmentMan::SetCurrentStateSet(int32_t iID, float a, float b) {
  if (iID == m_iCurrentStateSet) return true;
  QdEnvStateSet* pkSet = FindStateSet(iID);
  // With no set current before, TransitionFrom is given null. An unknown id, -1 included, changes
  // nothing, so once a set is current this method cannot go back to having none; Clear does that.
  if (pkSet == nullptr || !pkSet->TransitionFrom(FindStateSet(m_iCurrentStateSet), a, b)) return false;
  m_iCurrentStateSet = iID;
  return true;
}

void QdEnvironmentMan::SetElementIntensity(int32_t iSetID, QdEnvElement::ENV_ELEMENT_TYPE eType, float fTarget,
                                           float fDuration, float fStartTime) {
  if (QdEnvStateSet* pkSet = FindStateSet(iSetID)) pkSet->SetElementIntensity(eType, fTarget, fDuration, fStartTime);
}

void QdEnvironmentMan::Update(NiCamera* pkCamera, float fTime, float fFrameTime) {
  // Sets that are not current are updated too, so their transitions keep running.
  for (const std::unique_ptr<QdEnvStateSet>& spSet : m_kStateSets) spSet->Update(pkCamera, fTime, fFrameTime);
}

void QdEnvironmentMan::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
  for (const std::unique_ptr<QdEnvStateSet>& spSet : m_kStateSets) spSet->Draw(pkRenderer, pkCamera, fTime);
}

void QdEnvironmentMan::DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
  for (const std::unique_ptr<QdEnvStateSet>& spSet : m_kStateSets) spSet->DrawOverlay(pkRenderer, pkCamera, fTime);
}
