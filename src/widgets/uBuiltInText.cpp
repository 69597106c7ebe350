#include "uBuiltInText.h"

#include <QCoreApplication>
#include <QLineEdit>

TBuiltInText::TBuiltInText(QLineEdit *aEdit, const char *aContext, const char *aSource)
    : FEdit(aEdit), FContext(aContext), FSource(aSource),
      FShown(QCoreApplication::translate(aContext, aSource))
{
}

void TBuiltInText::Load(const QString &aStored)
{
    FEdit->setText(aStored == Source() ? FShown : aStored);
}

QString TBuiltInText::Stored() const
{
    return FEdit->text() == FShown ? Source() : FEdit->text();
}

void TBuiltInText::Retranslate()
{
    const QString shown = QCoreApplication::translate(FContext, FSource);
    if (FEdit->text() == FShown)
        FEdit->setText(shown);
    FShown = shown;
}
