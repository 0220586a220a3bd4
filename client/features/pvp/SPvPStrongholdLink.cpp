/*
 * Compares the two ends in either order and leaves the state out.
 */
#include "client/features/pvp/SPvPStrongholdLink.h"

bool SPvPStrongholdLink::operator==(const SPvPStrongholdLink& other) const {
  return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}
