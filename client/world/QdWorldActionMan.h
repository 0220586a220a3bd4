#pragma once
// The world actions of a map: the definitions its description lists (id,
// script, duration) and the running actions scripts start, each driven once
// a frame until its script ends it. Owned by the world; main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/QdWorldActionObject.h"

class QdWorldActionMan : public QdIXmlObject {
 public:
  struct SDefinition {
    int32_t iID = 0;
    std::string kScript;
    int32_t iDuration = 0;
  };

  QdWorldActionMan() = default;
  // Script values kept after the world went read as nil.
  ~QdWorldActionMan() override { ScriptBorrowRegistry::Leave(this); }
  QdWorldActionMan(const QdWorldActionMan&) = delete;
  QdWorldActionMan& operator=(const QdWorldActionMan&) = delete;

  // The WORLD_ACTION_SETTING element and the nodes after it.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The first definition of the id; an unknown id gives the empty script or
  // 0, with a box at every lookup.
  std::string GetWorldActionScript(int32_t iID);
  int32_t GetWorldActionDuration(int32_t iID);
  QdWorldActionObject* CreateNewWorldActionObject(int32_t iID);
  // Every running action's update; those that end leave and go.
  void Update(float fAccumTime, float fFrameTime);

  const std::vector<SDefinition>& GetDefinitions() const { return m_kDefinitions; }
  size_t GetRunningCount() const { return m_kRunning.size(); }

 private:
  const SDefinition* Find(int32_t iID) const;
  static void ReportUnknown();

  std::vector<SDefinition> m_kDefinitions;
  std::list<std::unique_ptr<QdWorldActionObject>> m_kRunning;
};
