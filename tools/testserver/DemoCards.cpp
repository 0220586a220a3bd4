/*
 * Answers requests for a character's card from a single card built in the constructor. Register
 * ties the request to OnAsk, which compares the asked GUID with the stored card's and sends an
 * answer whether or not they match. Nothing changes after construction, so handling order between
 * sessions does not matter.
 */
#include "tools/testserver/DemoCards.h"

#include <string>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

SCharacterCard WalkerCard(const DemoCharacter& walker) {
  SCharacterCard card;
  card.CharGuid = walker.guid;
  card.Name = walker.name;
  card.Age = 23;
  card.Sex = walker.gender;
  card.Region = 1;
  card.TotalPopular = 12;
  card.Popular = 2;
  card.Comment = L"Herbs for sale by the mill.";
  card.Flag = true;
  card.Constellation = 3;
  card.Blood = 1;
  card.Interest = 4;
  card.Style = 2;
  card.BgNo = 1;
  return card;
}

}  // namespace

DemoCards::DemoCards(const std::optional<DemoCharacter>& walker) {
  if (walker) m_kWalkerCard = WalkerCard(*walker);
}

void DemoCards::Register(WorldPacketTable& table) {
  table.Add(kCardAsk, [this](WorldStep& step, Kt::Stream& body) { return OnAsk(step, body); });
}

WorldAnswer DemoCards::OnAsk(WorldStep& step, Kt::Stream& body) const {
  Kt::GUID guid;
  // Bytes left over after the GUID are refused just as a short body is.
  if (!ReadClientValue(body, guid) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream answer(kCardAnswer);
  answer.Push(guid);
  if (m_kWalkerCard && m_kWalkerCard->CharGuid == guid) {
    step.Log("card of " + MB(m_kWalkerCard->Name) + " asked for: told (16973)");
    answer.Push(int32_t{0});
    m_kWalkerCard->WriteToPacket(answer);
  } else {
    step.Log("card of " + MB(guid.str()) + " asked for: none (16973)");
    answer.Push(kNoCard);
    // A default card still follows the refusal, so both answers have the same layout: GUID,
    // result, card.
    SCharacterCard().WriteToPacket(answer);
  }
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

}  // namespace testserver
