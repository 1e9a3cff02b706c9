#include "Ladder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>

namespace {

// Elo to natural log-odds.
constexpr double K = std::numbers::ln10 / 400;
// The draw probability vanishes as the width does: below this the posterior
// is treated as minus infinity, so that no step lands there.
constexpr double MinDrawElo = 1e-6;

struct TPlayer {
  std::string Name;
  std::int64_t Games = 0;
  double Points = 0;
};

// One pair's games, lines of both orders added up, with the virtual draws.
// Wins are A's.
struct TPair {
  int A = 0, B = 0;
  double Wins = 0, Draws = 0, Losses = 0;
};

double LogSigmoid(double z) { return z >= 0 ? -std::log1p(std::exp(-z)) : z - std::log1p(std::exp(z)); }

double Sigmoid(double z) {
  if (z >= 0) return 1 / (1 + std::exp(-z));
  const double e = std::exp(z);
  return e / (1 + e);
}

// The log-posterior over the free variables: the ratings of every player but
// the anchor (fixed at 0), then the draw width. Each outcome's probability
// splits into log-sigmoids of a rating difference and the width,
//   P(draw) = s(K(x+d)) s(K(d-x)) (1 - e^(-2Kd)),
// written so that no probability is formed by subtraction: a near-certain
// result loses no precision. Every part is concave, so is the sum, and the
// virtual games make it strictly so.
class TPosterior {
 public:
  // `pairs` hold their virtual draws already.
  TPosterior(std::vector<TPair> pairs, int players, int anchor)
      : pairs_(std::move(pairs)), size_(players), anchor_(anchor) {
    // The draw width's own virtual games, between two equal players: the
    // anchor against itself has a difference of 0 and moves no rating.
    pairs_.push_back({anchor, anchor, LadderWidthPriorDecisive, LadderWidthPriorDraws, LadderWidthPriorDecisive});
    for (const TPair& pair : pairs_) draws_ += pair.Draws;
  }

  int Size() const { return size_; }
  int WidthIndex() const { return size_ - 1; }
  int Index(int player) const { return player == anchor_ ? -1 : player < anchor_ ? player : player - 1; }

  // The value; with its gradient and its negated Hessian (size x size, by
  // rows) when they are asked for.
  double Evaluate(const std::vector<double>& x, std::vector<double>* gradient = nullptr,
                  std::vector<double>* curvature = nullptr) const {
    const int n = size_, w = WidthIndex();
    const double width = x[w];
    if (!(width > MinDrawElo)) return -INFINITY;
    if (gradient) gradient->assign(n, 0);
    if (curvature) curvature->assign(std::size_t(n) * n, 0);
    double value = 0;
    const auto rating = [&](int player) { return Index(player) < 0 ? 0.0 : x[Index(player)]; };
    // count * log s(K (sign (Ra - Rb) + widthSign d))
    const auto term = [&](double count, const TPair& pair, double sign, double widthSign) {
      if (count == 0) return;
      const double z = K * (sign * (rating(pair.A) - rating(pair.B)) + widthSign * width);
      value += count * LogSigmoid(z);
      if (!gradient) return;
      const double slope = count * K * Sigmoid(-z);
      const double bend = count * K * K * Sigmoid(z) * Sigmoid(-z);
      const int at[3] = {Index(pair.A), Index(pair.B), w};
      const double along[3] = {sign, -sign, widthSign};
      for (int u = 0; u < 3; ++u) {
        if (at[u] < 0) continue;
        (*gradient)[at[u]] += slope * along[u];
        for (int v = 0; v < 3; ++v)
          if (at[v] >= 0) (*curvature)[std::size_t(at[u]) * n + at[v]] += bend * along[u] * along[v];
      }
    };
    for (const TPair& pair : pairs_) {
      term(pair.Wins, pair, 1, -1);
      term(pair.Losses, pair, -1, -1);
      term(pair.Draws, pair, 1, 1);
      term(pair.Draws, pair, -1, 1);
    }
    const double grown = std::expm1(2 * K * width);
    value += draws_ * std::log(-std::expm1(-2 * K * width));
    if (gradient) {
      (*gradient)[w] += draws_ * 2 * K / grown;
      (*curvature)[std::size_t(w) * n + w] += draws_ * 4 * K * K * (grown + 1) / (grown * grown);
    }
    return value;
  }

