<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>سهلة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>لوحة اليوم</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>رقم اللوحة</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>نص اللوحة</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>استخدام هذه اللوحة</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>نسخ اللوحة</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>فتح ملف لوحة</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>متابعة اللعب</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>اللوحات المحلولة</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>السلسلة اليومية الحالية</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>أطول سلسلة يومية</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>أفضل الأوقات</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>التلميحات</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>لا شيء بعد</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>أوقات الحل الأخيرة</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>الجولة</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>، عليه علامة التلميح</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>رقم اللوحة عدد صحيح من 0 إلى 4294967295، وليس %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>يجب أن يكون رقم اللوحة في العنوان عددًا صحيحًا من 0 إلى 4294967295، وليس %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>القيم في العنوان لا تشكّل لوحة: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>اللوحة التالية</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>، على المسار المعثور عليه، الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>، على مسارك، الخطوة %1 من %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>لوحة الأرقام، 8 أعمدة في 8 صفوف؛ بعد البحث يخبرك كل مربع ما إذا كان يقع على أطول مسار عُثر عليه</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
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
        <translation>يحلّ هذا البرنامج لغزًا من كتاب منشور لألغاز الأرقام، وهو مجموعة من الأحاجي لمحبّي الاستطلاع.

«شبكة الأرقام هي مدينة درافوش، وكل درافوشيّ فيها يحمل قنبلة. تسجّل القنبلة رقم كل مربع يخطو عليه حاملها، وإذا صادفت رقمًا للمرة الثانية انفجرت وقتلته. لذلك على الدرافوشيّ أن يختار طريقه في المدينة بحذر.

يمكنك أن تتحرك أفقيًا أو عموديًا، لكن ليس قطريًا. ما أطول طريق يمكنك أن تسلكه في المدينة دون أن تموت؟»

