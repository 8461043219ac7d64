<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</context>
</TS>
