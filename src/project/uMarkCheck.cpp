// Health of mark projects: the checks and the repair of links whose target moved.
#include "uMarkCheck.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "common/uClock.h"
#include "common/uFileLock.h"
#include "common/uTextFile.h"
#include "uMarkExchange.h"
#include "uMarks.h"

// Reads a mark project, lists what is broken in it, and can redirect links whose target moved.
// CheckProject opens the file read-only and gathers problems into one TProjectCheck: media first,
// then links, then lengths when the media length is known, then groups. A TMovedTargetFinder
// indexes a folder by entry name, FindMovedTargets fills candidates from it, and ApplyMovedTargets
// writes the unambiguous ones. These three steps must run in that order on the same TProjectCheck,
// because the note and link indexes and the target text stored by the check are what the repair
// uses to find each link again.
TMediaLengthProbe::~TMediaLengthProbe() = default;

// The switch has no default, so a value outside the enumeration falls through to the null string
// at the end.
QString CheckProblemKindWord(TCheckProblemKind aKind)
{
    switch (aKind) {
    case cpkUnreadable: return QStringLiteral("unreadable");
    case cpkMediaMissing: return QStringLiteral("media-missing");
    case cpkLinkFileMissing: return QStringLiteral("link-file-missing");
    case cpkLinkFolderMissing: return QStringLiteral("link-folder-missing");
    case cpkLinkProjectMissing: return QStringLiteral("link-project-missing");
    case cpkLinkMarkMissing: return QStringLiteral("link-mark-missing");
    case cpkBeyondMedia: return QStringLiteral("beyond-media");
    case cpkGroupMemberMissing: return QStringLiteral("group-member-missing");
    case cpkGroupDuplicate: return QStringLiteral("group-duplicate");
    }
    return QString();
}

// Counts problems by FixedTo alone, so a link with a single candidate stays open until
// ApplyMovedTargets has saved the file.
int TProjectCheck::Open() const
{
    return int(std::count_if(Problems.begin(), Problems.end(),
                             [](const TCheckProblem &p) { return p.FixedTo.isEmpty(); }));
}

