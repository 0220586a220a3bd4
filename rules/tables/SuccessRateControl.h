#pragma once
// Outcome draws from the success-rate controls: an entry holds a draw range
// (its total) and the weights of outcomes 0 to 9; a draw takes a number below
// the range and the first outcome whose running sum of weights exceeds it.
// Weights that add up to less than the total leave part of the range to no
// outcome.
#include <vector>

class SuccessRateControl {
 public:
  static constexpr int kOutcomes = 10;

  // One outcome below limit. A positive bonus (per ten thousand of the total)
  // shrinks the range towards the first outcomes, a negative one widens it.
  static bool Draw(int number, unsigned* out, int limit, int bonus);
  // count different outcomes, each drawn at most once; out is emptied when
  // the weights run out first.
  static bool DrawMany(int number, int count, std::vector<int>& out);
};

// One outcome over the weights of several entries one after the other, the
// second entry's outcomes counting from 10; false when an entry is missing
// (which is logged) or the draw passes limit.
bool RouletteRateEx(const std::vector<int>& numbers, int* out, int limit);
