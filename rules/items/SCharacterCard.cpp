/*
 * Moves a character card between packets, database rows and query parameters, and derives its
 * bonus option from the definition tables. The packet writer and reader share one field order,
 * while the database row and the query parameters each have their own, so a new field has to be
 * placed in each sequence separately. The bonus takes two steps: CardAttrGroup maps each of the
 * four attributes to a group, then GetPlusOption looks up the combination of groups.
 */
#include "rules/items/SCharacterCard.h"

#include <tuple>

#include "base/memory/TSingleton.h"
#include "base/text/SqlText.h"
#include "base/text/Stream.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// The group byte follows the attribute's 32-bit text number.
constexpr int kCardAttrGroupByte = 4;

// The key is the pair of kind and value, so the same value under another kind is a different row.
// On a miss, group is not written.
bool CardAttrGroup(uint8_t kind, uint8_t value, uint8_t& group) {
  const CONT_DEF_CHARACTER_CARD_2& table = Kt::TSingleton<CTableDataManager>::Instance().Table<110>();
  tagTblDefTable110Key key;
  key.value[0] = kind;
  key.value[1] = value;
  const auto found = table.find(key);
  if (found == table.end()) return false;
  group = found->second.bytes[kCardAttrGroupByte];
  return true;
}

// Reads the flag as a whole byte and takes any non-zero value as true, so no byte other than 0 or
// 1 is ever stored in a bool.
bool PopCardFlag(Kt::Stream& stream, bool& flag) {
  uint8_t byte = 0;
  if (!stream.Pop(byte)) return false;
  flag = byte != 0;
  return true;
}

// The byte count comes from the field's type, so changing a member's type in the header also
// changes how much is read from the row.
template <typename T>
void PopCardValue(IDBResult& row, T& value) {
  row.Pop(&value, sizeof(T));
}

}  // namespace

// The order here is the wire format: a change must be made in ReadFromPacket too. The flag goes
// out as one byte, 0 or 1.
void SCharacterCard::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(CharGuid);
  stream.Push(Name);
  stream.Push(Age);
  stream.Push(Sex);
  stream.Push(Region);
  stream.Push(Comment);
  stream.Push(static_cast<uint8_t>(Flag ? 1 : 0));
  stream.Push(TotalPopular);
  stream.Push(Popular);
  stream.Push(Constellation);
  stream.Push(Blood);
  stream.Push(Interest);
  stream.Push(Style);
  stream.Push(BgNo);
}

// The mirror of the writer: fields are read in place, the texts whole.
bool SCharacterCard::ReadFromPacket(Kt::Stream& stream) {
  // The && chain reads from left to right and stops at the first failure, so the fields after that
  // point keep their earlier values.
  return stream.Pop(CharGuid) && stream.Pop(Name) && stream.Pop(Age) && stream.Pop(Sex) && stream.Pop(Region) &&
         stream.Pop(Comment) && PopCardFlag(stream, Flag) && stream.Pop(TotalPopular) && stream.Pop(Popular) &&
         stream.Pop(Constellation) && stream.Pop(Blood) && stream.Pop(Interest) && stream.Pop(Style) && stream.Pop(BgNo);
}

// Values are taken in column order, which differs from the parameter order of WriteToDBQuery: here
// both popularity counts come before the comment and flag. The result is true in every case.
bool SCharacterCard::ReadFromDB(IDBResult& row) {
  PopCardValue(row, CharGuid);
  PopCardValue(row, Age);
  PopCardValue(row, Sex);
  PopCardValue(row, Region);
  PopCardValue(row, TotalPopular);
  PopCardValue(row, Popular);
  row.Pop(Comment);
  uint8_t flag = 0;
  PopCardValue(row, flag);
  Flag = flag != 0;
  PopCardValue(row, Constellation);
  PopCardValue(row, Blood);
  PopCardValue(row, Interest);
  PopCardValue(row, Style);
  PopCardValue(row, BgNo);
  return true;
}

// Parameters are positional, so their order must match what the query expects. The comment and
// flag come before the popularity counts, and the name is not among the parameters.
void SCharacterCard::WriteToDBQuery(IDBQuery& query) const {
  query.AddGuid(CharGuid);
  query.PushParam(Kt::SqlGuid(CharGuid));
  query.PushParam(Kt::SqlNumber(Age));
  query.PushParam(Kt::SqlNumber(Sex));
  query.PushParam(Kt::SqlNumber(Region));
  query.PushParam(Kt::SqlWideText(Comment));
  query.PushParam(Kt::SqlNumber(Flag ? 1 : 0));
  query.PushParam(Kt::SqlNumber(TotalPopular));
  query.PushParam(Kt::SqlNumber(Popular));
  query.PushParam(Kt::SqlNumber(Constellation));
  query.PushParam(Kt::SqlNumber(Blood));
  query.PushParam(Kt::SqlNumber(Interest));
  query.PushParam(Kt::SqlNumber(Style));
  query.PushParam(Kt::SqlNumber(BgNo));
}

// Needs all four groups before the second lookup; one attribute without a row ends the search.
// Both outputs are written only on success.
bool SCharacterCard::GetPlusOption(int32_t& optionNo, int16_t& optionValue) const {
  uint8_t blood = 0, constellation = 0, interest = 0, style = 0;
  if (!CardAttrGroup(1, Blood, blood) || !CardAttrGroup(2, Constellation, constellation) ||
      !CardAttrGroup(3, Interest, interest) || !CardAttrGroup(4, Style, style)) {
    return false;
  }
  const CONT_DEF_CHARACTER_CARD_3& table = Kt::TSingleton<CTableDataManager>::Instance().Table<111>();
  tagTblDefTable111Key key;
  // The key order is constellation, interest, blood, style, not the order of the attribute kinds 1
  // to 4. Swapping two entries would select another combination's row.
  key.value[0] = constellation;
  key.value[1] = interest;
  key.value[2] = blood;
  key.value[3] = style;
  const auto found = table.find(key);
  if (found == table.end()) return false;
  // The row holds the 16-bit value first, then the 32-bit option number.
  optionValue = found->second.m0;
  optionNo = found->second.m2;
  return true;
}

bool SCharacterCard::operator==(const SCharacterCard& other) const {
  // Ties references, so neither text is copied for the comparison. A field left out of this list
  // would be ignored by both == and !=.
  const auto fields = [](const SCharacterCard& c) {
    return std::tie(c.CharGuid, c.Name, c.Age, c.Sex, c.Region, c.TotalPopular, c.Popular, c.Comment, c.Flag,
                    c.Constellation, c.Blood, c.Interest, c.Style, c.BgNo);
  };
  return fields(*this) == fields(other);
}
