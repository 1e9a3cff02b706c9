// The board at the display scale this run of the suite has (QT_SCALE_FACTOR or
// the offscreen screen's own ratio, one CTest registration each): composed
// from the 2x pictures above ratio 1, exactly as before at 1; clicks at
// logical positions; the window fully on its screen; cursors at the screen's
// size.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "BoardGeometry.h"
#include "BoardView.h"
#include "support/ArtworkList.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"

namespace {

QPoint MiddleOf(int column, int row) { return Corner(column, row) + QPoint(19, 19); }

// Mean difference per colour channel of two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

// A 330x330 logical picture on a screen of `ratio`, drawn the way Qt draws
// pictures onto widgets, smoothly or not.
QImage OnScreenOf(const QImage& picture, qreal ratio, bool smooth) {
  QImage screen((QSizeF(330, 330) * ratio).toSize(), QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  screen.fill(Qt::black);
  QPainter painter(&screen);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter.drawImage(QRectF(0, 0, 330, 330), picture);
  painter.end();
  screen.setDevicePixelRatio(1);
  return screen;
}

class HiDpi : public FormFixture {
 protected:
  TPaintBox& Box() { return *Form().PaintBox1; }
  qreal Ratio() { return Box().devicePixelRatioF(); }
  // The density the board is composed at: 2 on any screen above ratio 1.
  int Scale() { return Ratio() > 1 ? 2 : 1; }
  const QImage& Kept() { return Scale() == 2 ? Box().KeptImageAt2x() : Box().KeptImage(); }
  // What the paint box gives the window system, in device pixels.
  QImage Painted() { return Box().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Square by square, so that a failure names the square, then the frame.
  void ExpectComposition(const QImage& shown, const QImage& expected, int scale) {
    ASSERT_EQ(shown.size(), expected.size());
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(SquareOf(shown, c, r, scale), SquareOf(expected, c, r, scale)) << "square " << c << "," << r;
    EXPECT_EQ(shown, expected) << "the frame";
  }
};

TEST_F(HiDpi, TheBoardIsComposedFromThePicturesAtTheScreensDensity) {
  const Pictures pictures(Scale());
  ASSERT_FALSE(pictures.board.isNull());
  EXPECT_EQ(Box().KeptImageAt2x().isNull(), Ratio() == 1) << "a 2x image only above ratio 1";
  const struct {
    const char* stage;
    std::function<void()> act;
  } stages[] = {
      {"the starting position", [&] { Form().Compom1->Click(); }},
      {"a piece selected", [&] { ClickBoard(MiddleOf(4, 3).x(), MiddleOf(4, 3).y()); }},
      {"the player's move and the computer's reply", [&] { ClickBoard(MiddleOf(4, 4).x(), MiddleOf(4, 4).y()); }},
      {"a full repaint after the moves", [&] { Box().Repaint(); }},
      {"another piece selected", [&] { ClickBoard(MiddleOf(1, 1).x(), MiddleOf(1, 1).y()); }},
      {"the window uncovered", [&] { Box().repaint(); }},
      {"the piece put down", [&] { ClickBoard(MiddleOf(1, 1).x(), MiddleOf(1, 1).y()); }},
  };
  for (const auto& s : stages) {
    SCOPED_TRACE(s.stage);
    s.act();
    ExpectComposition(Kept(), pictures.Position(G().Board, G().Selected), Scale());
    // The 1x image stays what it always was, at every ratio.
    EXPECT_EQ(Box().KeptImage(), Pictures(1).Position(G().Board, G().Selected));
  }
  EXPECT_EQ(G().Board[4][4], 1) << "the move was made";
}

TEST_F(HiDpi, TheScreenGetsTheBoardSharpAndNeverPixelDoubled) {
  Form().Compom1->Click();
  ClickBoard(MiddleOf(2, 3).x(), MiddleOf(2, 3).y());
  const QImage painted = Painted();
  const QSize device = (QSizeF(330, 330) * Ratio()).toSize();
  ASSERT_EQ(painted.size(), device);
  if (Ratio() == 1) {
    EXPECT_EQ(painted, Box().KeptImage());
    return;
  }
  if (Ratio() == 2) {
    EXPECT_EQ(painted, Box().KeptImageAt2x()) << "one device pixel for each pixel of the 2x composition";
    return;
  }
  // Between 1 and 2: the 2x composition brought down smoothly, not the 1x one
  // blown up, neither smoothly nor as blocks (as Qt shows a 1x image).
  const QImage sharp = OnScreenOf(Pictures(2).Position(G().Board, G().Selected), Ratio(), true);
  const QImage doubled = OnScreenOf(
      Pictures(1).Position(G().Board, G().Selected).scaled(QSize(660, 660), Qt::IgnoreAspectRatio, Qt::FastTransformation), Ratio(),
      true);
  const QImage blocky = OnScreenOf(Pictures(1).Position(G().Board, G().Selected), Ratio(), false);
  const double toSharp = MeanDifference(painted, sharp);
  EXPECT_LT(toSharp, 0.5);
  EXPECT_GT(MeanDifference(painted, doubled), toSharp + 2) << "the 1x pictures doubled";
  EXPECT_GT(MeanDifference(painted, blocky), toSharp + 2) << "the 1x pictures scaled as blocks";
}

// Straight to the box, as QTest sends clicks: QTest's moves go through the
// offscreen platform's pointer, which misplaces them under QT_SCALE_FACTOR.
void MovePointer(QWidget* box, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
}

TEST_F(HiDpi, ClicksAtLogicalPositionsPickTheSameSquares) {
  // Pointer positions and the square the status bar names for them.
  const struct {
    QPoint at;
    const char* square;
  } moves[] = {
      {{13, 13}, "1  8"},   {{12, 13}, "0  8"},    {{50, 316}, "1  1"},  {{51, 316}, "2  1"},
      {{316, 316}, "8  1"}, {{317, 200}, "9  4"},  {{164, 165}, "4  4"}, {{165, 164}, "5  5"},
      {{329, 0}, "9  9"},   {{127, 240}, "4  3"},  {{126, 241}, "3  2"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << "at " << m.at.x() << "," << m.at.y());
    MovePointer(&Box(), m.at);
    EXPECT_EQ(Form().StatusBar1->PanelText(1), QString::fromLatin1(m.square));
  }

  Form().Compom1->Click();
  const struct {
    QPoint at;
    TSquare selected;
  } clicks[] = {
      {{50, 316}, {1, 1}},   // the last pixel of (1, 1) picks it up
      {{13, 279}, {0, 0}},   // its first pixel puts it down
      {{164, 240}, {4, 3}},  // the last pixel of (4, 3)
      {{165, 202}, {4, 3}},  // (5, 4) is no target of (4, 3): nothing changes
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(testing::Message() << "click at " << c.at.x() << "," << c.at.y());
    ClickBoard(c.at.x(), c.at.y());
    EXPECT_EQ(G().Selected, c.selected);
  }
  ClickBoard(127, 165);  // the first pixel of (4, 4)
  EXPECT_EQ(G().Board[4][4], 1) << "the piece moved to (4, 4)";
  EXPECT_NE(G().Board[4][3], 1);
}

TEST_F(HiDpi, TheWindowOpensFullyOnItsScreen) {
  const QRect frame = Form().frameGeometry();
  const QRect available = Form().screen()->availableGeometry();
  EXPECT_TRUE(available.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                         << "x" << frame.height() << " on " << available.width() << "x"
                                         << available.height();
  const QRect designed(QPoint(488, 134), frame.size());
  // Each axis keeps its designed place when it fits, else ends at the edge.
  if (designed.right() <= available.right())
    EXPECT_EQ(frame.left(), 488);
  else
    EXPECT_EQ(frame.right(), available.right());
  if (designed.bottom() <= available.bottom())
    EXPECT_EQ(frame.top(), 134);
  else
    EXPECT_EQ(frame.bottom(), available.bottom());
}

TEST_F(HiDpi, CursorsComeAtTheScreensSizeWithTheHotSpotInPlace) {
  const qreal ratio = Screen.DevicePixelRatio();
  EXPECT_EQ(ratio, Form().devicePixelRatioF());
  const struct {
    int index;
    QPoint hotSpot;  // logical, as in the 1x file
  } cursors[] = {{crPlayArrow, {0, 0}}, {crPlayBusy, {16, 16}}, {crPlayNo, {16, 16}}};
  for (const auto& c : cursors) {
    SCOPED_TRACE(c.index);
    const QCursor cursor = Screen.CursorFor(c.index);
    const QPixmap pixmap = cursor.pixmap();
    EXPECT_EQ(pixmap.size(), (QSizeF(32, 32) * ratio).toSize());
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
  }
  // The window's own cursor, and a screen cursor set now, are the same.
  EXPECT_EQ(Form().cursor().pixmap().size(), (QSizeF(32, 32) * ratio).toSize());
  Screen.SetScreenCursor(crPlayBusy);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), (QSizeF(32, 32) * ratio).toSize());
}

// A player's own pictures come without 2x files, or with only some of them:
// the board then stays at 1x on every screen, as it always was.
struct LeftOut2x {
  const char* name;
  QStringList files;
};

class HiDpiWithout2xPictures : public HiDpi, public testing::WithParamInterface<LeftOut2x> {
 protected:
  void SetUp() override { Start(GetParam().files); }
};

TEST_P(HiDpiWithout2xPictures, TheBoardStaysAt1xAsBefore) {
  Form().Compom1->Click();
  ClickBoard(MiddleOf(3, 2).x(), MiddleOf(3, 2).y());
  EXPECT_TRUE(Box().KeptImageAt2x().isNull());
  EXPECT_EQ(Box().KeptImage(), Pictures(1).Position(G().Board, G().Selected));
  if (Ratio() == 2) {
    // As Qt shows a 1x image at ratio 2: every pixel doubled.
    EXPECT_EQ(Painted(), Box().KeptImage().scaled(QSize(660, 660), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
}

INSTANTIATE_TEST_SUITE_P(LeftOut, HiDpiWithout2xPictures,
                         testing::Values(LeftOut2x{"Every2xPicture", PictureFilesAt2x()},
                                         LeftOut2x{"The2xSelectedPiece", {NameAt2x(ArtworkFile::WhiteSelected)}}),
                         [](const testing::TestParamInfo<LeftOut2x>& info) { return std::string(info.param.name); });

// Only where the offscreen screens differ in density (two-densities.json).
TEST_F(HiDpi, MovingToAScreenOfAnotherDensityRecomposesTheBoard) {
  QScreen* plain = nullptr;
  QScreen* dense = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) (screen->devicePixelRatio() > 1 ? dense : plain) = screen;
  if (!plain || !dense) GTEST_SKIP() << "needs a screen at ratio 1 and one above";
  Form().Compom1->Click();
  ClickBoard(MiddleOf(2, 2).x(), MiddleOf(2, 2).y());
  const struct {
    QScreen* screen;
    int scale;
  } moves[] = {{dense, 2}, {plain, 1}, {dense, 2}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.screen->name().toStdString());
    Form().move(m.screen->geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().screen() == m.screen; }));
    QTest::qWait(50);
    ASSERT_EQ(Scale(), m.scale);
    ExpectComposition(Kept(), Pictures(m.scale).Position(G().Board, G().Selected), m.scale);
    EXPECT_EQ(Box().KeptImageAt2x().isNull(), m.scale == 1);
    EXPECT_EQ(Screen.DevicePixelRatio(), m.screen->devicePixelRatio()) << "the cursors follow";
    EXPECT_EQ(Form().cursor().pixmap().size(), QSize(32, 32) * m.scale);
  }
}

// The last move's marks, and a reply that slid into place, at the screen's
// density: exactly the squares of the move differ from the board without
// marks, each carrying the mark picture of that density; switched off, the
// board is the plain one again.
TEST_F(HiDpi, LastMoveMarksAndSlidesAtTheScreensDensity) {
  Form().ShowLastMove1->Click();
  Form().AnimateMoves1->Click();
  Form().Compom1->Click();
  ClickBoard(MiddleOf(4, 3).x(), MiddleOf(4, 3).y());
  ClickBoard(MiddleOf(4, 4).x(), MiddleOf(4, 4).y());
  EXPECT_TRUE(Form1->View->MoveAnimationRunning());
  ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->View->MoveAnimationRunning(); }, 5000));
  const Pictures pictures(Scale());
  const QImage unmarked = pictures.Position(G().Board);
  const std::vector<TSquare> way{{5, 7}, {5, 5}};
  SquareSet differ;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (SquareOf(Kept(), c, r, Scale()) != SquareOf(unmarked, c, r, Scale())) differ.insert({c, r});
  EXPECT_EQ(differ, (SquareSet{{5, 7}, {5, 5}}));
  ExpectComposition(Kept(), pictures.Marked(unmarked, way), Scale());
  Box().Repaint();
  ExpectComposition(Kept(), pictures.Marked(unmarked, way), Scale());
  Form().ShowLastMove1->Click();
  Form().AnimateMoves1->Click();
  ExpectComposition(Kept(), unmarked, Scale());
}

}  // namespace
