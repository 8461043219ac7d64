<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>Das Zahlenbrett, 8 Spalten mal 8 Zeilen; nach einer Suche sagt jedes Feld, ob es auf dem längsten gefundenen Weg liegt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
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
        <translation>Dieses Programm löst ein Rätsel aus einem veröffentlichten Buch mit Zahlenrätseln, einer Sammlung von Denksportaufgaben für Neugierige.

„Das Zahlengitter ist die Stadt Dravosh, und jeder Dravosh darin trägt eine Bombe. Die Bombe merkt sich die Zahl jedes Feldes, das ihr Träger betritt, und trifft sie zum zweiten Mal auf dieselbe Zahl, explodiert sie und tötet ihn. Darum muss ein Dravosh seinen Weg durch die Stadt mit Bedacht wählen.

Sie dürfen waagerecht oder senkrecht gehen, aber nicht diagonal. Wie lang kann Ihr Weg durch die Stadt werden, ohne dass Sie sterben?“

Die Schaltfläche „Suchen“ findet den längsten Weg auf jedem Brett. „Brett drucken“ druckt das Brett auf dem Standarddrucker, für alle, die es selbst von Hand versuchen wollen.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Zufallsbrett</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Brett drucken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: der längste Weg durch eine Stadt aus Zahlen</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Suche beendet: Der längste Weg hat %1 Felder</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Suche beendet: kein Weg gefunden</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Bisher längster Weg: %1 Felder</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Ergebnis gelöscht</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Neues Brett</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Blatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
</TS>
