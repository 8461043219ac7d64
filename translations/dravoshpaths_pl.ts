<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Wyszukiwanie zakończone. Liczba pól najdłuższej ścieżki: %1</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Wyszukiwanie zakończone: nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Najdłuższa dotąd ścieżka, liczba pól: %1</translation>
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
        <translation>Długość twojej ścieżki: %1, dodano %2</translation>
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
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.

Keys on the board: the arrow keys move the current square; Space or Enter clicks it; Shift+arrow extends your path that way (or steps back); Backspace removes its last square; Escape clears it; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.

Commands: Ctrl+F Search (Escape finishes a running search at once), Ctrl+R Reset, Ctrl+N Random Board, Ctrl+P Print Grid, Ctrl+C and Ctrl+V copy and paste a board, Ctrl+S saves the sheet as a PDF file, Ctrl+Q closes the window, F1 shows this help.</source>
        <translation>Wyznacz własną ścieżkę: kliknij pole, aby zacząć, a potem klikaj pola sąsiednie albo przeciągaj po nich. Kliknięcie końca ścieżki cofa ostatni krok, kliknięcie wcześniejszego pola skraca ścieżkę do niego, kliknięcie gdzie indziej zaczyna od nowa. Pasek stanu pokazuje długość twojej ścieżki i długość najdłuższej.

Klawisze na planszy: strzałki przesuwają bieżące pole; Spacja lub Enter klika je; Shift+strzałka wydłuża ścieżkę w tę stronę (albo cofa o krok); Backspace usuwa jej ostatnie pole; Esc ją czyści; Ctrl+Z cofa, Ctrl+Shift+Z i Ctrl+Y ponawiają.

Polecenia: Ctrl+F Szukaj (Esc od razu kończy trwające wyszukiwanie), Ctrl+R Wyczyść, Ctrl+N Losowa plansza, Ctrl+P Drukuj planszę, Ctrl+C i Ctrl+V kopiują i wklejają planszę, Ctrl+S zapisuje arkusz jako plik PDF, Ctrl+Q zamyka okno, F1 pokazuje tę pomoc.</translation>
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
        <translation>, na ścieżce, krok %1 z %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, na twojej ścieżce, krok %1 z %2</translation>
    </message>
</context>
</TS>
