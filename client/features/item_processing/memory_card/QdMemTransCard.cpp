/*
 * Checks on the client whether a place may be memorized or returned to, sends the two requests and
 * shows the texts of refused answers. Memorizing tests the attribute of the current world. Using a
 * card tests the current ground first and then the map definition of the first memorized place,
 * which is read from the player's GUID records. The card's position must be set before UseCard,
 * and RecvResult clears it again.
 */
#include "client/features/item_processing/memory_card/QdMemTransCard.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

// A mask: one shared bit is enough to forbid. 0x40 shares none and passes; 0x20000 is bit 17,
// which is set here, and is refused.
constexpr int32_t kForbiddenBits = 0x2AF87;
// Unlike the mask above, these two are compared with the whole attribute.
constexpr int32_t kNoCardGroundA = 3;
constexpr int32_t kNoCardGroundB = 35;
constexpr int32_t kGroundText = 20027;
constexpr int32_t kNoPlaceText = 790332;
constexpr int32_t kNotMemorizableText = 790333;
constexpr int32_t kMemorizedText = 790334;

// Null both when there is no player unit and when the unit is no QdPlayer.
const QdPlayer* Player() { return dynamic_cast<const QdPlayer*>(QdPilotMan::Get().GetPlayerUnit()); }

// The first memorized place, in key order; false without the player or a place.
bool FirstPlace(Kt::GUID& kGuid, int32_t& iMapNo) {
  const QdPlayer* pkPlayer = Player();
  if (pkPlayer == nullptr || pkPlayer->GetGuidRecords().empty()) return false;
  const auto& kFirst = *pkPlayer->GetGuidRecords().begin();
  kGuid = kFirst.first;
  iMapNo = kFirst.second.iValue;
  return true;
}

// The attribute of the map's definition; false without the table or the row.
bool MapDefAttr(int32_t iMapNo, int32_t& iAttr) {
  const CONT_DEFMAP* pkMaps = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkMaps);
  if (pkMaps == nullptr) return false;
  const auto found = pkMaps->find(tagTBL_KEY<int>(iMapNo));
  if (found == pkMaps->end()) return false;
  iAttr = found->second.f2[1];
  return true;
}

// 0 means that there is nothing to show, which covers success as well as unknown codes.
int32_t ResultText(uint32_t uResult) {
  switch (uResult) {
    case 0x800043F7u: return 790330;
    case 0x800043F8u: return 790331;
    case 0x800043F9u: return kNoPlaceText;
    case 0x800043FAu: return kNotMemorizableText;
    default: return 0;
  }
}

}  // namespace

QdMemTransCard& QdMemTransCard::Instance() { return Kt::TSingleton<QdMemTransCard>::Instance(); }

bool QdMemTransCard::IsMemorizableAttr(int32_t iAttr) { return (iAttr & kForbiddenBits) == 0; }

bool QdMemTransCard::GetMemorizedPlaceName(std::wstring& kName) const {
  kName.clear();
  Kt::GUID kGuid;
  int32_t iMapNo = 0;
  if (!FirstPlace(kGuid, iMapNo)) return false;
  kName = BuildValueText(iMapNo);
  return true;
}

void QdMemTransCard::SendRegMemPortalReq() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  if (!IsMemorizableAttr(pkWorld->GetAttr())) return AddWarnDataTT(kNotMemorizableText, false);
  Kt::Stream kPacket(PT_C_M_REQ_REG_MEM_PORTAL);
  kPacket.Push(std::wstring());
  g_kNetwork.SendPacket(kPacket);
  // Shown as soon as the request is out, without waiting for the answer; a refusal adds its own
  // text later in RecvResult.
  AddWarnDataByTextNo(kMemorizedText, 0, false);
}

void QdMemTransCard::UseCard() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  if (pkWorld->GetAttr() == kNoCardGroundA || pkWorld->GetAttr() == kNoCardGroundB) {
    return AddWarnDataTT(kGroundText, false);
  }
  if (Player() == nullptr) return;
  Kt::GUID kPlace;
  int32_t iMapNo = 0;
  int32_t iAttr = 0;
  // The order matters: FirstPlace fills the map number that MapDefAttr looks up, and that fills
  // the attribute tested last. All three failures share one text.
  if (!FirstPlace(kPlace, iMapNo) || !MapDefAttr(iMapNo, iAttr) || !IsMemorizableAttr(iAttr)) {
    return AddWarnDataTT(kNoPlaceText, false);
  }
  Kt::Stream kPacket(PT_C_M_REQ_USE_MEM_PORTAL);
  kPacket.Push(m_kCardPos);
  // Taken only after all checks, so a refused use does not advance the sequence.
  kPacket.Push(ServerTimeSequence::Next(false));
  kPacket.Push(kPlace);
  g_kNetwork.SendPacket(kPacket);
}

void QdMemTransCard::RecvResult(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == PT_M_C_ANS_REG_MEM_PORTAL || usType == PT_M_C_ANS_USE_MEM_PORTAL) {
    int32_t iResult = 0;
    if (!kPacket.Pop(iResult)) {
      NiLogger(8, "[QdMemTransCard::RecvResult] answer %u is too short to hold its result", usType);
    } else if (const int32_t iText = ResultText(static_cast<uint32_t>(iResult)); iText != 0) {
      AddWarnDataTT(iText, false);
    }
  }
  // Reached on every path, so the card is also forgotten after a success or an answer too short to
  // read.
  m_kCardPos = SItemPos();
}
