<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>El tablero de números, 8 columnas por 8 filas; tras una búsqueda, cada casilla indica si está en el camino más largo encontrado</translation>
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
        <translation>Instrucciones</translation>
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
        <translation>Este programa resuelve un acertijo de un libro publicado de pasatiempos numéricos, una colección de rompecabezas para curiosos.

«La cuadrícula de números es la ciudad de Dravosh, y cada Dravosh que vive en ella lleva una bomba. La bomba anota el número de cada casilla que pisa su portador y, cuando se encuentra con un número por segunda vez, explota y lo mata. Por eso un Dravosh debe elegir con cuidado su camino por la ciudad.

Puedes avanzar en horizontal o en vertical, pero no en diagonal. ¿Cuál es el camino más largo que puedes recorrer por la ciudad sin morir?»

El botón Buscar encuentra el camino más largo de cualquier tablero. El botón Imprimir imprime el tablero en la impresora predeterminada, para quien quiera intentarlo a mano.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Tablero al azar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths: el paseo más largo por una ciudad de números</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Búsqueda terminada: el camino más largo tiene %1 casillas</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Búsqueda terminada: no se encontró ningún camino</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Camino más largo hasta ahora: %1 casillas</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Resultado borrado</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Tablero nuevo</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Guardar la hoja como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
