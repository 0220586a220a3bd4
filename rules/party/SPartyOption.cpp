// The party option record.
#include "rules/party/SPartyOption.h"

// Builds, resets, compares and serialises the option record. The constructor clears first because
// the setters leave the word alone for a value of 0: parts 3, 0x30000 and 0x1000000 give
// 0x1030003. Writing and reading share one field order, which must change together.
SPartyOption::SPartyOption(uint32_t exp, uint32_t item, uint32_t publicTitle) {
  Clear();
  SetExp(exp);
  SetItem(item);
  SetPublicTitle(publicTitle);
}

void SPartyOption::Clear() {
  Option = 0;
  Level = 0;
  Title.clear();
  Attribute = 0;
  Continent = 0;
  MaxMember = 4;
  Area = 0;
  State = 0;
}

void SPartyOption::SetDefault() {
  Option = kDefaultExp | kDefaultItem | kDefaultPublicTitle;
  Level = 3;
  Title.clear();
  Attribute = 1;
  Continent = 1;
  MaxMember = 4;
  Area = 0;
  State = 0;
}

void SPartyOption::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(Option);
  stream.Push(Level);
  stream.Push(Title);
  stream.Push(Attribute);
  stream.Push(Continent);
  stream.Push(MaxMember);
  stream.Push(Area);
  stream.Push(State);
}

bool SPartyOption::ReadFromPacket(Kt::Stream& stream) {
  // The result is dropped because success here means that no bytes are left over, not that every
  // field was read.
  ReadFields(stream);
  return stream.RemainSize() == 0;
}

bool SPartyOption::ReadFields(Kt::Stream& stream) {
  bool whole = stream.Pop(Option);
  // Each read stands before the && so that it is attempted even after a failure.
  whole = stream.Pop(Level) && whole;
  whole = stream.Pop(Title) && whole;
  whole = stream.Pop(Attribute) && whole;
  whole = stream.Pop(Continent) && whole;
  whole = stream.Pop(MaxMember) && whole;
  whole = stream.Pop(Area) && whole;
  whole = stream.Pop(State) && whole;
  return whole;
}

bool SPartyOption::operator==(const SPartyOption& other) const {
  return Option == other.Option && Level == other.Level && Title == other.Title && Attribute == other.Attribute &&
         Continent == other.Continent && MaxMember == other.MaxMember && Area == other.Area && State == other.State;
}
