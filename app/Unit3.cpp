#include "Unit3.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  AboutBox = this;
  setWindowTitle(QStringLiteral("About"));
  Panel1 = new QFrame(this);
  ProgramIcon = new QLabel(Panel1);
  ProductName = new QLabel(QStringLiteral("Vantrel"), Panel1);
  Version = new QLabel(QStringLiteral("Version      1.01 beta"), Panel1);
  Credit = new QLabel(Panel1);
  Comments = new QLabel(QStringLiteral(" design for  Windows 95/98"), Panel1);
  Label1 = new QLabel(Panel1);
  Label2 = new QLabel(QStringLiteral("For those who is no afraid to lose"), Panel1);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(OKButton); });
  FormCreate(this);
}

void TAboutBox::FormCreate(QObject*) {}
void TAboutBox::OKButtonClick(QObject*) { close(); }
void TAboutBox::Label1MouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TAboutBox::Label1Click(QObject*) {}
