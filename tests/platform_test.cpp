// The platform layer: copy modes, bitmaps, the paint box, status bar, menu
// items, dialogs, cursors, the error box and the help viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QtEndian>
#include <functional>

#include "Bitmap.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Guard.h"
#include "HelpWindow.h"
#include "MenuItem.h"
#include "PaintBox.h"
#include "Placement.h"
#include "Screen.h"
#include "Settings.h"
#include "StatusBar.h"
#include "support/FakeTranslator.h"

// Readable failures for geometry checks.
static void PrintTo(const QRect& r, std::ostream* out) {
  *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

// Watches for the modal box a call opens, records it and closes it with
// `answer` (by default rejects it). Lives on the stack around the call.
class ModalCatcher {
 public:
  // The call under test blocks in the modal box's own event loop, and the timer keeps firing
  // inside that loop. So the catcher has to exist before the call that opens the box; made
  // afterwards, it would come too late to close it.
  explicit ModalCatcher(std::function<void(QWidget*)> answer = {}) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }

  // The count adds up over the catcher's life, while title, text and icon describe the latest box.
  // Text and icon change only for a QMessageBox, so after an input dialog they still hold what
  // they held before.
  int count = 0;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++count;
    title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      text = box->text();
      icon = box->icon();
    }
    // The answer runs after the box is recorded and may close it itself, for instance with
    // accept(). The visibility check then skips the reject, which would otherwise overturn that
    // result. A box the answer leaves open is rejected, so the blocked call returns.
    if (answer_) answer_(modal);
    if (modal->isVisible()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    }
  }

  // Empty means no answer of its own: Poll then just rejects the box.
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
};

// The same size and seed give the same picture, so a test can build its expected image again
// instead of keeping it. The alpha byte is fixed at 0xFF because QImage::pixel reports RGB32
// pixels as opaque; AND and OR of two such pixels leave it at 0xFF.
QImage RandomImage(int w, int h, quint32 seed) {
  QRandomGenerator random(seed);
  QImage image(w, h, QImage::Format_RGB32);
  // Pixels are drawn row by row, so with one seed and width a taller image starts with the rows of
  // the shorter one: 12x9 with seed 8 is 12x8 with seed 8 plus one more row.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
  return image;
}

class TempFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Uses EXPECT because the fatal ASSERT macros need a function that returns void. An existing
  // file of that name is truncated, which lets a test replace a file under the same path.
  QString WriteBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }

  // A bitmap holding exactly `image`, read back from a BMP file.
  void Load(TBitmap& bitmap, const QImage& image, const QString& name) const {
    // A failed ASSERT leaves only this helper, not the test that called it; the test is still
    // marked as failed.
    ASSERT_TRUE(image.save(Path(name), "BMP"));
    bitmap.LoadFromFile(Path(name));
  }

  // Made anew for each test, since gtest builds a new fixture object each time, and removed
  // together with its files when that object goes.
  QTemporaryDir dir_;
};

// ---------------------------------------------------------------- bitmaps

using BitmapTest = TempFiles;

TEST_F(BitmapTest, CopyModesCombineEveryBitOfEveryPixel) {
  struct Case {
    TCopyMode mode;
    quint32 (*combine)(quint32 source, quint32 destination);
  };
  const Case cases[] = {
      {cmSrcCopy, [](quint32 s, quint32) { return s; }},
      {cmSrcAnd, [](quint32 s, quint32 d) { return s & d; }},
      {cmSrcPaint, [](quint32 s, quint32 d) { return s | d; }},
  };
  // The picture is smaller than the surface and lands clear of its edges: drawn at (13, 9) it
  // covers x 13 to 50 and y 9 to 46 of 64x50. That leaves a border on each side where a stray
  // write would show.
  const QImage source = RandomImage(38, 38, 1);
  const QImage destination = RandomImage(64, 50, 2);
  for (const Case& c : cases) {
    TBitmap picture, surface;
    Load(picture, source, "source.bmp");
    Load(surface, destination, "destination.bmp");
    surface.Canvas().CopyMode = c.mode;
    surface.Canvas().Draw(13, 9, picture);
    const QImage& result = surface.Image();
    ASSERT_EQ(result.format(), QImage::Format_RGB32);
    for (int y = 0; y < destination.height(); ++y)
      for (int x = 0; x < destination.width(); ++x) {
        const bool inside = x >= 13 && x < 13 + 38 && y >= 9 && y < 9 + 38;
        const quint32 before = destination.pixel(x, y);
        // Inside the picture the offset is taken off again: surface pixel (13, 9) combines with
        // source pixel (0, 0), and (50, 46) with (37, 37). Pixel (51, 9) is already outside and
        // must be unchanged.
        const quint32 expected = inside ? c.combine(source.pixel(x - 13, y - 9), before) : before;
        ASSERT_EQ(result.pixel(x, y), expected) << "mode " << c.mode << " at " << x << "," << y;
      }
  }
}

TEST_F(BitmapTest, CopyRectUsesTheDestinationsCopyMode) {
  const QImage board = RandomImage(40, 40, 3);
  const QImage window = RandomImage(40, 40, 4);
  TBitmap source, surface;
  Load(source, board, "board.bmp");
  Load(surface, window, "window.bmp");
  // The mode is set on the receiving canvas alone. The source canvas is left as it was, so an ORed
  // result can come only from the destination's setting.
  surface.Canvas().CopyMode = cmSrcPaint;
  surface.Canvas().CopyRect(Rect(5, 6, 15, 16), source.Canvas(), Rect(5, 6, 15, 16));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // Right and bottom edges are exclusive: Rect(5, 6, 15, 16) is 10x10 pixels, x 5 to 14 and y
      // 6 to 15. Both rectangles are equal here, so source and destination pixels share their
      // coordinates.
      const bool inside = x >= 5 && x < 15 && y >= 6 && y < 16;
      const quint32 expected = inside ? (board.pixel(x, y) | window.pixel(x, y)) : window.pixel(x, y);
      ASSERT_EQ(surface.Image().pixel(x, y), expected) << x << "," << y;
    }
}

