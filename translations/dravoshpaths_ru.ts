<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Поле</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>Поле из чисел, 8 столбцов на 8 строк; после поиска каждая клетка сообщает, лежит ли она на самом длинном найденном пути</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Описание</translation>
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
        <translation>Эта программа решает задачу из изданной книги числовых головоломок — сборника задач для любознательных.

«Поле из чисел — это город Дравош, и каждый Дравош в нём носит с собой бомбу. Бомба запоминает число каждой клетки, на которую ступает её носитель, а встретив какое-нибудь число во второй раз, взрывается и убивает его. Поэтому Дравош должен осторожно выбирать свой путь по городу.

Ходить можно по горизонтали или по вертикали, но не по диагонали. Какой самый длинный путь вы сможете пройти по городу и остаться в живых?»

Кнопка «Искать» находит самый длинный путь на любом поле. Кнопка «Печать поля» печатает поле на принтере по умолчанию — для тех, кто хочет решить задачу вручную.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Случайное поле</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Печать поля</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: самая длинная прогулка по городу чисел</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Поиск завершён. Клеток в самом длинном пути: %1</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Поиск завершён: путь не найден</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Клеток в самом длинном пути пока что: %1</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Результат сброшен</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Новое поле</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Сохранить лист в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
</context>
</TS>
