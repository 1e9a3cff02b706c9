<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Can&apos;t change value while socket is active</source>
        <translation>Não é possível alterar o valor com o socket ativo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>No address specified</source>
        <translation>Nenhum endereço informado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Windows socket error: %1 (%2), on API &apos;%3&apos;</source>
        <extracomment>%1: the system&apos;s description of the error, %2: its number, %3: the failed call (connect, send ...)</extracomment>
        <translation>Erro de socket do Windows: %1 (%2), na API &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Asynchronous socket error %1</source>
        <extracomment>%1: the error&apos;s number</extracomment>
        <translation>Erro assíncrono de socket %1</translation>
    </message>
    <message>
        <source>Help file %1 is not valid</source>
        <translation>O arquivo de ajuda %1 não é válido</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to play Vantrel</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Como jogar Vantrel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vantrel is a race for two players on a board of 8&amp;nbsp;&amp;times;&amp;nbsp;8 squares. Each side has twelve pieces that start packed in its own corner. The first side to move all twelve pieces into the opposite corner wins. Nothing is ever captured: the game is won by speed and by clever use of the pieces that stand in the way.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Vantrel é uma corrida para dois jogadores num tabuleiro de 8&amp;nbsp;&amp;times;&amp;nbsp;8 casas. Cada lado tem doze peças, que começam agrupadas no seu próprio canto. Vence o lado que primeiro levar todas as doze peças para o canto oposto. Nada é capturado: a partida se ganha com rapidez e com o uso esperto das peças que estão no caminho.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;O tabuleiro&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always see the board from your own side. Your pieces are &lt;b&gt;white&lt;/b&gt; and start in the bottom left corner; your opponent&apos;s pieces are &lt;b&gt;black&lt;/b&gt; and start in the top right corner. Columns are numbered 1 to 8 from left to right and rows 1 to 8 from bottom to top, as printed on the board&apos;s frame.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Você sempre vê o tabuleiro do seu próprio lado. Suas peças são &lt;b&gt;brancas&lt;/b&gt; e começam no canto inferior esquerdo; as peças do seu adversário são &lt;b&gt;pretas&lt;/b&gt; e começam no canto superior direito. As colunas são numeradas de 1 a 8 da esquerda para a direita, e as linhas de 1 a 8 de baixo para cima, como está impresso na moldura do tabuleiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Corner&lt;/th&gt;&lt;th&gt;Squares&lt;/th&gt;&lt;th&gt;Role&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Canto&lt;/th&gt;&lt;th&gt;Casas&lt;/th&gt;&lt;th&gt;Função&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Bottom left&lt;/td&gt;&lt;td&gt;columns 1&amp;ndash;4, rows 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;your home corner; the target of the black pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Inferior esquerdo&lt;/td&gt;&lt;td&gt;colunas 1&amp;ndash;4, linhas 1&amp;ndash;3&lt;/td&gt;&lt;td&gt;seu canto de partida; o canto de chegada das peças pretas&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Top right&lt;/td&gt;&lt;td&gt;columns 5&amp;ndash;8, rows 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;your opponent&apos;s home corner; the target of your white pieces&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Superior direito&lt;/td&gt;&lt;td&gt;colunas 5&amp;ndash;8, linhas 6&amp;ndash;8&lt;/td&gt;&lt;td&gt;o canto de partida do seu adversário; o canto de chegada das suas peças brancas&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The two home corners are tinted slightly warmer than the rest of the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Os dois cantos de partida têm um tom um pouco mais quente que o resto do tabuleiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Como mover&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The players move in turn, one piece per turn. A piece moves in one of two ways:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Os jogadores jogam alternadamente, uma peça por vez. Uma peça se move de uma de duas maneiras:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A step:&lt;/b&gt; to a neighbouring empty square to the left, to the right, up or down. Pieces never move diagonally.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Um passo:&lt;/b&gt; para uma casa vazia vizinha, à esquerda, à direita, para cima ou para baixo. As peças nunca se movem na diagonal.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;A jump chain:&lt;/b&gt; the piece jumps over a neighbouring piece, straight along its row or column, onto the empty square directly behind it. From there it may jump again, and again, as long as there are pieces to jump over. The chain may turn at every square where it lands, and it may jump over &lt;i&gt;any&lt;/i&gt; piece, white or black. The jumped pieces stay where they are.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Uma cadeia de saltos:&lt;/b&gt; a peça salta sobre uma peça vizinha, em linha reta ao longo da sua linha ou coluna, para a casa vazia logo atrás dela. De lá ela pode saltar de novo, e de novo, enquanto houver peças para saltar. A cadeia pode mudar de direção em cada casa onde cai, e pode saltar sobre &lt;i&gt;qualquer&lt;/i&gt; peça, branca ou preta. As peças saltadas ficam onde estão.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A move is either one step or one jump chain, never a step and a jump together. You do not have to show the chain square by square: just pick the square where the piece should finish, and the program finds a chain that gets there. A jump chain may stop on any square it reaches.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Uma jogada é um passo ou uma cadeia de saltos, nunca um passo e um salto juntos. Você não precisa mostrar a cadeia casa por casa: basta escolher a casa onde a peça deve terminar, e o programa encontra uma cadeia que chegue lá. Uma cadeia de saltos pode parar em qualquer casa que alcance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The end of the game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;O fim da partida&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A side has finished when all twelve of its pieces stand in its target corner. One piece left behind, or one piece of the other side still standing in the corner, is enough to keep the corner from counting as filled.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Um lado terminou quando todas as suas doze peças estão no seu canto de chegada. Uma peça deixada para trás, ou uma peça do outro lado ainda parada no canto, basta para que o canto não conte como preenchido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program checks the corners after each of your own moves:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O programa verifica os cantos depois de cada jogada sua:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your move fills your target corner, you have won: &lt;i&gt;Congratulation, You are Winner!!&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se a sua jogada preenche o seu canto de chegada, você venceu: &lt;i&gt;Parabéns, você venceu!&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent filled its target corner with its last move, you learn it after your next move: &lt;i&gt;Unfortunately, You are Loser...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se o seu adversário preencheu o canto de chegada dele com a última jogada, você fica sabendo depois da sua próxima jogada: &lt;i&gt;Que pena, você perdeu...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If your opponent has filled its corner and your next move fills yours too, the game is drawn: &lt;i&gt;The Game ends in Draw...&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se o seu adversário preencheu o canto dele e a sua próxima jogada também preenche o seu, a partida termina empatada: &lt;i&gt;Partida empatada...&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;So when the other side gets home first, you still have one last move to draw level.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Assim, quando o outro lado chega primeiro, você ainda tem uma última jogada para empatar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The home-corner rule&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;A regra do canto de partida&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A piece that never leaves its home corner stands in the other side&apos;s target corner, and then the other side can never finish. So that every game ends, the program plays by the old rule of this family of games: &lt;b&gt;a side that still has a piece in its own home corner after its 40th move, or after any later move of its own, loses.&lt;/b&gt; Each side&apos;s moves are counted from the start of the game, and the rule is checked after every move for the side that made it &amp;mdash; for you, for the computer and for your partner in a network game. A piece that goes back home after the 40th move loses just the same.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Uma peça que nunca sai do seu canto de partida fica no canto de chegada do outro lado, e então o outro lado nunca consegue terminar. Para que toda partida tenha fim, o programa segue a antiga regra desta família de jogos: &lt;b&gt;um lado que ainda tiver uma peça no seu próprio canto de partida depois da sua 40ª jogada, ou depois de qualquer jogada sua posterior, perde.&lt;/b&gt; As jogadas de cada lado são contadas desde o início da partida, e a regra é verificada após cada jogada para o lado que a fez &amp;mdash; para você, para o computador e para o seu oponente numa partida em rede. Uma peça que volta ao canto de partida depois da 40ª jogada também faz perder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is you: &lt;i&gt;You left a piece in your home corner after your 40th move: you lose.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se for você: &lt;i&gt;Você deixou uma peça no seu canto de partida após a sua 40ª jogada: você perdeu.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is the computer: &lt;i&gt;The computer left a piece in its home corner after its 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se for o computador: &lt;i&gt;O computador deixou uma peça no próprio canto de partida após a 40ª jogada dele: você venceu.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;If it is your partner: &lt;i&gt;Your partner left a piece in their home corner after their 40th move: you win.&lt;/i&gt;&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Se for o seu oponente: &lt;i&gt;Seu oponente deixou uma peça no próprio canto de partida após a 40ª jogada dele: você venceu.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game is then over; choose a new game from the &lt;b&gt;Game&lt;/b&gt; menu. A move that fills the mover&apos;s target corner is judged as above, as always.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;A partida então termina; escolha uma nova partida no menu &lt;b&gt;Jogo&lt;/b&gt;. Uma jogada que preenche o canto de chegada de quem a fez é julgada como acima, como sempre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To the right of the board you see how many moves you have made. From your 35th move on, while pieces of yours are still at home, a warning tells you how many and how many moves you have left, for example &lt;i&gt;2 pieces still at home: 5 moves left&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;À direita do tabuleiro você vê quantas jogadas já fez. A partir da sua 35ª jogada, enquanto ainda houver peças suas em casa, um aviso mostra quantas são e quantas jogadas lhe restam, por exemplo &lt;i&gt;2 peças ainda em casa: restam 5 jogadas&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rule is on from the start. &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt; switches it off and on again, and the program remembers your choice. With the rule off, the game ends only as described above, and a game can then go on for ever.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;A regra vem ligada desde o início. &lt;b&gt;Configurações &amp;gt; Regra do canto de partida&lt;/b&gt; a desliga e liga de novo, e o programa lembra a sua escolha. Com a regra desligada, a partida só termina como descrito acima, e pode então continuar para sempre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Starting a game&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Começando uma partida&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open the &lt;b&gt;Game&lt;/b&gt; menu and choose &lt;b&gt;Play with Computer&lt;/b&gt; to play against the program, or &lt;b&gt;Start as Server&lt;/b&gt; and &lt;b&gt;Connect to Host&lt;/b&gt; to play a friend over a network. Each of these commands starts a new game from the starting position at once, whatever state the previous game was in.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Abra o menu &lt;b&gt;Jogo&lt;/b&gt; e escolha &lt;b&gt;Jogar contra o computador&lt;/b&gt; para jogar contra o programa, ou &lt;b&gt;Iniciar como servidor&lt;/b&gt; e &lt;b&gt;Conectar ao host&lt;/b&gt; para jogar com um amigo pela rede. Cada um desses comandos começa na hora uma nova partida na posição inicial, qualquer que seja o estado da partida anterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To read this help again, choose &lt;b&gt;Help &amp;gt; Rulezz of this Game&lt;/b&gt;, or press F1 in the game window.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Para ler esta ajuda de novo, escolha &lt;b&gt;Ajuda &amp;gt; Regras do jogo&lt;/b&gt; ou pressione F1 na janela do jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing the computer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jogando contra o computador</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose &lt;b&gt;Game &amp;gt; Play with Computer&lt;/b&gt;. The board is set up and you move first.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Escolha &lt;b&gt;Jogo &amp;gt; Jogar contra o computador&lt;/b&gt;. O tabuleiro é arrumado e você joga primeiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Making a move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Fazendo uma jogada&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Pick up a piece:&lt;/b&gt; click one of your white pieces. It lights up with a golden rim to show that it is selected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Pegue uma peça:&lt;/b&gt; clique numa das suas peças brancas. Ela se acende com uma borda dourada para mostrar que está selecionada.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Put it down:&lt;/b&gt; click the square where it should go. If the piece can reach that empty square by a step or a jump chain, it moves there.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Solte a peça:&lt;/b&gt; clique na casa para onde ela deve ir. Se a peça puder chegar a essa casa vazia com um passo ou uma cadeia de saltos, ela se move para lá.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Changed your mind? Click the selected piece again to put it back down unmoved, then pick up another one. While a piece is selected, clicks on your other pieces are ignored.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Mudou de ideia? Clique de novo na peça selecionada para soltá-la sem movê-la e depois pegue outra. Enquanto uma peça está selecionada, cliques nas suas outras peças são ignorados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;While a piece is selected the pointer tells you where it may go: the arrow over a square it can reach, the red no-entry sign over a square it cannot.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Enquanto uma peça está selecionada, o ponteiro mostra para onde ela pode ir: a seta sobre uma casa que ela alcança, o sinal vermelho de proibido sobre uma casa que ela não alcança.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The computer&apos;s reply&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;A resposta do computador&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;As soon as you have moved, the computer thinks about its answer. Meanwhile the pointer shows an hourglass, the status bar reads &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, and the window does not react to clicks. When it has moved, its piece slides to its new square, hop by hop along its jump chain, the status bar reads &lt;i&gt;Your move....&lt;/i&gt; and it is your turn again. A click or a key while the piece is still on its way puts it on its square at once and then does what it always does.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Assim que você joga, o computador pensa na resposta. Enquanto isso o ponteiro mostra uma ampulheta, a barra de status mostra &lt;i&gt;Aguarde... estou pensando&lt;/i&gt; e a janela não reage a cliques. Quando ele joga, a peça dele desliza até a nova casa, salto a salto ao longo da cadeia, a barra de status mostra &lt;i&gt;Sua vez...&lt;/i&gt; e é a sua vez de novo. Um clique ou uma tecla enquanto a peça ainda está a caminho a coloca na casa na hora e depois faz o que sempre faz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Seeing the last move&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Vendo a última jogada&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The squares of the last move carry small golden brackets in their corners: the square the piece left, every square a jump chain landed on, and the square where it stopped. They stay until the next move. The same marks show your own moves and, in a network game, your partner&apos;s.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;As casas da última jogada levam pequenos colchetes dourados nos cantos: a casa que a peça deixou, cada casa onde uma cadeia de saltos caiu e a casa onde ela parou. Eles ficam até a próxima jogada. As mesmas marcas mostram as suas próprias jogadas e, numa partida em rede, as do seu oponente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;Settings&lt;/b&gt; menu switches both on and off: &lt;b&gt;Show Last Move&lt;/b&gt; for the marks and &lt;b&gt;Animate Moves&lt;/b&gt; for the sliding piece. With both off the board looks exactly as it always has, and every move appears at once. Vantrel remembers the two choices for the next time.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O menu &lt;b&gt;Configurações&lt;/b&gt; liga e desliga as duas coisas: &lt;b&gt;Mostrar última jogada&lt;/b&gt; para as marcas e &lt;b&gt;Animar jogadas&lt;/b&gt; para a peça deslizando. Com as duas desligadas, o tabuleiro fica exatamente como sempre foi, e cada jogada aparece na hora. O Vantrel lembra as duas escolhas para a próxima vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Taking moves back&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Voltando jogadas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Undo&lt;/b&gt; (Ctrl+Z) takes back your last move together with the computer&apos;s reply, and again and again back to the starting position. The board, the status bar and the turn are as they were then. It also works after the end of a game: the game goes on from the position before your last move. &lt;b&gt;Move &amp;gt; Redo&lt;/b&gt; (Ctrl+Shift+Z) plays the taken-back moves again, until you make a new move. Both are greyed out while the computer thinks, before a game has started and in network games, where a partner cannot be asked to take a move back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Jogada &amp;gt; Desfazer&lt;/b&gt; (Ctrl+Z) volta a sua última jogada junto com a resposta do computador, e de novo e de novo, até a posição inicial. O tabuleiro, a barra de status e a vez ficam como estavam então. Também funciona depois do fim de uma partida: a partida continua da posição anterior à sua última jogada. &lt;b&gt;Jogada &amp;gt; Refazer&lt;/b&gt; (Ctrl+Shift+Z) joga de novo as jogadas voltadas, até você fazer uma jogada nova. Os dois ficam acinzentados enquanto o computador pensa, antes de uma partida começar e em partidas em rede, em que não se pode pedir ao oponente que volte uma jogada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Move &amp;gt; Hint&lt;/b&gt; (or the H key on the board) asks the master level which move it would make in your place. Its two squares are marked with green corners, and the hint is said, for example &lt;i&gt;Hint: 4 3 to 4 5&lt;/i&gt;; a screen reader names the marked squares with &lt;i&gt;hint&lt;/i&gt;. Nothing else changes, and your next click or key takes the marks away.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Jogada &amp;gt; Dica&lt;/b&gt; (ou a tecla H no tabuleiro) pergunta ao nível mestre que jogada ele faria no seu lugar. As duas casas dessa jogada são marcadas com cantos verdes, e a dica é dita, por exemplo &lt;i&gt;Dica: 4 3 para 4 5&lt;/i&gt;; um leitor de tela nomeia as casas marcadas com &lt;i&gt;dica&lt;/i&gt;. Nada mais muda, e o seu próximo clique ou tecla tira as marcas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Levels&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Níveis&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu &lt;b&gt;Game &amp;gt; level&lt;/b&gt; sets how far ahead the computer looks:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O menu &lt;b&gt;Jogo &amp;gt; Nível&lt;/b&gt; define até onde o computador olha adiante:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Level&lt;/th&gt;&lt;th&gt;Looks ahead&lt;/th&gt;&lt;th&gt;Thinking time&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Nível&lt;/th&gt;&lt;th&gt;Olha adiante&lt;/th&gt;&lt;th&gt;Tempo para pensar&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;beginner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 moves&lt;/td&gt;&lt;td&gt;a moment&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Iniciante&lt;/b&gt;&lt;/td&gt;&lt;td&gt;3 jogadas&lt;/td&gt;&lt;td&gt;um instante&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;advanced&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 moves&lt;/td&gt;&lt;td&gt;a little longer&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Avançado&lt;/b&gt;&lt;/td&gt;&lt;td&gt;4 jogadas&lt;/td&gt;&lt;td&gt;um pouco mais&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;professional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 moves&lt;/td&gt;&lt;td&gt;can take a while&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Profissional&lt;/b&gt;&lt;/td&gt;&lt;td&gt;5 jogadas&lt;/td&gt;&lt;td&gt;pode demorar um pouco&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;master&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as far as it can in its time&lt;/td&gt;&lt;td&gt;at most about a second&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mestre&lt;/b&gt;&lt;/td&gt;&lt;td&gt;o mais longe que conseguir no seu tempo&lt;/td&gt;&lt;td&gt;no máximo cerca de um segundo&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;master&lt;/b&gt; is a computer of a different kind: it plays the race well, takes its pieces out of its home corner in good time and always finishes its game. While it thinks, the window stays alive: it keeps drawing, its menus open and &lt;b&gt;Exit&lt;/b&gt; works at once, but the board takes no move until the computer&apos;s piece has appeared. Starting a new game while it thinks stops its thinking.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Mestre&lt;/b&gt; é um computador de outro tipo: joga bem a corrida, tira as peças do seu canto de partida a tempo e sempre termina a partida. Enquanto ele pensa, a janela continua viva: continua desenhando, os menus abrem e &lt;b&gt;Sair&lt;/b&gt; funciona na hora, mas o tabuleiro não aceita jogadas até a peça do computador aparecer. Começar uma nova partida enquanto ele pensa interrompe o raciocínio dele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The program starts at &lt;b&gt;beginner&lt;/b&gt;. A new level takes effect at the computer&apos;s next move; it does not restart the game, so you may change it in the middle of a game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O programa começa no nível &lt;b&gt;Iniciante&lt;/b&gt;. Um novo nível vale a partir da próxima jogada do computador; ele não reinicia a partida, então você pode mudá-lo no meio de uma partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Your rating&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Sua avaliação&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;After each computer move the right-hand part of the status bar shows &lt;i&gt;Your Rating is=&lt;/i&gt; followed by a number. It weighs how far each side&apos;s pieces have come towards their target corner. Zero means the game is level, a positive number means you stand better, and a negative number means the computer is ahead.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Depois de cada jogada do computador, a parte direita da barra de status mostra &lt;i&gt;Sua avaliação:&lt;/i&gt; seguido de um número. Ele pesa o quanto as peças de cada lado já avançaram rumo ao seu canto de chegada. Zero significa partida equilibrada, um número positivo significa que você está melhor, e um número negativo, que o computador está na frente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing over a network</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jogando em rede</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two players, each at a computer running Vantrel, can play each other over a network.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Dois jogadores, cada um num computador com o Vantrel, podem jogar um contra o outro pela rede.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connecting&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Conectando&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;One player chooses &lt;b&gt;Game &amp;gt; Start as Server&lt;/b&gt;. The status bar shows &lt;i&gt;Listen....&lt;/i&gt; while the program waits for a partner.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;Um jogador escolhe &lt;b&gt;Jogo &amp;gt; Iniciar como servidor&lt;/b&gt;. A barra de status mostra &lt;i&gt;Aguardando conexão...&lt;/i&gt; enquanto o programa espera um oponente.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;The other player chooses &lt;b&gt;Game &amp;gt; Connect to Host&lt;/b&gt;, types the server computer&apos;s IP address (for example 192.168.1.20) or its host name into the box that appears, and presses OK. The status bar shows &lt;i&gt;Connecting....&lt;/i&gt; and then &lt;i&gt;Connected!!&lt;/i&gt;.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;O outro jogador escolhe &lt;b&gt;Jogo &amp;gt; Conectar ao host&lt;/b&gt;, digita o endereço IP do computador servidor (por exemplo 192.168.1.20) ou o nome do host na caixa que aparece e pressiona OK. A barra de status mostra &lt;i&gt;Conectando...&lt;/i&gt; e depois &lt;i&gt;Conectado!&lt;/i&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;On the server, the status bar shows &lt;i&gt;We Have a Partner !!!&lt;/i&gt; when the partner has connected.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;No servidor, a barra de status mostra &lt;i&gt;Temos um oponente!&lt;/i&gt; quando o oponente se conecta.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Jogando&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player sees the board from his own side, with his own pieces white in the bottom left corner. The server&apos;s player moves first. Moves are made with the mouse just as against the computer (see &lt;i&gt;Playing the computer&lt;/i&gt;). After your move the pointer shows an hourglass and the status bar reads &lt;i&gt;Waiting for oponent move&lt;/i&gt;; when your opponent&apos;s move arrives it appears on your board and the status bar tells you it is your move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Cada jogador vê o tabuleiro do seu próprio lado, com as suas peças brancas no canto inferior esquerdo. O jogador do servidor joga primeiro. As jogadas são feitas com o mouse, como contra o computador (veja &lt;i&gt;Jogando contra o computador&lt;/i&gt;). Depois da sua jogada, o ponteiro mostra uma ampulheta e a barra de status mostra &lt;i&gt;Aguardando o oponente&lt;/i&gt;; quando a jogada do seu oponente chega, ela aparece no seu tabuleiro e a barra de status avisa que é a sua vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each player is told the result of the game after his own move (see &lt;i&gt;How to play Vantrel&lt;/i&gt;). The home-corner rule is checked on both sides: after your own move for your pieces, and when your partner&apos;s move arrives for your partner&apos;s pieces. Both players should play with the same setting of &lt;b&gt;Settings &amp;gt; Home Corner Rule&lt;/b&gt;; once one of you has lost by it, the game is over and no further move is taken from the other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Cada jogador fica sabendo o resultado da partida depois da sua própria jogada (veja &lt;i&gt;Como jogar Vantrel&lt;/i&gt;). A regra do canto de partida é verificada dos dois lados: depois da sua própria jogada para as suas peças, e quando chega a jogada do seu oponente para as peças dele. Os dois jogadores devem jogar com a mesma opção em &lt;b&gt;Configurações &amp;gt; Regra do canto de partida&lt;/b&gt;; assim que um de vocês perder por ela, a partida termina e nenhuma outra jogada é aceita do outro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Connections and firewalls&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Conexões e firewalls&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A network game uses two TCP connections:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Uma partida em rede usa duas conexões TCP:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Port&lt;/th&gt;&lt;th&gt;Listens&lt;/th&gt;&lt;th&gt;Connects&lt;/th&gt;&lt;th&gt;Carries&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Porta&lt;/th&gt;&lt;th&gt;Escuta&lt;/th&gt;&lt;th&gt;Conecta&lt;/th&gt;&lt;th&gt;Transmite&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;the server&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1024&lt;/td&gt;&lt;td&gt;o servidor&lt;/td&gt;&lt;td&gt;o cliente&lt;/td&gt;&lt;td&gt;as jogadas do jogador do servidor&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;the client&lt;/td&gt;&lt;td&gt;the server, back to the client&apos;s computer&lt;/td&gt;&lt;td&gt;the client player&apos;s moves&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;1025&lt;/td&gt;&lt;td&gt;o cliente&lt;/td&gt;&lt;td&gt;o servidor, de volta ao computador do cliente&lt;/td&gt;&lt;td&gt;as jogadas do jogador do cliente&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both ports must be open in the firewalls of both computers, in both directions: port 1024 for incoming connections on the server&apos;s computer and port 1025 on the client&apos;s computer. The server finds its way back to the client by the client computer&apos;s name, so the server&apos;s computer must be able to look that name up; on a home or office network this is usually the case.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;As duas portas precisam estar abertas nos firewalls dos dois computadores, nas duas direções: a porta 1024 para conexões de entrada no computador do servidor e a porta 1025 no computador do cliente. O servidor encontra o caminho de volta ao cliente pelo nome do computador do cliente, então o computador do servidor precisa conseguir resolver esse nome; numa rede doméstica ou de escritório isso normalmente funciona.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;When a connection is lost&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Quando uma conexão cai&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If the client leaves, the server shows &lt;i&gt;We lost Connection!!&lt;/i&gt; and goes on listening: a new partner can connect at once. If the server leaves, the client shows &lt;i&gt;Disconnect&lt;/i&gt;; choose &lt;b&gt;Connect to Host&lt;/b&gt; again to join a server.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Se o cliente sai, o servidor mostra &lt;i&gt;Conexão perdida!&lt;/i&gt; e continua escutando: um novo oponente pode se conectar na hora. Se o servidor sai, o cliente mostra &lt;i&gt;Desconectado&lt;/i&gt;; escolha &lt;b&gt;Conectar ao host&lt;/b&gt; de novo para entrar num servidor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The status bar and the pointer</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>A barra de status e o ponteiro</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The status bar&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;A barra de status&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The bar at the bottom of the window has three parts:&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;A barra na parte de baixo da janela tem três partes:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Left:&lt;/b&gt; messages about the game and the connection, such as &lt;i&gt;Your move....&lt;/i&gt;, &lt;i&gt;Waiting please ....i am thinking&lt;/i&gt;, &lt;i&gt;Waiting for oponent move&lt;/i&gt;, &lt;i&gt;Listen....&lt;/i&gt;, &lt;i&gt;Connected!!&lt;/i&gt; and the result at the end of a game.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Esquerda:&lt;/b&gt; mensagens sobre a partida e a conexão, como &lt;i&gt;Sua vez...&lt;/i&gt;, &lt;i&gt;Aguarde... estou pensando&lt;/i&gt;, &lt;i&gt;Aguardando o oponente&lt;/i&gt;, &lt;i&gt;Aguardando conexão...&lt;/i&gt;, &lt;i&gt;Conectado!&lt;/i&gt; e o resultado no fim de uma partida.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Middle:&lt;/b&gt; the square under the pointer, as its column followed by its row, both counted from the bottom left corner like the numbers on the board&apos;s frame. Near the edge of the window you may see 0 or 9, which are not squares.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Meio:&lt;/b&gt; a casa sob o ponteiro, como a sua coluna seguida da sua linha, ambas contadas a partir do canto inferior esquerdo, como os números na moldura do tabuleiro. Perto da borda da janela você pode ver 0 ou 9, que não são casas.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Right:&lt;/b&gt; your rating after each computer move (see &lt;i&gt;Playing the computer&lt;/i&gt;).&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Direita:&lt;/b&gt; a sua avaliação depois de cada jogada do computador (veja &lt;i&gt;Jogando contra o computador&lt;/i&gt;).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The pointer&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;O ponteiro&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Pointer&lt;/th&gt;&lt;th&gt;Meaning&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Ponteiro&lt;/th&gt;&lt;th&gt;Significado&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow&lt;/td&gt;&lt;td&gt;Ready for your click. While a piece is selected: the piece can go to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Seta&lt;/td&gt;&lt;td&gt;Pronto para o seu clique. Com uma peça selecionada: a peça pode ir para esta casa.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Red no-entry sign&lt;/td&gt;&lt;td&gt;While a piece is selected: the piece cannot reach this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Sinal vermelho de proibido&lt;/td&gt;&lt;td&gt;Com uma peça selecionada: a peça não alcança esta casa.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Hourglass&lt;/td&gt;&lt;td&gt;Please wait: the computer is thinking, or your network opponent is to move.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ampulheta&lt;/td&gt;&lt;td&gt;Aguarde: o computador está pensando, ou é a vez do seu oponente na rede.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Hints for winning</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Dicas para vencer</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Build ladders.&lt;/b&gt; A long jump chain can carry a piece across half the board in one move, far faster than steps. Leave your pieces one empty square apart along rows and columns so that the pieces behind can jump over the ones in front.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Monte escadas.&lt;/b&gt; Uma cadeia de saltos longa pode levar uma peça por meio tabuleiro numa só jogada, muito mais rápido que passos. Deixe as suas peças a uma casa vazia de distância ao longo das linhas e colunas, para que as peças de trás possam saltar sobre as da frente.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Borrow your opponent&apos;s pieces.&lt;/b&gt; Black pieces are stepping stones too. A chain that hops over the enemy&apos;s pieces costs your opponent nothing, but it costs you nothing either.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Use as peças do adversário.&lt;/b&gt; As peças pretas também servem de degrau. Uma cadeia que salta sobre as peças do adversário não custa nada a ele, mas também não custa nada a você.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Do not leave stragglers.&lt;/b&gt; The game is only won when &lt;i&gt;all&lt;/i&gt; twelve pieces are home. One piece left far behind, with nothing nearby to jump over, can cost many moves at the end.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Não deixe peças para trás.&lt;/b&gt; A partida só é ganha quando &lt;i&gt;todas&lt;/i&gt; as doze peças estão no canto de chegada. Uma peça esquecida lá atrás, sem nada por perto para saltar, pode custar muitas jogadas no final.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plan the finish.&lt;/b&gt; The last squares of the target corner are the hardest to reach, because there is little left to jump over once most pieces are home. Fill the far squares of the corner first and keep a way in open for the last pieces.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Planeje o final.&lt;/b&gt; As últimas casas do canto de chegada são as mais difíceis de alcançar, porque sobra pouco para saltar quando a maioria das peças já chegou. Preencha primeiro as casas mais distantes do canto e deixe um caminho livre para as últimas peças.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Watch the rating.&lt;/b&gt; Against the computer, the rating after each of its moves shows whether your plan is working.&lt;/li&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;li&gt;&lt;b&gt;Fique de olho na avaliação.&lt;/b&gt; Contra o computador, a avaliação depois de cada jogada dele mostra se o seu plano está funcionando.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard and a screen reader</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Jogando com o teclado e um leitor de tela</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every part of the game can be played without a mouse, and a screen reader such as Orca follows every move.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Todas as partes do jogo podem ser jogadas sem mouse, e um leitor de tela como o Orca acompanha cada jogada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The menus&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Os menus&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving over the board&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Movendo-se pelo tabuleiro&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board has the keyboard focus when the window opens (press Tab to bring it back). A blue frame, the keyboard cursor, appears on a square as soon as you press a key on the board.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O tabuleiro tem o foco do teclado quando a janela abre (pressione Tab para devolvê-lo a ele). Uma moldura azul, o cursor do teclado, aparece numa casa assim que você pressiona uma tecla no tabuleiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;th&gt;Tecla&lt;/th&gt;&lt;th&gt;O que faz&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;Move the cursor one square; it stops at the edge of the board.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Setas&lt;/td&gt;&lt;td&gt;Movem o cursor uma casa; ele para na borda do tabuleiro.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Jump to column 1 or column 8 of the cursor&apos;s row.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;Vão para a coluna 1 ou a coluna 8 da linha do cursor.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Space or Enter&lt;/td&gt;&lt;td&gt;Exactly what a click on the cursor&apos;s square does: pick up your piece there, put it down again, or move the picked-up piece to this square.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Espaço ou Enter&lt;/td&gt;&lt;td&gt;Exatamente o que um clique na casa do cursor faz: pega a sua peça ali, solta-a de novo ou move a peça pega para esta casa.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Put the picked-up piece down again.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Escape&lt;/td&gt;&lt;td&gt;Solta de novo a peça pega.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Four digits&lt;/td&gt;&lt;td&gt;Type a whole move: column and row of your piece, then column and row of the square it goes to. &lt;b&gt;4344&lt;/b&gt; moves the piece on column 4, row 3 to column 4, row 4. Backspace takes back a digit, Escape forgets them.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Quatro algarismos&lt;/td&gt;&lt;td&gt;Digitam uma jogada inteira: coluna e linha da sua peça, depois coluna e linha da casa para onde ela vai. &lt;b&gt;4344&lt;/b&gt; move a peça da coluna 4, linha 3 para a coluna 4, linha 4. Backspace apaga um algarismo, Escape descarta todos.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Tells the last move of each side.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;L&lt;/td&gt;&lt;td&gt;Diz a última jogada de cada lado.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lists the squares of all white and all black pieces.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;P&lt;/td&gt;&lt;td&gt;Lista as casas de todas as peças brancas e de todas as pretas.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Reads the status bar: whose turn it is and your rating.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;S&lt;/td&gt;&lt;td&gt;Lê a barra de status: de quem é a vez e a sua avaliação.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;A hint: marks and says the move the master level would make for you.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Uma dica: marca e diz a jogada que o nível mestre faria por você.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Undo and Redo, as in the &lt;b&gt;Move&lt;/b&gt; menu; each says which moves it took back or played again, such as &lt;i&gt;Undone: 4 3 to 4 4 and 5 7 to 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;Desfazer e Refazer, como no menu &lt;b&gt;Jogada&lt;/b&gt;; cada um diz quais jogadas voltou ou jogou de novo, como &lt;i&gt;Desfeito: 4 3 para 4 4 e 5 7 para 5 5&lt;/i&gt;.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What the keys tell you appears to the right of the board and is spoken by a screen reader. A typed move that cannot be made changes nothing on the board; the message says why, for example &lt;i&gt;4 3 cannot reach 4 6&lt;/i&gt;, &lt;i&gt;The computer is thinking: wait for its move&lt;/i&gt; or &lt;i&gt;Not your turn: waiting for your partner&apos;s move&lt;/i&gt;. A click on the board hides the keyboard cursor again.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O que as teclas dizem aparece à direita do tabuleiro e é falado por um leitor de tela. Uma jogada digitada que não pode ser feita não muda nada no tabuleiro; a mensagem diz por quê, por exemplo &lt;i&gt;4 3 não alcança 4 6&lt;/i&gt;, &lt;i&gt;O computador está pensando: aguarde a jogada dele&lt;/i&gt; ou &lt;i&gt;Não é sua vez: aguardando a jogada do oponente&lt;/i&gt;. Um clique no tabuleiro esconde de novo o cursor do teclado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;With a screen reader&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Com um leitor de tela&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The board is a table of 8 by 8 cells. Rows and columns are numbered as in the game: column 1 is on the left, row 1 is your own bottom row, so table row 3, column 4 is the square &lt;i&gt;4 3&lt;/i&gt;. Each cell is named after its square and what stands on it: &lt;i&gt;4 3, white piece&lt;/i&gt;, &lt;i&gt;4 3, white piece, selected&lt;/i&gt;, &lt;i&gt;5 5, black piece&lt;/i&gt; or &lt;i&gt;4 4, empty&lt;/i&gt;; while &lt;b&gt;Show Last Move&lt;/b&gt; is on, a square of the last move adds so: &lt;i&gt;5 5, black piece, last move&lt;/i&gt;. Moving the cursor moves the screen reader&apos;s focus, so it reads each square you reach, and it hears each square that changes. Your moves, the computer&apos;s replies and your partner&apos;s moves are also spoken as they happen, and so is the home-corner warning, once after each of your moves.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O tabuleiro é uma tabela de 8 por 8 células. Linhas e colunas são numeradas como no jogo: a coluna 1 fica à esquerda, a linha 1 é a sua própria linha de baixo, então a linha 3, coluna 4 da tabela é a casa &lt;i&gt;4 3&lt;/i&gt;. Cada célula recebe o nome da sua casa e do que está nela: &lt;i&gt;4 3, peça branca&lt;/i&gt;, &lt;i&gt;4 3, peça branca, selecionada&lt;/i&gt;, &lt;i&gt;5 5, peça preta&lt;/i&gt; ou &lt;i&gt;4 4, vazia&lt;/i&gt;; enquanto &lt;b&gt;Mostrar última jogada&lt;/b&gt; estiver ligado, uma casa da última jogada acrescenta isso: &lt;i&gt;5 5, peça preta, última jogada&lt;/i&gt;. Mover o cursor move o foco do leitor de tela, então ele lê cada casa que você alcança e anuncia cada casa que muda. As suas jogadas, as respostas do computador e as jogadas do seu oponente também são faladas quando acontecem, assim como o aviso do canto de partida, uma vez depois de cada jogada sua.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orca reads the whole row of the board when the cursor moves to another row. To hear only the square reached, choose in Orca&apos;s preferences to speak the current cell of a table rather than the full row.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;O Orca lê a linha inteira do tabuleiro quando o cursor passa para outra linha. Para ouvir só a casa alcançada, escolha nas preferências do Orca falar a célula atual de uma tabela em vez da linha inteira.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Alt+G opens the &lt;b&gt;Game&lt;/b&gt; menu, Alt+M the &lt;b&gt;Move&lt;/b&gt; menu, Alt+S the &lt;b&gt;Settings&lt;/b&gt; menu and Alt+H the &lt;b&gt;Help&lt;/b&gt; menu; the underlined letter of an item chooses it. Ctrl+N starts &lt;b&gt;Play with Computer&lt;/b&gt; at once, Ctrl+O opens a saved game, Ctrl+S saves the game, Ctrl+Q exits, Ctrl+Z undoes your last move and the computer&apos;s reply, Ctrl+Shift+Z redoes them, and F1 opens this help.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Alt+J abre o menu &lt;b&gt;Jogo&lt;/b&gt;, Alt+G o menu &lt;b&gt;Jogada&lt;/b&gt;, Alt+C o menu &lt;b&gt;Configurações&lt;/b&gt; e Alt+A o menu &lt;b&gt;Ajuda&lt;/b&gt;; a letra sublinhada de um item o escolhe. Ctrl+N inicia &lt;b&gt;Jogar contra o computador&lt;/b&gt; na hora, Ctrl+O abre uma partida salva, Ctrl+S salva a partida, Ctrl+Q sai, Ctrl+Z desfaz a sua última jogada e a resposta do computador, Ctrl+Shift+Z as refaz, e F1 abre esta ajuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saving, opening and reviewing games</source>
        <extracomment>The title of a help topic, shown in the list of topics.</extracomment>
        <translation>Salvando, abrindo e revendo partidas</translation>
    </message>
    <message>
        <source>&lt;p&gt;No game against the computer is ever lost: after every move the program keeps the game, and when it starts again after being closed, or after a crash, the unfinished game comes back exactly as it was, with &lt;i&gt;Game resumed: your move 12&lt;/i&gt; in the status bar. A new game takes its place; a finished game is not brought back.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Nenhuma partida contra o computador se perde: após cada jogada o programa guarda a partida, e quando ele é aberto de novo depois de fechado, ou depois de uma falha, a partida não terminada volta exatamente como estava, com &lt;i&gt;Partida retomada: 12ª jogada&lt;/i&gt; na barra de status. Uma partida nova toma o lugar dela; uma partida terminada não é trazida de volta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Game files&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;Arquivos de partida&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Game &amp;gt; Save Game&lt;/b&gt; (Ctrl+S) writes the game to a file ending in &lt;b&gt;.vantrel&lt;/b&gt;, and &lt;b&gt;Game &amp;gt; Open Game&lt;/b&gt; (Ctrl+O) reads one; &lt;b&gt;Game &amp;gt; Open Recent&lt;/b&gt; lists the last five. &lt;b&gt;Copy Game&lt;/b&gt; and &lt;b&gt;Paste Game&lt;/b&gt; pass a game through the clipboard as text, for a mail or a chat. A file manager opens .vantrel files with the game.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Jogo &amp;gt; Salvar partida&lt;/b&gt; (Ctrl+S) grava a partida num arquivo terminado em &lt;b&gt;.vantrel&lt;/b&gt;, e &lt;b&gt;Jogo &amp;gt; Abrir partida&lt;/b&gt; (Ctrl+O) lê um desses arquivos; &lt;b&gt;Jogo &amp;gt; Abrir recente&lt;/b&gt; lista os cinco últimos. &lt;b&gt;Copiar partida&lt;/b&gt; e &lt;b&gt;Colar partida&lt;/b&gt; passam uma partida pela área de transferência como texto, para um e-mail ou um chat. Um gerenciador de arquivos abre os arquivos .vantrel com o jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An unfinished game against the computer goes on from where it was saved, at its level and with its home-corner rule, and Undo takes you back to its first move. A finished game, and a network game, open to be looked at. A file that is not a game, or a game with a move that cannot be played, is refused with a message that says which line and why; the game on the board stays as it was.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Uma partida não terminada contra o computador continua de onde foi salva, no mesmo nível e com a mesma regra do canto de partida, e Desfazer leva você de volta até a primeira jogada dela. Uma partida terminada, assim como uma partida em rede, abre só para revisão. Um arquivo que não é uma partida, ou uma partida com uma jogada que não pode ser feita, é recusado com uma mensagem que diz em que linha e por quê; a partida no tabuleiro fica como estava.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The file&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;O arquivo&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A game file is plain text that any editor shows: a few tags such as &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, then the numbered moves, then the result (&lt;i&gt;1-0&lt;/i&gt; the first mover won, &lt;i&gt;0-1&lt;/i&gt; the second, &lt;i&gt;1/2-1/2&lt;/i&gt; a draw, &lt;i&gt;*&lt;/i&gt; not finished). A square is written as two digits, column then row, as seen by the side that moved first; a move lists every square it visits: &lt;i&gt;43-44&lt;/i&gt; is a step, &lt;i&gt;41-43-45&lt;/i&gt; a jump chain, &lt;i&gt;--&lt;/i&gt; a side that could not move. For example: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;Um arquivo de partida é texto simples que qualquer editor mostra: algumas tags como &lt;i&gt;[Level &quot;master&quot;]&lt;/i&gt;, depois as jogadas numeradas, depois o resultado (&lt;i&gt;1-0&lt;/i&gt;: venceu quem jogou primeiro, &lt;i&gt;0-1&lt;/i&gt;: venceu o segundo, &lt;i&gt;1/2-1/2&lt;/i&gt;: empate, &lt;i&gt;*&lt;/i&gt;: não terminada). Uma casa se escreve com dois algarismos, a coluna e depois a linha, como vistas pelo lado que jogou primeiro; uma jogada lista todas as casas por onde passa: &lt;i&gt;43-44&lt;/i&gt; é um passo, &lt;i&gt;41-43-45&lt;/i&gt; uma cadeia de saltos, &lt;i&gt;--&lt;/i&gt; um lado que não pôde jogar. Por exemplo: &lt;i&gt;1. 43-44 57-55 2. 41-43-45&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The move list&lt;/h2&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;h2&gt;A lista de jogadas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Settings &amp;gt; Show Move List&lt;/b&gt; shows the game&apos;s moves to the right of the board, the position on the board highlighted. Choose a move, with the mouse or with the arrow keys, to see the board as it was after it. In a game against the computer you can play on from any position where it was your move, as Undo would take you there; choose the last move to come back to the game. A screen reader reads the list like any other.&lt;/p&gt;</source>
        <extracomment>A line of a help topic in HTML: keep its tags, entities and topic links.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Configurações &amp;gt; Mostrar lista de jogadas&lt;/b&gt; mostra as jogadas da partida à direita do tabuleiro, com a posição do tabuleiro destacada. Escolha uma jogada, com o mouse ou com as setas, para ver o tabuleiro como estava depois dela. Numa partida contra o computador, você pode continuar jogando a partir de qualquer posição em que era a sua vez, como se Desfazer tivesse levado você até lá; escolha a última jogada para voltar à partida. Um leitor de tela lê a lista como qualquer outra.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MoveChecks</name>
    <message>
        <source>The computer is thinking: wait for its move</source>
        <translation>O computador está pensando: aguarde a jogada dele</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>A partida terminou</translation>
    </message>
    <message>
        <source>Not your turn: waiting for your partner&apos;s move</source>
        <translation>Não é sua vez: aguardando a jogada do oponente</translation>
    </message>
    <message>
        <source>No game yet: choose Play with Computer in the Game menu</source>
        <translation>Nenhuma partida ainda: escolha Jogar contra o computador no menu Jogo</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 está vazia</translation>
    </message>
    <message>
        <source>%1 is empty: pick up one of your pieces</source>
        <extracomment>A click on a square with nothing to pick up; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 está vazia: pegue uma das suas peças</translation>
    </message>
    <message>
        <source>%1 is empty: no piece of yours</source>
        <extracomment>A typed move from a square without a piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 está vazia: nenhuma peça sua</translation>
    </message>
    <message>
        <source>%1 holds a black piece</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 tem uma peça preta</translation>
    </message>
    <message>
        <source>%1 holds a black piece: pick up one of your pieces</source>
        <extracomment>A click on the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 tem uma peça preta: pegue uma das suas peças</translation>
    </message>
    <message>
        <source>%1 holds a black piece: no piece of yours</source>
        <extracomment>A typed move from the opponent&apos;s piece; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 tem uma peça preta: não é peça sua</translation>
    </message>
    <message>
        <source>%1 is picked up: put it down first</source>
        <extracomment>Another piece is picked up already; %1: its square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>A peça em %1 já está selecionada: solte-a primeiro</translation>
    </message>
    <message>
        <source>%1 cannot reach %2</source>
        <extracomment>%1: the square of the piece, %2: the square it cannot move to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 não alcança %2</translation>
    </message>
    <message>
        <source>Not a square of the board</source>
        <translation>Não é uma casa do tabuleiro</translation>
    </message>
    <message>
        <source>%1: columns and rows go from 1 to 8</source>
        <extracomment>A typed move off the board; %1: the move, e.g. &quot;9 3 to 4 4&quot;</extracomment>
        <translation>%1: colunas e linhas vão de 1 a 8</translation>
    </message>
    <message>
        <source>%1 holds a piece of yours</source>
        <extracomment>%1: a square as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 tem uma peça sua</translation>
    </message>
    <message>
        <source>This game is open for review: start a new game to play</source>
        <extracomment>A move on a game opened from a file for review only</extracomment>
        <translation>Esta partida está aberta só para revisão: comece uma nova para jogar</translation>
    </message>
    <message>
        <source>This is an earlier position: choose the last move in the move list to play on</source>
        <extracomment>A move while the board shows an earlier position chosen in the move list</extracomment>
        <translation>Esta é uma posição anterior: escolha a última jogada na lista de jogadas para continuar</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Connecting....</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected!!</source>
        <translation>Conectado!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Status panel: the connection to the server has ended</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Listen....</source>
        <translation>Aguardando conexão...</translation>
    </message>
    <message>
        <source>We Have a Partner !!!</source>
        <translation>Temos um oponente!</translation>
    </message>
    <message>
        <source>We lost Connection!!</source>
        <translation>Conexão perdida!</translation>
    </message>
    <message>
        <source>the server socket should write information to a client socket.</source>
        <translation>Enviando ao cliente...</translation>
    </message>
    <message>
        <source> failure in terminating the socket connection </source>
        <translation>Erro ao encerrar a conexão</translation>
    </message>
    <message>
        <source>Получили данные</source>
        <extracomment>Shown for a moment while the partner&apos;s move is drawn; the original reads &quot;Data received&quot; in Russian</extracomment>
        <translation>Dados recebidos</translation>
    </message>
    <message>
        <source>Partner: %1</source>
        <extracomment>Said when the partner&apos;s move arrives; %1: the move, as in &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Oponente: %1</translation>
    </message>
    <message>
        <source>Youre move, make it!</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn</extracomment>
        <translation>Sua vez, jogue!</translation>
    </message>
    <message>
        <source>Youre move, make it !</source>
        <extracomment>Status panel: the partner has moved and it is the player&apos;s turn (as &quot;Youre move, make it!&quot;)</extracomment>
        <translation>Sua vez, jogue!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the character of a move message from the network that should have been a digit</extracomment>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; names a square off the board</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>A mensagem de jogada &apos;%1&apos; indica uma casa fora do tabuleiro</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; came while no move of the partner was awaited</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>A mensagem de jogada &apos;%1&apos; chegou quando nenhuma jogada do oponente era esperada</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; does not move a piece of the partner</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>A mensagem de jogada &apos;%1&apos; não move uma peça do oponente</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; moves onto an occupied square</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>A mensagem de jogada &apos;%1&apos; move para uma casa ocupada</translation>
    </message>
    <message>
        <source>Move message &apos;%1&apos; is not a legal move</source>
        <extracomment>%1: the move message as received from the partner, normally four digits</extracomment>
        <translation>A mensagem de jogada &apos;%1&apos; não é uma jogada válida</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>%1st</source>
        <extracomment>ordinal number, as in &apos;after your 41st move&apos;</extracomment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>ordinal number, as in &apos;after your 42nd move&apos;</extracomment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>ordinal number, as in &apos;after your 43rd move&apos;</extracomment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>ordinal number, as in &apos;after your 40th move&apos;</extracomment>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>Congratulation,  You are Winner!!</source>
        <translation>Parabéns, você venceu!</translation>
    </message>
    <message>
        <source>You are Winner Today !!</source>
        <translation>Hoje você venceu!</translation>
    </message>
    <message>
        <source>Unfortunately,   You are Loser...</source>
        <translation>Que pena, você perdeu...</translation>
    </message>
    <message>
        <source>You are Loser  Today...</source>
        <translation>Hoje você perdeu...</translation>
    </message>
    <message>
        <source>The Game ends in Draw...</source>
        <extracomment>The box at a drawn game&apos;s end; the same text then stays in the status panel</extracomment>
        <translation>Partida empatada...</translation>
    </message>
    <message>
        <source>You left a piece in your home corner after your %1 move: you lose.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Você deixou uma peça no seu canto de partida após a sua %1 jogada: você perdeu.</translation>
    </message>
    <message>
        <source>The computer left a piece in its home corner after its %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>O computador deixou uma peça no próprio canto de partida após a %1 jogada dele: você venceu.</translation>
    </message>
    <message>
        <source>Your partner left a piece in their home corner after their %1 move: you win.</source>
        <extracomment>%1: an ordinal number, e.g. &quot;40th&quot;</extracomment>
        <translation>Seu oponente deixou uma peça no próprio canto de partida após a %1 jogada dele: você venceu.</translation>
    </message>
    <message>
        <source>Home corner rule: you lose</source>
        <translation>Regra do canto: derrota</translation>
    </message>
    <message>
        <source>Home corner rule: you win</source>
        <translation>Regra do canto: vitória</translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <extracomment>The strip beside the board while the home-corner rule is on; %1: the number of moves made so far</extracomment>
        <translation>Suas jogadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) still at home</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>%n peça ainda em casa</numerusform>
            <numerusform>%n peças ainda em casa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left</source>
        <extracomment>Part of the home-corner warning, as in &quot;2 pieces still at home: 5 moves left&quot;</extracomment>
        <translation>
            <numerusform>resta %n jogada</numerusform>
            <numerusform>restam %n jogadas</numerusform>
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
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>a folder, not a game record</source>
        <extracomment>Opening a game record: the name is a folder, not a file</extracomment>
        <translation>é uma pasta, não um registro de partida</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <extracomment>Opening a game record: the file cannot be read; %1: the system&apos;s reason</extracomment>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved as %1: %2</source>
        <extracomment>Saving a game record failed; %1: the file&apos;s name, %2: the system&apos;s reason</extracomment>
        <translation>Não foi possível salvar a partida como %1: %2</translation>
    </message>
    <message>
        <source>Vantrel games (*.vantrel)</source>
        <extracomment>The file dialogs&apos; filter; keep (*.vantrel) as it is</extracomment>
        <translation>Partidas do Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>The game has more than %1 moves</source>
        <extracomment>%1: the most moves a game record file may hold</extracomment>
        <translation>A partida tem mais de %1 jogadas</translation>
    </message>
    <message>
        <source>Side is &apos;%1&apos;; it must be White or Black</source>
        <extracomment>%1: the value the game record file gives; White and Black are written as they are in every language</extracomment>
        <translation>Side é &apos;%1&apos;; deve ser White ou Black</translation>
    </message>
    <message>
        <source>Level is &apos;%1&apos;; it must be beginner, advanced, professional or master</source>
        <extracomment>%1: the value the game record file gives; the four level names are written as they are in every language</extracomment>
        <translation>Level é &apos;%1&apos;; deve ser beginner, advanced, professional ou master</translation>
    </message>
    <message>
        <source>A game against the computer is always saved with Side White</source>
        <extracomment>Side and Level are names of tags in a game record file: keep them as they are</extracomment>
        <translation>Uma partida contra o computador é sempre salva com Side White</translation>
    </message>
    <message>
        <source>Line %1: move %2 comes after the end of the game</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Linha %1: a jogada %2 vem depois do fim da partida</translation>
    </message>
    <message>
        <source>Line %1: move %2 passes, but that side can move</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. --&quot; (&quot;--&quot; is a pass)</extracomment>
        <translation>Linha %1: a jogada %2 passa a vez, mas esse lado pode jogar</translation>
    </message>
    <message>
        <source>Line %1: move %2 is not a legal move of that side</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 43-44&quot; (White&apos;s) or &quot;12... 57-55&quot; (Black&apos;s)</extracomment>
        <translation>Linha %1: a jogada %2 não é uma jogada válida desse lado</translation>
    </message>
    <message>
        <source>Line %1: move %2 does not go from jump to jump</source>
        <extracomment>%1: a line number of the file; %2: a move as &quot;12. 41-43-45&quot;; its squares must be the landings of a chain of jumps</extracomment>
        <translation>Linha %1: a jogada %2 não vai de salto em salto</translation>
    </message>
    <message>
        <source>The record gives the result %1, but its moves lead to %2</source>
        <extracomment>%1: the result a game record file gives, such as 1-0; %2: the result its moves lead to</extracomment>
        <translation>O registro indica o resultado %1, mas as jogadas dele levam a %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: too large</extracomment>
        <translation>O arquivo tem mais de 1 MiB</translation>
    </message>
    <message>
        <source>The file holds binary data (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>O arquivo contém dados binários (byte %1)</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (byte %1)</source>
        <extracomment>%1: the position of the first bad byte in the game record file, counted from 1</extracomment>
        <translation>O arquivo não é texto UTF-8 (byte %1)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; stands after the result marker %3</source>
        <extracomment>%1: a line number of the file; %2: what the game record file holds after the game&apos;s end; %3: the result marker that ends it, such as 1-0</extracomment>
        <translation>Linha %1: &apos;%2&apos; vem depois do marcador de resultado %3</translation>
    </message>
    <message>
        <source>Line %1: a comment is not closed</source>
        <extracomment>%1: a line number of the file; a comment in a game record file is written between { and }; the } is missing</extracomment>
        <translation>Linha %1: um comentário não foi fechado</translation>
    </message>
    <message>
        <source>Line %1: the tag is not closed</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;Vantrel game&quot;], ends before its closing &quot; or ]</extracomment>
        <translation>Linha %1: a tag não foi fechada</translation>
    </message>
    <message>
        <source>Line %1: a tag is written as [Name &quot;value&quot;]</source>
        <extracomment>%1: a line number of the file; the example shows the form of a tag; keep it as it is</extracomment>
        <translation>Linha %1: uma tag se escreve como [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>Line %1: the tag %2 is given twice</source>
        <extracomment>%1: a line number of the file; %2: the name of a tag of a game record file, such as Event</extracomment>
        <translation>Linha %1: a tag %2 aparece duas vezes</translation>
    </message>
    <message>
        <source>Line %1: HomeCornerRule is &apos;%2&apos;; it must be on or off</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are</extracomment>
        <translation>Linha %1: HomeCornerRule é &apos;%2&apos;; deve ser on ou off</translation>
    </message>
    <message>
        <source>Line %1: Result is &apos;%2&apos;; it must be 1-0, 0-1, 1/2-1/2 or *</source>
        <extracomment>%1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language</extracomment>
        <translation>Linha %1: Result é &apos;%2&apos;; deve ser 1-0, 0-1, 1/2-1/2 ou *</translation>
    </message>
    <message>
        <source>Line %1: a tag stands among the moves; tags come first</source>
        <extracomment>%1: a line number of the file; a tag of a game record file, such as [Event &quot;...&quot;], stands after the first move</extracomment>
        <translation>Linha %1: uma tag aparece no meio das jogadas; as tags vêm primeiro</translation>
    </message>
    <message>
        <source>Line %1: move number %2 is out of order (the next move is %3)</source>
        <extracomment>%1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has</extracomment>
        <translation>Linha %1: o número de jogada %2 está fora de ordem (a próxima jogada é a %3)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is not a move (moves are written as 43-44 or 41-43-45)</source>
        <extracomment>%1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are</extracomment>
        <translation>Linha %1: &apos;%2&apos; não é uma jogada (as jogadas se escrevem como 43-44 ou 41-43-45)</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; in move &apos;%3&apos; is not a square of the board (columns and rows go from 1 to 8)</source>
        <extracomment>%1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written</extracomment>
        <translation>Linha %1: &apos;%2&apos; na jogada &apos;%3&apos; não é uma casa do tabuleiro (colunas e linhas vão de 1 a 8)</translation>
    </message>
    <message>
        <source>Line %1: move &apos;%2&apos; stays on square %3</source>
        <extracomment>%1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row</extracomment>
        <translation>Linha %1: a jogada &apos;%2&apos; fica na casa %3</translation>
    </message>
    <message>
        <source>The Result tag says %1 but the moves end with %2</source>
        <extracomment>%1 and %2: two results, such as 1-0 and *; they are written as they are in every language</extracomment>
        <translation>A tag Result diz %1, mas as jogadas terminam com %2</translation>
    </message>
    <message>
        <source>The file holds no game record</source>
        <extracomment>the game record file the player opened is empty, or holds only comments</extracomment>
        <translation>O arquivo não contém nenhum registro de partida</translation>
    </message>
    <message>
        <source>The game is too long: saved again it would be larger than 1 MiB</source>
        <extracomment>a game record file the player opened is refused: the game it holds is too long</extracomment>
        <translation>A partida é longa demais: salva de novo, ficaria maior que 1 MiB</translation>
    </message>
</context>
<context>
    <name>SquareWords</name>
    <message>
        <source>Board</source>
        <extracomment>Screen-reader name of the game board</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom</source>
        <translation>8 por 8 casas: colunas 1 a 8 a partir da esquerda, linhas 1 a 8 a partir de baixo</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>P key: a side that has no piece on the board</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A move; %1: the square it starts from, %2: the square it goes to, each as &quot;column row&quot;, e.g. &quot;4 3&quot;</extracomment>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>white piece</source>
        <extracomment>A square&apos;s content, as in &quot;4 3, white piece&quot;</extracomment>
        <translation>peça branca</translation>
    </message>
    <message>
        <source>black piece</source>
        <extracomment>A square&apos;s content, as in &quot;5 5, black piece&quot;</extracomment>
        <translation>peça preta</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square&apos;s content, as in &quot;4 4, empty&quot;</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s screen-reader name; %1: the square as &quot;column row&quot;, e.g. &quot;4 3&quot;, %2: its content (&quot;white piece&quot;, &quot;empty&quot; ...)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the piece is picked up</extracomment>
        <translation>%1, selecionada</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, white piece&quot;; the square is marked as part of the last move</extracomment>
        <translation>%1, última jogada</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>%1: a square&apos;s name so far, e.g. &quot;4 3, empty&quot;; the square is marked as part of a hint</extracomment>
        <translation>%1, dica</translation>
    </message>
    <message>
        <source>Move: %1 to %2</source>
        <extracomment>A move being typed with the digit keys; %1: the from-square, %2: the to-square, each &quot;column row&quot;, a missing digit as &quot;_&quot;, e.g. &quot;Move: 4 3 to _ _&quot;</extracomment>
        <translation>Jogada: %1 para %2</translation>
    </message>
    <message>
        <source>Typed move cancelled</source>
        <translation>Jogada digitada cancelada</translation>
    </message>
    <message>
        <source>no move yet</source>
        <extracomment>L key: a side that has not moved yet, as in &quot;You: no move yet.&quot;</extracomment>
        <translation>ainda sem jogada</translation>
    </message>
    <message>
        <source>You: %1. Partner: %2.</source>
        <extracomment>L key in a network game; %1: your last move, %2: your partner&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Você: %1. Oponente: %2.</translation>
    </message>
    <message>
        <source>You: %1. Computer: %2.</source>
        <extracomment>L key; %1: your last move, %2: the computer&apos;s, each e.g. &quot;4 3 to 4 4&quot; or &quot;no move yet&quot;</extracomment>
        <translation>Você: %1. Computador: %2.</translation>
    </message>
    <message>
        <source>No pieces on the board</source>
        <translation>Nenhuma peça no tabuleiro</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like &quot;1 1, 1 2&quot; or &quot;none&quot;</extracomment>
        <translation>Brancas: %1. Pretas: %2.</translation>
    </message>
    <message>
        <source>The status bar is empty</source>
        <extracomment>S key, when no status panel has a text</extracomment>
        <translation>A barra de status está vazia</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Message</source>
        <extracomment>Screen-reader name of the status panel with the game&apos;s messages</extracomment>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Square</source>
        <extracomment>Screen-reader name of the status panel with the square under the mouse</extracomment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>Screen-reader name of the status panel with the player&apos;s rating</extracomment>
        <translation>Avaliação</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version      1.01 beta</source>
        <translation>Versão      1.01 beta</translation>
    </message>
    <message>
        <source>Pictures, rules and code by the Vantrel team</source>
        <translation>Imagens, regras e código da equipe Vantrel</translation>
    </message>
    <message>
        <source> design for  Windows 95/98</source>
        <translation> feito para Windows 95/98</translation>
    </message>
    <message>
        <source>mail to Ivo</source>
        <extracomment>A link that writes a mail to the author; the label is only 60 pixels wide</extracomment>
        <translation>e-mail: Ivo</translation>
    </message>
    <message>
        <source>For those who is no afraid to lose</source>
        <translation>Para quem não tem medo de perder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Sobre o Vantrel</translation>
    </message>
    <message>
        <source>Vantrel icon: a chequered board</source>
        <translation>Ícone do Vantrel: um tabuleiro quadriculado</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Fecha a janela Sobre</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Start as &amp;Server</source>
        <translation>Iniciar como &amp;servidor</translation>
    </message>
    <message>
        <source>&amp;Connect to Host</source>
        <translation>&amp;Conectar ao host</translation>
    </message>
    <message>
        <source>&amp;Play with Computer</source>
        <translation>&amp;Jogar contra o computador</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Nível</translation>
    </message>
    <message>
        <source>&amp;beginner </source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;advanced</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>&amp;professional</source>
        <translation>&amp;Profissional</translation>
    </message>
    <message>
        <source>&amp;master</source>
        <translation>&amp;Mestre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Jo&amp;gada</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>Mostrar ú&amp;ltima jogada</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animar jogadas</translation>
    </message>
    <message>
        <source>&amp;Home Corner Rule</source>
        <translation>&amp;Regra do canto de partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Rulezz of this Game</source>
        <extracomment>Help menu: opens the help with the rules of the game</extracomment>
        <translation>&amp;Regras do jogo</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Conectar ao servidor</translation>
    </message>
    <message>
        <source>Adress</source>
        <extracomment>The Connect to Host dialog: its title, then the label of the address field</extracomment>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Waiting please ....i am thinking</source>
        <translation>Aguarde... estou pensando</translation>
    </message>
    <message>
        <source>The computer cannot move. Your move....</source>
        <translation>Computador passa. Sua vez</translation>
    </message>
    <message>
        <source>Your move....</source>
        <translation>Sua vez...</translation>
    </message>
    <message>
        <source>Your Rating is= %1</source>
        <extracomment>Status panel; %1: the evaluation of the position for the player, a number</extracomment>
        <translation>Sua avaliação: %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>Said when the computer has moved; %1: its move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Computador: %1</translation>
    </message>
    <message>
        <source>Hint: you have no move</source>
        <translation>Dica: nenhuma jogada possível</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The move suggested by Move &gt; Hint; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <extracomment>Said when the player has moved; %1: the move, e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>Você: %1</translation>
    </message>
    <message>
        <source>Waiting for oponent move </source>
        <translation>Aguardando o oponente</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Undo/Redo of a move with its reply; %1: the player&apos;s move, %2: the reply, each e.g. &quot;4 3 to 4 4&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Said after Move &gt; Undo; %1: the moves taken back, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Move &gt; Redo; %1: the moves played again, e.g. &quot;4 3 to 4 4 and 5 5 to 5 4&quot;</extracomment>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>The clipboard holds no game</source>
        <extracomment>Game &gt; Paste Game with nothing on the clipboard</extracomment>
        <translation>A área de transferência não contém nenhuma partida</translation>
    </message>
    <message>
        <source>No recent games</source>
        <extracomment>Game &gt; Open Recent when no game was saved or opened yet</extracomment>
        <translation>Nenhuma partida recente</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The move list&apos;s first row: the position before any move</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Screen-reader name of the list of the game&apos;s moves beside the board</extracomment>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Abrir partida...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir r&amp;ecente</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game...</source>
        <translation>Sal&amp;var partida...</translation>
    </message>
    <message>
        <source>Cop&amp;y Game</source>
        <translation>C&amp;opiar partida</translation>
    </message>
    <message>
        <source>Pas&amp;te Game</source>
        <translation>Co&amp;lar partida</translation>
    </message>
    <message>
        <source>Show &amp;Move List</source>
        <translation>&amp;Mostrar lista de jogadas</translation>
    </message>
    <message>
        <source>Game opened for review: %1</source>
        <extracomment>The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0</extracomment>
        <translation>Partida em revisão: %1</translation>
    </message>
    <message>
        <source>Game resumed: your move %1</source>
        <extracomment>At start, a game kept from the last run is back; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partida retomada: %1ª jogada</translation>
    </message>
    <message>
        <source>Game opened: your move %1</source>
        <extracomment>A game opened from a file or the clipboard goes on; %1: the number of the player&apos;s next move</extracomment>
        <translation>Partida aberta: %1ª jogada</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1: the program&apos;s name, Vantrel</extracomment>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help topics; the chosen one shows beside the list</source>
        <translation>Tópicos da ajuda; o escolhido aparece ao lado da lista</translation>
    </message>
</context>
</TS>
