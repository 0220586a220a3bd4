// The player's hyper move: a granted special move whose end the player's
// owner verifies against its authorisation, start position and time limit.
#include <cmath>

#include "rules/player/QdPlayer.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint16_t kHyperMoveAuthPacket = 19002;
constexpr uint16_t kNoDamageCount = 4204;
constexpr uint16_t kHyperMoveCount = 4206;
// Start and end must use the same key, so that ending the move takes off the counts the move put
// on.
constexpr int32_t kHyperCountKey = 0x10000;
constexpr float kHyperRange = 80.0f;

float Distance(const POINT3& a, const POINT3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void LogHyperMove(int32_t level, const std::wstring& text) { rulelog::PostText(4, level, text); }

}  // namespace

// Prepares the move that StartHyperMove then announces, so it has to run first. If no GUID can be
// made, any move prepared earlier is cleared too.
bool QdPlayer::BeginHyperMove(int32_t type, uint32_t now, const POINT3& start) {
  Kt::GUID auth;
  if (!GenerateHyperGuid(auth)) {
    m_kHyperMove.Clear();
    LogHyperMove(6, L"HyperMove Guid Generate Fail. PlayerGuid : " + GetID().str());
    return false;
  }
  m_kHyperMove.iType = type;
  m_kHyperMove.kAuthGuid = auth;
  // Type 1 gets 10000 ticks, other types 3000; type 1 begun at 5000 runs out after 15000.
  m_kHyperMove.iLimitTick = now + (type == 1 ? 10000u : 3000u);
  m_kHyperMove.kStartPos = start;
  return true;
}

void QdPlayer::StartHyperMove() {
  // Type 0 means no move was prepared, so neither the packet nor the counts go out.
  if (m_kHyperMove.iType == 0) {
    m_kHyperMove.Clear();
    LogHyperMove(9, L"Invalid HyperMove Attempt. PlayerGuid : " + GetID().str());
    return;
  }
  Kt::Stream packet(kHyperMoveAuthPacket, m_kHyperMove.kAuthGuid);
  SendOwn(packet);
  AddCountAbil(kNoDamageCount, kHyperCountKey, true, 0);
  AddCountAbil(kHyperMoveCount, kHyperCountKey, true, 0);
}

bool QdPlayer::IsInHyperPos(const POINT3& pos, float range) const {
  return Distance(m_kHyperMove.kStartPos, pos) <= range;
}

void QdPlayer::EndHyperCount() {
  RemoveCountAbil(kHyperMoveCount, kHyperCountKey, 0);
  RemoveCountAbil(kNoDamageCount, kHyperCountKey, 0);
  m_kHyperMove.Clear();
}

// The position is compared only when the GUID matches. distOut is written only on the out-of-place
// path, so callers should read it only then.
Kt::HRESULT QdPlayer::EndHyperMove(const POINT3& end, const Kt::GUID& auth, uint8_t isHyper, float& distOut) {
  Kt::HRESULT result = 0;
  bool inPosition = false;
  if (isHyper == 1 && m_kHyperMove.iType != 0) {
    if (auth == m_kHyperMove.kAuthGuid) {
      inPosition = IsInHyperPos(end, kHyperRange);
    } else {
      LogHyperMove(5, L"QdPlayer::EndHyperMove AuthGuid Is Not Same. PlayerGuid : " + GetID().str());
      result = kHyperAuthWrong;
    }
  }
  if (inPosition) {
    SetPos(end);
  } else if (isHyper == 1) {
    const float distance = Distance(m_kHyperMove.kStartPos, end);
    LogHyperMove(5, L"QdPlayer::EndHyperMove IsInPos Fail. PlayerGuid : " + GetID().str() +
                        L" fDist : " + std::to_wstring(distance));
    result = kHyperOutOfPlace;
    distOut = distance;
  }
  // The counts come off whatever the outcome, or the player would go on refusing damage.
  EndHyperCount();
  if (result == 0) m_kMoveInfo2.kPos = end;
  return result;
}

void QdPlayer::CheckHyperMoveTime(uint32_t now) {
  // A limit of 0 means nothing is pending. The signed difference survives the tick counter
  // wrapping: limit 0xFFFFFFF0 and now 0x10 differ by 32, which is past the limit.
  if (m_kHyperMove.iLimitTick == 0 || static_cast<int32_t>(now - m_kHyperMove.iLimitTick) <= 0) return;
  rulelog::PostText(3, 6, L"HyperJump Limit Time Over! PlayerGuid : " + GetID().str() + L" AddAbilCount : " +
                              std::to_wstring(GetCountAbil(kNoDamageCount, kHyperCountKey)));
  // Must follow the log line, which still reads the count removed here.
  EndHyperCount();
}