TEST_F(BitmapTest, EmptyPictureDrawsNothing) {
  const QImage window = RandomImage(20, 20, 5);
  TBitmap empty, surface;
  Load(surface, window, "window.bmp");
  ASSERT_TRUE(empty.Empty());
  // Each mode is tried because an empty source read as black would wipe pixels under copy and AND,
  // yet go unnoticed under OR.
  for (TCopyMode mode : {cmSrcCopy, cmSrcAnd, cmSrcPaint}) {
    surface.Canvas().CopyMode = mode;
    surface.Canvas().Draw(0, 0, empty);
    surface.Canvas().CopyRect(Rect(0, 0, 10, 10), empty.Canvas(), Rect(0, 0, 10, 10));
  }
  EXPECT_EQ(surface.Image(), window);
  empty.Canvas().Draw(0, 0, surface);  // drawing onto an empty picture is harmless too
  EXPECT_TRUE(empty.Empty());
}

TEST_F(BitmapTest, FillRectPaintsOutlineWithPenAndInteriorWithBrush) {
  TBitmap surface;
  // A bitmap sized from nothing starts white, which is what the pixels outside the rectangle are
  // compared with below.
  surface.SetSize(12, 10);
  TCanvas& canvas = surface.Canvas();
  canvas.CopyMode = cmSrcAnd;  // not used by a fill
  canvas.Brush.Color = QColor(0, 0, 255);
  canvas.Pen.Color = QColor(255, 0, 0);
  canvas.FillRect(Rect(2, 3, 8, 9));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 8 && y >= 3 && y < 9;
      // The outline lies within the rectangle, not around it. For Rect(2, 3, 8, 9) the pen colours
      // columns 2 and 7 and rows 3 and 8, and the brush gets x 3 to 6 and y 4 to 7.
      const bool edge = x == 2 || x == 7 || y == 3 || y == 8;
      const QRgb expected = !inside ? qRgb(255, 255, 255) : edge ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
      ASSERT_EQ(surface.Image().pixel(x, y), expected) << x << "," << y;
    }
}

