<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>新しい盤面</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>かんたん</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>今日の盤面</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>盤面番号</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>盤面のテキスト</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>この盤面を使う</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>盤面をコピー</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>盤面ファイルを開く</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>プレイを続ける</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>解いた盤面</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>現在の連続日数</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>最長の連続日数</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>最近のクリアタイム</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>回</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>、ヒントで示されたマス</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>盤面番号は0～4294967295の整数です。%1は使えません</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>アドレスの盤面番号は0～4294967295の整数でなければなりません。%1は使えません</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>アドレスの値は盤面になりません：%1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>次の盤面</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>このまま</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>%1列目、%2行目</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>、見つかった道の%2マス中%1マス目</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>、あなたの道の%2マス中%1マス目</translation>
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
    <message>
        <source>1 square</source>
        <translation>1マス</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1マス</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>探索中</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>探索結果：%1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>探索結果：道なし</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>（あなたの道：%1マス）</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>盤面 %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>あなたの道は最長です：%1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>%1はすでにあなたの道にあります</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>道の終点の隣ではありません</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>あなたの道：%1／%2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>あなたの道：%1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>最長の道：%1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>あなたの道を消去しました</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>あなたの道：%1、数字%2を追加</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths：遊び方</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>盤面を通る最長の道を見つけてください。道は縦か横に1マスずつ進み、斜めには進めません。また、同じ数字のマスを2回通ることはできません。</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>探索：最長の道を探し、新しい記録が見つかるたびに1秒間表示する</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>実行中の探索をすぐに終了し、探索中でなければあなたの道を消去する</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>リセット：結果とあなたの道を消去する</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>ランダム盤面：新しい盤面を配る</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>盤面を印刷：既定のプリンターで印刷する</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>盤面と結果の一覧をテキストとしてコピーする</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>テキストで書かれた盤面を貼り付ける</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>印刷用のシートをPDFファイルとして保存する</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>あなたの道の変更を元に戻す</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>あなたの道の変更をやり直す</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>ルールとキー操作を表示する</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>現在のマスを移動する</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>現在のマスをクリックする</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>その方向にあなたの道を延ばすか、1マス戻る</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>あなたの道の最後のマスを取り除く</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>自分で道をたどることもできます。マスをクリックして始め、隣のマスをクリックするかドラッグしてください。道の終点をクリックすると1マス戻り、それより前のマスをクリックするとそこまで短くなり、それ以外の場所をクリックすると最初からやり直しになります。ステータスバーには、あなたの道の長さと最長の道の長さが表示されます。</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>盤面でのキー操作：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>探索を開始できませんでした：システムに新しいスレッドを作る余地がありません</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>次の盤面</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>このまま</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>最長の道（%1）をたどりましたが、解答を見た後でした</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>前の盤面に戻りました</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>最長の道を表示しますか？あなたの道はそのまま残ります。</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>最長の道：%1。マスをクリックして道をたどり始めてください</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>マスをクリックして道をたどり始めてください</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>あなたの道はまだ%1まで延ばせます</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>ここからは、あなたの道は%2中最大%1マスまでしか延ばせません</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>%1列目、%2行目へ進んでください</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>最長の道の一つは%1列目、%2行目から始まります</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>ここからはあなたの道をこれ以上延ばせません</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation>（ヒント1回）</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation>（ヒント%1回）</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>盤面を最初からやり直しました</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>盤面 %1・%2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>かんたん</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>かんたんな盤面を配る</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>ふつうの盤面を配る</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>むずかしい盤面を配る</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>今日の盤面を表示する</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>番号を指定して盤面を表示する</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>この盤面を最初からやり直す：道を消し、時計を0に戻す</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>ヒント：あなたの道がどこまで延ばせるか、次にどこへ進めばよいかを示す</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>盤面ファイルを開く</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>ウィンドウを大きくする</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>ウィンドウを小さくする</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>ウィンドウを元の大きさで表示する</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>あなたのベストタイムと統計を表示する</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>最長の道：（列、行）、値</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>盤面 %1 のベストタイム：%2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>プレイを続ける</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>新しい盤面(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>ランダム盤面(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>かんたん(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>ふつう(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>むずかしい(&amp;H)</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>今日の盤面(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>盤面番号を指定(&amp;B)…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>最初からやり直す(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>解答を表示(&amp;L)</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>リセット(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>シートを保存(&amp;E)…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>盤面を印刷(&amp;G)</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>統計(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>元の大きさ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>ルールとキー操作(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>Dravosh Pathsについて(&amp;A)</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>盤面を開く</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>盤面ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>Dravosh Pathsについて</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>数字の盤面で、同じ数字を二度踏まない最長の道をたどるパズルと、その道を見つける探索です。</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>盤面番号</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>盤面の番号（0～4294967295）(&amp;N)：</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>0～4294967295の整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>解いた盤面：%1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>今日の盤面を続けて解いている日数：%1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>今日の盤面を続けて解いた最長の日数：%1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>盤面ごとのベストタイム</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>最近のクリアタイム</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>最近のクリアタイムの棒グラフ</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>棒グラフの横の表に同じタイムがあります</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>%1列目、%2行目</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>、見つかった道の%2マス中%1マス目</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>、あなたの道の%2マス中%1マス目</translation>
    </message>
</context>
</TS>
