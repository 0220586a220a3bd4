#pragma once
// Every group of linked planes, made and released by scripts, updated with
// the world and drawn by the scene drawers.
#include <cstdint>
#include <memory>
#include <vector>

class QdLinkedPlaneGroup;
class QdRenderer;

class QdLinkedPlaneGroupMan {
 public:
  QdLinkedPlaneGroupMan();
  ~QdLinkedPlaneGroupMan();

  QdLinkedPlaneGroup* CreateNewLinkedPlaneGroup();
  QdLinkedPlaneGroup* GetLinkedPlaneGroup(int32_t iId) const;
  void ReleaseLinkedPlaneGroup(int32_t iId);
  void ReleaseAll();

  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);

  size_t GroupCount() const { return m_kGroups.size(); }

 private:
  std::vector<std::unique_ptr<QdLinkedPlaneGroup>> m_kGroups;
  int32_t m_iNextGroupId = 0;
};

extern QdLinkedPlaneGroupMan g_kLinkedPlaneGroupMan;
