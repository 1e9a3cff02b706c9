#include <QApplication>

#include "Guard.h"
#include "Unit1.h"
#include "Unit3.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetApplicationTitle(QStringLiteral("Vantrel"));
  TForm1 form;
  TAboutBox about;
  about.hide();
  form.show();
  return app.exec();
}
