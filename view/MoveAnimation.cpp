// A move shown travelling: the piece slides over the window from square to
// square along its way, then the move's own drawing steps run.
#include "BoardView.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Guard.h"

namespace {
constexpr int FrameMs = 15;
}  // namespace

struct TBoardView::TSlide {
  QPointer<TPaintBox> box;
  QPointer<QTimer> timer;
  const TBitmap* mask = nullptr;
  const TBitmap* picture = nullptr;
  std::vector<QPoint> corners;  // top-left pixel of each square of the way
  int hopMs = HopAnimationMs;
  QElapsedTimer clock;
  // What the window showed before the slide, and the same with the moving
  // piece taken off its source square: what each frame draws on.
  TBitmap before;
  TBitmap background;
  QRect drawn;  // where the last frame put the piece
  std::function<void()> finish;
};

namespace {
TRect ToTRect(const QRect& r) { return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }

void Copy(TCanvas& target, const QRect& area, TBitmap& from) {
  target.CopyMode = cmSrcCopy;
  target.CopyRect(ToTRect(area), from.Canvas(), ToTRect(area));
}

void Snapshot(TBitmap& into, TCanvas& window) {
  const QRect whole = window.Image().rect();
  into.SetSize(whole.width(), whole.height());
  into.KeepImageAt2x(!window.ImageAt2x().isNull());
  into.Canvas().CopyMode = cmSrcCopy;
  into.Canvas().CopyRect(ToTRect(whole), window, ToTRect(whole));
}

void DrawFrame(TBoardView::TSlide& slide, QPoint at) {
  TCanvas& window = slide.box->Canvas();
  if (!slide.drawn.isNull()) Copy(window, slide.drawn, slide.background);
  DrawMaskedPicture(window, at, slide.mask, slide.picture);
  slide.drawn = QRect(at, QSize(SquareSize, SquareSize));
}

}  // namespace

TBoardView::TBoardView(TPaintBox* box) : box_(box) {}

TBoardView::~TBoardView() {
  slide_.reset();
  FreePictures();
}

void TBoardView::NextFrame() {
  TSlide& slide = *slide_;
  if (!slide.box) {
    slide_.reset();
    return;
  }
  const qint64 elapsed = slide.clock.elapsed();
  const int hops = int(slide.corners.size()) - 1;
  if (elapsed >= qint64(slide.hopMs) * hops) {
    FinishMoveAnimation();
    return;
  }
  const int hop = int(elapsed / slide.hopMs);
  const double t = double(elapsed - qint64(hop) * slide.hopMs) / slide.hopMs;
  const QPoint from = slide.corners[hop], to = slide.corners[hop + 1];
  DrawFrame(slide, QPoint(int(std::lround(from.x() + (to.x() - from.x()) * t)),
                          int(std::lround(from.y() + (to.y() - from.y()) * t))));
}

void TBoardView::AnimateMove(const TBitmap* mask, const TBitmap* picture, const std::vector<TSquare>& way,
                 std::function<void()> finish) {
  FinishMoveAnimation();
  if (way.size() < 2 || !box_) {
    finish();
    return;
  }
  TPaintBox& box = *box_;
  auto slide = std::make_unique<TSlide>();
  slide->box = &box;
  slide->mask = mask;
  slide->picture = picture;
  for (const TSquare& square : way) slide->corners.push_back(SquareToPixel(square.Column, square.Row));
  const int hops = int(way.size()) - 1;
  slide->hopMs = std::min(HopAnimationMs, MaxMoveAnimationMs / hops);
  slide->finish = std::move(finish);

  TCanvas& window = box.Canvas();
  Snapshot(slide->before, window);
  Snapshot(slide->background, window);
  // The source square as the empty board: the piece is on its way.
  const QRect source(slide->corners.front(), QSize(SquareSize, SquareSize));
  TCanvas& background = slide->background.Canvas();
  if (BoardImage && !BoardImage->Empty()) {
    background.CopyMode = cmSrcCopy;
    background.CopyRect(ToTRect(source), BoardImage->Canvas(), ToTRect(source));
  }
  Copy(window, source, slide->background);

  slide_ = std::move(slide);
  DrawFrame(*slide_, slide_->corners.front());
  slide_->clock.start();
  auto* timer = new QTimer(&box);
  timer->setInterval(FrameMs);
  QObject::connect(timer, &QTimer::timeout, timer, [this] { RunGuarded([this] {
                     if (slide_) NextFrame();
                   }); });
  slide_->timer = timer;
  timer->start();
}

void TBoardView::FinishMoveAnimation() {
  if (!slide_) return;
  // Taken out first: the move's own steps call this again.
  std::unique_ptr<TSlide> slide = std::move(slide_);
  if (slide->timer) {
    slide->timer->stop();
    slide->timer->deleteLater();
  }
  if (!slide->box) return;
  TCanvas& window = slide->box->Canvas();
  if (!slide->drawn.isNull()) Copy(window, slide->drawn, slide->before);
  Copy(window, QRect(slide->corners.front(), QSize(SquareSize, SquareSize)), slide->before);
  slide->finish();
}