TEST_F(BitmapTest, MonochromeFileLoadsAsAllBitsSetOrClear) {
  QImage mask(8, 4, QImage::Format_Mono);
  // Index 0 is black and index 1 white, so a set bit must load as a pixel with every bit set and a
  // clear bit as one with no colour bits. Such a picture works as a mask: under AND, white keeps
  // the destination and black clears its colour.
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mask.fill(1);
  mask.setPixel(3, 2, 0);
  TBitmap bitmap;
  Load(bitmap, mask, "mask.bmp");
  EXPECT_EQ(bitmap.Width(), 8);
  EXPECT_EQ(bitmap.Height(), 4);
  EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(bitmap.Image().pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(bitmap.Image().pixel(3, 2), 0xFF000000u);
}

TEST_F(BitmapTest, LoadFromFileErrorsCarryTheToolkitTexts) {
  const QString missing = Path("Chessb.bmp");
  const QString garbage = WriteBytes("FigW.bmp", "this is no bitmap at all");
  // A sound picture in the wrong format under a .bmp name: the content has to decide, not the file
  // extension.
  ASSERT_TRUE(RandomImage(4, 4, 6).save(Path("png.bmp"), "PNG"));
  struct Case {
    QString file;
    bool openError;
    std::string text;
  };
  // Two kinds of failure are kept apart. A path that cannot be opened as a file, missing or a
  // directory, gives EFOpenError with the path in its text; a file that opens but holds no BMP
  // gives EInvalidGraphic with a fixed text.
  const Case cases[] = {
      {missing, true, ("Cannot open file " + missing).toStdString()},
      {dir_.path(), true, ("Cannot open file " + dir_.path()).toStdString()},
      {garbage, false, "Bitmap image is not valid"},
      {Path("png.bmp"), false, "Bitmap image is not valid"},
  };
  for (const Case& c : cases) {
    TBitmap bitmap;
    // Gives the bitmap something to lose, so that the width check after the failed load can tell a
    // kept picture from an emptied one.
    bitmap.SetSize(3, 2);
    try {
      bitmap.LoadFromFile(c.file);
      ADD_FAILURE() << "no error for " << c.file.toStdString();
    } catch (const EFOpenError& e) {
      EXPECT_TRUE(c.openError) << c.file.toStdString();
      EXPECT_EQ(e.what(), c.text);
    } catch (const EInvalidGraphic& e) {
      EXPECT_FALSE(c.openError) << c.file.toStdString();
      EXPECT_EQ(e.what(), c.text);
    }
    EXPECT_EQ(bitmap.Width(), 3) << "a failed load keeps the picture";
  }
}

TEST_F(BitmapTest, APictureAt2xIsTheFileBesideItOfTwiceTheSize) {
  const QImage picture = RandomImage(6, 4, 7);
  // The 2x picture must measure exactly double. For the 6x4 picture that is 12x8; a file of 12x9
  // is passed over without an error, as is one that cannot be read, and the 1x picture loads all
  // the same.
  const struct {
    const char* what;
    std::function<void(const QString& path)> write;  // the 2x file, or nothing
    bool at2x;
  } cases[] = {
      {"no 2x file", [](const QString&) {}, false},
      {"a 2x file", [](const QString& path) { RandomImage(12, 8, 8).save(path, "BMP"); }, true},
      {"a 2x file of the wrong size", [](const QString& path) { RandomImage(12, 9, 8).save(path, "BMP"); }, false},
      {"a 2x file that is no bitmap", [&](const QString& path) { WriteBytes(QFileInfo(path).fileName(), "no BMP"); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the previous case's file, so that no case depends on where it stands in the
    // table.
    QFile::remove(Path("pic@2x.bmp"));
    // Written before Load so that the pair is complete when the bitmap reads pic.bmp.
    c.write(Path("pic@2x.bmp"));
    TBitmap bitmap;
    Load(bitmap, picture, "pic.bmp");
    EXPECT_EQ(bitmap.Image(), picture);
    EXPECT_EQ(bitmap.HasImageAt2x(), c.at2x);
    if (c.at2x) {
      EXPECT_EQ(bitmap.ImageAt2x(), RandomImage(12, 8, 8));
    }
  }
}

// On a surface that also holds itself at 2x every step works on both: on the
// 2x image with the 2x pictures at doubled coordinates, or with the 1x ones'
// pixels doubled where a picture has no 2x image.
TEST_F(BitmapTest, EveryStepDrawsOnTheSurfaceAt2xAsOnItsOwnPixels) {
  const QImage source = RandomImage(10, 8, 11), source2x = RandomImage(20, 16, 12);
  const QImage destination = RandomImage(30, 20, 13), destination2x = RandomImage(60, 40, 14);
  // Builds what a 1x picture should look like on a 2x surface: each pixel becomes a 2x2 block.
  // Columns 0 and 1 of the result come from source column 0, columns 2 and 3 from column 1.
  auto doubled = [](const QImage& image) {
    QImage result(image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
      for (int x = 0; x < result.width(); ++x) result.setPixel(x, y, image.pixel(x / 2, y / 2));
    return result;
  };
  const struct {
    TCopyMode mode;
    quint32 (*combine)(quint32 source, quint32 destination);
  } modes[] = {
      {cmSrcCopy, [](quint32 s, quint32) { return s; }},
      {cmSrcAnd, [](quint32 s, quint32 d) { return s & d; }},
      {cmSrcPaint, [](quint32 s, quint32 d) { return s | d; }},
  };
  for (const bool pictureAt2x : {true, false}) {
    for (const auto& m : modes) {
      SCOPED_TRACE(testing::Message() << "mode " << m.mode << (pictureAt2x ? ", picture at 2x" : ", picture at 1x"));
      // The directory is shared by all rounds. Without this the rounds meant to run with a 1x
      // picture would find the 2x file left by the earlier ones.
      QFile::remove(Path("src@2x.bmp"));
      if (pictureAt2x) {
        ASSERT_TRUE(source2x.save(Path("src@2x.bmp"), "BMP"));
      }
      ASSERT_TRUE(destination2x.save(Path("dst@2x.bmp"), "BMP"));
      TBitmap picture, surface;
      Load(picture, source, "src.bmp");
      Load(surface, destination, "dst.bmp");
      ASSERT_TRUE(surface.HasImageAt2x());
      surface.Canvas().CopyMode = m.mode;
      surface.Canvas().Draw(7, 5, picture);
      // Copies a 4x3 piece to a place the Draw above does not touch, and from a source corner
      // other than (0, 0), so that doubling of both the source and the destination offsets is put
      // to the test.
      surface.Canvas().CopyRect(Rect(20, 10, 24, 13), picture.Canvas(), Rect(1, 2, 5, 5));
      const QImage drawn = pictureAt2x ? source2x : doubled(source);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
          quint32 expected = destination2x.pixel(x, y);
          // Draw at (7, 5) of a 10x8 picture becomes (14, 10) and 20x16 at 2x, hence x 14 to 33
          // and y 10 to 25.
          if (x >= 14 && x < 34 && y >= 10 && y < 26) expected = m.combine(drawn.pixel(x - 14, y - 10), expected);
          // The piece lands at (40, 20) and starts at (2, 4) in the doubled source, so the offsets
          // are 40 - 2 = 38 and 20 - 4 = 16. It begins at x 40, right of the first picture's last
          // column 33, so no pixel is combined twice.
          if (x >= 40 && x < 48 && y >= 20 && y < 26) expected = m.combine(drawn.pixel(x - 38, y - 16), expected);
          ASSERT_EQ(surface.ImageAt2x().pixel(x, y), expected) << x << "," << y;
        }
    }
  }

  // A fill: a one-pixel outline is two pixels wide at 2x.
  TBitmap surface;
  surface.SetSize(6, 5);
  // A bitmap made by SetSize has no file to take a 2x image from, so it is asked for here, before
  // the fill that must reach both images.
  surface.KeepImageAt2x(true);
  surface.Canvas().Brush.Color = Qt::blue;
  surface.Canvas().Pen.Color = Qt::red;
  surface.Canvas().FillRect(Rect(1, 1, 5, 4));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      ASSERT_EQ(surface.ImageAt2x().pixel(x, y), surface.Image().pixel(x / 2, y / 2)) << x << "," << y;
  surface.KeepImageAt2x(false);
  EXPECT_FALSE(surface.HasImageAt2x());
}

TEST(BitmapSizeTest, SetSizeKeepsContentAndZeroEmpties) {
  TBitmap bitmap;
  bitmap.SetSize(330, 330);
  EXPECT_EQ(bitmap.Width(), 330);
  EXPECT_EQ(bitmap.Height(), 330);
  bitmap.Canvas().Brush.Color = Qt::red;
  bitmap.Canvas().Pen.Color = Qt::red;
  bitmap.Canvas().FillRect(Rect(0, 0, 5, 5));
  // One side grows and the other shrinks. Pixel (4, 4) lies in the part both sizes share and keeps
  // its red; (399, 9) is beyond the old width of 330 and must come up white.
  bitmap.SetSize(400, 10);
  EXPECT_EQ(bitmap.Image().pixel(4, 4), qRgb(255, 0, 0));
  EXPECT_EQ(bitmap.Image().pixel(399, 9), qRgb(255, 255, 255));
  bitmap.SetSize(0, 0);
  EXPECT_TRUE(bitmap.Empty());
}

// ---------------------------------------------------------------- error box

TEST(GuardTest, ErrorBoxTextAddsAFullStopOnlyWhenMissing) {
  // The rule looks at the last character only: a text already ending in a full stop is left alone,
  // and an empty text has none, so it becomes a lone full stop.
  EXPECT_EQ(ErrorBoxText("Cannot open file Chessb.bmp"), "Cannot open file Chessb.bmp.");
  EXPECT_EQ(ErrorBoxText("Bitmap image is not valid."), "Bitmap image is not valid.");
  EXPECT_EQ(ErrorBoxText(""), ".");
}

TEST(GuardTest, RunGuardedShowsTheErrorUnderTheApplicationTitle) {
  SetApplicationTitle("Vantrel");
  bool after = false;
  // RunGuarded returns only once its box is closed, so the catcher is set up first.
  ModalCatcher box;
  RunGuarded([&] {
    // The throw leaves the lambda at once, so the flag below it stays false; RunGuarded reports
    // the error and does not resume the work.
    throw EFOpenError("Cannot open file Chessb.bmp");
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.title, "Vantrel");
  EXPECT_EQ(box.text, "Cannot open file Chessb.bmp.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
}

// An error raised where there is no Qt carries its pattern: the English text
// is filled in at once, the player's language when the box shows it, and in
// either a part that itself reads like a placeholder stays as it came.
TEST(GuardTest, AnErrorWithAPatternIsShownInThePlayersLanguage) {
  // The first argument is itself "%2". Filling in one placeholder after the other would turn it
  // into the second argument and give "'a digit' is not a digit here"; replacing both in a single
  // pass keeps the '%2'.
  const EConvertError error("Errors", "'%1' is not %2 here", {"%2", "a digit"});
  EXPECT_STREQ(error.what(), "'%2' is not a digit here");
  EXPECT_EQ(ErrorText(error), QStringLiteral("'%2' is not a digit here"));
  EXPECT_EQ(ErrorText(EFOpenError("Cannot open file x.bmp")), QStringLiteral("Cannot open file x.bmp"));

  TFakeTranslator german;
  // The translation uses the placeholders in the opposite order, so arguments must go by number
  // and not by position. The arguments themselves are not translated, hence "a digit" within the
  // German sentence.
  german.Add("Errors", "'%1' is not %2 here", QStringLiteral("Hier kein %2: '%1'"));
  EXPECT_EQ(ErrorText(error), QStringLiteral("Hier kein a digit: '%2'"));
  SetApplicationTitle("Vantrel");
  ModalCatcher box;
  // The error was made before the translator existed and still appears in German, because the text
  // is put together again from pattern and arguments when the box is shown.
  RunGuarded([&] { throw error; });
  EXPECT_EQ(box.text, QStringLiteral("Hier kein a digit: '%2'."));
}

TEST(StatusBarTest, APanelsSpokenNameFollowsTheLanguagesOrder) {
  TStatusBar bar;
  bar.SetPanelText(2, QStringLiteral("Your Rating is= 7"));
  EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->accessibleName(), QStringLiteral("Rating: Your Rating is= 7"));
  TFakeTranslator reversed;
  reversed.Add("StatusBar", "Rating", QStringLiteral("Wertung"));
  // The pattern that joins name and text is translatable as well. With "%2 (%1)" the text 7 comes
  // first and the name Wertung follows in brackets.
  reversed.Add("StatusBar", "%1: %2", QStringLiteral("%2 (%1)"));
  // Setting the text builds the spoken name anew, now with the translations added above.
  bar.SetPanelText(2, QStringLiteral("7"));
  EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->accessibleName(), QStringLiteral("7 (Wertung)"));
}

// ---------------------------------------------------------------- paint box

class PaintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.resize(330, 330);
    // Set before show() so that the very first paint already runs it. It fills the whole box,
    // which is why a full repaint wipes whatever was drawn in between.
    box.OnPaint = [this] {
      ++paints;
      box.Canvas().Brush.Color = paintColor;
      box.Canvas().Pen.Color = paintColor;
      box.Canvas().FillRect(Rect(0, 0, 330, 330));
    };
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Lets paint events left over from showing the window run now; arriving later, they would
    // upset the tests that compare paint counts.
    QCoreApplication::processEvents();
  }

  // What the window system has been given to show.
  QImage OnScreen() { return box.screen()->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32); }

  // Draws a 38x38 square at (51, 241) from outside OnPaint, as a program does between repaints. It
  // covers x 51 to 88 and y 241 to 278, so the tests probe (60, 250) inside it and (10, 10)
  // outside.
  void DrawStep(const QColor& color) {
    TBitmap piece;
    piece.SetSize(38, 38);
    piece.Canvas().Brush.Color = color;
    piece.Canvas().Pen.Color = color;
    piece.Canvas().FillRect(Rect(0, 0, 38, 38));
    box.Canvas().CopyMode = cmSrcCopy;
    box.Canvas().Draw(51, 241, piece);
  }

  TPaintBox box;
  // Counts runs of the OnPaint handler, not drawing steps; the tests compare it before and after
  // an action.
  int paints = 0;
  QColor paintColor = Qt::black;
};

