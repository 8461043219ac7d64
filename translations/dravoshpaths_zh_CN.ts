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
</context>
</TS>
