<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>لوحة الأرقام، 8 أعمدة في 8 صفوف؛ بعد البحث يخبرك كل مربع هل يقع على أطول مسار عُثر عليه</translation>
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
        <translation>أطول مسار حتى الآن، عدد المربعات: %1</translation>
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
</context>
</TS>