TEST_F(PaintBoxTest, PaintRequestRunsOnPaintAndShowsItsDrawing) {
  // At least one, not exactly one: the window system may ask for more than one paint while a
  // window appears.
  EXPECT_GE(paints, 1);
  paintColor = Qt::green;
  const int before = paints;
  // update() merely queues a request, so the handler runs in processEvents below, and exactly
  // once.
  box.update();
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, before + 1);
  // The kept image and the screen are checked separately: the first shows that the drawing was
  // stored, the second that it was also passed on to the window.
  EXPECT_EQ(box.KeptImage().pixel(200, 200), qRgb(0, 255, 0));
  EXPECT_EQ(OnScreen().pixel(200, 200), qRgb(0, 255, 0));
}

TEST_F(PaintBoxTest, StepDrawnOutsidePaintShowsAtOnceAndStaysUntilFullRepaint) {
  const int before = paints;
  DrawStep(Qt::red);
  EXPECT_EQ(box.KeptImage().pixel(60, 250), qRgb(255, 0, 0));
  EXPECT_EQ(OnScreen().pixel(60, 250), qRgb(255, 0, 0)) << "shown without the event loop";
  // Showing the step may have queued events. Running them must not call OnPaint, since its full
  // fill would erase the step.
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, before) << "a drawing step is no full repaint";
  EXPECT_EQ(OnScreen().pixel(60, 250), qRgb(255, 0, 0));
  EXPECT_EQ(OnScreen().pixel(10, 10), qRgb(0, 0, 0));

  // Runs the handler before it returns, so the results are checked with no event processing in
  // between. The black fill removes the red square.
  box.Repaint();
  EXPECT_EQ(paints, before + 1);
  EXPECT_EQ(box.KeptImage().pixel(60, 250), qRgb(0, 0, 0));
  EXPECT_EQ(OnScreen().pixel(60, 250), qRgb(0, 0, 0));
}

TEST_F(PaintBoxTest, RepaintFromInsideOnPaintDoesNotRecurse) {
  box.OnPaint = [this] {
    ++paints;
    // This inner request has to be dropped; if it ran the handler again, the calls would nest
    // without end. The step drawn after it must still reach the screen.
    box.Repaint();
    DrawStep(Qt::blue);
  };
  // Drops the paints counted while the window was being shown, so that the single Repaint below
  // must give exactly 1.
  paints = 0;
  box.Repaint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(OnScreen().pixel(60, 250), qRgb(0, 0, 255));
}

