#pragma once
// A unit's skill state: the skill in use and the step it reached, the cool
// times of its skills (key 0 is the global cool-down), the cool-time and
// casting-time modifiers, its skill filters, and two waiting lines: a bounded
// skill stack and a queue of reserved skills.
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <utility>

#include "base/text/Stream.h"
#include "rules/skills/QdSkillFilterMgr.h"

class CSkillDef;

// A skill requested while another one ran, with the request that asked.
struct SReservedSkill {
  int32_t SkillNo = 0;
  int32_t Flags = 0;  // 0x4 drops every earlier reservation
  Kt::Stream Packet;
};

class CSkill {
 public:
  using CONT_COOLTIME = std::map<int32_t, uint32_t>;
  using CONT_REMAIN = std::map<int32_t, uint32_t>;

  // Step results.
  static constexpr uint16_t kCastStarted = 0;
  static constexpr uint16_t kFired = 1;
  static constexpr uint16_t kCoolTimeStep = 2;
  static constexpr uint16_t kNoDef = 101;
  static constexpr uint16_t kNotCastShot = 111;
  static constexpr uint16_t kCooling = 112;
  static constexpr uint16_t kBadStep = 113;
  // States.
  static constexpr int32_t kStateNone = 0;
  static constexpr int32_t kStateCastShot = 1;
  static constexpr int32_t kStateFired = 2;
  static constexpr int32_t kStateCasting = 4;
  static constexpr size_t kMaxStack = 21;

  // Times are the game clock's server milliseconds (wrapping at 2^32).
  uint16_t Process(int32_t skillNo, int step, uint32_t time, int32_t b, int32_t c);
  uint16_t Casting(int32_t skillNo, uint32_t time);
  uint16_t Fire(int32_t skillNo, uint32_t time, int32_t rate);
  uint16_t BeginCasting(int32_t skillNo, uint32_t time, int32_t castRate);
  uint16_t ApplyCoolTime(int32_t skillNo, int step, uint32_t time, int32_t rate, bool setSkill);

  // time 0 reads the game clock.
  bool CheckCoolTime(int32_t skillNo, uint32_t time);
  // A non-zero rate (1/10000) shortens what is left of the time from now.
  void AddCoolTime(int32_t skillNo, uint32_t end, int32_t rate);
  uint32_t GetCoolTime(int32_t skillNo) const;
  void CutCoolTime(uint32_t now, int32_t rate);
  void ClearCoolTime() { m_kCoolTime.clear(); }
  void SetCoolTimeMap(const CONT_COOLTIME& times);
  const CONT_COOLTIME& GetCoolTimeMap() const { return m_kCoolTime; }
  // Walk the cool times in skill order: First reads the first entry, Next
  // the one after the iterator; past the last the pair is (0, 0) and false.
  using COOLTIME_ITER = CONT_COOLTIME::const_iterator;
  using COOLTIME_ENTRY = std::pair<int32_t, uint32_t>;
  bool FirstCoolTime(COOLTIME_ITER& it, COOLTIME_ENTRY& out) const;
  bool NextCoolTime(COOLTIME_ITER& it, COOLTIME_ENTRY& out) const;
  // Remaining times of the skills that save theirs (ability 282), above 10 s.
  void GetSaveCoolTime(CONT_REMAIN& out) const;
  void LoadCoolTime(const CONT_REMAIN& remain);

  const CSkillDef* GetSkillDef();
  int32_t GetSkillNo() const { return m_iSkillNo; }
  int32_t GetEffectNo();
  int32_t GetSkillAbil(uint16_t type);
  int64_t GetSkillAbil64(uint16_t type);
  bool SetSkillNo(int32_t skillNo, bool force, uint32_t time);
  int32_t GetState() const { return m_iState; }
  uint32_t GetCastEndTime() const { return m_dwCastEndTime; }
  int32_t GetSkillParam() const { return m_iSkillParam; }
  void SetSkillParam(int32_t value) { m_iSkillParam = value; }

  void SetCoolTimeAdd(int32_t ms) { m_iCoolTimeAdd = ms; }
  int32_t GetCoolTimeAdd() const { return m_iCoolTimeAdd; }
  float GetCoolTimeRate() const { return m_fCoolTimeRate; }
  void SetCoolTimeRate(int32_t value) { m_fCoolTimeRate = static_cast<float>(value / 10000.0); }
  void SetCastTimeAdd(int32_t ms) { m_iCastTimeAdd = ms; }
  int32_t GetCastTimeAdd() const { return m_iCastTimeAdd; }

  void UpdateSkillFilter(bool add, int32_t effectNo);
  bool CheckSkillFilter(int32_t skillNo, SSkillCheckResult* result, uint16_t kind) const {
    return m_kFilters.CheckFilter(skillNo, result, kind);
  }
  QdSkillFilter* GetSkillFilter(int32_t effectNo) const { return m_kFilters.GetFilter(effectNo); }

  void Clear();
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) const;
  void WriteCoolTime(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream, uint16_t flags);

  // The skill stack: at most 21 entries, newest at the back.
  void PushSkillStack(const int32_t& skillNo);
  int32_t PopSkillStack();
  void SwapSkillStack(std::list<int32_t>& other) { m_kSkillStack.swap(other); }
  // Reserved skills, front first.
  bool ReserveSkill(int32_t skillNo, int32_t flags, const Kt::Stream& packet);
  void ClearReserve() { m_kReserved.clear(); }
  bool IsReserved() const { return !m_kReserved.empty(); }
  bool HasReservedFlag(int32_t mask) const;
  bool PopReserved();
  int32_t GetReservedSkillNo() const { return m_kReserved.empty() ? 0 : m_kReserved.front().SkillNo; }
  Kt::Stream GetReservedPacket() const;

 private:
  // Starts the cool times of the skills linked to one (abilities 270-279).
  void AddLinkedCoolTimes(const CSkillDef& def, uint32_t time, int32_t cool, int32_t rate);

  const CSkillDef* m_pkSkillDef = nullptr;
  std::list<int32_t> m_kSkillStack;
  int32_t m_iSkillNo = 0;
  std::deque<SReservedSkill> m_kReserved;
  int32_t m_iSkillParam = 0;
  uint32_t m_dwCastEndTime = 0;
  int32_t m_iState = kStateNone;
  CONT_COOLTIME m_kCoolTime;
  QdSkillFilterMgr m_kFilters;
  int32_t m_iCoolTimeAdd = 0;
  float m_fCoolTimeRate = 0.0f;
  int32_t m_iCastTimeAdd = 0;
};
