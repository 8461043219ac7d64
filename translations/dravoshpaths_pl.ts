<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Nowa plansza</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudna</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Plansza dnia</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Plansza jako tekst</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Użyj tej planszy</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Kopiuj planszę</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Otwórz plik planszy</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Graj dalej</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Rozwiązane plansze</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Obecna seria dni</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Najdłuższa seria dni</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Jeszcze brak</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Ostatnie czasy rozwiązań</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, wskazane przez podpowiedź</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Numer planszy to liczba całkowita od 0 do 4294967295, a nie %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>Numer planszy w adresie musi być liczbą całkowitą od 0 do 4294967295, a nie %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Wartości w adresie nie tworzą planszy: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Następna plansza</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zostań</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, na znalezionej ścieżce, krok %1 z %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, na twojej ścieżce, krok %1 z %2</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>Plansza z liczbami, 8 kolumn na 8 wierszy; po wyszukiwaniu każde pole mówi, czy leży na najdłuższej znalezionej ścieżce</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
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
        <translation>Ten program rozwiązuje zagadkę z wydanej książki z łamigłówkami liczbowymi, zbioru zagadek dla dociekliwych.

„Siatka liczb to miasto Dravosh, a każdy Dravosh, który w nim mieszka, nosi przy sobie bombę. Bomba zapamiętuje liczbę każdego pola, na które wejdzie jej właściciel, a gdy trafi na jakąś liczbę po raz drugi, wybucha i go zabija. Dlatego Dravosh musi starannie wybierać drogę przez miasto.

Można iść w poziomie lub w pionie, ale nie na ukos. Jak długą ścieżką możesz przejść przez miasto, nie ginąc?”

Przycisk Szukaj znajduje najdłuższą ścieżkę na każdej planszy. Przycisk Drukuj planszę drukuje ją na drukarce domyślnej, dla tych, którzy chcą spróbować własnoręcznie.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Losowa plansza</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Drukuj planszę</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: najdłuższy spacer po mieście liczb</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Wyszukiwanie zakończone. Długość najdłuższej ścieżki: %1</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Wyszukiwanie zakończone: nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Długość najdłuższej dotąd ścieżki: %1</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Wynik wyczyszczony</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nowa plansza</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Zapisz arkusz jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>1 square</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Trwa wyszukiwanie</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Znaleziono ścieżkę długości %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; twoja: %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Nr %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Masz najdłuższą ścieżkę: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>Liczba %1 już jest na twojej ścieżce</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>To pole nie sąsiaduje z końcem ścieżki</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Twoja ścieżka: %1 z %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Długość twojej ścieżki: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Długość najdłuższej ścieżki: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Wyczyszczono twoją ścieżkę</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Długość twojej ścieżki: %1, dodano liczbę %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: jak grać</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Znajdź najdłuższą ścieżkę na planszy: idzie ona po jednym polu w poziomie lub w pionie, nigdy na ukos, i nigdy nie przechodzi przez dwa pola z tą samą liczbą.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Szukaj: znajdź najdłuższą ścieżkę; każdy nowy rekord jest widoczny przez sekundę</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Od razu zakończ trwające wyszukiwanie, a jeśli żadne nie trwa, wyczyść swoją ścieżkę</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Wyczyść: usuń wynik i swoją ścieżkę</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Losowa plansza: rozdaj nową planszę</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Drukuj planszę: wyślij planszę do drukarki domyślnej</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Kopiuj planszę i listę wyników jako tekst</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Wklej planszę zapisaną jako tekst</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Zapisz arkusz do druku jako plik PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Cofnij zmianę swojej ścieżki</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Ponów zmianę swojej ścieżki</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Pokaż zasady i klawisze</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Przesuń bieżące pole</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>To samo co kliknięcie bieżącego pola</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Wydłuż swoją ścieżkę w tę stronę albo cofnij się o krok</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Usuń ostatnie pole swojej ścieżki</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Wyznacz własną ścieżkę: kliknij pole, aby zacząć, a potem klikaj pola sąsiednie albo przeciągaj po nich. Kliknięcie końca ścieżki cofa ostatni krok, kliknięcie wcześniejszego pola skraca ścieżkę do niego, kliknięcie gdzie indziej zaczyna od nowa. Pasek stanu pokazuje długość twojej ścieżki i długość najdłuższej.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Klawisze na planszy:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>Nie udało się rozpocząć wyszukiwania: system nie ma miejsca na kolejny wątek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Następna plansza</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zostań</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> w %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Wytyczono najdłuższą ścieżkę (%1), ale po obejrzeniu rozwiązania</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>Poprzednia plansza wróciła</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Pokazać najdłuższą ścieżkę? Twoja ścieżka zostanie.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Długość najdłuższej ścieżki: %1. Kliknij pole, aby zacząć wyznaczać ścieżkę</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Kliknij pole, aby zacząć wyznaczać ścieżkę</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Twoja ścieżka może jeszcze osiągnąć długość %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Stąd twoja ścieżka osiągnie najwyżej długość %1 z %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Przejdź do kolumny %1, wiersza %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Jedna z najdłuższych ścieżek zaczyna się w kolumnie %1, wierszu %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Stąd twoja ścieżka nie może iść dalej</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> z jedną podpowiedzią</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> z %1 podpowiedziami</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>Zaczęto planszę od nowa</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Nr %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudna</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Rozdaj łatwą planszę</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Rozdaj planszę o średniej trudności</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Rozdaj trudną planszę</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Pokaż planszę dnia</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Pokaż planszę o podanym numerze</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Zacznij tę planszę od nowa: bez ścieżki, zegar od zera</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Podpowiedź: jak daleko może sięgnąć twoja ścieżka, a potem dokąd zrobić następny krok</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Otwórz plik planszy</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Powiększ okno</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Pomniejsz okno</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Pokaż okno w oryginalnym rozmiarze</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Pokaż swoje najlepsze czasy i statystyki</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Najdłuższa ścieżka: (kolumna, wiersz), wartość</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Najlepszy czas dla planszy nr %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Graj dalej</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Nowa plansza</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>&amp;Losowa plansza</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwa</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>Ś&amp;rednia</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudna</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>Plansza dn&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Plansza o nu&amp;merze…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Z&amp;acznij od nowa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Podpowi&amp;edź</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>Pokaż &amp;rozwiązanie</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>W&amp;yczyść</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Zapisz ark&amp;usz…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>&amp;Drukuj planszę</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;Statystyki…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Zasady i klawisze</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;O programie Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Otwórz planszę</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Pliki plansz (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>O programie Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Łamigłówka: wyznacz na planszy z liczbami najdłuższą ścieżkę, która nigdy nie trafia dwa razy na tę samą liczbę. Do tego wyszukiwanie, które ją znajduje.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Numer planszy (od 0 do 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Podaj liczbę całkowitą od 0 do 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Rozwiązane plansze: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Obecna seria dni z rozwiązaną planszą dnia: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Najdłuższa seria dni z rozwiązaną planszą dnia: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Najlepsze czasy według planszy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Ostatnie czasy rozwiązań</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Ostatnie czasy rozwiązań jako słupki</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>Tabela obok słupków zawiera te same czasy</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, na znalezionej ścieżce, krok %1 z %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, na twojej ścieżce, krok %1 z %2</translation>
    </message>
</context>
</TS>