TEST_F(PaintBoxTest, MouseEventsReachTheHandlersWithBoxCoordinates) {
  struct Event {
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers shift;
    int x = -1, y = -1;
  };
  std::vector<Event> moves, ups;
  box.OnMouseMove = [&](Qt::KeyboardModifiers shift, int x, int y) { moves.push_back({Qt::NoButton, shift, x, y}); };
  box.OnMouseUp = [&](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    ups.push_back({button, shift, x, y});
  };
  // No button is held. Qt reports such moves only to a widget with mouse tracking switched on, so
  // the paint box must have it on for this handler to be called.
  QTest::mouseMove(&box, QPoint(44, 279));
  ASSERT_FALSE(moves.empty()) << "moves arrive with no button pressed";
  EXPECT_EQ(moves.back().x, 44);
  EXPECT_EQ(moves.back().y, 279);

  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers shift;
    QPoint at;
  } clicks[] = {
      {Qt::LeftButton, Qt::NoModifier, {6, 317}},
      {Qt::RightButton, Qt::ShiftModifier, {311, 13}},
      {Qt::MiddleButton, Qt::ControlModifier, {165, 127}},
  };
  for (const auto& click : clicks) {
    ups.clear();
    // One click is a press followed by a release. Just the release may reach OnMouseUp, so exactly
    // one entry is expected after the list is cleared.
    QTest::mouseClick(&box, click.button, click.shift, click.at);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].button, click.button);
    EXPECT_EQ(ups[0].shift, click.shift);
    EXPECT_EQ(ups[0].x, click.at.x());
    EXPECT_EQ(ups[0].y, click.at.y());
  }
}

TEST_F(PaintBoxTest, ErrorInAHandlerEndsInTheErrorBoxAndTheBoxGoesOn) {
  SetApplicationTitle("Vantrel");
  int calls = 0;
  box.OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    // Throws on the first call alone, so the second click can show that the handler is still
    // connected and works without raising another box.
    if (++calls == 1) throw EConvertError("'12x4' is not a valid integer value");
  };
  ModalCatcher catcher;
  // Returns only after the catcher has closed the error box. The error must be caught before it
  // leaves the event handler, as Qt does not support exceptions passing through its event loop.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(catcher.count, 1);
  EXPECT_EQ(catcher.title, "Vantrel");
  EXPECT_EQ(catcher.text, "'12x4' is not a valid integer value.");
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(catcher.count, 1);

  // The paint path needs the same guard as the mouse path. This is the second box, and the text
  // loses nothing but gains its full stop.
  box.OnPaint = [] { throw EInvalidGraphic("Bitmap image is not valid"); };
  box.Repaint();
  EXPECT_EQ(catcher.count, 2);
  EXPECT_EQ(catcher.text, "Bitmap image is not valid.");
}

// ---------------------------------------------------------------- status bar

// ---------------------------------------------------------------- placement

TEST(PlacementTest, AWindowMovesTheLeastDistanceThatPutsItOnItsScreen) {
  // The main window's frame at its designed place: 402x371 inside a 2-pixel
  // border and a 25-pixel title bar.
  const QRect frame(488, 134, 406, 398);
  // Each axis is handled alone. At 853 wide, x drops to 853 - 406 = 447; at 533 high, 134 + 398 =
  // 532 still fits and y stays, but at 501 it becomes 103. On the right-hand screen x rises to its
  // left edge, 1920. When the window is larger than the screen the top left corner wins, which
  // keeps the title bar in view.
  const struct {
    const char* screen;
    QRect available;  // logical pixels: the screen's size over its scale, less panels
    QPoint at;
  } cases[] = {
      {"1920x1080 at 100 %, task bar below", {0, 0, 1920, 1040}, {488, 134}},
      {"1366x768 at 125 %", {0, 0, 1093, 614}, {488, 134}},
      {"2560x1440 at 200 %", {0, 0, 1280, 720}, {488, 134}},
      {"1280x800 at 150 %", {0, 0, 853, 533}, {447, 134}},
      {"1280x800 at 150 %, panel of 32 below", {0, 0, 853, 501}, {447, 103}},
      {"800x600 at 100 %", {0, 0, 800, 600}, {394, 134}},
      {"1280x800 at 200 %", {0, 0, 640, 400}, {234, 2}},
      {"a screen right of the first", {1920, 0, 1280, 1024}, {1920, 134}},
      {"smaller than the window", {0, 0, 320, 240}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(FitOnScreen(frame, c.available), c.at);
  }
}

TEST(StatusBarTest, PanelsAre150And50WideAndTheLastReachesTheEnd) {
  TStatusBar bar;
  // Qt puts off the resize event of a hidden widget until it is shown, so the bar must be visible
  // for the geometry checks to follow each resize.
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  // The first two panels keep their widths while the last takes the rest: 202 pixels at 402 and
  // 400 at 600.
  for (int width : {402, 600}) {
    bar.resize(width, 19);
    const auto panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->geometry(), QRect(0, 0, 150, 19));
    EXPECT_EQ(panels[1]->geometry(), QRect(150, 0, 50, 19));
    EXPECT_EQ(panels[2]->geometry(), QRect(200, 0, width - 200, 19));
  }
}

TEST(StatusBarTest, PanelTextsAndBadIndex) {
  TStatusBar bar;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.PanelText(i), "");
  bar.SetPanelText(0, "Waiting for oponent move ");
  bar.SetPanelText(1, "255  9");
  bar.SetPanelText(2, "Your Rating is= -5");
  EXPECT_EQ(bar.PanelText(0), "Waiting for oponent move ");
  EXPECT_EQ(bar.PanelText(1), "255  9");
  EXPECT_EQ(bar.PanelText(2), "Your Rating is= -5");
  EXPECT_EQ(bar.findChildren<QLabel*>()[2]->text(), "Your Rating is= -5");
  // Valid indexes run from 0 to 2. Reading and writing both throw on anything else instead of
  // ignoring it, and are tried here just past either end.
  EXPECT_THROW(bar.SetPanelText(3, "x"), EPlatformError);
  EXPECT_THROW(bar.PanelText(-1), EPlatformError);
}

TEST(StatusBarTest, RepaintPaintsTheNewTextWithoutTheEventLoop) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to the label, so counting does not stop the painting.
      return false;
    }
  } counter;
  TStatusBar bar;
  bar.resize(402, 19);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  // Uses up the paints caused by showing the bar before the filter is installed; otherwise they
  // could be counted in place of the one under test.
  QCoreApplication::processEvents();
  QLabel* panel0 = bar.findChildren<QLabel*>()[0];
  panel0->installEventFilter(&counter);
  bar.SetPanelText(0, "Waiting please ....i am thinking");
  // No events are processed after this, so a counted paint must have happened within the call.
  // That matters for a message put up just before long work that keeps the event loop waiting.
  bar.Repaint();
  EXPECT_GE(counter.paints, 1);
}

