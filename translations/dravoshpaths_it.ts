<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Nuova griglia</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Griglia del giorno</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numero della griglia</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Griglia come testo</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Usa questa griglia</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Copia la griglia</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Apre un file di griglia</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continua a giocare</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Griglie risolte</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Serie giornaliera attuale</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Serie giornaliera più lunga</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Ancora nessuno</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Ultimi tempi di risoluzione</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, segnata dal suggerimento</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Un numero di griglia è un numero intero da 0 a 4294967295, non %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>Il numero di griglia nell’indirizzo deve essere un numero intero da 0 a 4294967295, non %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>I valori nell’indirizzo non formano una griglia: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Griglia successiva</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Restare</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, sul percorso trovato, passo %1 di %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, sul tuo percorso, passo %1 di %2</translation>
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
        <translation>Griglia</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>La griglia di numeri, 8 colonne per 8 righe; dopo una ricerca ogni casella dice se si trova sul percorso più lungo trovato</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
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
        <translation>Questo programma risolve un enigma tratto da un libro di giochi numerici, una raccolta di rompicapi per i curiosi.

«La griglia di numeri è la città di Dravosh, e ogni Dravosh che ci vive porta con sé una bomba. La bomba annota il numero di ogni casella su cui il suo portatore mette piede e, quando incontra un numero per la seconda volta, esplode e lo uccide. Perciò un Dravosh deve scegliere con cura il suo cammino per la città.

Ci si può muovere in orizzontale o in verticale, ma non in diagonale. Quanto può essere lungo il tuo percorso per la città senza che tu muoia?»

Il pulsante Cerca trova il percorso più lungo in qualsiasi griglia. Il pulsante Stampa griglia la stampa sulla stampante predefinita, per chi vuole provarci a mano.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Griglia casuale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Stampa griglia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: la passeggiata più lunga in una città di numeri</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Ricerca terminata: il percorso più lungo ha %1 caselle</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Ricerca terminata: nessun percorso trovato</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Percorso più lungo finora: %1 caselle</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Risultato azzerato</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuova griglia</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Salva il foglio come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>1 square</source>
        <translation>1 casella</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 caselle</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Ricerca: %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Ricerca: nessun percorso</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; il tuo ne ha %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Griglia %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Hai trovato il percorso più lungo: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>Il numero %1 è già nel tuo percorso</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>Non è accanto alla fine del percorso</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Il tuo percorso: %1 su %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Il tuo percorso: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Percorso più lungo: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Il tuo percorso è stato cancellato</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Il tuo percorso: %1, aggiunto il numero %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: come si gioca</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Trova il percorso più lungo nella griglia: avanza di una casella alla volta, in orizzontale o in verticale, mai in diagonale, e non passa mai da due caselle con lo stesso numero.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Cerca: trova il percorso più lungo e mostra ogni nuovo record per un secondo</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Conclude subito una ricerca in corso; altrimenti cancella il tuo percorso</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Azzera: cancella il risultato e il tuo percorso</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Griglia casuale: distribuisce una nuova griglia</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Stampa griglia: invia la griglia alla stampante predefinita</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Copia la griglia e la lista dei risultati come testo</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Incolla una griglia scritta come testo</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Salva il foglio da stampare come file PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Annulla una modifica del tuo percorso</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Ripristina una modifica annullata del tuo percorso</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Mostra le regole e i tasti</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Chiude la finestra</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Sposta la casella corrente</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>Equivale a un clic sulla casella corrente</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Allunga il tuo percorso in quella direzione, o torna indietro di un passo</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Toglie l’ultima casella del tuo percorso</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Traccia un tuo percorso: fai clic su una casella per cominciare, poi fai clic sulle caselle vicine o trascinaci sopra. Un clic sulla fine del percorso toglie l’ultima casella, un clic su una casella precedente lo accorcia fino a lì, un clic altrove ricomincia da capo. La barra di stato dice quanto è lungo il tuo percorso e quanto il più lungo.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Tasti sulla griglia:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>La ricerca non è potuta partire: il sistema non ha spazio per un altro thread</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Griglia successiva</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Restare</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Hai tracciato un percorso più lungo di %1, ma dopo aver visto la soluzione</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>La griglia precedente è tornata</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Mostrare un percorso più lungo? Il tuo percorso resta.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Percorso più lungo: %1. Fai clic su una casella per iniziare il tuo percorso</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Fai clic su una casella per iniziare il tuo percorso</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Il tuo percorso può ancora arrivare a %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Da qui il tuo percorso può arrivare al massimo a %1 di %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Vai alla colonna %1, riga %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Uno dei percorsi più lunghi parte dalla colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Da qui il tuo percorso non può proseguire</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> con un suggerimento</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> con %1 suggerimenti</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>La griglia ricomincia da capo</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Griglia %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Distribuisce una griglia facile</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Distribuisce una griglia normale</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Distribuisce una griglia difficile</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Mostra la griglia del giorno</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Mostra la griglia con un dato numero</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Ricomincia questa griglia da capo: nessun percorso, cronometro a zero</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Suggerimento: fin dove può arrivare il tuo percorso, poi dove fare il passo successivo</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Apre un file di griglia</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Ingrandisce la finestra</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Rimpicciolisce la finestra</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Mostra la finestra nelle sue dimensioni originali</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Mostra i tuoi tempi migliori e le statistiche</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Percorso più lungo: (colonna, riga), valore</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Miglior tempo per la griglia %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostra la soluzione</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Mostra la soluzione</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continua a giocare</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Nuova griglia</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>Griglia &amp;casuale</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>&amp;Griglia del giorno</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Griglia per nu&amp;mero…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ri&amp;pristina</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>Mostra la s&amp;oluzione</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Salva il &amp;foglio…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>S&amp;tampa griglia</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>Statistic&amp;he…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Rimpicciolisci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Dimensioni originali</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Regole e tasti</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;Informazioni su Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Apri una griglia</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>File di griglia (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>Informazioni su Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Un rompicapo: traccia in una griglia di numeri il percorso più lungo che non passa mai due volte sullo stesso numero, e una ricerca che lo trova.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Numero della griglia</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Numero della griglia (da 0 a 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Inserisci un numero intero da 0 a 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Griglie risolte: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Serie attuale di giorni con la griglia del giorno risolta: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Serie più lunga di giorni con la griglia del giorno risolta: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Tempi migliori per griglia</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Ultimi tempi di risoluzione</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Ultimi tempi di risoluzione a barre</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>La tabella accanto alle barre riporta gli stessi tempi</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risoluzione</translation>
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
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, sul percorso trovato, passo %1 di %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, sul tuo percorso, passo %1 di %2</translation>
    </message>
</context>
</TS>
