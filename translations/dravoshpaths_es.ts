<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Tablero nuevo</translation>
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
        <translation>Tablero del día</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Tablero como texto</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Usar este tablero</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Copiar el tablero</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Abrir un archivo de tablero</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Tableros resueltos</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Racha diaria actual</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Racha diaria más larga</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Todavía ninguno</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Últimos tiempos de resolución</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, marcada por la pista</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Un número de tablero es un número entero de 0 a 4294967295, no %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>El número de tablero de la dirección debe ser un número entero de 0 a 4294967295, no %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Los valores de la dirección no forman un tablero: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Siguiente tablero</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, en el camino encontrado, paso %1 de %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, en tu camino, paso %1 de %2</translation>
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>El tablero de números, 8 columnas por 8 filas; tras una búsqueda, cada casilla indica si está en el camino más largo encontrado</translation>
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
        <translation>Instrucciones</translation>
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
        <translation>Este programa resuelve un acertijo de un libro publicado de pasatiempos numéricos, una colección de rompecabezas para curiosos.

«La cuadrícula de números es la ciudad de Dravosh, y cada Dravosh que vive en ella lleva una bomba. La bomba anota el número de cada casilla que pisa su portador y, cuando se encuentra con un número por segunda vez, explota y lo mata. Por eso un Dravosh debe elegir con cuidado su camino por la ciudad.

Puedes avanzar en horizontal o en vertical, pero no en diagonal. ¿Cuál es el camino más largo que puedes recorrer por la ciudad sin morir?»

El botón Buscar encuentra el camino más largo de cualquier tablero. El botón Imprimir imprime el tablero en la impresora predeterminada, para quien quiera intentarlo a mano.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Tablero al azar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: el paseo más largo por una ciudad de números</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Búsqueda terminada: el camino más largo tiene %1 casillas</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Búsqueda terminada: no se encontró ningún camino</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Camino más largo hasta ahora: %1 casillas</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Resultado borrado</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Tablero nuevo</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Guardar la hoja como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>1 square</source>
        <translation>1 casilla</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 casillas</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Búsqueda en curso</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Búsqueda: %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Búsqueda: ningún camino</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; el tuyo tiene %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Tu camino es el más largo: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>El %1 ya está en tu camino</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>No está junto al final de tu camino</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Tu camino: %1 de %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Tu camino: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Camino más largo: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Tu camino se ha borrado</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Tu camino: %1, añadido el %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: cómo se juega</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Encuentra el camino más largo por el tablero: avanza de casilla en casilla, en horizontal o en vertical, nunca en diagonal, y nunca pasa por dos casillas con el mismo número.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Buscar: encontrar el camino más largo y mostrar cada nuevo récord durante un segundo</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Terminar al instante una búsqueda en curso; si no la hay, borrar tu camino</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Borrar: olvidar el resultado y tu camino</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Tablero al azar: repartir un tablero nuevo</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Imprimir: enviar el tablero a la impresora predeterminada</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Copiar el tablero y la lista de resultados como texto</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Pegar un tablero escrito como texto</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Guardar la hoja de impresión como archivo PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Deshacer un cambio en tu camino</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Rehacer un cambio en tu camino</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Mostrar las reglas y las teclas</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Mover la casilla actual</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>Hacer clic en la casilla actual</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Alargar tu camino en esa dirección, o retroceder un paso</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Quitar la última casilla de tu camino</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Traza tu propio camino: haz clic en una casilla para empezar y luego haz clic en sus vecinas o arrastra sobre ellas. Un clic en el final de tu camino deshace el último paso, un clic en una casilla anterior lo recorta hasta ella y un clic en otro sitio empieza de nuevo. La barra de estado dice cuánto mide tu camino y cuánto mide el más largo.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Teclas en el tablero:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>La búsqueda no pudo empezar: el sistema no tiene sitio para otro hilo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Siguiente tablero</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Has trazado un camino más largo de %1, pero después de ver la solución</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>Ha vuelto el tablero anterior</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>¿Mostrar un camino más largo? Tu camino se queda.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Camino más largo: %1. Haz clic en una casilla para empezar tu camino</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Haz clic en una casilla para empezar tu camino</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Tu camino aún puede llegar a %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Desde aquí tu camino puede llegar como mucho a %1 de %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Avanza a la columna %1, fila %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Uno de los caminos más largos empieza en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Tu camino no puede seguir desde aquí</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> con una pista</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> con %1 pistas</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>El tablero vuelve a empezar</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>N.º %1 · %2</translation>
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
        <translation>Repartir un tablero fácil</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Repartir un tablero normal</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Repartir un tablero difícil</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Mostrar el tablero del día</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Mostrar el tablero de un número dado</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Volver a empezar este tablero: sin camino y con el reloj a cero</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Pista: hasta dónde puede llegar tu camino y luego adónde dar el siguiente paso</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Abrir un archivo de tablero</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Agrandar la ventana</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Reducir la ventana</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Mostrar la ventana a su tamaño original</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Mostrar tus mejores tiempos y estadísticas</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Camino más largo: (columna, fila), valor</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Mejor tiempo del tablero %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar la solución</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Mostrar la solución</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>Tablero &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>Tablero al &amp;azar</translation>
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
        <translation>Tablero de&amp;l día</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Tablero por nú&amp;mero…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>Mostrar la s&amp;olución</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Borrar</translation>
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
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Guardar la &amp;hoja…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;Estadísticas…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Agrandar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Reglas y teclas</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;Acerca de Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Abrir un tablero</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Archivos de tablero (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>Acerca de Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Un pasatiempo: traza por un tablero de números el camino más largo que nunca pisa dos veces el mismo número, y una búsqueda que lo encuentra.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Número del tablero (de 0 a 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Escribe un número entero de 0 a 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Tableros resueltos: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Racha actual de días con el tablero del día resuelto: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Racha más larga de días con el tablero del día resuelto: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Mejores tiempos por tablero</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Últimos tiempos de resolución</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Últimos tiempos de resolución en barras</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>La tabla junto a las barras tiene los mismos tiempos</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, en el camino encontrado, paso %1 de %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, en tu camino, paso %1 de %2</translation>
    </message>
</context>
</TS>
