// Import of one exchange format on arbitrary bytes: parse, import into a project (names made
// valid and unique), export in the same format, parse and import that again. Both projects must
// hold the same marks and point notes (kind, start and end of each), so that nothing read is
// lost or moved by a round trip. Built once per format (QUORVEL_FUZZ_FORMAT). Run, for instance:
//   FuzzImportSubRip -max_len=8192 -max_total_time=600 CORPUS fuzz/seeds-srt
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <QByteArray>
#include <QStringList>

#include "project/uMarkExchange.h"
#include "project/uMarks.h"

namespace {

using TShape = std::tuple<bool, qint32, qint32>; // note?, start, end

// Imports aData into a project that is never written and exports it again (aOut).
std::vector<TShape> ImportAndExport(const QByteArray &aData, QByteArray *aOut)
{
    QStringList problems;
    const QList<TExchangeEntry> entries = ParseExchange(QUORVEL_FUZZ_FORMAT, aData, problems);
    // A file name that does not exist: the project starts empty and is never written.
    TMarkProject project(QStringLiteral("/nonexistent-quorvel-fuzz/Fuzz @ f.mmrk"), TMarkProject::paReadOnly);
    TImportResult result;
    ImportEntries(project, entries, result);
    std::vector<TShape> shapes;
    for (int i = 0; i < project.iCountMarks(); ++i) {
        const TMark *m = project.MarkAt(i);
        shapes.emplace_back(false, m->iPointIni(), m->iPointFim());
    }
    for (int i = 0; i < project.iCountNotes(); ++i) {
        const TPointNote *n = project.PointNoteAt(i);
        shapes.emplace_back(true, n->iPointIni(), n->iPointFim());
    }
    std::sort(shapes.begin(), shapes.end());
    if (aOut) {
        TExportOptions options;
        options.Notes = true;
        if (!ExportMarks(project, QUORVEL_FUZZ_FORMAT, options, *aOut))
            std::abort();
    }
    return shapes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    const QByteArray bytes(reinterpret_cast<const char *>(aData), qsizetype(aSize));
    QByteArray exported;
    const std::vector<TShape> first = ImportAndExport(bytes, &exported);
    const std::vector<TShape> second = ImportAndExport(exported, nullptr);
    if (first != second)
        std::abort();
    return 0;
}
