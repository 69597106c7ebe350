// The update-information parser on arbitrary bytes: whatever it accepts names only safe relative
// paths with a size and a SHA-256 sum, and carries a version. Run, for instance:
//   FuzzUpdateInfo -max_len=8192 -max_total_time=600 CORPUS
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/uProgramUpdate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(aData), qsizetype(aSize));
    TUpdateInfo info;
    QString error;
    if (!ParseUpdateInfo(bytes, info, &error)) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (info.Version.isEmpty())
        std::abort();
    for (const TUpdateFile &file : info.Files)
        if (!IsSafeUpdatePath(file.Path) || file.Size < 0 || file.Sha256.size() != 64)
            std::abort();
    return 0;
}