يجد زر «بحث» أطول مسار في أي لوحة. ويطبع زر «طباعة اللوحة» اللوحة على الطابعة الافتراضية، لمن يريد أن يحاول حلّها بيده.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>لوحة عشوائية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>طباعة اللوحة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: أطول نزهة في مدينة من الأرقام</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>انتهى البحث. عدد مربعات أطول مسار: %1</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>انتهى البحث: لم يُعثر على أي مسار</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>طول أطول مسار حتى الآن: %1</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>مُسحت النتيجة</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>حفظ الورقة بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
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
        <translation>البحث جارٍ</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>وجد البحث مسارًا طوله %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>لم يجد البحث أي مسار</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>؛ وطول مسارك %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>اللوحة %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>مسارك هو الأطول: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>الرقم %1 موجود بالفعل في مسارك</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>المربع لا يجاور نهاية مسارك</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>مسارك: %1 من %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>طول مسارك: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>طول أطول مسار: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>مُسح مسارك</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>طول مسارك: %1، وأُضيف الرقم %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths: طريقة اللعب</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>اعثر على أطول مسار عبر اللوحة: يتقدم المسار مربعًا واحدًا في كل خطوة، أفقيًا أو عموديًا، ولا يسير قطريًا أبدًا، ولا يمرّ أبدًا بمربعين فيهما الرقم نفسه.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>بحث: العثور على أطول مسار، مع عرض كل رقم قياسي جديد لمدة ثانية</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>إنهاء البحث الجاري فورًا، أو مسح مسارك إن لم يكن هناك بحث جارٍ</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>إعادة تعيين: مسح النتيجة ومسارك</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>لوحة عشوائية: توزيع لوحة أرقام جديدة</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>طباعة اللوحة: إرسال اللوحة إلى الطابعة الافتراضية</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>نسخ اللوحة وقائمة النتائج على هيئة نص</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>لصق لوحة مكتوبة على هيئة نص</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>حفظ الورقة المعدّة للطباعة بصيغة PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>التراجع عن تغيير في مسارك</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>إعادة تغيير في مسارك بعد التراجع عنه</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>عرض القواعد والمفاتيح</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>نقل المربع الحالي</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>النقر على المربع الحالي</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>مدّ مسارك في ذلك الاتجاه، أو التراجع خطوة</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>إزالة آخر مربع من مسارك</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>ارسم مسارك بنفسك: انقر مربعًا لتبدأ، ثم انقر المربعات المجاورة أو اسحب المؤشر فوقها. النقر على نهاية مسارك يتراجع خطوة، والنقر على مربع سابق يقصّر المسار حتى يصل إليه، والنقر في مكان آخر يبدأ من جديد. يبيّن شريط الحالة طول مسارك وطول أطول مسار.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>المفاتيح على اللوحة:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>تعذّر بدء البحث: لا يتسع النظام لخيط تنفيذ آخر</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>اللوحة التالية</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> في %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>رسمت أطول مسار (%1)، لكن بعد رؤية الحل</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>عادت اللوحة السابقة</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>هل تريد عرض أطول مسار؟ سيبقى مسارك.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>طول أطول مسار: %1. انقر مربعًا لتبدأ مسارك</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>انقر مربعًا لتبدأ مسارك</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>ما زال بإمكان مسارك أن يبلغ طوله %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>من هنا لا يمكن أن يتجاوز طول مسارك %1 من %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>تقدّم إلى العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>يبدأ أحد أطول المسارات في العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>لا يمكن لمسارك أن يستمر من هنا</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation>، باستخدام تلميح واحد</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation>، عدد التلميحات: %1</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>بدأت اللوحة من جديد</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>اللوحة %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>سهلة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>صعبة</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>توزيع لوحة سهلة</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>توزيع لوحة متوسطة الصعوبة</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>توزيع لوحة صعبة</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>عرض لوحة اليوم</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>عرض لوحة برقمها</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>بدء هذه اللوحة من جديد: بلا مسار، والساعة عند الصفر</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>تلميح: إلى أي مدى يمكن أن يمتد مسارك، ثم أين تكون خطوتك التالية</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>فتح ملف لوحة</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>تكبير النافذة</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>عرض النافذة بحجمها الأصلي</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>عرض أفضل أوقاتك وإحصاءاتك</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>أطول مسار: (العمود، الصف)، القيمة</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>أفضل وقت للوحة %1: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>عرض الحل</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>عرض الحل</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>متابعة اللعب</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>لوحة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>لوحة &amp;عشوائية</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;سهلة</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;متوسطة</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;صعبة</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>لوحة ال&amp;يوم</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>&amp;رقم اللوحة…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>ال&amp;بدء من جديد</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>تل&amp;ميح</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>عرض ال&amp;حل</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>إعادة تعيي&amp;ن</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ن&amp;سخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>حفظ ال&amp;ورقة…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>&amp;طباعة اللوحة</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;الإحصاءات…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ت&amp;كبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>الحجم ال&amp;أصلي</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>ال&amp;قواعد والمفاتيح</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>&amp;حول Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>فتح لوحة</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>ملفات اللوحات (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>حول Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>لغز: ارسم على لوحة من الأرقام أطول مسار لا يمرّ بالرقم نفسه مرتين، ومعه بحث يعثر على هذا المسار.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>رقم اللوحة</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;رقم اللوحة (من 0 إلى 4294967295):</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>أدخل عددًا صحيحًا من 0 إلى 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>اللوحات المحلولة: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>السلسلة الحالية من الأيام التي حُلّت فيها لوحة اليوم: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>أطول سلسلة من الأيام التي حُلّت فيها لوحة اليوم: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>أفضل الأوقات حسب اللوحة</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>أفضل وقت</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>التلميحات</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>أوقات الحل الأخيرة</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>أوقات الحل الأخيرة على هيئة أعمدة</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>يضم الجدول المجاور للأعمدة الأوقات نفسها</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>الحل</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>، على المسار المعثور عليه، الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>، على مسارك، الخطوة %1 من %2</translation>
    </message>
</context>
</TS>
