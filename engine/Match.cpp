#include "Match.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <random>

#include "Baseline.h"
#include "ComputerTurn.h"
#include "Ending.h"
#include "MasterPosition.h"
#include "previous/PreviousMaster.h"

namespace {

using master::Position;

// Side 0 of a match position moves first from the start; on a board it is 1.
constexpr ShortInt SideValue(int side) { return side == 0 ? 1 : -1; }

Position Start(bool rule) {
  Position p;
  p.pieces[0] = master::HomeOf(0);
  p.pieces[1] = master::HomeOf(1);
  p.rule = rule;
  p.ComputeKey();
  return p;
}

// A few random plies from the start, none of them going back, so that every
// pair of games begins somewhere else while staying a sensible opening.
// `played` gets its moves, so that a record of the game starts from the start.
Position Opening(const TMatchOptions& options, int index, std::vector<TMove>& played) {
  std::mt19937_64 random(options.Seed * 1'000'003ULL + std::uint64_t(index));
  Position p = Start(options.Rule);
  master::Move moves[master::MaxMoves];
  for (int ply = 0; ply < options.OpeningPlies; ++ply) {
    const int count = master::GenerateMoves(p, moves);
    const auto& steps = master::StepsToTarget[p.side];
    int forward = 0;
    for (int i = 0; i < count; ++i)
      if (steps[master::To(moves[i])] < steps[master::From(moves[i])]) moves[forward++] = moves[i];
    if (forward == 0) break;
    const master::Move chosen = moves[random() % std::uint64_t(forward)];
    p.Make(chosen);
    played.push_back(master::ToTMove(chosen));
  }
  return p;
}

// The fixed-depth levels play as the window's computer does: on a board in
// the view where they are the side counted as -1.
master::Move FixedLevelMove(const Position& p, std::uint16_t depth, bool& found) {
  const bool mirrored = p.side == 0;
  TBoard board = master::BoardOf(p);
  if (mirrored) FlipBoard(board);
  const TComputerReply reply = ChooseComputerMove(board, depth);
  found = reply.Found;
  if (!found) return 0;
  const TMove& m = reply.Move;
  const int from = SquareIndex(m.FromColumn, m.FromRow), to = SquareIndex(m.ToColumn, m.ToRow);
  return mirrored ? master::MakeMove(Mirror(from), Mirror(to)) : master::MakeMove(from, to);
}

master::Move TimedMove(TMatchPlayer player, const Position& p, ShortInt judged, const TMasterLimits& limits,
                       bool& found) {
  const TMasterPosition position =
      PositionFromBoard(master::BoardOf(p), SideValue(p.side), p.moves[0], p.moves[1], p.rule, judged);
  const TMasterReply reply = player == TMatchPlayer::Previous   ? ChoosePreviousMasterMove(position, limits)
                             : player == TMatchPlayer::Baseline ? ChooseBaselineMove(position, limits)
                                                                : ChooseMasterMove(position, limits);
  found = reply.Found;
  return found ? master::FromTMove(reply.Move) : master::Move(0);
}

bool IsLegal(const Position& p, master::Move m) {
  const int from = master::From(m), to = master::To(m);
  return (p.pieces[p.side] & Bit(from)) && (Targets(from, p.Occupied()) & Bit(to));
}

struct PlayedGame {
  TMatchOutcome outcome = TMatchOutcome::Unfinished;
  bool byRule = false;
  int plies = 0;  // after the opening
  Position last;
  std::vector<TMove> moves;  // from the start, the opening's first
};

constexpr TMatchOutcome WinOf(int side) {
  return side == 0 ? TMatchOutcome::FirstMoverWins : TMatchOutcome::SecondMoverWins;
}

// One game from the opening `p`, whose moves `record` already holds;
// `players[s]` is the index of the named player on side s.
void PlayGame(const TMatchOptions& options, Position p, const int players[2], TMatchResult& result,
              PlayedGame& record) {
  record.last = p;
  int passes = 0;
  const ShortInt judged = SideValue(options.JudgedSide == TJudgedSide::FirstMover ? 0 : 1);
  while (record.plies < options.PlyCap) {
    const int side = p.side;
    const TMatchPlayer who = options.Players[players[side]];
    bool found = false;
    const auto start = std::chrono::steady_clock::now();
    const master::Move m = IsTimedPlayer(who)
                               ? TimedMove(who, p, judged, options.Master, found)
                               : FixedLevelMove(p, LevelDepth(LevelOf(who)), found);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    TPlayerResult& player = result.Players[players[side]];
    ++player.Moves;
    player.TotalMs += ms;
    player.MaxMs = std::max(player.MaxMs, ms);
    ++record.plies;
    if (!found) {
      record.moves.push_back(TMove{});
      if (++passes == 2) return;  // neither side can move: the game cannot go on
      p.Pass();
      continue;
    }
    passes = 0;
    if (!IsLegal(p, m)) {
      // A player that answers with an illegal move loses: it never happens
      // with a sound engine, and a match must say so when it does.
      record.outcome = WinOf(1 - side);
      return;
    }
    p.Make(m);
    record.last = p;
    record.moves.push_back(master::ToTMove(m));
    const TGameEnd end = EndAfterMove(master::BoardOf(p), SideValue(side), judged);
    if (end.Over) {
      const TMatchOutcome judgedWins = WinOf(judged == 1 ? 0 : 1);
      const TMatchOutcome judgedLoses = WinOf(judged == 1 ? 1 : 0);
      record.outcome = end.Outcome == 3 ? TMatchOutcome::Draw : end.Outcome == 1 ? judgedWins : judgedLoses;
      return;
    }
    if (master::BrokeRule(p, side)) {
      record.outcome = WinOf(1 - side);
      record.byRule = true;
      return;
    }
  }
}

}  // namespace

