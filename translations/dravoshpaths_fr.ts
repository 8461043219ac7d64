<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Page</name>
    <message>
        <source>New board</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Board of the Day</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numéro de grille</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Board text</source>
        <translation>Grille en texte</translation>
    </message>
    <message>
        <source>Use this board</source>
        <translation>Utiliser cette grille</translation>
    </message>
    <message>
        <source>Copy the board</source>
        <translation>Copier la grille</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Ouvrir un fichier de grille</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Boards solved</source>
        <translation>Grilles résolues</translation>
    </message>
    <message>
        <source>Current daily run</source>
        <translation>Série quotidienne actuelle</translation>
    </message>
    <message>
        <source>Longest daily run</source>
        <translation>Plus longue série quotidienne</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aucun pour l’instant</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Derniers temps de résolution</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>, marked by the hint</source>
        <translation>, signalée par l’indice</translation>
    </message>
    <message>
        <source>A board number is a whole number from 0 to 4294967295, not %1</source>
        <translation>Un numéro de grille est un nombre entier de 0 à 4294967295, pas %1</translation>
    </message>
    <message>
        <source>The address&apos;s board number must be a whole number from 0 to 4294967295, not %1</source>
        <translation>Le numéro de grille de l’adresse doit être un nombre entier de 0 à 4294967295, pas %1</translation>
    </message>
    <message>
        <source>The address&apos;s values are not a board: %1</source>
        <translation>Les valeurs de l’adresse ne forment pas une grille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Grille suivante</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, sur le chemin trouvé, étape %1 sur %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, sur votre chemin, étape %1 sur %2</translation>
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
    <message>
        <source>1 square</source>
        <translation>1 case</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>Search running</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Search found %1</source>
        <translation>Recherche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search found no path</source>
        <translation>Aucun chemin trouvé</translation>
    </message>
    <message>
        <source>; yours has %1</source>
        <translation>&#xa0;; le vôtre en a %1</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Grille %1</translation>
    </message>
    <message>
        <source>You found a longest path: %1</source>
        <translation>Vous avez trouvé un plus long chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is already on your path</source>
        <translation>Le %1 est déjà sur votre chemin</translation>
    </message>
    <message>
        <source>Not next to the end of your path</source>
        <translation>Case non voisine du bout de votre chemin</translation>
    </message>
    <message>
        <source>Your path: %1 of %2</source>
        <translation>Votre chemin&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Your path: %1</source>
        <translation>Votre chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Longest path: %1</source>
        <translation>Plus long chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your path cleared</source>
        <translation>Votre chemin est effacé</translation>
    </message>
    <message>
        <source>Your path: %1, %2 added</source>
        <translation>Votre chemin&#xa0;: %1, ajout du %2</translation>
    </message>
    <message>
        <source>Dravosh Paths: how to play</source>
        <translation>Dravosh Paths&#xa0;: comment jouer</translation>
    </message>
    <message>
        <source>Find the longest path through the board: it moves one square at a time, horizontally or vertically, never diagonally, and never visits two squares holding the same number.</source>
        <translation>Trouvez le plus long chemin à travers la grille&#xa0;: il avance d’une case à la fois, horizontalement ou verticalement, jamais en diagonale, et ne passe jamais par deux cases portant le même nombre.</translation>
    </message>
    <message>
        <source>Search: find the longest path, each new record on show for a second</source>
        <translation>Chercher&#xa0;: trouver le plus long chemin, en affichant chaque nouveau record pendant une seconde</translation>
    </message>
    <message>
        <source>Finish a running search at once; otherwise clear your path</source>
        <translation>Terminer aussitôt une recherche en cours&#xa0;; sinon, effacer votre chemin</translation>
    </message>
    <message>
        <source>Reset: forget the result and your path</source>
        <translation>Effacer&#xa0;: supprimer le résultat et votre chemin</translation>
    </message>
    <message>
        <source>Random Board: deal a new board</source>
        <translation>Grille au hasard&#xa0;: distribuer une nouvelle grille</translation>
    </message>
    <message>
        <source>Print Grid: print the board on the default printer</source>
        <translation>Imprimer&#xa0;: envoyer la grille à l’imprimante par défaut</translation>
    </message>
    <message>
        <source>Copy the board, and the result list, as text</source>
        <translation>Copier la grille et la liste des résultats sous forme de texte</translation>
    </message>
    <message>
        <source>Paste a board given as text</source>
        <translation>Coller une grille donnée sous forme de texte</translation>
    </message>
    <message>
        <source>Save the printed sheet as a PDF file</source>
        <translation>Enregistrer la feuille d’impression dans un fichier PDF</translation>
    </message>
    <message>
        <source>Undo a change of your path</source>
        <translation>Annuler une modification de votre chemin</translation>
    </message>
    <message>
        <source>Redo a change of your path</source>
        <translation>Rétablir une modification de votre chemin</translation>
    </message>
    <message>
        <source>Show the rules and the keys</source>
        <translation>Afficher les règles et les touches</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Move the current square</source>
        <translation>Déplacer la case courante</translation>
    </message>
    <message>
        <source>Click the current square</source>
        <translation>Cliquer sur la case courante</translation>
    </message>
    <message>
        <source>Extend your path that way, or step back</source>
        <translation>Prolonger votre chemin dans ce sens, ou revenir d’un pas</translation>
    </message>
    <message>
        <source>Take back the last square of your path</source>
        <translation>Retirer la dernière case de votre chemin</translation>
    </message>
    <message>
        <source>Trace your own path: click a square to start, then click or drag over its neighbours. A click on the end of your path takes it back, a click on an earlier square cuts back to it, a click elsewhere starts anew. The status bar says how long your path is and how long the longest one is.</source>
        <translation>Tracez votre propre chemin&#xa0;: cliquez sur une case pour commencer, puis cliquez sur ses voisines ou faites glisser la souris dessus. Un clic sur le bout de votre chemin retire sa dernière case, un clic sur une case antérieure raccourcit le chemin jusqu’à elle, un clic ailleurs recommence. La barre d’état indique la longueur de votre chemin et celle du plus long.</translation>
    </message>
    <message>
        <source>Keys on the board:</source>
        <translation>Touches sur la grille&#xa0;:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the help: the keys, then what they do.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The search could not start: the system has no room for another thread</source>
        <translation>La recherche n’a pas pu démarrer&#xa0;: le système n’a plus de place pour un autre fil d’exécution</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Next board</source>
        <translation>Grille suivante</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>You traced a longest path of %1, but after seeing the solution</source>
        <translation>Vous avez tracé un plus long chemin de %1, mais après avoir vu la solution</translation>
    </message>
    <message>
        <source>The board before is back</source>
        <translation>La grille précédente est revenue</translation>
    </message>
    <message>
        <source>Show a longest path? Your path stays.</source>
        <translation>Afficher un plus long chemin&#xa0;? Votre chemin reste.</translation>
    </message>
    <message>
        <source>Longest path: %1. Click a square to start your path</source>
        <translation>Plus long chemin&#xa0;: %1. Cliquez sur une case pour commencer votre chemin</translation>
    </message>
    <message>
        <source>Click a square to start your path</source>
        <translation>Cliquez sur une case pour commencer votre chemin</translation>
    </message>
    <message>
        <source>Your path can still reach %1</source>
        <translation>Votre chemin peut encore atteindre %1</translation>
    </message>
    <message>
        <source>From here your path can reach at most %1 of %2</source>
        <translation>D’ici, votre chemin peut atteindre au plus %1 des %2</translation>
    </message>
    <message>
        <source>Step to column %1, row %2</source>
        <translation>Avancez en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>A longest path starts at column %1, row %2</source>
        <translation>Un plus long chemin part de la colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Your path cannot go on from here</source>
        <translation>D’ici, votre chemin ne peut plus avancer</translation>
    </message>
    <message>
        <source> with 1 hint</source>
        <translation> avec un indice</translation>
    </message>
    <message>
        <source> with %1 hints</source>
        <translation> avec %1 indices</translation>
    </message>
    <message>
        <source>The board starts again</source>
        <translation>La grille repart de zéro</translation>
    </message>
    <message>
        <source>Board %1 · %2</source>
        <translation>Grille %1 · %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Deal an easy board</source>
        <translation>Distribuer une grille facile</translation>
    </message>
    <message>
        <source>Deal a normal board</source>
        <translation>Distribuer une grille de difficulté moyenne</translation>
    </message>
    <message>
        <source>Deal a hard board</source>
        <translation>Distribuer une grille difficile</translation>
    </message>
    <message>
        <source>Show the board of the day</source>
        <translation>Afficher la grille du jour</translation>
    </message>
    <message>
        <source>Show the board of a number</source>
        <translation>Afficher la grille portant un numéro donné</translation>
    </message>
    <message>
        <source>Start this board again: no path, the clock at nothing</source>
        <translation>Recommencer cette grille&#xa0;: aucun chemin, le chronomètre à zéro</translation>
    </message>
    <message>
        <source>Hint: how far your path can go, then where to step next</source>
        <translation>Indice&#xa0;: jusqu’où votre chemin peut aller, puis où faire le pas suivant</translation>
    </message>
    <message>
        <source>Open a board file</source>
        <translation>Ouvrir un fichier de grille</translation>
    </message>
    <message>
        <source>Make the window larger</source>
        <translation>Agrandir la fenêtre</translation>
    </message>
    <message>
        <source>Make the window smaller</source>
        <translation>Rapetisser la fenêtre</translation>
    </message>
    <message>
        <source>Show the window at its own size</source>
        <translation>Afficher la fenêtre à sa taille d’origine</translation>
    </message>
    <message>
        <source>Show your best times and statistics</source>
        <translation>Afficher vos meilleurs temps et vos statistiques</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Longest path: (Column, Row), Value</source>
        <translation>Plus long chemin&#xa0;: (colonne, ligne), valeur</translation>
    </message>
    <message>
        <source>Best time for board %1: %2</source>
        <translation>Meilleur temps pour la grille %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Board</source>
        <translation>&amp;Nouvelle grille</translation>
    </message>
    <message>
        <source>&amp;Random Board</source>
        <translation>Grille au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Board of the &amp;Day</source>
        <translation>Grille du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Board Number…</source>
        <translation>&amp;Grille par numéro…</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show So&amp;lution</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Save Sh&amp;eet…</source>
        <translation>Enregistrer la &amp;feuille…</translation>
    </message>
    <message>
        <source>Print &amp;Grid</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>S&amp;tatistiques…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille d’origine</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Rules and Keys</source>
        <translation>&amp;Règles et touches</translation>
    </message>
    <message>
        <source>&amp;About Dravosh Paths</source>
        <translation>À &amp;propos de Dravosh Paths</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Ouvrir une grille</translation>
    </message>
    <message>
        <source>Board files (*.txt);;All files (*)</source>
        <translation>Fichiers de grille (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>About Dravosh Paths</source>
        <translation>À propos de Dravosh Paths</translation>
    </message>
    <message>
        <source>Dravosh Paths %1</source>
        <translation>Dravosh Paths %1</translation>
    </message>
    <message>
        <source>A puzzle: trace the longest path through a board of numbers that never steps on the same number twice, and a search that finds it.</source>
        <translation>Un casse-tête&#xa0;: tracer dans une grille de nombres le plus long chemin qui ne passe jamais deux fois par le même nombre, et une recherche qui le trouve.</translation>
    </message>
    <message>
        <source>Board Number</source>
        <translation>Numéro de grille</translation>
    </message>
    <message>
        <source>&amp;Number of the board (0 to 4294967295):</source>
        <translation>&amp;Numéro de la grille (de 0 à 4294967295)&#xa0;:</translation>
    </message>
    <message>
        <source>Give a whole number from 0 to 4294967295.</source>
        <translation>Saisissez un nombre entier de 0 à 4294967295.</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Boards solved: %1</source>
        <translation>Grilles résolues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current run of days with the board of the day solved: %1</source>
        <translation>Série actuelle de jours avec la grille du jour résolue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Longest run of days with the board of the day solved: %1</source>
        <translation>Plus longue série de jours avec la grille du jour résolue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best times by board</source>
        <translation>Meilleurs temps par grille</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Last solve times</source>
        <translation>Derniers temps de résolution</translation>
    </message>
    <message>
        <source>Last solve times as bars</source>
        <translation>Derniers temps de résolution en barres</translation>
    </message>
    <message>
        <source>The table beside the bars holds the same times</source>
        <translation>Le tableau à côté des barres donne les mêmes temps</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>, on the path, step %1 of %2</source>
        <translation>, sur le chemin trouvé, étape %1 sur %2</translation>
    </message>
    <message>
        <source>, on your path, step %1 of %2</source>
        <translation>, sur votre chemin, étape %1 sur %2</translation>
    </message>
</context>
</TS>
