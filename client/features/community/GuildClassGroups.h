#pragma once
// The guild windows' class groups: each stands for a set of class bits,
// shown by an image on the application form and chosen with a check
// button in the settings window.
#include <cstdint>

struct SGuildClassGroup {
  const wchar_t* image;
  const wchar_t* button;
  uint64_t bits;
};

inline constexpr SGuildClassGroup kGuildClassGroups[] = {
    {L"IMG_CLASS_FIGHTER", L"CBTN_JOB_F", 0x606062},
    {L"IMG_CLASS_MAGICIAN", L"CBTN_JOB_M", 0x1818184},
    {L"IMG_CLASS_ARCHER", L"CBTN_JOB_A", 0x6060608},
    {L"IMG_CLASS_THIEF", L"CBTN_JOB_T", 0x18181810},
    {L"IMG_CLASS_SHAMAN", L"CBTN_JOB_S", 0x2A80000ull << 32},
    {L"IMG_CLASS_DOUBLE_FIGHTER", L"CBTN_JOB_D", 0x5500000ull << 32},
};
