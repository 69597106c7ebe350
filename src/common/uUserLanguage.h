#pragma once

#include <QString>

// The language of the user's locale for programs without a language choice of their own (the
// command-line companion, the help texts): "pt-br" when the locale's language is Portuguese,
// "en-us" otherwise. The language of messages counts: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
QString UserLanguageFile();

// Loads "Langs/Quorvel/<UserLanguageFile()>.qm" (beside the executable, else in
// ../share/quorvel/) into a translator of the running QCoreApplication. False when the file is missing or unreadable: the Portuguese
// source texts are shown then.
bool InstallUserLanguage();
