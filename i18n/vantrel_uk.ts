<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Не можна змінити значення, поки сокет активний</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдається відкрити файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Некоректне растрове зображення</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Адресу не вказано</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Індекс списку поза допустимими межами (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Помилка сокета Windows: %1 (%2), у виклику API «%3»</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Помилка асинхронного сокета %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>Некоректний файл довідки %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Як грати у Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel — це перегони для двох гравців на дошці 8&amp;nbsp;&amp;times;&amp;nbsp;8 клітинок. Кожна сторона має дванадцять шашок, які на початку щільно стоять у її куті. Перемагає та сторона, яка першою переведе всі дванадцять шашок у протилежний кут. Шашки тут ніколи не б’ють: перемагають швидкістю та вмілим використанням шашок, що стоять на шляху.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Дошка&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Ви завжди бачите дошку зі свого боку. Ваші шашки &lt;b&gt;білі&lt;/b&gt;, на початку вони стоять у лівому нижньому куті; шашки суперника &lt;b&gt;чорні&lt;/b&gt;, вони стоять у правому верхньому куті. Стовпці пронумеровано від 1 до 8 зліва направо, а ряди — від 1 до 8 знизу вгору, як на рамці дошки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Кут&lt;/th&gt;&lt;th&gt;Клітинки&lt;/th&gt;&lt;th&gt;Призначення&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Лівий нижній&lt;/td&gt;&lt;td&gt;стовпці 1&amp;ndash;4, ряди 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;ваш домашній кут; цільовий кут чорних шашок&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Правий верхній&lt;/td&gt;&lt;td&gt;стовпці 5&amp;ndash;8, ряди 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;домашній кут суперника; цільовий кут ваших білих шашок&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Обидва домашні кути трохи тепліші за кольором, ніж решта дошки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ходи&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Гравці ходять по черзі, за один хід — однією шашкою. Шашка може піти одним із двох способів:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Крок:&lt;/b&gt; на сусідню порожню клітинку ліворуч, праворуч, угору або вниз. Навскіс шашки не ходять ніколи.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Ланцюжок стрибків:&lt;/b&gt; шашка перестрибує через сусідню шашку, прямо вздовж свого ряду чи стовпця, на порожню клітинку одразу за нею. Звідти вона може стрибнути знову, і ще раз, доки є через що стрибати. На кожній клітинці, куди шашка приземлилася, ланцюжок може змінити напрямок, а стрибати можна через &lt;i&gt;будь-яку&lt;/i&gt; шашку, білу чи чорну. Шашки, через які стрибали, залишаються на своїх місцях.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Хід — це або один крок, або один ланцюжок стрибків, але ніколи не крок разом зі стрибком. Показувати ланцюжок клітинка за клітинкою не потрібно: просто виберіть клітинку, де шашка має зупинитися, і програма сама знайде ланцюжок, що туди веде. Ланцюжок стрибків може закінчитися на будь-якій клітинці, до якої він дійшов.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Кінець партії&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Сторона завершила, коли всі дванадцять її шашок стоять у її цільовому куті. Досить однієї шашки, що відстала, або однієї шашки іншої сторони, яка ще стоїть у цьому куті, щоб кут не вважався заповненим.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Програма перевіряє кути після кожного вашого ходу:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо ваш хід заповнив ваш цільовий кут, ви перемогли: &lt;i&gt;Вітаємо, ви перемогли!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо суперник своїм останнім ходом заповнив свій цільовий кут, ви дізнаєтеся про це після свого наступного ходу: &lt;i&gt;На жаль, ви програли...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо суперник заповнив свій кут, а ваш наступний хід заповнює й ваш, партія закінчується внічию: &lt;i&gt;Партію зіграно внічию&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Тож якщо інша сторона першою заповнить свій цільовий кут, у вас залишається ще один, останній хід, щоб звести партію внічию.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Правило домашнього кута&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Шашка, яка так і не покидає свого домашнього кута, стоїть у цільовому куті іншої сторони, і тоді інша сторона ніколи не зможе завершити. Щоб кожна партія мала кінець, програма грає за давнім правилом ігор цієї родини: &lt;b&gt;сторона, в якої після її 40-го ходу або будь-якого її подальшого ходу у власному домашньому куті ще стоїть шашка, програє.&lt;/b&gt; Ходи кожної сторони рахують від початку партії, а правило перевіряють після кожного ходу для тієї сторони, що його зробила, &amp;mdash; для вас, для комп’ютера і для вашого партнера в мережевій партії. Шашка, що повернулася додому після 40-го ходу, так само означає поразку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо це ви: &lt;i&gt;Ви залишили шашку в домашньому куті після свого 40-го ходу: ви програли.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо це комп’ютер: &lt;i&gt;Комп’ютер залишив шашку в домашньому куті після свого 40-го ходу: ви перемогли.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Якщо це ваш партнер: &lt;i&gt;Партнер залишив шашку в домашньому куті після свого 40-го ходу: ви перемогли.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Після цього партію закінчено; почніть нову в меню &lt;b&gt;Гра&lt;/b&gt;. Хід, який заповнює цільовий кут сторони, що ходила, як і завжди, оцінюється так, як описано вище.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Праворуч від дошки видно, скільки ходів ви зробили. Починаючи з 35-го ходу, поки ваші шашки ще залишаються вдома, попередження повідомляє, скільки їх і скільки ходів у вас лишилося, наприклад &lt;i&gt;2 шашки ще вдома: лишилося 5 ходів&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Правило діє від самого початку. &lt;b&gt;Налаштування &amp;gt; Правило домашнього кута&lt;/b&gt; вимикає його й знову вмикає, а програма запам’ятовує ваш вибір. Коли правило вимкнено, партія закінчується лише так, як описано вище, і тоді може тривати безкінечно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Початок партії&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Відкрийте меню &lt;b&gt;Гра&lt;/b&gt; і виберіть &lt;b&gt;Грати з комп’ютером&lt;/b&gt;, щоб грати проти програми, або &lt;b&gt;Запустити як сервер&lt;/b&gt; і &lt;b&gt;Під’єднатися до хоста&lt;/b&gt;, щоб грати з другом через мережу. Кожна з цих команд одразу починає нову партію з початкової позиції, хоч би в якому стані була попередня.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Щоб знову прочитати цю довідку, виберіть &lt;b&gt;Довідка &amp;gt; Правила гри&lt;/b&gt; або натисніть F1 у вікні гри.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Гра з комп’ютером</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Виберіть &lt;b&gt;Гра &amp;gt; Грати з комп’ютером&lt;/b&gt;. Шашки розставляються, і перший хід ваш.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Як зробити хід&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Візьміть шашку:&lt;/b&gt; клацніть одну зі своїх білих шашок. Вона засвітиться золотою облямівкою: це означає, що її вибрано.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Поставте її:&lt;/b&gt; клацніть клітинку, куди вона має піти. Якщо шашка може дістатися цієї порожньої клітинки кроком або ланцюжком стрибків, вона туди перейде.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Передумали? Клацніть вибрану шашку ще раз, щоб поставити її назад без ходу, і візьміть іншу. Поки шашку вибрано, клацання по інших ваших шашках нічого не роблять.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Поки шашку вибрано, вказівник показує, куди вона може піти: над клітинкою, до якої вона може дістатися, — стрілка, над клітинкою, до якої не може, — червоний знак «в’їзд заборонено».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Відповідь комп’ютера&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Щойно ви зробили хід, комп’ютер обмірковує відповідь. Тим часом вказівник набуває вигляду пісочного годинника, у рядку стану написано &lt;i&gt;Зачекайте, я думаю...&lt;/i&gt;, а вікно не реагує на клацання. Коли комп’ютер зробив хід, його шашка ковзає на нову клітинку, стрибок за стрибком уздовж ланцюжка, у рядку стану з’являється &lt;i&gt;Ваш хід...&lt;/i&gt;, і знову ваша черга. Клацання чи клавіша, поки шашка ще в дорозі, одразу ставлять її на місце, а потім діють як завжди.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Останній хід на дошці&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Клітинки останнього ходу позначено маленькими золотими кутиками: клітинку, з якої пішла шашка, кожну клітинку, на яку приземлявся ланцюжок стрибків, і клітинку, де шашка зупинилася. Позначки лишаються до наступного ходу. Такі самі позначки показують і ваші власні ходи, а в мережевій партії — ходи партнера.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Меню &lt;b&gt;Налаштування&lt;/b&gt; вмикає й вимикає і те, й інше: &lt;b&gt;Показувати останній хід&lt;/b&gt; — позначки, &lt;b&gt;Анімація ходів&lt;/b&gt; — ковзання шашки. Коли обидва пункти вимкнено, дошка має точнісінько такий вигляд, як завжди, а кожен хід з’являється одразу. Vantrel запам’ятовує обидва вибори до наступного разу.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Скасування ходів&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Хід &amp;gt; Скасувати хід&lt;/b&gt; (Ctrl+Z) скасовує ваш останній хід разом із відповіддю комп’ютера, і так знову й знову, аж до початкової позиції. Дошка, рядок стану й черга ходу стають такими, якими були тоді. Це працює й після кінця партії: партія триває з позиції перед вашим останнім ходом. &lt;b&gt;Хід &amp;gt; Повторити хід&lt;/b&gt; (Ctrl+Shift+Z) знову робить скасовані ходи, доки ви не зробите новий хід. Обидві команди недоступні, поки комп’ютер думає, до початку партії і в мережевій партії, де партнера не можна попросити забрати хід назад.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Хід &amp;gt; Підказка&lt;/b&gt; (або клавіша H на дошці) питає в рівня «майстер», який хід він зробив би на вашому місці. Обидві клітинки цього ходу позначаються зеленими кутиками, а підказку промовляють, наприклад &lt;i&gt;Підказка: з 4 3 на 4 5&lt;/i&gt;; програма читання екрана називає позначені клітинки зі словом &lt;i&gt;підказка&lt;/i&gt;. Більше нічого не змінюється, а ваше наступне клацання чи наступна клавіша прибирає позначки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Рівні&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Меню &lt;b&gt;Гра &amp;gt; Рівень&lt;/b&gt; визначає, наскільки далеко вперед дивиться комп’ютер:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Рівень&lt;/th&gt;&lt;th&gt;Дивиться вперед&lt;/th&gt;&lt;th&gt;Час на роздуми&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;новачок&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 3 ходи&lt;/td&gt;&lt;td&gt;мить&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;досвідчений&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 4 ходи&lt;/td&gt;&lt;td&gt;трохи довше&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;професіонал&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на 5 ходів&lt;/td&gt;&lt;td&gt;може тривати якийсь час&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;майстер&lt;/b&gt;&lt;/td&gt;&lt;td&gt;так далеко, як встигне за свій час&lt;/td&gt;&lt;td&gt;приблизно секунда, не більше&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;майстер&lt;/b&gt; — комп’ютер іншого штибу: він добре веде перегони, вчасно виводить шашки зі свого домашнього кута й завжди доводить партію до кінця. Поки він думає, вікно не завмирає: воно й далі малюється, меню відкриваються, а &lt;b&gt;Вихід&lt;/b&gt; спрацьовує одразу, проте дошка не приймає ходів, доки не з’явиться шашка комп’ютера. Якщо почати нову партію, поки він думає, він припиняє роздуми.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Програма починає з рівня &lt;b&gt;новачок&lt;/b&gt;. Новий рівень набирає сили з наступного ходу комп’ютера; партія при цьому не починається заново, тож рівень можна змінити посеред партії.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Ваша оцінка&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Після кожного ходу комп’ютера в правій частині рядка стану з’являється &lt;i&gt;Ваша оцінка:&lt;/i&gt; і число. Воно зважує, наскільки шашки кожної сторони просунулися до свого цільового кута. Нуль означає, що сили рівні, додатне число — що ваше становище краще, від’ємне — що попереду комп’ютер.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Гра через мережу</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Двоє гравців, кожен за своїм комп’ютером із Vantrel, можуть грати одне з одним через мережу.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Під’єднання&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Один гравець вибирає &lt;b&gt;Гра &amp;gt; Запустити як сервер&lt;/b&gt;. Поки програма чекає на партнера, у рядку стану написано &lt;i&gt;Чекаємо партнера...&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Інший гравець вибирає &lt;b&gt;Гра &amp;gt; Під’єднатися до хоста&lt;/b&gt;, вводить у поле, що з’явиться, IP-адресу комп’ютера-сервера (наприклад, 192.168.1.20) або його ім’я і натискає OK. У рядку стану з’являється &lt;i&gt;Під’єднання...&lt;/i&gt;, а потім &lt;i&gt;Під’єднано!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Коли партнер під’єднається, на сервері в рядку стану з’явиться &lt;i&gt;Партнер під’єднався!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Гра&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Кожен гравець бачить дошку зі свого боку, а його власні шашки — білі, у лівому нижньому куті. Першим ходить гравець на сервері. Ходи роблять мишею так само, як проти комп’ютера (див. &lt;i&gt;Гра з комп’ютером&lt;/i&gt;). Після вашого ходу вказівник набуває вигляду пісочного годинника, а в рядку стану написано &lt;i&gt;Чекаємо ходу суперника&lt;/i&gt;; коли надходить хід суперника, він з’являється на вашій дошці, а рядок стану повідомляє, що тепер ваш хід.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Кожен гравець дізнається результат партії після свого власного ходу (див. &lt;i&gt;Як грати у Vantrel&lt;/i&gt;). Правило домашнього кута перевіряється в обох: після вашого ходу — для ваших шашок, а коли надходить хід партнера — для його шашок. Обом гравцям варто грати з однаковим налаштуванням &lt;b&gt;Налаштування &amp;gt; Правило домашнього кута&lt;/b&gt;; щойно один із вас програв за цим правилом, партію закінчено, і ходів від іншого більше не приймають.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;З’єднання та брандмауери&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Мережева партія використовує два TCP-з’єднання:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Порт&lt;/th&gt;&lt;th&gt;Слухає&lt;/th&gt;&lt;th&gt;Під’єднується&lt;/th&gt;&lt;th&gt;Передає&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;сервер&lt;/td&gt;&lt;td&gt;клієнт&lt;/td&gt;&lt;td&gt;ходи гравця на сервері&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;клієнт&lt;/td&gt;&lt;td&gt;сервер, назад до комп’ютера клієнта&lt;/td&gt;&lt;td&gt;ходи гравця на клієнті&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Обидва порти мають бути відкриті в брандмауерах обох комп’ютерів в обох напрямках: порт 1024 — для вхідних з’єднань на комп’ютері сервера, порт 1025 — на комп’ютері клієнта. Сервер знаходить зворотний шлях до клієнта за іменем комп’ютера клієнта, тож комп’ютер сервера має вміти знайти адресу за цим іменем; у домашній чи офісній мережі зазвичай так і є.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Якщо з’єднання втрачено&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Якщо клієнт іде, сервер показує &lt;i&gt;З’єднання втрачено!&lt;/i&gt; і далі чекає: новий партнер може під’єднатися одразу. Якщо йде сервер, клієнт показує &lt;i&gt;З’єднання розірвано&lt;/i&gt;; щоб приєднатися до сервера, знову виберіть &lt;b&gt;Під’єднатися до хоста&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Рядок стану і вказівник</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Рядок стану&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Рядок унизу вікна має три частини:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Ліворуч:&lt;/b&gt; повідомлення про гру та з’єднання, наприклад &lt;i&gt;Ваш хід...&lt;/i&gt;, &lt;i&gt;Зачекайте, я думаю...&lt;/i&gt;, &lt;i&gt;Чекаємо ходу суперника&lt;/i&gt;, &lt;i&gt;Чекаємо партнера...&lt;/i&gt;, &lt;i&gt;Під’єднано!&lt;/i&gt;, а наприкінці партії — її результат.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Посередині:&lt;/b&gt; клітинка під вказівником — її стовпець, а за ним ряд, обидва рахують від лівого нижнього кута, як цифри на рамці дошки. Біля краю вікна можна побачити 0 або 9 — це не клітинки.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Праворуч:&lt;/b&gt; ваша оцінка після кожного ходу комп’ютера (див. &lt;i&gt;Гра з комп’ютером&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Вказівник&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Вказівник&lt;/th&gt;&lt;th&gt;Значення&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Стрілка&lt;/td&gt;&lt;td&gt;Можна клацати. Коли шашку вибрано: шашка може піти на цю клітинку.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Червоний знак «в’їзд заборонено»&lt;/td&gt;&lt;td&gt;Коли шашку вибрано: шашка не може дістатися цієї клітинки.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Пісочний годинник&lt;/td&gt;&lt;td&gt;Зачекайте: комп’ютер думає або ходить ваш суперник через мережу.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Поради, як перемогти</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Будуйте драбинки.&lt;/b&gt; Довгий ланцюжок стрибків може за один хід перенести шашку через пів дошки — куди швидше, ніж кроками. Ставте шашки вздовж рядів і стовпців через одну порожню клітинку, щоб задні могли перестрибувати через передні.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Позичайте шашки суперника.&lt;/b&gt; Чорні шашки — такі самі сходинки. Стрибки через шашки суперника нічим йому не шкодять, але й вам нічого не коштують.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Не залишайте відсталих.&lt;/b&gt; Партію виграно лише тоді, коли в цільовому куті стоять &lt;i&gt;усі&lt;/i&gt; дванадцять шашок. Одна шашка, покинута далеко позаду, біля якої нема через що стрибати, наприкінці може коштувати багатьох ходів.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Плануйте фініш.&lt;/b&gt; До останніх клітинок цільового кута дістатися найважче: коли більшість шашок уже на місці, стрибати майже нема через що. Спершу заповнюйте дальні клітинки кута й залишайте прохід для останніх шашок.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Стежте за оцінкою.&lt;/b&gt; У грі проти комп’ютера оцінка після кожного його ходу показує, чи працює ваш план.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Клавіатура і програма читання екрана</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Грати можна повністю без миші, а програма читання екрана, наприклад Orca, стежить за кожним ходом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Меню&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Пересування дошкою&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Коли вікно відкривається, фокус клавіатури стоїть на дошці (натисніть Tab, щоб повернути його туди). Синя рамка — курсор клавіатури — з’являється на клітинці, щойно ви натиснете клавішу на дошці.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Клавіша&lt;/th&gt;&lt;th&gt;Що робить&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Клавіші зі стрілками&lt;/td&gt;&lt;td&gt;Пересувають курсор на одну клітинку; біля краю дошки він зупиняється.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Перехід до стовпця 1 або до стовпця 8 у ряду курсора.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Пробіл або Enter&lt;/td&gt;&lt;td&gt;Те саме, що клацання клітинки під курсором: узяти свою шашку на цій клітинці, поставити її назад або перевести взяту шашку на цю клітинку.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Поставити взяту шашку назад.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Чотири цифри&lt;/td&gt;&lt;td&gt;Ввести хід повністю: стовпець і ряд вашої шашки, потім стовпець і ряд клітинки, куди вона йде. &lt;b&gt;4344&lt;/b&gt; переводить шашку зі стовпця 4, ряду 3 на стовпець 4, ряд 4. Backspace стирає цифру, Escape відкидає всі введені цифри.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Називає останній хід кожної сторони.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Перелічує клітинки всіх білих і всіх чорних шашок.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Читає рядок стану: чий хід і ваша оцінка.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Підказка: позначає й називає хід, який рівень «майстер» зробив би за вас.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Скасувати хід і повторити хід, як у меню &lt;b&gt;Хід&lt;/b&gt;; при цьому називаються ходи, які скасовано або зроблено знову, наприклад &lt;i&gt;Скасовано: з 4 3 на 4 4 і з 5 7 на 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Те, що повідомляють клавіші, з’являється праворуч від дошки, і його промовляє програма читання екрана. Введений хід, якого не можна зробити, нічого не змінює на дошці; повідомлення пояснює чому, наприклад &lt;i&gt;З 4 3 на 4 6 ходу немає&lt;/i&gt;, &lt;i&gt;Комп’ютер думає: зачекайте на його хід&lt;/i&gt; або &lt;i&gt;Зараз не ваш хід: чекаємо ходу партнера&lt;/i&gt;. Клацання на дошці знову ховає курсор клавіатури.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;З програмою читання екрана&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Дошка — це таблиця з 8 на 8 комірок. Ряди й стовпці пронумеровано як у грі: стовпець 1 — ліворуч, ряд 1 — ваш нижній ряд, тож рядок таблиці 3, стовпець 4 — це клітинка &lt;i&gt;4 3&lt;/i&gt;. Кожна комірка називається за своєю клітинкою і тим, що на ній стоїть: &lt;i&gt;4 3, біла шашка&lt;/i&gt;, &lt;i&gt;4 3, біла шашка, вибрана&lt;/i&gt;, &lt;i&gt;5 5, чорна шашка&lt;/i&gt; або &lt;i&gt;4 4, порожньо&lt;/i&gt;; поки ввімкнено &lt;b&gt;Показувати останній хід&lt;/b&gt;, до клітинки останнього ходу додається: &lt;i&gt;5 5, чорна шашка, останній хід&lt;/i&gt;. Курсор пересуває й фокус програми читання екрана, тож вона читає кожну клітинку, до якої ви дійшли, і повідомляє про кожну клітинку, що змінилася. Ваші ходи, відповіді комп’ютера й ходи партнера теж промовляються одразу, щойно їх зроблено, як і попередження про домашній кут — один раз після кожного вашого ходу.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Orca читає весь ряд дошки, коли курсор переходить на інший ряд. Щоб чути лише ту клітинку, на яку ви перейшли, виберіть у налаштуваннях Orca читання поточної комірки таблиці, а не всього рядка.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+Г відкриває меню &lt;b&gt;Гра&lt;/b&gt;, Alt+Х — меню &lt;b&gt;Хід&lt;/b&gt;, Alt+Н — меню &lt;b&gt;Налаштування&lt;/b&gt;, Alt+Д — меню &lt;b&gt;Довідка&lt;/b&gt;; підкреслена літера пункту вибирає цей пункт. Ctrl+N одразу виконує &lt;b&gt;Грати з комп’ютером&lt;/b&gt;, Ctrl+O відкриває збережену партію, Ctrl+S зберігає партію, Ctrl+Q закриває гру, Ctrl+Z скасовує ваш останній хід і відповідь комп’ютера, Ctrl+Shift+Z повторює їх, а F1 відкриває цю довідку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Збереження, відкриття й перегляд партій</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Партія проти комп’ютера ніколи не пропадає: після кожного ходу програма зберігає партію, і коли програму знову запускають після закриття або після збою, незакінчена партія повертається точнісінько такою, якою була, а в рядку стану написано &lt;i&gt;Партію відновлено: 12-й хід&lt;/i&gt;. Нова партія займає її місце; закінчена партія не повертається.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Файли партій&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Гра &amp;gt; Зберегти партію&lt;/b&gt; (Ctrl+S) записує партію у файл із розширенням &lt;b&gt;.vantrel&lt;/b&gt;, а &lt;b&gt;Гра &amp;gt; Відкрити партію&lt;/b&gt; (Ctrl+O) читає такий файл; &lt;b&gt;Гра &amp;gt; Недавні партії&lt;/b&gt; показує п’ять останніх. &lt;b&gt;Копіювати партію&lt;/b&gt; і &lt;b&gt;Вставити партію&lt;/b&gt; передають партію через буфер обміну як текст — для листа чи чату. Файловий менеджер відкриває файли .vantrel у грі.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Незакінчена партія проти комп’ютера триває з того місця, де її збережено, на її рівні й з її правилом домашнього кута, а «Скасувати хід» повертає вас аж до її першого ходу. Закінчена партія і мережева партія відкриваються лише для перегляду. Файл, який не є партією, або партію з ходом, якого не можна зробити, буде відхилено з повідомленням, де сказано, в якому рядку помилка і в чому вона; партія на дошці залишається такою, як була.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Файл&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Файл партії — це звичайний текст, який покаже будь-який редактор: кілька тегів, наприклад &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, далі пронумеровані ходи, далі результат (&lt;i&gt;1-0&lt;/i&gt; — перемогла сторона, що ходила першою, &lt;i&gt;0-1&lt;/i&gt; — друга, &lt;i&gt;1/2-1/2&lt;/i&gt; — нічия, &lt;i&gt;*&lt;/i&gt; — партію не закінчено). Клітинку записують двома цифрами, спочатку стовпець, потім ряд, так, як їх бачить сторона, що ходила першою; хід перелічує всі клітинки, через які проходить: &lt;i&gt;43-44&lt;/i&gt; — крок, &lt;i&gt;41-43-45&lt;/i&gt; — ланцюжок стрибків, &lt;i&gt;--&lt;/i&gt; — сторона не могла зробити хід. Наприклад: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Список ходів&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Налаштування &amp;gt; Показувати список ходів&lt;/b&gt; показує ходи партії праворуч від дошки; позицію, що зараз на дошці, виділено. Виберіть хід мишею або клавішами зі стрілками, щоб побачити дошку такою, якою вона була після нього. У партії проти комп’ютера можна продовжити гру з будь-якої позиції, де був ваш хід, ніби ви повернулися туди командою «Скасувати хід»; щоб повернутися до партії, виберіть останній хід. Програма читання екрана читає цей список, як будь-який інший.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>Комп’ютер думає: зачекайте на його хід</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Партію закінчено</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Зараз не ваш хід: чекаємо ходу партнера</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Партії ще немає: почніть її в меню «Гра»</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клітинка %1 порожня</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клітинка %1 порожня: візьміть білу шашку</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Клітинка %1 порожня: там немає вашої шашки</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чорна шашка</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чорна шашка: візьміть білу</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 чорна шашка: вона не ваша</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>Шашку на %1 уже взято: спершу поставте її</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>З %1 на %2 ходу немає</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Такої клітинки на дошці немає</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>Хід %1: стовпці й ряди — від 1 до 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>На %1 стоїть ваша шашка</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Ця партія лише для перегляду: щоб грати, почніть нову</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>Це попередня позиція: щоб грати далі, виберіть останній хід у списку ходів</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Під’єднання...</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Під’єднано!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>З’єднання розірвано</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Чекаємо партнера...</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Партнер під’єднався!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>З’єднання втрачено!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Дані передано клієнту</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Помилка закриття сокета</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Дані отримано</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Партнер: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Тепер ваш хід!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Тепер ваш хід!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>«%1» — некоректне ціле число</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Повідомлення про хід «%1» називає клітинку поза дошкою</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Повідомлення про хід «%1» надійшло, коли хід партнера не очікувався</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Повідомлення про хід «%1» не пересуває шашку партнера</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Повідомлення про хід «%1» ставить шашку на зайняту клітинку</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>Повідомлення про хід «%1» містить неможливий хід</translation>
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
        <translation>Вітаємо, ви перемогли!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Сьогодні ви перемогли!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>На жаль, ви програли...</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Сьогодні ви програли...</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>Партію зіграно внічию</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Ви залишили шашку в домашньому куті після свого %1 ходу: ви програли.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Комп’ютер залишив шашку в домашньому куті після свого %1 ходу: ви перемогли.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Партнер залишив шашку в домашньому куті після свого %1 ходу: ви перемогли.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Правило кута: поразка</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Правило кута: перемога</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Ваших ходів: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n шашка ще вдома</numerusform>
            <numerusform>%n шашки ще вдома</numerusform>
            <numerusform>%n шашок ще вдома</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>лишився %n хід</numerusform>
            <numerusform>лишилося %n ходи</numerusform>
            <numerusform>лишилося %n ходів</numerusform>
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
        <translation>файл не знайдено</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>це тека, а не запис партії</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>Не вдалося зберегти партію у файл %1: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Партії Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>Ходів у партії більше, ніж %1</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Значення Side — «%1»; допустимо лише White або Black</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Значення Level — «%1»; допустимо лише beginner, advanced, professional або master</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Партію проти комп’ютера завжди зберігають із Side, що дорівнює White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Рядок %1: хід %2 іде після кінця партії</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Рядок %1: хід %2 — пропуск, але ця сторона може ходити</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Рядок %1: хід %2 недопустимий для цієї сторони</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Рядок %1: хід %2 не йде від стрибка до стрибка</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>У записі вказано результат %1, але його ходи ведуть до %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>Файл більший за 1 МіБ</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Файл містить двійкові дані (байт %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>Файл — не текст у UTF-8 (байт %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Рядок %1: «%2» стоїть після позначки результату %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Рядок %1: коментар не закрито</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Рядок %1: тег не закрито</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Рядок %1: тег записують як [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Рядок %1: тег %2 вказано двічі</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Рядок %1: значення HomeCornerRule — «%2»; допустимо лише on або off</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Рядок %1: значення Result — «%2»; допустимо лише 1-0, 0-1, 1/2-1/2 або *</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Рядок %1: тег стоїть серед ходів; теги мають іти на початку</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Рядок %1: номер ходу %2 порушує порядок (наступний хід — %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Рядок %1: «%2» — не хід (ходи записують як 43-44 або 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Рядок %1: «%2» у ході «%3» — не клітинка дошки (стовпці й ряди — від 1 до 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Рядок %1: хід «%2» залишається на клітинці %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>У тегу Result вказано %1, але ходи закінчуються результатом %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>У файлі немає запису партії</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>Партія надто довга: після нового збереження файл був би більшим за 1 МіБ</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 на 8 клітинок: стовпці від 1 до 8 зліва направо, ряди від 1 до 8 знизу вгору</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>немає</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>з %1 на %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>біла шашка</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>чорна шашка</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, вибрана</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, останній хід</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, підказка</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Хід: з %1 на %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Введення ходу скасовано</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>ходу ще не було</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Ви: %1. Партнер: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Ви: %1. Комп’ютер: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>На дошці немає шашок</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Білі: %1. Чорні: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>Рядок стану порожній</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Клітинка</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Оцінка</translation>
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
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Версія      1.01 бета</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Малюнки, правила й код: команда Vantrel</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> створено для  Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>лист до Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Для тих, хто не боїться програти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Про програму Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Значок Vantrel: дошка в клітинку</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Закриває вікно «Про програму»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>&amp;Запустити як сервер</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>&amp;Під’єднатися до хоста</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>&amp;Грати з комп’ютером</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Рівень</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;новачок</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;досвідчений</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;професіонал</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;майстер</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Хід</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати хід</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;вторити хід</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Підказка</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Показувати останній хід</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Анімація ходів</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>П&amp;равило домашнього кута</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>П&amp;равила гри</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Під’єднання до сервера</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Зачекайте, я думаю...</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>Комп’ютер пропускає хід</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Ваш хід...</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Ваша оцінка: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Комп’ютер: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Підказка: у вас немає ходу</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Підказка: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Ви: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Чекаємо ходу суперника</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Скасовано: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Зберегти партію</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Відкрити партію</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>У буфері обміну немає партії</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Немає недавніх партій</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>В&amp;ідкрити партію...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавні партії</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>З&amp;берегти партію...</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>&amp;Копіювати партію</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Вст&amp;авити партію</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>Показувати &amp;список ходів</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Перегляд партії: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Партію відновлено: %1-й хід</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Партію відкрито: %1-й хід</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>Довідка %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Розділи довідки; вибраний розділ показано поруч зі списком</translation>
    </message>
</context>
</TS>
