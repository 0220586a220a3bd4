#pragma once
// The line that tells what a new party option changes against the party's
// present one: the item rule, the state byte, the title and the member
// limit. Undecorated, every part counts as changed and the joined texts
// stand alone; decorated they get the option line's head and tail.
#include <cstdint>
#include <string>

#include "rules/party/SPartyOption.h"

// The text of an item rule (by order or random) of a party or expedition
// option; empty for any other rule.
std::wstring ItemRuleText(uint32_t uiItem);

// False when no part gave a text.
bool MakePartyOptionChangeText(const SPartyOption& kNew, const SPartyOption& kPresent, std::wstring& kOut,
                               bool bDecorated);