namespace {

// Why a file cannot be read, or empty.
QString ReadProblem(const QString &aFile)
{
    // The tests go from general to specific so the message names the first cause that applies:
    // absent, not a regular file, then the system's own error from a real attempt to open it.
    const QFileInfo info(aFile);
    if (!info.exists())
        return QStringLiteral("arquivo não encontrado");
    if (!info.isFile())
        return QStringLiteral("não é um arquivo");
    QFile probe(aFile);
    if (!probe.open(QIODevice::ReadOnly))
        return QStringLiteral("não foi possível ler o arquivo: %1").arg(probe.errorString());
    return QString();
}

// Caps before narrowing, since media lengths are 64-bit and the text function takes 32 bits. A
// length of 3000000000 ms is shown as 2147483647 ms, which reads 596:31:23, instead of wrapping to
// a negative number.
QString Clock(qint64 aMs)
{
    return ExchangeTimeText(qint32(std::min<qint64>(aMs, INT32_MAX)));
}

// A link target as a path: relative targets are taken from the mark file's folder.
QString TargetPath(const QString &aTarget, const QString &aMarkFile)
{
    // An empty target is returned as it is. Joined to the folder it would name the folder itself,
    // which exists, and callers test for an empty path to report the link.
    if (aTarget.isEmpty() || QDir::isAbsolutePath(aTarget))
        return aTarget;
    return QFileInfo(aMarkFile).absoluteDir().filePath(aTarget);
}

// Mark names of other projects, read once each.
class TOtherProjects
{
public:
    // Case-folded mark names of aMarkFile; false when it cannot be read.
    bool Marks(const QString &aMarkFile, QSet<QString> &aNames)
    {
        // The absolute path is the cache key, so links that spell the same project relatively and
        // absolutely share one entry.
        const QString key = QFileInfo(aMarkFile).absoluteFilePath();
        auto it = FCache.constFind(key);
        if (it == FCache.constEnd()) {
            // Stays without a value when the project cannot be read. The failure is cached too, so
            // a broken project linked from many notes is tried once, and an empty set still means
            // a readable project without marks.
            std::optional<QSet<QString>> names;
            if (ReadProblem(key).isEmpty()) {
                TMarkProject other(key, TMarkProject::paReadOnly);
                if (!other.LoadFailed()) {
                    other.MFread();
                    QSet<QString> set;
                    for (int i = 0; i < other.iCountMarks(); ++i)
                        set.insert(other.MarkAt(i)->iNome().toCaseFolded());
                    names = set;
                }
            }
            it = FCache.insert(key, names);
        }
        if (!it->has_value())
            return false;
        aNames = **it;
        return true;
    }

private:
    QHash<QString, std::optional<QSet<QString>>> FCache;
};

// Reports at most one problem per link: each case stops at its first finding. The cache of other
// projects lives for this one call, so a later check reads them afresh.
void CheckLinks(const TMarkProject &aProject, TProjectCheck &aCheck)
{
    TOtherProjects others;
    for (int n = 0; n < aProject.iCountNotes(); ++n) {
        const TPointNote *note = aProject.PointNoteAt(n);
        for (int k = 0; k < note->iLinkCount(); ++k) {
            const TPointNoteLink *link = note->LinkAt(k);
            TCheckProblem p;
            p.Entity = note->iName();
            p.Link = link->iNomeExibicao();
            // Target keeps the text as written in the project, not the resolved path.
            // ApplyMovedTargets compares it with the link again before changing anything.
            p.Target = link->iLink();
            p.NoteIndex = n;
            p.LinkIndex = k;
            const QString path = TargetPath(link->iLink(), aProject.MarkFileName());
            const QString where = QStringLiteral("nota \"%1\", link \"%2\"").arg(p.Entity, p.Link);
            switch (link->iType()) {
            case pnltFile:
                if (path.isEmpty() || !QFileInfo::exists(path)) {
                    p.Kind = cpkLinkFileMissing;
                    p.Message = QStringLiteral("%1: arquivo não encontrado: %2").arg(where, p.Target);
                    aCheck.Problems.append(p);
                }
                break;
            case pnltFolder:
                if (path.isEmpty() || !QFileInfo(path).isDir()) {
                    p.Kind = cpkLinkFolderMissing;
                    p.Message = QStringLiteral("%1: pasta não encontrada: %2").arg(where, p.Target);
                    aCheck.Problems.append(p);
                }
                break;
            case pnltMarca: {
                if (path.isEmpty() || !QFileInfo(path).isFile()) {
                    p.Kind = cpkLinkProjectMissing;
                    p.Message = QStringLiteral("%1: projeto não encontrado: %2").arg(where, p.Target);
                    aCheck.Problems.append(p);
                    break;
                }
                // A link without a mark name points at the project as a whole, so an existing file
                // is enough and the project is not loaded.
                if (link->iMarkName().isEmpty())
                    break;
                QSet<QString> names;
                if (!others.Marks(path, names)) {
                    p.Kind = cpkLinkProjectMissing;
                    p.Message = QStringLiteral("%1: não foi possível ler o projeto %2").arg(where, p.Target);
                    aCheck.Problems.append(p);
                } else if (!names.contains(link->iMarkName().toCaseFolded())) {
                    // The name is folded the same way as the names in the cached set; a link to
                    // "Intro" is satisfied by a mark named "INTRO".
                    p.Kind = cpkLinkMarkMissing;
                    p.Message = QStringLiteral("%1: a marca \"%2\" não existe mais em %3")
                                    .arg(where, link->iMarkName(), p.Target);
                    aCheck.Problems.append(p);
                }
                break;
            }
            case pnltURL:
            case pnltNone:
                break;
            }
        }
    }
}

// Compares case-folded names. A member that names no mark and is listed twice gives two problems,
// one of each kind; further repeats give none.
void CheckGroups(const TMarkProject &aProject, TProjectCheck &aCheck)
{
    QSet<QString> marks;
    for (int i = 0; i < aProject.iCountMarks(); ++i)
        marks.insert(aProject.MarkAt(i)->iNome().toCaseFolded());
    for (int g = 0; g < aProject.iCountGroups(); ++g) {
        const TMarkGroup *group = aProject.MarkGroupAt(g);
        // One set serves both kinds of report: a plain key means the missing member was reported,
        // and the key with a line break in front means the duplicate was. Without the prefix, a
        // missing name would suppress its own duplicate report.
        QSet<QString> seen, reported;
        for (const QString &member : group->iMarks()) {
            const QString key = member.toCaseFolded();
            TCheckProblem p;
            p.Entity = group->iName();
            p.Target = member;
            if (!marks.contains(key) && !reported.contains(key)) {
                p.Kind = cpkGroupMemberMissing;
                p.Message = QStringLiteral("grupo \"%1\": nenhuma marca se chama \"%2\"").arg(p.Entity, member);
                aCheck.Problems.append(p);
                reported.insert(key);
            }
            if (seen.contains(key) && !reported.contains(u'\n' + key)) {
                p.Kind = cpkGroupDuplicate;
                p.Message = QStringLiteral("grupo \"%1\": a marca \"%2\" aparece mais de uma vez").arg(p.Entity, member);
                aCheck.Problems.append(p);
                reported.insert(u'\n' + key);
            }
            // Added after the duplicate test, otherwise the first appearance of a member would
            // count as a repeat.
            seen.insert(key);
        }
    }
}

// Needs a known length: with the -1 that stands for unknown, every mark starting at 0 or later
// would be reported. The caller tests this first.
void CheckLength(const TMarkProject &aProject, TProjectCheck &aCheck)
{
    const qint64 len = aCheck.MediaLengthMs;
    for (int i = 0; i < aProject.iCountMarks(); ++i) {
        const TMark *m = aProject.MarkAt(i);
        // Ending exactly at the media's end is allowed. With a length of 60000 ms, a mark from
        // 59000 to 60000 passes and one from 59000 to 60001 is reported.
        if (m->iPointIni() > len || m->iPointFim() > len) {
            TCheckProblem p;
            p.Kind = cpkBeyondMedia;
            p.Entity = m->iNome();
            p.Message = QStringLiteral("marca \"%1\" (%2 a %3) passa do fim da mídia (%4)")
                            .arg(p.Entity, Clock(m->iPointIni()), Clock(m->iPointFim()), Clock(len));
            aCheck.Problems.append(p);
        }
    }
    for (int i = 0; i < aProject.iCountNotes(); ++i) {
        const TPointNote *n = aProject.PointNoteAt(i);
        if (n->iPointIni() > len) {
            TCheckProblem p;
            p.Kind = cpkBeyondMedia;
            p.Entity = n->iName();
            p.Message = QStringLiteral("nota \"%1\" (%2) passa do fim da mídia (%3)")
                            .arg(p.Entity, Clock(n->iPointIni()), Clock(len));
            aCheck.Problems.append(p);
        }
    }
}

// Fills both indexes depth first. aSeen holds canonical paths and must already contain the
// starting folder, so that a symbolic link back to it ends the recursion.
void WalkTargets(const QString &aFolder, QSet<QString> &aSeen, QHash<QString, QStringList> &aFiles,
                 QHash<QString, QStringList> &aFolders)
{
    const QFileInfoList entries = QDir(aFolder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // Recorded before the test for folders already seen, so a symbolic link to a folder
            // can still be a candidate under its own name even when its contents are not walked
            // again.
            aFolders[entry.fileName()].append(entry.absoluteFilePath());
            const QString canonical = entry.canonicalFilePath();
            if (canonical.isEmpty() || aSeen.contains(canonical))
                continue;
            aSeen.insert(canonical);
            // A symbolic link whose target is gone is listed because of the System filter but does
            // not exist, and is left out: it would be no better than the link it replaces.
            WalkTargets(entry.absoluteFilePath(), aSeen, aFiles, aFolders);
        } else if (entry.exists()) {
            aFiles[entry.fileName()].append(entry.absoluteFilePath());
        }
    }
}

} // namespace

