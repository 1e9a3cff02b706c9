<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Impossible de changer la valeur tant que le socket est actif</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Aucune adresse indiquée</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Erreur de socket Windows&#xa0;: %1 (%2), dans l’API «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Erreur de socket asynchrone %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Le fichier d’aide %1 n’est pas valide</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Comment jouer à Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel est une course pour deux joueurs sur un plateau de 8&amp;nbsp;&amp;times;&amp;nbsp;8 cases. Chaque camp a douze pions, serrés au départ dans son propre coin. Le premier camp qui amène ses douze pions dans le coin opposé gagne. Aucun pion n’est jamais pris&#xa0;: la partie se gagne par la vitesse et par l’habile usage des pions qui barrent le chemin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Le plateau&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vous voyez toujours le plateau de votre côté. Vos pions sont &lt;b&gt;blancs&lt;/b&gt; et partent du coin inférieur gauche&#xa0;; les pions de votre adversaire sont &lt;b&gt;noirs&lt;/b&gt; et partent du coin supérieur droit. Les colonnes sont numérotées de 1 à 8 de gauche à droite et les rangées de 1 à 8 de bas en haut, comme l’indique le cadre du plateau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Coin&lt;/th&gt;&lt;th&gt;Cases&lt;/th&gt;&lt;th&gt;Rôle&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;En bas à gauche&lt;/td&gt;&lt;td&gt;colonnes 1&amp;ndash;4, rangées 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;votre coin de départ&#xa0;; le coin d’arrivée des pions noirs&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;En haut à droite&lt;/td&gt;&lt;td&gt;colonnes 5&amp;ndash;8, rangées 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;le coin de départ de votre adversaire&#xa0;; le coin d’arrivée de vos pions blancs&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Les deux coins de départ sont teintés d’une couleur un peu plus chaude que le reste du plateau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Les déplacements&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Les joueurs jouent chacun à leur tour, un pion par tour. Un pion se déplace de l’une des deux façons suivantes&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Un pas&#xa0;:&lt;/b&gt; vers une case voisine vide, à gauche, à droite, en haut ou en bas. Les pions ne se déplacent jamais en diagonale.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Une chaîne de sauts&#xa0;:&lt;/b&gt; le pion saute par-dessus un pion voisin, tout droit le long de sa rangée ou de sa colonne, sur la case vide située juste derrière. De là, il peut sauter encore, et encore, tant qu’il y a des pions à sauter. La chaîne peut tourner sur chaque case où elle se pose, et elle peut passer par-dessus &lt;i&gt;n’importe quel&lt;/i&gt; pion, blanc ou noir. Les pions sautés restent où ils sont.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Un coup est soit un pas, soit une chaîne de sauts, jamais un pas et un saut ensemble. Inutile de montrer la chaîne case par case&#xa0;: choisissez simplement la case où le pion doit finir, et le programme trouve une chaîne qui y mène. Une chaîne de sauts peut s’arrêter sur n’importe quelle case qu’elle atteint.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La fin de la partie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Un camp a terminé quand ses douze pions se trouvent tous dans son coin d’arrivée. Un seul pion resté en arrière, ou un seul pion de l’autre camp encore dans ce coin, suffit pour que le coin ne compte pas comme rempli.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le programme examine les coins après chacun de vos propres coups&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si votre coup remplit votre coin d’arrivée, vous avez gagné&#xa0;: &lt;i&gt;Félicitations, vous avez gagné&#xa0;!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si votre adversaire a rempli son coin d’arrivée avec son dernier coup, vous l’apprenez après votre coup suivant&#xa0;: &lt;i&gt;Dommage, vous avez perdu…&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si votre adversaire a rempli son coin et que votre coup suivant remplit aussi le vôtre, il y a égalité&#xa0;: &lt;i&gt;La partie est nulle…&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ainsi, quand l’autre camp arrive le premier, il vous reste un dernier coup pour égaliser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La règle du coin de départ&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Un pion qui ne quitte jamais son coin de départ occupe le coin d’arrivée de l’autre camp, et l’autre camp ne peut alors jamais terminer. Pour que chaque partie ait une fin, le programme applique la vieille règle de cette famille de jeux&#xa0;: &lt;b&gt;un camp qui a encore un pion dans son propre coin de départ après son 40e coup, ou après n’importe lequel de ses coups suivants, perd.&lt;/b&gt; Les coups de chaque camp sont comptés depuis le début de la partie, et la règle est vérifiée après chaque coup pour le camp qui l’a joué &amp;mdash; pour vous, pour l’ordinateur et pour votre partenaire dans une partie en réseau. Un pion qui retourne dans son coin de départ après le 40e coup fait perdre tout autant.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si c’est vous&#xa0;: &lt;i&gt;Vous avez laissé un pion dans votre coin de départ après votre 40e coup&#xa0;: vous perdez.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si c’est l’ordinateur&#xa0;: &lt;i&gt;L’ordinateur a laissé un pion dans son coin de départ après son 40e coup&#xa0;: vous gagnez.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Si c’est votre partenaire&#xa0;: &lt;i&gt;Votre partenaire a laissé un pion dans son coin de départ après son 40e coup&#xa0;: vous gagnez.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;La partie est alors terminée&#xa0;; choisissez une nouvelle partie dans le menu &lt;b&gt;Jeu&lt;/b&gt;. Un coup qui remplit le coin d’arrivée du camp qui le joue est jugé comme plus haut, comme toujours.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;À droite du plateau, vous voyez combien de coups vous avez joués. À partir de votre 35e coup, tant qu’il vous reste des pions au départ, un avertissement vous indique combien, et combien de coups il vous reste, par exemple &lt;i&gt;2 pions encore au départ&#xa0;: 5 coups restants&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;La règle est active dès le début. &lt;b&gt;Paramètres &amp;gt; Règle du coin de départ&lt;/b&gt; la désactive et la réactive, et le programme retient votre choix. Quand la règle est désactivée, la partie ne se termine que comme décrit plus haut, et une partie peut alors durer indéfiniment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Commencer une partie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ouvrez le menu &lt;b&gt;Jeu&lt;/b&gt; et choisissez &lt;b&gt;Jouer contre l’ordinateur&lt;/b&gt; pour jouer contre le programme, ou &lt;b&gt;Démarrer comme serveur&lt;/b&gt; et &lt;b&gt;Se connecter à l’hôte&lt;/b&gt; pour affronter un ami en réseau. Chacune de ces commandes lance aussitôt une nouvelle partie depuis la position de départ, quel que soit l’état de la partie précédente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Pour relire cette aide, choisissez &lt;b&gt;Aide &amp;gt; Règles du jeu&lt;/b&gt;, ou appuyez sur F1 dans la fenêtre du jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jouer contre l’ordinateur</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Choisissez &lt;b&gt;Jeu &amp;gt; Jouer contre l’ordinateur&lt;/b&gt;. Le plateau est mis en place et vous jouez le premier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Jouer un coup&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Prenez un pion&#xa0;:&lt;/b&gt; cliquez sur l’un de vos pions blancs. Il s’entoure d’un liseré doré pour montrer qu’il est sélectionné.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Posez-le&#xa0;:&lt;/b&gt; cliquez sur la case où il doit aller. Si le pion peut atteindre cette case vide par un pas ou une chaîne de sauts, il s’y déplace.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vous avez changé d’avis&#xa0;? Cliquez de nouveau sur le pion sélectionné pour le reposer sans le déplacer, puis prenez-en un autre. Tant qu’un pion est sélectionné, les clics sur vos autres pions sont ignorés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Tant qu’un pion est sélectionné, le pointeur vous indique où il peut aller&#xa0;: la flèche au-dessus d’une case qu’il peut atteindre, le panneau rouge de sens interdit au-dessus d’une case qu’il ne peut pas atteindre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La réponse de l’ordinateur&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Dès que vous avez joué, l’ordinateur réfléchit à sa réponse. Pendant ce temps, le pointeur affiche un sablier, la barre d’état indique &lt;i&gt;Patience… je réfléchis&lt;/i&gt; et la fenêtre ne réagit pas aux clics. Quand il a joué, son pion glisse jusqu’à sa nouvelle case, saut après saut le long de sa chaîne de sauts, la barre d’état indique &lt;i&gt;À vous de jouer…&lt;/i&gt; et c’est de nouveau votre tour. Un clic ou une touche pendant que le pion est encore en route le pose aussitôt sur sa case, puis fait ce qu’il fait d’habitude.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Voir le dernier coup&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Les cases du dernier coup portent de petits crochets dorés dans leurs coins&#xa0;: la case que le pion a quittée, chaque case où une chaîne de sauts s’est posée, et la case où il s’est arrêté. Ils restent jusqu’au coup suivant. Les mêmes marques montrent vos propres coups et, dans une partie en réseau, ceux de votre partenaire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le menu &lt;b&gt;Paramètres&lt;/b&gt; active et désactive l’un et l’autre&#xa0;: &lt;b&gt;Afficher le dernier coup&lt;/b&gt; pour les marques et &lt;b&gt;Animer les coups&lt;/b&gt; pour le pion qui glisse. Quand les deux sont désactivés, le plateau a exactement l’aspect de toujours, et chaque coup apparaît aussitôt. Vantrel retient ces deux choix pour la fois suivante.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Reprendre des coups&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Coup &amp;gt; Annuler&lt;/b&gt; (Ctrl+Z) reprend votre dernier coup avec la réponse de l’ordinateur, et ainsi de suite jusqu’à la position de départ. Le plateau, la barre d’état et le tour redeviennent ce qu’ils étaient alors. Cela fonctionne aussi après la fin d’une partie&#xa0;: la partie reprend à la position d’avant votre dernier coup. &lt;b&gt;Coup &amp;gt; Rétablir&lt;/b&gt; (Ctrl+Maj+Z) rejoue les coups repris, jusqu’à ce que vous jouiez un nouveau coup. Les deux sont grisés pendant que l’ordinateur réfléchit, avant le début d’une partie et dans les parties en réseau, où l’on ne peut pas demander à un partenaire de reprendre un coup.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Coup &amp;gt; Indice&lt;/b&gt; (ou la touche H sur le plateau) demande au niveau maître quel coup il jouerait à votre place. Ses deux cases sont marquées de coins verts, et l’indice est énoncé, par exemple &lt;i&gt;Indice&#xa0;: 4 3 vers 4 5&lt;/i&gt;&#xa0;; un lecteur d’écran nomme les cases marquées avec &lt;i&gt;indice&lt;/i&gt;. Rien d’autre ne change, et votre clic ou votre touche suivante efface les marques.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Niveaux&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le menu &lt;b&gt;Jeu &amp;gt; Niveau&lt;/b&gt; règle jusqu’où l’ordinateur anticipe&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Niveau&lt;/th&gt;&lt;th&gt;Anticipe&lt;/th&gt;&lt;th&gt;Temps de réflexion&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Débutant&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 coups&lt;/td&gt;&lt;td&gt;un instant&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Avancé&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 coups&lt;/td&gt;&lt;td&gt;un peu plus long&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Professionnel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 coups&lt;/td&gt;&lt;td&gt;parfois un bon moment&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Maître&lt;/b&gt;&lt;/td&gt;&lt;td&gt;aussi loin que son temps le permet&lt;/td&gt;&lt;td&gt;environ une seconde au plus&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Maître&lt;/b&gt; est un ordinateur d’un autre genre&#xa0;: il mène bien la course, sort à temps ses pions de son coin de départ et termine toujours sa partie. Pendant qu’il réfléchit, la fenêtre reste vivante&#xa0;: elle continue de se dessiner, ses menus s’ouvrent et &lt;b&gt;Quitter&lt;/b&gt; agit aussitôt, mais le plateau n’accepte aucun coup tant que le pion de l’ordinateur n’est pas apparu. Lancer une nouvelle partie pendant qu’il réfléchit interrompt sa réflexion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le programme démarre au niveau &lt;b&gt;Débutant&lt;/b&gt;. Un nouveau niveau prend effet au coup suivant de l’ordinateur&#xa0;; il ne relance pas la partie, vous pouvez donc en changer en pleine partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Votre évaluation&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Après chaque coup de l’ordinateur, la partie droite de la barre d’état affiche &lt;i&gt;Votre évaluation&#xa0;:&lt;/i&gt; suivi d’un nombre. Il mesure le chemin parcouru par les pions de chaque camp vers leur coin d’arrivée. Zéro signifie que la partie est équilibrée, un nombre positif que vous êtes mieux placé, et un nombre négatif que l’ordinateur est en avance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Deux joueurs, chacun devant un ordinateur où tourne Vantrel, peuvent s’affronter en réseau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Connexion&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Un joueur choisit &lt;b&gt;Jeu &amp;gt; Démarrer comme serveur&lt;/b&gt;. La barre d’état affiche &lt;i&gt;En écoute…&lt;/i&gt; pendant que le programme attend un partenaire.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;L’autre joueur choisit &lt;b&gt;Jeu &amp;gt; Se connecter à l’hôte&lt;/b&gt;, tape l’adresse IP de l’ordinateur serveur (par exemple 192.168.1.20) ou son nom d’hôte dans la boîte qui apparaît, puis appuie sur OK. La barre d’état affiche &lt;i&gt;Connexion…&lt;/i&gt; puis &lt;i&gt;Connecté&#xa0;!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Sur le serveur, la barre d’état affiche &lt;i&gt;Partenaire connecté&#xa0;!&lt;/i&gt; quand le partenaire s’est connecté.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La partie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Chaque joueur voit le plateau de son côté, avec ses propres pions en blanc dans le coin inférieur gauche. Le joueur du serveur joue le premier. Les coups se jouent à la souris exactement comme contre l’ordinateur (voir &lt;i&gt;Jouer contre l’ordinateur&lt;/i&gt;). Après votre coup, le pointeur affiche un sablier et la barre d’état indique &lt;i&gt;L’adversaire joue…&lt;/i&gt;&#xa0;; quand le coup de votre adversaire arrive, il apparaît sur votre plateau et la barre d’état vous indique que c’est à vous de jouer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Chaque joueur apprend le résultat de la partie après son propre coup (voir &lt;i&gt;Comment jouer à Vantrel&lt;/i&gt;). La règle du coin de départ est vérifiée des deux côtés&#xa0;: après votre propre coup pour vos pions, et à l’arrivée du coup de votre partenaire pour les pions de celui-ci. Les deux joueurs devraient jouer avec le même réglage de &lt;b&gt;Paramètres &amp;gt; Règle du coin de départ&lt;/b&gt;&#xa0;; dès que l’un de vous a perdu par cette règle, la partie est terminée et plus aucun coup de l’autre n’est accepté.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Connexions et pare-feu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Une partie en réseau utilise deux connexions TCP&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Écoute&lt;/th&gt;&lt;th&gt;Se connecte&lt;/th&gt;&lt;th&gt;Transporte&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;le serveur&lt;/td&gt;&lt;td&gt;le client&lt;/td&gt;&lt;td&gt;les coups du joueur du serveur&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;le client&lt;/td&gt;&lt;td&gt;le serveur, en retour vers l’ordinateur du client&lt;/td&gt;&lt;td&gt;les coups du joueur du client&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Les deux ports doivent être ouverts dans les pare-feu des deux ordinateurs, dans les deux sens&#xa0;: le port 1024 pour les connexions entrantes sur l’ordinateur du serveur et le port 1025 sur celui du client. Le serveur retrouve le client par le nom de l’ordinateur du client&#xa0;; l’ordinateur du serveur doit donc pouvoir résoudre ce nom, ce qui est généralement le cas sur un réseau domestique ou de bureau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;En cas de perte de connexion&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Si le client s’en va, le serveur affiche &lt;i&gt;Connexion perdue&#xa0;!&lt;/i&gt; et reste à l’écoute&#xa0;: un nouveau partenaire peut se connecter aussitôt. Si le serveur s’en va, le client affiche &lt;i&gt;Déconnecté&lt;/i&gt;&#xa0;; choisissez de nouveau &lt;b&gt;Se connecter à l’hôte&lt;/b&gt; pour rejoindre un serveur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>La barre d’état et le pointeur</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La barre d’état&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;La barre en bas de la fenêtre comporte trois parties&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;À gauche&#xa0;:&lt;/b&gt; les messages sur la partie et la connexion, comme &lt;i&gt;À vous de jouer…&lt;/i&gt;, &lt;i&gt;Patience… je réfléchis&lt;/i&gt;, &lt;i&gt;L’adversaire joue…&lt;/i&gt;, &lt;i&gt;En écoute…&lt;/i&gt;, &lt;i&gt;Connecté&#xa0;!&lt;/i&gt; et le résultat à la fin d’une partie.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Au milieu&#xa0;:&lt;/b&gt; la case sous le pointeur, sa colonne suivie de sa rangée, toutes deux comptées depuis le coin inférieur gauche comme les numéros du cadre du plateau. Près du bord de la fenêtre, vous pouvez voir 0 ou 9, qui ne sont pas des cases.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;À droite&#xa0;:&lt;/b&gt; votre évaluation après chaque coup de l’ordinateur (voir &lt;i&gt;Jouer contre l’ordinateur&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Le pointeur&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Pointeur&lt;/th&gt;&lt;th&gt;Signification&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Flèche&lt;/td&gt;&lt;td&gt;Prêt pour votre clic. Quand un pion est sélectionné&#xa0;: le pion peut aller sur cette case.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Panneau rouge de sens interdit&lt;/td&gt;&lt;td&gt;Quand un pion est sélectionné&#xa0;: le pion ne peut pas atteindre cette case.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Sablier&lt;/td&gt;&lt;td&gt;Veuillez patienter&#xa0;: l’ordinateur réfléchit, ou c’est à votre adversaire en réseau de jouer.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Conseils pour gagner</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Construisez des échelles.&lt;/b&gt; Une longue chaîne de sauts peut faire traverser la moitié du plateau à un pion en un seul coup, bien plus vite que des pas. Espacez vos pions d’une case vide le long des rangées et des colonnes, pour que les pions de derrière puissent sauter par-dessus ceux de devant.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Empruntez les pions de votre adversaire.&lt;/b&gt; Les pions noirs servent aussi de tremplins. Une chaîne qui saute par-dessus les pions adverses ne coûte rien à votre adversaire, mais elle ne vous coûte rien non plus.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Ne laissez pas de traînards.&lt;/b&gt; La partie n’est gagnée que lorsque les douze pions sont &lt;i&gt;tous&lt;/i&gt; arrivés. Un pion laissé loin derrière, sans rien à sauter à proximité, peut coûter de nombreux coups à la fin.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Préparez l’arrivée.&lt;/b&gt; Les dernières cases du coin d’arrivée sont les plus difficiles à atteindre, car il reste peu de pions à sauter une fois que la plupart sont arrivés. Remplissez d’abord les cases du fond du coin et gardez un passage ouvert pour les derniers pions.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Surveillez l’évaluation.&lt;/b&gt; Contre l’ordinateur, l’évaluation affichée après chacun de ses coups montre si votre plan fonctionne.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Clavier et lecteur d’écran</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Tout le jeu peut se jouer sans souris, et un lecteur d’écran comme Orca suit chaque coup.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Les menus&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Se déplacer sur le plateau&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le plateau a le focus clavier à l’ouverture de la fenêtre (appuyez sur Tab pour le lui rendre). Un cadre bleu, le curseur clavier, apparaît sur une case dès que vous appuyez sur une touche sur le plateau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Touche&lt;/th&gt;&lt;th&gt;Effet&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Touches fléchées&lt;/td&gt;&lt;td&gt;Déplacent le curseur d’une case&#xa0;; il s’arrête au bord du plateau.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Début, Fin&lt;/td&gt;&lt;td&gt;Vont à la colonne 1 ou à la colonne 8 de la rangée du curseur.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Espace ou Entrée&lt;/td&gt;&lt;td&gt;Exactement ce que fait un clic sur la case du curseur&#xa0;: prendre votre pion qui s’y trouve, le reposer, ou déplacer le pion pris sur cette case.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Échap&lt;/td&gt;&lt;td&gt;Repose le pion pris.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Quatre chiffres&lt;/td&gt;&lt;td&gt;Tapez un coup entier&#xa0;: colonne et rangée de votre pion, puis colonne et rangée de la case où il va. &lt;b&gt;4344&lt;/b&gt; déplace le pion de la colonne 4, rangée 3 vers la colonne 4, rangée 4. Retour arrière efface un chiffre, Échap les oublie tous.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Indique le dernier coup de chaque camp.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Énumère les cases de tous les pions blancs et de tous les pions noirs.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Lit la barre d’état&#xa0;: à qui est le tour, et votre évaluation.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Un indice&#xa0;: marque et énonce le coup que le niveau maître jouerait pour vous.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Maj+Z&lt;/td&gt;&lt;td&gt;Annuler et Rétablir, comme dans le menu &lt;b&gt;Coup&lt;/b&gt;&#xa0;; chacun indique les coups qu’il a repris ou rejoués, par exemple &lt;i&gt;Annulé&#xa0;: 4 3 vers 4 4 et 5 7 vers 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ce que disent les touches apparaît à droite du plateau et est lu par un lecteur d’écran. Un coup tapé qui ne peut pas être joué ne change rien sur le plateau&#xa0;; le message en donne la raison, par exemple &lt;i&gt;4 3 ne peut pas atteindre 4 6&lt;/i&gt;, &lt;i&gt;L’ordinateur réfléchit&#xa0;: attendez son coup&lt;/i&gt; ou &lt;i&gt;Pas votre tour&#xa0;: attendez le coup de votre partenaire&lt;/i&gt;. Un clic sur le plateau masque de nouveau le curseur clavier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Avec un lecteur d’écran&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Le plateau est un tableau de 8 sur 8 cellules. Les lignes et les colonnes sont numérotées comme dans le jeu&#xa0;: la colonne 1 est à gauche, la ligne 1 est votre propre rangée du bas, si bien que la ligne 3, colonne 4 du tableau est la case &lt;i&gt;4 3&lt;/i&gt;. Chaque cellule porte le nom de sa case et de ce qui s’y trouve&#xa0;: &lt;i&gt;4 3, pion blanc&lt;/i&gt;, &lt;i&gt;4 3, pion blanc, sélectionné&lt;/i&gt;, &lt;i&gt;5 5, pion noir&lt;/i&gt; ou &lt;i&gt;4 4, vide&lt;/i&gt;&#xa0;; tant que &lt;b&gt;Afficher le dernier coup&lt;/b&gt; est activé, une case du dernier coup l’ajoute ainsi&#xa0;: &lt;i&gt;5 5, pion noir, dernier coup&lt;/i&gt;. Déplacer le curseur déplace le focus du lecteur d’écran&#xa0;: il lit chaque case que vous atteignez, et il signale chaque case qui change. Vos coups, les réponses de l’ordinateur et les coups de votre partenaire sont aussi énoncés au moment où ils sont joués, de même que l’avertissement du coin de départ, une fois après chacun de vos coups.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca lit toute la rangée du plateau quand le curseur passe à une autre rangée. Pour n’entendre que la case atteinte, choisissez dans les préférences d’Orca de lire la cellule courante d’un tableau plutôt que la ligne entière.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+J ouvre le menu &lt;b&gt;Jeu&lt;/b&gt;, Alt+C le menu &lt;b&gt;Coup&lt;/b&gt;, Alt+P le menu &lt;b&gt;Paramètres&lt;/b&gt; et Alt+A le menu &lt;b&gt;Aide&lt;/b&gt;&#xa0;; la lettre soulignée d’un élément le choisit. Ctrl+N lance aussitôt &lt;b&gt;Jouer contre l’ordinateur&lt;/b&gt;, Ctrl+O ouvre une partie enregistrée, Ctrl+S enregistre la partie, Ctrl+Q quitte, Ctrl+Z annule votre dernier coup et la réponse de l’ordinateur, Ctrl+Maj+Z les rétablit, et F1 ouvre cette aide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Enregistrer, ouvrir et consulter des parties</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Aucune partie contre l’ordinateur n’est jamais perdue&#xa0;: après chaque coup, le programme conserve la partie, et quand il redémarre après avoir été fermé, ou après un plantage, la partie inachevée revient exactement comme elle était, avec &lt;i&gt;Partie reprise&#xa0;: votre coup 12&lt;/i&gt; dans la barre d’état. Une nouvelle partie prend sa place&#xa0;; une partie terminée ne revient pas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Fichiers de partie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Jeu &amp;gt; Enregistrer la partie&lt;/b&gt; (Ctrl+S) écrit la partie dans un fichier dont le nom se termine par &lt;b&gt;.vantrel&lt;/b&gt;, et &lt;b&gt;Jeu &amp;gt; Ouvrir une partie&lt;/b&gt; (Ctrl+O) en lit un&#xa0;; &lt;b&gt;Jeu &amp;gt; Parties récentes&lt;/b&gt; liste les cinq derniers. &lt;b&gt;Copier la partie&lt;/b&gt; et &lt;b&gt;Coller la partie&lt;/b&gt; font passer une partie par le presse-papiers sous forme de texte, pour un courriel ou une discussion en ligne. Un gestionnaire de fichiers ouvre les fichiers .vantrel avec le jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Une partie inachevée contre l’ordinateur reprend là où elle a été enregistrée, à son niveau et avec sa règle du coin de départ, et Annuler vous ramène jusqu’à son premier coup. Une partie terminée, ou une partie en réseau, s’ouvre pour être consultée. Un fichier qui n’est pas une partie, ou une partie dont un coup ne peut pas être joué, est refusé avec un message qui indique à quelle ligne et pourquoi&#xa0;; la partie sur le plateau reste telle qu’elle était.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Le fichier&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Un fichier de partie est du texte brut que tout éditeur affiche&#xa0;: quelques balises comme &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, puis les coups numérotés, puis le résultat (&lt;i&gt;1-0&lt;/i&gt;&#xa0;: le camp qui a joué en premier a gagné, &lt;i&gt;0-1&lt;/i&gt;&#xa0;: l’autre, &lt;i&gt;1/2-1/2&lt;/i&gt;&#xa0;: partie nulle, &lt;i&gt;*&lt;/i&gt;&#xa0;: partie inachevée). Une case s’écrit avec deux chiffres, la colonne puis la rangée, vues du camp qui a joué en premier&#xa0;; un coup énumère toutes les cases par lesquelles il passe&#xa0;: &lt;i&gt;43-44&lt;/i&gt; est un pas, &lt;i&gt;41-43-45&lt;/i&gt; une chaîne de sauts, &lt;i&gt;--&lt;/i&gt; un camp qui ne pouvait pas jouer. Par exemple&#xa0;: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;La liste des coups&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Paramètres &amp;gt; Afficher la liste des coups&lt;/b&gt; affiche les coups de la partie à droite du plateau, en mettant en évidence la position que montre le plateau. Choisissez un coup, avec la souris ou avec les touches fléchées, pour voir le plateau tel qu’il était après ce coup. Dans une partie contre l’ordinateur, vous pouvez reprendre le jeu depuis toute position où c’était à vous de jouer, comme si Annuler vous y avait ramené&#xa0;; choisissez le dernier coup pour revenir à la partie. Un lecteur d’écran lit la liste comme n’importe quelle autre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>L’ordinateur réfléchit&#xa0;: attendez son coup</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partie est finie</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Pas votre tour&#xa0;: attendez le coup de votre partenaire</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Aucune partie&#xa0;: choisissez Jouer contre l’ordinateur dans le menu Jeu</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 est vide&#xa0;: prenez l’un de vos pions</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 est vide&#xa0;: aucun pion à vous</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 porte un pion noir</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 porte un pion noir&#xa0;: prenez l’un de vos pions</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 porte un pion noir&#xa0;: pas un pion à vous</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 est déjà pris&#xa0;: reposez-le d’abord</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 ne peut pas atteindre %2</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Pas une case du plateau</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>%1&#xa0;: colonnes et rangées vont de 1 à 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 porte un de vos pions</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Cette partie est ouverte en consultation&#xa0;: commencez une nouvelle partie pour jouer</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>C’est une position antérieure&#xa0;: choisissez le dernier coup dans la liste des coups pour continuer</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>En écoute…</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Partenaire connecté&#xa0;!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Connexion perdue&#xa0;!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Envoi au client.</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Échec de la déconnexion</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Données reçues</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Partenaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>À vous de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>À vous de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Le message de coup «&#xa0;%1&#xa0;» désigne une case hors du plateau</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Le message de coup «&#xa0;%1&#xa0;» est arrivé alors qu’aucun coup du partenaire n’était attendu</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Le message de coup «&#xa0;%1&#xa0;» ne déplace pas un pion du partenaire</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Le message de coup «&#xa0;%1&#xa0;» va sur une case occupée</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Le message de coup «&#xa0;%1&#xa0;» n’est pas un coup valide</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>%1st</source>
        <extracomment>ordinal number, as in &apos;after your 41st move&apos;</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>ordinal number, as in &apos;after your 42nd move&apos;</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>ordinal number, as in &apos;after your 43rd move&apos;</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>ordinal number, as in &apos;after your 40th move&apos;</extracomment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Congratulation,  You are Winner!!</source>
        <translation>Félicitations, vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>Dommage, vous avez perdu…</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Vous avez perdu…</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>La partie est nulle…</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Vous avez laissé un pion dans votre coin de départ après votre %1 coup&#xa0;: vous perdez.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>L’ordinateur a laissé un pion dans son coin de départ après son %1 coup&#xa0;: vous gagnez.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Votre partenaire a laissé un pion dans son coin de départ après son %1 coup&#xa0;: vous gagnez.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Perdu (coin de départ)</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Gagné (coin de départ)</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Vos coups&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n pion encore au départ</numerusform>
            <numerusform>%n pions encore au départ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n coup restant</numerusform>
            <numerusform>%n coups restants</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The home-corner warning; %1: &quot;2 pieces still at home&quot;, %2: &quot;5 moves left&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error about a game record file; %1: the file&apos;s name, %2: what is wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>Opening a game record: the file is not there</extracomment>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>un dossier, pas un relevé de partie</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>lecture impossible (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>La partie n’a pas pu être enregistrée sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Parties Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>La partie compte plus de %1 coups</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Side vaut «&#xa0;%1&#xa0;»&#xa0;; seuls White et Black sont admis</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Level vaut «&#xa0;%1&#xa0;»&#xa0;; seuls beginner, advanced, professional et master sont admis</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Une partie contre l’ordinateur est toujours enregistrée avec Side White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Ligne %1&#xa0;: le coup %2 vient après la fin de la partie</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Ligne %1&#xa0;: le coup %2 passe, alors que ce camp peut jouer</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Ligne %1&#xa0;: le coup %2 n’est pas un coup valide de ce camp</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Ligne %1&#xa0;: le coup %2 ne va pas de saut en saut</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>Le relevé donne le résultat %1, mais ses coups mènent à %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Le fichier dépasse 1 Mio</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Le fichier contient des données binaires (octet %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Le fichier n’est pas du texte UTF-8 (octet %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» se trouve après la marque de résultat %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Ligne %1&#xa0;: un commentaire n’est pas fermé</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Ligne %1&#xa0;: la balise n’est pas fermée</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Ligne %1&#xa0;: une balise s’écrit [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Ligne %1&#xa0;: la balise %2 figure deux fois</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Ligne %1&#xa0;: HomeCornerRule vaut «&#xa0;%2&#xa0;»&#xa0;; seuls on et off sont admis</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Ligne %1&#xa0;: Result vaut «&#xa0;%2&#xa0;»&#xa0;; seuls 1-0, 0-1, 1/2-1/2 et * sont admis</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Ligne %1&#xa0;: une balise se trouve parmi les coups&#xa0;; les balises viennent en premier</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Ligne %1&#xa0;: le numéro de coup %2 n’est pas dans l’ordre (le coup suivant est le %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un coup (les coups s’écrivent 43-44 ou 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» dans le coup «&#xa0;%3&#xa0;» n’est pas une case du plateau (colonnes et rangées vont de 1 à 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Ligne %1&#xa0;: le coup «&#xa0;%2&#xa0;» reste sur la case %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>La balise Result indique %1, mais les coups se terminent par %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>Le fichier ne contient aucun relevé de partie</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>La partie est trop longue&#xa0;: enregistrée de nouveau, elle dépasserait 1 Mio</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 sur 8 cases&#xa0;: colonnes 1 à 8 depuis la gauche, rangées 1 à 8 depuis le bas</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 vers %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, sélectionné</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, dernier coup</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, indice</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Coup&#xa0;: %1 vers %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Coup tapé annulé</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>aucun coup joué</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Vous&#xa0;: %1. Partenaire&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Vous&#xa0;: %1. Ordinateur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>Aucun pion sur le plateau</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Blancs&#xa0;: %1. Noirs&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>La barre d’état est vide</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Case</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A status panel as a screen reader says it; %1: the panel&apos;s name (Message, Square, Rating), %2: its text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Version      1.01 bêta</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Images, règles et code&#xa0;: l’équipe Vantrel</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> conçu pour Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>Écrire à Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Pour ceux qui n’ont pas peur de perdre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>À propos de Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Icône de Vantrel&#xa0;: un damier</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Ferme la fenêtre À propos</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>Démarrer comme &amp;serveur</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>Se &amp;connecter à l’hôte</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>&amp;Jouer contre l’ordinateur</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;Professionnel</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;Maître</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Coup</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Afficher le &amp;dernier coup</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animer les coups</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>&amp;Règle du coin de départ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Patience… je réfléchis</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>L’ordinateur passe. À vous…</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>À vous de jouer…</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Votre évaluation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Indice&#xa0;: vous n’avez aucun coup</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>L’adversaire joue…</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>Le presse-papiers ne contient aucune partie</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Aucune partie récente</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Ouvrir une partie…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Parties &amp;récentes</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>&amp;Enregistrer la partie…</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>Co&amp;pier la partie</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Co&amp;ller la partie</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>Afficher la &amp;liste des coups</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Partie à consulter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partie reprise&#xa0;: votre coup %1</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partie ouverte&#xa0;: votre coup %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Rubriques de l’aide&#xa0;; celle choisie s’affiche à côté de la liste</translation>
    </message>
</context>
</TS>
