/*
 * Constant data: each array entry equals its own index, in table B's pairs as the second byte.
 */
#include "engine/system/NiIdentityTables.h"

const NiIdentityTableA g_kNiIdentityTableA = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    1,
};

const NiIdentityTableB g_kNiIdentityTableB = {
    {0, 1, 2, 3, 4, 5, 6, 7},
    8,
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}},
    1,
};
