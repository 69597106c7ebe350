#include "uWindowPlaces.h"

#include "common/uMyIniFile.h"

namespace {
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
}

TWindowPlace::TWindowPlace(const QString &aFileName, const QString &aSection, bool aKeepsSize)
    : FFileName(aFileName), FSection(aSection), FKeepsSize(aKeepsSize)
{
}

TWindowPlace TWindowPlace::FollowUp(const QString &aFolder)
{
    return TWindowPlace(aFolder + QStringLiteral("AcompanhaPos.ini"), QStringLiteral("Posicao"), true);
}

TWindowPlace TWindowPlace::Viewer(const QString &aFolder)
{
    return TWindowPlace(aFolder + QStringLiteral("ViewerPos.ini"), QStringLiteral("Posicao"), true);
}

TWindowPlace TWindowPlace::PontosValidos(const QString &aFolder)
{
    return TWindowPlace(aFolder + QStringLiteral("PValidos.ini"), QStringLiteral("Positions"), false);
}

QRect TWindowPlace::Read(const QRect &aDefault, bool *aPlaced) const
{
    const TMyIniFile ini(FFileName);
    if (aPlaced)
        *aPlaced = ini.ValueExists(FSection, kLeft) && ini.ValueExists(FSection, kTop);
    QRect place(ini.ReadInteger(FSection, kLeft, aDefault.x()), ini.ReadInteger(FSection, kTop, aDefault.y()),
                aDefault.width(), aDefault.height());
    if (FKeepsSize) {
        place.setWidth(ini.ReadInteger(FSection, kWidth, aDefault.width()));
        place.setHeight(ini.ReadInteger(FSection, kHeight, aDefault.height()));
    }
    return place;
}

bool TWindowPlace::Write(const QRect &aPlace, QString *aError) const
{
    TMyIniFile ini(FFileName);
    ini.WriteInteger(FSection, kTop, aPlace.y());
    ini.WriteInteger(FSection, kLeft, aPlace.x());
    if (FKeepsSize) {
        ini.WriteInteger(FSection, kWidth, aPlace.width());
        ini.WriteInteger(FSection, kHeight, aPlace.height());
    }
    return ini.UpdateFile(aError);
}
