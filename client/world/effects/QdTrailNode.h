#pragma once
// A ribbon that follows a moving object: pairs of points sampled on the
// object every frame are kept for their life time, smoothed with a
// Catmull-Rom spline and rebuilt into a triangle strip whose alpha fades
// with each sample's age. A finishing trail takes no new samples and is
// finished once nothing is left to draw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/system/NiPoint3.h"
#include "base/memory/PoolTypeKeyword.h"

class NiTriShape;

// One sample of a line: its two points and when it was taken.
struct TrailSample {
  NiPoint3 kA;
  NiPoint3 kB;
  float fTime = 0.0f;

  TrailSample operator+(const TrailSample& kOther) const;
  TrailSample operator-(const TrailSample& kOther) const;
  TrailSample operator*(float fScale) const;
};
KT_POOLED_STRUCT(TrailSample);

// One sampled pair of nodes; node A is node B for a single-node line.
struct stTrailRibbonLine {
  ~stTrailRibbonLine();
  NiPointer<NiAVObject> spNodeA;
  NiPointer<NiAVObject> spNodeB;
  NiPoint3 kLastPosition = NiPoint3(-1.0f, -1.0f, -1.0f);
  std::vector<TrailSample*> kRaw;
  std::vector<TrailSample*> kSmoothed;
};

class QdTrailNode : public NiNode {
 public:
  static constexpr uint32_t kInitialVertices = 1000;

  // Both where the strip's type is complete.
  QdTrailNode();
  ~QdTrailNode() override;

  // Lines from the source's marker nodes.
  void Init(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime, float fFadeTime);
  // One single-node line on the named node, or the source itself.
  void Init(NiAVObject* pkSource, const std::string& kNodeName, const std::string& kTexture, float fLifeTime,
            float fFadeTime, float fWidth);

  // Samples and rebuilds; false when nothing is left to draw.
  bool UpdateTrail(float fTime);
  void UpdateDown(float fTime, bool bUpdateControllers) override;

  void SetFinishing() { m_bFinishing = true; }
  bool IsFinishing() const { return m_bFinishing; }
  bool IsFinished() const { return m_bFinished; }
  NiTriShape* GetGeometry() const { return m_spGeometry; }
  const std::vector<stTrailRibbonLine*>& GetLines() const { return m_kLines; }

  // The fade alpha of a sample at the time: 1 until its fade time, then
  // down to 0 at its life time; 0 when the fade has no span.
  static float SampleAlpha(float fSampleTime, float fTime, float fLifeTime, float fFadeTime);
  // Spline points between two raw samples whose points are that far apart.
  static int32_t SplineSteps(const TrailSample& kFrom, const TrailSample& kTo);

 private:
  void Start(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime, float fFadeTime, float fWidth);
  void InitializeTrailRibbons();
  void InitializeTrailRibbons(const std::string& kNodeName);
  void AddLine(NiAVObject* pkA, NiAVObject* pkB);
  void CreateGeometry(uint32_t uiCapacity);
  // The number of vertices the line yields.
  uint32_t SampleLine(float fTime, stTrailRibbonLine& kLine);
  void TakeSample(float fTime, stTrailRibbonLine& kLine);
  void BuildGeometry(uint32_t uiTriangles, float fTime);

  NiPointer<NiAVObject> m_spSource;
  NiPointer<NiTriShape> m_spGeometry;
  bool m_bFinishing = false;
  bool m_bFinished = false;
  std::vector<stTrailRibbonLine*> m_kLines;
  float m_fLifeTime = 0.0f;
  float m_fFadeTime = 0.0f;
  float m_fWidth = 0.0f;
  std::string m_kTexture;
  float m_fLastUpdate = -1.0e30f;
};
