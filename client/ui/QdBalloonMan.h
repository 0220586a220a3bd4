#pragma once
// Owns balloons by identity and draws them each frame: one manager of
// screen balloons and one of world balloons; each takes only its kind.
#include <map>
#include <memory>
#include <new>

#include "base/text/GUID.h"
#include "client/ui/QdBalloon.h"
#include "engine/system/NiLogger.h"

class QdBoardBalloon;

class QdBalloonMan {
 public:
  explicit QdBalloonMan(bool bWorldSpace) : m_bWorldSpace(bWorldSpace) {}
  QdBalloonMan(const QdBalloonMan&) = delete;
  QdBalloonMan& operator=(const QdBalloonMan&) = delete;
  ~QdBalloonMan() { Clear(); }

  // A new balloon of the type, kept when its space is this manager's;
  // otherwise it is deleted and out is null.
  template <class T>
  bool CreateNode(T*& pkOut) {
    std::unique_ptr<T> spNode(new (std::nothrow) T);
    pkOut = nullptr;
    if (!spNode) {
      NiLogger(9, "[ASSERT](%s-%d) pOutPointer && __FUNCTIONW__\n", "QdBalloonMan::CreateNode", __LINE__);
      return false;
    }
    // A kind of the other space or a GUID already kept gives no balloon.
    if (spNode->IsWorldSpace() != m_bWorldSpace || !m_kBalloons.emplace(spNode->GetGuid(), spNode.get()).second) {
      return false;
    }
    pkOut = spNode.release();
    return true;
  }
  // Looks the balloon up by its address, never reading it: one the manager
  // freed already (its clearing at shut-down, before the actors that show
  // balloons go) is only forgotten. The caller's pointer is cleared.
  template <class T>
  bool DestroyNode(T*& pkNode) {
    const QdBalloon* pkBalloon = pkNode;
    pkNode = nullptr;
    return pkBalloon != nullptr && RemoveByAddress(pkBalloon);
  }
  bool Remove(const Kt::GUID& kGuid);
  bool RemoveByAddress(const QdBalloon* pkBalloon);
  QdBoardBalloon* FindBoard(const Kt::GUID& kGuid) const;
  void Clear();
  void ExpireAll();
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime);
  void SetVisible(bool bVisible) { m_bVisible = bVisible; }
  bool IsVisible() const { return m_bVisible; }
  size_t Count() const { return m_kBalloons.size(); }

 private:
  std::map<Kt::GUID, QdBalloon*> m_kBalloons;
  bool m_bWorldSpace;
  bool m_bVisible = true;
};

extern QdBalloonMan g_kBalloonMan2D;
extern QdBalloonMan g_kBalloonMan3D;
