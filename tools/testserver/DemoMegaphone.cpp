/*
 * Echoes a said line back through the same step as a megaphone packet when it holds the asked-for
 * word; any other line leaves without a send or a log.
 */
#include "tools/testserver/DemoMegaphone.h"

#include <cwctype>

namespace testserver {

namespace {

const wchar_t kMegaphoneAsking[] = L"megaphone";

// Takes its own copy of the line, so lower-casing for the search leaves the caller's text alone:
// "MegaPhone hi" matches and still goes out as typed.
bool AsksForMegaphone(std::wstring line) {
  for (wchar_t& c : line) c = static_cast<wchar_t>(std::towlower(c));
  return line.find(kMegaphoneAsking) != std::wstring::npos;
}

}  // namespace

void DemoMegaphone::Answer(WorldStep& step, const std::wstring& line) {
  if (!AsksForMegaphone(line)) return;
  step.Send(MakeMessage(kServerScope, kPlainKind, step.character.name, line, std::wstring()));
  step.Log("server megaphone sent (50604)");
}

Kt::Stream DemoMegaphone::MakeMessage(uint32_t scope, uint32_t kind, const std::wstring& sender,
                                      const std::wstring& message, const std::wstring& second) {
  Kt::Stream packet(kMegaphone);
  packet.Push(scope);
  packet.Push(kind);
  packet.Push(sender);
  packet.Push(message);
  packet.Push(second);
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  return packet;
}

}  // namespace testserver
