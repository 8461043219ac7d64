// Whether another program holds the clipboard: asking it for the clipboard's
// forms gives none both where no program holds it and where the one that
// holds it does not answer, and only the second is a failure to name.
#pragma once

// True when, on X11, a window other than this program's owns the CLIPBOARD
// selection; false where no one owns it, and on every other platform.
bool ClipboardOwnedByAnotherProgram();
