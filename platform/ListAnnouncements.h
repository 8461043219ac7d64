// Screen readers hear of the list box's lines as they come and go.
#pragma once

class QListWidget;

// From now on, every line added to List is announced to accessibility clients
// as a new child of the list, and every line it loses (emptied, say) as one
// that has gone. Nothing is sent while no client listens.
void AnnounceListLines(QListWidget& List);