TProjectCheck CheckProject(const QString &aMarkFile, TMediaLengthProbe *aProbe)
{
    TProjectCheck check;
    check.MarkFile = QFileInfo(aMarkFile).absoluteFilePath();
    const QString problem = ReadProblem(aMarkFile);
    if (!problem.isEmpty()) {
        // The indexes keep their default of -1, which keeps this entry out of the repair.
        check.Problems.append({cpkUnreadable, QString(), QString(), QString(), problem, {}, {}});
        return check;
    }
    TMarkProject project(check.MarkFile, TMarkProject::paReadOnly);
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        check.Problems.append({cpkUnreadable, QString(), QString(), QString(),
                               why.isEmpty() ? QStringLiteral("não foi possível ler o arquivo") : why, {}, {}});
        return check;
    }
    project.MFread();

    check.MediaFile = ProjectMediaFile(project);
    // Each branch that leaves the length at -1 also fills MediaLengthNote, so an absent length
    // check always comes with its reason.
    if (!QFileInfo(check.MediaFile).isFile()) {
        TCheckProblem p;
        p.Kind = cpkMediaMissing;
        p.Target = check.MediaFile;
        p.Message = QStringLiteral("arquivo de mídia não encontrado: %1").arg(check.MediaFile);
        check.Problems.append(p);
        check.MediaLengthNote = QStringLiteral("mídia não encontrada");
    } else if (!aProbe) {
        check.MediaLengthNote = QStringLiteral("sem o motor de mídia");
    } else {
        check.MediaLengthMs = aProbe->LengthMs(check.MediaFile);
        if (check.MediaLengthMs < 0)
            check.MediaLengthNote = QStringLiteral("o motor de mídia não soube dizer");
    }

    CheckLinks(project, check);
    if (check.MediaLengthMs >= 0)
        CheckLength(project, check);
    CheckGroups(project, check);
    return check;
}

TMovedTargetFinder::TMovedTargetFinder(const QString &aFolder)
{
    const QFileInfo root(aFolder);
    // A folder that does not exist leaves both indexes empty, and every lookup then returns an
    // empty list.
    if (!root.isDir())
        return;
    QSet<QString> seen{root.canonicalFilePath()};
    WalkTargets(root.absoluteFilePath(), seen, FFiles, FFolders);
}

