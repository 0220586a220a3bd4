#pragma once
// Random talk lines: groups of text numbers from the definition tables.
#include <cstdint>
#include <map>
#include <vector>

using CONT_DEF_RANDOM_TALK = std::map<int32_t, std::vector<int32_t>>;

// A text number of the group drawn from the shared generator; false for an
// absent table or group or an empty group.
bool GetRandomTalkNo(const CONT_DEF_RANDOM_TALK* table, int32_t group, int32_t& textNo);
