/*
 * Runs a duel request from the checks to the packet. RequestDuel first asks IsJoinPvP about the
 * ground, then tests the other player, then both players together, and stops at the first refusal.
 * Only when nothing refuses does it open the ask-out box, fill it and send the request. The box's
 * cancel button already holds the packet that withdraws the request.
 */
#include "client/features/pvp/PvPDuel.h"

#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kDuelRefusal = 1103;
constexpr int32_t kNoDuelEffect = 402001;
constexpr float kDuelDistance = 300.0f;
constexpr uint16_t kDuelRequest = 30600;
constexpr uint16_t kDuelCancel = 30601;

// A unit that refuses duels (either way) names its text; 0 when it takes
// them.
int32_t RefusalText(const CUnit& unit, int32_t positive, int32_t negative) {
  const int32_t refusal = unit.GetAbil(kDuelRefusal);
  return refusal > 0 ? positive : (refusal < 0 ? negative : 0);
}

// The checks on both players; the text of the first that refuses, 0 when
// none does. The second group is the local player's own.
int32_t DuelRefusal(const Kt::GUID& character, const CUnit& other) {
  if (int32_t text = RefusalText(other, 201204, 201219)) return text;
  QdPilotMan& pilots = QdPilotMan::Get();
  // The other player is looked for again: gone, he cannot be asked.
  if (pilots.FindPilot(character) == nullptr) return 201212;
  const CUnit* player = pilots.GetPlayerUnit();
  // Without a local unit there is nothing left to compare, so the remaining checks are passed
  // over.
  if (player == nullptr) return 0;
  if (int32_t text = RefusalText(*player, 201203, 201220)) return text;
  const auto* mine = dynamic_cast<const QdActor*>(pilots.GetPlayerActor());
  const auto* theirs = dynamic_cast<const QdActor*>(pilots.FindActor(character));
  // Distance counts only when both actors are there and are of type QdActor. Exactly 300 is still
  // near enough.
  if (mine != nullptr && theirs != nullptr && (mine->GetPos() - theirs->GetPos()).Length() > kDuelDistance) return 201205;
  return 0;
}

void FillAskOutBox(XUI::CXUI_Wnd& box, const Kt::GUID& character, const CUnit& other) {
  if (XUI::CXUI_Wnd* message = box.GetControl(L"FRM_MESSAGE")) {
    // The text number is built from ability 2: a value of 3 reads text 30003.
    message->VSetText(FormatTTW(200121, 260, other.GetName(), TTW(30000 + other.GetAbil(2)), other.GetAbil(1)));
    // The question stands in the middle of the box's coloured band.
    XUI::CXUI_Wnd* band = box.GetControl(L"SFRM_BG");
    if (XUI::CXUI_Wnd* colour = band != nullptr ? band->GetControl(L"SFRM_BG_COLOR") : nullptr) {
      // The text must be set before this, as its measured height decides the position. A band 100
      // high with a text 40 high puts it at y 30.
      message->VSetLocation(message->Location().x, (colour->Height() - message->StyleTextSize().y) / 2, true);
    }
  }
  // The box's usual two buttons are hidden, which leaves BTN_CANCEL2 as the one that ends the
  // question.
  if (XUI::CXUI_Wnd* ok = box.GetControl(L"BTN_OK")) ok->VVisible(false);
  if (XUI::CXUI_Wnd* cancel = box.GetControl(L"BTN_CANCEL")) cancel->VVisible(false);
  if (XUI::CXUI_Wnd* cancel = box.GetControl(L"BTN_CANCEL2")) {
    cancel->VVisible(true);
    // Its script sends the withdrawal as it stands.
    Kt::Stream withdrawal(kDuelCancel, character);
    cancel->SetCustomData(withdrawal.Data().data(), withdrawal.Size());
  }
}

}  // namespace

bool IsJoinPvP() {
  IWorld* world = IWorld::GetCurrent();
  const CUnit* player = QdPilotMan::Get().GetPlayerUnit();
  // This refusal is silent; only the ground check below shows a warning.
  if (world == nullptr || player == nullptr || player->GetAbil(101) <= 0) return false;
  // Attribute 0x1 refuses unless 0x10 is set as well, while each of the other three refuses by
  // itself. A ground with 0x1 and 0x10 passes; add 0x20 and it is refused.
  if ((world->IsGroundAttr(0x1) && !world->IsGroundAttr(0x10)) || world->IsGroundAttr(0x80000) ||
      world->IsGroundAttr(0x2000) || world->IsGroundAttr(0x20)) {
    AddWarnDataTT(201213, false);
    return false;
  }
  return true;
}

void RequestDuel(const Kt::GUID& character) {
  if (!IsJoinPvP()) return;
  const QdPilot* pilot = QdPilotMan::Get().FindPilot(character);
  const CUnit* other = pilot != nullptr ? pilot->GetUnit() : nullptr;
  if (other == nullptr || !other->IsUnitType(UT_PLAYER)) return;
  if (other->FindEffect(kNoDuelEffect) != nullptr) {
    AddWarnDataTT(400859, false);
    return;
  }
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  // One question at a time: while the box is open, a further request is dropped without a word.
  if (windows.FindActive(L"BOX_PVP_ASKOUT") != nullptr) return;
  if (const int32_t refusal = DuelRefusal(character, *other)) {
    AddWarnDataTT(refusal, false);
    return;
  }
  XUI::CXUI_Wnd* box = windows.Call(L"BOX_PVP_ASKOUT", true, L"");
  // The packet goes out only after the box exists, so no request is sent that the player has no
  // button to withdraw.
  if (box == nullptr) return;
  FillAskOutBox(*box, character, *other);
  Kt::Stream request(kDuelRequest, character);
  client::SendPacket(request);
}
