#include "Outcome.h"

#include <QCoreApplication>

#include "Dialogs.h"
#include "HomeCorner.h"
#include "StatusBar.h"

namespace {
constexpr int FirstWarnedMove = 35;

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd: the English rule
// picks one of four patterns, and each language gives all four its own form.
QString Ordinal(int n) {
  const int lastTwo = n % 100;
  const int last = n % 10;
  const bool teen = lastTwo >= 11 && lastTwo <= 13;
  if (!teen && last == 1)
    //: ordinal number, as in 'after your 41st move'
    return QCoreApplication::translate("Outcome", "%1st").arg(n);
  if (!teen && last == 2)
    //: ordinal number, as in 'after your 42nd move'
    return QCoreApplication::translate("Outcome", "%1nd").arg(n);
  if (!teen && last == 3)
    //: ordinal number, as in 'after your 43rd move'
    return QCoreApplication::translate("Outcome", "%1rd").arg(n);
  //: ordinal number, as in 'after your 40th move'
  return QCoreApplication::translate("Outcome", "%1th").arg(n);
}

}  // namespace

void ReportOutcome(TStatusBar& statusBar, Byte outcome) {
  switch (outcome) {
    case 1:
      ShowMessage(QCoreApplication::translate("Outcome", "Congratulation,  You are Winner!!"));
      statusBar.SetPanelText(0, QCoreApplication::translate("Outcome", "You are Winner Today !!"));
      break;
    case 2:
      ShowMessage(QCoreApplication::translate("Outcome", "Unfortunately,   You are Loser..."));
      statusBar.SetPanelText(0, QCoreApplication::translate("Outcome", "You are Loser  Today..."));
      break;
    case 3:
      //: The box at a drawn game's end; the same text then stays in the status panel
      ShowMessage(QCoreApplication::translate("Outcome", "The Game ends in Draw..."));
      statusBar.SetPanelText(0, QCoreApplication::translate("Outcome", "The Game ends in Draw..."));
      break;
    default:
      break;
  }
}

QString HomeCornerLossMessage(TRuleBreaker who, int movesMade) {
  const QString move = Ordinal(movesMade);
  switch (who) {
    case TRuleBreaker::Player:
      //: %1: an ordinal number, e.g. "40th"
      return QCoreApplication::translate("Outcome",
                                         "You left a piece in your home corner after your %1 move: you lose.")
          .arg(move);
    case TRuleBreaker::Computer:
      //: %1: an ordinal number, e.g. "40th"
      return QCoreApplication::translate("Outcome",
                                         "The computer left a piece in its home corner after its %1 move: you win.")
          .arg(move);
    case TRuleBreaker::Partner:
      //: %1: an ordinal number, e.g. "40th"
      return QCoreApplication::translate("Outcome",
                                         "Your partner left a piece in their home corner after their %1 move: you win.")
          .arg(move);
  }
  return {};
}

QString HomeCornerLossPanelText(TRuleBreaker who) {
  return who == TRuleBreaker::Player ? QCoreApplication::translate("Outcome", "Home corner rule: you lose")
                                     : QCoreApplication::translate("Outcome", "Home corner rule: you win");
}

void ReportHomeCornerLoss(TStatusBar& statusBar, TRuleBreaker who, int movesMade) {
  ShowMessage(HomeCornerLossMessage(who, movesMade));
  statusBar.SetPanelText(0, HomeCornerLossPanelText(who));
}

QString MoveCountText(int movesMade) {
  //: The strip beside the board while the home-corner rule is on; %1: the number of moves made so far
  return QCoreApplication::translate("Outcome", "Your moves: %1").arg(movesMade);
}

QString HomeCornerWarning(int piecesAtHome, int movesMade) {
  if (piecesAtHome <= 0 || movesMade < FirstWarnedMove || movesMade >= HomeCornerMoveLimit) return {};
  const int movesLeft = HomeCornerMoveLimit - movesMade;
  // The English plural forms come from the English translation, which the
  // game always installs.
  const QString pieces =
      //: Part of the home-corner warning, as in "2 pieces still at home: 5 moves left"
      QCoreApplication::translate("Outcome", "%n piece(s) still at home", nullptr, piecesAtHome);
  const QString moves =
      //: Part of the home-corner warning, as in "2 pieces still at home: 5 moves left"
      QCoreApplication::translate("Outcome", "%n move(s) left", nullptr, movesLeft);
  //: The home-corner warning; %1: "2 pieces still at home", %2: "5 moves left"
  return QCoreApplication::translate("Outcome", "%1: %2").arg(pieces, moves);
}
