#pragma once
// Fades whole scene subtrees in or out over a span of world time by driving
// the material alpha of their geometry. While a piece fades, its alpha
// property is replaced by a blending one of sort key 1 so that it draws in
// the sorted pass; the previous property comes back when the fade ends.
// Kept nodes go to the world's faded-out or faded-in list at the end, the
// others to deferred deletion. Nothing happens while no world is loaded.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "engine/system/NiPointer.h"

class NiAlphaProperty;
class NiAVObject;
class NiCamera;
class NiGeometry;
class NiVisibleArray;
class QdRenderer;

class QdAVObjectAlphaProcessManager {
 public:
  enum Direction : uint8_t { FADE_IN = 0, FADE_OUT = 1 };
  using NodeList = std::vector<NiPointer<NiAVObject>>;

  QdAVObjectAlphaProcessManager() = default;
  virtual ~QdAVObjectAlphaProcessManager();
  QdAVObjectAlphaProcessManager(const QdAVObjectAlphaProcessManager&) = delete;
  QdAVObjectAlphaProcessManager& operator=(const QdAVObjectAlphaProcessManager&) = delete;

  // With retarget, a running fade of the node the other way turns round
  // from now instead of a second fade starting.
  void AddFade(NiAVObject* pkNode, float fDuration, uint8_t byDirection, bool bKeep, bool bRetarget, bool bDetach);
  virtual void Update(float fTime, float fFrameTime);
  // Hands the effect instances being faded to the open accumulation,
  // culled through the array.
  virtual void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, NiVisibleArray& kVisible);
  // Ends every fade at once: kept nodes take their end alpha and go to
  // the world's lists, the others to deferred deletion. The lists are
  // forgotten.
  void Clear();
  void SetFadedOutList(NodeList* pkList) { m_pkFadedOut = pkList; }
  void SetFadedInList(NodeList* pkList) { m_pkFadedIn = pkList; }

  size_t GetFadeCount() const { return m_kFades.size(); }

 private:
  struct Fade {
    NiPointer<NiAVObject> spNode;
    float fStart;
    float fCurrent;
    float fEnd;
    uint8_t byDirection;
    bool bKeep;
    bool bDetach;
  };

  void PrepareAlpha(NiAVObject* pkObject);
  void PrepareGeometry(NiGeometry& kGeometry);
  void SetAlpha(NiAVObject* pkObject, float fAlpha, uint8_t byDirection, bool bForce);
  void LowerTestRef(NiGeometry& kGeometry, float fAlpha);
  void RestoreAlpha(NiAVObject* pkObject);
  // True when the fade ended and its record is to go.
  bool UpdateFade(Fade& kFade, float fNow, float fTime, float fFrameTime);
  void EndFade(Fade& kFade);

  std::list<Fade> m_kFades;
  NodeList* m_pkFadedOut = nullptr;
  NodeList* m_pkFadedIn = nullptr;
  // Per fading geometry: the property it had (null for none) and the one
  // the manager gave it.
  struct SavedAlpha {
    NiPointer<NiAlphaProperty> spOriginal;
    NiPointer<NiAlphaProperty> spFading;
  };
  std::map<NiPointer<NiGeometry>, SavedAlpha> m_kSavedAlpha;
};
