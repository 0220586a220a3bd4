#pragma once
// A head icon row that writes what it is asked into a record, as
// "row<n> add 7", "row<n> remove 7", "row<n> remove all", "row<n> at x,y,z"
// and "row<n> draw"; and hooks that make such rows for actors ("row<n>
// made", "row<n> given back"), icons changing while `enabled` holds.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/IHeadBuffIconList.h"

class RecordingHeadBuffIconList : public IHeadBuffIconList {
 public:
  RecordingHeadBuffIconList(std::vector<std::string>& log, size_t number)
      : m_kLog(log), m_kName("row" + std::to_string(number) + " ") {}
  void AddIcon(int32_t effect) override { m_kLog.push_back(m_kName + "add " + std::to_string(effect)); }
  void RemoveIcon(int32_t effect) override { m_kLog.push_back(m_kName + "remove " + std::to_string(effect)); }
  void RemoveAllIcon() override { m_kLog.push_back(m_kName + "remove all"); }
  void SetPosition(const NiPoint3& point) override {
    char text[64];
    snprintf(text, sizeof text, "at %g,%g,%g", static_cast<double>(point.x), static_cast<double>(point.y),
             static_cast<double>(point.z));
    m_kLog.push_back(m_kName + text);
  }
  void Draw(NiRenderer*, NiCamera* camera) override {
    m_kLog.push_back(m_kName + (camera != nullptr ? "draw" : "draw without camera"));
  }

 private:
  std::vector<std::string>& m_kLog;
  std::string m_kName;
};

struct RecordingHeadBuffRows {
  // Fills the actor hooks; the rows live as long as this record.
  void Install(ActorServices& services) {
    services.createHeadBuffIconList = [this]() -> IHeadBuffIconList* {
      rows.push_back(std::make_unique<RecordingHeadBuffIconList>(log, rows.size() + 1));
      log.push_back("row" + std::to_string(rows.size()) + " made");
      return rows.back().get();
    };
    services.removeHeadBuffIconList = [this](IHeadBuffIconList* row) {
      for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == row) log.push_back("row" + std::to_string(i + 1) + " given back");
    };
    services.headBuffIconsEnabled = [this] { return enabled; };
  }

  std::vector<std::unique_ptr<RecordingHeadBuffIconList>> rows;
  std::vector<std::string> log;
  bool enabled = true;
};
