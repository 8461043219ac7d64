<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>新棋盘</translation>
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
        <source>Board of the Day</source>
        <translation>每日棋盘</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>棋盘编号</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>棋盘文本</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>使用此棋盘</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>复制棋盘</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>打开棋盘文件</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>已解出的棋盘</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>当前连续天数</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>最长连续天数</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>最近的解题时间</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>局次</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>，已由提示标出</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>棋盘编号须为 0 到 4294967295 之间的整数，而不是 %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>地址中的棋盘编号必须是 0 到 4294967295 之间的整数，而不是 %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>地址中的数值不构成棋盘：%1</translation>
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
        <source>column %1, row %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>，在找到的路径上，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>，在你的路径上，第 %1 步，共 %2 步</translation>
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
        <translation>数字 %1 已在你的路径上</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>该方格不与路径末端相邻</translation>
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
        <translation>你的路径：%1，已加入数字 %2</translation>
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
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>最长路径：（列，行），数值</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>棋盘 %1 的最佳时间：%2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>新棋盘(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>随机棋盘(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>普通(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>每日棋盘(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>指定棋盘编号(&amp;B)…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>重新开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>显示答案(&amp;L)</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>重置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>保存打印页(&amp;E)…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>打印棋盘(&amp;G)</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>统计(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>原始大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>规则和按键(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>关于 Dravosh Paths(&amp;A)</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>打开棋盘</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>棋盘文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>关于 Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>一个谜题：在数字棋盘上走出一条最长的路径，且同一个数字不能踩两次；另附一个能找出这条路径的搜索。</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>棋盘编号</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>棋盘编号（0 到 4294967295）(&amp;N)：</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>请输入 0 到 4294967295 之间的整数。</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>已解出的棋盘：%1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>当前连续解出每日棋盘的天数：%1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>最长连续解出每日棋盘的天数：%1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>各棋盘的最佳时间</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>最近的解题时间</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>最近解题时间的柱状图</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>柱状图旁边的表格列出了相同的时间</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation>，在找到的路径上，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>，在你的路径上，第 %1 步，共 %2 步</translation>
    </message>
</context>
</TS>
