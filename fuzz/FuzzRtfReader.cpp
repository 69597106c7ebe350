// The tutorial's RTF reader on arbitrary bytes: it must end (no unbounded nesting or loop), and a
// text that does not start with "{\rtf" must give an empty result. Run, for instance:
//   FuzzRtfReader -max_len=16384 -max_total_time=600 CORPUS tests/data/rtf
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "playback/core/uRtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(aData), qsizetype(aSize));
    const TRtfResult result = ReadRtf(bytes);
    if (!result.Ok && (!result.Html.isEmpty() || !result.PlainText.isEmpty() || !result.Links.isEmpty()))
        std::abort();
    if (result.Ok && !bytes.trimmed().startsWith("{\\rtf"))
        std::abort();
    return 0;
}
