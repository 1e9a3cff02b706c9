#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr const char* Help =
    "Usage: vantrel [OPTION] [FILE]\n"
    "Vantrel, a two-player corner game on an 8x8 board: play the computer at\n"
    "three levels, or another copy of the game over TCP (ports 1024 and 1025).\n"
    "It reads its pictures, cursors and help file from its working folder;\n"
    "the installed 'vantrel' command starts it in its data folder.\n"
    "FILE, a game record (.vantrel), opens at its last position.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

int Refuse(const QString& what) {
  std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n", qPrintable(what));
  return 2;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, QString& record) {
  if (argc <= 1) return std::nullopt;
  // A core application only: --help must work where no display is.
  const QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption help({"h", "help"}, "show this help and exit");
  const QCommandLineOption version({"v", "version"}, "show the version and exit");
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(QCoreApplication::arguments())) return Refuse(parser.errorText());
  const QStringList files = parser.positionalArguments();
  // One record at most, and none beside an option that answers and exits.
  const bool answers = parser.isSet(help) || parser.isSet(version);
  if (files.size() > (answers ? 0 : 1))
    return Refuse(QStringLiteral("unexpected argument '%1'").arg(files[answers ? 0 : 1]));
  if (parser.isSet(help)) {
    std::fputs(Help, stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("vantrel %s\n", VANTREL_VERSION);
    return 0;
  }
  if (!files.isEmpty()) record = QFileInfo(files.first()).absoluteFilePath();
  return std::nullopt;
}
