#pragma once
// The digits of a move being typed on the board, at most three between keys.
#include <QString>

extern QString TypedDigits;
