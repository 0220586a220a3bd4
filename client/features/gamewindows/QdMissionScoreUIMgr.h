#pragma once
// The mission score form's flying badges of an added sense or ability
// score, and the score scripts' flags. A program-wide object; main thread
// only.
#include <array>
#include <cstdint>

struct lua_State;

class QdMissionScoreUIMgr {
 public:
  static QdMissionScoreUIMgr& Instance();

  virtual ~QdMissionScoreUIMgr() = default;

  // Type 1 flies the sense badge, type 2 the ability badge.
  void StartAddEffect(int32_t iType);
  // Type 1 shows the time's no-score mark, type 2 the hits'.
  void ShowNoScore(int32_t iType);
  void SetUpdate() { m_bUpdate = true; }
  bool GetUpdate() const { return m_bUpdate; }
  void ClearTypeFlags() { m_abTypeFlag.fill(false); }

  // "UpdateMissionScoreStart", "UpdateMissionScoreUI", "DrawMissionScoreUI"
  // and "MissionScoreTypeClear".
  static void RegisterScoreScripts(lua_State* L);

 private:
  bool m_bUpdate = false;
  std::array<bool, 2> m_abTypeFlag{};
};
