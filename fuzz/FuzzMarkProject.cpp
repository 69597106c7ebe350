// The mark-project reader on arbitrary bytes: the bytes become a mark file, which a project
// reads (MFread) and writes to a second file (MFWrite); a second project reads that file and
// writes a third. The two projects must hold the same entities and the second and third files
// must be equal byte for byte. Files live in a private temporary folder. Run, for instance:
//   FuzzMarkProject -max_len=4096 -max_total_time=600 CORPUS fuzz/seeds-mmrk
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "project/uMarks.h"

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray ReadAll(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entity of the project as lines, in order.
QStringList Describe(const TMarkProject &aProject)
{
    QStringList out;
    out << aProject.iMediaFileName() << aProject.iMediaFileExt() << aProject.iMediaFilePath() << aProject.iText();
    for (int i = 0; i < aProject.iCountMarks(); ++i) {
        const TMark *m = aProject.MarkAt(i);
        if (m->isDeleted())
            continue;
        out << QStringLiteral("M|%1|%2|%3|%4|%5|%6|%7").arg(m->iNome()).arg(m->iPointIni()).arg(m->iPointFim())
                   .arg(m->iTimeIni(), m->iTimeFim(), m->iDuration()).arg(m->iTrack());
        out << m->iText();
    }
    for (int i = 0; i < aProject.iCountGroups(); ++i) {
        const TMarkGroup *g = aProject.MarkGroupAt(i);
        out << QStringLiteral("G|%1|%2").arg(g->iName()).arg(g->iDefault()) << g->iMarks();
    }
    for (int i = 0; i < aProject.iCountNotes(); ++i) {
        const TPointNote *n = aProject.PointNoteAt(i);
        out << QStringLiteral("N|%1|%2|%3|%4|%5").arg(n->iName()).arg(n->iPointIni()).arg(n->iPointFim())
                   .arg(n->iTimeIni(), n->iTimeFim());
        out << n->iText();
        for (int k = 0; k < n->iLinkCount(); ++k) {
            const TPointNoteLink *l = n->LinkAt(k);
            out << QStringLiteral("L|%1|%2|%3|%4|%5").arg(l->iNomeExibicao(), l->iLink(), l->iMarkName(), l->GetTypeStr())
                       .arg(l->iAutoOpen());
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    const QDir dir(Folder().path());
    const QString input = dir.filePath(QStringLiteral("Fuzz @ f.mmrk"));
    const QString second = dir.filePath(QStringLiteral("Fuzz @ g.mmrk"));
    const QString third = dir.filePath(QStringLiteral("Fuzz @ h.mmrk"));
    for (const QString &f : {input, second, third})
        QFile::remove(f);
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(aData), qint64(aSize)) != qint64(aSize))
            std::abort();
    }

    QStringList firstEntities;
    {
        TMarkProject a(input, TMarkProject::paReadOnly);
        a.MFread();
        firstEntities = Describe(a);
        // Written under another name: the copy has the same section name ("Project@Fuzz ").
        if (a.iMarkFile()->MySections().CountSections() == 0)
            return 0;
        if (!a.iMarkFile()->Save(second))
            return 0;
    }
    // The input itself must still be as it was (a read-only project never writes).
    if (ReadAll(input) != QByteArray(reinterpret_cast<const char *>(aData), qsizetype(aSize)))
        std::abort();
    TMarkProject b(second, TMarkProject::paExplicitSave);
    b.MFread();
    if (Describe(b) != firstEntities)
        std::abort();
    if (!b.MFWrite() || !b.iMarkFile()->Save(third))
        std::abort();
    if (ReadAll(second) != ReadAll(third))
        std::abort();
    return 0;
}
