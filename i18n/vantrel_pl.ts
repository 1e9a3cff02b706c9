<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Nie można zmienić wartości, gdy gniazdo jest aktywne</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Nie podano adresu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Błąd gniazda Windows: %1 (%2), w funkcji API „%3”</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Asynchroniczny błąd gniazda %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Plik pomocy %1 jest nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jak grać w Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel to wyścig dla dwóch graczy na planszy 8&amp;nbsp;&amp;times;&amp;nbsp;8 pól. Każda strona ma dwanaście pionków, które na początku stoją ściśnięte w jej własnym rogu. Wygrywa strona, która pierwsza przeprowadzi wszystkie dwanaście pionków do przeciwległego rogu. Niczego się nie bije: o zwycięstwie decydują szybkość i sprytne wykorzystanie pionków, które stoją na drodze.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Plansza&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zawsze widzisz planszę od swojej strony. Twoje pionki są &lt;b&gt;białe&lt;/b&gt; i zaczynają w lewym dolnym rogu; pionki przeciwnika są &lt;b&gt;czarne&lt;/b&gt; i zaczynają w prawym górnym rogu. Kolumny są numerowane od 1 do 8 od lewej do prawej, a rzędy od 1 do 8 od dołu do góry, tak jak na ramce planszy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Róg&lt;/th&gt;&lt;th&gt;Pola&lt;/th&gt;&lt;th&gt;Rola&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Lewy dolny&lt;/td&gt;&lt;td&gt;kolumny 1&amp;ndash;4, rzędy 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;twój róg startowy; róg docelowy czarnych pionków&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Prawy górny&lt;/td&gt;&lt;td&gt;kolumny 5&amp;ndash;8, rzędy 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;róg startowy przeciwnika; róg docelowy twoich białych pionków&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Oba rogi startowe mają nieco cieplejszy odcień niż reszta planszy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ruchy&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gracze wykonują ruchy na zmianę, za każdym razem jednym pionkiem. Pionek porusza się na jeden z dwóch sposobów:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Krok:&lt;/b&gt; na sąsiednie wolne pole w lewo, w prawo, w górę lub w dół. Pionki nigdy nie poruszają się po skosie.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Łańcuch skoków:&lt;/b&gt; pionek przeskakuje nad sąsiednim pionkiem, prosto wzdłuż swojego rzędu lub kolumny, na wolne pole tuż za nim. Stamtąd może skoczyć znowu i znowu, dopóki ma nad czym skakać. Łańcuch może skręcić na każdym polu, na którym pionek wyląduje, i może prowadzić nad &lt;i&gt;dowolnymi&lt;/i&gt; pionkami, białymi lub czarnymi. Przeskoczone pionki zostają na swoich miejscach.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ruch to albo jeden krok, albo jeden łańcuch skoków, nigdy krok i skok naraz. Nie musisz pokazywać łańcucha pole po polu: wystarczy wskazać pole, na którym pionek ma się zatrzymać, a program sam znajdzie łańcuch, który tam prowadzi. Łańcuch skoków może się zakończyć na dowolnym polu, do którego dociera.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Koniec partii&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Strona kończy wyścig, gdy wszystkie dwanaście jej pionków stoi w jej rogu docelowym. Wystarczy jeden pionek pozostawiony w tyle albo jeden pionek drugiej strony, który wciąż stoi w tym rogu, by róg nie był uznany za zapełniony.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Program sprawdza rogi po każdym twoim ruchu:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli twój ruch zapełni twój róg docelowy, partia jest wygrana: &lt;i&gt;Gratulacje, wygrywasz!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli przeciwnik zapełnił swój róg docelowy swoim ostatnim ruchem, dowiesz się o tym po swoim następnym ruchu: &lt;i&gt;Niestety, przegrywasz...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli przeciwnik zapełnił już swój róg, a twój następny ruch zapełni także twój, partia kończy się remisem: &lt;i&gt;Koniec partii: remis...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gdy więc druga strona pierwsza dotrze do celu, masz jeszcze jeden, ostatni ruch, by doprowadzić do remisu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Zasada rogu startowego&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Pionek, który nigdy nie opuszcza swojego rogu startowego, stoi w rogu docelowym drugiej strony, a wtedy druga strona nigdy nie może skończyć wyścigu. Aby każda partia miała koniec, program gra według starej zasady tej rodziny gier: &lt;b&gt;strona, która po swoim 40. ruchu albo po którymkolwiek późniejszym własnym ruchu wciąż ma pionek we własnym rogu startowym, przegrywa.&lt;/b&gt; Ruchy każdej strony są liczone od początku partii, a zasadę sprawdza się po każdym ruchu dla strony, która go wykonała &amp;mdash; dla ciebie, dla komputera i dla twojego partnera w partii sieciowej. Powrót pionka do rogu startowego po 40. ruchu również oznacza przegraną.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli to ty: &lt;i&gt;Po swoim 40. ruchu nadal masz pionek w rogu startowym: przegrywasz.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli to komputer: &lt;i&gt;Po swoim 40. ruchu komputer nadal ma pionek w swoim rogu startowym: wygrywasz.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeśli to twój partner: &lt;i&gt;Po swoim 40. ruchu twój partner nadal ma pionek w swoim rogu startowym: wygrywasz.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Partia jest wtedy skończona; nową rozpoczniesz z menu &lt;b&gt;Gra&lt;/b&gt;. Ruch, który zapełnia róg docelowy wykonującej go strony, jest rozstrzygany jak zawsze, tak jak opisano wyżej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Na prawo od planszy widzisz, ile ruchów masz już za sobą. Od twojego 35. ruchu, dopóki jakieś twoje pionki stoją jeszcze w rogu startowym, ostrzeżenie podaje, ile ich jest i ile ruchów ci zostało, na przykład &lt;i&gt;2 pionki nadal w domu: zostało 5 ruchów&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zasada obowiązuje od początku. &lt;b&gt;Ustawienia &amp;gt; Zasada rogu startowego&lt;/b&gt; wyłącza ją i ponownie włącza, a program zapamiętuje twój wybór. Gdy zasada jest wyłączona, partia kończy się tylko w sposób opisany wyżej i może wtedy trwać bez końca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Rozpoczęcie partii&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Otwórz menu &lt;b&gt;Gra&lt;/b&gt; i wybierz &lt;b&gt;Graj z komputerem&lt;/b&gt;, aby zagrać przeciwko programowi, albo &lt;b&gt;Uruchom jako serwer&lt;/b&gt; i &lt;b&gt;Połącz z hostem&lt;/b&gt;, aby zagrać ze znajomym przez sieć. Każde z tych poleceń od razu rozpoczyna nową partię od pozycji początkowej, niezależnie od stanu poprzedniej partii.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Aby znów przeczytać tę pomoc, wybierz &lt;b&gt;Pomoc &amp;gt; Zasady gry&lt;/b&gt; albo naciśnij F1 w oknie gry.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Gra z komputerem</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Wybierz &lt;b&gt;Gra &amp;gt; Graj z komputerem&lt;/b&gt;. Pionki zostają ustawione na planszy, a ty wykonujesz pierwszy ruch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Wykonywanie ruchu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Podnieś pionek:&lt;/b&gt; kliknij jeden ze swoich białych pionków. Pojawi się wokół niego złota obwódka na znak, że jest wybrany.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Postaw go:&lt;/b&gt; kliknij pole, na które ma trafić. Jeśli pionek może dotrzeć na to wolne pole krokiem albo łańcuchem skoków, przesunie się tam.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Zmiana planów? Kliknij wybrany pionek jeszcze raz, aby odstawić go bez ruchu, a potem podnieś inny. Dopóki pionek jest wybrany, kliknięcia na pozostałe twoje pionki są pomijane.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gdy pionek jest wybrany, wskaźnik myszy pokazuje, dokąd może on pójść: strzałka nad polem, na które może dotrzeć, czerwony znak zakazu wjazdu nad polem, na które nie może.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Odpowiedź komputera&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gdy tylko wykonasz ruch, komputer zastanawia się nad odpowiedzią. W tym czasie wskaźnik pokazuje klepsydrę, na pasku stanu widać &lt;i&gt;Chwileczkę, myślę...&lt;/i&gt;, a okno nie reaguje na kliknięcia. Gdy komputer wykona ruch, jego pionek przesuwa się na nowe pole, skok po skoku wzdłuż łańcucha, na pasku stanu pojawia się &lt;i&gt;Twój ruch...&lt;/i&gt; i znów jest twoja kolej. Kliknięcie lub klawisz, gdy pionek jest jeszcze w drodze, od razu stawia go na jego polu, a potem działa jak zwykle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Oznaczenie ostatniego ruchu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Pola ostatniego ruchu mają w narożnikach małe złote znaczniki: pole, które pionek opuścił, każde pole, na którym wylądował w łańcuchu skoków, i pole, na którym się zatrzymał. Znaczniki zostają do następnego ruchu. Tak samo oznaczane są twoje ruchy, a w partii sieciowej także ruchy partnera.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Menu &lt;b&gt;Ustawienia&lt;/b&gt; włącza i wyłącza oba efekty: &lt;b&gt;Pokazuj ostatni ruch&lt;/b&gt; odpowiada za znaczniki, a &lt;b&gt;Animuj ruchy&lt;/b&gt; za przesuwanie się pionka. Gdy oba są wyłączone, plansza wygląda dokładnie tak jak dawniej, a każdy ruch pojawia się od razu. Vantrel zapamiętuje oba wybory na następny raz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Cofanie ruchów&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ruch &amp;gt; Cofnij&lt;/b&gt; (Ctrl+Z) cofa twój ostatni ruch razem z odpowiedzią komputera, i tak raz za razem, aż do pozycji początkowej. Plansza, pasek stanu i kolej ruchu wracają do tamtej chwili. Działa to także po zakończeniu partii: partia toczy się dalej od pozycji sprzed twojego ostatniego ruchu. &lt;b&gt;Ruch &amp;gt; Ponów&lt;/b&gt; (Ctrl+Shift+Z) ponownie wykonuje cofnięte ruchy, dopóki nie wykonasz nowego ruchu. Oba polecenia są wyszarzone, gdy komputer myśli, zanim partia się zacznie oraz w partiach sieciowych, w których nie można prosić partnera o cofnięcie ruchu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ruch &amp;gt; Podpowiedź&lt;/b&gt; (albo klawisz H na planszy) pyta poziom mistrz, jaki ruch wykonałby na twoim miejscu. Oba pola tego ruchu zostają oznaczone zielonymi znacznikami w narożnikach, a podpowiedź zostaje wypowiedziana, na przykład &lt;i&gt;Podpowiedź: 4 3 na 4 5&lt;/i&gt;; czytnik ekranu dodaje do nazw oznaczonych pól słowo &lt;i&gt;podpowiedź&lt;/i&gt;. Nic więcej się nie zmienia, a twoje następne kliknięcie lub klawisz usuwa oznaczenia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Poziomy&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Menu &lt;b&gt;Gra &amp;gt; Poziom&lt;/b&gt; ustala, jak daleko naprzód patrzy komputer:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Poziom&lt;/th&gt;&lt;th&gt;Patrzy naprzód&lt;/th&gt;&lt;th&gt;Czas namysłu&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Początkujący&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 ruchy&lt;/td&gt;&lt;td&gt;chwila&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zaawansowany&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 ruchy&lt;/td&gt;&lt;td&gt;trochę dłużej&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Profesjonalista&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 ruchów&lt;/td&gt;&lt;td&gt;może potrwać&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mistrz&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tak daleko, jak zdąży w swoim czasie&lt;/td&gt;&lt;td&gt;najwyżej około sekundy&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Mistrz&lt;/b&gt; to komputer innego rodzaju: dobrze prowadzi wyścig, w porę wyprowadza pionki ze swojego rogu startowego i zawsze kończy wyścig. Gdy myśli, okno pozostaje żywe: nadal się odrysowuje, jego menu się otwierają, a &lt;b&gt;Zakończ&lt;/b&gt; działa od razu, ale plansza nie przyjmuje ruchu, dopóki nie pojawi się pionek komputera. Rozpoczęcie nowej partii w trakcie jego namysłu przerywa myślenie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Program zaczyna na poziomie &lt;b&gt;Początkujący&lt;/b&gt;. Nowy poziom obowiązuje od następnego ruchu komputera; nie rozpoczyna partii od nowa, więc możesz go zmienić w trakcie partii.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Twoja ocena&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Po każdym ruchu komputera prawa część paska stanu pokazuje &lt;i&gt;Twoja ocena:&lt;/i&gt; i liczbę. Ocena mierzy, jak daleko pionki każdej strony zaszły ku swojemu rogowi docelowemu. Zero oznacza wyrównaną partię, liczba dodatnia twoją przewagę, a liczba ujemna przewagę komputera.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Gra przez sieć</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Dwóch graczy, każdy przy komputerze z uruchomionym programem Vantrel, może zagrać ze sobą przez sieć.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Łączenie&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Jeden gracz wybiera &lt;b&gt;Gra &amp;gt; Uruchom jako serwer&lt;/b&gt;. Pasek stanu pokazuje &lt;i&gt;Nasłuchuję...&lt;/i&gt;, dopóki program czeka na partnera.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Drugi gracz wybiera &lt;b&gt;Gra &amp;gt; Połącz z hostem&lt;/b&gt;, wpisuje w okienku, które się pojawi, adres IP komputera z serwerem (na przykład 192.168.1.20) albo jego nazwę hosta i naciska OK. Pasek stanu pokazuje &lt;i&gt;Łączenie...&lt;/i&gt;, a potem &lt;i&gt;Połączono!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Na serwerze pasek stanu pokazuje &lt;i&gt;Mamy partnera!&lt;/i&gt;, gdy partner się połączy.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Rozgrywka&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Każdy gracz widzi planszę od swojej strony, ze swoimi pionkami jako białymi w lewym dolnym rogu. Pierwszy ruch wykonuje gracz na serwerze. Ruchy wykonuje się myszą, tak samo jak w grze z komputerem (zobacz &lt;i&gt;Gra z komputerem&lt;/i&gt;). Po twoim ruchu wskaźnik pokazuje klepsydrę, a na pasku stanu widać &lt;i&gt;Czekam na przeciwnika&lt;/i&gt;; gdy nadejdzie ruch przeciwnika, pojawia się on na twojej planszy, a pasek stanu informuje, że teraz twój ruch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Każdy gracz poznaje wynik partii po swoim własnym ruchu (zobacz &lt;i&gt;Jak grać w Vantrel&lt;/i&gt;). Zasada rogu startowego jest sprawdzana na obu komputerach: po twoim ruchu dla twoich pionków, a gdy nadejdzie ruch partnera, dla jego pionków. Obaj gracze powinni grać z tym samym ustawieniem &lt;b&gt;Ustawienia &amp;gt; Zasada rogu startowego&lt;/b&gt;; gdy któryś z was przegra przez tę zasadę, partia się kończy i od drugiego nie jest już przyjmowany żaden ruch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Połączenia i zapory sieciowe&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Partia sieciowa korzysta z dwóch połączeń TCP:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Nasłuchuje&lt;/th&gt;&lt;th&gt;Łączy się&lt;/th&gt;&lt;th&gt;Przenosi&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;serwer&lt;/td&gt;&lt;td&gt;klient&lt;/td&gt;&lt;td&gt;ruchy gracza na serwerze&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;klient&lt;/td&gt;&lt;td&gt;serwer, z powrotem do komputera klienta&lt;/td&gt;&lt;td&gt;ruchy gracza na kliencie&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Oba porty muszą być otwarte w zaporach obu komputerów, w obu kierunkach: port 1024 dla połączeń przychodzących na komputerze serwera i port 1025 na komputerze klienta. Serwer odnajduje drogę powrotną do klienta po nazwie komputera klienta, więc komputer serwera musi umieć tę nazwę rozwiązać; w sieci domowej lub biurowej zwykle tak jest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Utrata połączenia&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gdy klient się odłączy, serwer pokazuje &lt;i&gt;Utracono połączenie!&lt;/i&gt; i dalej nasłuchuje: nowy partner może się od razu połączyć. Gdy odłączy się serwer, klient pokazuje &lt;i&gt;Rozłączono&lt;/i&gt;; aby dołączyć do serwera, wybierz ponownie &lt;b&gt;Połącz z hostem&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Pasek stanu i wskaźnik</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Pasek stanu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Pasek na dole okna ma trzy części:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Po lewej:&lt;/b&gt; komunikaty o partii i połączeniu, takie jak &lt;i&gt;Twój ruch...&lt;/i&gt;, &lt;i&gt;Chwileczkę, myślę...&lt;/i&gt;, &lt;i&gt;Czekam na przeciwnika&lt;/i&gt;, &lt;i&gt;Nasłuchuję...&lt;/i&gt;, &lt;i&gt;Połączono!&lt;/i&gt;, a na koniec partii jej wynik.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Pośrodku:&lt;/b&gt; pole pod wskaźnikiem, jako jego kolumna, a po niej rząd, liczone od lewego dolnego rogu tak jak liczby na ramce planszy. Przy krawędzi okna może się pojawić 0 lub 9, które nie są polami.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Po prawej:&lt;/b&gt; twoja ocena po każdym ruchu komputera (zobacz &lt;i&gt;Gra z komputerem&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Wskaźnik&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Wskaźnik&lt;/th&gt;&lt;th&gt;Znaczenie&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Strzałka&lt;/td&gt;&lt;td&gt;Czeka na twoje kliknięcie. Gdy pionek jest wybrany: pionek może pójść na to pole.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Czerwony znak zakazu wjazdu&lt;/td&gt;&lt;td&gt;Gdy pionek jest wybrany: pionek nie może dotrzeć na to pole.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Klepsydra&lt;/td&gt;&lt;td&gt;Proszę czekać: komputer myśli albo ruch należy do twojego przeciwnika w sieci.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Wskazówki, jak wygrać</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Buduj drabiny.&lt;/b&gt; Długi łańcuch skoków może w jednym ruchu przenieść pionek przez pół planszy, znacznie szybciej niż kroki. Ustawiaj swoje pionki wzdłuż rzędów i kolumn z jednym wolnym polem odstępu, aby pionki z tyłu mogły przeskakiwać nad tymi z przodu.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Korzystaj z pionków przeciwnika.&lt;/b&gt; Czarne pionki też służą za kamienie do przeskakiwania. Łańcuch nad pionkami przeciwnika nic go nie kosztuje, ale ciebie też nie.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Nie zostawiaj maruderów.&lt;/b&gt; Partię wygrywa się dopiero wtedy, gdy &lt;i&gt;wszystkie&lt;/i&gt; dwanaście pionków dotrze do celu. Jeden pionek pozostawiony daleko w tyle, bez niczego w pobliżu do przeskoczenia, może pod koniec kosztować wiele ruchów.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Zaplanuj finisz.&lt;/b&gt; Ostatnie pola rogu docelowego najtrudniej osiągnąć, bo gdy większość pionków jest już u celu, zostaje niewiele do przeskakiwania. Najpierw zapełniaj najdalsze pola rogu i zostaw otwartą drogę dla ostatnich pionków.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Obserwuj ocenę.&lt;/b&gt; W grze z komputerem ocena po każdym jego ruchu pokazuje, czy twój plan działa.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Gra z klawiaturą i czytnikiem ekranu</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Całą grę można prowadzić bez myszy, a czytnik ekranu, na przykład Orca, śledzi każdy ruch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Menu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Poruszanie się po planszy&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Gdy okno się otworzy, fokus klawiatury ma plansza (naciśnij Tab, aby go do niej przywrócić). Niebieska ramka, czyli kursor klawiatury, pojawia się na polu, gdy tylko naciśniesz klawisz na planszy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Klawisz&lt;/th&gt;&lt;th&gt;Działanie&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Strzałki&lt;/td&gt;&lt;td&gt;Przesuwają kursor o jedno pole; na krawędzi planszy kursor się zatrzymuje.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Przejście do kolumny 1 lub kolumny 8 w rzędzie kursora.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Spacja lub Enter&lt;/td&gt;&lt;td&gt;Dokładnie to samo co kliknięcie pola kursora: podnosi stojący tam twój pionek, odstawia go z powrotem albo przesuwa podniesiony pionek na to pole.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Odstawia podniesiony pionek z powrotem.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Cztery cyfry&lt;/td&gt;&lt;td&gt;Wpisanie całego ruchu: kolumna i rząd twojego pionka, potem kolumna i rząd pola, na które ma trafić. &lt;b&gt;4344&lt;/b&gt; przesuwa pionek z kolumny 4, rzędu 3 na kolumnę 4, rząd 4. Backspace usuwa ostatnią cyfrę, Escape kasuje wszystkie.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Podaje ostatni ruch każdej strony.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Wymienia pola wszystkich białych i wszystkich czarnych pionków.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Odczytuje pasek stanu: czyja jest kolej i jaka jest twoja ocena.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Podpowiedź: oznacza i wypowiada ruch, który poziom mistrz wykonałby za ciebie.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Cofnij i Ponów, jak w menu &lt;b&gt;Ruch&lt;/b&gt;; każde z nich mówi, które ruchy cofnęło lub wykonało ponownie, na przykład &lt;i&gt;Cofnięto: 4 3 na 4 4 i 5 7 na 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;To, co mówią klawisze, pojawia się na prawo od planszy i jest odczytywane przez czytnik ekranu. Wpisany ruch, którego nie da się wykonać, niczego na planszy nie zmienia; komunikat wyjaśnia dlaczego, na przykład &lt;i&gt;Z 4 3 nie da się dotrzeć na 4 6&lt;/i&gt;, &lt;i&gt;Komputer myśli: poczekaj na jego ruch&lt;/i&gt; albo &lt;i&gt;Nie twoja kolej: czekaj na ruch partnera&lt;/i&gt;. Kliknięcie na planszy znowu ukrywa kursor klawiatury.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Z czytnikiem ekranu&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Plansza jest tabelą 8 na 8 komórek. Rzędy i kolumny są numerowane jak w grze: kolumna 1 jest po lewej, rząd 1 to twój dolny rząd, więc wiersz 3, kolumna 4 tabeli to pole &lt;i&gt;4 3&lt;/i&gt;. Każda komórka nosi nazwę swojego pola i tego, co na nim stoi: &lt;i&gt;4 3, biały pionek&lt;/i&gt;, &lt;i&gt;4 3, biały pionek, wybrany&lt;/i&gt;, &lt;i&gt;5 5, czarny pionek&lt;/i&gt; lub &lt;i&gt;4 4, puste&lt;/i&gt;; gdy włączone jest &lt;b&gt;Pokazuj ostatni ruch&lt;/b&gt;, pole ostatniego ruchu dostaje dopisek: &lt;i&gt;5 5, czarny pionek, ostatni ruch&lt;/i&gt;. Przesuwanie kursora przesuwa fokus czytnika ekranu, więc odczytuje on każde pole, na które trafisz, i każde pole, które się zmienia. Twoje ruchy, odpowiedzi komputera i ruchy partnera są też wypowiadane na bieżąco, podobnie jak ostrzeżenie zasady rogu startowego, raz po każdym twoim ruchu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca odczytuje cały rząd planszy, gdy kursor przechodzi do innego rzędu. Aby słyszeć tylko pole, na które trafia kursor, wybierz w preferencjach Orki odczytywanie bieżącej komórki tabeli zamiast całego wiersza.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+G otwiera menu &lt;b&gt;Gra&lt;/b&gt;, Alt+R menu &lt;b&gt;Ruch&lt;/b&gt;, Alt+U menu &lt;b&gt;Ustawienia&lt;/b&gt;, a Alt+P menu &lt;b&gt;Pomoc&lt;/b&gt;; podkreślona litera polecenia wybiera je. Ctrl+N od razu uruchamia &lt;b&gt;Graj z komputerem&lt;/b&gt;, Ctrl+O otwiera zapisaną partię, Ctrl+S zapisuje partię, Ctrl+Q zamyka program, Ctrl+Z cofa twój ostatni ruch i odpowiedź komputera, Ctrl+Shift+Z ponawia je, a F1 otwiera tę pomoc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Zapisywanie, otwieranie i przeglądanie partii</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Żadna partia z komputerem nigdy nie przepada: po każdym ruchu program zachowuje partię, a gdy uruchomi się ponownie po zamknięciu albo po awarii, niedokończona partia wraca dokładnie w takim stanie, w jakim była, a na pasku stanu widać &lt;i&gt;Wznowiono partię: twój ruch 12&lt;/i&gt;. Nowa partia zajmuje jej miejsce; zakończona partia nie wraca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Pliki partii&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Gra &amp;gt; Zapisz partię&lt;/b&gt; (Ctrl+S) zapisuje partię w pliku z rozszerzeniem &lt;b&gt;.vantrel&lt;/b&gt;, a &lt;b&gt;Gra &amp;gt; Otwórz partię&lt;/b&gt; (Ctrl+O) wczytuje taki plik; &lt;b&gt;Gra &amp;gt; Ostatnie partie&lt;/b&gt; pokazuje pięć ostatnich. &lt;b&gt;Kopiuj partię&lt;/b&gt; i &lt;b&gt;Wklej partię&lt;/b&gt; przekazują partię jako tekst przez schowek, na przykład do e-maila albo czatu. Menedżer plików otwiera pliki .vantrel w grze.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Niedokończona partia z komputerem toczy się dalej od miejsca, w którym została zapisana, na swoim poziomie i ze swoim ustawieniem zasady rogu startowego, a Cofnij prowadzi wstecz aż do jej pierwszego ruchu. Partia zakończona, a także partia sieciowa, otwiera się tylko do przeglądania. Jeśli plik nie zawiera partii albo zawiera ruch, którego nie da się wykonać, program go odrzuca i podaje w komunikacie, w którym wierszu i dlaczego; partia na planszy pozostaje bez zmian.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Plik&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Plik partii to zwykły tekst, który pokaże każdy edytor: kilka tagów, takich jak &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, potem ponumerowane ruchy, a na końcu wynik (&lt;i&gt;1-0&lt;/i&gt;: wygrała strona, która zaczynała; &lt;i&gt;0-1&lt;/i&gt;: druga strona; &lt;i&gt;1/2-1/2&lt;/i&gt;: remis; &lt;i&gt;*&lt;/i&gt;: partia niedokończona). Pole zapisuje się dwiema cyframi, najpierw kolumna, potem rząd, tak jak widzi je strona, która zaczynała; ruch wymienia każde pole, przez które przechodzi: &lt;i&gt;43-44&lt;/i&gt; to krok, &lt;i&gt;41-43-45&lt;/i&gt; łańcuch skoków, a &lt;i&gt;--&lt;/i&gt; strona, która nie mogła wykonać ruchu. Na przykład: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Lista ruchów&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ustawienia &amp;gt; Pokazuj listę ruchów&lt;/b&gt; pokazuje ruchy partii na prawo od planszy, a pozycja widoczna na planszy jest na niej wyróżniona. Wybierz ruch myszą albo strzałkami, aby zobaczyć planszę taką, jaka była po tym ruchu. W partii z komputerem możesz grać dalej od każdej pozycji, w której był twój ruch, tak samo jak po użyciu polecenia Cofnij; wybierz ostatni ruch, aby wrócić do partii. Czytnik ekranu czyta tę listę jak każdą inną.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>Komputer myśli: poczekaj na jego ruch</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Partia jest skończona</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Nie twoja kolej: czekaj na ruch partnera</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Nie ma jeszcze partii: wybierz Graj z komputerem w menu Gra</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Pole %1 jest puste</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Pole %1 jest puste: podnieś jeden ze swoich pionków</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Pole %1 jest puste: nie ma tu twojego pionka</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Na %1 stoi czarny pionek</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Na %1 stoi czarny pionek: podnieś jeden ze swoich pionków</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Na %1 stoi czarny pionek, nie twój</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Pionek z %1 jest podniesiony: najpierw go odstaw</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Z %1 nie da się dotrzeć na %2</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>To nie jest pole planszy</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>%1: kolumny i rzędy mają numery od 1 do 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Na %1 stoi twój pionek</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Ta partia jest otwarta tylko do przeglądania: rozpocznij nową partię, aby grać</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>To wcześniejsza pozycja: wybierz ostatni ruch na liście ruchów, aby grać dalej</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Połączono!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Nasłuchuję...</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Mamy partnera!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Utracono połączenie!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Serwer gotów do wysyłania.</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation> błąd zamykania połączenia </translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Odebrano dane</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Partner: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Twój ruch, do dzieła!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Twój ruch, do dzieła!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Komunikat ruchu „%1” wskazuje pole poza planszą</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Komunikat ruchu „%1” nadszedł, gdy nie oczekiwano ruchu partnera</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Komunikat ruchu „%1” nie przesuwa pionka partnera</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Komunikat ruchu „%1” prowadzi na zajęte pole</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Komunikat ruchu „%1” nie jest dozwolonym ruchem</translation>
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
        <translation>Gratulacje, wygrywasz!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Dziś wygrywasz!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>Niestety, przegrywasz...</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Dziś przegrywasz...</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>Koniec partii: remis...</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Po swoim %1 ruchu nadal masz pionek w rogu startowym: przegrywasz.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Po swoim %1 ruchu komputer nadal ma pionek w swoim rogu startowym: wygrywasz.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Po swoim %1 ruchu twój partner nadal ma pionek w swoim rogu startowym: wygrywasz.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Róg startowy: przegrywasz</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Róg startowy: wygrywasz</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Twoje ruchy: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n pionek nadal w domu</numerusform>
            <numerusform>%n pionki nadal w domu</numerusform>
            <numerusform>%n pionków nadal w domu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>został %n ruch</numerusform>
            <numerusform>zostały %n ruchy</numerusform>
            <numerusform>zostało %n ruchów</numerusform>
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
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>to folder, a nie plik partii</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>Nie udało się zapisać partii jako %1: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Partie Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>Partia ma więcej niż %1 ruchów</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Side ma wartość „%1”; musi to być White albo Black</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Level ma wartość „%1”; musi to być beginner, advanced, professional albo master</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Partia z komputerem jest zawsze zapisywana z Side White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Wiersz %1: ruch %2 występuje po końcu partii</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Wiersz %1: ruch %2 to pas, ale ta strona może wykonać ruch</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Wiersz %1: ruch %2 nie jest dozwolonym ruchem tej strony</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Wiersz %1: ruch %2 nie prowadzi od skoku do skoku</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>Zapis partii podaje wynik %1, ale jego ruchy prowadzą do wyniku %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Plik jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Plik zawiera dane binarne (bajt %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Plik nie jest tekstem UTF-8 (bajt %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Wiersz %1: „%2” znajduje się za oznaczeniem wyniku %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Wiersz %1: komentarz nie jest zamknięty</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Wiersz %1: tag nie jest zamknięty</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Wiersz %1: tag zapisuje się jako [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Wiersz %1: tag %2 występuje dwa razy</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Wiersz %1: HomeCornerRule ma wartość „%2”; musi to być on albo off</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Wiersz %1: Result ma wartość „%2”; musi to być 1-0, 0-1, 1/2-1/2 albo *</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Wiersz %1: tag znajduje się między ruchami; tagi muszą być na początku</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Wiersz %1: numer ruchu %2 jest nie po kolei (następny ruch ma numer %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Wiersz %1: „%2” nie jest ruchem (ruchy zapisuje się jako 43-44 lub 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Wiersz %1: „%2” w ruchu „%3” nie jest polem planszy (kolumny i rzędy mają numery od 1 do 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Wiersz %1: ruch „%2” pozostaje na polu %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>Tag Result podaje %1, ale ruchy kończą się wynikiem %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>Plik nie zawiera partii</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>Partia jest za długa: zapisana ponownie zajęłaby więcej niż 1 MiB</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 na 8 pól: kolumny od 1 do 8 od lewej, rzędy od 1 do 8 od dołu</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, wybrany</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, ostatni ruch</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, podpowiedź</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Ruch: %1 na %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Wpisany ruch anulowany</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>jeszcze bez ruchu</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Ty: %1. Partner: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Ty: %1. Komputer: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>Brak pionków na planszy</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Białe: %1. Czarne: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>Pasek stanu jest pusty</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Ocena</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Wersja      1.01 beta</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Grafika, zasady i kod: zespół Vantrel</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> projekt dla Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>mail do Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Dla tych, którzy nie boją się przegrać</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>O programie Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Ikona Vantrel: szachownica</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Zamyka okno O programie</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>Uruchom jako &amp;serwer</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>Połącz z &amp;hostem</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>Graj z &amp;komputerem</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Poziom</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;Początkujący</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;Zaawansowany</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>P&amp;rofesjonalista</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;Mistrz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ruch</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Pokazuj &amp;ostatni ruch</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animuj ruchy</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>&amp;Zasada rogu startowego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Zasady gry</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Łączenie z serwerem</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Adres</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Chwileczkę, myślę...</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>Komputer utknął, twój ruch...</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Twój ruch...</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Twoja ocena: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Komputer: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Podpowiedź: nie masz ruchu</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Ty: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Czekam na przeciwnika</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Ponowiono: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz partię</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otwórz partię</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>Schowek nie zawiera partii</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Brak ostatnich partii</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Otwórz partię...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnie pa&amp;rtie</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>Z&amp;apisz partię...</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>Kop&amp;iuj partię</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>&amp;Wklej partię</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>Pokazuj &amp;listę ruchów</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Otwarto partię do przeglądania: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Wznowiono partię: twój ruch %1</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Otwarto partię: twój ruch %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>%1 – pomoc</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Tematy pomocy; wybrany temat jest wyświetlany obok listy</translation>
    </message>
</context>
</TS>