// ---------------------------------------------------------------- menu items

TEST(MenuItemTest, ClickRunsTheHandlerAndLeavesTheCheckMarkToIt) {
  TMenuItem beginner("beginner "), advanced("advanced");
  beginner.SetChecked(true);
  int clicks = 0;
  // The handler moves the check mark from one item to the other itself. The item must not toggle
  // on its own, since that would undo or double what the handler sets.
  advanced.OnClick = [&] {
    ++clicks;
    advanced.SetChecked(true);
    beginner.SetChecked(false);
  };
  beginner.Click();  // no handler: nothing changes
  EXPECT_TRUE(beginner.Checked());
  // Checked() and the action's own isChecked() are both asked, as the two must agree for the menu
  // to show the true state.
  EXPECT_TRUE(beginner.isChecked());
  advanced.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(advanced.isChecked());
  EXPECT_FALSE(beginner.isChecked());
  // Replaces the handler with one that leaves the mark alone, so any change after the next click
  // would come from the item itself.
  advanced.OnClick = [&] { ++clicks; };
  advanced.Click();  // clicking a checked item does not uncheck it
  EXPECT_TRUE(advanced.Checked());
  EXPECT_TRUE(advanced.isChecked());
  EXPECT_EQ(advanced.Caption(), "advanced");
}

TEST(MenuItemTest, ErrorInTheHandlerEndsInTheErrorBox) {
  SetApplicationTitle("Vantrel");
  TMenuItem server("Start as Server");
  server.OnClick = [] { throw ESocketError("Windows socket error: (98), on API 'bind'"); };
  ModalCatcher catcher;
  // Click() has to catch the handler's error itself: nothing here would stop it otherwise, and it
  // would end the test.
  server.Click();
  EXPECT_EQ(catcher.count, 1);
  EXPECT_EQ(catcher.text, "Windows socket error: (98), on API 'bind'.");
}

// ---------------------------------------------------------------- dialogs

TEST(DialogsTest, ShowMessageUsesTheApplicationTitle) {
  SetApplicationTitle("Vantrel");
  ModalCatcher catcher;
  ShowMessage("Congratulation,  You are Winner!!");
  EXPECT_EQ(catcher.count, 1);
  EXPECT_EQ(catcher.title, "Vantrel");
  EXPECT_EQ(catcher.text, "Congratulation,  You are Winner!!");
}

TEST(DialogsTest, InputQueryConfirmedOrCancelled) {
  QString value = "localhost";
  {
    QString prompt, prefilled;
    // Reads the dialog while it is still open, because it is gone by the time InputQuery returns.
    // If the type check fails, the ASSERT leaves just this lambda; Poll then rejects the dialog
    // and the query returns false.
    ModalCatcher confirm([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      prompt = dialog->labelText();
      prefilled = dialog->textValue();
      dialog->setTextValue("127.0.0.1");
      // Hides the dialog, so Poll finds it no longer visible and does not reject it.
      dialog->accept();
    });
    EXPECT_TRUE(InputQuery("Connect", "Host address:", value));
    EXPECT_EQ(confirm.title, "Connect");
    EXPECT_EQ(prompt, "Host address:");
    EXPECT_EQ(prefilled, "localhost");
    EXPECT_EQ(value, "127.0.0.1");
  }
  {
    // Each catcher has its own block, so the confirming one is gone, timer and all, before this
    // dialog opens. This answer changes the text but accepts nothing, so Poll cancels the dialog
    // and the typed "other" must not reach the value.
    ModalCatcher cancel([](QWidget* modal) {
      if (auto* dialog = qobject_cast<QInputDialog*>(modal)) dialog->setTextValue("other");
    });
    EXPECT_FALSE(InputQuery("Connect", "Host address:", value));
    EXPECT_EQ(cancel.count, 1);
    EXPECT_EQ(value, "127.0.0.1");
  }
}

// ---------------------------------------------------------------- cursors

// A one-image cursor file: 32 x 32, the given bit depth, left half one colour.
QByteArray CursorFileBytes(int bitsPerPixel, QPoint hotSpot) {
  QByteArray out;
  // Writes the low byte first, as the cursor format asks, whatever the byte order of the machine.
  // put32 builds on it with the low half first.
  auto put16 = [&](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
  auto put32 = [&](quint32 v) { put16(v & 0xFFFF), put16(v >> 16); };
  const int size = 32;
  const int paletteSize = bitsPerPixel == 1 ? 2 : 0;
  // At 1 bit a row of 32 pixels takes 4 bytes, 128 in all; at 32 bits the image takes 32 * 32 * 4
  // = 4096. The AND mask adds 128 bytes at either depth, so the whole image is 304 or 4264 bytes
  // with its header and palette.
  const int xorBytes = bitsPerPixel == 1 ? size * 4 : size * size * 4;
  const int imageBytes = 40 + paletteSize * 4 + xorBytes + size * 4;
  put16(0), put16(2), put16(1);                                       // directory: cursor, one image
  out.append(char(size)).append(char(size)).append('\0').append('\0');
  // The image starts at offset 22, after the 6-byte directory and this 16-byte entry. In a cursor
  // file the entry carries the hot spot where an icon has its planes and bit count.
  put16(hotSpot.x()), put16(hotSpot.y()), put32(imageBytes), put32(22);  // entry
  // The header's height is twice the real one, because it counts the colour rows and the AND mask
  // rows together.
  put32(40), put32(size), put32(size * 2), put16(1), put16(bitsPerPixel);  // BITMAPINFOHEADER
  put32(0), put32(0), put32(0), put32(0), put32(paletteSize), put32(0);
  if (bitsPerPixel == 1) {
    put32(0x000000), put32(0xFFFFFF);
    // The file needs the bytes FF FF 00 00, leftmost pixels first, but put32 writes the low byte
    // first. On a little-endian machine the swap makes the value 0x0000FFFF, which then comes out
    // in the right order.
    for (int y = 0; y < size; ++y) put32(qToBigEndian<quint32>(0xFFFF0000u));  // left half white
  } else {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) put32(x < size / 2 ? 0xFF00FF00u : 0x00000000u);  // left half green
  }
  // A zero mask makes nothing transparent, so at 1 bit the right half is opaque black. At 32 bits
  // it is the alpha byte that makes the right half clear.
  for (int y = 0; y < size; ++y) put32(0);  // AND mask
  return out;
}

