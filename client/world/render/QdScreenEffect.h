#pragma once
// Textures shown at points of the screen over the picture, each until its
// duration has passed or its owner kills it by identifier (the status
// effects of the player show theirs this way). All effects of one texture
// are one screen texture's rectangles. Any thread may kill effects; the
// interface scene updates and draws them.
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

class QdRenderer;

namespace ScreenEffect {

class QdScreenEffect {
 public:
  static QdScreenEffect& GetInstance();

  QdScreenEffect() = default;
  virtual ~QdScreenEffect();
  QdScreenEffect(const QdScreenEffect&) = delete;
  QdScreenEffect& operator=(const QdScreenEffect&) = delete;

  // Removes ended and killed effects; always true.
  virtual bool Update(float fAccumTime, float fFrameTime);
  virtual void Draw(QdRenderer* pkRenderer);
  // The texture's rectangle centred at (x, y), fractions of the screen from
  // the bottom left, for uiDuration milliseconds; nothing when the texture
  // does not load or nothing of it is on the screen.
  virtual void AddEffect(const std::string& kPath, float x, float y, int32_t iID, uint32_t uiDuration,
                         uint32_t uiFadeTime);
  // The effects of the identifier go at the next update.
  virtual void KillEffect(int32_t iID);
  virtual void Clear();

  size_t GetEffectCount() const { return m_kEffects.size(); }
  NiScreenTexture* GetScreenTexture(const std::string& kPath) const;

 private:
  struct Effect {
    std::string kPath;
    uint32_t uiRect;
    uint32_t uiStart;
    uint32_t uiDuration;
    uint32_t uiFadeTime;
    int32_t iID;
    bool bKill;
  };

  std::map<std::string, NiPointer<NiScreenTexture>> m_kScreens;
  std::list<Effect> m_kEffects;
  float m_fLastTime = 0.0f;
  std::recursive_mutex m_kLock;
};

}  // namespace ScreenEffect
