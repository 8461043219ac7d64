<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>O tabuleiro de números, 8 colunas por 8 linhas; depois de uma busca, cada casa informa se está no caminho mais longo encontrado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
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
        <translation>Este programa resolve um enigma de um livro publicado de desafios numéricos, uma coleção de quebra-cabeças para curiosos.

“A grade de números é a cidade de Dravosh, e cada Dravosh que mora nela carrega uma bomba. A bomba anota o número de cada casa em que seu portador pisa e, quando encontra um número pela segunda vez, explode e o mata. Por isso, um Dravosh precisa escolher com cuidado seu caminho pela cidade.

Você pode andar na horizontal ou na vertical, mas não na diagonal. Qual é o caminho mais longo que você consegue percorrer pela cidade sem morrer?”

O botão Buscar encontra o caminho mais longo de qualquer tabuleiro. O botão Imprimir imprime o tabuleiro na impressora padrão, para quem quiser tentar resolver à mão.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: o passeio mais longo por uma cidade de números</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Busca concluída: o caminho mais longo tem %1 casas</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Busca concluída: nenhum caminho encontrado</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Caminho mais longo até agora: %1 casas</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Resultado limpo</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Salvar a folha como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
