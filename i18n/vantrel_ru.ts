<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Нельзя изменить значение, пока сокет активен</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое растровое изображение</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Адрес не указан</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимых пределов (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Ошибка сокета Windows: %1 (%2), в вызове API «%3»</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Ошибка асинхронного сокета %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Некорректный файл справки %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Как играть в Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel — это гонка для двух игроков на доске 8&amp;nbsp;&amp;times;&amp;nbsp;8 клеток. У каждой стороны двенадцать шашек, которые в начале плотно стоят в её углу. Побеждает та сторона, которая первой переведёт все двенадцать шашек в противоположный угол. Шашки здесь никогда не берут: побеждают скоростью и умелым использованием шашек, стоящих на пути.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Доска&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Вы всегда видите доску со своей стороны. Ваши шашки &lt;b&gt;белые&lt;/b&gt;, в начале они стоят в левом нижнем углу; шашки соперника &lt;b&gt;чёрные&lt;/b&gt;, они стоят в правом верхнем углу. Столбцы пронумерованы от 1 до 8 слева направо, а ряды — от 1 до 8 снизу вверх, как на рамке доски.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Угол&lt;/th&gt;&lt;th&gt;Клетки&lt;/th&gt;&lt;th&gt;Назначение&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Левый нижний&lt;/td&gt;&lt;td&gt;столбцы 1&amp;ndash;4, ряды 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;ваш домашний угол; целевой угол чёрных шашек&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Правый верхний&lt;/td&gt;&lt;td&gt;столбцы 5&amp;ndash;8, ряды 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;домашний угол соперника; целевой угол ваших белых шашек&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Оба домашних угла окрашены чуть теплее, чем остальная доска.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ходы&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Игроки ходят по очереди, за один ход — одной шашкой. Шашка может пойти одним из двух способов:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Шаг:&lt;/b&gt; на соседнюю пустую клетку влево, вправо, вверх или вниз. По диагонали шашки не ходят никогда.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Цепочка прыжков:&lt;/b&gt; шашка перепрыгивает через соседнюю шашку, прямо вдоль своего ряда или столбца, на пустую клетку сразу за ней. Оттуда она может прыгнуть снова, и ещё раз, пока есть через что прыгать. На каждой клетке, куда шашка приземлилась, цепочка может сменить направление, а прыгать можно через &lt;i&gt;любую&lt;/i&gt; шашку, белую или чёрную. Шашки, через которые прыгнули, остаются на своих местах.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ход — это либо один шаг, либо одна цепочка прыжков, но никогда не шаг вместе с прыжком. Показывать цепочку клетка за клеткой не нужно: просто выберите клетку, на которой шашка должна остановиться, и программа сама найдёт цепочку, ведущую туда. Цепочка прыжков может закончиться на любой клетке, до которой она дошла.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Конец партии&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Сторона закончила, когда все двенадцать её шашек стоят в её целевом углу. Одной отставшей шашки или одной шашки другой стороны, всё ещё стоящей в этом углу, достаточно, чтобы угол не считался заполненным.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Программа проверяет углы после каждого вашего хода:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если ваш ход заполнил ваш целевой угол, вы победили: &lt;i&gt;Поздравляем, вы победили!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если соперник своим последним ходом заполнил свой целевой угол, вы узнаете об этом после своего следующего хода: &lt;i&gt;К сожалению, вы проиграли...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если соперник заполнил свой угол, а ваш следующий ход заполняет и ваш, партия заканчивается вничью: &lt;i&gt;Партия сыграна вничью&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Так что, если другая сторона первой заполнит свой целевой угол, у вас остаётся ещё один, последний ход, чтобы добиться ничьей.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Правило домашнего угла&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Шашка, которая так и не покидает свой домашний угол, стоит в целевом углу другой стороны, и тогда другая сторона никогда не сможет закончить. Чтобы любая партия завершалась, программа играет по старому правилу игр этого семейства: &lt;b&gt;сторона, у которой после её 40-го хода или любого её следующего хода в собственном домашнем углу ещё стоит шашка, проигрывает.&lt;/b&gt; Ходы каждой стороны считаются с начала партии, и правило проверяется после каждого хода для той стороны, которая его сделала, &amp;mdash; для вас, для компьютера и для вашего партнёра в сетевой партии. Шашка, вернувшаяся домой после 40-го хода, приводит к проигрышу точно так же.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если это вы: &lt;i&gt;Вы оставили шашку в домашнем углу после своего 40-го хода: вы проиграли.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если это компьютер: &lt;i&gt;Компьютер оставил шашку в домашнем углу после своего 40-го хода: вы победили.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Если это ваш партнёр: &lt;i&gt;Партнёр оставил шашку в домашнем углу после своего 40-го хода: вы победили.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;После этого партия окончена; начните новую в меню &lt;b&gt;Игра&lt;/b&gt;. Ход, который заполняет целевой угол сделавшей его стороны, как всегда, оценивается так, как описано выше.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Справа от доски видно, сколько ходов вы сделали. Начиная с 35-го хода, пока ваши шашки ещё остаются дома, предупреждение сообщает, сколько их и сколько ходов у вас осталось, например &lt;i&gt;2 шашки ещё дома: осталось 5 ходов&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Правило действует с самого начала. &lt;b&gt;Настройки &amp;gt; Правило домашнего угла&lt;/b&gt; выключает его и снова включает, а программа запоминает ваш выбор. Когда правило выключено, партия заканчивается только так, как описано выше, и тогда может длиться бесконечно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Начало партии&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Откройте меню &lt;b&gt;Игра&lt;/b&gt; и выберите &lt;b&gt;Играть с компьютером&lt;/b&gt;, чтобы играть против программы, или &lt;b&gt;Запустить как сервер&lt;/b&gt; и &lt;b&gt;Подключиться к хосту&lt;/b&gt;, чтобы играть с другом по сети. Каждая из этих команд сразу начинает новую партию с начальной позиции, в каком бы состоянии ни была предыдущая.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Чтобы снова прочитать эту справку, выберите &lt;b&gt;Справка &amp;gt; Правила игры&lt;/b&gt; или нажмите F1 в окне игры.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Игра с компьютером</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Выберите &lt;b&gt;Игра &amp;gt; Играть с компьютером&lt;/b&gt;. Шашки расставляются, и первый ход ваш.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Как сделать ход&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Возьмите шашку:&lt;/b&gt; щёлкните по одной из своих белых шашек. Она подсветится золотой каймой: это значит, что она выбрана.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Поставьте её:&lt;/b&gt; щёлкните по клетке, куда она должна пойти. Если шашка может попасть на эту пустую клетку шагом или цепочкой прыжков, она туда перейдёт.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Передумали? Щёлкните по выбранной шашке ещё раз, чтобы поставить её обратно, не сделав хода, и возьмите другую. Пока шашка выбрана, щелчки по другим вашим шашкам не действуют.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Пока шашка выбрана, указатель показывает, куда она может пойти: над клеткой, до которой она может дойти, — стрелка, над клеткой, до которой не может, — красный знак «въезд запрещён».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ответ компьютера&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Как только вы сделали ход, компьютер обдумывает ответ. В это время указатель принимает вид песочных часов, в строке состояния написано &lt;i&gt;Подождите, я думаю...&lt;/i&gt;, и окно не реагирует на щелчки. Когда компьютер сходил, его шашка скользит на новую клетку, прыжок за прыжком по цепочке, в строке состояния появляется &lt;i&gt;Ваш ход...&lt;/i&gt;, и снова ваша очередь. Щелчок или клавиша, пока шашка ещё в пути, сразу ставят её на место, а затем действуют как обычно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Последний ход на доске&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Клетки последнего хода отмечены маленькими золотыми уголками: клетка, с которой ушла шашка, каждая клетка, на которую приземлялась цепочка прыжков, и клетка, где шашка остановилась. Отметки остаются до следующего хода. Такие же отметки показывают и ваши собственные ходы, а в сетевой партии — ходы партнёра.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Меню &lt;b&gt;Настройки&lt;/b&gt; включает и выключает и то и другое: &lt;b&gt;Показывать последний ход&lt;/b&gt; — отметки, &lt;b&gt;Анимация ходов&lt;/b&gt; — скольжение шашки. Когда оба пункта выключены, доска выглядит точно так же, как всегда, а каждый ход появляется сразу. Vantrel запоминает оба выбора до следующего раза.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Отмена ходов&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ход &amp;gt; Отменить ход&lt;/b&gt; (Ctrl+Z) отменяет ваш последний ход вместе с ответом компьютера, и так снова и снова, вплоть до начальной позиции. Доска, строка состояния и очередь хода становятся такими, какими были тогда. Это работает и после конца партии: партия продолжается с позиции перед вашим последним ходом. &lt;b&gt;Ход &amp;gt; Повторить ход&lt;/b&gt; (Ctrl+Shift+Z) снова делает отменённые ходы, пока вы не сделаете новый ход. Обе команды недоступны, пока компьютер думает, до начала партии и в сетевой партии, где партнёра нельзя попросить взять ход назад.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ход &amp;gt; Подсказка&lt;/b&gt; (или клавиша H на доске) спрашивает у уровня «мастер», какой ход он сделал бы на вашем месте. Обе клетки этого хода отмечаются зелёными уголками, а подсказка произносится, например &lt;i&gt;Подсказка: с 4 3 на 4 5&lt;/i&gt;; программа экранного доступа называет отмеченные клетки со словом &lt;i&gt;подсказка&lt;/i&gt;. Больше ничего не меняется, а ваш следующий щелчок или следующая клавиша убирает отметки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Уровни&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Меню &lt;b&gt;Игра &amp;gt; Уровень&lt;/b&gt; задаёт, насколько далеко вперёд смотрит компьютер:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Уровень&lt;/th&gt;&lt;th&gt;Смотрит вперёд&lt;/th&gt;&lt;th&gt;Время на раздумье&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;новичок&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 3 хода&lt;/td&gt;&lt;td&gt;мгновение&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;опытный&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 4 хода&lt;/td&gt;&lt;td&gt;чуть дольше&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;профессионал&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 5 ходов&lt;/td&gt;&lt;td&gt;может занять время&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;мастер&lt;/b&gt;&lt;/td&gt;&lt;td&gt;так далеко, как успеет за своё время&lt;/td&gt;&lt;td&gt;около секунды, не больше&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;мастер&lt;/b&gt; — компьютер другого рода: он хорошо ведёт гонку, вовремя выводит шашки из своего домашнего угла и всегда доводит партию до конца. Пока он думает, окно не замирает: оно продолжает рисоваться, меню открываются, а &lt;b&gt;Выход&lt;/b&gt; срабатывает сразу, но доска не принимает ходов, пока не появится шашка компьютера. Если начать новую партию, пока он думает, он перестаёт думать.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Программа начинает с уровня &lt;b&gt;новичок&lt;/b&gt;. Новый уровень вступает в силу со следующего хода компьютера; партия при этом не начинается заново, так что уровень можно менять посреди партии.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ваша оценка&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;После каждого хода компьютера в правой части строки состояния появляется &lt;i&gt;Ваша оценка:&lt;/i&gt; и число. Оно показывает, насколько шашки каждой стороны продвинулись к своему целевому углу. Ноль означает, что силы равны, положительное число — что ваше положение лучше, отрицательное — что впереди компьютер.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Игра по сети</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Два игрока, каждый за своим компьютером с Vantrel, могут играть друг с другом по сети.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Подключение&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Один игрок выбирает &lt;b&gt;Игра &amp;gt; Запустить как сервер&lt;/b&gt;. Пока программа ждёт партнёра, в строке состояния написано &lt;i&gt;Ждём партнёра...&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Другой игрок выбирает &lt;b&gt;Игра &amp;gt; Подключиться к хосту&lt;/b&gt;, вводит в появившееся поле IP-адрес компьютера-сервера (например, 192.168.1.20) или его имя и нажимает OK. В строке состояния появляется &lt;i&gt;Подключение...&lt;/i&gt;, а затем &lt;i&gt;Подключено!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Когда партнёр подключится, на сервере в строке состояния появится &lt;i&gt;Партнёр подключился!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Игра&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Каждый игрок видит доску со своей стороны, и его собственные шашки — белые, в левом нижнем углу. Первым ходит игрок на сервере. Ходы делаются мышью так же, как против компьютера (см. &lt;i&gt;Игра с компьютером&lt;/i&gt;). После вашего хода указатель принимает вид песочных часов, а в строке состояния написано &lt;i&gt;Ждём хода соперника&lt;/i&gt;; когда приходит ход соперника, он появляется на вашей доске, а строка состояния сообщает, что теперь ваш ход.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Каждый игрок узнаёт результат партии после своего собственного хода (см. &lt;i&gt;Как играть в Vantrel&lt;/i&gt;). Правило домашнего угла проверяется у обоих: после вашего хода — для ваших шашек, а когда приходит ход партнёра — для его шашек. Обоим игрокам стоит играть с одинаковой настройкой &lt;b&gt;Настройки &amp;gt; Правило домашнего угла&lt;/b&gt;; как только один из вас проиграл по этому правилу, партия окончена, и ходов от другого больше не принимается.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Соединения и брандмауэры&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Сетевая партия использует два TCP-соединения:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Порт&lt;/th&gt;&lt;th&gt;Слушает&lt;/th&gt;&lt;th&gt;Подключается&lt;/th&gt;&lt;th&gt;Передаёт&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;сервер&lt;/td&gt;&lt;td&gt;клиент&lt;/td&gt;&lt;td&gt;ходы игрока на сервере&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;клиент&lt;/td&gt;&lt;td&gt;сервер, обратно к компьютеру клиента&lt;/td&gt;&lt;td&gt;ходы игрока на клиенте&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Оба порта должны быть открыты в брандмауэрах обоих компьютеров в обоих направлениях: порт 1024 — для входящих соединений на компьютере сервера, порт 1025 — на компьютере клиента. Сервер находит обратный путь к клиенту по имени компьютера клиента, поэтому компьютер сервера должен уметь найти адрес по этому имени; в домашней или офисной сети обычно так и есть.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Если соединение потеряно&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Если клиент уходит, сервер показывает &lt;i&gt;Соединение потеряно!&lt;/i&gt; и продолжает ждать: новый партнёр может подключиться сразу. Если уходит сервер, клиент показывает &lt;i&gt;Соединение разорвано&lt;/i&gt;; чтобы подключиться к серверу, снова выберите &lt;b&gt;Подключиться к хосту&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Строка состояния и указатель</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Строка состояния&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Строка внизу окна состоит из трёх частей:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Слева:&lt;/b&gt; сообщения об игре и соединении, например &lt;i&gt;Ваш ход...&lt;/i&gt;, &lt;i&gt;Подождите, я думаю...&lt;/i&gt;, &lt;i&gt;Ждём хода соперника&lt;/i&gt;, &lt;i&gt;Ждём партнёра...&lt;/i&gt;, &lt;i&gt;Подключено!&lt;/i&gt;, а в конце партии — её результат.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;В середине:&lt;/b&gt; клетка под указателем — её столбец, а за ним ряд, оба считаются от левого нижнего угла, как цифры на рамке доски. У края окна можно увидеть 0 или 9 — это не клетки.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Справа:&lt;/b&gt; ваша оценка после каждого хода компьютера (см. &lt;i&gt;Игра с компьютером&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Указатель&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Указатель&lt;/th&gt;&lt;th&gt;Значение&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Стрелка&lt;/td&gt;&lt;td&gt;Можно щёлкать. Когда шашка выбрана: шашка может пойти на эту клетку.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Красный знак «въезд запрещён»&lt;/td&gt;&lt;td&gt;Когда шашка выбрана: шашка не может дойти до этой клетки.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Песочные часы&lt;/td&gt;&lt;td&gt;Подождите: компьютер думает или ходит ваш соперник по сети.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Советы для победы</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Стройте лесенки.&lt;/b&gt; Длинная цепочка прыжков может за один ход перенести шашку через полдоски — гораздо быстрее, чем шагами. Ставьте шашки вдоль рядов и столбцов через одну пустую клетку, чтобы задние могли перепрыгивать через передние.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Пользуйтесь шашками соперника.&lt;/b&gt; Чёрные шашки — такие же ступеньки. Прыжки через шашки соперника ничем ему не вредят, но и вам ничего не стоят.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Не оставляйте отстающих.&lt;/b&gt; Партия выиграна, только когда в целевом углу стоят &lt;i&gt;все&lt;/i&gt; двенадцать шашек. Одна шашка, брошенная далеко позади, рядом с которой не через что прыгать, в конце может стоить многих ходов.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Продумайте финиш.&lt;/b&gt; До последних клеток целевого угла добраться труднее всего: когда большинство шашек уже на месте, прыгать почти не через что. Сначала заполняйте дальние клетки угла и оставляйте проход для последних шашек.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Следите за оценкой.&lt;/b&gt; В игре против компьютера оценка после каждого его хода показывает, работает ли ваш план.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Клавиатура и программа экранного доступа</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Играть можно полностью без мыши, а программа экранного доступа, например Orca, следит за каждым ходом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Меню&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Перемещение по доске&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Когда окно открывается, фокус клавиатуры находится на доске (нажмите Tab, чтобы вернуть его туда). Синяя рамка — клавиатурный курсор — появляется на клетке, как только вы нажмёте клавишу на доске.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Клавиша&lt;/th&gt;&lt;th&gt;Что делает&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Клавиши со стрелками&lt;/td&gt;&lt;td&gt;Перемещают курсор на одну клетку; у края доски он останавливается.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Переход к столбцу 1 или к столбцу 8 в ряду курсора.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Пробел или Enter&lt;/td&gt;&lt;td&gt;То же, что щелчок по клетке под курсором: взять свою шашку на этой клетке, поставить её обратно или перевести взятую шашку на эту клетку.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Поставить взятую шашку обратно.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Четыре цифры&lt;/td&gt;&lt;td&gt;Ввести ход целиком: столбец и ряд вашей шашки, затем столбец и ряд клетки, куда она идёт. &lt;b&gt;4344&lt;/b&gt; переводит шашку со столбца 4, ряда 3 на столбец 4, ряд 4. Backspace стирает цифру, Escape сбрасывает все введённые цифры.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Называет последний ход каждой стороны.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Перечисляет клетки всех белых и всех чёрных шашек.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Читает строку состояния: чей ход и ваша оценка.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Подсказка: отмечает и называет ход, который уровень «мастер» сделал бы за вас.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Отменить ход и повторить ход, как в меню &lt;b&gt;Ход&lt;/b&gt;; при этом называются ходы, которые отменены или сделаны снова, например &lt;i&gt;Отменено: с 4 3 на 4 4 и с 5 7 на 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;То, что сообщают клавиши, появляется справа от доски и произносится программой экранного доступа. Введённый ход, который сделать нельзя, ничего не меняет на доске; сообщение объясняет почему, например &lt;i&gt;С 4 3 на 4 6 хода нет&lt;/i&gt;, &lt;i&gt;Компьютер думает: дождитесь его хода&lt;/i&gt; или &lt;i&gt;Сейчас не ваш ход: ждём хода партнёра&lt;/i&gt;. Щелчок по доске снова скрывает клавиатурный курсор.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;С программой экранного доступа&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Доска — это таблица из 8 на 8 ячеек. Ряды и столбцы пронумерованы как в игре: столбец 1 — слева, ряд 1 — ваш нижний ряд, так что строка таблицы 3, столбец 4 — это клетка &lt;i&gt;4 3&lt;/i&gt;. Каждая ячейка называется по своей клетке и по тому, что на ней стоит: &lt;i&gt;4 3, белая шашка&lt;/i&gt;, &lt;i&gt;4 3, белая шашка, выбрана&lt;/i&gt;, &lt;i&gt;5 5, чёрная шашка&lt;/i&gt; или &lt;i&gt;4 4, пусто&lt;/i&gt;; пока включено &lt;b&gt;Показывать последний ход&lt;/b&gt;, к клетке последнего хода добавляется: &lt;i&gt;5 5, чёрная шашка, последний ход&lt;/i&gt;. Курсор перемещает и фокус программы экранного доступа, поэтому она читает каждую клетку, до которой вы дошли, и сообщает о каждой изменившейся клетке. Ваши ходы, ответы компьютера и ходы партнёра тоже произносятся сразу, как только они сделаны, как и предупреждение о домашнем угле — один раз после каждого вашего хода.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca читает весь ряд доски, когда курсор переходит на другой ряд. Чтобы слышать только ту клетку, на которую вы перешли, выберите в настройках Orca чтение текущей ячейки таблицы, а не всей строки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+И открывает меню &lt;b&gt;Игра&lt;/b&gt;, Alt+Х — меню &lt;b&gt;Ход&lt;/b&gt;, Alt+Н — меню &lt;b&gt;Настройки&lt;/b&gt;, Alt+С — меню &lt;b&gt;Справка&lt;/b&gt;; подчёркнутая буква пункта выбирает этот пункт. Ctrl+N сразу выполняет &lt;b&gt;Играть с компьютером&lt;/b&gt;, Ctrl+O открывает сохранённую партию, Ctrl+S сохраняет партию, Ctrl+Q закрывает игру, Ctrl+Z отменяет ваш последний ход и ответ компьютера, Ctrl+Shift+Z повторяет их, а F1 открывает эту справку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Сохранение, открытие и просмотр партий</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Партия против компьютера никогда не пропадает: после каждого хода программа сохраняет партию, и когда программу снова запускают после закрытия или после сбоя, незаконченная партия возвращается точно такой, какой была, а в строке состояния написано &lt;i&gt;Партия продолжена: 12-й ход&lt;/i&gt;. Новая партия занимает её место; законченная партия не возвращается.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Файлы партий&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Игра &amp;gt; Сохранить партию&lt;/b&gt; (Ctrl+S) записывает партию в файл с расширением &lt;b&gt;.vantrel&lt;/b&gt;, а &lt;b&gt;Игра &amp;gt; Открыть партию&lt;/b&gt; (Ctrl+O) читает такой файл; &lt;b&gt;Игра &amp;gt; Недавние партии&lt;/b&gt; показывает пять последних. &lt;b&gt;Копировать партию&lt;/b&gt; и &lt;b&gt;Вставить партию&lt;/b&gt; передают партию через буфер обмена в виде текста — для письма или чата. Файловый менеджер открывает файлы .vantrel в игре.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Незаконченная партия против компьютера продолжается с того места, где её сохранили, на её уровне и с её правилом домашнего угла, а «Отменить ход» возвращает вас вплоть до её первого хода. Законченная партия и сетевая партия открываются только для просмотра. Файл, который не является партией, или партия с ходом, который нельзя сделать, отклоняется с сообщением, где сказано, в какой строке ошибка и в чём она; партия на доске остаётся прежней.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Файл&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Файл партии — это обычный текст, который покажет любой редактор: несколько тегов, например &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, затем пронумерованные ходы, затем результат (&lt;i&gt;1-0&lt;/i&gt; — победила сторона, ходившая первой, &lt;i&gt;0-1&lt;/i&gt; — вторая, &lt;i&gt;1/2-1/2&lt;/i&gt; — ничья, &lt;i&gt;*&lt;/i&gt; — партия не окончена). Клетка записывается двумя цифрами, сначала столбец, потом ряд, так, как их видит сторона, ходившая первой; ход перечисляет все клетки, через которые проходит: &lt;i&gt;43-44&lt;/i&gt; — шаг, &lt;i&gt;41-43-45&lt;/i&gt; — цепочка прыжков, &lt;i&gt;--&lt;/i&gt; — сторона не могла сделать ход. Например: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Список ходов&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Настройки &amp;gt; Показывать список ходов&lt;/b&gt; показывает ходы партии справа от доски; позиция, которая сейчас на доске, выделена. Выберите ход мышью или клавишами со стрелками, чтобы увидеть доску такой, какой она была после него. В партии против компьютера можно продолжить игру с любой позиции, где был ваш ход, как если бы вы вернулись туда командой «Отменить ход»; чтобы вернуться к партии, выберите последний ход. Программа экранного доступа читает этот список, как любой другой.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>Компьютер думает: дождитесь его хода</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Партия окончена</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Сейчас не ваш ход: ждём хода партнёра</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Партии ещё нет: начните её в меню «Игра»</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клетка %1 пуста</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клетка %1 пуста: возьмите белую шашку</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клетка %1 пуста: там нет вашей шашки</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чёрная шашка</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чёрная шашка: возьмите белую</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чёрная шашка: она не ваша</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Шашка на %1 уже взята: сначала поставьте её</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>С %1 на %2 хода нет</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Такой клетки на доске нет</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>Ход %1: столбцы и ряды — от 1 до 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 стоит ваша шашка</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Эта партия только для просмотра: начните новую, чтобы играть</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>Это более ранняя позиция: чтобы играть дальше, выберите последний ход в списке ходов</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Подключено!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Ждём партнёра...</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Партнёр подключился!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Соединение потеряно!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Данные переданы клиенту</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Ошибка закрытия сокета</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Данные получены</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Партнёр: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Теперь ваш ход!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Теперь ваш ход!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Сообщение о ходе «%1» называет клетку за пределами доски</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Сообщение о ходе «%1» пришло, когда ход партнёра не ожидался</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Сообщение о ходе «%1» не передвигает шашку партнёра</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Сообщение о ходе «%1» ставит шашку на занятую клетку</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Сообщение о ходе «%1» содержит недопустимый ход</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>%1st</source>
        <extracomment>ordinal number, as in &apos;after your 41st move&apos;</extracomment>
        <translation>%1-го</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>ordinal number, as in &apos;after your 42nd move&apos;</extracomment>
        <translation>%1-го</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>ordinal number, as in &apos;after your 43rd move&apos;</extracomment>
        <translation>%1-го</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>ordinal number, as in &apos;after your 40th move&apos;</extracomment>
        <translation>%1-го</translation>
    </message>
    <message>
        <source>Congratulation,  You are Winner!!</source>
        <translation>Поздравляем, вы победили!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Сегодня вы победили!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>К сожалению, вы проиграли...</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Сегодня вы проиграли...</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>Партия сыграна вничью</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Вы оставили шашку в домашнем углу после своего %1 хода: вы проиграли.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Компьютер оставил шашку в домашнем углу после своего %1 хода: вы победили.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Партнёр оставил шашку в домашнем углу после своего %1 хода: вы победили.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Правило угла: проигрыш</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Правило угла: победа</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Ваших ходов: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n шашка ещё дома</numerusform>
            <numerusform>%n шашки ещё дома</numerusform>
            <numerusform>%n шашек ещё дома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>остался %n ход</numerusform>
            <numerusform>осталось %n хода</numerusform>
            <numerusform>осталось %n ходов</numerusform>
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
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>это папка, а не запись партии</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>Не удалось сохранить партию в файл %1: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Партии Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>Ходов в партии больше, чем %1</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Значение Side — «%1»; допустимо только White или Black</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Значение Level — «%1»; допустимо только beginner, advanced, professional или master</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Партия против компьютера всегда сохраняется с Side, равным White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Строка %1: ход %2 идёт после конца партии</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Строка %1: ход %2 — пропуск, но эта сторона может ходить</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Строка %1: ход %2 недопустим для этой стороны</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Строка %1: ход %2 не идёт от прыжка к прыжку</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>В записи указан результат %1, но её ходы ведут к %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Файл больше 1 МиБ</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Файл содержит двоичные данные (байт %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Файл — не текст в UTF-8 (байт %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Строка %1: «%2» стоит после обозначения результата %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Строка %1: комментарий не закрыт</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Строка %1: тег не закрыт</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Строка %1: тег записывается как [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Строка %1: тег %2 указан дважды</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Строка %1: значение HomeCornerRule — «%2»; допустимо только on или off</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Строка %1: значение Result — «%2»; допустимо только 1-0, 0-1, 1/2-1/2 или *</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Строка %1: тег стоит среди ходов; теги должны идти в начале</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Строка %1: номер хода %2 нарушает порядок (следующий ход — %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Строка %1: «%2» — не ход (ходы записываются как 43-44 или 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Строка %1: «%2» в ходе «%3» — не клетка доски (столбцы и ряды — от 1 до 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Строка %1: ход «%2» остаётся на клетке %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>В теге Result указано %1, но ходы заканчиваются результатом %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>В файле нет записи партии</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>Партия слишком длинная: при новом сохранении файл был бы больше 1 МиБ</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Доска</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 на 8 клеток: столбцы от 1 до 8 слева направо, ряды от 1 до 8 снизу вверх</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>с %1 на %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>белая шашка</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>чёрная шашка</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, выбрана</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, последний ход</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, подсказка</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Ход: с %1 на %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Ввод хода отменён</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>хода ещё не было</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Вы: %1. Партнёр: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Вы: %1. Компьютер: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>На доске нет шашек</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Белые: %1. Чёрные: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>Строка состояния пуста</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Клетка</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Оценка</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Версия      1.01 бета</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Рисунки, правила и код: команда Vantrel</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> создано для  Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>письмо Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Для тех, кто не боится проиграть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>О программе Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Значок Vantrel: доска в клетку</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Закрывает окно «О программе»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>&amp;Запустить как сервер</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>&amp;Подключиться к хосту</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>&amp;Играть с компьютером</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;новичок</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;опытный</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;профессионал</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;мастер</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;вторить ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Показывать последний ход</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Анимация ходов</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>П&amp;равило домашнего угла</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Правила игры</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Подождите, я думаю...</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>Компьютер пропускает ход</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Ваш ход...</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Ваша оценка: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Компьютер: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Подсказка: у вас нет хода</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Вы: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Ждём хода соперника</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>В буфере обмена нет партии</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Нет недавних партий</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Открыть партию...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние партии</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>&amp;Сохранить партию...</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>&amp;Копировать партию</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Вст&amp;авить партию</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>Показывать &amp;список ходов</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Просмотр партии: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Партия продолжена: %1-й ход</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Партия открыта: %1-й ход</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Разделы справки; выбранный раздел показан рядом со списком</translation>
    </message>
</context>
</TS>
