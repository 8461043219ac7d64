<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Neues Brett</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Brett des Tages</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Brettnummer</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Brett als Text</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Dieses Brett verwenden</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Brett kopieren</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Eine Brettdatei öffnen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Gelöste Bretter</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Aktuelle Tagesserie</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Längste Tagesserie</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Letzte Lösungszeiten</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, vom Tipp markiert</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Eine Brettnummer ist eine ganze Zahl von 0 bis 4294967295, nicht %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>Die Brettnummer in der Adresse muss eine ganze Zahl von 0 bis 4294967295 sein, nicht %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Die Werte in der Adresse ergeben kein Brett: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Nächstes Brett</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, auf dem gefundenen Weg, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, auf Ihrem Weg, Schritt %1 von %2</translation>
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
    <message>
        <source>1 square</source>
        <translation>1 Feld</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Suche ergab %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Suche fand keinen Weg</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; Ihrer hat %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Brett %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Sie haben einen längsten Weg gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>%1 ist schon auf Ihrem Weg</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>Nicht neben dem Ende Ihres Wegs</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Ihr Weg: %1 / %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Ihr Weg: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Längster Weg: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Ihr Weg ist gelöscht</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Ihr Weg: %1, die %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: So wird gespielt</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Finden Sie den längsten Weg über das Brett: Er geht Feld für Feld waagerecht oder senkrecht, nie diagonal, und betritt nie zwei Felder mit derselben Zahl.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Suchen: den längsten Weg finden und jeden neuen Rekord eine Sekunde lang zeigen</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Eine laufende Suche sofort beenden, sonst Ihren Weg löschen</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Zurücksetzen: das Ergebnis und Ihren Weg löschen</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Zufallsbrett: ein neues Brett austeilen</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Brett drucken: das Brett auf dem Standarddrucker ausgeben</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Das Brett und die Ergebnisliste als Text kopieren</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Ein Brett einfügen, das als Text vorliegt</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Das Druckblatt als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Eine Änderung Ihres Wegs rückgängig machen</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Eine Änderung Ihres Wegs wiederherstellen</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Die Regeln und die Tasten anzeigen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Das aktuelle Feld bewegen</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>Das aktuelle Feld anklicken</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Ihren Weg in diese Richtung verlängern oder einen Schritt zurückgehen</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Das letzte Feld Ihres Wegs zurücknehmen</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Gehen Sie Ihren eigenen Weg: Klicken Sie auf ein Feld, um zu beginnen, dann klicken Sie auf seine Nachbarfelder oder ziehen Sie darüber. Ein Klick auf das Ende Ihres Wegs nimmt dieses Feld zurück, ein Klick auf ein früheres Feld kürzt den Weg bis dorthin, ein Klick anderswo beginnt neu. Die Statusleiste zeigt, wie lang Ihr Weg ist und wie lang der längste ist.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Tasten auf dem Brett:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>Die Suche konnte nicht starten: Das System hat keinen Platz für einen weiteren Thread</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Nächstes Brett</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Sie haben einen längsten Weg mit %1 gelegt, aber erst nach der gezeigten Lösung</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>Das vorige Brett ist zurück</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Einen längsten Weg zeigen? Ihr Weg bleibt.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Längster Weg: %1. Klicken Sie auf ein Feld, um Ihren Weg zu beginnen</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Klicken Sie auf ein Feld, um Ihren Weg zu beginnen</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Ihr Weg kann noch auf %1 kommen</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Von hier aus kommt Ihr Weg auf höchstens %1 der möglichen %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Gehen Sie zu Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Ein längster Weg beginnt in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Von hier aus geht Ihr Weg nicht weiter</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> mit einem Tipp</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> mit %1 Tipps</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>Das Brett beginnt von vorn</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Brett %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Ein leichtes Brett austeilen</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Ein Brett mittlerer Schwierigkeit austeilen</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Ein schweres Brett austeilen</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Das Brett des Tages anzeigen</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Das Brett mit einer bestimmten Nummer anzeigen</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Dieses Brett von vorn beginnen: kein Weg, die Uhr auf null</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Tipp: wie weit Ihr Weg noch reicht, dann wohin der nächste Schritt geht</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Eine Brettdatei öffnen</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Das Fenster vergrößern</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Das Fenster verkleinern</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Das Fenster in Originalgröße anzeigen</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Ihre Bestzeiten und Statistiken anzeigen</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Längster Weg: (Spalte, Zeile), Wert</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Bestzeit für Brett %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Neues Brett</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>&amp;Zufallsbrett</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>Brett des &amp;Tages</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Brettnu&amp;mmer…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Von vorn beginnen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Ti&amp;pp</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Blatt &amp;speichern…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>Brett &amp;drucken</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>Stat&amp;istik…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Regeln und Tasten</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>Ü&amp;ber Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Brett öffnen</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Brettdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>Über Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Ein Rätsel: Legen Sie auf einem Zahlenbrett den längsten Weg, der nie zweimal auf dieselbe Zahl tritt. Dazu eine Suche, die ihn findet.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Brettnummer</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Nummer des Bretts (0 bis 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Geben Sie eine ganze Zahl von 0 bis 4294967295 ein.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Gelöste Bretter: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Aktuelle Serie von Tagen mit gelöstem Brett des Tages: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Längste Serie von Tagen mit gelöstem Brett des Tages: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Bestzeiten nach Brett</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Letzte Lösungszeiten</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Letzte Lösungszeiten als Balken</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>Die Tabelle neben den Balken enthält dieselben Zeiten</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, auf dem gefundenen Weg, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, auf Ihrem Weg, Schritt %1 von %2</translation>
    </message>
</context>
</TS>