TMatchResult PlayMatch(const TMatchOptions& options, std::ostream& log) {
  TMatchResult result;
  for (int game = 0; game < options.Games; ++game) {
    PlayedGame record;
    const Position opening = Opening(options, game / 2, record.moves);
    // Even games: the first named player has the side that moves first.
    const int players[2] = {game % 2, 1 - game % 2};
    PlayGame(options, opening, players, result, record);
    ++result.Games;
    result.Plies += record.plies;
    result.MaxPlies = std::max(result.MaxPlies, record.plies);
    // W is the side that moves first, B the other.
    const char* name[2] = {PlayerName(options.Players[players[0]]), PlayerName(options.Players[players[1]])};
    log << "game " << game + 1 << " opening " << game / 2 + 1 << ", " << name[0] << " W against " << name[1]
        << " B: ";
    switch (record.outcome) {
      case TMatchOutcome::Unfinished: {
        ++result.Unfinished;
        // Where it stuck: pieces still at home block the other side's corner.
        log << "unfinished (";
        for (int side = 0; side < 2; ++side) {
          const Position& last = record.last;
          log << (side ? "; B " : "W ") << CountBits(last.pieces[side] & master::TargetOf(side)) << " in its corner, "
              << CountBits(last.pieces[side] & master::HomeOf(side)) << " at home";
        }
        log << ")";
        break;
      }
      case TMatchOutcome::Draw: ++result.Draws; log << "draw"; break;
      case TMatchOutcome::FirstMoverWins:
      case TMatchOutcome::SecondMoverWins: {
        const int side = record.outcome == TMatchOutcome::FirstMoverWins ? 0 : 1;
        ++result.Players[players[side]].Wins;
        if (record.byRule) ++result.Players[players[side]].WinsByRule;
        log << name[side] << (side == 0 ? " (W)" : " (B)") << " wins"
            << (record.byRule ? " by the home-corner rule" : "");
        break;
      }
    }
    log << ", " << record.plies << " plies\n" << std::flush;
    if (options.OnGame) {
      TMatchGame played;
      played.Number = game + 1;
      played.Players[0] = options.Players[players[0]];
      played.Players[1] = options.Players[players[1]];
      played.Moves = std::move(record.moves);
      played.Outcome = record.outcome;
      played.ByRule = record.byRule;
      if (record.outcome == TMatchOutcome::FirstMoverWins || record.outcome == TMatchOutcome::SecondMoverWins)
        played.FirstNamedPoints = players[record.outcome == TMatchOutcome::FirstMoverWins ? 0 : 1] == 0 ? 1.0 : 0.0;
      played.Final = master::BoardOf(record.last);
      if (!options.OnGame(played)) break;
    }
  }
  return result;
}
