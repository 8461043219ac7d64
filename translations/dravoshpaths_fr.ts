<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Grille</translation>
    </message>
    <message>
        <source>The board of numbers, 8 columns by 8 rows; after a search each square says whether it lies on the longest path found</source>
        <translation>La grille de nombres, 8 colonnes sur 8 lignes&#xa0;; après une recherche, chaque case indique si elle se trouve sur le plus long chemin trouvé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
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
        <translation>Ce programme résout une énigme tirée d’un livre de casse-tête numériques, un recueil de jeux d’esprit pour les curieux.

«&#xa0;La grille de nombres est la ville de Dravosh, et chaque Dravosh qui y vit porte une bombe. La bombe note le nombre de chaque case où son porteur pose le pied, et quand elle rencontre un nombre pour la deuxième fois, elle explose et le tue. Un Dravosh doit donc choisir avec soin son chemin à travers la ville.

Vous pouvez avancer horizontalement ou verticalement, mais pas en diagonale. Quel est le plus long chemin que vous puissiez parcourir dans la ville sans mourir&#xa0;?&#xa0;»

Le bouton Chercher trouve le plus long chemin de n’importe quelle grille. Le bouton Imprimer imprime la grille sur l’imprimante par défaut, pour ceux qui veulent s’y essayer à la main.</translation>
    </message>
    <message>
        <source>Random Board</source>
        <translation>Grille au hasard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Dravosh Paths: the longest walk through a city of numbers</source>
        <translation>Dravosh Paths&#xa0;: la plus longue promenade dans une ville de nombres</translation>
    </message>
    <message>
        <source>Search finished: the longest path has %1 squares</source>
        <translation>Recherche terminée&#xa0;: le plus long chemin compte %1 cases</translation>
    </message>
    <message>
        <source>Search finished: no path found</source>
        <translation>Recherche terminée&#xa0;: aucun chemin trouvé</translation>
    </message>
    <message>
        <source>Longest path so far: %1 squares</source>
        <translation>Plus long chemin jusqu’ici&#xa0;: %1 cases</translation>
    </message>
    <message>
        <source>Result cleared</source>
        <translation>Résultat effacé</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <translation>Enregistrer la feuille en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
</TS>