 private:
  std::vector<TPair> pairs_;
  int size_;
  int anchor_;
  double draws_ = 0;
};

// The Cholesky factor of a symmetric positive definite matrix, in place (lower
// triangle). Rounding can leave the matrix of a lopsided table a hair short of
// definite; a growing ridge on the diagonal then stands in for it.
void Factor(std::vector<double>& a, int k) {
  const std::vector<double> original = a;
  double largest = 0;
  for (int i = 0; i < k; ++i) largest = std::max(largest, std::abs(a[std::size_t(i) * k + i]));
  double ridge = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    a = original;
    for (int i = 0; i < k; ++i) a[std::size_t(i) * k + i] += ridge;
    bool definite = true;
    for (int j = 0; j < k && definite; ++j) {
      double diagonal = a[std::size_t(j) * k + j];
      for (int m = 0; m < j; ++m) diagonal -= a[std::size_t(j) * k + m] * a[std::size_t(j) * k + m];
      if (!(diagonal > 0)) {
        definite = false;
        break;
      }
      const double root = std::sqrt(diagonal);
      a[std::size_t(j) * k + j] = root;
      for (int i = j + 1; i < k; ++i) {
        double sum = a[std::size_t(i) * k + j];
        for (int m = 0; m < j; ++m) sum -= a[std::size_t(i) * k + m] * a[std::size_t(j) * k + m];
        a[std::size_t(i) * k + j] = sum / root;
      }
    }
    if (definite) return;
    ridge = ridge == 0 ? 1e-12 * (largest + 1) : ridge * 10;
  }
  throw ELadderError("the ratings could not be fitted");
}

// Solves L L^T y = b with the factor from Factor.
std::vector<double> Solve(const std::vector<double>& l, int k, std::vector<double> b) {
  for (int i = 0; i < k; ++i) {
    for (int m = 0; m < i; ++m) b[i] -= l[std::size_t(i) * k + m] * b[m];
    b[i] /= l[std::size_t(i) * k + i];
  }
  for (int i = k - 1; i >= 0; --i) {
    for (int m = i + 1; m < k; ++m) b[i] -= l[std::size_t(m) * k + i] * b[m];
    b[i] /= l[std::size_t(i) * k + i];
  }
  return b;
}

// The width at which two equal players would draw as often as these pairs
// did, the virtual games included: a start near the top.
double WidthOfDrawRate(const std::vector<TPair>& pairs) {
  double draws = LadderWidthPriorDraws, games = LadderWidthPriorDraws + 2 * LadderWidthPriorDecisive;
  for (const TPair& pair : pairs) {
    draws += pair.Draws;
    games += pair.Wins + pair.Draws + pair.Losses;
  }
  const double rate = draws / games;
  return std::max(1.0, 400 * std::log10((1 + rate) / (1 - rate)));
}

// The maximum of the posterior by Newton's method with a backtracking line
// search.
std::vector<double> Maximise(const TPosterior& posterior, std::vector<double> x) {
  const int n = posterior.Size();
  std::vector<double> gradient, curvature;
  for (int iteration = 0; iteration < 500; ++iteration) {
    const double value = posterior.Evaluate(x, &gradient, &curvature);
    std::vector<double> factor = curvature;
    Factor(factor, n);
    const std::vector<double> step = Solve(factor, n, gradient);
    double decrement = 0;
    for (int i = 0; i < n; ++i) decrement += gradient[i] * step[i];
    if (!(decrement > 1e-18)) break;
    // Near the top the value's rounding outweighs the gain of a step; the
    // slack lets Newton finish there, where its steps need no guard.
    const double slack = 1e-13 * (1 + std::abs(value));
    bool moved = false;
    double largest = 0;
    for (double t = 1; t > 1e-18 && !moved; t /= 2) {
      std::vector<double> trial(n);
      for (int i = 0; i < n; ++i) trial[i] = x[i] + t * step[i];
      if (posterior.Evaluate(trial) >= value + 1e-4 * t * decrement - slack) {
        for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(trial[i] - x[i]));
        x = std::move(trial);
        moved = true;
      }
    }
    if (!moved || largest < 1e-10) break;
  }
  return x;
}

std::string AnchorOf(const std::string& name) { return "the anchor '" + name + "'"; }

}  // namespace

