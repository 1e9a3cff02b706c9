#pragma once
// The master's static score: a race in steps, with what makes a step cheap
// (jump chains, pieces kept together) and what can lose the game outright
// (pieces left at home).
#include "MasterPosition.h"

namespace master {

// Scores are hundredths of a step. A finished game is worth Win less the
// plies it takes, so a quicker win scores higher.
inline constexpr int Win = 1'000'000;
inline constexpr int WinBound = Win - 1'000;
inline constexpr int Draw = 0;  // both targets filled
inline constexpr int StepValue = 100;

// The score of one side's pieces alone, higher is better for that side.
int SideScore(const Position& p, int side);

// Score for the side to move.
int Evaluate(const Position& p);

// The side whose 40th move comes first, and so the side the home-corner rule
// judges first.
int FirstToTheRule(const Position& p);

// The searching side's own steps once more, at a tenth of their weight: it
// would rather get on than wait for the other side, so two masters, or a
// master and a waiting opponent, never shuffle the same pieces for ever.
inline constexpr int OwnProgressWeight = 10;
int ProgressBias(const Position& p, int side);

// Where a line of the search ends: the score for the side to move, and the
// searching side's ProgressBias for it or against it, with the costs of the
// pieces at home reckoned once for both. With the rule the searching side
// counts only a share of what the other side's pieces at home cost it, in
// the score as in ProgressBias; Evaluate counts them in full.
int LeafScore(const Position& p, int searcher);

// Steps gained by the best single move of the side to move (negative when
// every move goes back).
int BestGain(const Position& p);

}  // namespace master
