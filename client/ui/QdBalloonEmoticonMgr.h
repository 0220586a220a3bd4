#pragma once
// Small frame animations over actors' heads (an emoticon a player sends):
// each emoticon of "ui/BalloonEmoticon.XML" is an image of equal cells, a
// list of frames (cell and delay) and a loop count. At most one runs per
// actor; they advance in the UI scene's update and are drawn after the
// mark balloons. Finished animations are deleted after the drawing pass.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

class IActor;
class QdRenderer;
class TiXmlElement;

namespace Kt {
class Stream;
}

class QdBalloonEmoticonMgr {
 public:
  static constexpr const char* FILE_NAME = "ui/BalloonEmoticon.XML";
  static constexpr float MAX_DISTANCE = 1000.0f;

  struct BalloonEmoticonFrame {
    int16_t cell = 0;
    float delay = 0.0f;  // seconds
  };
  struct BalloonEmoticonDef {
    int32_t id = 0;
    // Cells per row of the image.
    int32_t columns = 2;
    // 0 plays once, -1 loops for ever, n > 0 plays n passes.
    int32_t loopCount = 0;
    POINT2 frameSize;
    std::string imagePath;
    std::vector<BalloonEmoticonFrame> frames;
    NiPointer<NiScreenTexture> image;
  };
  struct BalloonEmoticonPlay {
    struct Step {
      float start = 0.0f;
      float last = 0.0f;
      const BalloonEmoticonFrame* frame = nullptr;
    };
    int32_t finishedFrames = 0;
    const BalloonEmoticonDef* def = nullptr;
    // The front step is the frame on show.
    std::list<Step> queue;
  };

  static QdBalloonEmoticonMgr& Instance();

  QdBalloonEmoticonMgr() = default;
  ~QdBalloonEmoticonMgr() { Clear(); }
  QdBalloonEmoticonMgr(const QdBalloonEmoticonMgr&) = delete;
  QdBalloonEmoticonMgr& operator=(const QdBalloonEmoticonMgr&) = delete;

  // Reads the file; an emoticon that fails (a size that is not two
  // numbers, a cell count per row below 1, a missing image, a repeated ID)
  // drops the rest of its group. Ready once the file was read.
  bool Load();
  void Clear();
  bool Reload();
  // Emoticon ID over the actor, replacing the one it shows.
  void Add(IActor* pkActor, int32_t iID);
  // The application clock in seconds.
  void UpdateAll(float fTime, float fFrameTime);
  void DrawAll(QdRenderer* pkRenderer);
  void HideAll();
  // Every animation over an actor goes, the definitions stay: the actors
  // of a lost connection are gone.
  void ReleasePlays();
  // The script switch "BalloonEmoticonSwitch": hidden animations neither
  // draw nor advance.
  void SetHidden(bool bHidden) { m_bHidden = bHidden; }
  bool IsHidden() const { return m_bHidden; }
  bool IsReady() const { return m_bReady; }

  const std::map<int32_t, BalloonEmoticonDef>& Definitions() const { return m_kDefs; }
  const BalloonEmoticonPlay* FindPlay(const Kt::GUID& kActor) const;

 private:
  bool ParseEmoticon(const TiXmlElement& kElement);
  // False when the animation has ended.
  bool Advance(BalloonEmoticonPlay& kPlay, float fTime) const;
  void DrawPlay(QdRenderer* pkRenderer, IActor& kActor, const BalloonEmoticonPlay& kPlay) const;
  void DeleteGarbage();

  bool m_bHidden = false;
  std::map<int32_t, BalloonEmoticonDef> m_kDefs;
  std::map<Kt::GUID, std::unique_ptr<BalloonEmoticonPlay>> m_kPlays;
  std::list<std::unique_ptr<BalloonEmoticonPlay>> m_kGarbage;
  bool m_bReady = false;
};

// The emoticon notification: actor GUID, kind byte, emoticon ID. Kind 1
// makes the actor perform the emotion; kind 2 starts the balloon emoticon
// over the actor when the manager is ready. False for a message too short
// for its fields.
bool OnEmoticonNotify(Kt::Stream& kMessage);
