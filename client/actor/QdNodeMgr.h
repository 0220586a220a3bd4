#pragma once
// The manager of one kind of screen balloon over actors (party, expedition,
// personal-shop and mark balloons): it owns the live balloons in creation
// order, makes and frees them through its counting pool, draws them all
// after the scene with the world's camera and offers them the mouse.
// Actors find their own balloon of the kind through the manager, so a
// release of every balloon (map change, shut-down) leaves none dangling.
#include <algorithm>
#include <list>
#include <string>

#include "base/memory/TObjectPool.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/ClientServices.h"

class IActor;
class NiCamera;

template <class T, class Renderer, class Input>
class QdNodeMgr {
 public:
  // The node class's name as the assertion lines give it ("QdPartyBalloon").
  explicit QdNodeMgr(const char* pcNodeClass)
      : m_kFunctionPrefix(std::string("QdNodeMgr<class ") + pcNodeClass + ",class QdRenderer,class QdInput>::") {
    QdNodeMgr::Clear();
  }
  QdNodeMgr(const QdNodeMgr&) = delete;
  QdNodeMgr& operator=(const QdNodeMgr&) = delete;
  virtual ~QdNodeMgr() { QdNodeMgr::Clear(); }

  // Every node with the renderer and the world's current camera; nothing
  // without a world, a camera or nodes.
  virtual void Draw(Renderer* pkRenderer, float /*fFrameTime*/) {
    IWorld* pkWorld = IWorld::GetCurrent();
    NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
    if (!pkCamera || m_kNodes.empty()) return;
    for (T* pkNode : m_kNodes) pkNode->Draw(pkRenderer, pkCamera);
  }
  // True when a node took the input.
  virtual bool ProcessInput(const Input& /*kInput*/) { return false; }
  // Makes the kind's images resident.
  virtual void PrepareResources() {}
  virtual void Clear() {
    for (T* pkNode : m_kNodes) m_kPool.Delete(pkNode);
    m_kNodes.clear();
  }

  // A new node at the end of the list; null (logged) when the pool gives none.
  T* CreateNode() {
    T* pkNode = m_kPool.New();
    if (!pkNode) {
      client::AssertLine((m_kFunctionPrefix + "CreateNode").c_str(), __LINE__, "pkNewNode && __FUNCTIONW__");
      return nullptr;
    }
    m_kNodes.push_back(pkNode);
    return pkNode;
  }
  // Frees a node of this manager; a foreign pointer is logged and left
  // alone. The caller's pointer is null afterwards.
  void DestroyNode(T*& pkNode) {
    if (!pkNode) return;
    const auto kFound = std::find(m_kNodes.begin(), m_kNodes.end(), pkNode);
    if (kFound == m_kNodes.end()) {
      client::AssertLine((m_kFunctionPrefix + "DestroyNode").c_str(), __LINE__,
                         "0 && pkNode && \"Can't find this pointer\"");
      pkNode = nullptr;
      return;
    }
    m_kNodes.erase(kFound);
    m_kPool.Delete(pkNode);
  }

  // The node bound to the actor; null when it has none.
  T* FindNodeOf(const IActor* pkActor) const {
    for (T* pkNode : m_kNodes)
      if (pkNode->GetActor() == pkActor) return pkNode;
    return nullptr;
  }

  const std::list<T*>& Nodes() const { return m_kNodes; }
  const Kt::TObjectPool<T>& Pool() const { return m_kPool; }

 protected:
  std::list<T*>& MutableNodes() { return m_kNodes; }

 private:
  std::string m_kFunctionPrefix;
  std::list<T*> m_kNodes;
  Kt::TObjectPool<T> m_kPool;
};
