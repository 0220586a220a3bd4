#pragma once
// Steps a sprite-sheet animation on one geometry of its effect: the
// geometry's first four texture coordinates show one frame of the sheet
// after another, each for its delay, looping or stopping on the last frame,
// and the effect may jump to random positions around where it started. The
// sheet is described by an XML file; until one was read the processor
// changes nothing. A copy animates the node of its source: every instance
// made from one template writes the template's geometry data, which they
// share.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/world/effects/QdParticleProcessor.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiNode;
class TiXmlElement;

class QdParticleProcessorSpriteAnimation : public QdParticleProcessor {
  NiDeclareTypeRecord

      public :
      // The node it animates: the effect it lives in (which outlives it, so
      // it is not counted).
      explicit QdParticleProcessorSpriteAnimation(NiNode* pkNode);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;
  // Reads a sprite description; false without an element or a node.
  bool ParseXml(const TiXmlElement* pkRoot);

  bool IsReady() const { return m_kSheet.m_bReady; }
  int32_t GetCurrentFrame() const { return m_kPlayback.m_iCurrentFrame; }
  int32_t GetSrcBlendMode() const { return m_kSheet.m_eSrcBlendMode; }
  int32_t GetDestBlendMode() const { return m_kSheet.m_eDestBlendMode; }
  int32_t GetRandomPosType() const { return m_kSheet.m_eRandomPosType; }
  const std::vector<float>& GetFrameDelays() const { return m_kSheet.m_kFrameDelays; }
  NiNode* GetNode() const { return m_pkNode; }

  // The engine value of a blend name; 2 for an unknown name.
  static int32_t BlendModeFromName(const char* pcName);

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  void ReadElement(const TiXmlElement& kElement);
  void ReadFrames(const TiXmlElement& kFrameInfo);
  // Gives textures of the file name to the node's maps that show the source
  // name; true when one was replaced.
  static bool ReplaceTexture(NiNode* pkNode, const std::string& kSourceName, const std::string& kNewPath);
  void ApplySpriteTexturing(const std::string& kGeometryName, const std::string& kTextureName);
  void MoveToRandomPosition(QdParticle& kParticle) const;
  bool ShowFrame();

  // What a sprite description says.
  struct Sheet {
    bool m_bReady = false;
    bool m_bLoop = false;
    int32_t m_iUSubdivision = 0;
    int32_t m_iVSubdivision = 0;
    float m_fFrameWidth = 0.0f;
    float m_fFrameHeight = 0.0f;
    float m_fTextureWidth = 0.0f;
    float m_fTextureHeight = 0.0f;
    float m_fDefaultDelay = 0.0f;
    int32_t m_iMaxFrame = 0;
    float m_fStartDelay = 0.0f;
    bool m_bRandomStartDelay = false;
    std::vector<float> m_kFrameDelays;
    // Per-frame delays of the description; the first for a frame wins.
    std::map<int32_t, float> m_kFrameDelayEntries;
    std::string m_kTextureName;
    std::string m_kSrcTextureName;
    std::string m_kTexturePath;
    std::string m_kGeometryName;
    int32_t m_eSrcBlendMode = 2;
    int32_t m_eDestBlendMode = 7;
    bool m_bAlphaTest = false;
    uint8_t m_ucAlphaTestRef = 0;
    int32_t m_eRandomPosType = 0;
    float m_fRandomPosInterval = 0.0f;
    NiPoint3 m_kRandomPosMin = NiPoint3::ZERO;
    NiPoint3 m_kRandomPosMax = NiPoint3::ZERO;
  };
  // Where the animation stands.
  struct Playback {
    // 0 or less: not started.
    float m_fFrameStartTime = 0.0f;
    int32_t m_iCurrentFrame = 0;
    float m_fRandomPosLastTime = 0.0f;
    NiPoint3 m_kRandomPosBase = NiPoint3::ZERO;
  };

  NiNode* m_pkNode;
  // A copy's hold on the node of its source, which it keeps animating; the
  // effect's own processor holds none (that would keep the effect forever).
  NiPointer<NiNode> m_spNode;
  Sheet m_kSheet;
  Playback m_kPlayback;
};
