<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>棋盘</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>数字棋盘，8 列 × 8 行；搜索之后，每个方格都会说明它是否位于找到的最长路径上</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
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
        <translation>本程序解答的谜题出自一本已出版的数字谜题书——一本写给好奇者的益智题集。

“这张数字方格就是德拉沃什城，城里的每个德拉沃什人都带着一颗炸弹。炸弹会记下携带者踏上的每个方格中的数字，一旦第二次遇到同一个数字，它就会爆炸，把他炸死。所以德拉沃什人必须谨慎地选择穿城而过的路线。

你可以横着走或竖着走，但不能斜着走。在不丧命的前提下，你能在城里走出多长的路？”

“搜索”按钮能为任何棋盘找出最长的路径。“打印棋盘”按钮用默认打印机打印棋盘，供想亲手一试的人使用。</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>随机棋盘</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>打印棋盘</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths：穿行数字之城的最长路线</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>搜索完成：最长路径共 %1 格</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>搜索完成：未找到路径</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>目前最长路径：%1 格</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>结果已清除</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新棋盘</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>将打印页保存为 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>1 square</source>
        <translation>1 格</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 格</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>搜索结果：%1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>搜索未找到路径</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>；你的路径 %1 格</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>棋盘 %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>你找到了最长路径：%1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>%1 已在你的路径上</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>不与你的路径末端相邻</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>你的路径：%1/%2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>你的路径：%1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>最长路径：%1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>你的路径已清除</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>你的路径：%1，已加入 %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths：玩法</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>找出穿过棋盘的最长路径：每次横向或纵向移动一格，不能斜走，也不能经过两个数字相同的方格。</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>搜索：找出最长路径，每找到一个新纪录就显示一秒</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>立即结束正在进行的搜索；没有搜索时清除你的路径</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>重置：清除结果和你的路径</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>随机棋盘：生成新的数字棋盘</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>打印棋盘：将棋盘发送到默认打印机</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>以文本形式复制棋盘和结果列表</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>粘贴以文本形式给出的棋盘</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>将打印页保存为 PDF 文件</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>撤销对你的路径的一次更改</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>重做对你的路径的一次更改</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>显示规则和按键</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>移动当前方格</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>相当于单击当前方格</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>朝该方向延长你的路径，或退回一步</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>删除你的路径的最后一格</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>你也可以自己走一条路径：单击一个方格开始，然后单击或拖过相邻的方格。单击路径的末端会退回一步，单击更早的方格会把路径截短到那里，单击别处则重新开始。状态栏显示你的路径有多长，以及最长路径有多长。</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>棋盘上的按键：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>搜索无法开始：系统无法再创建一个线程</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>下一个棋盘</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation>，用时 %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>你画出了一条最长路径（%1），但是在看过答案之后</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>已恢复上一个棋盘</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>显示一条最长路径？你的路径会保留。</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>最长路径：%1。单击一个方格，开始走你的路径</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>单击一个方格，开始走你的路径</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>你的路径仍可达到 %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>从这里起，你的路径最多只能达到 %2中的 %1 格</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>走到第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>有一条最长路径从第 %1 列，第 %2 行开始</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>你的路径从这里无法继续</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation>，使用提示 1 次</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation>，使用提示 %1 次</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>棋盘已重新开始</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>棋盘 %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>生成一个简单棋盘</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>生成一个普通棋盘</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>生成一个困难棋盘</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>显示每日棋盘</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>显示指定编号的棋盘</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>重新开始这个棋盘：清除路径，计时归零</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>提示：你的路径还能走多远，然后下一步该走哪里</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>打开棋盘文件</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>放大窗口</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>缩小窗口</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>以原始大小显示窗口</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>显示你的最佳时间和统计数据</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>关于本程序</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>，在路径上，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>，在你的路径上，第 %1 步，共 %2 步</translation>
    </message>
</context>
</TS>