class ScreenTest : public TempFiles {
 protected:
  // The override cursor belongs to the whole application and Screen is shared by the tests, so it
  // is reset even when a test stops half way.
  void TearDown() override { Screen.SetScreenCursor(crDefault); }
};

TEST_F(ScreenTest, CursorFilesLoadWithTheirHotSpot) {
  const struct {
    int bits;
    QPoint hotSpot;
    QRgb left;
  } cases[] = {{32, {3, 7}, qRgb(0, 255, 0)}, {1, {31, 0}, qRgb(255, 255, 255)}};
  for (const auto& c : cases) {
    const QString file = WriteBytes("arraw.cur", CursorFileBytes(c.bits, c.hotSpot));
    Screen.SetCursorFromFile(crPlayArrow, file);
    ASSERT_TRUE(Screen.HasCursor(crPlayArrow)) << c.bits;
    const QCursor cursor = Screen.CursorFor(crPlayArrow);
    // A bitmap shape shows that the picture from the file is in use and not the arrow given for a
    // missing cursor.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    const QImage image = cursor.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Column 2 lies in the left half, x 0 to 15, which holds the case's colour and must be fully
    // opaque at both depths.
    EXPECT_EQ(image.pixel(2, 5), c.left);
    EXPECT_EQ(qAlpha(image.pixel(2, 5)), 255);
  }
}

TEST_F(ScreenTest, MissingOrBadFileRemovesTheCursor) {
  const QString good = WriteBytes("busy.cur", CursorFileBytes(32, {1, 1}));
  QByteArray icon = CursorFileBytes(32, {1, 1});
  // Byte 2 is the low byte of the type word: 2 marks a cursor and 1 an icon. The rest of the file
  // stays valid, so the type alone must cause the refusal.
  icon[2] = 1;  // an icon file, not a cursor
  // The cut file keeps its whole 22-byte directory and entry but ends 8 bytes into the 40-byte
  // image header, so the entry promises more data than there is.
  const QString bad[] = {Path("no-such.cur"), WriteBytes("junk.cur", "junk"), WriteBytes("icon.cur", icon),
                         WriteBytes("cut.cur", CursorFileBytes(32, {1, 1}).left(30))};
  for (const QString& file : bad) {
    // Loaded afresh before each bad file, so that the loss of the cursor is due to the failed load
    // and not to the round before.
    Screen.SetCursorFromFile(crPlayBusy, good);
    ASSERT_TRUE(Screen.HasCursor(crPlayBusy));
    Screen.SetCursorFromFile(crPlayBusy, file);
    EXPECT_FALSE(Screen.HasCursor(crPlayBusy)) << file.toStdString();
    EXPECT_EQ(Screen.CursorFor(crPlayBusy).shape(), Qt::ArrowCursor);
  }
}

TEST_F(ScreenTest, ScreenCursorIsTheApplicationOverrideCursor) {
  Screen.SetCursorFromFile(crPlayArrow, WriteBytes("arraw.cur", CursorFileBytes(32, {3, 7})));
  Screen.SetCursorFromFile(crPlayBusy, WriteBytes("busy.cur", CursorFileBytes(32, {16, 16})));
  Screen.SetCursorFromFile(crPlayNo, Path("no.cur"));  // missing
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  Screen.SetScreenCursor(crPlayArrow);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 7));
  Screen.SetScreenCursor(crPlayBusy);
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(16, 16));
  Screen.SetScreenCursor(crPlayNo);
  // The number asked for is remembered even though that cursor has no picture; just the shape on
  // screen falls back to the arrow.
  EXPECT_EQ(Screen.ScreenCursor(), crPlayNo);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

  // Qt keeps override cursors on a stack. Had each of the three changes above pushed another one,
  // a single reset would uncover the previous cursor instead of leaving none.
  Screen.SetScreenCursor(crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one override, however often changed";
}

// ---------------------------------------------------------------- help

const char* const SampleHelp =
    "VANTREL-HELP 1\r\n"
    "=== 1 How to play Vantrel\r\n"
    "<p>Move all your pieces.</p>\r\n"
    "<p>See <a href=\"topic:2\">Playing the computer</a>.</p>\r\n"
    "=== 2 Playing the computer\n"
    "<p>Choose a level.</p>\n"
    "\n"
    "=== 10   Network game  \n"
    "<p>Port 1024.</p> ===\n";

TEST(HelpFileTest, ParsesTopicsInFileOrder) {
  // Puts a byte order mark in front, as some editors do, which must not spoil the check of the
  // first line.
  const std::optional<THelpFile> help = ParseHelpText(QString::fromUtf8("\xEF\xBB\xBF") + SampleHelp);
  ASSERT_TRUE(help);
  ASSERT_EQ(help->Topics.size(), 3u);
  EXPECT_EQ(help->Topics[0].Context, 1);
  EXPECT_EQ(help->Topics[0].Title, "How to play Vantrel");
  // The CRLF line ends of this topic come out as plain \n, and the last line's end is dropped. In
  // the next topic the blank line before the following heading goes too.
  EXPECT_EQ(help->Topics[0].Html,
            "<p>Move all your pieces.</p>\n<p>See <a href=\"topic:2\">Playing the computer</a>.</p>");
  EXPECT_EQ(help->Topics[1].Html, "<p>Choose a level.</p>");
  EXPECT_EQ(help->Topics[2].Context, 10);
  EXPECT_EQ(help->Topics[2].Title, "Network game");
  // Three equals signs make a heading only at the start of a line; here they end one and stay part
  // of the text.
  EXPECT_EQ(help->Topics[2].Html, "<p>Port 1024.</p> ===");
  ASSERT_NE(help->Find(2), nullptr);
  // Find goes by context number, not by position: 2 is the second entry, at index 1, and the
  // unused number 3 gives a null pointer.
  EXPECT_EQ(help->Find(2)->Title, "Playing the computer");
  EXPECT_EQ(help->Find(3), nullptr);
}