int FindMovedTargets(TProjectCheck &aCheck, const TMovedTargetFinder &aFinder)
{
    int single = 0;
    for (int i = 0; i < aCheck.Problems.size(); ++i) {
        TCheckProblem &p = aCheck.Problems[i];
        if (p.Kind != cpkLinkFileMissing && p.Kind != cpkLinkFolderMissing && p.Kind != cpkLinkProjectMissing)
            continue;
        if (p.Target.isEmpty())
            continue;
        // Targets written on another system may use backslashes.
        QString name = QFileInfo(p.Target).fileName();
        if (name.contains(u'\\'))
            name = name.mid(name.lastIndexOf(u'\\') + 1);
        // A target ending in a separator has no last name to look up.
        if (name.isEmpty())
            continue;
        // Replaces the candidates of an earlier search, so another finder can be tried on the same
        // check.
        p.Candidates = p.Kind == cpkLinkFolderMissing ? aFinder.Folders(name) : aFinder.Files(name);
        if (p.Candidates.size() == 1)
            ++single;
    }
    return single;
}

// All or nothing: one link that no longer matches, or one failed step, leaves every selected link
// unwritten and returns 0 with WriteError set. FixedTo is filled only after the save succeeded.
int ApplyMovedTargets(TProjectCheck &aCheck)
{
    // Indexes into Problems, not copies, because the same entries are read for the change and
    // marked at the end. Links already fixed are skipped, so a second call does not rewrite them.
    QList<int> fixes;
    for (int i = 0; i < aCheck.Problems.size(); ++i)
        if (aCheck.Problems.at(i).Candidates.size() == 1 && aCheck.Problems.at(i).FixedTo.isEmpty()
            && aCheck.Problems.at(i).NoteIndex >= 0)
            fixes.append(i);
    if (fixes.isEmpty())
        return 0;

    const QString markFile = aCheck.MarkFile;
    auto fail = [&](const QString &aWhy) {
        aCheck.WriteError = aWhy;
        return 0;
    };
    QString refusal = MarkFileRefusal(markFile);
    if (!refusal.isEmpty())
        return fail(refusal);
    // Read, change and save under the writer lock: another writer that holds it first makes this
    // one wait, and the check below then sees what that writer saved.
    TFileLock lock;
    if (!lock.Acquire(markFile))
        return fail(lock.Error());
    // The bytes are taken under the lock and before the project is loaded, so the backup is
    // exactly the file as it stood before this repair.
    QByteArray original;
    {
        QFile file(markFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("não foi possível ler %1: %2").arg(markFile, file.errorString()));
        original = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("não foi possível ler %1: %2").arg(markFile, file.errorString()));
    }
    // Only the one MFWrite below writes the file.
    TMarkProject project(markFile, TMarkProject::paExplicitSave);
    if (project.LoadFailed())
        return fail(QStringLiteral("não foi possível ler %1").arg(markFile));
    project.MFread();
    for (int i : fixes) {
        const TCheckProblem &p = aCheck.Problems.at(i);
        // Indexes alone are not proof of identity, since notes or links may have been added or
        // removed. The stored target text must match as well.
        TPointNote *note = project.PointNoteAt(p.NoteIndex);
        TPointNoteLink *link = note ? note->LinkAt(p.LinkIndex) : nullptr;
        // The file changed since it was checked.
        if (!link || link->iLink() != p.Target)
            return fail(QStringLiteral("o projeto mudou depois da verificação; nada foi alterado"));
        // Changes the project in memory only, which is why the early returns in this loop can say
        // that nothing was altered.
        link->setiLink(p.Candidates.first());
    }
    // The workspace or a reader may have opened the file meanwhile.
    refusal = MarkFileRefusal(markFile);
    if (!refusal.isEmpty())
        return fail(refusal);
    const QString backup = StampedBackupFileName(markFile);
    QString error;
    // The backup must be on disk before the project is saved; if it cannot be written, the repair
    // stops here.
    if (!SaveFileAtomic(backup, original, &error))
        return fail(QStringLiteral("não foi possível gravar a cópia de segurança %1: %2; nada foi alterado").arg(backup, error));
    if (const TSaveResult saved = project.MFWrite(); !saved) {
        // The save is atomic: the mark file is as it was, so the copy is not needed.
        QFile::remove(backup);
        const QString why = saved.Error();
        return fail(QStringLiteral("não foi possível gravar %1%2; ele ficou como estava")
                        .arg(markFile, why.isEmpty() ? QString() : QLatin1String(": ") + why));
    }
    aCheck.BackupFile = backup;
    for (int i : fixes)
        aCheck.Problems[i].FixedTo = aCheck.Problems[i].Candidates.first();
    return int(fixes.size());
}
