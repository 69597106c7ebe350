#pragma once

// The places of the workspace's small windows, each kept in a settings file of the program folder
// beside the options of "ConfigMark.ini": the file, its section and its keys are named here once,
// with the window's own geometry as the default of every key.
//   "AcompanhaPos.ini"  the reader's follow-up window  section "Posicao"    Top, Left, Width, Height
//   "ViewerPos.ini"     the reader's viewer            section "Posicao"    Top, Left, Width, Height
//   "PValidos.ini"      the "Pontos válidos" windows   section "Positions"  Top, Left (shared by the three)

#include <QRect>
#include <QString>

class TWindowPlace
{
public:
    // The place files in aFolder (the program folder, with its trailing "/").
    static TWindowPlace FollowUp(const QString &aFolder);
    static TWindowPlace Viewer(const QString &aFolder);
    static TWindowPlace PontosValidos(const QString &aFolder);

    QString FileName() const { return FFileName; }
    // Whether the file keeps the window's size too (else only where it is).
    bool KeepsSize() const { return FKeepsSize; }

    // The place kept, each missing key (and the size, when the file keeps none) taken from
    // aDefault; *aPlaced (when given) tells whether the file holds both Left and Top, that is
    // whether the user ever put the window somewhere.
    QRect Read(const QRect &aDefault, bool *aPlaced = nullptr) const;
    // Writes aPlace (its size only when the file keeps it); the file's other keys stay. False
    // (aError set) when the file could not be written.
    bool Write(const QRect &aPlace, QString *aError = nullptr) const;

private:
    TWindowPlace(const QString &aFileName, const QString &aSection, bool aKeepsSize);

    QString FFileName;
    QString FSection;
    bool FKeepsSize = false;
};
