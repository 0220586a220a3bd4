/*
 * Answers the three mail requests of a session, list, send and act on a letter, out of boxes held
 * in memory by character GUID. Register ties each request to a handler, which first reads the
 * whole body and then answers through the step it was given. Every path to a box for reading or
 * writing goes through BoxOf, which fills a new one with its welcome letter, so a box is never
 * seen without its first key used up. Sending is split in two: Refusal decides without changing
 * anything, and Deliver stores the letter and tells a receiver who is on the map.
 */
#include "tools/testserver/Mailbox.h"

#include <algorithm>
#include <cstdio>

#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kListed = 0;
constexpr uint8_t kStateChanged = 0;
constexpr uint8_t kNoPayment = 0;
// The list's total and unread count travel in one byte each.
constexpr size_t kMostCounted = 255;

// A year from now; the 29th of February falls back to the 28th.
Kt::TimeStamp InAYear() {
  Kt::TimeStamp expiry;
  expiry.SetLocalTime();
  expiry.year += 1;
  // The year after a leap year is never one itself, so a 29th of February always lands on a day
  // that does not exist and needs no leap-year test.
  if (expiry.month == 2 && expiry.day == 29) expiry.day = 28;
  return expiry;
}

// The letter's own GUID, made of its key.
Kt::GUID LetterGuid(int64_t key) {
  // The key fills the last twelve hex digits, so key 26 ends in 00000000001A; the 36 characters
  // and the closing null fit the 40. Keys count per box, so letters of different characters can
  // share a GUID, which is why a GUID is only looked up within one box.
  char text[40];
  std::snprintf(text, sizeof(text), "1E77E800-0000-4000-8000-%012llX", static_cast<unsigned long long>(key));
  return Kt::GUID(std::string(text));
}

}  // namespace

// The purse, accounts and players are kept by reference and must outlive the mailbox.
Mailbox::Mailbox(PlayerPurse& purse, const std::vector<DemoAccount>& accounts, const MapPlayers& players)
    : m_kPurse(purse), m_kAccounts(accounts), m_kPlayers(players), m_kPostBox(std::string(kPostBoxGuid)) {}

// The handlers capture this object's address, so it must stay in place for as long as the table
// can call them.
void Mailbox::Register(WorldPacketTable& table) {
  table.Add(kMailListRequest, [this](WorldStep& step, Kt::Stream& body) { return OnList(step, body); });
  table.Add(kMailSend, [this](WorldStep& step, Kt::Stream& body) { return OnSend(step, body); });
  table.Add(kMailAction, [this](WorldStep& step, Kt::Stream& body) { return OnAction(step, body); });
}

Mailbox::Box& Mailbox::BoxOf(const Kt::GUID& character) {
  auto found = m_kBoxes.find(character);
  if (found != m_kBoxes.end()) return found->second;
  // Indexing the map creates the empty box. The reference stays good while other boxes are added,
  // since a std::map does not move its elements.
  Box& box = m_kBoxes[character];
  // Long enough to fill more than the letter window's box.
  Add(box, L"Demo", L"Welcome to the meadow",
      L"Welcome, traveller! The slimes of the meadow are waiting. Take these coins for the road. The guide stands "
      L"by the path and knows the meadow well: ask him about the slimes before you go. Mirelle sells herbs by the "
      L"pond, twenty copper a piece; they heal a bite or two. Keep to the grass, mind the pond's edge at night, and "
      L"come back to the mailbox now and then: letters find you here. Good hunting!",
      kWelcomeMoney);
  return box;
}

// The returned reference points into the box's vector: the next letter added or erased there can
// invalidate it.
Mailbox::Letter& Mailbox::Add(Box& box, const std::wstring& sender, const std::wstring& title,
                              const std::wstring& contents, int64_t money) {
  Letter letter;
  // Keys start at 1 and are not reused after a deletion. Appending therefore keeps the letters
  // sorted by key, and 0 is free to mean "any key" in a list request.
  letter.key = box.nextKey++;
  letter.guid = LetterGuid(letter.key);
  letter.sender = sender;
  letter.title = title;
  letter.contents = contents;
  letter.money = money;
  letter.expiry = InAYear();
  box.letters.push_back(std::move(letter));
  return box.letters.back();
}

