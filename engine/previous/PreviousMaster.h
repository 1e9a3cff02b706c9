#pragma once
// The master as it played before it learnt the wall-in and the race: a
// frozen copy of its search and evaluation, kept as a sparring partner so
// that every change to the master is measured in whole games against the
// engine it replaces (`vantrel-engine match master previous`). It shares
// the board, the moves and the table with the master; nothing here is
// tuned again, and its bench signature stays what the old master's was.
#include <atomic>

#include "Master.h"

TMasterReply ChoosePreviousMasterMove(const TMasterPosition& position, const TMasterLimits& limits,
                                      const std::atomic<bool>* stop = nullptr);
