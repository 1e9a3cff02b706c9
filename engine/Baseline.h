#pragma once
// A sparring partner for the master: a plain alpha-beta searcher that knows
// the home-corner rule and both move counts, with nothing else of the
// master's (no table, no race search, no wall-in). What the master must beat
// clearly at equal time to count as strong, and an opponent that, unlike the
// fixed-depth levels, never loses a game to the rule by forgetting it.
#include <atomic>

#include "Master.h"

TMasterReply ChooseBaselineMove(const TMasterPosition& position, const TMasterLimits& limits,
                                const std::atomic<bool>* stop = nullptr);
