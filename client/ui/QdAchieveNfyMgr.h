#pragma once
// Tells the local player about achievements unasked: a pop-up for each one
// the server reports completed, one at a time from a queue; at an interval
// the status window suggesting the next goals; and its settings file. The
// lookups from a save index to an achievement number and from a number to
// its category are built once from the definitions.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

class QdAchieveNfyMgr {
 public:
  static QdAchieveNfyMgr& Instance();

  // Reads the ACHIEVEMENT_STATUS settings; a value out of range keeps the
  // setting. False (logged) when the file cannot be read.
  bool ParseXml(const std::string& kFileName);
  // The first entry of a number (or save index) stays.
  void BuildAchievementIndex();
  bool FindBySaveIndex(int32_t iSaveIndex, int32_t& iCategory, int32_t& iNumber) const;
  // 0 for a number without entry.
  int32_t GetCategory(int32_t iNumber) const;

  void PushPopup(int32_t iSaveIndex) { m_kPopups.push_back(iSaveIndex); }
  void PopPopup();
  void ClearPopups() { m_kPopups.clear(); }
  const std::deque<int32_t>& Popups() const { return m_kPopups; }

  float GetCheckTime() const { return m_fCheckTime; }
  float GetCheckProgress() const { return m_fCheckProgress; }
  int32_t GetStatusAliveTime() const { return m_iStatusAliveTime; }
  int32_t GetIconAliveTime() const { return m_iIconAliveTime; }

  // Every frame with the application's seconds: the status check when its
  // time has come (at once when asked), then the pop-up of the queue's
  // head when nothing keeps it from the screen.
  void Update(float fTime);
  // Stands in for the status window's check (CheckAchieveStatusNfy).
  void SetStatusCheck(std::function<void()> kCheck) { m_kStatusCheck = std::move(kCheck); }
  // The next allowed frame runs the status check ("AchieveStatusInit").
  void RequestStatusCheck() { m_bStatusRequest = true; }
  // The status window opened.
  void ClearStatusRequest() { m_bStatusRequest = false; }
  bool IsStatusRequested() const { return m_bStatusRequest; }

  // Back to the defaults, without lookups, queue or schedule.
  void Reset();

 private:
  std::map<int32_t, int32_t> m_kSaveIndexLookup;
  std::map<int32_t, int32_t> m_kCategoryLookup;
  std::deque<int32_t> m_kPopups;
  float m_fCheckTime = 1800.0f;
  float m_fCheckProgress = 0.5f;
  int32_t m_iStatusAliveTime = 30000;
  int32_t m_iIconAliveTime = 60000;
  bool m_bStatusRequest = true;
  bool m_bTimed = false;
  float m_fLastCheck = 0.0f;
  std::function<void()> m_kStatusCheck;
};

// The completion pop-up of a save index. The head of the queue waits while
// a class-promotion action plays; one without definition is dropped.
enum class EAchievePopup { Shown, Wait, NoDefinition };
EAchievePopup ShowAchievePopup(int32_t iSaveIndex);
bool IsAchievePopupAllowed();
bool IsAchieveStatusAllowed();
