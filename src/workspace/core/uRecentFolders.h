#pragma once

// The user's recent folders ("Recent.inx" in the user folder, a store document: section
// "RecentSection", one header per entry named by its display name, text keys "Name" and
// "Folder" at the end of the header) and the user's recent projects ("Meus Projetos": the mark
// files opened lately, one full path per line of "MeusProjetos.txt" in the user folder).

#include <QList>
#include <QString>
#include <QStringList>

class TManager;

struct TRecentEntry
{
    QString Name;   // display name; an empty name is a removed entry, never written
    QString Folder;
    bool operator==(const TRecentEntry &aOther) const = default;
};

inline const QString kRecentSection = QStringLiteral("RecentSection");

// The entries of the store in header order (aHeaders, when given, gets the header names). A
// missing key reads as empty.
QList<TRecentEntry> ReadRecentEntries(TManager &aStore, QStringList *aHeaders = nullptr);
// Writes every named entry into the header of its name (created when missing); a later entry of
// the same name wins. False when a key could not be stored.
bool WriteRecentEntries(TManager &aStore, const QList<TRecentEntry> &aEntries);
// The folder of the first entry of exactly aName; "None" when there is none.
QString RecentFolderFor(const QList<TRecentEntry> &aEntries, const QString &aName);
// Blanks the name of every entry of exactly aName; the entries stay in place.
void BlankRecentName(QList<TRecentEntry> &aEntries, const QString &aName);

// Recent projects: newest first, at most kRecentProjectsMax, no path twice.
constexpr int kRecentProjectsMax = 30;
QString RecentProjectsFileName(const QString &aUserFolder);
QStringList ReadRecentProjects(const QString &aFileName);
// Puts aMarkFile first (moved up when listed). False (aError set) when the file cannot be written.
bool AddRecentProject(const QString &aFileName, const QString &aMarkFile, QString *aError = nullptr);
bool RemoveRecentProject(const QString &aFileName, const QString &aMarkFile, QString *aError = nullptr);
