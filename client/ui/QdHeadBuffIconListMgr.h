#pragma once
// Owns the head icon rows of all actors in use, advances them every world
// frame, and switches adding icons on at client start-up and off at
// shutdown.
#include <list>
#include <memory>

class IHeadBuffIconList;
class QdHeadBuffIconList;

class QdHeadBuffIconListMgr {
 public:
  static QdHeadBuffIconListMgr& Instance();

  QdHeadBuffIconListMgr() = default;
  ~QdHeadBuffIconListMgr();
  QdHeadBuffIconListMgr(const QdHeadBuffIconListMgr&) = delete;
  QdHeadBuffIconListMgr& operator=(const QdHeadBuffIconListMgr&) = delete;

  // A new empty row, kept until RemoveList.
  QdHeadBuffIconList* CreateList();
  // Unknown and null rows are ignored.
  void RemoveList(const IHeadBuffIconList* pkList);
  // Every row goes and adding icons stops.
  void Clear();
  void SetEnabled() { m_bEnabled = true; }
  bool IsEnabled() const { return m_bEnabled; }
  void Update(float fAccumTime, float fFrameTime);
  size_t Count() const { return m_kLists.size(); }

 private:
  std::list<std::unique_ptr<QdHeadBuffIconList>> m_kLists;
  bool m_bEnabled = true;
};
