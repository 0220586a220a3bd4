/*
 * Searches a lowered copy of a said line for one fixed word and, on a match, sends the speaker one
 * megaphone packet for each pair in a constant table.
 */
#include "tools/testserver/DemoFireLove.h"

#include <cwctype>

#include "tools/testserver/DemoMegaphone.h"

namespace testserver {

namespace {

const wchar_t kAsking[] = L"fireworks";

struct SCouple {
  const wchar_t* first;
  const wchar_t* second;
};
constexpr SCouple kCouples[] = {{L"Aldric", L"Brenna"}, {L"Cedric", L"Dana"}, {L"Edwin", L"Freya"}};

// The line comes by value, so lowering it leaves the caller's text alone; kAsking has to stay
// lower case or nothing would match.
bool Asks(std::wstring line) {
  for (wchar_t& c : line) c = static_cast<wchar_t>(std::towlower(c));
  return line.find(kAsking) != std::wstring::npos;
}

}  // namespace

void DemoFireLove::Answer(WorldStep& step, const std::wstring& line) {
  if (!Asks(line)) return;
  for (const SCouple& kCouple : kCouples) step.Send(MakeMessage(step.character.name, kCouple.first, kCouple.second));
  step.Log("fire-love messages sent (50604): 3");
}

Kt::Stream DemoFireLove::MakeMessage(const std::wstring& sender, const std::wstring& first,
                                     const std::wstring& second) {
  return DemoMegaphone::MakeMessage(0, kFireLoveKind, sender, first, second);
}

}  // namespace testserver
