#pragma once

// Media fixtures made with the ffmpeg program from lavfi sources, into a folder the caller owns.
// Each one has boundaries at known times.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace AnalysisFixtures {

// Tones (440 Hz) with silences at [1.0, 2.0), [4.0, 4.7) and [6.2, 7.4); 8.4 s.
inline const char *kTonesExpr =
    "aevalsrc=exprs='0.5*sin(2*PI*440*t)*(lt(t,1)+between(t,2,3.9999)+between(t,4.7,6.1999)+between(t,7.4,8.4))'"
    ":s=44100:d=8.4";

// Runs ffmpeg with aArgs (after the common options); the error text, or empty on success.
inline QString RunFfmpeg(const QStringList &aArgs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                                  QStringLiteral("error"), QStringLiteral("-y")} + aArgs);
    if (!p.waitForStarted(10000))
        return QStringLiteral("ffmpeg não iniciou: %1").arg(p.errorString());
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("ffmpeg %1 falhou: %2").arg(aArgs.join(u' '), QString::fromUtf8(p.readAll()));
    return QString();
}

inline QStringList Lavfi(const QString &aSource)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), aSource};
}

// Makes every fixture in aDir; the first error, or empty.
//   tones.wav    the tones above, PCM
//   tones.m4a    the same in AAC (an encoder delay the timing must hide)
//   bars.mp4     SMPTE bars 160x120, 25 fps, 6 s, black at [2.0, 3.0) and [4.4, 5.0); no audio
//   scenes.mp4   four distinct pictures of 2 s each (cuts at 2, 4, 6 s), 25 fps, with a tone
//   numbered.mp4 testsrc 160x120, 15 fps, 10 s (its frame counter drawn), key frame every 30
//   garbage.mp4  random bytes;  empty.mp4  no bytes
//   truncated.mp4  the first third of scenes.mp4
inline QString MakeAll(const QString &aDir)
{
    const QDir dir(aDir);
    auto f = [&dir](const char *aName) { return dir.filePath(QString::fromLatin1(aName)); };
    const QString x264 = QStringLiteral("libx264");
    QList<QStringList> runs = {
        Lavfi(QString::fromLatin1(kTonesExpr)) + QStringList{f("tones.wav")},
        Lavfi(QString::fromLatin1(kTonesExpr)) + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), f("tones.m4a")},
        Lavfi(QStringLiteral("smptebars=s=160x120:r=25:d=6"))
            + QStringList{QStringLiteral("-vf"),
                          QStringLiteral("drawbox=c=black:t=fill:enable='between(t,2,2.999)+between(t,4.4,4.999)'"),
                          QStringLiteral("-c:v"), x264, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), f("bars.mp4")},
        Lavfi(QStringLiteral("testsrc=s=160x120:r=25:d=2")) + Lavfi(QStringLiteral("smptebars=s=160x120:r=25:d=2"))
            + Lavfi(QStringLiteral("color=c=blue:s=160x120:r=25:d=2"))
            + Lavfi(QStringLiteral("mandelbrot=s=160x120:r=25,trim=duration=2"))
            + Lavfi(QStringLiteral("sine=f=330:d=8"))
            + QStringList{QStringLiteral("-filter_complex"),
                          QStringLiteral("[0:v][1:v][2:v][3:v]concat=n=4:v=1:a=0,format=yuv420p[v]"),
                          QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("4:a"),
                          QStringLiteral("-c:v"), x264, QStringLiteral("-c:a"), QStringLiteral("aac"),
                          QStringLiteral("-movflags"), QStringLiteral("+faststart"), f("scenes.mp4")},
        Lavfi(QStringLiteral("testsrc=s=160x120:r=15:d=10"))
            + QStringList{QStringLiteral("-c:v"), x264, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                          QStringLiteral("-g"), QStringLiteral("30"), f("numbered.mp4")},
    };
    for (const QStringList &args : std::as_const(runs))
        if (const QString error = RunFfmpeg(args); !error.isEmpty())
            return error;

    QFile garbage(f("garbage.mp4"));
    if (!garbage.open(QIODevice::WriteOnly))
        return garbage.errorString();
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    garbage.write(bytes);
    garbage.close();
    QFile empty(f("empty.mp4"));
    if (!empty.open(QIODevice::WriteOnly))
        return empty.errorString();
    empty.close();
    QFile scenes(f("scenes.mp4"));
    if (!scenes.open(QIODevice::ReadOnly))
        return scenes.errorString();
    const QByteArray all = scenes.readAll();
    QFile truncated(f("truncated.mp4"));
    if (!truncated.open(QIODevice::WriteOnly))
        return truncated.errorString();
    truncated.write(all.left(all.size() / 3));
    return QString();
}

} // namespace AnalysisFixtures
