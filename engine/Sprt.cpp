#include "Sprt.h"

#include <cmath>

namespace {

// Every kind of pair counts as seen this often before the first: without it,
// a run of identical pairs has no variance and the ratio would jump to a
// verdict after a single pair.
constexpr double PriorPairs = 0.1;

double ExpectedScore(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

bool ParseWhole(const std::string& text, int& value) {
  if (text.empty()) return false;
  std::size_t at = text[0] == '-' ? 1 : 0;
  if (text.size() <= at || text.size() > at + 4) return false;
  value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return false;
    value = value * 10 + (text[at] - '0');
  }
  if (text[0] == '-') value = -value;
  return value >= -1000 && value <= 1000;
}

}  // namespace

void TSprt::AddPair(double points) {
  const long index = std::lround(points * 2);
  ++counts_[std::size_t(index < 0 ? 0 : index > 4 ? 4 : index)];
  ++pairs_;
}

double TSprt::Llr() const {
  if (pairs_ == 0) return 0;
  double n = 0, sum = 0, squares = 0;
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    const double weight = counts_[k] + PriorPairs;
    const double score = double(k) / 4;  // per game
    n += weight;
    sum += weight * score;
    squares += weight * score * score;
  }
  const double mean = sum / n;
  const double variance = squares / n - mean * mean;
  const double s0 = ExpectedScore(settings_.Elo0), s1 = ExpectedScore(settings_.Elo1);
  // Only the real pairs carry evidence; the prior only shapes the variance.
  return pairs_ * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance);
}

double TSprt::LowerBound() const { return std::log(settings_.Beta / (1 - settings_.Alpha)); }
double TSprt::UpperBound() const { return std::log((1 - settings_.Beta) / settings_.Alpha); }

TSprtVerdict TSprt::Verdict() const {
  const double llr = Llr();
  if (llr >= UpperBound()) return TSprtVerdict::AcceptH1;
  if (llr <= LowerBound()) return TSprtVerdict::AcceptH0;
  return TSprtVerdict::Continue;
}

bool ParseSprtSettings(const std::string& text, TSprtSettings& settings, std::string& error) {
  const std::size_t colon = text.find(':');
  int elo0 = 0, elo1 = 0;
  if (colon == std::string::npos || !ParseWhole(text.substr(0, colon), elo0) ||
      !ParseWhole(text.substr(colon + 1), elo1) || elo0 >= elo1) {
    error = "--sprt must be ELO0:ELO1, whole numbers from -1000 to 1000, ELO0 below ELO1";
    return false;
  }
  settings.Elo0 = elo0;
  settings.Elo1 = elo1;
  return true;
}

const char* VerdictName(TSprtVerdict verdict) {
  switch (verdict) {
    case TSprtVerdict::AcceptH0: return "H0 accepted";
    case TSprtVerdict::AcceptH1: return "H1 accepted";
    default: return "no verdict";
  }
}
