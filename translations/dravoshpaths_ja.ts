<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>盤面</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>8列×8行の数字の盤面。探索の後は、各マスが見つかった最長の道の上にあるかどうかを伝えます</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>説明</translation>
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
        <translation>このプログラムは、出版された数字パズルの本――好奇心旺盛な人のための頭の体操の問題集――に載っているパズルを解きます。

「数字の盤面はドラヴォシュの街であり、そこにいるドラヴォシュは皆、爆弾を身につけている。爆弾は持ち主が踏んだマスの数字を覚えていて、同じ数字に二度目に出会うと爆発し、持ち主の命を奪う。だからドラヴォシュは、街を歩く道を慎重に選ばなければならない。

縦や横には進めるが、斜めには進めない。死なずに街を歩き通せる道は、どこまで長くできるだろうか？」

「探索」ボタンは、どんな盤面でも最長の道を見つけます。「盤面を印刷」ボタンは、手で解いてみたい人のために、盤面を既定のプリンターで印刷します。</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>ランダム盤面</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>盤面を印刷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths：数字の街を歩く最長の道</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>探索終了：最長の道は%1マスです</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>探索終了：道は見つかりませんでした</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>これまでの最長の道：%1マス</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>結果を消去しました</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新しい盤面</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>シートをPDFとして保存</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF文書 (*.pdf)</translation>
    </message>
</context>
</TS>
