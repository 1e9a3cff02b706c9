#include "Unit3.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include "Artwork.h"
#include "DesignFont.h"
#include "Guard.h"

TAboutBox* AboutBox = nullptr;

namespace {
constexpr int ClientWidth = 298;
constexpr int ClientHeight = 213;
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor PureGreen(0, 255, 0);

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  AboutBox = this;
  CreateComponents();
  RunGuarded([this] { FormCreate(this); });
}

void TAboutBox::CreateComponents() {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  setFixedSize(ClientWidth, ClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(ClientWidth / 2, ClientHeight / 2));
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  // Closing the main window ends the run even while this box is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  // A lowered outer and a raised inner bevel: a sunken box of one-pixel lines.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);
  Panel1->setGeometry(8, 8, 281, 161);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setPixmap(QPixmap::fromImage(AboutIconImage()));
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setGeometry(8, 8, 65, 65);

  ProductName = AddLabel(QStringLiteral("Vantrel"), 120, 16, DesignFont(QStringLiteral("Times New Roman"), 23));
  SetTextColour(ProductName, Navy);
  Version = AddLabel(tr("Version      1.01 beta"), 176, 64, font());
  Credit = AddLabel(tr("Pictures, rules and code by the Vantrel team"), 8, 80, font());

  Comments = new QLabel(tr(" design for  Windows 95/98"), Panel1);
  Comments->setWordWrap(true);
  const int commentsWidth = Panel1->contentsRect().right() - 8;
  Comments->setGeometry(8, 104, commentsWidth, Comments->heightForWidth(commentsWidth));

  //: A link that writes a mail to the author; the label is only 60 pixels wide
  Label1 = new QLabel(tr("mail to Ivo"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(104, 128, 60, 13);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setMouseTracking(true);  // moves arrive with no button held
  Label1->installEventFilter(this);

  Label2 = AddLabel(tr("For those who is no afraid to lose"), 80, 40, DesignFont(QStringLiteral("Comic Sans MS"), 11));
  SetTextColour(Label2, Red);

  OKButton = new QPushButton(tr("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  NameForListeners();

  connect(OKButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { OKButtonClick(OKButton); }); });
}

// What a screen reader says of the box: its own title would only say
// "About", the picture has no text, and the button closes rather than agrees.
void TAboutBox::NameForListeners() {
  setAccessibleName(tr("About Vantrel"));
  ProgramIcon->setAccessibleName(tr("Vantrel icon: a chequered board"));
  OKButton->setAccessibleDescription(tr("Closes the About box"));
}

// A label sized to its text. One that a wider stand-in font would carry past
// the panel's inner edge moves left just enough to stay whole.
QLabel* TAboutBox::AddLabel(const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(text, Panel1);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  const int overhang = label->geometry().right() - Panel1->contentsRect().right();
  if (overhang > 0) label->move(qMax(Panel1->contentsRect().left(), left - overhang), top);
  return label;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1) {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      const int x = qFloor(move->position().x());
      const int y = qFloor(move->position().y());
      const Qt::KeyboardModifiers shift = move->modifiers();
      RunGuarded([&] { Label1MouseMove(Label1, shift, x, y); });
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* release = static_cast<QMouseEvent*>(event);
      if (release->button() == Qt::LeftButton && Label1->rect().contains(release->position().toPoint()))
        RunGuarded([this] { Label1Click(Label1); });
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TAboutBox::FormCreate(QObject*) {}

// Not the main window: closing only hides the box.
void TAboutBox::OKButtonClick(QObject*) { close(); }

void TAboutBox::Label1MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
  const bool inside = 10 <= X && X <= 50 && 5 <= Y && Y <= 10;
  SetTextColour(Label1, inside ? PureGreen : palette().color(QPalette::WindowText));
}

void TAboutBox::Label1Click(QObject*) {}
