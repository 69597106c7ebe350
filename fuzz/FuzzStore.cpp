// Reader and writer of the store on arbitrary bytes: load, apply a few writes named by the input,
// write the text, load that text again and write it once more; both texts must be equal, and
// every key the writes accepted must read back with its value. Run, for instance:
//   FuzzStore -max_len=4096 -max_total_time=600 CORPUS fuzz/seeds
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QStringList>

#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {

QByteArray Written(const TManager &aManager)
{
    return EncodeTextLines(aManager.Script(), TTextEncoding::teAnsi);
}

// The key, found without creating anything.
const TKeyIndex *FindKey(const TManager &aManager, const QString &aSection, const QString &aHeader,
                         const QString &aKey)
{
    const TSectionIndex *s = aManager.MySections().SectionExists(aSection);
    if (!s)
        return nullptr;
    const TCommon *c = &s->Elements();
    if (aHeader != TManager::kNoneHeader) {
        const THeaderIndex *h = s->HeaderExists(aHeader);
        if (!h)
            return nullptr;
        c = &h->Elements();
    }
    return c->FindKey(aKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    const QByteArray bytes(reinterpret_cast<const char *>(aData), qsizetype(aSize));
    const QStringList lines = SplitTextLines(DecodeTextBytes(bytes));

    TManager first(QString(), false);
    first.setiSaveOnFree(false);
    first.Load(QStringLiteral("Self"), &lines);

    // Writes whose names and values come from the last lines of the input.
    QString section, header, key, value;
    bool wrote = false;
    if (lines.size() >= 4) {
        const qsizetype n = lines.size();
        section = lines.at(n - 4);
        header = lines.at(n - 3);
        key = lines.at(n - 2);
        value = lines.at(n - 1);
        const TInsPos pos = (aSize & 1) ? ipBegin : ipEnd;
        wrote = first.WriteStr(section, key, value, pos, header);
        // The format has no escaping: a value line holding "</Mult" ends the value when read
        // again, so such lines are left out here.
        auto closes = [](const QString &aLine) {
            return aLine.contains(QLatin1String("</Mult")) || aLine.contains(QLatin1String("</Comment"));
        };
        if (!closes(value) && !closes(key))
            first.WriteMult({value, key}, key, section, header, pos);
        if (!closes(section))
            first.AddInMult({section}, key, section, header, TMultSite(aSize % 4), int(aSize % 7));
        QStringList comment{value};
        if (!closes(value))
            first.ReadComment(comment, key, section, header);
        if (aSize % 5 == 0)
            first.RemoveHeader(section, value);
        if (aSize % 11 == 0)
            first.RemoveSection(value);
        try {
            first.ReadInt(section, value, 1, header);
        } catch (...) {
        }
    }
    if (first.MySections().CountSections() == 0)
        return 0; // a document without sections is never written

    const QByteArray text1 = Written(first);
    const QStringList lines2 = SplitTextLines(DecodeTextBytes(text1));
    TManager second(QString(), false);
    second.setiSaveOnFree(false);
    second.Load(QStringLiteral("Self"), &lines2);
    const QByteArray text2 = Written(second);
    if (text1 != text2)
        std::abort();
    if (wrote) {
        const TKeyIndex *k1 = FindKey(first, section, header, key);
        const TKeyIndex *k2 = FindKey(second, section, header, key);
        if (k1 && (!k2 || k1->ValueLine() != k2->ValueLine()))
            std::abort();
    }
    return 0;
}
