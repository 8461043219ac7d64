<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Tabuleiro do dia</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Tabuleiro como texto</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Usar este tabuleiro</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Copiar o tabuleiro</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Abrir um arquivo de tabuleiro</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuar jogando</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Tabuleiros resolvidos</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Sequência diária atual</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Maior sequência diária</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Nenhum ainda</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Últimos tempos de resolução</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, marcada pela dica</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Um número de tabuleiro é um número inteiro de 0 a 4294967295, não %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>O número de tabuleiro do endereço deve ser um número inteiro de 0 a 4294967295, não %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Os valores do endereço não formam um tabuleiro: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Próximo tabuleiro</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, no caminho encontrado, passo %1 de %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, no seu caminho, passo %1 de %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Dravosh Paths</source>
        <translation>Dravosh Paths</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>O tabuleiro de números, 8 colunas por 8 linhas; depois de uma busca, cada casa informa se está no caminho mais longo encontrado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>This program solves a puzzle from
a published book of number
puzzles, a collection of brain
teasers for the curious.

&quot;The grid of numbers is Dravosh
City, and every Dravosh in it
carries a bomb. The bomb notes
the number of each square that
its bearer steps on, and when it
meets a number for the second
time it explodes, killing him.
So a Dravosh must choose his
walk through the city with care.

You may step horizontally or
vertically, but not diagonally.
How long a path can you walk
through the city without dying?&quot;

The Search button finds the
longest path for any grid. The
Print Grid button prints the grid
on the default printer, for those
who want to try it by hand.</source>
        <translation>Este programa resolve um enigma de um livro publicado de desafios numéricos, uma coleção de quebra-cabeças para curiosos.

“A grade de números é a cidade de Dravosh, e cada Dravosh que mora nela carrega uma bomba. A bomba anota o número de cada casa em que seu portador pisa e, quando encontra um número pela segunda vez, explode e o mata. Por isso, um Dravosh precisa escolher com cuidado seu caminho pela cidade.

Você pode andar na horizontal ou na vertical, mas não na diagonal. Qual é o caminho mais longo que você consegue percorrer pela cidade sem morrer?”

O botão Buscar encontra o caminho mais longo de qualquer tabuleiro. O botão Imprimir imprime o tabuleiro na impressora padrão, para quem quiser tentar resolver à mão.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: o passeio mais longo por uma cidade de números</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Busca concluída: o caminho mais longo tem %1 casas</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Busca concluída: nenhum caminho encontrado</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Caminho mais longo até agora: %1 casas</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Resultado apagado</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Salvar a folha como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>1 square</source>
        <translation>1 casa</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 casas</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Busca em andamento</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Busca: %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Busca: nenhum caminho</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; o seu tem %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Nº %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Seu caminho é o mais longo: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>O %1 já está no seu caminho</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>Não fica ao lado do fim do caminho</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Seu caminho: %1 de %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Seu caminho: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Caminho mais longo: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Seu caminho foi apagado</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Seu caminho: %1, adicionado o %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: como jogar</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Encontre o caminho mais longo pelo tabuleiro: ele anda uma casa por vez, na horizontal ou na vertical, nunca na diagonal, e nunca passa por duas casas com o mesmo número.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Buscar: encontrar o caminho mais longo, mostrando cada novo recorde por um segundo</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Encerrar na hora uma busca em andamento; se não houver, apagar o seu caminho</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Limpar: apagar o resultado e o seu caminho</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Novo tabuleiro: sortear um novo tabuleiro</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Imprimir: enviar o tabuleiro para a impressora padrão</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Copiar o tabuleiro e a lista de resultados como texto</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Colar um tabuleiro escrito como texto</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Salvar a folha de impressão como arquivo PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Desfazer uma mudança no seu caminho</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Refazer uma mudança no seu caminho</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Mostrar as regras e as teclas</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Mover a casa atual</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>Clicar na casa atual</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Estender o seu caminho nessa direção, ou voltar um passo</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Tirar a última casa do seu caminho</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Trace o seu próprio caminho: clique numa casa para começar e depois clique nas vizinhas ou arraste sobre elas. Um clique no fim do seu caminho desfaz o último passo, um clique numa casa anterior corta o caminho até ela, um clique em outro lugar começa de novo. A barra de status mostra o tamanho do seu caminho e o do mais longo.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Teclas no tabuleiro:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>A busca não pôde começar: o sistema não tem espaço para outra thread</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Próximo tabuleiro</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Você traçou um caminho mais longo de %1, mas depois de ver a solução</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>O tabuleiro anterior voltou</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Mostrar um caminho mais longo? O seu caminho fica.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Caminho mais longo: %1. Clique numa casa para começar o seu caminho</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Clique numa casa para começar o seu caminho</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Seu caminho ainda pode chegar a %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Daqui, seu caminho pode chegar no máximo a %1 de %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Avance para a coluna %1, linha %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Um dos caminhos mais longos começa na coluna %1, linha %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Seu caminho não pode continuar daqui</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> com uma dica</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> com %1 dicas</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>O tabuleiro recomeça do zero</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Nº %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Sortear um tabuleiro fácil</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Sortear um tabuleiro normal</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Sortear um tabuleiro difícil</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Mostrar o tabuleiro do dia</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Mostrar o tabuleiro de determinado número</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Recomeçar este tabuleiro: sem caminho, com o relógio zerado</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Dica: até onde o seu caminho pode ir e, depois, para onde dar o próximo passo</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Abrir um arquivo de tabuleiro</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Aumentar a janela</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Diminuir a janela</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Mostrar a janela no tamanho original</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Mostrar os seus melhores tempos e estatísticas</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Caminho mais longo: (coluna, linha), valor</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Melhor tempo do tabuleiro %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar a solução</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Mostrar a solução</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuar jogando</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Novo tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>Tabuleiro &amp;aleatório</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>&amp;Tabuleiro do dia</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Ta&amp;buleiro por número…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>&amp;Mostrar a solução</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Sal&amp;var a folha…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;Estatísticas…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho original</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Regras e teclas</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;Sobre o Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Abrir tabuleiro</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Arquivos de tabuleiro (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>Sobre o Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Um quebra-cabeça: trace num tabuleiro de números o caminho mais longo que nunca pisa duas vezes no mesmo número, e uma busca que o encontra.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Número do tabuleiro (de 0 a 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Digite um número inteiro de 0 a 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Tabuleiros resolvidos: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Sequência atual de dias com o tabuleiro do dia resolvido: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Maior sequência de dias com o tabuleiro do dia resolvido: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Melhores tempos por tabuleiro</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Últimos tempos de resolução</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Últimos tempos de resolução em barras</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>A tabela ao lado das barras traz os mesmos tempos</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, no caminho encontrado, passo %1 de %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, no seu caminho, passo %1 de %2</translation>
    </message>
</context>
</TS>
