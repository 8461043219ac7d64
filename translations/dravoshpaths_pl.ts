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
</context>
</TS>