// A negative count asks for the newest letters up to the key (any key when
// it is 0), a positive one for that many older than the key.
WorldAnswer Mailbox::OnList(WorldStep& step, Kt::Stream& body) {
  int64_t key = 0;
  int8_t count = 0;
  if (!ReadClientValue(body, key) || !ReadClientValue(body, count) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Box& box = BoxOf(step.character.guid);
  std::vector<const Letter*> listed;
  // The count is widened to int before it is negated, so -128 becomes 128, which an int8_t cannot
  // hold.
  const size_t wanted = count < 0 ? static_cast<size_t>(-int{count}) : static_cast<size_t>(count);
  // Walking backwards lists the newest first. With keys 1 to 5, key 4 and count -2 give letters 4
  // and 3, while key 4 and count 2 give 3 and 2. A count of 0 lists nothing, but the totals are
  // still sent.
  for (auto it = box.letters.rbegin(); it != box.letters.rend() && listed.size() < wanted; ++it) {
    const bool inRange = count < 0 ? key == 0 || it->key <= key : it->key < key;
    if (inRange) listed.push_back(&*it);
  }
  const size_t unread = static_cast<size_t>(std::count_if(
      box.letters.begin(), box.letters.end(), [](const Letter& letter) { return (letter.flags & kFlagRead) == 0; }));
  Kt::Stream list(kMailList);
  list.Push(kListed);
  // Both totals cover the whole box, not just the letters listed.
  list.Push(static_cast<uint8_t>(std::min(box.letters.size(), kMostCounted)));
  list.Push(static_cast<uint8_t>(std::min(unread, kMostCounted)));
  list.Push(static_cast<uint32_t>(listed.size()));
  for (const Letter* letter : listed) PushLetter(list, *letter);
  step.Send(std::move(list));
  step.Log("mail list from key " + std::to_string(key) + " count " + std::to_string(count) + ": " +
           std::to_string(listed.size()) + " of " + std::to_string(box.letters.size()) + " letters");
  return WorldAnswer::Taken;
}

WorldAnswer Mailbox::OnSend(WorldStep& step, Kt::Stream& body) {
  Kt::GUID postBox;
  std::wstring receiver, title, contents;
  SItemPos item;
  int64_t money = 0;
  uint8_t payment = 0;
  // The reads run in the order of the fields in the body and stop at the first failure. A payment
  // of 1 is well formed and gets as far as Refusal; a larger one is malformed.
  if (!ReadClientValue(body, postBox) || !ReadClientText(body, receiver) || !ReadClientText(body, title) ||
      !ReadClientText(body, contents) || !ReadClientValue(body, item.x) || !ReadClientValue(body, item.y) ||
      !ReadClientValue(body, money) || !ReadClientValue(body, payment) || !AtBodyEnd(body) || payment > 1) {
    return WorldAnswer::Malformed;
  }
  const DemoCharacter* taker = FindCharacterNamed(m_kAccounts, receiver);
  std::string why;
  // The result goes out before Deliver runs, so somebody writing to their own character is told of
  // the success before the new letter. A code of kSent also guarantees that taker is not null.
  const uint8_t code = Refusal(postBox, taker, item, money, payment, why);
  Kt::Stream result(kMailResult);
  result.Push(code);
  step.Send(std::move(result));
  if (code != kSent) {
    step.Log("letter to " + MB(receiver) + " refused: " + why);
    return WorldAnswer::Taken;
  }
  step.Log(Deliver(step, *taker, title, contents));
  return WorldAnswer::Taken;
}

// The first failing check decides the code, and why is set only on a refusal. The null check has
// to come before LettersOf, which dereferences the receiver.
uint8_t Mailbox::Refusal(const Kt::GUID& postBox, const DemoCharacter* receiver, const SItemPos& item,
                         int64_t money, uint8_t payment, std::string& why) const {
  if (postBox != m_kPostBox) {
    why = "the mailbox " + MB(postBox.str()) + " is not on the demo map";
    return kNoReceiver;
  }
  if (receiver == nullptr) {
    why = "no demo character of that name";
    return kNoReceiver;
  }
  if (item.x != 0 || item.y != 0 || money != 0 || payment != kNoPayment) {
    why = "the demo carries no item or money";
    return kNoAttachment;
  }
  // A box of 99 letters still takes one more; one of 100 does not.
  if (LettersOf(*receiver) >= kMostLetters) {
    why = "the mailbox of " + MB(receiver->name) + " holds " + std::to_string(kMostLetters) + " letters";
    return kMailboxFull;
  }
  return kSent;
}

std::string Mailbox::Deliver(WorldStep& step, const DemoCharacter& receiver, const std::wstring& title,
                             const std::wstring& contents) {
  // If this is the receiver's first use of the mailbox, BoxOf adds the welcome letter first and
  // this one gets key 2.
  const Letter& letter = Add(BoxOf(receiver.guid), step.character.name, title, contents, 0);
  const MapPlayer* online = m_kPlayers.OfCharacter(receiver.guid);
  if (online == nullptr) {
    return "letter \"" + MB(title) + "\" sent to " + MB(receiver.name) + ", kept for the character's next session";
  }
  // The incoming step belongs to the sender, so the notice needs a step made for the receiver's
  // session.
  WorldStep to = MapPlayers::StepOf(*online, step);
  Kt::Stream arrived(kNewMail);
  PushLetter(arrived, letter);
  to.Send(std::move(arrived));
  return "letter " + std::to_string(letter.key) + " \"" + MB(title) + "\" sent to " + MB(receiver.name) +
         " (16033 to " + online->sessionName + ")";
}

// Looks the box up without creating it, so a refused letter leaves no new box behind.
size_t Mailbox::LettersOf(const DemoCharacter& character) const {
  const auto box = m_kBoxes.find(character.guid);
  // A mailbox not made yet starts with the welcome letter.
  return box != m_kBoxes.end() ? box->second.letters.size() : 1;
}

WorldAnswer Mailbox::OnAction(WorldStep& step, Kt::Stream& body) {
  Kt::GUID postBox, guid;
  uint8_t action = 0;
  if (!ReadClientValue(body, postBox) || !ReadClientValue(body, guid) || !ReadClientValue(body, action) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  Box& box = BoxOf(step.character.guid);
  // Only the requesting character's own box is searched, so a letter in another box cannot be
  // reached.
  auto found = std::find_if(box.letters.begin(), box.letters.end(), [&](const Letter& letter) { return letter.guid == guid; });
  const std::string what = "mail action " + std::to_string(action) + " on " + MB(guid.str());
  if (postBox != m_kPostBox || found == box.letters.end()) {
    step.Log(what + " refused: no such letter in the demo's mailbox");
    Kt::Stream state(kMailState);
    state.Push(kNoLetter);
    step.Send(std::move(state));
    return WorldAnswer::Taken;
  }
  Letter& letter = *found;
  if (action == kActionRead) {
    letter.flags |= kFlagRead;
    step.Log(what + ": letter " + std::to_string(letter.key) + " read");
    SendState(step, letter);
  } else if (action == kActionTake && letter.money > 0 && (letter.flags & kFlagAnnexTaken) == 0) {
    Take(step, letter);
  } else if (action == kActionDelete && (letter.money == 0 || (letter.flags & kFlagAnnexTaken) != 0)) {
    letter.flags |= kFlagRemoved;
    step.Log(what + ": letter " + std::to_string(letter.key) + " deleted");
    // The state must be sent before the erase, which destroys the letter that the reference names.
    SendState(step, letter);
    box.letters.erase(found);
  } else {
    step.Log(what + " refused: not served for letter " + std::to_string(letter.key));
  }
  return WorldAnswer::Taken;
}

void Mailbox::Take(WorldStep& step, Letter& letter) {
  // Taking also counts as reading, so an untouched letter goes from 0 to 0x09. The amount stays in
  // the letter, and this flag alone blocks a second taking.
  letter.flags |= kFlagAnnexTaken | kFlagRead;
  SendState(step, letter);
  const std::string what = "mail action 8 on " + MB(letter.guid.str()) + ": ";
  if (!m_kPurse.Change(step, letter.money)) {
    step.Log(what + "the money would pass the most a purse holds: not paid");
    return;
  }
  step.Log(what + Copper(letter.money) + " taken from letter " + std::to_string(letter.key) + ", money " +
           Copper(m_kPurse.Of(step.key.SessionGuid)));
}

// Sends the flags as they stand, so callers change them first.
void Mailbox::SendState(WorldStep& step, const Letter& letter) {
  Kt::Stream state(kMailState);
  state.Push(kStateChanged);
  state.Push(letter.key);
  state.Push(letter.flags);
  state.Push(letter.expiry);
  step.Send(std::move(state));
}

// GUID, key, the three texts, flags, payment, money, expiry and no item.
void Mailbox::PushLetter(Kt::Stream& packet, const Letter& letter) {
  packet.Push(letter.guid);
  packet.Push(letter.key);
  packet.Push(letter.sender);
  packet.Push(letter.title);
  packet.Push(letter.contents);
  packet.Push(letter.flags);
  packet.Push(kNoPayment);
  packet.Push(letter.money);
  packet.Push(letter.expiry);
  // The item's place is filled with a cleared item, as letters here carry none.
  QdBase_Item(QdBase_Item::Cleared{}).WriteToPacket(packet);
}

}  // namespace testserver
