<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Новое поле</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложное</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Поле дня</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Номер поля</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Поле в виде текста</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Взять это поле</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Копировать поле</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Открыть файл поля</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Решено полей</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Текущая серия дней</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Самая длинная серия дней</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Пока нет</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Время последних решений</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, отмечена подсказкой</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Номер поля — целое число от 0 до 4294967295, а не %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>Номер поля в адресе должен быть целым числом от 0 до 4294967295, а не %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Значения в адресе не образуют поле: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Следующее поле</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>столбец %1, строка %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, на найденном пути, шаг %1 из %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, на вашем пути, шаг %1 из %2</translation>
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
        <translation>Поиск завершён. Длина самого длинного пути: %1</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Поиск завершён: путь не найден</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Длина самого длинного пути пока что: %1</translation>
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
        <translation>Идёт поиск</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Найден путь длиной %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>; ваш — %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Ваш путь самый длинный: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>Число %1 уже есть на вашем пути</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>Клетка не рядом с концом пути</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Ваш путь: %1 из %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Длина вашего пути: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Длина самого длинного пути: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Ваш путь очищен</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Длина вашего пути: %1, добавлено число %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: как играть</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Найдите самый длинный путь по полю: он идёт по одной клетке по горизонтали или вертикали, никогда по диагонали, и никогда не проходит две клетки с одинаковым числом.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Искать: найти самый длинный путь, показывая каждый новый рекорд по секунде</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Сразу завершить идущий поиск, а если поиска нет — очистить ваш путь</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Сбросить: удалить результат и ваш путь</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Случайное поле: разложить новое поле</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Печать поля: отправить поле на принтер по умолчанию</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Скопировать поле и список результатов в виде текста</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Вставить поле, записанное в виде текста</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Сохранить лист для печати в файл PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Отменить изменение вашего пути</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Повторить отменённое изменение вашего пути</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Показать правила и клавиши</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Переместить текущую клетку</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>То же, что щелчок по текущей клетке</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Продлить ваш путь в эту сторону или сделать шаг назад</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Убрать последнюю клетку вашего пути</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Проложите свой путь: щёлкните клетку, чтобы начать, затем щёлкайте соседние клетки или проводите по ним мышью. Щелчок по концу пути отменяет последний шаг, щелчок по более ранней клетке укорачивает путь до неё, щелчок в другом месте начинает путь заново. В строке состояния видно, какова длина вашего пути и самого длинного.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Клавиши на поле:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>Поиск не удалось запустить: в системе нет места для ещё одного потока</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Следующее поле</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> за %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Вы проложили самый длинный путь (%1), но после показа решения</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>Предыдущее поле вернулось</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Показать самый длинный путь? Ваш путь останется.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Длина самого длинного пути: %1. Щёлкните клетку, чтобы начать свой путь</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Щёлкните клетку, чтобы начать свой путь</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Ваш путь ещё может достичь длины %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>Отсюда ваш путь может достичь длины не больше %1 из %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Следующий шаг: столбец %1, строка %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Один из самых длинных путей начинается в клетке: столбец %1, строка %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>Отсюда ваш путь не может идти дальше</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation>, с одной подсказкой</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation>, подсказок: %1</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>Поле начато заново</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Поле %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложное</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Разложить лёгкое поле</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Разложить поле средней сложности</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Разложить сложное поле</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Показать поле дня</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Показать поле с заданным номером</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Начать это поле заново: без пути, часы на нуле</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Подсказка: как далеко может пройти ваш путь, а затем куда сделать следующий шаг</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Открыть файл поля</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Увеличить окно</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Уменьшить окно</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Показать окно в исходном размере</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Показать ваше лучшее время и статистику</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Самый длинный путь: (столбец, строка), значение</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Лучшее время для поля %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Новое поле</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>&amp;Случайное поле</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкое</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычное</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Сло&amp;жное</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>Поле &amp;дня</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>Поле по но&amp;меру…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Начать &amp;заново</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подск&amp;азка</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>Показать ре&amp;шение</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>С&amp;бросить</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Отк&amp;рыть…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Сохранить &amp;лист…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>Пе&amp;чать поля</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;Статистика…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Правила и клавиши</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;О программе Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Открыть поле</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Файлы полей (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>О программе Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Головоломка: проложите по полю из чисел самый длинный путь, который ни разу не проходит дважды одно и то же число, — и поиск, который его находит.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Номер поля</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Номер поля (от 0 до 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Введите целое число от 0 до 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Решено полей: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Текущая серия дней с решённым полем дня: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Самая длинная серия дней с решённым полем дня: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Лучшее время по полям</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Время последних решений</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Время последних решений в виде столбцов</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>В таблице рядом со столбцами — то же время</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>столбец %1, строка %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, на найденном пути, шаг %1 из %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, на вашем пути, шаг %1 из %2</translation>
    </message>
</context>
</TS>
