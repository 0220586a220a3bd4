#pragma once
// A straight textured tube between two points of a map: a ten-sided prism
// with closed ends, its texture repeating along its length.
#include "engine/scene/NiNode.h"
#include "engine/system/NiPoint3.h"

class QdRope : public NiNode {
  NiDeclareTypeRecord

 public:
  static constexpr int kSides = 10;

  // Scripts that kept the rope read nil once its world drops it.
  ~QdRope() override;

  // Builds the rope unless the values are the ones it has. Equal ends, a
  // radius of 0 or less and a vertical rope keep what was built before.
  void SetRope(const NiPoint3& start, const NiPoint3& end, float radius, const char* texturePath = nullptr);
  // Rebuilds the tube from the stored values.
  void BuildRope(const char* texturePath = nullptr);

  const NiPoint3& GetStartPos() const { return m_kStart; }
  const NiPoint3& GetEndPos() const { return m_kEnd; }
  const NiPoint3& GetUpAxis() const { return m_kUpAxis; }
  const NiPoint3& GetSideAxis() const { return m_kSideAxis; }
  const NiPoint3& GetDirection() const { return m_kDirection; }

 private:
  NiPoint3 m_kStart;
  NiPoint3 m_kEnd;
  NiPoint3 m_kUpAxis;
  NiPoint3 m_kSideAxis;
  NiPoint3 m_kDirection;
  float m_fRadius = 1.0f;
};
