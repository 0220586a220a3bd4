#pragma once
// Collects opaque geometry during a frame into groups that can be drawn with
// one render state, and draws each group in one batch of the renderer, so
// that states change once per group instead of once per object. A geometry
// remembers its group in extra data and finds it again in later frames;
// groups unused for a while are released and reused.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class NiAVObject;
class NiCamera;
class NiGeometry;
class QdBatchGroup;
class QdRenderer;

class QdBatchRender {
 public:
  QdBatchRender();
  QdBatchRender(const QdBatchRender&) = delete;
  QdBatchRender& operator=(const QdBatchRender&) = delete;
  virtual ~QdBatchRender();

  // Starts the frame counter again under a new grouping stamp: every
  // membership recorded before is stale.
  void Init();
  void BeginFrame();
  // True when the geometry was taken into a group (or was null); false when
  // the caller must draw it itself.
  bool Add(NiGeometry* pkGeometry);
  // Adds every geometry of a subtree.
  void Collect(NiAVObject* pkObject);
  // Draws every group used this frame, then releases long-unused groups.
  void Render(QdRenderer* pkHolder, NiCamera* pkCamera, float fWorldTime);
  // Forgets every group (after options changed the geometry's properties).
  void Reset();
  // Empties every group's geometry (after collecting without drawing).
  void ClearGroupGeometry();

  size_t GetGroupCount() const { return m_kGroups.size(); }
  const QdBatchGroup* GetGroup(int32_t iIndex) const;
  const std::vector<int32_t>& GetUsedGroups() const { return m_kUsedGroups; }

 private:
  // Seconds between release passes, and of disuse before a group goes.
  static constexpr float RELEASE_INTERVAL = 5.0f;
  static constexpr float RELEASE_AFTER = 10.0f;

  static bool IsBatchable(NiGeometry& kGeometry);
  QdBatchGroup& GroupFor(NiGeometry& kGeometry);
  void ReleaseUnused(float fWorldTime);

  std::vector<std::unique_ptr<QdBatchGroup>> m_kGroups;
  std::vector<int32_t> m_kUsedGroups;
  int32_t m_iFrame = 0;
  std::deque<int32_t> m_kFreeGroups;
  float m_fLastCleanup = 0.0f;
};
