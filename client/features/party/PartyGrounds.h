#pragma once
// The grounds the party windows name, as the map table defines them: the
// row of a ground number, its attribute word and its name.
#include <cstdint>
#include <string>

struct tagTblDefMap;

namespace PartyGrounds {

// The ground's row of the map table; null for a ground without definition.
const tagTblDefMap* Find(int32_t iGroundNo);
// The definition's attribute word (its third 32-bit value).
int32_t Attributes(const tagTblDefMap& kGround);
// The definition string of the definition's name, or, without a
// definition, of the ground number itself; false when there is none.
bool Name(int32_t iGroundNo, std::wstring& kOut);
// The name the party finder's rows give the ground: the definition string
// of the ground's own name number (its map ability 58) when that is not 0,
// else as Name; false when there is none.
bool AreaName(int32_t iGroundNo, std::wstring& kOut);
// Whether the ground's definition links it to the other ground: the other
// is in its own list of linked grounds, or one of its linked entries leads
// through its link row to a valid stage that holds the other.
bool IsLinked(int32_t iGroundNo, int32_t iOtherGroundNo);

}  // namespace PartyGrounds