TEST(HelpFileTest, RejectsTextOutOfFormat) {
  // Beyond the exact first line, a file needs at least one topic and no text before the first
  // heading. Context numbers must be positive, unique and small enough for an int, which
  // 99999999999 is not, and each needs a title. A line starting with four equals signs is refused
  // rather than taken as text.
  const char* const bad[] = {
      "",
      "VANTREL-HELP 2\n=== 1 A\n",
      "=== 1 A\n<p>x</p>\n",
      "VANTREL-HELP 1\n",
      "VANTREL-HELP 1\n<p>stray</p>\n=== 1 A\n",
      "VANTREL-HELP 1\n=== 1 A\n=== 1 B\n",
      "VANTREL-HELP 1\n=== 0 A\n",
      "VANTREL-HELP 1\n=== -1 A\n",
      "VANTREL-HELP 1\n=== x A\n",
      "VANTREL-HELP 1\n=== 1\n",
      "VANTREL-HELP 1\n=== 99999999999 A\n",
      "VANTREL-HELP 1\n=== 1 A\n==== 2 B\n",
  };
  for (const char* text : bad) EXPECT_FALSE(ParseHelpText(QString::fromUtf8(text))) << text;
}

class HelpWindowTest : public TempFiles {
 protected:
  void SetUp() override { file = WriteBytes("Help.hlp", SampleHelp); }

  // Looks the window up among the owner's children, so it also checks that repeated calls do not
  // pile up windows. Null means none was made.
  THelpWindow* Window() {
    const auto windows = owner.findChildren<THelpWindow*>();
    EXPECT_LE(windows.size(), 1);
    return windows.isEmpty() ? nullptr : windows[0];
  }

  // Parent of the help window, which Qt therefore deletes together with the fixture.
  QWidget owner;
  QString file;
};

TEST_F(HelpWindowTest, TopicByContextAndContentsListReuseOneWindow) {
  ShowHelpTopic(file, 2, &owner);
  THelpWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentContext(), 2);
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Choose a level."));
  ASSERT_EQ(window->ContentsList()->count(), 3);
  EXPECT_EQ(window->ContentsList()->item(2)->text(), "Network game");
  // Opening a topic by its number also moves the selection in the list: context 2 is the second
  // topic, row 1.
  EXPECT_EQ(window->ContentsList()->currentRow(), 1);

  // Works the other way round: changing the row alone shows that topic, with row 2 standing for
  // context 10.
  window->ContentsList()->setCurrentRow(2);
  EXPECT_EQ(window->CurrentContext(), 10);
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Port 1024."));

  // Closing must only hide the window. It is found again below at the same address, and the
  // pointer held here would dangle if closing deleted it.
  window->close();
  EXPECT_FALSE(window->isVisible());
  ShowHelpContents(file, &owner);
  EXPECT_EQ(Window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentContext(), 1);

  ShowHelpTopic(file, 77, &owner);  // unknown context: the first topic
  EXPECT_EQ(window->CurrentContext(), 1);
}

TEST_F(HelpWindowTest, FollowsOnlyLinksBetweenTopics) {
  ShowHelpTopic(file, 1, &owner);
  THelpWindow* window = Window();
  ASSERT_NE(window, nullptr);
  const struct {
    const char* link;
    int context;
  } steps[] = {{"topic:2", 2}, {"https://example.com/", 2}, {"topic:5", 2}, {"file:///etc/passwd", 2}, {"topic:10", 10}};
  // The steps build on one another: the first moves from topic 1 to 2, the next three must leave 2
  // in place, and the last goes on to 10. A link to the unknown topic 5 changes nothing, unlike
  // ShowHelpTopic, which falls back to the first topic.
  for (const auto& step : steps) {
    // Emitting the signal stands in for a mouse click, so links that are not in the page's text
    // can be tried too.
    emit window->Browser()->anchorClicked(QUrl(step.link));
    EXPECT_EQ(window->CurrentContext(), step.context) << step.link;
  }
}

TEST_F(HelpWindowTest, LoadsNoOutsideResources) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The picture really exists and can be read, so a null resource at the end means that the
  // browser declined to load it, not that the file was missing.
  ASSERT_TRUE(picture.save(Path("pic.png")));
  const QUrl url = QUrl::fromLocalFile(Path("pic.png"));
  // Overwrites the sample from SetUp under the same name, so the stored path now leads to this
  // one-topic text.
  WriteBytes("Help.hlp", "VANTREL-HELP 1\n=== 1 A\n<img src=\"" + url.toString().toUtf8() + "\">\n");
  ShowHelpTopic(file, 1, &owner);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->Browser()->document()->resource(QTextDocument::ImageResource, url).isNull());
}

TEST_F(HelpWindowTest, MissingOrBadFileIsAnErrorForTheGuard) {
  SetApplicationTitle("Vantrel");
  ModalCatcher catcher;
  RunGuarded([&] { ShowHelpContents(Path("Help-missing.hlp"), &owner); });
  EXPECT_EQ(catcher.text, "Cannot open file " + Path("Help-missing.hlp") + ".");
  // The failure must come before a window is created, or an empty one would be left under the
  // owner.
  EXPECT_EQ(Window(), nullptr);

  const QString bad = WriteBytes("Bad.hlp", "<html>not ours</html>");
  // Called without RunGuarded to see the error itself: this file opens, but its text is not in the
  // help format.
  EXPECT_THROW(ShowHelpTopic(bad, 1, &owner), EPlatformError);
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace

TEST(Settings, AChoiceOutlivesTheRunAndDefaultsHoldUntilMade) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("choices.ini"));
  UseSettingsFile(file);
  // Asking twice with opposite defaults shows that an unset choice returns whatever the caller
  // passes, and that asking does not store it.
  EXPECT_TRUE(SettingOn(SettingKey::ShowLastMove, true));
  EXPECT_FALSE(SettingOn(SettingKey::ShowLastMove, false));
  SetSettingOn(SettingKey::ShowLastMove, false);
  SetSettingOn(SettingKey::HomeCornerRule, true);

  // A later run reads the same file afresh.
  UseSettingsFile(file);
  // The defaults passed here are the opposite of the stored values, so a choice lost on the way to
  // the file would show up. The last key was not set, so its default still holds.
  EXPECT_FALSE(SettingOn(SettingKey::ShowLastMove, true));
  EXPECT_TRUE(SettingOn(SettingKey::HomeCornerRule, false));
  EXPECT_TRUE(SettingOn(SettingKey::AnimateMoves, true));
}
