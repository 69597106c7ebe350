#pragma once

#include <QString>

class QLineEdit;

// A box whose built-in value is a word of the program's own ("Usuário", "Digite seu nome aqui"):
// the box shows it in the language in use, the settings file keeps the built-in Portuguese (so a
// run in the other language shows its own word), and while the user has left it as it is, a
// change of language puts the new language's word in the box. A value the user typed stays.
class TBuiltInText
{
public:
    // aSource: the built-in value, marked for translation in aContext (QT_TRANSLATE_NOOP).
    TBuiltInText(QLineEdit *aEdit, const char *aContext, const char *aSource);

    // A value read from the settings file (the built-in one when the key is absent).
    void Load(const QString &aStored);
    // The value to write into the settings file.
    QString Stored() const;
    // Call on a change of language (the window's RetranslateUi).
    void Retranslate();
    // The built-in value as it is written into the settings file.
    QString Source() const { return QString::fromUtf8(FSource); }

private:
    QLineEdit *FEdit;
    const char *FContext;
    const char *FSource;
    QString FShown; // the built-in value in the language shown
};
