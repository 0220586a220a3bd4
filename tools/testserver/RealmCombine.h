#pragma once
// The characters that wait after the realm combine (4125, answered with
// 4126): the request names one of the account's waiting characters and the
// name it joins the realm with. One marked for a new name takes the name
// asked for when it is usable and nobody's (its own old name included);
// one waiting to be combined as it is joins under its own name, or under
// another with the same checks. The joined character waits no more, on
// the slot it held. A body that does not end with its fields is malformed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "tools/testserver/DemoAccounts.h"

namespace testserver {

class RealmCombine {
 public:
  // The answer's results.
  static constexpr int32_t kJoined = 1;
  static constexpr int32_t kNameTaken = 3;
  static constexpr int32_t kNameUnusable = 4;
  static constexpr int32_t kNotWaiting = 6;
  static constexpr int32_t kNoName = 7;

  // The answer to the account's request, and its log line; false, with
  // neither, for a malformed body.
  static bool Answer(Kt::Stream& body, std::vector<DemoAccount>& accounts, size_t account, Kt::Stream& answer,
                     std::string& what);

 private:
  static int32_t Join(std::vector<DemoAccount>& accounts, DemoCharacter& character, const std::wstring& name,
                      std::string& what);
};

}  // namespace testserver
