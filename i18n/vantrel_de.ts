<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Der Wert kann nicht geändert werden, solange der Socket aktiv ist</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Keine Adresse angegeben</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Windows-Socket-Fehler: %1 (%2), bei API „%3“</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Asynchroner Socket-Fehler %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Die Hilfedatei %1 ist ungültig</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>So spielen Sie Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel ist ein Wettlauf für zwei Spieler auf einem Brett mit 8&amp;nbsp;&amp;times;&amp;nbsp;8 Feldern. Jede Seite hat zwölf Steine, die dicht gedrängt in ihrer eigenen Ecke beginnen. Die Seite, die als erste alle zwölf Steine in die gegenüberliegende Ecke bringt, gewinnt. Geschlagen wird nie: Die Partie gewinnt, wer schnell ist und die Steine, die im Weg stehen, geschickt nutzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Das Brett&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Sie sehen das Brett immer von Ihrer eigenen Seite aus. Ihre Steine sind &lt;b&gt;weiß&lt;/b&gt; und beginnen in der Ecke unten links; die Steine Ihres Gegners sind &lt;b&gt;schwarz&lt;/b&gt; und beginnen in der Ecke oben rechts. Die Spalten sind von links nach rechts mit 1 bis 8 nummeriert und die Reihen von unten nach oben mit 1 bis 8, so wie es auf dem Rand des Bretts steht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Ecke&lt;/th&gt;&lt;th&gt;Felder&lt;/th&gt;&lt;th&gt;Rolle&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Unten links&lt;/td&gt;&lt;td&gt;Spalten 1&amp;ndash;4, Reihen 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;Ihre Heimecke; das Ziel der schwarzen Steine&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Oben rechts&lt;/td&gt;&lt;td&gt;Spalten 5&amp;ndash;8, Reihen 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;die Heimecke Ihres Gegners; das Ziel Ihrer weißen Steine&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die beiden Heimecken sind etwas wärmer getönt als der Rest des Bretts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ziehen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die Spieler ziehen abwechselnd, mit einem Stein pro Zug. Ein Stein zieht auf eine von zwei Arten:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Ein Schritt:&lt;/b&gt; auf ein leeres Nachbarfeld links, rechts, oben oder unten. Diagonal ziehen Steine nie.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Eine Sprungkette:&lt;/b&gt; Der Stein springt über einen benachbarten Stein, gerade entlang seiner Reihe oder Spalte, auf das leere Feld direkt dahinter. Von dort darf er wieder springen, und wieder, solange es Steine zum Überspringen gibt. Die Kette darf auf jedem Feld, auf dem sie landet, die Richtung wechseln, und sie darf über &lt;i&gt;jeden&lt;/i&gt; Stein springen, ob weiß oder schwarz. Die übersprungenen Steine bleiben, wo sie sind.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ein Zug ist entweder ein Schritt oder eine Sprungkette, nie ein Schritt und ein Sprung zusammen. Sie müssen die Kette nicht Feld für Feld angeben: Wählen Sie einfach das Feld, auf dem der Stein ankommen soll, und das Programm findet eine Kette dorthin. Eine Sprungkette darf auf jedem Feld enden, das sie erreicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Das Ende der Partie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Eine Seite ist fertig, wenn alle zwölf ihrer Steine in ihrer Zielecke stehen. Ein einziger zurückgebliebener Stein oder ein einziger Stein der anderen Seite, der noch in der Ecke steht, genügt, damit die Ecke nicht als gefüllt zählt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Programm prüft die Ecken nach jedem Ihrer eigenen Züge:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Füllt Ihr Zug Ihre Zielecke, haben Sie gewonnen: &lt;i&gt;Herzlichen Glückwunsch, Sie haben gewonnen!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Hat Ihr Gegner mit seinem letzten Zug seine Zielecke gefüllt, erfahren Sie es nach Ihrem nächsten Zug: &lt;i&gt;Leider haben Sie verloren …&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Hat Ihr Gegner seine Ecke gefüllt und füllt Ihr nächster Zug auch Ihre, endet die Partie unentschieden: &lt;i&gt;Partie unentschieden …&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Kommt die andere Seite also zuerst ans Ziel, haben Sie noch einen letzten Zug, um gleichzuziehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Heimecken-Regel&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ein Stein, der seine Heimecke nie verlässt, steht in der Zielecke der anderen Seite, und dann kann die andere Seite nie fertig werden. Damit jede Partie ein Ende findet, spielt das Programm nach der alten Regel dieser Spielfamilie: &lt;b&gt;Eine Seite, die nach ihrem 40. Zug oder nach einem späteren eigenen Zug noch einen Stein in ihrer eigenen Heimecke hat, verliert.&lt;/b&gt; Die Züge jeder Seite werden vom Beginn der Partie an gezählt, und die Regel wird nach jedem Zug für die Seite geprüft, die ihn gemacht hat &amp;mdash; für Sie, für den Computer und für Ihren Mitspieler in einer Netzwerkpartie. Kehrt ein Stein nach dem 40. Zug in die Heimecke zurück, verliert seine Seite genauso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Wenn Sie es sind: &lt;i&gt;Sie haben nach Ihrem 40. Zug noch einen Stein in Ihrer Heimecke: Sie verlieren.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Wenn es der Computer ist: &lt;i&gt;Der Computer hat nach seinem 40. Zug noch einen Stein in seiner Heimecke: Sie gewinnen.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Wenn es Ihr Mitspieler ist: &lt;i&gt;Ihr Mitspieler hat nach seinem 40. Zug noch einen Stein in seiner Heimecke: Sie gewinnen.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die Partie ist dann vorbei; wählen Sie im Menü &lt;b&gt;Spiel&lt;/b&gt; eine neue Partie. Ein Zug, der die Zielecke der ziehenden Seite füllt, wird wie immer so gewertet, wie oben beschrieben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Rechts neben dem Brett sehen Sie, wie viele Züge Sie gemacht haben. Ab Ihrem 35. Zug sagt Ihnen eine Warnung, solange noch Steine von Ihnen zu Hause sind, wie viele es sind und wie viele Züge Ihnen bleiben, zum Beispiel &lt;i&gt;2 Steine noch zu Hause: 5 Züge übrig&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die Regel ist von Anfang an eingeschaltet. &lt;b&gt;Einstellungen &amp;gt; Heimecken-Regel&lt;/b&gt; schaltet sie aus und wieder ein, und das Programm merkt sich Ihre Wahl. Ohne die Regel endet eine Partie nur so, wie oben beschrieben, und kann dann endlos weitergehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Eine Partie beginnen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Öffnen Sie das Menü &lt;b&gt;Spiel&lt;/b&gt; und wählen Sie &lt;b&gt;Gegen den Computer spielen&lt;/b&gt;, um gegen das Programm zu spielen, oder &lt;b&gt;Als Server starten&lt;/b&gt; und &lt;b&gt;Mit Host verbinden&lt;/b&gt;, um über ein Netzwerk gegen einen Freund zu spielen. Jeder dieser Befehle beginnt sofort eine neue Partie in der Ausgangsstellung, ganz gleich, wie die vorige Partie gerade stand.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Um diese Hilfe erneut zu lesen, wählen Sie &lt;b&gt;Hilfe &amp;gt; Spielregeln&lt;/b&gt; oder drücken im Spielfenster F1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Gegen den Computer spielen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Wählen Sie &lt;b&gt;Spiel &amp;gt; Gegen den Computer spielen&lt;/b&gt;. Das Brett wird aufgebaut, und Sie ziehen zuerst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Einen Zug machen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Stein aufnehmen:&lt;/b&gt; Klicken Sie auf einen Ihrer weißen Steine. Er bekommt einen leuchtenden goldenen Rand, der zeigt, dass er ausgewählt ist.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Stein absetzen:&lt;/b&gt; Klicken Sie auf das Feld, auf das er ziehen soll. Kann der Stein dieses leere Feld mit einem Schritt oder einer Sprungkette erreichen, zieht er dorthin.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Doch anders überlegt? Klicken Sie noch einmal auf den ausgewählten Stein, um ihn unbewegt wieder abzusetzen, und nehmen Sie dann einen anderen auf. Solange ein Stein ausgewählt ist, werden Klicks auf Ihre anderen Steine nicht beachtet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Solange ein Stein ausgewählt ist, zeigt Ihnen der Mauszeiger, wohin er ziehen kann: den Pfeil über einem Feld, das er erreichen kann, das rote Verbotszeichen über einem Feld, das er nicht erreichen kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Antwort des Computers&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Sobald Sie gezogen haben, überlegt der Computer seine Antwort. Währenddessen zeigt der Mauszeiger eine Sanduhr, in der Statusleiste steht &lt;i&gt;Moment, ich überlege …&lt;/i&gt;, und das Fenster reagiert nicht auf Klicks. Hat er gezogen, gleitet sein Stein auf sein neues Feld, entlang seiner Sprungkette Sprung für Sprung, in der Statusleiste steht &lt;i&gt;Sie sind am Zug!&lt;/i&gt;, und es geht mit Ihnen weiter. Ein Klick oder Tastendruck, während der Stein noch unterwegs ist, setzt ihn sofort auf sein Feld und wirkt dann wie immer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Den letzten Zug sehen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die Felder des letzten Zugs tragen in ihren Ecken kleine goldene Winkel: das Feld, das der Stein verlassen hat, jedes Feld, auf dem eine Sprungkette gelandet ist, und das Feld, auf dem er stehen geblieben ist. Sie bleiben bis zum nächsten Zug. Dieselben Markierungen zeigen Ihre eigenen Züge und in einer Netzwerkpartie die Ihres Mitspielers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Menü &lt;b&gt;Einstellungen&lt;/b&gt; schaltet beides ein und aus: &lt;b&gt;Letzten Zug zeigen&lt;/b&gt; die Markierungen und &lt;b&gt;Züge animieren&lt;/b&gt; den gleitenden Stein. Ist beides aus, sieht das Brett genau so aus wie eh und je, und jeder Zug erscheint sofort. Vantrel merkt sich beide Einstellungen für das nächste Mal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Züge zurücknehmen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Zug &amp;gt; Rückgängig&lt;/b&gt; (Strg+Z) nimmt Ihren letzten Zug zusammen mit der Antwort des Computers zurück, und so immer weiter bis zur Ausgangsstellung. Brett, Statusleiste und Zugrecht sind dann wieder wie zu jenem Zeitpunkt. Das geht auch nach dem Ende einer Partie: Die Partie geht dann von der Stellung vor Ihrem letzten Zug aus weiter. &lt;b&gt;Zug &amp;gt; Wiederholen&lt;/b&gt; (Strg+Umschalt+Z) spielt die zurückgenommenen Züge erneut, bis Sie einen neuen Zug machen. Beides ist ausgegraut, während der Computer überlegt, bevor eine Partie begonnen hat und in Netzwerkpartien, denn einen Mitspieler kann man nicht bitten, einen Zug zurückzunehmen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Zug &amp;gt; Tipp&lt;/b&gt; (oder die Taste H auf dem Brett) fragt die Stufe Meister, welchen Zug sie an Ihrer Stelle machen würde. Die beiden Felder dieses Zugs werden mit grünen Ecken markiert, und der Tipp wird angesagt, zum Beispiel &lt;i&gt;Tipp: 4 3 nach 4 5&lt;/i&gt;; ein Bildschirmleser nennt die markierten Felder mit &lt;i&gt;Tipp&lt;/i&gt;. Sonst ändert sich nichts, und Ihr nächster Klick oder Tastendruck entfernt die Markierungen wieder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Stufen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Menü &lt;b&gt;Spiel &amp;gt; Stufe&lt;/b&gt; legt fest, wie weit der Computer vorausschaut:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Stufe&lt;/th&gt;&lt;th&gt;Schaut voraus&lt;/th&gt;&lt;th&gt;Bedenkzeit&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Anfänger&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 Züge&lt;/td&gt;&lt;td&gt;einen Augenblick&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fortgeschrittener&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 Züge&lt;/td&gt;&lt;td&gt;etwas länger&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Profi&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 Züge&lt;/td&gt;&lt;td&gt;kann eine Weile dauern&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Meister&lt;/b&gt;&lt;/td&gt;&lt;td&gt;so weit, wie es in seiner Zeit geht&lt;/td&gt;&lt;td&gt;höchstens etwa eine Sekunde&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Meister&lt;/b&gt; ist ein Computer anderer Art: Er spielt den Wettlauf gut, holt seine Steine rechtzeitig aus seiner Heimecke und bringt seine Partie immer zu Ende. Während er überlegt, bleibt das Fenster lebendig: Es wird weiter gezeichnet, seine Menüs öffnen sich und &lt;b&gt;Beenden&lt;/b&gt; wirkt sofort, nur nimmt das Brett keinen Zug an, bis der Stein des Computers erschienen ist. Beginnen Sie eine neue Partie, während er überlegt, hört er auf zu überlegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Programm beginnt mit der Stufe &lt;b&gt;Anfänger&lt;/b&gt;. Eine neue Stufe gilt ab dem nächsten Zug des Computers; sie beginnt die Partie nicht neu, Sie können sie also mitten in einer Partie wechseln.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ihre Bewertung&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Nach jedem Zug des Computers zeigt der rechte Teil der Statusleiste &lt;i&gt;Ihre Bewertung:&lt;/i&gt; und dahinter eine Zahl. Sie wägt ab, wie weit die Steine jeder Seite schon in Richtung ihrer Zielecke vorangekommen sind. Null bedeutet Gleichstand, eine positive Zahl bedeutet, dass Sie besser stehen, und eine negative Zahl, dass der Computer vorn liegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Im Netzwerk spielen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zwei Spieler, jeder an einem Computer mit Vantrel, können über ein Netzwerk gegeneinander spielen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Verbinden&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Ein Spieler wählt &lt;b&gt;Spiel &amp;gt; Als Server starten&lt;/b&gt;. Die Statusleiste zeigt &lt;i&gt;Warte auf Mitspieler …&lt;/i&gt;, während das Programm auf einen Mitspieler wartet.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Der andere Spieler wählt &lt;b&gt;Spiel &amp;gt; Mit Host verbinden&lt;/b&gt;, gibt in das Feld, das dann erscheint, die IP-Adresse des Server-Computers (zum Beispiel 192.168.1.20) oder seinen Hostnamen ein und drückt OK. Die Statusleiste zeigt &lt;i&gt;Verbinden …&lt;/i&gt; und dann &lt;i&gt;Verbunden!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Auf dem Server zeigt die Statusleiste &lt;i&gt;Mitspieler gefunden!&lt;/i&gt;, sobald sich der Mitspieler verbunden hat.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Spielen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Jeder Spieler sieht das Brett von seiner eigenen Seite, mit seinen eigenen Steinen weiß in der Ecke unten links. Der Spieler am Server zieht zuerst. Gezogen wird mit der Maus, genau wie gegen den Computer (siehe &lt;i&gt;Gegen den Computer spielen&lt;/i&gt;). Nach Ihrem Zug zeigt der Mauszeiger eine Sanduhr, und in der Statusleiste steht &lt;i&gt;Der Gegner ist am Zug …&lt;/i&gt;; kommt der Zug Ihres Gegners an, erscheint er auf Ihrem Brett, und die Statusleiste sagt Ihnen, dass Sie am Zug sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Jeder Spieler erfährt das Ergebnis der Partie nach seinem eigenen Zug (siehe &lt;i&gt;So spielen Sie Vantrel&lt;/i&gt;). Die Heimecken-Regel wird auf beiden Seiten geprüft: nach Ihrem eigenen Zug für Ihre Steine und bei der Ankunft des Zugs Ihres Mitspielers für dessen Steine. Beide Spieler sollten mit derselben Einstellung von &lt;b&gt;Einstellungen &amp;gt; Heimecken-Regel&lt;/b&gt; spielen; hat einer von Ihnen durch sie verloren, ist die Partie vorbei, und vom anderen wird kein Zug mehr angenommen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Verbindungen und Firewalls&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Eine Netzwerkpartie verwendet zwei TCP-Verbindungen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Lauscht&lt;/th&gt;&lt;th&gt;Verbindet sich&lt;/th&gt;&lt;th&gt;Überträgt&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;der Server&lt;/td&gt;&lt;td&gt;der Client&lt;/td&gt;&lt;td&gt;die Züge des Spielers am Server&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;der Client&lt;/td&gt;&lt;td&gt;der Server, zurück zum Computer des Clients&lt;/td&gt;&lt;td&gt;die Züge des Spielers am Client&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Beide Ports müssen in den Firewalls beider Computer in beide Richtungen offen sein: Port 1024 für eingehende Verbindungen auf dem Computer des Servers und Port 1025 auf dem Computer des Clients. Der Server findet den Weg zurück zum Client über den Namen des Client-Computers, also muss der Computer des Servers diesen Namen auflösen können; in einem Heim- oder Büronetzwerk ist das meist der Fall.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Wenn eine Verbindung abbricht&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Verlässt der Client die Partie, zeigt der Server &lt;i&gt;Verbindung verloren!&lt;/i&gt; und wartet weiter: Ein neuer Mitspieler kann sich sofort verbinden. Verlässt der Server die Partie, zeigt der Client &lt;i&gt;Verbindung getrennt&lt;/i&gt;; wählen Sie erneut &lt;b&gt;Mit Host verbinden&lt;/b&gt;, um sich mit einem Server zu verbinden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Statusleiste und Mauszeiger</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Statusleiste&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Die Leiste am unteren Rand des Fensters hat drei Teile:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Links:&lt;/b&gt; Meldungen zur Partie und zur Verbindung, etwa &lt;i&gt;Sie sind am Zug!&lt;/i&gt;, &lt;i&gt;Moment, ich überlege …&lt;/i&gt;, &lt;i&gt;Der Gegner ist am Zug …&lt;/i&gt;, &lt;i&gt;Warte auf Mitspieler …&lt;/i&gt;, &lt;i&gt;Verbunden!&lt;/i&gt; und am Ende einer Partie das Ergebnis.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Mitte:&lt;/b&gt; das Feld unter dem Mauszeiger, erst seine Spalte, dann seine Reihe, beide von der Ecke unten links aus gezählt wie die Zahlen auf dem Rand des Bretts. Nahe am Fensterrand sehen Sie vielleicht 0 oder 9; das sind keine Felder.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Rechts:&lt;/b&gt; Ihre Bewertung nach jedem Zug des Computers (siehe &lt;i&gt;Gegen den Computer spielen&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Der Mauszeiger&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Mauszeiger&lt;/th&gt;&lt;th&gt;Bedeutung&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Pfeil&lt;/td&gt;&lt;td&gt;Bereit für Ihren Klick. Solange ein Stein ausgewählt ist: Der Stein kann auf dieses Feld ziehen.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Rotes Verbotszeichen&lt;/td&gt;&lt;td&gt;Solange ein Stein ausgewählt ist: Der Stein kann dieses Feld nicht erreichen.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Sanduhr&lt;/td&gt;&lt;td&gt;Bitte warten: Der Computer überlegt, oder Ihr Gegner im Netzwerk ist am Zug.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Tipps zum Gewinnen</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Bauen Sie Leitern.&lt;/b&gt; Eine lange Sprungkette kann einen Stein in einem Zug über das halbe Brett tragen, viel schneller als Schritte. Lassen Sie entlang der Reihen und Spalten zwischen Ihren Steinen je ein leeres Feld frei, damit die hinteren Steine über die vorderen springen können.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Leihen Sie sich die Steine Ihres Gegners.&lt;/b&gt; Auch schwarze Steine sind Trittsteine. Eine Kette über die Steine des Gegners kostet Ihren Gegner nichts, aber Sie eben auch nicht.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Lassen Sie keine Nachzügler zurück.&lt;/b&gt; Gewonnen ist die Partie erst, wenn &lt;i&gt;alle&lt;/i&gt; zwölf Steine im Ziel sind. Ein einzelner weit zurückgebliebener Stein, ohne etwas zum Überspringen in der Nähe, kann am Ende viele Züge kosten.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Planen Sie das Finale.&lt;/b&gt; Die letzten Felder der Zielecke sind am schwersten zu erreichen, denn wenn die meisten Steine angekommen sind, gibt es kaum noch etwas zum Überspringen. Füllen Sie zuerst die hinteren Felder der Ecke und halten Sie den letzten Steinen einen Weg hinein offen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Behalten Sie die Bewertung im Blick.&lt;/b&gt; Gegen den Computer zeigt die Bewertung nach jedem seiner Züge, ob Ihr Plan aufgeht.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Tastatur und Bildschirmleser</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das ganze Spiel lässt sich ohne Maus spielen, und ein Bildschirmleser wie Orca verfolgt jeden Zug.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Menüs&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Auf dem Brett unterwegs&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Brett hat den Tastaturfokus, wenn sich das Fenster öffnet (mit Tab holen Sie ihn zurück). Ein blauer Rahmen, der Tastaturcursor, erscheint auf einem Feld, sobald Sie auf dem Brett eine Taste drücken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Taste&lt;/th&gt;&lt;th&gt;Was sie bewirkt&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Pfeiltasten&lt;/td&gt;&lt;td&gt;Bewegen den Cursor um ein Feld; am Rand des Bretts bleibt er stehen.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Pos1, Ende&lt;/td&gt;&lt;td&gt;Springen zu Spalte 1 oder Spalte 8 in der Reihe des Cursors.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Leertaste oder Eingabetaste&lt;/td&gt;&lt;td&gt;Genau das, was ein Klick auf das Feld des Cursors bewirkt: Ihren Stein dort aufnehmen, ihn wieder absetzen oder den aufgenommenen Stein auf dieses Feld ziehen.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;Setzt den aufgenommenen Stein wieder ab.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Vier Ziffern&lt;/td&gt;&lt;td&gt;Tippen einen ganzen Zug ein: Spalte und Reihe Ihres Steins, dann Spalte und Reihe des Felds, auf das er zieht. &lt;b&gt;4344&lt;/b&gt; zieht den Stein in Spalte 4, Reihe 3 nach Spalte 4, Reihe 4. Die Rücktaste nimmt eine Ziffer zurück, Esc verwirft alle.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Nennt den letzten Zug jeder Seite.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Zählt die Felder aller weißen und aller schwarzen Steine auf.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Liest die Statusleiste vor: wer am Zug ist und Ihre Bewertung.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Ein Tipp: markiert und nennt den Zug, den die Stufe Meister an Ihrer Stelle machen würde.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Strg+Z, Strg+Umschalt+Z&lt;/td&gt;&lt;td&gt;Rückgängig und Wiederholen, wie im Menü &lt;b&gt;Zug&lt;/b&gt;; beide sagen, welche Züge sie zurückgenommen oder erneut gespielt haben, etwa &lt;i&gt;Zurück: 4 3 nach 4 4 und 5 7 nach 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Was die Tasten Ihnen sagen, erscheint rechts neben dem Brett und wird von einem Bildschirmleser gesprochen. Ein eingetippter Zug, der nicht möglich ist, ändert nichts auf dem Brett; die Meldung sagt, warum, zum Beispiel &lt;i&gt;4 3 kann 4 6 nicht erreichen&lt;/i&gt;, &lt;i&gt;Der Computer überlegt: Warten Sie auf seinen Zug&lt;/i&gt; oder &lt;i&gt;Nicht Ihr Zug: Ihr Mitspieler ist am Zug&lt;/i&gt;. Ein Klick auf das Brett blendet den Tastaturcursor wieder aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Mit einem Bildschirmleser&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Das Brett ist eine Tabelle mit 8 mal 8 Zellen. Reihen und Spalten sind wie im Spiel nummeriert: Spalte 1 ist links, Reihe 1 ist Ihre eigene untere Reihe, also ist Tabellenzeile 3, Spalte 4 das Feld &lt;i&gt;4 3&lt;/i&gt;. Jede Zelle heißt nach ihrem Feld und danach, was darauf steht: &lt;i&gt;4 3, weißer Stein&lt;/i&gt;, &lt;i&gt;4 3, weißer Stein, ausgewählt&lt;/i&gt;, &lt;i&gt;5 5, schwarzer Stein&lt;/i&gt; oder &lt;i&gt;4 4, leer&lt;/i&gt;; solange &lt;b&gt;Letzten Zug zeigen&lt;/b&gt; eingeschaltet ist, bekommt ein Feld des letzten Zugs einen Zusatz: &lt;i&gt;5 5, schwarzer Stein, letzter Zug&lt;/i&gt;. Wenn Sie den Cursor bewegen, wandert der Fokus des Bildschirmlesers mit, sodass er jedes erreichte Feld vorliest, und er bemerkt jedes Feld, das sich ändert. Ihre Züge, die Antworten des Computers und die Züge Ihres Mitspielers werden ebenfalls gesprochen, sobald sie geschehen, und ebenso die Warnung der Heimecken-Regel, einmal nach jedem Ihrer Züge.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca liest die ganze Reihe des Bretts vor, wenn der Cursor in eine andere Reihe wechselt. Um nur das erreichte Feld zu hören, stellen Sie in den Einstellungen von Orca ein, dass bei Tabellen die aktuelle Zelle statt der ganzen Zeile gesprochen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+S öffnet das Menü &lt;b&gt;Spiel&lt;/b&gt;, Alt+Z das Menü &lt;b&gt;Zug&lt;/b&gt;, Alt+E das Menü &lt;b&gt;Einstellungen&lt;/b&gt; und Alt+H das Menü &lt;b&gt;Hilfe&lt;/b&gt;; der unterstrichene Buchstabe eines Eintrags wählt ihn aus. Strg+N startet sofort &lt;b&gt;Gegen den Computer spielen&lt;/b&gt;, Strg+O öffnet eine gespeicherte Partie, Strg+S speichert die Partie, Strg+Q beendet das Spiel, Strg+Z nimmt Ihren letzten Zug und die Antwort des Computers zurück, Strg+Umschalt+Z wiederholt beide, und F1 öffnet diese Hilfe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Partien speichern, öffnen und ansehen</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Keine Partie gegen den Computer geht je verloren: Nach jedem Zug bewahrt das Programm die Partie auf, und wenn es nach dem Schließen oder nach einem Absturz wieder startet, ist die unfertige Partie genau so wieder da, wie sie war, mit &lt;i&gt;Partie fortgesetzt: Ihr 12. Zug&lt;/i&gt; in der Statusleiste. Eine neue Partie tritt an ihre Stelle; eine beendete Partie wird nicht zurückgeholt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Partiedateien&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Spiel &amp;gt; Partie speichern&lt;/b&gt; (Strg+S) schreibt die Partie in eine Datei mit der Endung &lt;b&gt;.vantrel&lt;/b&gt;, und &lt;b&gt;Spiel &amp;gt; Partie öffnen&lt;/b&gt; (Strg+O) liest eine solche Datei; &lt;b&gt;Spiel &amp;gt; Zuletzt geöffnet&lt;/b&gt; listet die letzten fünf auf. &lt;b&gt;Partie kopieren&lt;/b&gt; und &lt;b&gt;Partie einfügen&lt;/b&gt; geben eine Partie als Text über die Zwischenablage weiter, etwa für eine Mail oder einen Chat. Ein Dateimanager öffnet .vantrel-Dateien mit dem Spiel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Eine unfertige Partie gegen den Computer geht dort weiter, wo sie gespeichert wurde, auf ihrer Stufe und mit ihrer Einstellung der Heimecken-Regel, und Rückgängig führt Sie bis zu ihrem ersten Zug zurück. Eine beendete Partie und eine Netzwerkpartie werden nur zum Ansehen geöffnet. Eine Datei, die keine Partie ist, oder eine Partie mit einem Zug, der nicht gespielt werden kann, wird mit einer Meldung abgelehnt, die sagt, in welcher Zeile und warum; die Partie auf dem Brett bleibt, wie sie war.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Datei&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Eine Partiedatei ist reiner Text, den jeder Editor anzeigt: einige Angaben wie &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, dann die nummerierten Züge, dann das Ergebnis (&lt;i&gt;1-0&lt;/i&gt;: gewonnen hat die Seite, die zuerst gezogen hat; &lt;i&gt;0-1&lt;/i&gt;: die andere; &lt;i&gt;1/2-1/2&lt;/i&gt;: unentschieden; &lt;i&gt;*&lt;/i&gt;: nicht beendet). Ein Feld wird mit zwei Ziffern geschrieben, erst die Spalte, dann die Reihe, aus der Sicht der Seite, die zuerst gezogen hat; ein Zug nennt jedes Feld, das er berührt: &lt;i&gt;43-44&lt;/i&gt; ist ein Schritt, &lt;i&gt;41-43-45&lt;/i&gt; eine Sprungkette, &lt;i&gt;--&lt;/i&gt; eine Seite, die nicht ziehen konnte. Zum Beispiel: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Die Zugliste&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Einstellungen &amp;gt; Zugliste zeigen&lt;/b&gt; zeigt die Züge der Partie rechts neben dem Brett und hebt die Stellung hervor, die das Brett gerade zeigt. Wählen Sie einen Zug, mit der Maus oder mit den Pfeiltasten, um das Brett so zu sehen, wie es nach diesem Zug war. In einer Partie gegen den Computer können Sie von jeder Stellung aus weiterspielen, in der Sie am Zug waren, so als hätte Rückgängig Sie dorthin gebracht; wählen Sie den letzten Zug, um zur Partie zurückzukehren. Ein Bildschirmleser liest die Liste wie jede andere vor.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>Der Computer überlegt: Warten Sie auf seinen Zug</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Die Partie ist vorbei</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Nicht Ihr Zug: Ihr Mitspieler ist am Zug</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Noch keine Partie: Wählen Sie im Menü Spiel „Gegen den Computer spielen“</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 ist leer: Nehmen Sie einen Ihrer Steine auf</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 ist leer: kein Stein von Ihnen</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Auf %1 steht ein schwarzer Stein</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Auf %1 steht ein schwarzer Stein: Nehmen Sie einen Ihrer Steine auf</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Auf %1 steht ein schwarzer Stein: kein Stein von Ihnen</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Sie halten schon %1: Setzen Sie ihn erst ab</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 kann %2 nicht erreichen</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Kein Feld des Bretts</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>%1: Spalten und Reihen gehen von 1 bis 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Auf %1 steht ein Stein von Ihnen</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Diese Partie ist nur zum Ansehen geöffnet: Beginnen Sie eine neue Partie, um zu spielen</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>Dies ist eine frühere Stellung: Wählen Sie in der Zugliste den letzten Zug, um zu spielen</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Verbunden!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Warte auf Mitspieler …</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Mitspieler gefunden!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Verbindung verloren!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Senden an den Client …</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Trennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Daten empfangen</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Mitspieler: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Ihr Zug – los geht’s!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Ihr Zug – los geht’s!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Die Zugnachricht „%1“ nennt ein Feld außerhalb des Bretts</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Die Zugnachricht „%1“ kam, als kein Zug des Mitspielers erwartet wurde</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Die Zugnachricht „%1“ zieht keinen Stein des Mitspielers</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Die Zugnachricht „%1“ zieht auf ein besetztes Feld</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Die Zugnachricht „%1“ ist kein erlaubter Zug</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>%1st</source>
        <extracomment>ordinal number, as in &apos;after your 41st move&apos;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>ordinal number, as in &apos;after your 42nd move&apos;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>ordinal number, as in &apos;after your 43rd move&apos;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>ordinal number, as in &apos;after your 40th move&apos;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Congratulation,  You are Winner!!</source>
        <translation>Herzlichen Glückwunsch, Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>Leider haben Sie verloren …</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Heute leider verloren …</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>Partie unentschieden …</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Sie haben nach Ihrem %1 Zug noch einen Stein in Ihrer Heimecke: Sie verlieren.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Der Computer hat nach seinem %1 Zug noch einen Stein in seiner Heimecke: Sie gewinnen.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Ihr Mitspieler hat nach seinem %1 Zug noch einen Stein in seiner Heimecke: Sie gewinnen.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Heimecken-Regel: verloren</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Heimecken-Regel: gewonnen</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Ihre Züge: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n Stein noch zu Hause</numerusform>
            <numerusform>%n Steine noch zu Hause</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n Zug übrig</numerusform>
            <numerusform>%n Züge übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The home-corner warning; %1: &quot;2 pieces still at home&quot;, %2: &quot;5 moves left&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error about a game record file; %1: the file&apos;s name, %2: what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>Opening a game record: the file is not there</extracomment>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>ein Ordner, keine Partieaufzeichnung</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>Die Partie konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Vantrel-Partien (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>Die Partie hat mehr als %1 Züge</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Side ist „%1“; erlaubt sind nur White oder Black</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Level ist „%1“; erlaubt sind nur beginner, advanced, professional oder master</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Eine Partie gegen den Computer wird immer mit Side White gespeichert</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Zeile %1: Zug %2 folgt nach dem Ende der Partie</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Zeile %1: In Zug %2 passt die Seite, obwohl sie ziehen kann</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Zeile %1: Zug %2 ist für diese Seite kein erlaubter Zug</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Zeile %1: Zug %2 ist keine Folge von Sprüngen</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>Die Aufzeichnung nennt das Ergebnis %1, aber ihre Züge führen zu %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Die Datei ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Die Datei enthält Binärdaten (Byte %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Die Datei ist kein UTF-8-Text (Byte %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Zeile %1: „%2“ steht hinter dem Ergebnis %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Zeile %1: Ein Kommentar ist nicht geschlossen</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Zeile %1: Die Angabe ist nicht geschlossen</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Zeile %1: Eine Angabe wird als [Name &quot;value&quot;] geschrieben</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Zeile %1: Die Angabe %2 kommt zweimal vor</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Zeile %1: HomeCornerRule ist „%2“; erlaubt sind nur on oder off</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Zeile %1: Result ist „%2“; erlaubt sind nur 1-0, 0-1, 1/2-1/2 oder *</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Zeile %1: Eine Angabe steht zwischen den Zügen; die Angaben kommen zuerst</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Zeile %1: Die Zugnummer %2 ist außer der Reihe (der nächste Zug ist %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Zeile %1: „%2“ ist kein Zug (Züge werden wie 43-44 oder 41-43-45 geschrieben)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Zeile %1: „%2“ in Zug „%3“ ist kein Feld des Bretts (Spalten und Reihen gehen von 1 bis 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Zeile %1: Zug „%2“ bleibt auf Feld %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>Die Angabe Result lautet %1, aber die Züge enden mit %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>Die Datei enthält keine Partieaufzeichnung</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>Die Partie ist zu lang: Erneut gespeichert wäre sie größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Brett</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 mal 8 Felder: Spalten 1 bis 8 von links, Reihen 1 bis 8 von unten</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>schwarzer Stein</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, letzter Zug</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, Tipp</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Zug: %1 nach %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Eingabe verworfen</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>noch kein Zug</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Sie: %1. Mitspieler: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Sie: %1. Computer: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>Keine Steine auf dem Brett</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Weiß: %1. Schwarz: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>Die Statusleiste ist leer</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A status panel as a screen reader says it; %1: the panel&apos;s name (Message, Square, Rating), %2: its text</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Version      1.01 beta</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Bilder, Regeln und Code vom Vantrel-Team</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> gestaltet für Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>Mail an Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Für alle ohne Angst vorm Verlieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Vantrel-Symbol: ein kariertes Brett</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Schließt das Fenster „Über Vantrel“</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>Als &amp;Server starten</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>Mit &amp;Host verbinden</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>Gegen den &amp;Computer spielen</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>S&amp;tufe</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;Fortgeschrittener</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;Profi</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;Meister</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Letzten Zug zeigen</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>Züge &amp;animieren</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>&amp;Heimecken-Regel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Ü&amp;ber Vantrel</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Moment, ich überlege …</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>Computer passt: Ihr Zug!</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Sie sind am Zug!</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Ihre Bewertung: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Tipp: Sie haben keinen Zug</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Sie: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Der Gegner ist am Zug …</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Zurück: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Erneut: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>Die Zwischenablage enthält keine Partie</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Keine zuletzt geöffneten Partien</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Ausgangsstellung</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Partie ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>Partie s&amp;peichern …</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>Partie &amp;kopieren</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Partie &amp;einfügen</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>&amp;Zugliste zeigen</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Partie zum Ansehen: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partie fortgesetzt: Ihr %1. Zug</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partie geöffnet: Ihr %1. Zug</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Hilfethemen; das gewählte Thema erscheint neben der Liste</translation>
    </message>
</context>
</TS>
