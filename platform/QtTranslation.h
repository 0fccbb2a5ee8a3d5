#pragma once
// Qt's own texts in Thai: the buttons of the message boxes, the file, print
// and printer set-up dialogs, the context menus of the edit boxes. Qt comes
// with no Thai translation of them, so the program carries its own
// ("qtbase_th.qm" in the program's folder, built from
// translations/qtbase_th.ts).
//
// The program is Thai: the Thai translation is loaded whatever the user's
// language settings say. Qt's own Thai translation, should the system have
// one, is loaded first; the program's is searched before it, so the words
// the program chose win and the system's fill in whatever it lacks.

#include <QString>

namespace platform {

// The name of the program's translation file in its folder.
QString qtTranslationFileName();

// Installs the translations into the running application, before any window
// is made. Returns false when the program's own file cannot be loaded from
// `programFolder` (the texts stay Qt's English then).
bool installQtTranslations(const QString &programFolder);

} // namespace platform
