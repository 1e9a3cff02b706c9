#pragma once
// The help in the player's language. A translator sees each topic's title
// and each line of a topic's body that has words in it, markup and all, in
// the translation context "Help"; lines of bare markup ("<ul>", "</table>")
// and blank lines are never looked up. The help file keeps one block
// element to a line, so a translator can reorder words within a paragraph
// without touching its neighbours.
#include <QStringList>

#include "HelpFile.h"

inline constexpr char HelpTranslationContext[] = "Help";

// In file order, each text once.
QStringList HelpTranslationUnits(const THelpFile& help);

// The same topics with every unit replaced by its translation, where the
// installed translators have one.
THelpFile TranslatedHelp(THelpFile help);
