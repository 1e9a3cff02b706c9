<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Kan de waarde niet wijzigen terwijl de socket actief is</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Geen adres opgegeven</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Windows-socketfout: %1 (%2), bij API &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Asynchrone socketfout %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Helpbestand %1 is ongeldig</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Zo speel je Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel is een race voor twee spelers op een bord van 8&amp;nbsp;&amp;times;&amp;nbsp;8 velden. Elke speler heeft twaalf pionnen die dicht opeen in de eigen hoek beginnen. Wie als eerste alle twaalf pionnen naar de tegenoverliggende hoek brengt, wint. Er wordt nooit iets geslagen: je wint door snelheid en door slim gebruik te maken van de pionnen die in de weg staan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Het bord&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Je ziet het bord altijd vanaf je eigen kant. Jouw pionnen zijn &lt;b&gt;wit&lt;/b&gt; en beginnen in de hoek linksonder; de pionnen van je tegenstander zijn &lt;b&gt;zwart&lt;/b&gt; en beginnen in de hoek rechtsboven. De kolommen zijn genummerd van 1 tot 8 van links naar rechts en de rijen van 1 tot 8 van onder naar boven, zoals op de rand van het bord staat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Hoek&lt;/th&gt;&lt;th&gt;Velden&lt;/th&gt;&lt;th&gt;Rol&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Linksonder&lt;/td&gt;&lt;td&gt;kolommen 1&amp;ndash;4, rijen 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;jouw thuishoek; de doelhoek van de zwarte pionnen&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Rechtsboven&lt;/td&gt;&lt;td&gt;kolommen 5&amp;ndash;8, rijen 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;de thuishoek van je tegenstander; de doelhoek van je witte pionnen&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De twee thuishoeken hebben een iets warmere tint dan de rest van het bord.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Zetten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De spelers zijn om beurten aan zet, met één pion per beurt. Een pion kan op twee manieren bewegen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Een stap:&lt;/b&gt; naar een leeg buurveld links, rechts, erboven of eronder. Pionnen bewegen nooit diagonaal.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Een sprongketen:&lt;/b&gt; de pion springt over een pion op een buurveld, recht langs zijn rij of kolom, naar het lege veld direct daarachter. Van daaruit mag hij opnieuw springen, en nog eens, zolang er pionnen zijn om over te springen. De keten mag van richting veranderen op elk veld waar hij landt, en hij mag over &lt;i&gt;elke&lt;/i&gt; pion springen, wit of zwart. De pionnen waarover gesprongen wordt, blijven staan waar ze staan.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een zet is óf één stap óf één sprongketen, nooit een stap en een sprong samen. Je hoeft de keten niet veld voor veld aan te geven: kies gewoon het veld waar de pion moet eindigen, en het programma vindt een keten die daar uitkomt. Een sprongketen mag stoppen op elk veld dat hij bereikt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Het einde van de partij&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een speler is klaar wanneer al zijn twaalf pionnen in zijn doelhoek staan. Eén achtergebleven pion, of één pion van de andere speler die nog in de hoek staat, is genoeg om de hoek niet als gevuld te laten tellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het programma controleert de hoeken na elk van je eigen zetten:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Vult jouw zet je doelhoek, dan heb je gewonnen: &lt;i&gt;Gefeliciteerd, je hebt gewonnen!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Heeft je tegenstander met zijn laatste zet zijn doelhoek gevuld, dan hoor je dat na je volgende zet: &lt;i&gt;Helaas, je hebt verloren...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Heeft je tegenstander zijn hoek gevuld en vult jouw volgende zet de jouwe ook, dan eindigt de partij onbeslist: &lt;i&gt;De partij eindigt gelijk.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Is de andere speler dus als eerste klaar, dan heb je nog één laatste zet om gelijk te spelen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De thuishoekregel&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een pion die zijn thuishoek nooit verlaat, staat in de doelhoek van de andere speler, en dan kan die nooit klaar zijn. Om ervoor te zorgen dat elke partij eindigt, speelt het programma volgens de oude regel van deze familie van spellen: &lt;b&gt;een speler die na zijn 40e zet, of na elke latere eigen zet, nog een pion in zijn eigen thuishoek heeft, verliest.&lt;/b&gt; De zetten van elke speler worden geteld vanaf het begin van de partij, en de regel wordt na elke zet gecontroleerd voor de speler die de zet deed &amp;mdash; voor jou, voor de computer en voor je tegenspeler in een netwerkpartij. Wie na de 40e zet een pion terugzet in de thuishoek, verliest evengoed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Als jij het bent: &lt;i&gt;Je hebt na je 40e zet nog een pion in je thuishoek laten staan: je verliest.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Als het de computer is: &lt;i&gt;De computer heeft na zijn 40e zet nog een pion in zijn thuishoek laten staan: je wint.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Als het je tegenspeler is: &lt;i&gt;Je tegenspeler heeft na zijn 40e zet nog een pion in zijn thuishoek laten staan: je wint.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De partij is dan voorbij; kies een nieuwe partij in het menu &lt;b&gt;Spel&lt;/b&gt;. Een zet waarmee een speler zijn doelhoek vult, wordt zoals altijd beoordeeld zoals hierboven beschreven.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Rechts van het bord zie je hoeveel zetten je hebt gedaan. Vanaf je 35e zet, zolang er nog pionnen van jou thuis staan, vertelt een waarschuwing hoeveel het er zijn en hoeveel zetten je nog over hebt, bijvoorbeeld &lt;i&gt;2 pionnen nog thuis: 5 zetten over&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De regel staat vanaf het begin aan. &lt;b&gt;Instellingen &amp;gt; Thuishoekregel&lt;/b&gt; zet hem uit en weer aan, en het programma onthoudt je keuze. Met de regel uit eindigt een partij alleen zoals hierboven beschreven, en kan een partij eindeloos doorgaan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Een partij beginnen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Open het menu &lt;b&gt;Spel&lt;/b&gt; en kies &lt;b&gt;Tegen de computer spelen&lt;/b&gt; om tegen het programma te spelen, of &lt;b&gt;Starten als server&lt;/b&gt; en &lt;b&gt;Verbinden met host&lt;/b&gt; om via een netwerk tegen een vriend te spelen. Elk van deze opdrachten begint meteen een nieuwe partij vanaf de beginopstelling, in welke toestand de vorige partij ook was.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Om deze help opnieuw te lezen kies je &lt;b&gt;Help &amp;gt; Spelregels&lt;/b&gt;, of druk je op F1 in het spelvenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Tegen de computer spelen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Kies &lt;b&gt;Spel &amp;gt; Tegen de computer spelen&lt;/b&gt;. Het bord wordt opgezet en jij doet de eerste zet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Een zet doen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Pak een pion op:&lt;/b&gt; klik op een van je witte pionnen. Hij licht op met een gouden rand om te laten zien dat hij geselecteerd is.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Zet hem neer:&lt;/b&gt; klik op het veld waar hij heen moet. Kan de pion dat lege veld bereiken met een stap of een sprongketen, dan gaat hij erheen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Van gedachten veranderd? Klik nog eens op de geselecteerde pion om hem weer neer te zetten zonder hem te verplaatsen, en pak dan een andere op. Zolang een pion geselecteerd is, worden klikken op je andere pionnen genegeerd.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zolang een pion geselecteerd is, laat de aanwijzer zien waar hij heen kan: de pijl boven een veld dat hij kan bereiken, het rode verbodsteken boven een veld dat hij niet kan bereiken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Het antwoord van de computer&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zodra je een zet hebt gedaan, denkt de computer na over zijn antwoord. Intussen toont de aanwijzer een zandloper, staat in de statusbalk &lt;i&gt;Even geduld, ik denk na&lt;/i&gt;, en reageert het venster niet op klikken. Als de computer gezet heeft, glijdt zijn pion naar het nieuwe veld, sprong voor sprong langs de sprongketen, staat in de statusbalk &lt;i&gt;Jij bent aan zet&lt;/i&gt; en ben jij weer aan de beurt. Een klik of toets terwijl de pion nog onderweg is, zet hem meteen op zijn veld en doet daarna wat die klik of toets altijd doet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De laatste zet zien&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De velden van de laatste zet krijgen kleine gouden haakjes in hun hoeken: het veld dat de pion verliet, elk veld waarop een sprongketen landde, en het veld waar hij stopte. Ze blijven staan tot de volgende zet. Dezelfde markeringen tonen je eigen zetten en, in een netwerkpartij, die van je tegenspeler.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het menu &lt;b&gt;Instellingen&lt;/b&gt; zet beide aan en uit: &lt;b&gt;Laatste zet tonen&lt;/b&gt; voor de markeringen en &lt;b&gt;Zetten animeren&lt;/b&gt; voor de glijdende pion. Met beide uit ziet het bord er precies zo uit als altijd, en verschijnt elke zet meteen. Vantrel onthoudt beide keuzes voor de volgende keer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Zetten terugnemen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Zet &amp;gt; Ongedaan maken&lt;/b&gt; (Ctrl+Z) neemt je laatste zet terug, samen met het antwoord van de computer, en zo steeds verder terug tot aan de beginopstelling. Het bord, de statusbalk en de beurt zijn dan weer zoals ze toen waren. Het werkt ook na het einde van een partij: de partij gaat dan verder vanaf de stelling vóór je laatste zet. &lt;b&gt;Zet &amp;gt; Opnieuw&lt;/b&gt; (Ctrl+Shift+Z) speelt de teruggenomen zetten opnieuw, tot je een nieuwe zet doet. Beide zijn uitgeschakeld zolang de computer nadenkt, voordat een partij begonnen is en in netwerkpartijen, waar je een tegenspeler niet kunt vragen een zet terug te nemen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Zet &amp;gt; Tip&lt;/b&gt; (of de toets H op het bord) vraagt aan het niveau meester welke zet het in jouw plaats zou doen. De twee velden van die zet worden gemarkeerd met groene hoekjes, en de tip wordt gemeld, bijvoorbeeld &lt;i&gt;Tip: 4 3 naar 4 5&lt;/i&gt;; een schermlezer noemt de gemarkeerde velden met de toevoeging &lt;i&gt;tip&lt;/i&gt;. Verder verandert er niets, en je volgende klik of toets haalt de markeringen weg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Niveaus&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het menu &lt;b&gt;Spel &amp;gt; Niveau&lt;/b&gt; bepaalt hoe ver de computer vooruitkijkt:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Niveau&lt;/th&gt;&lt;th&gt;Kijkt vooruit&lt;/th&gt;&lt;th&gt;Denktijd&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 zetten&lt;/td&gt;&lt;td&gt;een ogenblik&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;gevorderde&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 zetten&lt;/td&gt;&lt;td&gt;iets langer&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 zetten&lt;/td&gt;&lt;td&gt;kan even duren&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;meester&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zo ver als het kan in de beschikbare tijd&lt;/td&gt;&lt;td&gt;hooguit ongeveer een seconde&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;meester&lt;/b&gt; is een computer van een andere soort: hij speelt de race goed, haalt zijn pionnen op tijd uit zijn thuishoek en maakt zijn partij altijd af. Terwijl hij nadenkt, blijft het venster bruikbaar: het blijft tekenen, de menu&apos;s gaan open en &lt;b&gt;Afsluiten&lt;/b&gt; werkt meteen, maar het bord neemt geen zet aan totdat de pion van de computer verschenen is. Wie een nieuwe partij begint terwijl hij nadenkt, stopt zijn denkwerk.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het programma begint op &lt;b&gt;beginner&lt;/b&gt;. Een nieuw niveau gaat in bij de volgende zet van de computer; de partij begint daardoor niet opnieuw, dus je mag het midden in een partij veranderen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Jouw beoordeling&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Na elke zet van de computer toont het rechterdeel van de statusbalk &lt;i&gt;Jouw beoordeling:&lt;/i&gt; gevolgd door een getal. Het weegt af hoe ver de pionnen van elke speler naar hun doelhoek zijn opgeschoten. Nul betekent dat de stand gelijk is, een positief getal dat jij er beter voor staat, en een negatief getal dat de computer voorstaat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Spelen via een netwerk</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Twee spelers, elk achter een computer waarop Vantrel draait, kunnen via een netwerk tegen elkaar spelen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Verbinding maken&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;De ene speler kiest &lt;b&gt;Spel &amp;gt; Starten als server&lt;/b&gt;. De statusbalk toont &lt;i&gt;Wachten op verbinding...&lt;/i&gt; terwijl het programma op een tegenspeler wacht.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;De andere speler kiest &lt;b&gt;Spel &amp;gt; Verbinden met host&lt;/b&gt;, typt het IP-adres van de servercomputer (bijvoorbeeld 192.168.1.20) of zijn hostnaam in het vak dat verschijnt, en drukt op OK. De statusbalk toont &lt;i&gt;Verbinding maken...&lt;/i&gt; en daarna &lt;i&gt;Verbonden!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Op de server toont de statusbalk &lt;i&gt;Tegenspeler gevonden!&lt;/i&gt; zodra de tegenspeler verbonden is.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Spelen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Elke speler ziet het bord vanaf zijn eigen kant, met zijn eigen pionnen wit in de hoek linksonder. De speler van de server begint. Zetten doe je met de muis, net als tegen de computer (zie &lt;i&gt;Tegen de computer spelen&lt;/i&gt;). Na je zet toont de aanwijzer een zandloper en staat in de statusbalk &lt;i&gt;Wachten op tegenstander&lt;/i&gt;; zodra de zet van je tegenstander binnenkomt, verschijnt die op jouw bord en meldt de statusbalk dat jij aan zet bent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Elke speler hoort de uitslag van de partij na zijn eigen zet (zie &lt;i&gt;Zo speel je Vantrel&lt;/i&gt;). De thuishoekregel wordt aan beide kanten gecontroleerd: na je eigen zet voor jouw pionnen, en wanneer de zet van je tegenspeler binnenkomt voor de pionnen van je tegenspeler. Beide spelers horen met dezelfde instelling van &lt;b&gt;Instellingen &amp;gt; Thuishoekregel&lt;/b&gt; te spelen; zodra een van beiden erdoor verloren heeft, is de partij voorbij en wordt er geen zet meer van de ander aangenomen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Verbindingen en firewalls&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een netwerkpartij gebruikt twee TCP-verbindingen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Poort&lt;/th&gt;&lt;th&gt;Luistert&lt;/th&gt;&lt;th&gt;Maakt verbinding&lt;/th&gt;&lt;th&gt;Brengt over&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;de server&lt;/td&gt;&lt;td&gt;de client&lt;/td&gt;&lt;td&gt;de zetten van de speler op de server&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;de client&lt;/td&gt;&lt;td&gt;de server, terug naar de computer van de client&lt;/td&gt;&lt;td&gt;de zetten van de speler op de client&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Beide poorten moeten in de firewalls van beide computers open staan, in beide richtingen: poort 1024 voor inkomende verbindingen op de computer van de server en poort 1025 op de computer van de client. De server vindt de weg terug naar de client via de naam van de clientcomputer, dus de computer van de server moet die naam kunnen opzoeken; op een thuis- of kantoornetwerk is dat meestal het geval.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Als een verbinding wegvalt&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vertrekt de client, dan toont de server &lt;i&gt;Verbinding verloren!&lt;/i&gt; en blijft hij luisteren: een nieuwe tegenspeler kan meteen verbinding maken. Vertrekt de server, dan toont de client &lt;i&gt;Verbinding verbroken&lt;/i&gt;; kies opnieuw &lt;b&gt;Verbinden met host&lt;/b&gt; om bij een server aan te sluiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>De statusbalk en de aanwijzer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De statusbalk&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;De balk onderaan het venster heeft drie delen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Links:&lt;/b&gt; berichten over de partij en de verbinding, zoals &lt;i&gt;Jij bent aan zet&lt;/i&gt;, &lt;i&gt;Even geduld, ik denk na&lt;/i&gt;, &lt;i&gt;Wachten op tegenstander&lt;/i&gt;, &lt;i&gt;Wachten op verbinding...&lt;/i&gt;, &lt;i&gt;Verbonden!&lt;/i&gt; en de uitslag aan het einde van een partij.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Midden:&lt;/b&gt; het veld onder de aanwijzer, als zijn kolom gevolgd door zijn rij, allebei geteld vanaf de hoek linksonder, zoals de getallen op de rand van het bord. Dicht bij de rand van het venster kun je 0 of 9 zien; dat zijn geen velden.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Rechts:&lt;/b&gt; jouw beoordeling na elke zet van de computer (zie &lt;i&gt;Tegen de computer spelen&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De aanwijzer&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Aanwijzer&lt;/th&gt;&lt;th&gt;Betekenis&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Pijl&lt;/td&gt;&lt;td&gt;Klaar voor je klik. Zolang een pion geselecteerd is: de pion kan naar dit veld.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Rood verbodsteken&lt;/td&gt;&lt;td&gt;Zolang een pion geselecteerd is: de pion kan dit veld niet bereiken.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Zandloper&lt;/td&gt;&lt;td&gt;Even wachten: de computer denkt na, of je tegenstander in het netwerk is aan zet.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Zo win je</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Bouw ladders.&lt;/b&gt; Een lange sprongketen kan een pion in één zet over half het bord brengen, veel sneller dan met stappen. Zet je pionnen langs rijen en kolommen met telkens één leeg veld ertussen, zodat de pionnen erachter over die ervoor kunnen springen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Leen de pionnen van je tegenstander.&lt;/b&gt; Ook zwarte pionnen zijn springplanken. Een keten die over de pionnen van de tegenstander springt, kost je tegenstander niets, maar jou ook niet.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Laat geen pionnen achterblijven.&lt;/b&gt; De partij is pas gewonnen als &lt;i&gt;alle&lt;/i&gt; twaalf pionnen thuis zijn. Eén pion die ver achterblijft, zonder iets in de buurt om over te springen, kan aan het eind veel zetten kosten.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Plan de finish.&lt;/b&gt; De laatste velden van de doelhoek zijn het moeilijkst te bereiken, omdat er weinig over is om over te springen als de meeste pionnen binnen zijn. Vul eerst de verste velden van de hoek en houd een weg naar binnen open voor de laatste pionnen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Let op de beoordeling.&lt;/b&gt; Tegen de computer laat de beoordeling na elk van zijn zetten zien of je plan werkt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Spelen met toetsenbord en schermlezer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Elk onderdeel van het spel is zonder muis te spelen, en een schermlezer zoals Orca volgt elke zet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De menu&apos;s&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Over het bord bewegen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het bord heeft de toetsenbordfocus als het venster opent (druk op Tab om die terug te halen). Een blauw kader, de toetsenbordcursor, verschijnt op een veld zodra je op het bord een toets indrukt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Toets&lt;/th&gt;&lt;th&gt;Wat hij doet&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Pijltoetsen&lt;/td&gt;&lt;td&gt;Verplaatsen de cursor één veld; hij stopt aan de rand van het bord.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Springen naar kolom 1 of kolom 8 van de rij van de cursor.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Spatie of Enter&lt;/td&gt;&lt;td&gt;Precies wat een klik op het veld van de cursor doet: je pion daar oppakken, hem weer neerzetten, of de opgepakte pion naar dit veld zetten.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Zet de opgepakte pion weer neer.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Vier cijfers&lt;/td&gt;&lt;td&gt;Typ een hele zet: kolom en rij van je pion, dan kolom en rij van het veld waar hij heen gaat. &lt;b&gt;4344&lt;/b&gt; zet de pion op kolom 4, rij 3 naar kolom 4, rij 4. Backspace neemt een cijfer terug, Escape vergeet ze allemaal.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Meldt de laatste zet van elke speler.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Somt de velden van alle witte en alle zwarte pionnen op.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Leest de statusbalk voor: wie aan zet is en jouw beoordeling.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Een tip: markeert en meldt de zet die het niveau meester voor jou zou doen.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Ongedaan maken en Opnieuw, zoals in het menu &lt;b&gt;Zet&lt;/b&gt;; elk meldt welke zetten teruggenomen of opnieuw gespeeld zijn, zoals &lt;i&gt;Ongedaan gemaakt: 4 3 naar 4 4 en 5 7 naar 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Wat de toetsen je vertellen, verschijnt rechts van het bord en wordt door een schermlezer uitgesproken. Een getypte zet die niet kan, verandert niets op het bord; het bericht zegt waarom, bijvoorbeeld &lt;i&gt;4 3 kan 4 6 niet bereiken&lt;/i&gt;, &lt;i&gt;De computer denkt na: wacht op zijn zet&lt;/i&gt; of &lt;i&gt;Niet jouw beurt: wacht op de zet van je tegenspeler&lt;/i&gt;. Een klik op het bord verbergt de toetsenbordcursor weer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Met een schermlezer&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Het bord is een tabel van 8 bij 8 cellen. Rijen en kolommen zijn genummerd zoals in het spel: kolom 1 is links, rij 1 is je eigen onderste rij, dus tabelrij 3, kolom 4 is het veld &lt;i&gt;4 3&lt;/i&gt;. Elke cel is genoemd naar zijn veld en wat erop staat: &lt;i&gt;4 3, witte pion&lt;/i&gt;, &lt;i&gt;4 3, witte pion, geselecteerd&lt;/i&gt;, &lt;i&gt;5 5, zwarte pion&lt;/i&gt; of &lt;i&gt;4 4, leeg&lt;/i&gt;; zolang &lt;b&gt;Laatste zet tonen&lt;/b&gt; aan staat, krijgt een veld van de laatste zet een toevoeging: &lt;i&gt;5 5, zwarte pion, laatste zet&lt;/i&gt;. Als je de cursor verplaatst, verplaatst ook de focus van de schermlezer, zodat hij elk veld voorleest dat je bereikt, en hij meldt elk veld dat verandert. Je zetten, de antwoorden van de computer en de zetten van je tegenspeler worden ook uitgesproken zodra ze gebeuren, en de thuishoekwaarschuwing ook, één keer na elk van je zetten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca leest de hele rij van het bord voor als de cursor naar een andere rij gaat. Wil je alleen het bereikte veld horen, kies dan in de voorkeuren van Orca dat bij een tabel de huidige cel wordt uitgesproken in plaats van de hele rij.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+S opent het menu &lt;b&gt;Spel&lt;/b&gt;, Alt+Z het menu &lt;b&gt;Zet&lt;/b&gt;, Alt+I het menu &lt;b&gt;Instellingen&lt;/b&gt; en Alt+H het menu &lt;b&gt;Help&lt;/b&gt;; de onderstreepte letter van een menu-item kiest dat item. Ctrl+N start meteen &lt;b&gt;Tegen de computer spelen&lt;/b&gt;, Ctrl+O opent een opgeslagen partij, Ctrl+S slaat de partij op, Ctrl+Q sluit af, Ctrl+Z maakt je laatste zet en het antwoord van de computer ongedaan, Ctrl+Shift+Z doet ze opnieuw, en F1 opent deze help.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Partijen opslaan, openen en bekijken</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een partij tegen de computer gaat nooit verloren: na elke zet bewaart het programma de partij, en als het weer start nadat het is afgesloten, of na een crash, komt de onafgemaakte partij precies zo terug als ze was, met &lt;i&gt;Partij hervat: jouw zet 12&lt;/i&gt; in de statusbalk. Een nieuwe partij neemt haar plaats in; een afgelopen partij komt niet terug.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Partijbestanden&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Spel &amp;gt; Partij opslaan&lt;/b&gt; (Ctrl+S) schrijft de partij naar een bestand dat eindigt op &lt;b&gt;.vantrel&lt;/b&gt;, en &lt;b&gt;Spel &amp;gt; Partij openen&lt;/b&gt; (Ctrl+O) leest er een; &lt;b&gt;Spel &amp;gt; Recente partijen&lt;/b&gt; toont de laatste vijf. &lt;b&gt;Partij kopiëren&lt;/b&gt; en &lt;b&gt;Partij plakken&lt;/b&gt; geven een partij als tekst door via het klembord, voor een e-mail of een chat. Een bestandsbeheerder opent .vantrel-bestanden met het spel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een onafgemaakte partij tegen de computer gaat verder waar ze is opgeslagen, op haar niveau en met haar instelling van de thuishoekregel, en Ongedaan maken brengt je terug tot haar eerste zet. Een afgelopen partij, en een netwerkpartij, worden alleen geopend om te bekijken. Een bestand dat geen partij is, of een partij met een zet die niet gespeeld kan worden, wordt geweigerd met een bericht dat zegt in welke regel en waarom; de partij op het bord blijft zoals ze was.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Het bestand&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Een partijbestand is platte tekst die elke editor kan tonen: een paar tags zoals &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, dan de genummerde zetten, dan de uitslag (&lt;i&gt;1-0&lt;/i&gt;: wie als eerste zette, heeft gewonnen; &lt;i&gt;0-1&lt;/i&gt;: de ander; &lt;i&gt;1/2-1/2&lt;/i&gt;: gelijkspel; &lt;i&gt;*&lt;/i&gt;: niet afgelopen). Een veld wordt geschreven als twee cijfers, eerst de kolom en dan de rij, gezien vanaf de speler die als eerste zette; een zet noemt elk veld dat hij aandoet: &lt;i&gt;43-44&lt;/i&gt; is een stap, &lt;i&gt;41-43-45&lt;/i&gt; een sprongketen, &lt;i&gt;--&lt;/i&gt; een speler die geen zet kon doen. Bijvoorbeeld: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;De zettenlijst&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Instellingen &amp;gt; Zettenlijst tonen&lt;/b&gt; toont de zetten van de partij rechts van het bord, met de stelling op het bord gemarkeerd. Kies een zet, met de muis of met de pijltoetsen, om het bord te zien zoals het na die zet was. In een partij tegen de computer kun je verderspelen vanaf elke stelling waarin jij aan zet was, zoals Ongedaan maken je daar zou brengen; kies de laatste zet om terug te keren naar de partij. Een schermlezer leest de lijst voor zoals elke andere lijst.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>De computer denkt na: wacht op zijn zet</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>De partij is voorbij</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Niet jouw beurt: wacht op de zet van je tegenspeler</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Nog geen partij: kies Tegen de computer spelen in het menu Spel</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 is leeg: pak een van je pionnen op</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 is leeg: geen pion van jou</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Op %1 staat een zwarte pion</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Op %1 staat een zwarte pion: pak een van je pionnen op</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Op %1 staat een zwarte pion: geen pion van jou</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 is opgepakt: zet die eerst neer</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 kan %2 niet bereiken</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Geen veld van het bord</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>%1: kolommen en rijen gaan van 1 tot 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Op %1 staat een pion van jou</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Deze partij is alleen geopend om te bekijken: begin een nieuwe partij om te spelen</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>Dit is een eerdere stelling: kies de laatste zet in de zettenlijst om verder te spelen</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Verbonden!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Wachten op verbinding...</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Tegenspeler gevonden!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Verbinding verloren!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Klaar om te verzenden</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Socket sluiten mislukt</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Gegevens ontvangen</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Tegenspeler: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Jouw beurt, zet maar!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Jouw beurt, zet maar!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Zetbericht &apos;%1&apos; noemt een veld buiten het bord</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Zetbericht &apos;%1&apos; kwam binnen terwijl er geen zet van de tegenspeler werd verwacht</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Zetbericht &apos;%1&apos; verplaatst geen pion van de tegenspeler</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Zetbericht &apos;%1&apos; zet een pion op een bezet veld</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Zetbericht &apos;%1&apos; is geen geldige zet</translation>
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
        <translation>Gefeliciteerd, je hebt gewonnen!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Vandaag win jij!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>Helaas, je hebt verloren...</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Vandaag verlies jij...</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>De partij eindigt gelijk.</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Je hebt na je %1 zet nog een pion in je thuishoek laten staan: je verliest.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>De computer heeft na zijn %1 zet nog een pion in zijn thuishoek laten staan: je wint.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Je tegenspeler heeft na zijn %1 zet nog een pion in zijn thuishoek laten staan: je wint.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Thuishoekregel: verloren</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Thuishoekregel: gewonnen</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Jouw zetten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n pion nog thuis</numerusform>
            <numerusform>%n pionnen nog thuis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n zet over</numerusform>
            <numerusform>%n zetten over</numerusform>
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
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>een map, geen partijbestand</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>De partij kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Vantrel-partijen (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>De partij heeft meer dan %1 zetten</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Side is &apos;%1&apos;; dat moet White of Black zijn</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Level is &apos;%1&apos;; dat moet beginner, advanced, professional of master zijn</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Een partij tegen de computer wordt altijd opgeslagen met Side White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Regel %1: zet %2 komt na het einde van de partij</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Regel %1: zet %2 past, maar die speler kan een zet doen</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Regel %1: zet %2 is geen geldige zet van die speler</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Regel %1: zet %2 gaat niet van sprong naar sprong</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>Het partijbestand geeft de uitslag %1, maar de zetten leiden tot %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Het bestand is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Het bestand bevat binaire gegevens (byte %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Het bestand is geen UTF-8-tekst (byte %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Regel %1: &apos;%2&apos; staat na het uitslagteken %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Regel %1: een commentaar is niet afgesloten</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Regel %1: de tag is niet afgesloten</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Regel %1: een tag schrijf je als [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Regel %1: de tag %2 staat er twee keer</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Regel %1: HomeCornerRule is &apos;%2&apos;; dat moet on of off zijn</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Regel %1: Result is &apos;%2&apos;; dat moet 1-0, 0-1, 1/2-1/2 of * zijn</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Regel %1: er staat een tag tussen de zetten; tags komen eerst</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Regel %1: zetnummer %2 staat niet op volgorde (de volgende zet is %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Regel %1: &apos;%2&apos; is geen zet (zetten schrijf je als 43-44 of 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Regel %1: &apos;%2&apos; in zet &apos;%3&apos; is geen veld van het bord (kolommen en rijen gaan van 1 tot 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Regel %1: zet &apos;%2&apos; blijft op veld %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>De tag Result zegt %1, maar de zetten eindigen met %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>Het bestand bevat geen partij</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>De partij is te lang: opnieuw opgeslagen zou ze groter zijn dan 1 MiB</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 bij 8 velden: kolommen 1 tot 8 van links, rijen 1 tot 8 van onderen</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>witte pion</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>zwarte pion</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, geselecteerd</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, laatste zet</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, tip</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Zet: %1 naar %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Getypte zet gewist</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>nog geen zet</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Jij: %1. Tegenspeler: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Jij: %1. Computer: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>Geen pionnen op het bord</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Wit: %1. Zwart: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>De statusbalk is leeg</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Beoordeling</translation>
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
        <translation>Over Vantrel</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Versie      1.01 bèta</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Beelden, regels en code: het Vantrel-team</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> ontworpen voor Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>mail Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Voor wie niet bang is om te verliezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Over Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Vantrel-pictogram: een geblokt bord</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Sluit het venster Over Vantrel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>Starten als &amp;server</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>&amp;Verbinden met host</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>Tegen de &amp;computer spelen</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;beginner</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;gevorderde</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;professional</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;meester</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zet</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Laatste zet tonen</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>Zetten &amp;animeren</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>&amp;Thuishoekregel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Over Vantrel</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Verbinden met server</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Adres</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Even geduld, ik denk na</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>De computer past: jouw zet</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Jij bent aan zet</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Jouw beoordeling: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Tip: je kunt geen zet doen</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Jij: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Wachten op tegenstander</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Opnieuw gespeeld: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Partij opslaan</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Partij openen</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>Het klembord bevat geen partij</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Geen recente partijen</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Partij &amp;openen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recente partijen</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>Partij ops&amp;laan...</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>Partij &amp;kopiëren</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Partij &amp;plakken</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>&amp;Zettenlijst tonen</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Partij geopend om te bekijken: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partij hervat: jouw zet %1</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partij geopend: jouw zet %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>%1-help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Helponderwerpen; het gekozen onderwerp staat naast de lijst</translation>
    </message>
</context>
</TS>
