// The expedition's option, member and list records.
#include "rules/party/ExpeditionRecords.h"

SExpeditionOption::SExpeditionOption(uint32_t exp, uint32_t item, uint32_t publicPart) {
  // The setters ignore a value with nothing in their part, so the default word must go first. With
  // item 0, GetItem() would otherwise still answer the default 0x30000.
  Clear();
  SetExp(exp);
  SetItem(item);
  SetPublic(publicPart);
}

void SExpeditionOption::Clear() {
  Option = 0;
  Level = 0;
  Area = 0;
  MapParam = 0;
  Flag = true;
}

// Four 4-byte values and one flag byte make the 17 bytes of kWireSize. A new field changes that
// size and must be read at the same place.
void SExpeditionOption::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(Option);
  stream.Push(Level);
  stream.Push(Area);
  stream.Push(MapParam);
  stream.Push(static_cast<uint8_t>(Flag ? 1 : 0));
}

bool SExpeditionOption::ReadFromPacket(Kt::Stream& stream) {
  uint8_t flag = 0;
  if (!stream.Pop(Option) || !stream.Pop(Level) || !stream.Pop(Area) || !stream.Pop(MapParam) || !stream.Pop(flag)) {
    return false;
  }
  // Any byte other than 0 turns the flag on.
  Flag = flag != 0;
  return true;
}

bool SExpeditionOption::operator==(const SExpeditionOption& other) const {
  return Option == other.Option && Level == other.Level && Area == other.Area && MapParam == other.MapParam &&
         Flag == other.Flag;
}

// The joining record carries no HP or MP, so those keep the defaults of a new party member record.
tagPartyMember SExpeditionUser::ToPartyMember() const {
  tagPartyMember member;
  member.MemberGuid = MemberGuid;
  member.CharGuid = CharGuid;
  member.Name = Name;
  member.Level = Level;
  member.Class = Class;
  member.Location = Location;
  member.Value = Value;
  member.HomeAddr = HomeAddr;
  return member;
}

// HP and MP stay 0 here, while the constructor from a party member copies them.
tagExpeditionMember::tagExpeditionMember(const SExpeditionUser& user, uint16_t team, bool active)
    : CharGuid(user.CharGuid),
      Name(user.Name),
      Level(user.Level),
      Class(user.Class),
      Active(active ? 1 : 0),
      Team(team) {}

tagExpeditionMember::tagExpeditionMember(const tagPartyMember& member, uint16_t team, bool active)
    : CharGuid(member.CharGuid),
      Name(member.Name),
      Level(member.Level),
      HP(member.HP),
      MP(member.MP),
      Class(member.Class),
      Active(active ? 1 : 0),
      Team(team) {}

// HP and MP go last, unlike their place in the struct. The reader depends on this order.
void tagExpeditionMember::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(CharGuid);
  stream.Push(Name);
  stream.Push(Level);
  stream.Push(Class);
  stream.Push(Active);
  stream.Push(Team);
  stream.Push(HP);
  stream.Push(MP);
}

bool tagExpeditionMember::ReadFromPacket(Kt::Stream& stream) {
  bool whole = stream.Pop(CharGuid);
  // Pop stands before "&& whole" so that it runs even after a failure; the other way round, the
  // remaining fields would be skipped.
  whole = stream.Pop(Name) && whole;
  whole = stream.Pop(Level) && whole;
  whole = stream.Pop(Class) && whole;
  whole = stream.Pop(Active) && whole;
  whole = stream.Pop(Team) && whole;
  whole = stream.Pop(HP) && whole;
  return stream.Pop(MP) && whole;
}

void SExpeditionSummary::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(ExpeditionGuid);
  stream.Push(MasterGuid);
  stream.Push(MasterName);
  stream.Push(Area);
  stream.Push(MemberCount);
  stream.Push(MaxMember);
  Option.WriteToPacket(stream);
}

bool SExpeditionSummary::ReadFromPacket(Kt::Stream& stream) {
  // Unlike the member record, this stops at the first failed field, and the fields after it keep
  // their old values.
  return stream.Pop(ExpeditionGuid) && stream.Pop(MasterGuid) && stream.Pop(MasterName) && stream.Pop(Area) &&
         stream.Pop(MemberCount) && stream.Pop(MaxMember) && Option.ReadFromPacket(stream);
}