std::vector<TRating> FitRatings(const std::vector<TPairScore>& scores, const std::string& anchor, double* drawElo) {
  std::vector<TPlayer> players;
  std::map<std::string, int> indexOf;
  std::map<std::pair<int, int>, TPair> pairOf;
  const auto player = [&](const std::string& name) {
    const auto [it, added] = indexOf.emplace(name, int(players.size()));
    if (added) {
      if (players.size() == MaxLadderPlayers)
        throw ELadderError("more than " + std::to_string(MaxLadderPlayers) + " players");
      players.push_back({name});
    }
    return it->second;
  };
  for (const TPairScore& score : scores) {
    const std::int64_t games = std::int64_t(score.Wins) + score.Draws + score.Losses;
    if (games == 0) continue;
    const int a = player(score.First), b = player(score.Second);
    for (const int p : {a, b}) {
      players[p].Games += games;
      if (players[p].Games > INT_MAX) throw ELadderError(players[p].Name + " has over " + std::to_string(INT_MAX) + " games");
    }
    players[a].Points += score.Wins + score.Draws / 2.0;
    players[b].Points += score.Losses + score.Draws / 2.0;
    TPair& pair = pairOf[{std::min(a, b), std::max(a, b)}];
    pair.A = std::min(a, b);
    pair.B = std::max(a, b);
    pair.Wins += a < b ? score.Wins : score.Losses;
    pair.Losses += a < b ? score.Losses : score.Wins;
    pair.Draws += score.Draws;
  }
  if (players.empty()) throw ELadderError("no games to rate");
  const auto found = indexOf.find(anchor);
  if (found == indexOf.end()) throw ELadderError(AnchorOf(anchor) + " played no games");
  const int anchorIndex = found->second;

  // Every player must reach the anchor through games, or its rating would be
  // relative to nothing.
  std::vector<std::vector<int>> opponents(players.size());
  std::vector<TPair> pairs;
  for (auto& [key, pair] : pairOf) {
    opponents[pair.A].push_back(pair.B);
    opponents[pair.B].push_back(pair.A);
    pair.Draws += LadderPriorDraws;
    pairs.push_back(pair);
  }
  std::vector<bool> reached(players.size(), false);
  std::vector<int> waiting{anchorIndex};
  reached[anchorIndex] = true;
  while (!waiting.empty()) {
    const int p = waiting.back();
    waiting.pop_back();
    for (const int q : opponents[p])
      if (!reached[q]) {
        reached[q] = true;
        waiting.push_back(q);
      }
  }
  std::string apart;
  int apartCount = 0;
  for (std::size_t p = 0; p < players.size(); ++p)
    if (!reached[p] && ++apartCount <= 5) apart += (apart.empty() ? "" : ", ") + players[p].Name;
  if (apartCount > 0)
    throw ELadderError("no chain of games links " + apart + (apartCount > 5 ? " and others" : "") + " to " +
                       AnchorOf(anchor));

  const double startWidth = WidthOfDrawRate(pairs);
  const TPosterior posterior(std::move(pairs), int(players.size()), anchorIndex);
  const int n = posterior.Size(), w = posterior.WidthIndex();
  std::vector<double> start(n, 0);
  start[w] = startWidth;
  const std::vector<double> x = Maximise(posterior, start);

  // The intervals: the inverse of the curvature at the top is the covariance
  // of the ratings, the width's uncertainty included.
  std::vector<double> gradient, curvature;
  posterior.Evaluate(x, &gradient, &curvature);
  std::vector<double> factor = curvature;
  Factor(factor, n);
  std::vector<TRating> ratings;
  for (std::size_t p = 0; p < players.size(); ++p) {
    TRating rating{players[p].Name, 0, 0, 0, int(players[p].Games), players[p].Points};
    const int i = posterior.Index(int(p));
    if (i >= 0) {
      std::vector<double> unit(n, 0);
      unit[i] = 1;
      const double spread = 1.96 * std::sqrt(std::max(0.0, Solve(factor, n, unit)[i]));
      rating.Elo = x[i];
      rating.Low = x[i] - spread;
      rating.High = x[i] + spread;
    }
    if (!std::isfinite(rating.Low) || !std::isfinite(rating.High))
      throw ELadderError("the ratings could not be fitted");
    ratings.push_back(rating);
  }
  std::stable_sort(ratings.begin(), ratings.end(), [](const TRating& a, const TRating& b) { return a.Elo > b.Elo; });
  if (drawElo) *drawElo = x[w];
  return ratings;
}
